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

namespace {

// The custom vice's defaults, as its settings give them, by OwnWord, each with what it is.
struct DefaultWord
{
    const char *source;
    const char *comment;
};
const DefaultWord kDefaultWords[] = {
    QT_TRANSLATE_NOOP3("CustomViceWords", "Grams", "The custom vice's default units: a plural noun, capitalised"),
    QT_TRANSLATE_NOOP3("CustomViceWords", "consumed", "The custom vice's default verb: the past participle for the units"),
    QT_TRANSLATE_NOOP3("CustomViceWords", "gram", "The custom vice's default container: what one buys, after \"per\""),
};

QString shownDefault(OwnWord which)
{
    const DefaultWord &w = kDefaultWords[int(which)];
    return QCoreApplication::translate("CustomViceWords", w.source, w.comment);
}

} // namespace

QString ShownOwnWord(OwnWord which, const QString &stored)
{
    return stored == QLatin1String(kDefaultWords[int(which)].source) ? shownDefault(which) : stored;
}

QString StoredOwnWord(OwnWord which, const QString &shown)
{
    return shown == shownDefault(which) ? QString::fromLatin1(kDefaultWords[int(which)].source) : shown;
}
