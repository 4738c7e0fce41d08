/*
 * Turns calendar dates and times into a count of days and back, and steps or compares moments on
 * that scale. Conversions go through whole seconds, which floor division splits into day and time
 * of day. BoundaryCount and AddInterval share interval numbers; anything outside 1 to 6 means
 * seconds.
 */
#include "engine/OleDate.h"

#include "engine/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// 30 December 1899. A constant: other files' start-up code converts dates before this file's dynamic
// initialisation would have run.
constexpr QDate kOrigin = QDate::fromJulianDay(2415019);

// Rounds down where plain division rounds toward zero: one second before the origin gives day -1,
// and time() then gets 86399, or 23:59:59.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

OleDate OleDate::fromDateTime(const QDate &date, const QTime &time)
{
    const qint64 day = kOrigin.daysTo(date);
    // Milliseconds are dropped, not rounded; an invalid time counts as midnight.
    const qint64 secs = time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
    return fromSeconds(day * 86400 + secs);
}

OleDate OleDate::fromTime(const QTime &time)
{
    return fromSeconds(time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0);
}

qint64 OleDate::seconds() const
{
    // Rounding absorbs the error of holding seconds as a fraction of a day; truncating could land
    // a second early.
    return RoundHalfEvenToInt64(m_days * 86400.0);
}

QDate OleDate::date() const
{
    return kOrigin.addDays(floorDiv(seconds(), 86400));
}

QTime OleDate::time() const
{
    const qint64 s = seconds();
    return QTime(0, 0).addSecs(int(s - floorDiv(s, 86400) * 86400));
}

OleDate OleDate::addYears(int n) const
{
    return fromDateTime(date().addYears(n), time());
}

OleDate OleDate::addMonths(int n) const
{
    return fromDateTime(date().addMonths(n), time());
}

qint64 BoundaryCount(int interval, OleDate from, OleDate to)
{
    const qint64 a = from.seconds();
    const qint64 b = to.seconds();
    switch (interval) {
    case 1:
        return to.date().year() - from.date().year();
    case 2: {
        const QDate da = from.date(), db = to.date();
        return (12LL * db.year() + db.month()) - (12LL * da.year() + da.month());
    }
    case 3: {
        // Day 1 (1899-12-31) is a Sunday; count the Sundays after a's day up to b's day.
        const qint64 da = floorDiv(a, 86400), db = floorDiv(b, 86400);
        // Saturday 7 to Sunday 8 gives 1 - 0 = 1; Sunday 1 to Saturday 7 gives 0.
        return floorDiv(db - 1, 7) - floorDiv(da - 1, 7);
    }
    case 4:
        return floorDiv(b, 86400) - floorDiv(a, 86400);
    case 5:
        return floorDiv(b, 3600) - floorDiv(a, 3600);
    case 6:
        return floorDiv(b, 60) - floorDiv(a, 60);
    default:
        return b - a;
    }
}

OleDate AddInterval(int interval, qint64 n, OleDate from)
{
    switch (interval) {
    case 1:
        // Bounded before narrowing, so a huge n cannot wrap in the int.
        return from.addYears(int(std::clamp<qint64>(n, -20000, 20000)));
    case 2:
        return from.addMonths(int(std::clamp<qint64>(n, -240000, 240000)));
    case 3:
        return from.addSeconds(n * 604800);
    case 4:
        return from.addSeconds(n * 86400);
    case 5:
        return from.addSeconds(n * 3600);
    case 6:
        return from.addSeconds(n * 60);
    default:
        return from.addSeconds(n);
    }
}
