#include "engine/HotPasteSentence.h"

#include "engine/CaptionText.h"

#include <QCoreApplication>
#include <QLocale>

#include <climits>

namespace {

constexpr const char *kContext = "HotPasteSentence";

// The units with their words, by the vice's words: each built-in vice's, and the custom vice's
// defaults. Counting down only the noun counts, as the meter's heading does.
struct UnitsWords
{
    const char *vice;
    const char *verb;
    const char *notConsumed;
    const char *remaining;
};
const UnitsWords kUnitsWords[] = {
    {"Cigarettes", "smoked", QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 cigarettes not smoked"),
     QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 cigarettes remaining")},
    {"Beers", "drunk", QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 beers not drunk"),
     QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 beers remaining")},
    {"Drinks", "consumed", QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 drinks not consumed"),
     QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 drinks remaining")},
    {"Auctions", "won", QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 auctions not won"),
     QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 auctions remaining")},
    {"Tickets", "bought", QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 tickets not bought"),
     QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 tickets remaining")},
    {"M&Ms", "eaten", QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 M&Ms not eaten"),
     QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 M&Ms remaining")},
    {"Pieces", "chewed", QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 pieces not chewed"),
     QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 pieces remaining")},
    {"Bars", "eaten", QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 bars not eaten"),
     QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 bars remaining")},
    {"Coffees", "drunk", QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 coffees not drunk"),
     QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 coffees remaining")},
    {"Grams", "consumed", QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 grams not consumed"),
     QT_TRANSLATE_N_NOOP("HotPasteSentence", "%1 grams remaining")},
};

// The count that picks a plural form: the forms follow the last digits, which a count too large
// for an int keeps.
int formCount(qint64 units)
{
    const qint64 n = units < 0 ? -units : units;
    return n <= INT_MAX ? int(n) : int(n % 1000000 + 1000000);
}

QString unitsPart(const SentenceParts &p, const QLocale &locale)
{
    for (const UnitsWords &w : kUnitsWords) {
        if (p.vice != QLatin1String(w.vice) || (!p.countingDown && p.verb != QLatin1String(w.verb)))
            continue;
        const char *source = p.countingDown ? w.remaining : w.notConsumed;
        const QString words = QCoreApplication::translate(kContext, source, nullptr, formCount(p.units));
        if (words != QLatin1String(source))
            return words.arg(p.unitsText);
        break;
    }
    // The user's own words as typed, in lower case where the language lowers them mid-sentence.
    const bool lower = OwnWordsInLowerCase();
    const QString shownVice = ShownOwnWord(OwnWord::Units, p.vice);
    const QString shownVerb = ShownOwnWord(OwnWord::Verb, p.verb);
    const QString vice = lower ? locale.toLower(shownVice) : shownVice;
    if (p.countingDown)
        //: The count and the user's own units (plural, as typed): "5 cigars remaining".
        return QCoreApplication::translate("HotPasteSentence", "%1 %2 remaining").arg(p.unitsText, vice);
    //: The count, the user's own units (plural) and verb, as typed: "5 cigars not smoked".
    return QCoreApplication::translate("HotPasteSentence", "%1 %2 not %3")
        .arg(p.unitsText, vice, lower ? locale.toLower(shownVerb) : shownVerb);
}

} // namespace

QString HotPasteSentence(const SentenceParts &p)
{
    const QLocale locale;
    //: The hotpaste sentence counting up: the time, the units not consumed with their words, the
    //: money saved ("2 days and 3 hours. 123 cigarettes not smoked. $9.23 saved.").
    const char *const up = QT_TRANSLATE_NOOP("HotPasteSentence", "%1. %2. %3 saved.");
    //: The hotpaste sentence counting down to a quit moment ahead: the time left, the units left
    //: with their words, what they cost ("2 days and 3 hours. 123 cigarettes remaining. $9.23 cost.").
    const char *const down = QT_TRANSLATE_NOOP("HotPasteSentence", "%1. %2. %3 cost.");
    const char *const source = p.countingDown ? down : up;
    const QString sentence = QCoreApplication::translate(kContext, source);
    if (sentence == QLatin1String(source)) {
        // English, as it always was: each result followed by its heading in lower case.
        const auto heading = [&](const QString &caption) { return locale.toLower(ShownCaptionText(caption)); };
        return QStringLiteral("%1. %2 %3. %4 %5.")
            .arg(p.time, p.unitsText, heading(p.unitsHeading), p.money, heading(p.moneyHeading));
    }
    return sentence.arg(p.time, unitsPart(p, locale), p.money);
}

SentenceParts ShownSentenceParts(const MeterHeadings &headings, const MeterFigures &figures)
{
    return {figures.timeText, figures.units, figures.unitsText, headings.units, figures.moneyText, headings.money,
            headings.countingDown, headings.vice, headings.verb};
}
