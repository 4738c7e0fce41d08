#pragma once

#include <QString>
#include <QtGlobal>

// Milestone records of the current vice, stored per vice (under the keys in the comments, the
// same for every vice).
struct MilestoneState
{
    qint32 unitsMilestones = 0;       // gCigaretteHuzzahs: the last milestone, in units
    qint32 moneyMilestones = 0;       // gMoneyHuzzahs: the last milestone, in money steps
    qint32 timeMilestones = 0;        // gTimeHuzzahs: the last milestone, in time steps
    double unitsMilestoneStep = 0;    // gCigaretteHuzzahIncrement
    double moneyMilestoneStep = 0;    // gMoneyHuzzahIncrement
    double timeMilestoneStep = 0;     // gTimeHuzzahIncrement, in seconds
    QString unitsMilestoneTime;       // gCigaretteHuzzahTime: when the last one was reached
    QString moneyMilestoneTime;       // gMoneyHuzzahTime
    QString timeMilestoneTime;        // gTimeHuzzahTime
    QString timeMilestoneText;        // gTimeHuzzahDisplay: the last time milestone in words

    bool operator==(const MilestoneState &) const = default;
};
