#include "settings/ViceSettings.h"

#include "engine/Reading.h"
#include "settings/ValueForms.h"

namespace {

// A stored value that its key's conversion cannot read counts as the key's default.
bool readTruth(const SettingsFile &file, const QString &section, const char *key, bool def)
{
    const QString v = file.ReadValue(section, QString::fromLatin1(key), TruthText(def));
    return ReadTruth(v).value_or(def);
}

void readWhole(const SettingsFile &file, const QString &section, const char *key, qint32 &target)
{
    const QString v = file.ReadValue(section, QString::fromLatin1(key), QStringLiteral("0"));
    if (!v.isEmpty())
        target = ReadWholeNumber(v).value_or(0);
}

void readNumber(const SettingsFile &file, const QString &section, const char *key, const char *def,
                double &target)
{
    const QString v = file.ReadValue(section, QString::fromLatin1(key), QString::fromLatin1(def));
    if (!v.isEmpty())
        target = ReadNumber(v).value_or(ReadNumber(QString::fromLatin1(def)).value_or(0));
}

void readText(const SettingsFile &file, const QString &section, const char *key, QString &target)
{
    const QString v = file.ReadValue(section, QString::fromLatin1(key), QStringLiteral("0"));
    if (!v.isEmpty())
        target = v;
}

} // namespace

void SaveViceSettings(SettingsFile &file, const QString &section, const QuitDetailsView &view,
                      const MeterState &state)
{
    const MilestoneState &m = state.milestones;
    file.WriteValues(section, {
                                  {QStringLiteral("DTPicker1"), DateText(view.quitDate())},
                                  {QStringLiteral("DTPicker2"), TimeText(view.quitTime())},
                                  {QStringLiteral("Cigarettes"), view.amountText()},
                                  {QStringLiteral("Slippage"), view.slippageText()},
                                  {QStringLiteral("packof20"), TruthText(view.packSelected(0))},
                                  {QStringLiteral("packof25"), TruthText(view.packSelected(1))},
                                  {QStringLiteral("perDay"), TruthText(view.periodSelected(0))},
                                  {QStringLiteral("perWeek"), TruthText(view.periodSelected(1))},
                                  {QStringLiteral("PricePerPack"), view.priceText()},
                                  {QStringLiteral("gAsWeeks"), WholeNumberText(state.timeUnit)},
                                  {QStringLiteral("gCigaretteHuzzahs"), WholeNumberText(m.unitsMilestones)},
                                  {QStringLiteral("gMoneyHuzzahs"), WholeNumberText(m.moneyMilestones)},
                                  {QStringLiteral("gTimeHuzzahs"), WholeNumberText(m.timeMilestones)},
                                  {QStringLiteral("gCigaretteHuzzahTime"), m.unitsMilestoneTime},
                                  {QStringLiteral("gMoneyHuzzahTime"), m.moneyMilestoneTime},
                                  {QStringLiteral("gTimeHuzzahTime"), m.timeMilestoneTime},
                                  {QStringLiteral("gCigaretteHuzzahIncrement"), NumberText(m.unitsMilestoneStep)},
                                  {QStringLiteral("gMoneyHuzzahIncrement"), NumberText(m.moneyMilestoneStep)},
                                  {QStringLiteral("gTimeHuzzahIncrement"), NumberText(m.timeMilestoneStep)},
                                  {QStringLiteral("gTimeHuzzahDisplay"), m.timeMilestoneText},
                              });
}

void LoadViceSettings(SettingsFile &file, const QString &section, QString &gCurrentPoison, QuitDetailsView &view,
                      MeterState &state, const ViceDefaults &defaults, const Clock &clock)
{
    const OleDate now = clock.now();
    view.setQuitDate(now.date());
    view.setQuitTime(now.time());
    if (!section.isEmpty())
        gCurrentPoison = section;
    const QString s = gCurrentPoison;

    const QString weeks = file.ReadValue(s, QStringLiteral("gAsWeeks"), PositionText(state.timeUnit));
    if (!weeks.isEmpty()) {
        if (const std::optional<qint32> w = ReadWholeNumber(weeks, 0, 6))
            state.timeUnit = qint16(*w);
    }
    view.setTimeUnitIndex(state.timeUnit);

    if (const QString d = file.ReadValue(s, QStringLiteral("DTPicker1"), QString()); !d.isEmpty()) {
        if (const std::optional<QDate> date = ReadDate(d))
            view.setQuitDate(*date);
    }
    if (const QString t = file.ReadValue(s, QStringLiteral("DTPicker2"), QString()); !t.isEmpty()) {
        if (const std::optional<QTime> time = ReadTime(t))
            view.setQuitTime(*time);
    }
    if (const QString a = file.ReadValue(s, QStringLiteral("Cigarettes"), defaults.quantity); !a.isEmpty())
        view.setAmountText(a);
    if (const QString sl = file.ReadValue(s, QStringLiteral("Slippage"), defaults.slippage); !sl.isEmpty())
        view.setSlippageText(sl);
    view.setPackSelected(0, readTruth(file, s, "packof20", true));
    view.setPackSelected(1, readTruth(file, s, "packof25", false));
    view.setPeriodSelected(0, readTruth(file, s, "perDay", true));
    view.setPeriodSelected(1, readTruth(file, s, "perWeek", false));
    view.setPriceText(file.ReadValue(s, QStringLiteral("PricePerPack"), defaults.price));

    MilestoneState &m = state.milestones;
    readWhole(file, s, "gCigaretteHuzzahs", m.unitsMilestones);
    readWhole(file, s, "gMoneyHuzzahs", m.moneyMilestones);
    readWhole(file, s, "gTimeHuzzahs", m.timeMilestones);
    readNumber(file, s, "gCigaretteHuzzahIncrement", "20", m.unitsMilestoneStep);
    readNumber(file, s, "gMoneyHuzzahIncrement", "10", m.moneyMilestoneStep);
    if (const QString inc = file.ReadValue(s, QStringLiteral("gTimeHuzzahIncrement"), QStringLiteral("300"));
        !inc.isEmpty())
        m.timeMilestoneStep = LeadingNumber(inc);
    readText(file, s, "gCigaretteHuzzahTime", m.unitsMilestoneTime);
    readText(file, s, "gMoneyHuzzahTime", m.moneyMilestoneTime);
    readText(file, s, "gTimeHuzzahTime", m.timeMilestoneTime);
    readText(file, s, "gTimeHuzzahDisplay", m.timeMilestoneText);
}
