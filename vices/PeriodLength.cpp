/*
 * Reads the words of a period caption as a length in days, and turns a length into text for the
 * settings file or words for the user. A caption is looked up in the period table first and taken
 * apart word by word after that. A length is stored with 15 significant digits, and
 * CountedPeriodLength sends a length through that text so that words and file agree.
 */
#include "vices/PeriodLength.h"

#include "vices/ViceCatalogue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

struct PeriodUnit
{
    const char *singular;
    const char *plural;
    const char *adjective; // "weekly": the unit once, said alone
    double days;
};

// The month and the year are as long as in the period table.
const PeriodUnit kUnits[] = {
    {"hour", "hours", "hourly", 1.0 / 24.0},      {"day", "days", "daily", 1.0},
    {"week", "weeks", "weekly", 7.0},             {"fortnight", "fortnights", "fortnightly", 14.0},
    {"month", "months", "monthly", 30.0},         {"year", "years", "yearly", 365.0},
};

std::optional<double> unitDays(const QString &word)
{
    for (const PeriodUnit &u : kUnits) {
        if (word == QLatin1String(u.singular) || word == QLatin1String(u.plural))
            return u.days;
    }
    return std::nullopt;
}

// Plain digits with at most one decimal point: no sign, grouping or exponent.
std::optional<double> count(const QString &word)
{
    // A lone point or an empty word has no digit and is refused, as is "1.2.3"; only ASCII digits
    // pass.
    int digits = 0, points = 0;
    for (QChar c : word) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    bool ok = false;
    const double n = QLocale::c().toDouble(word, &ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

std::optional<double> positive(double days)
{
    return std::isfinite(days) && days > 0 ? std::optional<double>(days) : std::nullopt;
}

} // namespace

std::optional<double> PeriodLengthInDays(const QString &caption)
{
    // An exact, case-sensitive match takes the length at the same index of PeriodDays: "per week"
    // gives 7 without parsing.
    for (size_t i = 0; i < PeriodCaptions().size(); ++i) {
        if (PeriodCaptions()[i] == caption)
            return PeriodDays()[i];
    }

    QStringList words = caption.simplified().toLower().split(u' ', Qt::SkipEmptyParts);
    if (words.size() == 1) {
        for (const PeriodUnit &u : kUnits) {
            if (words.front() == QLatin1String(u.adjective))
                return u.days;
        }
    }
    static const QStringList leaders = {QStringLiteral("per"), QStringLiteral("every"), QStringLiteral("each"),
                                        QStringLiteral("a"), QStringLiteral("an")};
    // One leading word at most is dropped: "every 3 days" leaves "3 days" and gives 3 * 1 = 3,
    // while "per" alone leaves nothing and names no length.
    if (!words.isEmpty() && leaders.contains(words.front()))
        words.removeFirst();
    if (words.size() == 1)
        return unitDays(words.front());
    if (words.size() == 2) {
        const std::optional<double> n = count(words.at(0));
        const std::optional<double> days = unitDays(words.at(1));
        // positive refuses "0 days", and a count so large that the product is infinite.
        if (n && days)
            return positive(*n * *days);
    }
    return std::nullopt;
}

QString PeriodLengthText(double days) { return QString::number(days, 'g', 15); }

// An hour, 1/24 day, is stored as 0.0416666666666667, which reads back as a slightly different
// double. A length that does not read back as positive is returned unchanged.
double CountedPeriodLength(double days) { return ReadPeriodLength(PeriodLengthText(days)).value_or(days); }

std::optional<double> ReadPeriodLength(const QString &text)
{
    // The C locale keeps the stored text readable after a change of the user's language.
    bool ok = false;
    const double days = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? positive(days) : std::nullopt;
}

QString DescribePeriodLength(double days)
{
    const QLocale locale;
    // A fraction takes the word a few take ("1.5 days").
    auto amount = [&locale](double n, bool hours) {
        const double shown = std::round(n * 100) / 100;
        // The count just picks the plural form: 1.5 passes 2, and whole numbers stop at 1e9 so
        // that the cast to int cannot overflow.
        const int count = shown == std::round(shown) ? int(std::min(shown, 1e9)) : 2;
        const QString number = locale.toString(shown, 'g', QLocale::FloatingPointShortest);
        const QString words =
            hours ? QCoreApplication::translate("PeriodLength", "%1 hours", "A period's length", count)
                  : QCoreApplication::translate("PeriodLength", "%1 days", "A period's length", count);
        // English, the source, has no plural forms of its own to look up.
        if (shown == 1 && words == (hours ? QLatin1String("%1 hours") : QLatin1String("%1 days")))
            return number + (hours ? QStringLiteral(" hour") : QStringLiteral(" day"));
        return words.arg(number);
    };
    const double hours = days * 24;
    // The tolerance absorbs the rounding of stored lengths: 0.0416666666666667 * 24 is just above
    // 1 and still reads "1 hour". 0.3 days is 7.2 hours, so it stays in days.
    if (days < 1 && std::abs(hours - std::round(hours)) < 1e-9)
        return amount(std::round(hours), true);
    return amount(days, false);
}

std::array<std::optional<double>, 2> PeriodOptionLengths(const ViceDefinition &vice)
{
    // Words of the user's own: the length they counted with when the editor's OK took them, so
    // that the figures are the same after a restart.
    std::optional<double> first = PeriodLengthInDays(vice.firstPeriod);
    if (!first)
        first = ReadPeriodLength(vice.periodDays);
    return {first.value_or(kUnknownPeriodDays), PeriodLengthInDays(vice.secondPeriod).value_or(kUnknownPeriodDays)};
}
