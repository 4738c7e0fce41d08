#include "engine/Milestones.h"

#include "engine/LocaleText.h"
#include "engine/Rounding.h"
#include "engine/SoundPlayer.h"

#include <cmath>

double SafeLog10(double x)
{
    if (x > 0)
        return std::log(x) / std::log(10.0);
    return -10000;
}

double MilestoneIncrement(double reading)
{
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

void UpdateMilestoneIncrements(MeterState &state, const MeterOdometers &odometers)
{
    MilestoneState &m = state.milestones;

    const qint32 units = state.lastUnits.value_or(0);
    ApplyOdometerDigits(odometers.cigs, units, state.cigsMagnitude);
    m.unitsMilestoneStep = MilestoneIncrement(units);

    ApplyOdometerDigits(odometers.money, state.lastMoney, state.moneyMagnitude, state.currencyDigits);
    m.moneyMilestoneStep = MilestoneIncrement(state.lastMoney);

    // The time counter's digits follow the seconds whatever unit it shows.
    const double secs = double(state.elapsedSeconds.value_or(0));
    if (ApplyOdometerDigits(odometers.seconds, secs, state.secsMagnitude))
        ApplyTimeOdometerDecimals(odometers.seconds, state.timeUnit);
    m.timeMilestoneStep = TimeMilestoneIncrement(state.elapsedSeconds);
}

namespace {

bool record(qint32 value, qint32 &recorded, QString &moment, OleDate now, const QString &soundName,
            const MilestoneSound &sound)
{
    if (value == recorded)
        return false;
    if (sound.mayPlay && sound.player)
        sound.player->playEffect(soundName);
    recorded = value;
    moment = GeneralDate(now);
    return true;
}

} // namespace

bool CheckUnitsMilestone(MilestoneState &m, qint32 units, OleDate now, const MilestoneSound &sound)
{
    const double inc = m.unitsMilestoneStep;
    const qint32 v = WholeNumber(inc * std::floor(double(units) / inc));
    return record(v, m.unitsMilestones, m.unitsMilestoneTime, now, kUnitsMilestoneSound, sound);
}

bool CheckMoneyMilestone(MilestoneState &m, std::optional<double> moneySaved, OleDate now,
                         const MilestoneSound &sound)
{
    const qint32 v = WholeNumber(std::floor(moneySaved.value_or(0) / m.moneyMilestoneStep));
    return record(v, m.moneyMilestones, m.moneyMilestoneTime, now, kMoneyMilestoneSound, sound);
}

bool CheckTimeMilestone(MilestoneState &m, std::optional<qint64> elapsedSeconds, OleDate now,
                        const std::function<QString()> &longTimeText, const MilestoneSound &sound,
                        const std::function<void()> &showLastMilestones)
{
    const double secs = double(elapsedSeconds.value_or(0));
    const qint32 v = WholeNumber(std::floor(secs / m.timeMilestoneStep));
    if (!record(v, m.timeMilestones, m.timeMilestoneTime, now, kTimeMilestoneSound, sound))
        return false;
    m.timeMilestoneText = longTimeText();
    if (showLastMilestones)
        showLastMilestones();
    return true;
}
