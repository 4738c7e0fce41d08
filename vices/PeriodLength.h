#pragma once

#include "settings/CustomViceSettings.h"

#include <QString>

#include <array>
#include <optional>

// The length in days of the period a caption names: the captions of the period table ("per week"),
// and the forms a user types for a custom vice: "per 2 weeks", "every 3 days", "a fortnight",
// "per 6 months". Units are hours, days, weeks, fortnights, months (30 days) and years (365 days),
// singular or plural, in any letter case. Nothing when the caption names no period of positive
// length.
std::optional<double> PeriodLengthInDays(const QString &caption);

// A period length as the settings file keeps it, and back; a text that is no positive length
// reads as nothing.
QString PeriodLengthText(double days);
std::optional<double> ReadPeriodLength(const QString &text);
// A length as the meters count it: as the settings file keeps it, so that the figures are the
// same whether the length came from the words or from the file.
double CountedPeriodLength(double days);

// A period length in words, as the custom vice editor tells it: "1 hour", "6 hours", "1 day",
// "14 days", "1.5 days".
QString DescribePeriodLength(double days);

// What a period counts whose words name none and that has no length stored with it: the same in
// the window, at every start and for --status, whichever vice was shown before.
inline constexpr double kUnknownPeriodDays = 30;

// The days that each of a vice's two period options counts: as its caption tells them; the custom
// vice's first option, when its words name no period, by the length stored with it; otherwise
// kUnknownPeriodDays. Every option has a length.
std::array<std::optional<double>, 2> PeriodOptionLengths(const ViceDefinition &vice);
