#pragma once

#include "engine/MilestoneState.h"

#include <QString>
#include <QtGlobal>

// The milestone counts before a tick, to tell afterwards which checks recorded a new milestone: a
// check that fires always changes its count, and nothing else in a tick does.
struct MilestoneCounts
{
    explicit MilestoneCounts(const MilestoneState &m)
        : units(m.unitsMilestones), money(m.moneyMilestones), time(m.timeMilestones)
    {
    }
    qint32 units;
    qint32 money;
    qint32 time;
};

// What one tick's milestone checks recorded, for announcements beyond the sounds.
struct ReachedMilestones
{
    ReachedMilestones() = default;
    ReachedMilestones(const MilestoneCounts &before, const MilestoneState &after)
        : units(before.units != after.unitsMilestones), money(before.money != after.moneyMilestones),
          time(before.time != after.timeMilestones)
    {
    }
    bool any() const { return units || money || time; }

    bool units = false;
    bool money = false;
    bool time = false;
    // The sounds were held back by the pause after an edit of the quit details: the readings
    // jumped because of the edit, not because the user got there.
    bool editPause = false;
    MilestoneState records;  // as the tick left them, so in the words of the list
    QString unitsHeading;    // the units heading's caption as the tick left it
};

// The notice's title, in English: the notifications translate it in the context "MilestoneNotifications".
inline constexpr const char *kMilestoneNoticeTitle = QT_TRANSLATE_NOOP("MilestoneNotifications", "Milestone reached");

// The notice's text: one line for each milestone reached, worded as the list of last milestones
// words it, without the moment ("Cigarettes not smoked: 2,000", "Saved: $20.00", "Time: 1 day").
QString MilestoneNoticeText(const ReachedMilestones &reached);
