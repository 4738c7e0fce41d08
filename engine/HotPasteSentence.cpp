#include "engine/HotPasteSentence.h"

#include <QLocale>

QString CaptionShownText(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                ++i;
            else
                continue;
        }
        out.append(caption.at(i));
    }
    return out;
}

QString HotPasteSentence(const QString &timeResult, const QString &unitsResult, const QString &unitsHeading,
                         const QString &moneyResult, const QString &moneyHeading)
{
    const QLocale locale;
    return timeResult + QStringLiteral(". ") + unitsResult + u' ' + locale.toLower(CaptionShownText(unitsHeading))
        + QStringLiteral(". ") + moneyResult + u' ' + locale.toLower(CaptionShownText(moneyHeading)) + u'.';
}
