#pragma once

#include "engine/MeterState.h"
#include "engine/OdometerRules.h"

#include <QString>

// The two captions the list of last milestones reads and writes.
class LastMilestonesView
{
public:
    virtual ~LastMilestonesView() = default;
    // The units heading ("Cigarettes not smoked"), as the vice captions last set it.
    virtual QString unitsHeading() const = 0;
    // The caption of the last milestones label.
    virtual void setLastMilestonesText(const QString &text) = 0;
};

// Each meter's last milestone in the list's words, without its moment: the units heading, ": " and
// the count ("Cigarettes not smoked: 2,000"); "Saved: " and the amount; "Time: " and the display.
QString UnitsMilestoneWords(const QString &unitsHeading, const MilestoneState &m);
QString MoneyMilestoneWords(const MilestoneState &m);
QString TimeMilestoneWords(const MilestoneState &m);

// Rebuilds the list of the three last milestones (empty while counting down). Recomputes the
// increments first, so the money and time lines show the counts in today's steps, and rebuilds
// timeMilestoneText. Lines are separated by two bare carriage returns.
void ShowLastMilestones(MeterState &state, LastMilestonesView &view, const MeterOdometers &odometers);
