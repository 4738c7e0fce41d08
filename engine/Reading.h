#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The program's reading rules for typed and stored texts. Each takes any string and never throws.

// "Reads as a number": the whole text is a number under the user's locale (sign, the locale's
// decimal and group separators, an exponent, surrounding blanks). Infinite and NaN texts do not read.
std::optional<double> ReadsAsNumber(const QString &text);

// "Leading number": blanks anywhere are skipped, then an optional sign and the longest decimal
// number with "." as the point (exponent "E" or "D" allowed); anything else ends it; none gives 0.
double LeadingNumber(const QString &text);

// A fixed-point amount with four decimals, as the price is held.
struct CurrencyAmount
{
    qint64 tenThousandths = 0;
    double toDouble() const { return double(tenThousandths) / 10000.0; }
    friend bool operator==(CurrencyAmount, CurrencyAmount) = default;
};

// "Currency amount": the text under the locale's currency rules (symbol before or after, group
// separators, decimal separator, a minus sign or parentheses for negatives, the locale's digits),
// ignoring the invisible direction marks locales write and taking any no-break blank for a blank.
// A text in the plain form with "." reads too where the locale's form does not. Fails on anything
// else, so that a text never reads as an amount other than the one it shows, and on amounts beyond
// the fixed-point range.
std::optional<CurrencyAmount> ReadCurrencyAmount(const QString &text);
