#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtGlobal>

// Local wall-clock moments as OLE Automation dates: days since 1899-12-30 00:00, the fraction
// being the time of day. The stored files and the elapsed-time rules are built on this scale.
// The calendar arithmetic works on whole seconds so that comparisons after adding units are exact.
class OleDate
{
public:
    constexpr OleDate() = default;
    constexpr explicit OleDate(double days) : m_days(days) {}

    static OleDate fromDateTime(const QDate &date, const QTime &time);
    static OleDate fromDateTime(const QDateTime &dt) { return fromDateTime(dt.date(), dt.time()); }
    static OleDate fromDate(const QDate &date) { return fromDateTime(date, QTime(0, 0)); }
    // A time of day alone, date part zero (the quit time input's value).
    static OleDate fromTime(const QTime &time);
    static OleDate fromSeconds(qint64 seconds) { return OleDate(double(seconds) / 86400.0); }

    constexpr double days() const { return m_days; }
    // Whole seconds since the origin, halves to even.
    qint64 seconds() const;
    QDate date() const;
    QTime time() const;
    QDateTime toDateTime() const { return QDateTime(date(), time()); }

    // Calendar arithmetic: years and months keep day and time, clamped to the last day of the
    // target month; the other units add fixed lengths.
    OleDate addYears(int n) const;
    OleDate addMonths(int n) const;
    OleDate addSeconds(qint64 n) const { return fromSeconds(seconds() + n); }

    // Moments here are whole seconds; adding them as seconds keeps equal moments bit-equal.
    friend OleDate operator+(OleDate a, OleDate b) { return fromSeconds(a.seconds() + b.seconds()); }
    friend constexpr double operator-(OleDate a, OleDate b) { return a.m_days - b.m_days; }
    friend constexpr bool operator==(OleDate a, OleDate b) { return a.m_days == b.m_days; }
    friend constexpr auto operator<=>(OleDate a, OleDate b) { return a.m_days <=> b.m_days; }

private:
    double m_days = 0.0;
};

// Boundary counts between two moments, by interval row: 1 years, 2 months, 3 weeks (Sundays
// passed), 4 days (midnights passed), 5 hours, 6 minutes, 7 seconds.
qint64 BoundaryCount(int interval, OleDate from, OleDate to);
// Advances a moment by n units of an interval row (as BoundaryCount).
OleDate AddInterval(int interval, qint64 n, OleDate from);
