#pragma once

#include <QtGlobal>

#include <optional>

// What the meters change on one rolling counter at a time: each part only when it changes. The
// widget's own drawing and rolling are its business.
struct CounterChange
{
    std::optional<double> value;         // the shown value
    std::optional<int> digits;           // the number of digits
    std::optional<int> decimals;         // the number of decimals, shown within the digits
    std::optional<qint16> displaySetting; // how long a change rolls

    bool any() const { return value || digits || decimals || displaySetting; }
};

// The time counter's digits and decimals as last set (a new counter has six digits and no
// decimals): its digits grow to hold its decimals.
struct CounterShape
{
    int digits = 6;
    int decimals = 0;
};

// The order of magnitude of a reading: floor of SafeLog10, -10000 for a reading of 0 or less.
int OdometerMagnitude(double reading);

// Digits for a magnitude: two more than it (plus the decimals shown), at least 4 and at most 12.
int OdometerDigits(int magnitude, int decimals = 0);

// The digit count when the magnitude of the reading's size (a negative reading counts as its
// absolute value) differs from the remembered one, which it then remembers; nothing otherwise.
std::optional<int> OdometerDigitsFor(double reading, int &rememberedMagnitude, int decimals = 0);

// Decimals and display setting of the time counter for a display unit (0 Years .. 6 Seconds); an
// index outside that range sets neither. The digits then grow to hold the decimals.
void ApplyTimeOdometerDecimals(CounterChange &change, CounterShape &shape, int unit);
