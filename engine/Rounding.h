#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>

// Conversion of a double to an integer: nearest, halves to the even neighbour. Values beyond the
// target range (and infinities) saturate at its ends, NaN gives 0, so no conversion is undefined.
template <typename Int>
Int RoundHalfEven(double x)
{
    if (std::isnan(x))
        return 0;
    const double r = std::nearbyint(x); // default rounding mode: to nearest, ties to even
    constexpr double lo = double(std::numeric_limits<Int>::min());
    constexpr double hi = double(std::numeric_limits<Int>::max());
    if (r <= lo)
        return std::numeric_limits<Int>::min();
    if (r >= hi)
        return std::numeric_limits<Int>::max();
    return Int(r);
}

// The "whole number" rule: a 32-bit signed result.
inline qint32 WholeNumber(double x) { return RoundHalfEven<qint32>(x); }
inline qint64 RoundHalfEvenToInt64(double x) { return RoundHalfEven<qint64>(x); }

// Rounds to a number of decimals, halves to even (as the money odometer's value).
inline double RoundDecimalsHalfEven(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = x * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9e15)
        return x;
    return std::nearbyint(scaled) / scale;
}

// Floor as a 32-bit value, saturating.
inline qint32 FloorToInt32(double x) { return RoundHalfEven<qint32>(std::floor(x)); }
