/*
 * Holds the built-in vices, the period captions with their lengths, and the English phrases that
 * can be shown translated. The English text doubles as the lookup key: definitions keep it,
 * captions are composed from it, and it is translated when a text is to be shown. ShownViceText
 * finds whole phrases, while ShownPeriodCaption and StoredPeriodCaption take a period caption to
 * the user's language and back. The tables depend on each other by exact spelling and by index, so
 * a changed word or period must be changed in each table that repeats it.
 */
#include "vices/ViceCatalogue.h"

#include "engine/ElapsedTime.h"
#include "engine/LocaleText.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Must equal the context literal in each QT_TRANSLATE_NOOP: the macro just marks a text for
// extraction, and translate finds it by context and source text together.
constexpr const char *kContext = "ViceCatalogue";

// Every text made of a built-in vice's words, and of the custom vice's defaults, whole: each
// language orders its words and makes them agree in its own way. The English is exactly what the
// captions compose from the catalogue.
const char *const kPhrases[] = {
    // The vice list
    QT_TRANSLATE_NOOP("ViceCatalogue", "Smoking"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Beer"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Drinking"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Lottery tickets"),
    // The window's title
    QT_TRANSLATE_NOOP("ViceCatalogue", "No Smoking Stubwatch"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "No Beer Stubwatch"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "No Drinking Stubwatch"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "No eBay Stubwatch"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "No Lottery tickets Stubwatch"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "No M&Ms Stubwatch"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "No Nicorette Stubwatch"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "No Snickers Stubwatch"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "No Starbucks Stubwatch"),
    // Units consumed (the amount's frame), not consumed and remaining (the meter's heading), the
    // slippage, the price's frame
    QT_TRANSLATE_NOOP("ViceCatalogue", "Cigarettes smoked"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Cigarettes not smoked"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Cigarettes remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Additional cigarettes smoked"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Price per pack"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Beers drunk"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Beers not drunk"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Beers remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Additional beers drunk"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Price per "),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Drinks consumed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Drinks not consumed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Drinks remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Additional drinks consumed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Price per bottle"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Auctions won"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Auctions not won"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Auctions remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Additional auctions won"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Price per auction"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Tickets bought"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Tickets not bought"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Tickets remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Additional tickets bought"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Price per ticket"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "M&Ms eaten"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "M&Ms not eaten"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "M&Ms remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Additional m&ms eaten"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Price per bag"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Pieces chewed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Pieces not chewed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Pieces remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Additional pieces chewed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Price per box"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Bars eaten"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Bars not eaten"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Bars remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Additional bars eaten"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Price per bar"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Coffees drunk"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Coffees not drunk"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Coffees remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Additional coffees drunk"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Price per cup"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Grams consumed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Grams not consumed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Grams remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Additional grams consumed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Price per gram"),
    // The time meter's heading, by the time unit shown (or in words)
    QT_TRANSLATE_NOOP("ViceCatalogue", "Years passed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Months passed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Weeks passed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Days passed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Hours passed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Minutes passed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Seconds passed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Time passed"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Years remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Months remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Weeks remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Days remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Hours remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Minutes remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Seconds remaining"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Time remaining"),
    // The money meter's heading: counting up, and counting down
    QT_TRANSLATE_NOOP("ViceCatalogue", "Saved"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Cost"),
};

// The period options' captions, which the program reads back for their length.
const char *const kPeriods[] = {
    QT_TRANSLATE_NOOP("ViceCatalogue", "per hour"),  QT_TRANSLATE_NOOP("ViceCatalogue", "per day"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "per week"),  QT_TRANSLATE_NOOP("ViceCatalogue", "per month"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "per year"),
};

// The place in this table is the unit's number: 0 gives "Years" and 6 "Seconds". Reordering it
// would make ShownTimeUnitName show another unit's name.
const char *const kTimeUnits[] = {
    QT_TRANSLATE_NOOP("ViceCatalogue", "Years"), QT_TRANSLATE_NOOP("ViceCatalogue", "Months"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Weeks"), QT_TRANSLATE_NOOP("ViceCatalogue", "Days"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Hours"), QT_TRANSLATE_NOOP("ViceCatalogue", "Minutes"),
    QT_TRANSLATE_NOOP("ViceCatalogue", "Seconds"),
};

// Looks the text up on each call, so a translator installed later takes effect; without a
// translation Qt returns the English.
QString translated(const char *english) { return QCoreApplication::translate(kContext, english); }

} // namespace

const std::array<VicePreset, 9> &ViceCatalogue()
{
    // The captions joined from a row's words must stand in kPhrases letter for letter. The Smoking
    // row gives "Cigarettes smoked", "Additional cigarettes smoked" and "Price per pack"; with
    // another verb here alone, the lookup would miss and the caption would be put together word by
    // word. A period must be one PeriodLengthInDays can read, or it counts as kUnknownPeriodDays.
    static const std::array<VicePreset, 9> rows = {{
        {"Smoking", "Cigarettes", "smoked", "per day", "per week", "pack", "20", "25", 3.00, "20", "0"},
        {"Beer", "Beers", "drunk", "per day", "per week", "", "6", "24", 4.00, "6", "0"},
        {"Drinking", "Drinks", "consumed", "per day", "per week", "bottle", "10", "15", 10.00, "10", "0"},
        {"eBay", "Auctions", "won", "per week", "per month", "auction", "1", "1", 25.00, "2", "0"},
        {"Lottery tickets", "Tickets", "bought", "per week", "per month", "ticket", "1", "5", 1.00, "5", "0"},
        {"M&Ms", "M&Ms", "eaten", "per day", "per week", "bag", "20", "40", 0.75, "40", "0"},
        {"Nicorette", "Pieces", "chewed", "per day", "per week", "box", "48", "108", 40.00, "10", "0"},
        {"Snickers", "Bars", "eaten", "per day", "per week", "bar", "1", "6", 0.75, "2", "0"},
        {"Starbucks", "Coffees", "drunk", "per day", "per week", "cup", "1", "1", 2.50, "2", "0"},
    }};
    return rows;
}

ViceDefinition DefinitionOf(const VicePreset &preset)
{
    ViceDefinition d;
    d.vice = preset.vice;
    d.verb = preset.verb;
    d.firstPeriod = preset.firstPeriod;
    d.secondPeriod = preset.secondPeriod;
    d.container = preset.container;
    d.firstPackSize = preset.firstPackSize;
    d.secondPackSize = preset.secondPackSize;
    // The preset's price goes through FormatCurrency to become the definition's text. The vice's
    // words stay in English, which the caption lookups need. periodDays is not set, and is not
    // consulted as long as the preset's captions name their periods.
    d.price = FormatCurrency(preset.price);
    d.quantity = preset.quantity;
    d.slippage = preset.slippage;
    return d;
}

const std::array<QString, 10> &ViceListTexts()
{
    static const std::array<QString, 10> texts = [] {
        std::array<QString, 10> t;
        // A preset's place in the catalogue is its place in the list: the nine rows fill t[0] to
        // t[8]. The array has ten places, so a longer catalogue needs a larger array.
        for (size_t i = 0; i < ViceCatalogue().size(); ++i)
            t[i] = ViceCatalogue()[i].listText;
        t[kCustomViceIndex] = kCustomViceName;
        return t;
    }();
    return texts;
}

const std::array<QString, 5> &PeriodCaptions()
{
    // Shares its index with PeriodDays: "per month" is number 3 in both and gives 30. kPeriods
    // repeats these captions for translation; one missing there would be shown in English.
    static const std::array<QString, 5> captions = {"per hour", "per day", "per week", "per month", "per year"};
    return captions;
}

const std::array<double, 5> &PeriodDays()
{
    // The month and the year must agree with kUnits in PeriodLength.cpp, or "per month" and a
    // typed "every month" would count differently.
    static const std::array<double, 5> days = {1.0 / 24.0, 1.0, 7.0, 30.0, 365.0};
    return days;
}

bool IsEarlierCustomViceName(const QString &name)
{
    // The comparison is exact and case-sensitive; the last two spellings differ by the space
    // before "[tm]".
    return name == QLatin1String("Custom") || name == QLatin1String("Duri-r-ezare[tm]")
        || name == QLatin1String("Duri-r-ezare [tm]");
}

QString ShownViceText(const QString &english, const QString &otherwise)
{
    // Built once, but it holds pointers to the English literals and not translations, so the shown
    // text follows the language in use.
    static const QHash<QString, const char *> known = [] {
        QHash<QString, const char *> k;
        for (const char *p : kPhrases)
            k.insert(QString::fromUtf8(p), p);
        for (const char *p : kPeriods)
            k.insert(QString::fromUtf8(p), p);
        return k;
    }();
    // The whole text must match, letter case included: "cigarettes smoked" is not found and gives
    // otherwise. A user's own words that spell a built-in phrase get its translation too.
    const auto p = known.constFind(english);
    return p != known.cend() ? translated(*p) : otherwise;
}

QString ShownViceName(const QString &listText) { return ShownViceText(listText, listText); }

QString ShownPeriodCaption(const QString &caption)
{
    // Searches the period captions alone and not the whole index, so a custom period typed as
    // another phrase, such as "Saved", stays as typed.
    for (const char *p : kPeriods) {
        if (caption == QLatin1String(p))
            return translated(p);
    }
    return caption;
}

QString StoredPeriodCaption(const QString &shown)
{
    // Undoes ShownPeriodCaption by translating each caption and comparing, so the text must be in
    // the language now in use. The English result is one PeriodLengthInDays can read; a text that
    // matches none is returned unchanged, as the user's own. If two captions shared a translation,
    // the earlier in kPeriods would win.
    for (const char *p : kPeriods) {
        if (shown == translated(p))
            return QString::fromLatin1(p);
    }
    return shown;
}

QString ShownTimeUnitName(int unit)
{
    // The bounds are tested before the table is indexed; a number outside 0 to 6 is left to
    // TimeUnitName.
    return unit >= 0 && unit < int(std::size(kTimeUnits)) ? translated(kTimeUnits[unit]) : TimeUnitName(unit);
}
