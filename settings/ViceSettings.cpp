/*
 * Moves a vice's record to and from its section of the settings file, driven by one table,
 * kViceKeys, whose rows pair a key name with its default, its saver and its loader. Both readers
 * walk the table in its own order and let each row's loader change a copy of the current record;
 * the writer sorts the rows by their save place and stores them in one go. Two comparisons tell
 * whether records agree in their quit details or still hold first-start values.
 */
#include "settings/ViceSettings.h"

#include "engine/Reading.h"
#include "settings/ValueForms.h"

#include <algorithm>
#include <array>

namespace {

using Defaults = ViceDefaults;

// One key of a vice's section: what a save writes, what a load falls back to when the key is
// missing, and how the text read (that default included) is taken into the record.
struct ViceKey
{
    const char *name;
    int written;              // place in the save's order
    const char *fixedDefault; // the default when missing, unless computed
    // Gets the record as loaded so far. A row sets either this or fixedDefault, since fixedDefault
    // is read only where this is null.
    QString (*computedDefault)(const StoredVice &, const Defaults &);
    // Also gives ReadStoredViceChange() its fallback text, so what it writes must be readable by
    // the same row's load.
    QString (*save)(const StoredVice &);
    // def is the default's text, for values that fall back to it when they cannot be read.
    void (*load)(const QString &stored, const QString &def, StoredVice &);
};

// The milestone records: plain text, whole numbers and numbers, taken if not empty.
template <QString MilestoneState::*Field>
QString savedText(const StoredVice &v) { return v.milestones.*Field; }
template <QString MilestoneState::*Field>
void loadText(const QString &text, const QString &, StoredVice &v)
{
    if (!text.isEmpty())
        v.milestones.*Field = text;
}

template <qint32 MilestoneState::*Field>
QString savedWhole(const StoredVice &v) { return WholeNumberText(v.milestones.*Field); }
// An unreadable text falls back to def, then to 0: with def "0", "abc" loads as 0, whereas an
// empty text leaves the field alone.
template <qint32 MilestoneState::*Field>
void loadWhole(const QString &text, const QString &def, StoredVice &v)
{
    if (!text.isEmpty())
        v.milestones.*Field = ReadWholeNumber(text).value_or(ReadWholeNumber(def).value_or(0));
}

template <double MilestoneState::*Field>
QString savedNumber(const StoredVice &v) { return NumberText(v.milestones.*Field); }
template <double MilestoneState::*Field>
void loadNumber(const QString &text, const QString &def, StoredVice &v)
{
    if (!text.isEmpty())
        v.milestones.*Field = ReadNumber(text).value_or(ReadNumber(def).value_or(0));
}

// The option buttons: one truth per button, read in order, each as selecting or clearing its
// button in a group where one selection clears the other.
bool truth(const QString &text, const QString &def) { return ReadTruth(text).value_or(ReadTruth(def).value_or(false)); }
// Clearing a button that is not the chosen one changes nothing, so it cannot undo a choice just
// made. From option 1, "True" then "False" selects 0, and clearing 1 then finds 0 and leaves it.
// From option 0, "False" then "True" goes through kNoOption to 1. Two "True" texts leave the later
// button chosen.
void choose(int &option, int which, bool selected)
{
    if (selected)
        option = which;
    else if (option == which)
        option = StoredVice::kNoOption;
}
template <int QuitEntries::*Option, int Which>
QString savedOption(const StoredVice &v) { return TruthText(v.*Option == Which); }
template <int QuitEntries::*Option, int Which>
void loadOption(const QString &text, const QString &def, StoredVice &v) { choose(v.*Option, Which, truth(text, def)); }

// In the order of loading; "written" gives the order of saving.
const std::array<ViceKey, 20> kViceKeys = {{
    {"gAsWeeks", 10, nullptr, [](const StoredVice &v, const Defaults &) { return PositionText(v.timeUnit); },
     [](const StoredVice &v) { return WholeNumberText(v.timeUnit); },
     [](const QString &text, const QString &, StoredVice &v) {
         // Only 0 to 6 are display units; a 7 gives nothing and leaves the unit as it was. The
         // range also keeps the cast to qint16 lossless.
         if (const std::optional<qint32> w = ReadWholeNumber(text, 0, 6))
             v.timeUnit = qint16(*w);
     }},
    {"DTPicker1", 1, "", nullptr, [](const StoredVice &v) { return DateText(v.quitDate); },
     [](const QString &text, const QString &, StoredVice &v) {
         // The empty default is no date, so a missing key leaves what the caller put in the
         // record: today in ReadStoredVice().
         if (const std::optional<QDate> date = ReadDate(text))
             v.quitDate = *date;
     }},
    {"DTPicker2", 2, "", nullptr, [](const StoredVice &v) { return TimeText(v.quitTime); },
     [](const QString &text, const QString &, StoredVice &v) {
         if (const std::optional<QTime> time = ReadTime(text))
             v.quitTime = *time;
     }},
    {"Cigarettes", 3, nullptr, [](const StoredVice &, const Defaults &d) { return d.quantity; },
     [](const StoredVice &v) { return v.amountText; },
     [](const QString &text, const QString &, StoredVice &v) {
         // A missing key arrives as the default's text, so an empty text, stored or default, keeps
         // the amount already in the record.
         if (!text.isEmpty())
             v.amountText = text;
     }},
    {"Slippage", 4, nullptr, [](const StoredVice &, const Defaults &d) { return d.slippage; },
     [](const StoredVice &v) { return v.slippageText; },
     [](const QString &text, const QString &, StoredVice &v) {
         if (!text.isEmpty())
             v.slippageText = text;
     }},
    {"packof20", 5, "True", nullptr, savedOption<&StoredVice::packOption, 0>, loadOption<&StoredVice::packOption, 0>},
    {"packof25", 6, "False", nullptr, savedOption<&StoredVice::packOption, 1>, loadOption<&StoredVice::packOption, 1>},
    {"perDay", 7, "True", nullptr, savedOption<&StoredVice::periodOption, 0>,
     loadOption<&StoredVice::periodOption, 0>},
    {"perWeek", 8, "False", nullptr, savedOption<&StoredVice::periodOption, 1>,
     loadOption<&StoredVice::periodOption, 1>},
    {"PricePerPack", 9, nullptr, [](const StoredVice &, const Defaults &d) { return d.price; },
     [](const StoredVice &v) { return v.priceText; },
     [](const QString &text, const QString &, StoredVice &v) { v.priceText = text; }}, // even empty
    {"gCigaretteHuzzahs", 11, "0", nullptr, savedWhole<&MilestoneState::unitsMilestones>,
     loadWhole<&MilestoneState::unitsMilestones>},
    {"gMoneyHuzzahs", 12, "0", nullptr, savedWhole<&MilestoneState::moneyMilestones>,
     loadWhole<&MilestoneState::moneyMilestones>},
    {"gTimeHuzzahs", 13, "0", nullptr, savedWhole<&MilestoneState::timeMilestones>,
     loadWhole<&MilestoneState::timeMilestones>},
    {"gCigaretteHuzzahIncrement", 17, "20", nullptr, savedNumber<&MilestoneState::unitsMilestoneStep>,
     loadNumber<&MilestoneState::unitsMilestoneStep>},
    {"gMoneyHuzzahIncrement", 18, "10", nullptr, savedNumber<&MilestoneState::moneyMilestoneStep>,
     loadNumber<&MilestoneState::moneyMilestoneStep>},
    {"gTimeHuzzahIncrement", 19, "300", nullptr, savedNumber<&MilestoneState::timeMilestoneStep>,
     [](const QString &text, const QString &, StoredVice &v) { // read as leading number
         if (!text.isEmpty())
             v.milestones.timeMilestoneStep = LeadingNumber(text);
     }},
    {"gCigaretteHuzzahTime", 14, "0", nullptr, savedText<&MilestoneState::unitsMilestoneTime>,
     loadText<&MilestoneState::unitsMilestoneTime>},
    {"gMoneyHuzzahTime", 15, "0", nullptr, savedText<&MilestoneState::moneyMilestoneTime>,
     loadText<&MilestoneState::moneyMilestoneTime>},
    {"gTimeHuzzahTime", 16, "0", nullptr, savedText<&MilestoneState::timeMilestoneTime>,
     loadText<&MilestoneState::timeMilestoneTime>},
    {"gTimeHuzzahDisplay", 20, "0", nullptr, savedText<&MilestoneState::timeMilestoneText>,
     loadText<&MilestoneState::timeMilestoneText>},
}};

} // namespace

StoredVice ReadStoredVice(const SettingsFile &file, const QString &section, const StoredVice &current,
                          const ViceDefaults &defaults, const Clock &clock)
{
    return ReadStoredVice([&](const QString &key, const QString &def) { return file.ReadValue(section, key, def); },
                          current, defaults, clock);
}

StoredVice ReadStoredVice(const StoredValueLookup &value, const StoredVice &current, const ViceDefaults &defaults,
                          const Clock &clock)
{
    StoredVice v = current;
    // One reading serves date and time: two readings around midnight could pair the old date with
    // the new time.
    const OleDate now = clock.now();
    v.quitDate = now.date();
    v.quitTime = now.time();
    // Each default is taken when its key comes up, after the keys before it have been read.
    for (const ViceKey &k : kViceKeys) {
        const QString def = k.computedDefault ? k.computedDefault(v, defaults) : QString::fromLatin1(k.fixedDefault);
        // def goes in twice: to the lookup for a missing key, and to the loader for a text that is
        // there but cannot be read.
        k.load(value(QString::fromLatin1(k.name), def), def, v);
    }
    return v;
}

StoredVice ReadStoredViceChange(const SettingsFile &file, const QString &section, const StoredVice &current)
{
    // No value read holds a line break: this one tells a missing key.
    const QString missing = QStringLiteral("\n");
    // The record's own texts serve as the defaults, so a computed default brings in no values from
    // elsewhere.
    const ViceDefaults own{current.amountText, current.slippageText, current.priceText};
    StoredVice v = current;
    for (const ViceKey &k : kViceKeys) {
        const QString text = file.ReadValue(section, QString::fromLatin1(k.name), missing);
        if (text == missing)
            continue;
        // What an unreadable value falls back to: the value as it stands.
        const QString def = k.computedDefault ? k.computedDefault(v, own) : k.save(v);
        // With option 1 chosen, an unreadable packof20 gets the def "False", which clears only
        // option 0 and so leaves 1 chosen.
        k.load(text, def, v);
    }
    return v;
}

void WriteStoredVice(SettingsFile &file, const QString &section, const StoredVice &vice)
{
    std::array<const ViceKey *, kViceKeys.size()> order;
    // Pointers are sorted because the table is constant and its own order is the one for loading.
    std::transform(kViceKeys.begin(), kViceKeys.end(), order.begin(), [](const ViceKey &k) { return &k; });
    // The order shows in the file, as new keys are added at the end of the section one after
    // another. The places must differ, since std::sort does not keep equal ones in order.
    std::sort(order.begin(), order.end(), [](const ViceKey *a, const ViceKey *b) { return a->written < b->written; });
    SettingsFile::KeyValues values;
    for (const ViceKey *k : order)
        values.append({QString::fromLatin1(k->name), k->save(vice)});
    file.WriteValues(section, values);
}

bool SameQuitDetails(const StoredVice &a, const StoredVice &b)
{
    // Amounts are compared as text, so "20" and "20.0" count as different.
    return a.quitDate == b.quitDate && a.quitTime == b.quitTime && a.amountText == b.amountText
           && a.slippageText == b.slippageText && a.priceText == b.priceText && a.packOption == b.packOption
           && a.periodOption == b.periodOption;
}

bool HoldsFirstStartDetails(const StoredVice &vice, const ViceDefaults &defaults, OleDate firstStart)
{
    // With a first start at 10:00:00, a quit time of 10:00:59 gives 59 and counts, 10:01:00 gives
    // 60 and does not, and an earlier moment is negative. Option 0 in both groups matches the
    // "True" defaults of packof20 and perDay.
    const qint64 after = OleDate::fromDateTime(vice.quitDate, vice.quitTime).seconds() - firstStart.seconds();
    return after >= 0 && after < 60 && vice.amountText == defaults.quantity && vice.slippageText == defaults.slippage
           && vice.priceText == defaults.price && vice.packOption == 0 && vice.periodOption == 0;
}
