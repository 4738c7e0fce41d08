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
    QString firstPeriod;   // caption of the first period option
    QString secondPeriod;  // caption of the second period option
    QString container;     // what one buys; may be empty
    QString firstPackSize; // first pack size
    QString secondPackSize; // second pack size
    double price;          // default price of one container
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
const std::array<QString, 5> &PeriodCaptions();
const std::array<double, 5> &PeriodDays();

// The vice's words and defaults, as choosing it in the vice list gives them.
ViceDefinition DefinitionOf(const VicePreset &preset);

// Earlier names under which a settings file may still name the custom vice.
bool IsEarlierCustomViceName(const QString &name);

// What the user sees of the vices' words. A built-in vice's texts, and those made of the custom
// vice's default words, are said whole as the language's speakers say them; any other text (the
// user's own words) shows as `otherwise` has it. What is stored and compared stays the English.
QString ShownViceText(const QString &english, const QString &otherwise);
// The vice list's entry for a stored vice name.
QString ShownViceName(const QString &listText);
// A period option's caption as shown, and back to the caption it shows (itself if no known one).
QString ShownPeriodCaption(const QString &caption);
QString StoredPeriodCaption(const QString &shown);
// The time-unit list's entries, by index (0 years ... 6 seconds).
QString ShownTimeUnitName(int unit);

// The current vice: the last vice applied. Every caption reads these.
using CurrentVice = ViceDefinition;
