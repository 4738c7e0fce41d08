#pragma once

#include "engine/OleDate.h"
#include "engine/QuitDetails.h"

#include <QString>
#include <QtGlobal>

#include <optional>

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

// The meter engine's state between ticks. Empty values (nullopt) compare as 0 where the rules say so.
// What the last tick showed: the window, the tray tooltip and the hotpaste sentence show the same.
struct MeterReading
{
    QString timeText;      // the elapsed time in words
    QString shortTimeText; // the same, shortened for the tooltip
    QString unitsText;     // empty until the first tick
    QString moneyText;     // stays as it was while the price cannot be read
    QString tooltip;
};

struct MeterState
{
    // The current vice's quit details, as the window's inputs last reported them.
    QuitDetails quit;
    // The meter headings the vice captions last gave, and the vice's words they were made of.
    QString timeHeading, unitsHeading, moneyHeading;
    QString headingVice, headingVerb;
    MeterReading reading;

    // Quit moment and direction, recomputed with the vice captions.
    OleDate quitMoment;
    bool countingDown = false;

    double periodFactor = 30.0;              // days in the selected period
    std::optional<double> moneySaved;        // last successful money computation
    std::optional<qint64> elapsedSeconds;    // whole seconds as of the last non-quiet time text
    qint16 timeUnit = 1;                     // display unit (gAsWeeks), 0 Years .. 6 Seconds
    bool metersShown = true;                 // rolling counters, or the figures in words

    // The tick's own state.
    bool tickBusy = false;
    bool soundsOn = true;                    // the user's switch of the milestone sounds
    bool soundsPaused = false;               // milestone sounds wait while the user edits
    int pauseTicks = 0;                      // ticks run since the pause began
    // Empty until the first tick writes the units, so that a first reading of 0 is shown too.
    std::optional<qint32> lastUnits;
    double lastMoney = 0.0;
    qint64 lastElapsed = 0;

    // Remembered magnitudes of the odometer digit-count rule; -1 forces the first setting.
    int cigsMagnitude = -1;
    int moneyMagnitude = -1;
    int secsMagnitude = -1;
    int currencyDigits = 2;                  // the locale's currency decimals

    MilestoneState milestones;
};
