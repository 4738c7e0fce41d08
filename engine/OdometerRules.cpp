/*
 * Sizes the rolling counters: a reading becomes a magnitude, and the magnitude a digit count. The
 * remembered magnitude and the counter shape belong to the caller and must persist between calls.
 */
#include "engine/OdometerRules.h"

#include "engine/Milestones.h"
#include "engine/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

int OdometerMagnitude(double reading)
{
    // Written as a negation so that NaN also takes this branch.
    if (!(reading > 0))
        return -10000;
    return FloorToInt32(SafeLog10(reading));
}

int OdometerDigits(int magnitude, int decimals)
{
    // 64-bit so that a saturated magnitude cannot overflow.
    const qint64 wanted = qint64(magnitude) + 2 + decimals;
    // Magnitude 5 with 2 decimals gives 9 digits; the -10000 of a zero reading ends at 4.
    return int(std::clamp<qint64>(wanted, 4, 12));
}

std::optional<int> OdometerDigitsFor(double reading, int &rememberedMagnitude, int decimals)
{
    // A negative reading needs as many wheels as its size: the counter shows its sign beside them.
    const int m = OdometerMagnitude(std::fabs(reading));
    if (m == rememberedMagnitude)
        return std::nullopt;
    rememberedMagnitude = m;
    return OdometerDigits(m, decimals);
}

void ApplyTimeOdometerDecimals(CounterChange &change, CounterShape &shape, int unit)
{
    static constexpr std::array<int, 7> kDecimals = {7, 6, 6, 5, 4, 2, 0};
    static constexpr std::array<qint16, 7> kSetting = {200, 200, 200, 200, 200, 200, 50};
    if (unit >= 0 && unit <= 6) {
        shape.decimals = kDecimals[size_t(unit)];
        change.decimals = shape.decimals;
        change.displaySetting = kSetting[size_t(unit)];
    }
    // Keeps at least one digit before the point: 4 digits with 7 decimals become 8. This runs for
    // an unknown unit too, using the decimals set earlier.
    if (shape.decimals >= shape.digits) {
        shape.digits = shape.decimals + 1;
        change.digits = shape.digits;
    }
}
