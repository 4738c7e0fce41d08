/*
 * Loads and saves the custom vice's definition by walking one table that ties each settings key to
 * a member of ViceDefinition and its default. Loading goes through the whole table, saving only
 * through the rows marked as edited, so a new field needs just a row there.
 */
#include "settings/CustomViceSettings.h"

namespace {

struct CustomKey
{
    const char *name;
    QString ViceDefinition::*member;
    const char *def;
    bool edited; // written by the editor
};

// Read in this order; the editor writes its keys in the same order.
const CustomKey kCustomKeys[] = {
    {"gCurrentvice", &ViceDefinition::vice, "Grams", true},
    {"gCurrentverb", &ViceDefinition::verb, "consumed", true},
    {"gCurrentperDay", &ViceDefinition::firstPeriod, "per day", true},
    {"gCurrentperWeek", &ViceDefinition::secondPeriod, "per week", false},
    {"gCurrentcontainer", &ViceDefinition::container, "gram", true},
    {"gCurrentpackof20", &ViceDefinition::firstPackSize, "1", true},
    {"gCurrentpackof25", &ViceDefinition::secondPackSize, "1", false},
    {"gCurrentPricePerPack", &ViceDefinition::price, "50.00", true},
    {"gCurrentquantity", &ViceDefinition::quantity, "1", true},
    {"gCurrentslippage", &ViceDefinition::slippage, "0", false},
    {"PeriodDays", &ViceDefinition::periodDays, "", true},
};

} // namespace

ViceDefinition LoadCustomViceDefinition(const SettingsFile &file, const QString &section)
{
    ViceDefinition d;
    for (const CustomKey &k : kCustomKeys) {
        const QString def = QString::fromLatin1(k.def);
        const QString v = file.ReadValue(section, QString::fromLatin1(k.name), def);
        // A stored empty value counts as missing: a container saved empty comes back as "gram".
        // Only PeriodDays can stay empty, as its default is.
        d.*k.member = v.isEmpty() ? def : v;
    }
    return d;
}

void SaveCustomViceDefinition(SettingsFile &file, const QString &section, const ViceDefinition &definition)
{
    // Collected first and passed on in a single call, so the keys are stored together.
    SettingsFile::KeyValues values;
    for (const CustomKey &k : kCustomKeys) {
        if (k.edited)
            values.append({QString::fromLatin1(k.name), definition.*k.member});
    }
    file.WriteValues(section, values);
}
