#pragma once

#include "settings/SettingsFile.h"

#include <QString>

// A vice's words, periods, pack sizes and default inputs, as texts.
struct ViceDefinition
{
    QString vice;           // plural noun, capitalised
    QString verb;           // past participle of consuming it
    QString firstPeriod;    // caption of the first period option
    QString secondPeriod;   // caption of the second period option
    QString container;      // what one buys; may be empty
    QString firstPackSize;  // first pack size
    QString secondPackSize; // second pack size
    QString price;          // price of one container, as shown
    QString quantity;       // default amount per period
    QString slippage;       // default slippage
    // The length in days that the first period counts, kept with a period typed in words the
    // program may not know (the custom vice only).
    QString periodDays;
};

// The custom vice's definition stored in section: every member its default ("Grams", "consumed",
// ...), replaced by a stored value that is not empty.
ViceDefinition LoadCustomViceDefinition(const SettingsFile &file, const QString &section);

// Stores what the editor edits, and the period's length, as one replacement of the file. The second
// period and pack size and the slippage are never written: they keep their defaults.
void SaveCustomViceDefinition(SettingsFile &file, const QString &section, const ViceDefinition &definition);
