#pragma once

#include "engine/Attempt.h"

// The details of a smoking attempt as the window would give them: 20 a day, $5.00 a pack of 20,
// nothing smoked since; tests change only what they look at.
inline AttemptDetails SmokingDetails(const QString &vice = QStringLiteral("Smoking"))
{
    AttemptDetails d;
    d.vice = vice;
    d.viceName = QStringLiteral("Cigarettes");
    d.amountText = QStringLiteral("20");
    d.periodCaption = QStringLiteral("per day");
    d.periodDays = 1;
    d.priceText = QStringLiteral("$5.00");
    d.currency = {QStringLiteral("USD"), QStringLiteral("$")};
    d.packSize = QStringLiteral("20");
    d.slippageText = QStringLiteral("0");
    return d;
}
