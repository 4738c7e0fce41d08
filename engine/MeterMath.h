#pragma once

#include "engine/Reading.h"

#include <QString>
#include <QtGlobal>

// Units not consumed: whole number of (elapsedDays x amount / periodDays - slippage); 0 when the
// amount text does not read as a number. Saturates at the 32-bit range instead of overflowing.
qint32 UnitsNotConsumed(double elapsedDays, const QString &amountText, const QString &slippageText,
                        double periodDays);
// The same from the amount and the slippage as read.
qint32 UnitsNotConsumed(double elapsedDays, std::optional<double> amount, double slippage, double periodDays);

// Money saved for units at a price per pack of packSize (0 counts as 1); sets moneySaved and
// returns it in the "Currency" format.
QString ComputeMoneySaved(qint32 units, CurrencyAmount price, double packSize, double &moneySaved);
