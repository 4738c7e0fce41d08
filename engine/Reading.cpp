#include "engine/Reading.h"

#include "engine/Rounding.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace {

// Texts beyond this are no number anyone typed; refusing them keeps every reader linear and cheap.
constexpr int kMaxNumberText = 400;

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == QChar(0xA0) || c == QChar(0x202F); }

} // namespace

std::optional<double> ReadsAsNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > kMaxNumberText)
        return std::nullopt;
    const QLocale locale;
    bool ok = false;
    double v = locale.toDouble(t, &ok);
    if (!ok) {
        // Qt does not read back the signs it writes where they are more than one character
        // (Arabic locales put a letter mark before "-" and "+"); the plain sign reads.
        QString plainSigns = t;
        for (const auto &[sign, plain] : {std::pair{locale.negativeSign(), u'-'}, std::pair{locale.positiveSign(), u'+'}}) {
            if (sign.size() > 1)
                plainSigns.replace(sign, QString(QChar(plain)));
        }
        if (plainSigns != t)
            v = locale.toDouble(plainSigns, &ok);
    }
    if (!ok) {
        // The C form is what a settings file or a paste from elsewhere often holds.
        v = QLocale::c().toDouble(t, &ok);
        if (!ok)
            return std::nullopt;
    }
    if (!std::isfinite(v))
        return std::nullopt;
    return v == 0.0 ? 0.0 : v; // "-0" reads as 0
}

double LeadingNumber(const QString &text)
{
    // Collect the leading candidate with blanks removed, up to a bound.
    QByteArray s;
    s.reserve(64);
    int i = 0;
    const int n = int(text.size());
    auto next = [&]() -> QChar {
        while (i < n && isBlank(text.at(i)))
            ++i;
        return i < n ? text.at(i) : QChar();
    };
    QChar c = next();
    if (c == u'+' || c == u'-') {
        s.append(char(c.unicode()));
        ++i;
        c = next();
    }
    bool digits = false, point = false;
    while (!c.isNull() && s.size() < kMaxNumberText) {
        if (c >= u'0' && c <= u'9') {
            s.append(char(c.unicode()));
            digits = true;
        } else if (c == u'.' && !point) {
            s.append('.');
            point = true;
        } else {
            break;
        }
        ++i;
        c = next();
    }
    if (!digits)
        return 0.0;
    // Optional exponent: E or D, optional sign, at least one digit.
    if (c == u'e' || c == u'E' || c == u'd' || c == u'D') {
        const int save = i;
        QByteArray e("e");
        ++i;
        QChar d = next();
        if (d == u'+' || d == u'-') {
            e.append(char(d.unicode()));
            ++i;
            d = next();
        }
        bool expDigits = false;
        while (d >= u'0' && d <= u'9' && e.size() < 12) {
            e.append(char(d.unicode()));
            expDigits = true;
            ++i;
            d = next();
        }
        if (expDigits)
            s.append(e);
        else
            i = save;
    }
    const double v = std::strtod(s.constData(), nullptr);
    if (!std::isfinite(v))
        return v > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    return v == 0.0 ? 0.0 : v;
}

std::optional<CurrencyAmount> ReadCurrencyAmount(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty() || t.size() > kMaxNumberText)
        return std::nullopt;
    const QLocale locale;
    bool negative = false;
    if (t.startsWith(u'(') && t.endsWith(u')')) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    // Drop the currency symbol wherever the locale puts it (and the ISO code, which some write).
    for (const QString &sym : {locale.currencySymbol(QLocale::CurrencySymbol),
                               locale.currencySymbol(QLocale::CurrencyIsoCode)}) {
        if (!sym.isEmpty() && t.contains(sym)) {
            t.remove(sym);
            break;
        }
    }
    t = t.trimmed();
    // A minus may stand before or after the symbol, or at the end.
    const QString minus = locale.negativeSign();
    auto stripSign = [&](const QString &sign) {
        if (t.startsWith(sign)) {
            t = t.mid(sign.size()).trimmed();
            return true;
        }
        if (t.endsWith(sign)) {
            t.chop(sign.size());
            t = t.trimmed();
            return true;
        }
        return false;
    };
    if (stripSign(minus) || (minus != QStringLiteral("-") && stripSign(QStringLiteral("-"))))
        negative = !negative;
    else if (t.startsWith(u'+'))
        t = t.mid(1).trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only digits and the locale's separators may remain: no exponent, no second sign.
    const QString dec = locale.decimalPoint();
    const QString grp = locale.groupSeparator();
    // Digits are ASCII or the locale's own (Arabic-Indic, Devanagari, ...), as it writes amounts.
    const QString zero = locale.zeroDigit();
    const char16_t localZero = zero.size() == 1 ? zero.at(0).unicode() : u'0';
    auto digitOf = [localZero](QChar c) -> int {
        if (c >= u'0' && c <= u'9')
            return c.unicode() - u'0';
        if (c.unicode() >= localZero && c.unicode() <= localZero + 9)
            return c.unicode() - localZero;
        return -1;
    };
    QString plain;
    bool seenDecimal = false;
    int digits = 0;
    for (qsizetype k = 0; k < t.size();) {
        const QChar c = t.at(k);
        if (const int digit = digitOf(c); digit >= 0) {
            plain.append(QChar(u'0' + digit));
            ++digits;
            ++k;
        } else if (!seenDecimal && QStringView(t).mid(k).startsWith(dec)) {
            plain.append(u'.');
            seenDecimal = true;
            k += dec.size();
        } else if (!seenDecimal && !grp.isEmpty() && QStringView(t).mid(k).startsWith(grp)) {
            k += grp.size();
        } else if (!seenDecimal && isBlank(c) && (grp.isEmpty() || isBlank(grp.at(0)))) {
            ++k;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    // Fixed point with four decimals, halves to even on the fifth.
    const qsizetype point = plain.indexOf(u'.');
    const QString whole = point < 0 ? plain : plain.left(point);
    QString frac = point < 0 ? QString() : plain.mid(point + 1);
    QString wholeDigits = whole;
    while (wholeDigits.size() > 1 && wholeDigits.startsWith(u'0'))
        wholeDigits.remove(0, 1);
    if (wholeDigits.size() > 14) // beyond the fixed-point range
        return std::nullopt;
    qint64 value = wholeDigits.isEmpty() ? 0 : wholeDigits.toLongLong();
    value *= 10000;
    const QString four = (frac + QStringLiteral("0000")).left(4);
    value += four.toLongLong();
    if (frac.size() > 4) {
        const int fifth = frac.at(4).digitValue();
        const bool restNonZero = frac.mid(5).contains(QRegularExpression(QStringLiteral("[1-9]")));
        if (fifth > 5 || (fifth == 5 && (restNonZero || (value % 2) == 1)))
            ++value;
    }
    CurrencyAmount a;
    a.tenThousandths = negative ? -value : value;
    return a;
}
