#pragma once

#include "settings/CustomViceSettings.h"

#include <QString>

#include <array>

// One vice's words, periods, pack sizes and defaults.
struct VicePreset
{
    QString listText;      // entry in the vice list, also the name of its settings section
    QString vice;          // plural noun, capitalised
    QString verb;          // past participle of consuming it
    QString perDay;        // caption of the first period option
    QString perWeek;       // caption of the second period option
    QString container;     // what one buys; may be empty
    QString packof20;      // first pack size
    QString packof25;      // second pack size
    double PricePerPack;   // default price of one container
    QString quantity;      // default amount per period
    QString slippage;      // default slippage
};

constexpr int kCustomViceIndex = 9;
inline const QString kCustomViceName = QStringLiteral("Duri-r-ezare <tm>");

// The nine built-in vices, by their position in the vice list.
const std::array<VicePreset, 9> &ViceCatalogue();
// The ten texts of the vice list: the catalogue's, then the custom vice.
const std::array<QString, 10> &ViceListTexts();

// The period tables: captions and their lengths in days.
const std::array<QString, 5> &gPeriodCaptions();
const std::array<double, 5> &gPeriodDays();

// Earlier names under which a settings file may still name the custom vice.
bool IsEarlierCustomViceName(const QString &name);

// The current vice: the last vice applied. Every caption reads these.
using CurrentVice = ViceDefinition;
