#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include <limits>
#include <optional>

// The text forms of the values kept in the settings file. Writers give a form that reads back as
// the same value under any locale; readers also take the forms people and older files use, and
// give nothing for a text that is not a value of the form (or lies outside the range asked for), so
// the caller can keep the key's default.

// Truth text: "True" or "False"; reads "True"/"False" in any letter case, or a number (0 is false,
// any other number true).
QString TruthText(bool value);
std::optional<bool> ReadTruth(const QString &text);

// Check state and whole number: plain decimal digits, "-" before negatives. Reads a number with
// blanks around it ignored; a fraction rounds to the nearest whole number, halves to even.
QString CheckStateText(bool checked);
QString WholeNumberText(qint64 value);
std::optional<qint32> ReadWholeNumber(const QString &text,
                                      qint32 min = std::numeric_limits<qint32>::min(),
                                      qint32 max = std::numeric_limits<qint32>::max());
// The range of a value that goes into a 16-bit variable.
constexpr qint32 kWhole16Min = std::numeric_limits<qint16>::min();
constexpr qint32 kWhole16Max = std::numeric_limits<qint16>::max();

// Number: the shortest text that reads back as the same double, "." as decimal point, whole
// numbers as plain digits. Reads that form, and also the user's locale form.
QString NumberText(double value);
std::optional<double> ReadNumber(const QString &text);

// Position: a single-precision number, "." as decimal point, no grouping, a blank in place of the
// sign for zero and positive values (" 2355", "-120"). Reads back as leading number.
QString PositionText(double value);
double ReadPosition(const QString &text);

// Date: ISO 8601 ("2003-01-15"); reads ISO and the US form "1/15/2003". Years 100 to 9999.
QString DateText(const QDate &date);
std::optional<QDate> ReadDate(const QString &text);

// Time of day: "08:30:00"; reads ISO ("08:30", "08:30:00") and the US forms "8:30:00 AM" and
// "8:30 PM". Whole seconds.
QString TimeText(const QTime &time);
std::optional<QTime> ReadTime(const QString &text);
