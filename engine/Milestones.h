#pragma once

#include "engine/MeterReading.h"
#include "engine/MilestoneState.h"
#include "engine/OleDate.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// ln(x) / ln(10) for x > 0, otherwise -10000. Deliberately not log10: exact powers of ten can land
// just below the whole number, and the digit rule was tuned on that.
double SafeLog10(double x);

// The 1-2-5 step of a growing reading: 1 up to 19, 2 up to 29, 5 up to 59, 10 up to 199, 20 ...
double MilestoneIncrement(double reading);

// The time step in seconds: each hour up to a day, every 3 hours up to a week, each day up to four
// weeks, then each week. The tests are strict, so exactly one day still counts hours.
double TimeMilestoneIncrement(std::optional<qint64> elapsedSeconds);

// Recomputes the three increments and the counters' digit counts (into reading) from the last
// readings (lastUnits, lastMoney, the elapsed seconds): units, money, then time.
void UpdateMilestoneIncrements(MilestoneState &milestones, MeterProgress &progress, int timeUnit,
                               int currencyDigits, MeterReading &reading);

// The sounds of the three checks.
inline const QString kUnitsMilestoneSound = QStringLiteral("FANFARE");
inline const QString kMoneyMilestoneSound = QStringLiteral("CASHREGISTER");
inline const QString kTimeMilestoneSound = QStringLiteral("FANFAR1");
// The sounds of the milestones reached, in the order of the checks.
QStringList MilestoneSounds(const ReachedMilestones &reached);

// The moment a tick records its milestones at, in "General Date" form: made once, when a check
// first records one.
class MilestoneMoment
{
public:
    explicit MilestoneMoment(OleDate now) : m_now(now) {}
    const QString &text();

private:
    OleDate m_now;
    std::optional<QString> m_text;
};

// Each check compares the meter's milestone value with the recorded one; on any change (either
// way) it records the value and the moment, and returns true.
bool CheckUnitsMilestone(MilestoneState &m, qint32 units, MilestoneMoment &moment);
bool CheckMoneyMilestone(MilestoneState &m, std::optional<double> moneySaved, MilestoneMoment &moment);
bool CheckTimeMilestone(MilestoneState &m, qint64 elapsedSeconds, MilestoneMoment &moment);
