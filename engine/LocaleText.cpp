#include "engine/LocaleText.h"

#include "engine/Rounding.h"

#include <QLocale>

#include <cmath>

namespace {

// Removes a format letter outside quotes, with the blanks next to it.
QString withoutLetter(const QString &format, QChar letter)
{
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == letter)
            continue;
        out.append(c);
    }
    return out.simplified();
}

QString fourDigitYear(const QString &format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            out.append(c);
            ++i;
            continue;
        }
        if (!quoted && c == u'y') {
            qsizetype j = i;
            while (j < format.size() && format.at(j) == u'y')
                ++j;
            out.append(QStringLiteral("yyyy"));
            i = j;
            continue;
        }
        out.append(c);
        ++i;
    }
    return out;
}

} // namespace

int CurrencyDigits()
{
    // QLocale has no direct query; the digits of a formatted 1 tell.
    const QLocale locale;
    const QString one = locale.toCurrencyString(1.0);
    const QString dec = locale.decimalPoint();
    const qsizetype at = one.lastIndexOf(dec);
    if (at < 0)
        return 0;
    // Counted by characters: some scripts' digits (Adlam, Chakma) lie beyond 16 bits.
    int digits = 0;
    for (const char32_t c : one.mid(at + dec.size()).toUcs4()) {
        if (!QChar::isDigit(c))
            break;
        ++digits;
    }
    return digits;
}

QString CurrencySymbol()
{
    return QLocale().currencySymbol(QLocale::CurrencySymbol);
}

QString FormatCurrency(double amount)
{
    const QLocale locale;
    if (!std::isfinite(amount))
        amount = 0.0;
    const int digits = CurrencyDigits();
    double rounded = RoundDecimalsHalfEven(amount, digits);
    if (rounded == 0.0)
        rounded = 0.0; // no "-$0.00"
    // Qt carries the locale's own negative form: ($1.35) in en_US, -1,35 € in de_DE.
    return locale.toCurrencyString(rounded, QString(), digits);
}

QString FormatGrouped(qint64 value)
{
    return QLocale().toString(value);
}

QString FormatGroupedNoZero(qint64 value)
{
    return value == 0 ? QString() : QLocale().toString(value);
}

QString GeneralDate(OleDate moment)
{
    const QLocale locale;
    const QDateTime dt = moment.toDateTime();
    const QString date = locale.toString(dt.date(), fourDigitYear(locale.dateFormat(QLocale::ShortFormat)));
    if (dt.time() == QTime(0, 0))
        return date;
    const QString time = locale.toString(dt.time(), withoutLetter(locale.timeFormat(QLocale::LongFormat), u't'));
    return date + u' ' + time;
}

QString ShortDateFormat()
{
    return fourDigitYear(QLocale().dateFormat(QLocale::ShortFormat));
}
