#pragma once

#include "engine/OleDate.h"

#include <QString>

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
    QString vice;          // gCurrentvice
    QString verb;          // gCurrentverb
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
