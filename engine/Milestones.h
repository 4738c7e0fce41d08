#pragma once

#include "engine/MeterState.h"
#include "engine/OdometerRules.h"
#include "engine/OleDate.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class SoundPlayer;

// ln(x) / ln(10) for x > 0, otherwise -10000. Deliberately not log10: exact powers of ten can land
// just below the whole number, and the digit rule was tuned on that.
double SafeLog10(double x);

// The 1-2-5 step of a growing reading: 1 up to 19, 2 up to 29, 5 up to 59, 10 up to 199, 20 ...
double MilestoneIncrement(double reading);

// The time step in seconds: each hour up to a day, every 3 hours up to a week, each day up to four
// weeks, then each week. The tests are strict, so exactly one day still counts hours.
double TimeMilestoneIncrement(std::optional<qint64> elapsedSeconds);

// Recomputes the three increments and the odometers' digit counts from the last readings
// (lastUnits, lastMoney, elapsedSeconds): units, money, then time.
void UpdateMilestoneIncrements(MeterState &state, const MeterOdometers &odometers);

// The sounds of the three checks.
inline const QString kUnitsMilestoneSound = QStringLiteral("FANFARE");
inline const QString kMoneyMilestoneSound = QStringLiteral("CASHREGISTER");
inline const QString kTimeMilestoneSound = QStringLiteral("FANFAR1");

// How a check announces: the player (may be absent) and whether sounds may play just now.
struct MilestoneSound
{
    SoundPlayer *player = nullptr;
    bool mayPlay = false;
};

// Each check compares the meter's milestone value with the recorded one; on any change (either
// way) it plays the sound if allowed, records the value and the moment in "General Date" form, and
// returns true.
bool CheckUnitsMilestone(MilestoneState &m, qint32 units, OleDate now, const MilestoneSound &sound);
bool CheckMoneyMilestone(MilestoneState &m, std::optional<double> moneySaved, OleDate now,
                         const MilestoneSound &sound);
// The time check also keeps the tick's long time text as the display and rebuilds the list; the
// text is asked for only when a milestone is reached.
bool CheckTimeMilestone(MilestoneState &m, std::optional<qint64> elapsedSeconds, OleDate now,
                        const std::function<QString()> &longTimeText, const MilestoneSound &sound,
                        const std::function<void()> &showLastMilestones);
