/*
 * Joins results and headings with fixed spaces and full stops, so an empty time result still
 * leaves ". " at the start of the sentence.
 */
#include "engine/HotPasteSentence.h"

#include "engine/CaptionText.h"

#include <QLocale>

QString HotPasteSentence(const QString &timeResult, const QString &unitsResult, const QString &unitsHeading,
                         const QString &moneyResult, const QString &moneyHeading)
{
    const QLocale locale;
    return timeResult + QStringLiteral(". ") + unitsResult + u' ' + locale.toLower(ShownCaptionText(unitsHeading))
        + QStringLiteral(". ") + moneyResult + u' ' + locale.toLower(ShownCaptionText(moneyHeading)) + u'.';
}
