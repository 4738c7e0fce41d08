#pragma once

#include "engine/OleDate.h"

#include <QString>

// "&" marks a mnemonic in a caption; vice words double it so that it shows as typed.
QString DoubleAmpersands(QString text);

struct ViceCaptionInputs
{
    OleDate quitDate;      // date part only
    OleDate quitTime;      // time of day only
    bool metersShown = true;
    QString timeUnitText;  // the time-unit list's text ("Months")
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
