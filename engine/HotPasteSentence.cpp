#include "engine/HotPasteSentence.h"

#include "engine/CaptionText.h"

#include <QCoreApplication>
#include <QLocale>

QString HotPasteSentence(const QString &timeResult, const QString &unitsResult, const QString &unitsHeading,
                         const QString &moneyResult, const QString &moneyHeading)
{
    const QLocale locale;
    // A switch in the words of each language, as Qt's own QT_LAYOUT_DIRECTION: how the headings go
    // in lower case mid-sentence. German lowers only the first letter, keeping its nouns' capitals.
    const QString lowerCase = QCoreApplication::translate(
        "HotPasteSentence", "HEADINGS_IN_LOWER_CASE",
        "Translate as \"first\" where only a heading's first letter goes to lower case mid-sentence, as \"no\" "
        "where a heading keeps its capitals, else as \"yes\"");
    const auto heading = [&](const QString &caption) {
        const QString shown = ShownCaptionText(caption);
        if (lowerCase == QLatin1String("no"))
            return shown;
        if (lowerCase == QLatin1String("first"))
            return locale.toLower(shown.left(1)) + shown.mid(1);
        return locale.toLower(shown);
    };
    //: The sentence the hotpaste key types: the time, the units not consumed with their heading, the
    //: money saved with its heading ("2 days and 3 hours. 123 cigarettes not smoked. $9.23 saved.").
    return QCoreApplication::translate("HotPasteSentence", "%1. %2 %3. %4 %5.")
        .arg(timeResult, unitsResult, heading(unitsHeading), moneyResult, heading(moneyHeading));
}
