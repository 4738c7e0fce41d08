/*
 * Turns elapsed days, a consumption rate and a pack price into the units and money saved, with the
 * text overload parsing first and handing on to the numeric one.
 */
#include "engine/MeterMath.h"

#include "engine/LocaleText.h"
#include "engine/Rounding.h"

qint32 UnitsNotConsumed(double elapsedDays, const QString &amountText, const QString &slippageText,
                        double periodDays)
{
    return UnitsNotConsumed(elapsedDays, ReadsAsNumber(amountText), LeadingNumber(slippageText), periodDays);
}

qint32 UnitsNotConsumed(double elapsedDays, std::optional<double> amount, double slippage, double periodDays)
{
    if (!amount)
        return 0;
    // Slippage is a count of units taken off the total, not a rate: 45 days at 20 per 30 days with
    // slippage 5 give 45 * 20 / 30 - 5 = 25.
    return WholeNumber(elapsedDays * *amount / periodDays - slippage);
}

QString ComputeMoneySaved(qint32 units, CurrencyAmount price, double packSize, double &moneySaved)
{
    if (packSize == 0.0)
        packSize = 1.0;
    const double unitPrice = price.toDouble() / packSize;
    moneySaved = unitPrice * units;
    return FormatCurrency(moneySaved);
}
