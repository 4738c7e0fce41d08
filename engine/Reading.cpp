#include "engine/Reading.h"

#include "engine/LocaleText.h"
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


namespace {

// Marks that only steer the direction of text or the joining of letters. Locales put them around
// signs and symbols (an Arabic letter mark before "-", a left-to-right mark before a Persian
// symbol); unseen, they are no part of an amount.
bool isInvisibleMark(char32_t c)
{
    return (c >= 0x200B && c <= 0x200F) || c == 0x061C || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069) || c == 0x2060 || c == 0xFEFF;
}

// Blanks of every width: locales write no-break and narrow no-break spaces between groups and
// inside symbols ("F CFA"), where a user types a plain one.
bool isBlankLike(char32_t c)
{
    return c == u' ' || c == 0xA0 || c == 0x2007 || c == 0x2009 || c == 0x202F;
}

// Calls f(codePoint, units) for each character; a lone surrogate comes as itself.
template <typename F>
void forEachCodePoint(QStringView s, F f)
{
    for (qsizetype i = 0; i < s.size();) {
        char32_t c = s[i].unicode();
        qsizetype n = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            n = 2;
        }
        if (!f(c, i, n))
            return;
        i += n;
    }
}

// The text as amounts are compared: invisible marks gone, every blank a plain one.
QString amountForm(QStringView text)
{
    QString out;
    out.reserve(text.size());
    forEachCodePoint(text, [&](char32_t c, qsizetype at, qsizetype n) {
        if (isBlankLike(c))
            out.append(u' ');
        else if (!isInvisibleMark(c))
            out.append(text.mid(at, n));
        return true;
    });
    return out;
}

bool takePrefix(QString &t, const QStringList &forms)
{
    for (const QString &f : forms) {
        if (!f.isEmpty() && t.startsWith(f)) {
            t = t.mid(f.size()).trimmed();
            return true;
        }
    }
    return false;
}

bool takeSuffix(QString &t, const QStringList &forms)
{
    for (const QString &f : forms) {
        if (!f.isEmpty() && t.endsWith(f)) {
            t.chop(f.size());
            t = t.trimmed();
            return true;
        }
    }
    return false;
}

// The digits of a number with "." as its point, or nothing. Digits are ASCII or those whose zero is
// given; a group separator stands between digits and is followed by two or three of them, three
// before the decimal separator or the end, so that "1,5" or "3.00" where "," or "." groups reads as
// nothing rather than as fifteen or three hundred.
std::optional<QString> plainDigits(QStringView t, char32_t zero, QStringView dec, QStringView grp)
{
    QString out;
    bool fraction = false, grouped = false, bad = false;
    int group = 0, digits = 0;
    qsizetype skipTo = 0;
    forEachCodePoint(t, [&](char32_t c, qsizetype at, qsizetype) {
        if (at < skipTo)
            return true;
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = int(c - u'0');
        else if (c >= zero && c <= zero + 9)
            d = int(c - zero);
        if (d >= 0) {
            out.append(QChar(char16_t(u'0' + d)));
            ++digits;
            if (!fraction)
                ++group;
            return true;
        }
        const QStringView rest = t.mid(at);
        if (!fraction && !dec.isEmpty() && rest.startsWith(dec)) {
            if (grouped && group != 3)
                return !(bad = true);
            fraction = true;
            out.append(u'.');
            skipTo = at + dec.size();
            return true;
        }
        if (!fraction && !grp.isEmpty() && rest.startsWith(grp)) {
            if (group == 0 || (grouped && group != 2 && group != 3))
                return !(bad = true);
            grouped = true;
            group = 0;
            skipTo = at + grp.size();
            return true;
        }
        return !(bad = true);
    });
    if (bad || digits == 0 || (!fraction && grouped && group != 3))
        return std::nullopt;
    return out;
}

// Fixed point with four decimals, halves to even on the fifth; nothing beyond the range.
std::optional<qint64> tenThousandths(const QString &plain)
{
    const qsizetype point = plain.indexOf(u'.');
    QString whole = point < 0 ? plain : plain.left(point);
    const QString frac = point < 0 ? QString() : plain.mid(point + 1);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.size() > 14)
        return std::nullopt;
    qint64 value = whole.isEmpty() ? 0 : whole.toLongLong();
    value = value * 10000 + (frac + QStringLiteral("0000")).left(4).toLongLong();
    if (frac.size() > 4) {
        const int fifth = frac.at(4).digitValue();
        const bool restNonZero = frac.mid(5).contains(QRegularExpression(QStringLiteral("[1-9]")));
        if (fifth > 5 || (fifth == 5 && (restNonZero || (value % 2) == 1)))
            ++value;
    }
    return value;
}

std::optional<CurrencyAmount> readCurrencyAmount(const QString &text, const LocaleSymbols &locale)
{
    QString t = amountForm(text).trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool parenthesised = false;
    if (t.size() >= 2 && t.startsWith(u'(') && t.endsWith(u')')) {
        parenthesised = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }

    // The symbol (or the ISO code, which some write) and one sign, before or after the number in
    // any order, each at most once.
    const QStringList symbols = {amountForm(locale.currencySymbol).trimmed(), amountForm(locale.currencyIsoCode).trimmed()};
    const QStringList minus = {QStringLiteral("-"), QStringLiteral("\u2212"), amountForm(locale.negativeSign).trimmed()};
    const QStringList plus = {QStringLiteral("+"), amountForm(locale.positiveSign).trimmed()};
    bool symbol = false;
    int sign = 0;
    for (auto take : {takePrefix, takeSuffix}) {
        for (bool more = true; more;) {
            more = false;
            if (!symbol && take(t, symbols)) {
                more = symbol = true;
            } else if (sign == 0 && take(t, minus)) {
                more = true;
                sign = -1;
            } else if (sign == 0 && take(t, plus)) {
                more = true;
                sign = 1;
            }
        }
    }
    if (parenthesised && sign != 0)
        return std::nullopt; // "(-1)" is no amount anyone writes; it must not turn positive

    // The locale's form first; the plain form with "." (such as the custom vice's "50.00") where
    // that does not read.
    const QString &zero = locale.zeroDigit;
    const char32_t localZero = zero.isEmpty() ? U'0' : zero.toUcs4().value(0, U'0');
    std::optional<QString> plain = plainDigits(t, localZero, amountForm(locale.decimalPoint),
                                               amountForm(locale.groupSeparator));
    if (!plain)
        plain = plainDigits(t, U'0', u".", {});
    if (!plain)
        return std::nullopt;
    const std::optional<qint64> value = tenThousandths(*plain);
    if (!value)
        return std::nullopt;
    CurrencyAmount a;
    a.tenThousandths = (parenthesised || sign < 0) ? -*value : *value;
    return a;
}

} // namespace

std::optional<CurrencyAmount> ReadCurrencyAmount(const QString &text)
{
    if (text.size() > kMaxNumberText)
        return std::nullopt;
    // The price is read every second and seldom changes: the last reading stands while the text
    // and the locale's symbols do.
    thread_local struct
    {
        bool valid = false;
        QString text;
        LocaleSymbols symbols;
        std::optional<CurrencyAmount> amount;
    } last;
    LocaleSymbols symbols = DefaultLocaleSymbols();
    if (!last.valid || text != last.text || symbols != last.symbols) {
        last.amount = readCurrencyAmount(text, symbols);
        last.text = text;
        last.symbols = std::move(symbols);
        last.valid = true;
    }
    return last.amount;
}
