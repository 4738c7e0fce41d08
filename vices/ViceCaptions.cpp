/*
 * Composes the captions and meter headings made of a vice's words. A built-in vice's caption is
 * first built in English and handed to ShownViceText as a key; a known phrase comes back
 * translated whole, and other words are set in a translated pattern. UpdateViceCaptions picks the
 * headings by whether the quit moment is ahead, and MeterHeadingsFor feeds it from the model.
 * ViceLookOf and MeteredViceOf turn a definition into what the window shows and what the meters
 * count.
 */
#include "vices/ViceCaptions.h"

#include "engine/CaptionText.h"
#include "engine/ElapsedTime.h"
#include "vices/PeriodLength.h"
#include "vices/ViceCatalogue.h"

#include <QCoreApplication>

QString DoubleAmpersands(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

// The user's own words set in a sentence of the user's language; the comments tell translators
// what fills each place.
QString UnitsConsumedCaption(const QString &vice, const QString &verb)
{
    // The key is made of the raw words, since translated ones would match no catalogue phrase. One
    // arg call with both words fills the places in a single pass, so a "%2" typed by the user
    // stays text.
    return ShownViceText(vice + u' ' + verb,
                         QCoreApplication::translate("ViceCaptions", "%1 %2", "Units, verb: \"Cigars smoked\"")
                             .arg(ShownOwnWord(OwnWord::Units, vice), ShownOwnWord(OwnWord::Verb, verb)));
}

QString UnitsNotConsumedCaption(const QString &vice, const QString &verb)
{
    return ShownViceText(vice + QStringLiteral(" not ") + verb,
                         QCoreApplication::translate("ViceCaptions", "%1 not %2", "Units, verb: \"Cigars not smoked\"")
                             .arg(ShownOwnWord(OwnWord::Units, vice), ShownOwnWord(OwnWord::Verb, verb)));
}

QString UnitsRemainingCaption(const QString &vice)
{
    return ShownViceText(vice + QStringLiteral(" remaining"),
                         QCoreApplication::translate("ViceCaptions", "%1 remaining", "Units: \"Cigars remaining\"")
                             .arg(ShownOwnWord(OwnWord::Units, vice)));
}

QString SlippageCaption(const QString &vice, const QString &verb)
{
    // The key is put in lower case whatever this says, because the catalogue holds "Additional
    // cigarettes smoked"; it decides just for the user's own words in the pattern.
    const bool lower = OwnWordsInLowerCase();
    const QString typed = vice + u' ' + verb;
    const QString shown = ShownOwnWord(OwnWord::Units, vice) + u' ' + ShownOwnWord(OwnWord::Verb, verb);
    const QString words = lower ? shown.toLower() : shown;
    return ShownViceText(QStringLiteral("Additional ") + typed.toLower(),
                         QCoreApplication::translate("ViceCaptions", "Additional %1",
                                                     "Units and verb in lower case: \"Additional cigars smoked\"")
                             .arg(words));
}

QString PriceCaption(const QString &container)
{
    return ShownViceText(QStringLiteral("Price per ") + container,
                         QCoreApplication::translate("ViceCaptions", "Price per %1", "What one buys: \"Price per box\"")
                             .arg(ShownOwnWord(OwnWord::Container, container)));
}

QString ViceWindowCaption(const QString &listText, bool custom)
{
    // The custom name goes straight into its pattern, with no phrase lookup and without the "No"
    // of a built-in title.
    if (custom)
        return QCoreApplication::translate("ViceCaptions", "%1 Stubwatch", "The custom vice's name").arg(listText);
    return ShownViceText(QStringLiteral("No ") + listText + QStringLiteral(" Stubwatch"),
                         QCoreApplication::translate("ViceCaptions", "No %1 Stubwatch", "A vice's name").arg(listText));
}

ViceCaptions UpdateViceCaptions(const ViceCaptionInputs &in, OleDate now, OleDate &quitMoment,
                                bool &countingDown)
{
    quitMoment = in.quitDate + in.quitTime;
    // With metersShown off the word is "Time"; "Time passed" and "Time remaining" are catalogue
    // phrases just as "Months passed" is.
    const QString unitWord = in.metersShown ? in.timeUnitText : QStringLiteral("Time");
    countingDown = quitMoment >= now;
    ViceCaptions c;
    if (countingDown) {
        c.timeHeading = ShownViceText(unitWord + QStringLiteral(" remaining"),
                                      UnitsRemainingCaption(unitWord));
        // The units heading holds the vice's words, which may contain "&"; the time and money
        // headings do not use them and are not doubled.
        c.unitsHeading = DoubleAmpersands(UnitsRemainingCaption(in.vice));
        c.moneyHeading = ShownViceText(QStringLiteral("Cost"), QStringLiteral("Cost"));
    } else {
        c.timeHeading = ShownViceText(unitWord + QStringLiteral(" passed"), unitWord + QStringLiteral(" passed"));
        c.unitsHeading = DoubleAmpersands(UnitsNotConsumedCaption(in.vice, in.verb));
        c.moneyHeading = ShownViceText(QStringLiteral("Saved"), QStringLiteral("Saved"));
    }
    return c;
}

MeterHeadings MeterHeadingsFor(const MeterModel &model, OleDate now)
{
    const QuitEntries &entered = model.quit().entered;
    const MeteredVice &vice = model.vice();
    ViceCaptionInputs in;
    in.quitDate = OleDate::fromDate(entered.quitDate);
    in.quitTime = OleDate::fromTime(entered.quitTime);
    in.metersShown = model.metersShown();
    // The heading is looked up by its English text, so the unit's English name is needed;
    // ShownTimeUnitName could give a translated word that matches no key.
    in.timeUnitText = TimeUnitName(model.timeUnit());
    in.vice = vice.vice;
    in.verb = vice.verb;
    OleDate quitMoment;
    bool countingDown = false;
    const ViceCaptions c = UpdateViceCaptions(in, now, quitMoment, countingDown);
    return {c.timeHeading, c.unitsHeading, c.moneyHeading, countingDown, vice.vice, vice.verb};
}

ViceLook ViceLookOf(const ViceDefinition &vice, bool custom, const ViceLook &before)
{
    // Starting from the earlier look carries over windowCaption and editAvailable, which nothing
    // below sets.
    ViceLook look = before;
    look.unitsFrameCaption = DoubleAmpersands(UnitsConsumedCaption(vice.vice, vice.verb));
    look.slippageCaption = DoubleAmpersands(SlippageCaption(vice.vice, vice.verb));
    look.priceFrameCaption = DoubleAmpersands(PriceCaption(vice.container));
    look.periodCaptions = {vice.firstPeriod, vice.secondPeriod};
    look.secondPeriodVisible = !custom;
    look.packCaptions = {vice.firstPackSize, vice.secondPackSize};
    // The sizes are compared as text: "1" and "1" hide the options, while "1" and "1.0" would
    // count as two sizes.
    look.packsVisible = vice.firstPackSize != vice.secondPackSize;
    return look;
}

MeteredVice MeteredViceOf(const ViceDefinition &vice)
{
    MeteredVice m;
    m.vice = vice.vice;
    m.verb = vice.verb;
    m.unitsHeading = DoubleAmpersands(UnitsNotConsumedCaption(vice.vice, vice.verb));
    const auto lengths = PeriodOptionLengths(vice);
    // PeriodOptionLengths fills both places, so value_or here just unwraps the optional.
    for (size_t which = 0; which < 2; ++which)
        m.periodDays[which] = CountedPeriodLength(lengths[which].value_or(kUnknownPeriodDays));
    m.packSizes = {LeadingNumber(vice.firstPackSize), LeadingNumber(vice.secondPackSize)};
    return m;
}
