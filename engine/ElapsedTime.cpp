#include "engine/ElapsedTime.h"

#include "engine/LocaleText.h"

#include <array>
#include <utility>

namespace {

const std::array<QString, 7> kIntervalNames = {
    QStringLiteral("year"), QStringLiteral("month"), QStringLiteral("week"), QStringLiteral("day"),
    QStringLiteral("hour"), QStringLiteral("minute"), QStringLiteral("second")};

} // namespace

void AppendTimeUnit(QString &text, qint64 value, const QString &name, bool shortForm)
{
    if (value == 0)
        return;
    if (shortForm) {
        if (!text.isEmpty())
            text += u' ';
        text += FormatGroupedNoZero(value) + name.at(0);
        return;
    }
    if (!text.isEmpty())
        text += QStringLiteral(", ");
    text += FormatGroupedNoZero(value) + u' ' + name;
    if (value > 1)
        text += u's';
}

QString ElapsedText(OleDate first, OleDate second, int unit, bool shortForm, bool quiet,
                    ElapsedTextSink *sink)
{
    if (first < second)
        std::swap(first, second);
    else if (sink && sink->countingDown())
        sink->updateViceCaptions();

    const qint64 secs = first.seconds() - second.seconds();
    if (!quiet && sink) {
        if (secs % 60 == 0)
            sink->startIconAnimation();
        sink->setElapsedSeconds(secs);
    }

    QString text;
    if (unit >= 2 && unit <= 6) {
        qint64 rest = secs;
        qint64 weeks = 0, days = 0, hours = 0, minutes = 0;
        if (unit <= 2) {
            weeks = rest / 604800;
            rest %= 604800;
        }
        if (unit <= 3) {
            days = rest / 86400;
            rest %= 86400;
        }
        if (unit <= 4) {
            hours = rest / 3600;
            rest %= 3600;
        }
        if (unit <= 5) {
            minutes = rest / 60;
            rest %= 60;
        }
        AppendTimeUnit(text, weeks, kIntervalNames[2], shortForm);
        AppendTimeUnit(text, days, kIntervalNames[3], shortForm);
        AppendTimeUnit(text, hours, kIntervalNames[4], shortForm);
        AppendTimeUnit(text, minutes, kIntervalNames[5], shortForm);
        AppendTimeUnit(text, rest, kIntervalNames[6], shortForm);
    } else if (unit == 0 || unit == 1) {
        for (int i = unit + 1; i <= 7; ++i) {
            qint64 n = BoundaryCount(i, second, first);
            if (AddInterval(i, n, second) > first)
                --n;
            second = AddInterval(i, n, second);
            AppendTimeUnit(text, n, kIntervalNames[i - 1], shortForm);
        }
    }

    const qsizetype comma = text.lastIndexOf(QStringLiteral(", "));
    if (comma >= 0)
        text = text.left(comma) + QStringLiteral(" and") + text.mid(comma + 1);
    if (text.isEmpty())
        text = QStringLiteral("-");
    return text;
}

QChar UnitLetter(int unit)
{
    static const char letters[] = "ymwdhns";
    return unit >= 0 && unit <= 6 ? QChar(letters[unit]) : QChar();
}

double ElapsedInUnit(QChar letter, OleDate start, OleDate end)
{
    double sign = 1.0;
    if (start > end) {
        std::swap(start, end);
        sign = -1.0;
    }
    const qint64 secs = end.seconds() - start.seconds();
    switch (letter.unicode()) {
    case 'w':
        return sign * double(secs) / 604800.0;
    case 'd':
        return sign * double(secs) / 86400.0;
    case 'h':
        return sign * double(secs) / 3600.0;
    case 'n':
        return sign * double(secs) / 60.0;
    case 's':
        return sign * double(secs);
    case 'y':
    case 'm': {
        // Whole calendar years, then months, that fit between start and end; each step is
        // measured from start itself so that a clamped month end does not drift the walk.
        qint64 years = BoundaryCount(1, start, end);
        while (years > 0 && start.addYears(int(years)) > end)
            --years;
        const OleDate afterYears = start.addYears(int(years));
        qint64 months = BoundaryCount(2, afterYears, end);
        while (months > 0 && afterYears.addMonths(int(months)) > end)
            --months;
        const OleDate t = afterYears.addMonths(int(months));
        const qint64 monthLength = end.seconds() - end.addMonths(-1).seconds();
        const double fraction = monthLength > 0 ? double(end.seconds() - t.seconds()) / double(monthLength) : 0.0;
        const double total = 12.0 * double(years) + double(months) + fraction;
        return sign * (letter == u'y' ? total / 12.0 : total);
    }
    default:
        return 0.0;
    }
}
