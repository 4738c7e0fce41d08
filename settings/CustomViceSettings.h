#pragma once

#include "settings/SettingsFile.h"

#include <QString>

// A vice's words, periods, pack sizes and default inputs, as texts. Each member is named after the
// key that stores it in the custom vice's section.
struct ViceDefinition
{
    QString gCurrentvice;         // plural noun, capitalised
    QString gCurrentverb;         // past participle of consuming it
    QString gCurrentperDay;       // caption of the first period option
    QString gCurrentperWeek;      // caption of the second period option
    QString gCurrentcontainer;    // what one buys; may be empty
    QString gCurrentpackof20;     // first pack size
    QString gCurrentpackof25;     // second pack size
    QString gCurrentPricePerPack; // price of one container, as shown
    QString gCurrentquantity;     // default amount per period
    QString gCurrentslippage;     // default slippage
    // The length in days that the first period counts, kept with a period typed in words the
    // program may not know (the custom vice only).
    QString PeriodDays;
};

// The custom vice's definition stored in section: every member its default ("Grams", "consumed",
// ...), replaced by a stored value that is not empty.
ViceDefinition LoadCustomViceDefinition(const SettingsFile &file, const QString &section);

// Stores what the editor edits, and the period's length, as one replacement of the file. The second
// period and pack size and the slippage are never written: they keep their defaults.
void SaveCustomViceDefinition(SettingsFile &file, const QString &section, const ViceDefinition &definition);
