#pragma once

#include "engine/MeterState.h"
#include "engine/OdometerRules.h"

#include <QString>

// The two captions the list of last milestones reads and writes.
class LastMilestonesView
{
public:
    virtual ~LastMilestonesView() = default;
    // The units heading (LblCigarettesNotSmoked), as the vice captions last set it.
    virtual QString unitsHeading() const = 0;
    // The caption of the LastMilestones label.
    virtual void setLastMilestonesText(const QString &text) = 0;
};

// Rebuilds the list of the three last milestones (empty while counting down). Recomputes the
// increments first, so the money and time lines show the counts in today's steps, and rebuilds
// timeMilestoneText. Lines are separated by two bare carriage returns.
void ShowLastMilestones(MeterState &state, LastMilestonesView &view, const MeterOdometers &odometers);
