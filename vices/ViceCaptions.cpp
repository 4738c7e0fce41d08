/*
 * Words the three meter headings according to whether the quit moment lies ahead or behind, and
 * hands that moment and direction back through the reference arguments.
 */
#include "vices/ViceCaptions.h"

QString DoubleAmpersands(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

ViceCaptions UpdateViceCaptions(const ViceCaptionInputs &in, OleDate now, OleDate &quitMoment,
                                bool &countingDown)
{
    quitMoment = in.quitDate + in.quitTime;
    const QString unitWord = in.metersShown ? in.timeUnitText : QStringLiteral("Time");
    countingDown = quitMoment >= now;
    ViceCaptions c;
    if (countingDown) {
        c.timeHeading = unitWord + QStringLiteral(" remaining");
        // Doubled after joining, so a vice of "M&Ms" gives "M&&Ms remaining".
        c.unitsHeading = DoubleAmpersands(in.vice + QStringLiteral(" remaining"));
        c.moneyHeading = QStringLiteral("Cost");
    } else {
        c.timeHeading = unitWord + QStringLiteral(" passed");
        c.unitsHeading = DoubleAmpersands(in.vice + QStringLiteral(" not ") + in.verb);
        c.moneyHeading = QStringLiteral("Saved");
    }
    return c;
}
