#pragma once

#include "engine/MilestoneNotice.h"
#include "engine/MilestoneState.h"
#include "engine/OdometerRules.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// What the meters show after a tick: the window, the tray tooltip, the hotpaste sentence and the
// command line's --status all show these.
struct MeterFigures
{
    QString timeText;      // the elapsed time in words
    QString shortTimeText; // the same, shortened for the tooltip
    qint32 units = 0;
    QString unitsText;     // empty until the first tick
    std::optional<double> moneySaved; // the last amount the price could be read for
    QString moneyText;     // stays as it was while the price cannot be read
    QString tooltip;
    qint64 elapsedSeconds = 0; // whole seconds between the quit moment and now
    bool countingDown = false; // the quit moment is now or ahead
};

// What one tick, or a change of the counters' shape, gives the program to show.
struct MeterReading
{
    // A tick's reading: the figures, the time text and the tooltip are new.
    bool ticked = false;
    MeterFigures figures;
    bool unitsChanged = false; // the units text is new (at the first tick too, whatever it is)
    bool moneyRead = false;    // the price reads: the money text is this tick's
    CounterChange timeCounter, unitsCounter, moneyCounter;
    // The list of last milestones, when it changed.
    std::optional<QString> lastMilestones;
    // The milestone records as they now stand, when they were worked on.
    std::optional<MilestoneState> records;
    // The milestones the tick recorded: each has its sound, all of them one notice.
    ReachedMilestones reached;
    bool soundsMayPlay = false; // not paused, and the user's switch is on
    bool soundsPauseEnded = false;
    bool iconAnimationStarts = false;  // a whole minute
    bool countingDownChanged = false;  // the clock passed the quit moment, either way
};

// The tick's own state between ticks.
struct MeterProgress
{
    MeterFigures shown; // what the last tick showed
    // Empty until the first tick writes the units, so that a first reading of 0 is shown too.
    std::optional<qint32> lastUnits;
    double lastMoney = 0.0;
    qint64 lastElapsed = 0;
    // Remembered magnitudes of the counters' digit-count rule; -1 forces the first setting.
    int unitsMagnitude = -1;
    int moneyMagnitude = -1;
    int secondsMagnitude = -1;
    CounterShape timeCounter;
    int pauseTicks = 0; // ticks run since the sounds' pause began
    QString lastMilestones;
};
