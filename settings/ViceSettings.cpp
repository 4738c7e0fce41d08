#include "settings/ViceSettings.h"

#include "engine/Reading.h"
#include "settings/ValueForms.h"

#include <algorithm>
#include <array>

namespace {

using View = QuitDetailsView;
using Defaults = ViceDefaults;

// One key of a vice's section: what a save writes, what a load falls back to when the key is
// missing, and how the text read (that default included) is applied.
struct ViceKey
{
    const char *name;
    int written;              // place in the save's order
    const char *fixedDefault; // the default when missing, unless computed
    QString (*computedDefault)(const MeterState &, const Defaults &);
    QString (*save)(const View &, const MeterState &);
    // def is the default's text, for values that fall back to it when they cannot be read.
    void (*load)(const QString &stored, const QString &def, View &, MeterState &);
};

// The milestone records: plain text, whole numbers and numbers, applied if not empty.
template <QString MilestoneState::*Field>
QString savedText(const View &, const MeterState &s) { return s.milestones.*Field; }
template <QString MilestoneState::*Field>
void loadText(const QString &v, const QString &, View &, MeterState &s)
{
    if (!v.isEmpty())
        s.milestones.*Field = v;
}

template <qint32 MilestoneState::*Field>
QString savedWhole(const View &, const MeterState &s) { return WholeNumberText(s.milestones.*Field); }
template <qint32 MilestoneState::*Field>
void loadWhole(const QString &v, const QString &def, View &, MeterState &s)
{
    if (!v.isEmpty())
        s.milestones.*Field = ReadWholeNumber(v).value_or(ReadWholeNumber(def).value_or(0));
}

template <double MilestoneState::*Field>
QString savedNumber(const View &, const MeterState &s) { return NumberText(s.milestones.*Field); }
template <double MilestoneState::*Field>
void loadNumber(const QString &v, const QString &def, View &, MeterState &s)
{
    if (!v.isEmpty())
        s.milestones.*Field = ReadNumber(v).value_or(ReadNumber(def).value_or(0));
}

// The option buttons: truth text, applied always.
QString savedPack0(const View &v, const MeterState &) { return TruthText(v.packSelected(0)); }
QString savedPack1(const View &v, const MeterState &) { return TruthText(v.packSelected(1)); }
QString savedPeriod0(const View &v, const MeterState &) { return TruthText(v.periodSelected(0)); }
QString savedPeriod1(const View &v, const MeterState &) { return TruthText(v.periodSelected(1)); }
bool truth(const QString &v, const QString &def) { return ReadTruth(v).value_or(ReadTruth(def).value_or(false)); }

// In the order of loading; "written" gives the order of saving.
const std::array<ViceKey, 20> kViceKeys = {{
    {"gAsWeeks", 10, nullptr, [](const MeterState &s, const Defaults &) { return PositionText(s.timeUnit); },
     [](const View &, const MeterState &s) { return WholeNumberText(s.timeUnit); },
     [](const QString &v, const QString &, View &view, MeterState &s) {
         if (const std::optional<qint32> w = ReadWholeNumber(v, 0, 6))
             s.timeUnit = qint16(*w);
         view.setTimeUnitIndex(s.timeUnit); // whether or not anything was read
     }},
    {"DTPicker1", 1, "", nullptr, [](const View &v, const MeterState &) { return DateText(v.quitDate()); },
     [](const QString &v, const QString &, View &view, MeterState &) {
         if (const std::optional<QDate> date = ReadDate(v))
             view.setQuitDate(*date);
     }},
    {"DTPicker2", 2, "", nullptr, [](const View &v, const MeterState &) { return TimeText(v.quitTime()); },
     [](const QString &v, const QString &, View &view, MeterState &) {
         if (const std::optional<QTime> time = ReadTime(v))
             view.setQuitTime(*time);
     }},
    {"Cigarettes", 3, nullptr, [](const MeterState &, const Defaults &d) { return d.quantity; },
     [](const View &v, const MeterState &) { return v.amountText(); },
     [](const QString &v, const QString &, View &view, MeterState &) {
         if (!v.isEmpty())
             view.setAmountText(v);
     }},
    {"Slippage", 4, nullptr, [](const MeterState &, const Defaults &d) { return d.slippage; },
     [](const View &v, const MeterState &) { return v.slippageText(); },
     [](const QString &v, const QString &, View &view, MeterState &) {
         if (!v.isEmpty())
             view.setSlippageText(v);
     }},
    {"packof20", 5, "True", nullptr, savedPack0,
     [](const QString &v, const QString &def, View &view, MeterState &) { view.setPackSelected(0, truth(v, def)); }},
    {"packof25", 6, "False", nullptr, savedPack1,
     [](const QString &v, const QString &def, View &view, MeterState &) { view.setPackSelected(1, truth(v, def)); }},
    {"perDay", 7, "True", nullptr, savedPeriod0,
     [](const QString &v, const QString &def, View &view, MeterState &) { view.setPeriodSelected(0, truth(v, def)); }},
    {"perWeek", 8, "False", nullptr, savedPeriod1,
     [](const QString &v, const QString &def, View &view, MeterState &) { view.setPeriodSelected(1, truth(v, def)); }},
    {"PricePerPack", 9, nullptr, [](const MeterState &, const Defaults &d) { return d.price; },
     [](const View &v, const MeterState &) { return v.priceText(); },
     [](const QString &v, const QString &, View &view, MeterState &) { view.setPriceText(v); }}, // even empty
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
     [](const QString &v, const QString &, View &, MeterState &s) { // read as leading number
         if (!v.isEmpty())
             s.milestones.timeMilestoneStep = LeadingNumber(v);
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

void SaveViceSettings(SettingsFile &file, const QString &section, const QuitDetailsView &view,
                      const MeterState &state)
{
    std::array<const ViceKey *, kViceKeys.size()> order;
    std::transform(kViceKeys.begin(), kViceKeys.end(), order.begin(), [](const ViceKey &k) { return &k; });
    std::sort(order.begin(), order.end(), [](const ViceKey *a, const ViceKey *b) { return a->written < b->written; });
    SettingsFile::KeyValues values;
    for (const ViceKey *k : order)
        values.append({QString::fromLatin1(k->name), k->save(view, state)});
    file.WriteValues(section, values);
}

void LoadViceSettings(SettingsFile &file, const QString &section, QString &viceName, QuitDetailsView &view,
                      MeterState &state, const ViceDefaults &defaults, const Clock &clock)
{
    // The quit moment stands at now when the section has no date or time.
    const OleDate now = clock.now();
    view.setQuitDate(now.date());
    view.setQuitTime(now.time());
    if (!section.isEmpty())
        viceName = section;
    const QString s = viceName;
    // Each default is taken when its key comes up, after the keys before it have been applied.
    for (const ViceKey &k : kViceKeys) {
        const QString def = k.computedDefault ? k.computedDefault(state, defaults) : QString::fromLatin1(k.fixedDefault);
        k.load(file.ReadValue(s, QString::fromLatin1(k.name), def), def, view, state);
    }
}
