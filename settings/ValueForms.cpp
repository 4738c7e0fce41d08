/*
 * Converts settings values to text and back. Whole numbers and truth values are read through
 * ReadNumber, which tries the C locale first and then the reading in ReadsAsNumber. Numbers and
 * positions are written through one shortest-form helper, and dates and times are tried as ISO
 * before the US forms. Apart from ReadPosition, a reader gives nothing for text it cannot take,
 * which leaves the choice of a default to the caller.
 */
#include "settings/ValueForms.h"

#include "engine/Reading.h"
#include "engine/Rounding.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Longer texts are no value anyone stored; refusing them keeps the readers cheap.
constexpr int kMaxText = 400;

// The type matters: 0.1f gives "0.1", but the same value widened to double would need
// "0.10000000149011612".
template <typename Float>
QString shortestText(Float v)
{
    char buf[512];
    // Whole numbers as plain digits; anything else in the shortest form that reads back exactly.
    const bool plain = v == std::trunc(v) && std::fabs(v) < Float(1e15);
    // Without the fixed format 100000 would come out as "1e+05", which is shorter.
    const auto r = plain ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                         : std::to_chars(buf, buf + sizeof buf, v);
    if (r.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buf, r.ptr - buf);
}

} // namespace

QString TruthText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> ReadTruth(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // Empty text ends up here too, and ReadNumber gives nothing for it.
    if (const auto v = ReadNumber(t))
        return *v != 0.0;
    return std::nullopt;
}

QString CheckStateText(bool checked) { return checked ? QStringLiteral("1") : QStringLiteral("0"); }

QString WholeNumberText(qint64 value) { return QString::number(value); }

std::optional<qint32> ReadWholeNumber(const QString &text, qint32 min, qint32 max)
{
    const auto v = ReadNumber(text);
    if (!v)
        return std::nullopt;
    const qint64 r = RoundHalfEvenToInt64(*v);
    // The range applies to the rounded number, compared in 64 bits before narrowing. With 0 to 3,
    // "2.5" becomes 2 and is taken, while "3.5" becomes 4 and is refused.
    if (r < min || r > max)
        return std::nullopt;
    return qint32(r);
}

QString NumberText(double value)
{
    // Negative zero equals 0.0, so it is written without a sign.
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    return shortestText(value);
}

std::optional<double> ReadNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > kMaxText)
        return std::nullopt;
    // The form this program writes comes first, so that a file keeps its values when the locale
    // changes: "1.234" is one and a bit, even where "." groups thousands. Group separators are
    // refused here so that "1,5" reaches the locale reading below.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double v = c.toDouble(t, &ok);
    if (!ok) {
        const auto local = ReadsAsNumber(t);
        if (!local)
            return std::nullopt;
        v = *local;
    }
    // Words such as "inf" and "nan" can parse as numbers, so they are stopped here.
    if (!std::isfinite(v))
        return std::nullopt;
    // Turns negative zero into plain zero.
    return v == 0.0 ? 0.0 : v;
}

QString PositionText(double value)
{
    float f = 0.0f;
    if (std::isfinite(value)) {
        constexpr double top = std::numeric_limits<float>::max();
        // The clamp has to come before the cast, because converting a double beyond float's range
        // is undefined. 1e300 becomes the largest float.
        f = float(std::clamp(value, -top, top));
    }
    // Tested after narrowing, since a double as small as 1e-60 becomes zero only in the cast.
    if (f == 0.0f)
        return QStringLiteral(" 0");
    const QString digits = shortestText(std::fabs(f));
    return (f < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

double ReadPosition(const QString &text) { return LeadingNumber(text); }

QString DateText(const QDate &date) { return date.toString(Qt::ISODate); }

std::optional<QDate> ReadDate(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 32)
        return std::nullopt;
    QDate d = QDate::fromString(t, Qt::ISODate);
    // "1/15/2003" fails as ISO and is read here, month first. "15/1/2003" gives nothing, as there
    // is no month 15.
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("M/d/yyyy"));
    if (!d.isValid() || d.year() < 100 || d.year() > 9999)
        return std::nullopt;
    return d;
}

QString TimeText(const QTime &time) { return time.toString(QStringLiteral("HH:mm:ss")); }

std::optional<QTime> ReadTime(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 32)
        return std::nullopt;
    QTime time = QTime::fromString(t, Qt::ISODate);
    for (const char *form : {"h:mm:ss AP", "h:mm AP"}) {
        // The first form that fits wins: "8:30 PM" fails as ISO and with seconds, then reads as
        // 20:30.
        if (!time.isValid())
            time = QTime::fromString(t, QLatin1String(form));
    }
    if (!time.isValid())
        return std::nullopt;
    // Rebuilt without milliseconds, so "08:30:00.750" becomes 08:30:00.
    return QTime(time.hour(), time.minute(), time.second());
}
