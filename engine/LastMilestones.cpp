/*
 * Words the last units, money and time milestones and joins them into the list's text. The money
 * and time records hold counts of steps, not amounts, so ShowLastMilestones refreshes the steps
 * before it words anything. The word helpers only read the record, which lets the milestone notice
 * share them.
 */
#include "engine/LastMilestones.h"

#include "engine/ElapsedTime.h"
#include "engine/LocaleText.h"
#include "engine/Milestones.h"

namespace {

// " (moment)" for a recorded milestone; nothing for a count of 0 or the stored "0" placeholder.
// An empty moment (only a hand-edited file has one with a count) counts as no moment too.
QString momentSuffix(qint32 value, const QString &moment)
{
    if (value == 0 || moment == QLatin1String("0") || moment.isEmpty())
        return QString();
    return QStringLiteral(" (") + moment + u')';
}

} // namespace

QString UnitsMilestoneWords(const QString &unitsHeading, const MilestoneState &m)
{
    return unitsHeading + QStringLiteral(": ") + FormatGrouped(m.unitsMilestones);
}

QString MoneyMilestoneWords(const MilestoneState &m)
{
    // The record counts steps: 6 at a step of 5 shows 30.
    return QStringLiteral("Saved: ") + FormatCurrency(m.moneyMilestoneStep * m.moneyMilestones);
}

QString TimeMilestoneWords(const MilestoneState &m)
{
    return QStringLiteral("Time: ") + m.timeMilestoneText;
}

void ShowLastMilestones(MeterState &state, LastMilestonesView &view, const MeterOdometers &odometers)
{
    if (state.countingDown) {
        view.setLastMilestonesText(QString());
        return;
    }
    UpdateMilestoneIncrements(state, odometers);
    MilestoneState &m = state.milestones;

    // Count times step is in seconds, while an OleDate counts days: 2 steps of 10,800 make 21,600
    // / 86,400 = 0.25. With no sink passed, this call cannot overwrite the live elapsedSeconds.
    const OleDate timeMark(double(m.timeMilestones) * m.timeMilestoneStep / 86400.0);
    m.timeMilestoneText = ElapsedText(timeMark, OleDate(0.0), TimeUnit::Weeks, false, true, nullptr);

    const QString cr2 = QStringLiteral("\r\r");
    const QString text = UnitsMilestoneWords(view.unitsHeading(), m)
        + momentSuffix(m.unitsMilestones, m.unitsMilestoneTime) + cr2
        + MoneyMilestoneWords(m) + momentSuffix(m.moneyMilestones, m.moneyMilestoneTime) + cr2
        + TimeMilestoneWords(m) + u' ' + momentSuffix(m.timeMilestones, m.timeMilestoneTime);
    view.setLastMilestonesText(text);
}
