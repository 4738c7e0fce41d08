#include "engine/LastMilestones.h"

#include "engine/ElapsedTime.h"
#include "engine/LocaleText.h"
#include "engine/Milestones.h"

#include <QCoreApplication>

namespace {

// " (moment)" for a recorded milestone; nothing for a count of 0 or the stored "0" placeholder.
// An empty moment (only a hand-edited file has one with a count) counts as no moment too.
QString momentSuffix(qint32 value, const QString &moment)
{
    if (value == 0 || moment == QLatin1String("0") || moment.isEmpty())
        return QString();
    return QStringLiteral(" (") + moment + u')';
}

OleDate timeMark(const MilestoneState &m)
{
    return OleDate(double(m.timeMilestones) * m.timeMilestoneStep / 86400.0);
}

// The time milestone's display is stored in English; shown, it is in the user's language when it
// is the one the counts give (a hand-edited display is shown as it is).
QString shownTimeDisplay(const MilestoneState &m)
{
    const OleDate mark = timeMark(m);
    if (m.timeMilestoneText == StoredElapsedText(mark, OleDate(0.0), TimeUnit::Weeks))
        return ElapsedText(mark, OleDate(0.0), TimeUnit::Weeks, false);
    return m.timeMilestoneText;
}

} // namespace

QString UnitsMilestoneWords(const QString &unitsHeading, const MilestoneState &m)
{
    //: A milestone of the units meter: its heading ("Cigarettes not smoked") and the count.
    return QCoreApplication::translate("LastMilestones", "%1: %2")
        .arg(unitsHeading, FormatGrouped(m.unitsMilestones));
}

QString MoneyMilestoneWords(const MilestoneState &m)
{
    //: A milestone of the money meter, the amount saved.
    return QCoreApplication::translate("LastMilestones", "Saved: %1")
        .arg(FormatCurrency(m.moneyMilestoneStep * m.moneyMilestones));
}

QString TimeMilestoneWords(const MilestoneState &m)
{
    //: A milestone of the time meter, the time since quitting ("1 day").
    return QCoreApplication::translate("LastMilestones", "Time: %1").arg(shownTimeDisplay(m));
}

QString ShowLastMilestones(MilestoneState &m, MeterProgress &progress, const MeterModel &model, bool countingDown,
                           MeterReading &reading)
{
    if (countingDown)
        return QString();
    UpdateMilestoneIncrements(m, progress, model.timeUnit(), model.currencyDigits(), reading);

    m.timeMilestoneText = StoredElapsedText(timeMark(m), OleDate(0.0), TimeUnit::Weeks);

    const QString cr2 = QStringLiteral("\r\r");
    return UnitsMilestoneWords(model.vice().unitsHeading, m) + momentSuffix(m.unitsMilestones, m.unitsMilestoneTime)
        + cr2 + MoneyMilestoneWords(m) + momentSuffix(m.moneyMilestones, m.moneyMilestoneTime) + cr2
        + TimeMilestoneWords(m) + u' ' + momentSuffix(m.timeMilestones, m.timeMilestoneTime);
}
