#include "engine/MeterMath.h"

#include "engine/LocaleText.h"
#include "engine/Rounding.h"

double ReadPeriodFactor(bool perDaySelected, const QString &perDayTag, const QString &perWeekTag)
{
    return LeadingNumber(perDaySelected ? perDayTag : perWeekTag);
}

qint32 UnitsNotConsumed(double elapsedDays, const QString &amountText, const QString &slippageText,
                        double periodFactor)
{
    return UnitsNotConsumed(elapsedDays, ReadsAsNumber(amountText), LeadingNumber(slippageText), periodFactor);
}

qint32 UnitsNotConsumed(double elapsedDays, std::optional<double> amount, double slippage, double periodFactor)
{
    if (!amount)
        return 0;
    return WholeNumber(elapsedDays * *amount / periodFactor - slippage);
}

QString ComputeMoneySaved(qint32 units, CurrencyAmount price, double packSize, double &moneySaved)
{
    if (packSize == 0.0)
        packSize = 1.0;
    const double unitPrice = price.toDouble() / packSize;
    moneySaved = unitPrice * units;
    return FormatCurrency(moneySaved);
}
