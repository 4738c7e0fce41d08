#include "engine/ElapsedTime.h"

#include "engine/LocaleText.h"
#include "engine/ShownLanguage.h"

#include <QCoreApplication>

#include <array>
#include <optional>
#include <utility>

namespace {

// Shares its index with ElapsedParts::counts. The names are singular, as AppendTimeUnit adds the
// "s", and their first letters serve the short form.
const std::array<QString, 7> kIntervalNames = {
    QStringLiteral("year"), QStringLiteral("month"), QStringLiteral("week"), QStringLiteral("day"),
    QStringLiteral("hour"), QStringLiteral("minute"), QStringLiteral("second")};

// The words of another language: a count with its unit, the unit's short form. English builds its
// own from the names above, so its texts stay exactly as they were.
const std::array<const char *, 7> kCountWords = {
    QT_TRANSLATE_N_NOOP("ElapsedTime", "%1 year(s)"),   QT_TRANSLATE_N_NOOP("ElapsedTime", "%1 month(s)"),
    QT_TRANSLATE_N_NOOP("ElapsedTime", "%1 week(s)"),   QT_TRANSLATE_N_NOOP("ElapsedTime", "%1 day(s)"),
    QT_TRANSLATE_N_NOOP("ElapsedTime", "%1 hour(s)"),   QT_TRANSLATE_N_NOOP("ElapsedTime", "%1 minute(s)"),
    QT_TRANSLATE_N_NOOP("ElapsedTime", "%1 second(s)")};
const std::array<std::pair<const char *, const char *>, 7> kShortNames = {{
    QT_TRANSLATE_NOOP3("ElapsedTime", "y", "years, short, after the number"),
    QT_TRANSLATE_NOOP3("ElapsedTime", "m", "months, short, after the number"),
    QT_TRANSLATE_NOOP3("ElapsedTime", "w", "weeks, short, after the number"),
    QT_TRANSLATE_NOOP3("ElapsedTime", "d", "days, short, after the number"),
    QT_TRANSLATE_NOOP3("ElapsedTime", "h", "hours, short, after the number"),
    QT_TRANSLATE_NOOP3("ElapsedTime", "m", "minutes, short, after the number"),
    QT_TRANSLATE_NOOP3("ElapsedTime", "s", "seconds, short, after the number")}};

// The shown language's words of the units, made once for each language: the short names, and
// for each count below kKeptCounts the words of the count's form (a language has several plural
// forms), null where the language has no words of its own.
constexpr qint64 kKeptCounts = 128;

struct ShownUnitWords
{
    quint64 generation = 0;
    std::array<QString, 7> shortNames;
    std::array<std::array<std::optional<QString>, kKeptCounts>, 7> countWords;
};

ShownUnitWords &shownUnitWords()
{
    static ShownUnitWords words;
    const quint64 now = LanguageGeneration();
    if (words.generation != now) {
        words = ShownUnitWords();
        words.generation = now;
        for (size_t unit = 0; unit < 7; ++unit)
            words.shortNames[unit] =
                QCoreApplication::translate("ElapsedTime", kShortNames[unit].first, kShortNames[unit].second);
    }
    return words;
}

QString translatedCountWords(size_t unit, qint64 value)
{
    const char *source = kCountWords[unit];
    const QString words =
        QCoreApplication::translate("ElapsedTime", source, nullptr, int(qMin<qint64>(value, 1000000000)));
    return words == QLatin1String(source) ? QString() : words;
}

// The words of a count of the unit ("%1 days"), null when the language has none of its own.
QString countWords(ShownUnitWords &shown, size_t unit, qint64 value)
{
    if (value < 0 || value >= kKeptCounts)
        return translatedCountWords(unit, value);
    std::optional<QString> &kept = shown.countWords[unit][size_t(value)];
    if (!kept)
        kept = translatedCountWords(unit, value);
    return *kept;
}

// One unit's count in the shown language; English as it always was.
void appendUnit(QString &text, qint64 value, size_t unit, bool shortForm, bool translated)
{
    if (value == 0)
        return;
    if (!translated) {
        AppendTimeUnit(text, value, kIntervalNames[unit], shortForm);
        return;
    }
    ShownUnitWords &shown = shownUnitWords();
    if (shortForm) {
        if (!text.isEmpty())
            text += u' ';
        text += FormatGroupedNoZero(value);
        text += shown.shortNames[unit];
        return;
    }
    const QString words = countWords(shown, unit, value);
    if (words.isNull()) {
        // No translation: the English words.
        AppendTimeUnit(text, value, kIntervalNames[unit], false);
        return;
    }
    if (!text.isEmpty())
        text += QLatin1String(", ");
    text += words.arg(FormatGroupedNoZero(value));
}

} // namespace

void AppendShownTimeUnit(QString &text, qint64 value, int unit, bool shortForm)
{
    if (unit >= 0 && unit < int(kIntervalNames.size()))
        appendUnit(text, value, size_t(unit), shortForm, true);
}

void AppendTimeUnit(QString &text, qint64 value, const QString &name, bool shortForm)
{
    if (value == 0)
        return;
    // Appended piece by piece: this runs a dozen times a second.
    if (shortForm) {
        if (!text.isEmpty())
            text += u' ';
        text += FormatGroupedNoZero(value);
        text += name.at(0);
        return;
    }
    if (!text.isEmpty())
        text += QLatin1String(", ");
    text += FormatGroupedNoZero(value);
    text += u' ';
    text += name;
    if (value > 1)
        text += u's';
}

namespace {

void countParts(ElapsedParts &p)
{
    p.counts = {};
    const int unit = p.unit;
    if (unit >= 2 && unit <= 6) {
        // Each unit takes what fits and passes the rest down: from weeks, 694861 seconds give 1
        // week, 1 day, 1 hour, 1 minute and 1 second.
        qint64 rest = p.later.seconds() - p.earlier.seconds();
        if (unit <= 2) {
            p.counts[2] = rest / 604800;
            rest %= 604800;
        }
        if (unit <= 3) {
            p.counts[3] = rest / 86400;
            rest %= 86400;
        }
        if (unit <= 4) {
            p.counts[4] = rest / 3600;
            rest %= 3600;
        }
        if (unit <= 5) {
            p.counts[5] = rest / 60;
            rest %= 60;
        }
        p.counts[6] = rest;
    } else if (unit == 0 || unit == 1) {
        OleDate from = p.earlier;
        // The interval row i is one above the index in counts. Each step starts where the larger
        // unit ended, and a count that would pass the later moment is lowered by one.
        for (int i = unit + 1; i <= 7; ++i) {
            qint64 n = BoundaryCount(i, from, p.later);
            if (AddInterval(i, n, from) > p.later)
                --n;
            from = AddInterval(i, n, from);
            p.counts[size_t(i - 1)] = n;
        }
    }
}

} // namespace

namespace {

QString elapsedText(OleDate first, OleDate second, int unit, bool shortForm, ElapsedParts *parts, bool translated)
{
    if (first < second)
        std::swap(first, second);

    ElapsedParts own;
    ElapsedParts &p = parts ? *parts : own;
    if (p.unit != unit || p.later != first || p.earlier != second) {
        p.later = first;
        p.earlier = second;
        p.unit = unit;
        countParts(p);
    }

    QString text;
    text.reserve(96); // room for the usual texts, so the appends rarely move it
    if (unit >= 0 && unit <= 6) {
        for (int i = unit <= 1 ? unit : 2; i <= 6; ++i)
            appendUnit(text, p.counts[size_t(i)], size_t(i), shortForm, translated);
    }

    const qsizetype comma = text.lastIndexOf(QStringLiteral(", "));
    if (comma >= 0) {
        //: Put in place of the comma before the last unit: "2 days, 3 hours and 4 minutes".
        static const KeptTranslation shownAnd("ElapsedTime", QT_TRANSLATE_NOOP("ElapsedTime", " and"));
        text.replace(comma, 1, translated ? shownAnd.text() : QStringLiteral(" and"));
    }
    if (text.isEmpty())
        text = QStringLiteral("-");
    return text;
}

} // namespace

QString ElapsedText(OleDate first, OleDate second, int unit, bool shortForm, ElapsedParts *parts)
{
    return elapsedText(first, second, unit, shortForm, parts, true);
}

QString StoredElapsedText(OleDate first, OleDate second, int unit, ElapsedParts *parts)
{
    return elapsedText(first, second, unit, false, parts, false);
}

QChar UnitLetter(int unit)
{
    // Minutes are "n" because "m" is taken by months.
    static const char letters[] = "ymwdhns";
    return unit >= 0 && unit <= 6 ? QChar(letters[unit]) : QChar();
}

QString TimeUnitName(int unit)
{
    static const char *const names[] = {"Years", "Months", "Weeks", "Days", "Hours", "Minutes", "Seconds"};
    return unit >= 0 && unit <= 6 ? QString::fromLatin1(names[unit]) : QString();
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
        // The leftover is measured against the month that finishes at end. From 10 January to 24
        // March of a common year, 2 months reach 10 March, and 14 of the 28 days since 24 February
        // add 0.5, giving 2.5 months.
        const qint64 monthLength = end.seconds() - end.addMonths(-1).seconds();
        const double fraction = monthLength > 0 ? double(end.seconds() - t.seconds()) / double(monthLength) : 0.0;
        const double total = 12.0 * double(years) + double(months) + fraction;
        return sign * (letter == u'y' ? total / 12.0 : total);
    }
    default:
        return 0.0;
    }
}
