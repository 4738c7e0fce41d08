#pragma once

#include "engine/MeterModel.h"
#include "engine/MeterReading.h"
#include "engine/MilestoneState.h"

#include <QString>

// Each meter's last milestone in the list's words, without its moment: the units heading, ": " and
// the count ("Cigarettes not smoked: 2,000"); "Saved: " and the amount; "Time: " and the display.
QString UnitsMilestoneWords(const QString &unitsHeading, const MilestoneState &m);
QString MoneyMilestoneWords(const MilestoneState &m);
QString TimeMilestoneWords(const MilestoneState &m);

// The list of the three last milestones of the model's vice (empty while counting down), the units
// named by unitsHeading. Recomputes the increments first (and so the counters' digits, into
// reading), so the money and time lines show the counts in today's steps, and rebuilds
// timeMilestoneText. Lines are separated by two bare carriage returns.
QString ShowLastMilestones(MilestoneState &milestones, MeterProgress &progress, const MeterModel &model,
                           bool countingDown, MeterReading &reading);
