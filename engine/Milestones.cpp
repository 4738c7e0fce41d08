/*
 * Turns the last readings into milestone steps, then detects when a reading crosses into another
 * step. UpdateMilestoneIncrements stores the steps in MilestoneState, and the three checks divide
 * by them, so the steps must be set and nonzero before a check runs. Counter digit counts go out
 * through the reading only when a magnitude changes, which MeterProgress remembers between calls.
 */
#include "engine/Milestones.h"

#include "engine/LocaleText.h"
#include "engine/Rounding.h"

#include <cmath>

double SafeLog10(double x)
{
    if (x > 0)
        return std::log(x) / std::log(10.0);
    return -10000;
}

double MilestoneIncrement(double reading)
{
    // Exact powers of ten may floor one too low, but the step survives: for 1000, d = 2 gives q =
    // 10 and 10 * 10 = 100, the same as d = 3 with 100 * 1.
    const qint16 d = RoundHalfEven<qint16>(std::floor(SafeLog10(reading)));
    double p = std::pow(10.0, d);
    if (p < 1)
        p = 1;
    const double q = std::floor(reading / p);
    double m = 1;
    if (q > 1)
        m = 2;
    if (q > 2)
        m = 5;
    if (q > 5)
        m = 10;
    // At 250, p is 100 and q is 2, so the step is 10 * 2 = 20. Below 10, p / 10 floors to 0 and
    // the minimum of 1 applies, which also keeps the checks from dividing by zero.
    double increment = std::floor(p / 10) * m;
    if (increment < 1)
        increment = 1;
    return increment;
}

double TimeMilestoneIncrement(std::optional<qint64> elapsedSeconds)
{
    const qint64 s = elapsedSeconds.value_or(0);
    double increment = 3600;
    if (s > 86400)
        increment = 10800;
    if (s > 604800)
        increment = 86400;
    if (s > 2419200)
        increment = 604800;
    return increment;
}

void UpdateMilestoneIncrements(MilestoneState &m, MeterProgress &p, int timeUnit, int currencyDigits,
                               MeterReading &reading)
{
    const qint32 units = p.lastUnits.value_or(0);
    if (const std::optional<int> digits = OdometerDigitsFor(units, p.unitsMagnitude))
        reading.unitsCounter.digits = digits;
    m.unitsMilestoneStep = MilestoneIncrement(units);

    if (const std::optional<int> digits = OdometerDigitsFor(p.lastMoney, p.moneyMagnitude, currencyDigits))
        reading.moneyCounter.digits = digits;
    m.moneyMilestoneStep = MilestoneIncrement(p.lastMoney);

    // The time counter's digits follow the seconds whatever unit it shows.
    const qint64 seconds = p.shown.elapsedSeconds;
    if (const std::optional<int> digits = OdometerDigitsFor(double(seconds), p.secondsMagnitude)) {
        reading.timeCounter.digits = digits;
        p.timeCounter.digits = *digits;
        // The fresh digit count may be too small for the unit's decimals, so it must be stored in
        // the shape before this call widens it.
        ApplyTimeOdometerDecimals(reading.timeCounter, p.timeCounter, timeUnit);
    }
    m.timeMilestoneStep = TimeMilestoneIncrement(seconds);
}

QStringList MilestoneSounds(const ReachedMilestones &reached)
{
    QStringList sounds;
    if (reached.units)
        sounds << kUnitsMilestoneSound;
    if (reached.money)
        sounds << kMoneyMilestoneSound;
    if (reached.time)
        sounds << kTimeMilestoneSound;
    return sounds;
}

const QString &MilestoneMoment::text()
{
    if (!m_text)
        m_text = GeneralDate(m_now);
    return *m_text;
}

namespace {

bool record(qint32 value, qint32 &recorded, QString &moment, MilestoneMoment &now)
{
    if (value == recorded)
        return false;
    recorded = value;
    moment = now.text();
    return true;
}

} // namespace

bool CheckUnitsMilestone(MilestoneState &m, qint32 units, MilestoneMoment &moment)
{
    const double inc = m.unitsMilestoneStep;
    // Records the multiple itself, not a count of steps: 27 units at step 2 give 26.
    const qint32 v = WholeNumber(inc * std::floor(double(units) / inc));
    return record(v, m.unitsMilestones, m.unitsMilestoneTime, moment);
}

bool CheckMoneyMilestone(MilestoneState &m, std::optional<double> moneySaved, MilestoneMoment &moment)
{
    const qint32 v = WholeNumber(std::floor(moneySaved.value_or(0) / m.moneyMilestoneStep));
    return record(v, m.moneyMilestones, m.moneyMilestoneTime, moment);
}

bool CheckTimeMilestone(MilestoneState &m, qint64 elapsedSeconds, MilestoneMoment &moment)
{
    // Records the number of steps, so it depends on the step too: 90000 seconds at 10800 give 8.
    const qint32 v = WholeNumber(std::floor(double(elapsedSeconds) / m.timeMilestoneStep));
    return record(v, m.timeMilestones, m.timeMilestoneTime, moment);
}
