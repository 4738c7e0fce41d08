#include "engine/LocaleText.h"

#include "engine/Rounding.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Removes a format letter outside quotes, with the blanks next to it and what only framed it:
// brackets around it alone ("H:mm:ss (t)" in Persian, "[t]" in Taiwanese Chinese) and a comma
// before it ("h:mm:ss AP, t" in Albanian).
QString withoutLetter(const QString &format, QChar letter)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != letter) {
            out.append(c);
            continue;
        }
        static constexpr char16_t kOpen[] = u"([", kClose[] = u")]";
        for (int b = 0; b < 2; ++b) {
            if (out.endsWith(QChar(kOpen[b])) && i + 1 < format.size() && format.at(i + 1) == QChar(kClose[b])) {
                out.chop(1);
                ++i;
                break;
            }
        }
        while (out.endsWith(u' '))
            out.chop(1);
        if (out.endsWith(u','))
            out.chop(1);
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

// QLocale has no direct query; the digits of a formatted 1 tell.
int countCurrencyDigits(const QLocale &locale)
{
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

// The counts of seconds, minutes, hours and days the time texts show every second.
constexpr qint64 kSmallNumbers = 100;

// What the texts ask of one default locale.
struct LocaleFacts
{
    bool valid = false;
    QLocale locale;
    QLocale::Language language = QLocale::AnyLanguage;
    QLocale::Script script = QLocale::AnyScript;
    QLocale::Territory territory = QLocale::AnyTerritory;
    int currencyDigits = 0;
    LocaleSymbols symbols;
    std::array<QString, kSmallNumbers> grouped; // filled as asked
    // The last money texts: an amount changes far less often than it is shown, and the money
    // meter and the list of last milestones show a few.
    struct MoneyText
    {
        double amount = 0;
        QString text;
    };
    std::array<MoneyText, 4> money;
    size_t moneyTexts = 0; // how many of them are filled, the newest last
    QString dateFormat; // the short date with a four-digit year
    QString timeFormat; // the long time without the time zone
};

// The facts of the default locale as it is now; each thread keeps its own.
LocaleFacts &facts()
{
    thread_local LocaleFacts f;
    const QLocale locale;
    // Equal locales share their data; the names also follow a system locale that changed.
    if (f.valid && locale == f.locale && locale.language() == f.language && locale.script() == f.script
        && locale.territory() == f.territory)
        return f;
    f = LocaleFacts();
    f.valid = true;
    f.locale = locale;
    f.language = locale.language();
    f.script = locale.script();
    f.territory = locale.territory();
    f.currencyDigits = countCurrencyDigits(locale);
    f.symbols = {locale.decimalPoint(),
                 locale.groupSeparator(),
                 locale.zeroDigit(),
                 locale.negativeSign(),
                 locale.positiveSign(),
                 locale.currencySymbol(QLocale::CurrencySymbol),
                 locale.currencySymbol(QLocale::CurrencyIsoCode)};
    f.dateFormat = fourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    f.timeFormat = withoutLetter(locale.timeFormat(QLocale::LongFormat), u't');
    return f;
}

} // namespace

int CurrencyDigits()
{
    return facts().currencyDigits;
}

QString CurrencySymbol()
{
    return facts().symbols.currencySymbol;
}

LocaleSymbols DefaultLocaleSymbols()
{
    return facts().symbols;
}

QString FormatCurrency(double amount)
{
    LocaleFacts &f = facts();
    if (!std::isfinite(amount))
        amount = 0.0;
    const int digits = f.currencyDigits;
    double rounded = RoundDecimalsHalfEven(amount, digits);
    if (rounded == 0.0)
        rounded = 0.0; // no "-$0.00"
    for (size_t i = 0; i < f.moneyTexts; ++i) {
        if (f.money[i].amount == rounded)
            return f.money[i].text;
    }
    if (f.moneyTexts == f.money.size()) {
        std::rotate(f.money.begin(), f.money.begin() + 1, f.money.end());
        --f.moneyTexts;
    }
    // Qt carries the locale's own negative form: ($1.35) in en_US, -1,35 € in de_DE.
    f.money[f.moneyTexts] = {rounded, f.locale.toCurrencyString(rounded, QString(), digits)};
    return f.money[f.moneyTexts++].text;
}

QString FormatGrouped(qint64 value)
{
    LocaleFacts &f = facts();
    if (value < 0 || value >= kSmallNumbers)
        return f.locale.toString(value);
    QString &text = f.grouped[size_t(value)];
    if (text.isEmpty())
        text = f.locale.toString(value);
    return text;
}

QString FormatGroupedNoZero(qint64 value)
{
    return value == 0 ? QString() : FormatGrouped(value);
}

QString GeneralDate(OleDate moment)
{
    const LocaleFacts &f = facts();
    const QDateTime dt = moment.toDateTime();
    const QString date = f.locale.toString(dt.date(), f.dateFormat);
    if (dt.time() == QTime(0, 0))
        return date;
    return date + u' ' + f.locale.toString(dt.time(), f.timeFormat);
}

QString LongTimeFormat() { return facts().timeFormat; }

QString ShortDateFormat() { return facts().dateFormat; }
