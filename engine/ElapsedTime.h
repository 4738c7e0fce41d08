#pragma once

#include "engine/OleDate.h"

#include <QString>
#include <QtGlobal>

#include <array>

// Display units, the index of the time-unit list.
enum TimeUnit : int { Years = 0, Months, Weeks, Days, Hours, Minutes, Seconds };

// The calendar parts of one elapsed time: what a second text of the same moments and unit reuses.
struct ElapsedParts
{
    OleDate later;
    OleDate earlier;
    int unit = -1;
    std::array<qint64, 7> counts{}; // years, months, weeks, days, hours, minutes, seconds
};

// The time between two moments in words (long form) or letters (short form), in the language
// shown, largest unit as chosen. Given `parts`, a call reuses the parts it holds when they are of
// the same moments and unit, and leaves its own there.
QString ElapsedText(OleDate first, OleDate second, int unit, bool shortForm, ElapsedParts *parts = nullptr);

// The long form in English whatever the language shown, for the settings file: what is stored
// never depends on the language.
QString StoredElapsedText(OleDate first, OleDate second, int unit, ElapsedParts *parts = nullptr);

// Appends "n name(s)" (long) or "nX" (short) to text; 0 appends nothing.
void AppendTimeUnit(QString &text, qint64 value, const QString &name, bool shortForm);
// The same for a display unit (Years .. Seconds), in the language shown.
void AppendShownTimeUnit(QString &text, qint64 value, int unit, bool shortForm);

// The time from start to end as a fraction of the unit named by letter (y m w d h n s); negative
// when start lies after end.
double ElapsedInUnit(QChar letter, OleDate start, OleDate end);

// The unit letter for a display unit index, or a null QChar outside 0..6.
QChar UnitLetter(int unit);
// The display unit's name as the time-unit list shows it ("Months"), or empty outside 0..6.
QString TimeUnitName(int unit);
