#pragma once

#include <QtGlobal>

// A rolling counter as the meter engine drives it: four numbered properties, read back as last set.
// The widget's own drawing and rolling are its business.
class OdometerControl
{
public:
    virtual ~OdometerControl() = default;
    // Property 13: the shown value.
    virtual void setValue(double value) = 0;
    virtual double value() const = 0;
    // Property 6: the number of digits.
    virtual void setDigits(int digits) = 0;
    virtual int digits() const = 0;
    // Property 4: the number of decimals, shown within the digits.
    virtual void setDecimals(int decimals) = 0;
    virtual int decimals() const = 0;
    // Property 27: the display setting.
    virtual void setDisplaySetting(qint16 setting) = 0;
    virtual qint16 displaySetting() const = 0;
};

// The three counters of the main window; any of them may be absent (nullptr).
struct MeterOdometers
{
    OdometerControl *seconds = nullptr; // time passed
    OdometerControl *cigs = nullptr;    // units not consumed
    OdometerControl *money = nullptr;   // money saved
};

// The order of magnitude of a reading: floor of SafeLog10, -10000 for a reading of 0 or less.
int OdometerMagnitude(double reading);

// Digits for a magnitude: two more than it (plus the decimals shown), at least 4 and at most 12.
int OdometerDigits(int magnitude, int decimals = 0);

// Sets the digit count when the magnitude of the reading's size (a negative reading counts as its
// absolute value) differs from the remembered one, and remembers it. Returns whether it changed.
bool ApplyOdometerDigits(OdometerControl *odometer, double reading, int &rememberedMagnitude,
                         int decimals = 0);

// Decimals and display setting of the time counter for a display unit (0 Years .. 6 Seconds); an
// index outside that range sets neither. The digits then grow to hold the decimals.
void ApplyTimeOdometerDecimals(OdometerControl *odometer, int unit);
