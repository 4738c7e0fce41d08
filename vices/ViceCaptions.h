#pragma once

#include "engine/MeterModel.h"
#include "engine/OleDate.h"
#include "settings/CustomViceSettings.h"

#include <QString>

#include <array>

// "&" marks a mnemonic in a caption; vice words double it so that it shows as typed.
QString DoubleAmpersands(QString text);

// The captions made of a vice's words, in the user's language: a built-in vice's said whole, the
// user's own words set in the language's sentence. The English is as the words compose it.
QString UnitsConsumedCaption(const QString &vice, const QString &verb);    // "Cigarettes smoked"
QString UnitsNotConsumedCaption(const QString &vice, const QString &verb); // "Cigarettes not smoked"
QString UnitsRemainingCaption(const QString &vice);                        // "Cigarettes remaining"
QString SlippageCaption(const QString &vice, const QString &verb);         // "Additional cigarettes smoked"
QString PriceCaption(const QString &container);                            // "Price per pack"
// The window's title for a vice of the list, or for the custom vice.
QString ViceWindowCaption(const QString &listText, bool custom);

struct ViceCaptionInputs
{
    OleDate quitDate;      // date part only
    OleDate quitTime;      // time of day only
    bool metersShown = true;
    QString timeUnitText;  // the time unit's English name ("Months")
    QString vice;          // the vice's plural noun ("Cigarettes")
    QString verb;          // its past participle ("smoked")
};

struct ViceCaptions
{
    QString timeHeading;   // above the time meter
    QString unitsHeading;  // above the units meter
    QString moneyHeading;  // above the money meter
};

// Recomputes the quit moment and the direction of time (a quit moment equal to now counts as
// ahead) and returns the three meter headings.
ViceCaptions UpdateViceCaptions(const ViceCaptionInputs &in, OleDate now, OleDate &quitMoment,
                                bool &countingDown);

// The meter headings of the model's quit moment, time unit, meters switch and vice at now.
MeterHeadings MeterHeadingsFor(const MeterModel &model, OleDate now);

// What the window shows of a vice: the captions made of its words, its two periods and two pack
// sizes, and for the vice chosen in the list the window's title and the Edit button.
struct ViceLook
{
    QString unitsFrameCaption;  // above the amount ("Cigarettes smoked")
    QString slippageCaption;    // beside the slippage
    QString priceFrameCaption;  // above the price ("Price per pack")
    // The options' captions as the vice's words have them (the window shows them translated).
    std::array<QString, 2> periodCaptions;
    bool secondPeriodVisible = true;
    std::array<QString, 2> packCaptions;
    bool packsVisible = true; // a vice of one pack size shows neither option
    QString windowCaption;
    bool editAvailable = false; // enabled and visible: the custom vice's

    bool operator==(const ViceLook &) const = default;
};

// The look of a vice's definition; the title and the Edit button as they were.
ViceLook ViceLookOf(const ViceDefinition &vice, bool custom, const ViceLook &before = ViceLook());
// The vice as the meters count it: its words, the days its periods count, its pack sizes.
MeteredVice MeteredViceOf(const ViceDefinition &vice);
