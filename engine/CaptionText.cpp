#include "engine/CaptionText.h"

#include <QCoreApplication>

QString ShownCaptionText(const QString &caption)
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

bool OwnWordsInLowerCase()
{
    // A switch in the words of each language.
    return QCoreApplication::translate("ViceCaptions", "OWN_WORDS_IN_LOWER_CASE",
                                       "Translate as \"no\" where the user's own words (nouns) keep "
                                       "their capitals mid-sentence, else as \"yes\"")
        != QLatin1String("no");
}
