#pragma once

#include "engine/OleDate.h"

#include <QString>
#include <QtGlobal>

// Texts in the user's locale: always the default QLocale, so that a test can pin one. What they
// ask of the locale is asked once and kept until the default locale changes: the system locale
// answers every question anew, at a cost the once-a-second texts would pay every second.

// The named format "Currency": symbol and its place, grouping, the currency's decimals and the
// locale's negative form ($162.00, ($1.35) in en_US).
QString FormatCurrency(double amount);
// The locale's number of currency decimals (2 for dollars and euros, 0 for yen).
int CurrencyDigits();
QString CurrencySymbol();

// The default locale's signs and symbols, as the readers of typed amounts compare them.
struct LocaleSymbols
{
    QString decimalPoint;
    QString groupSeparator;
    QString zeroDigit;
    QString negativeSign;
    QString positiveSign;
    QString currencySymbol;  // QLocale::CurrencySymbol
    QString currencyIsoCode; // QLocale::CurrencyIsoCode
    bool operator==(const LocaleSymbols &) const = default;
};
LocaleSymbols DefaultLocaleSymbols();

// "##,##0" and "#,##0": grouped digits, at least one digit, a minus sign for negatives.
QString FormatGrouped(qint64 value);
// "#,###": grouped digits, and nothing at all for 0.
QString FormatGroupedNoZero(qint64 value);

// The named format "General Date": the short date with a four-digit year and the long time
// without a time-zone name; the time is left out at exactly midnight (7/12/2003 9:50:29 PM).
QString GeneralDate(OleDate moment);

// The locale's short date format with a four-digit year, for the date input.
QString ShortDateFormat();
// The locale's long time format without its time-zone name, for the time input and "General Date".
QString LongTimeFormat();
