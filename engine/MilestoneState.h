#pragma once

#include <QString>
#include <QtGlobal>

// Milestone records of the current vice, stored in each vice's section (the keys are in the
// table of settings/ViceSettings.cpp).
struct MilestoneState
{
    qint32 unitsMilestones = 0;       // the last milestone, in units
    qint32 moneyMilestones = 0;       // the last milestone, in money steps
    qint32 timeMilestones = 0;        // the last milestone, in time steps
    double unitsMilestoneStep = 0;    // the units between two milestones
    double moneyMilestoneStep = 0;    // the money between two milestones
    double timeMilestoneStep = 0;     // the time between two milestones, in seconds
    QString unitsMilestoneTime;       // when the last one was reached
    QString moneyMilestoneTime;
    QString timeMilestoneTime;
    QString timeMilestoneText;        // the last time milestone in words

    bool operator==(const MilestoneState &) const = default;
};
