#include "vices/ViceSwitcher.h"

#include "engine/LocaleText.h"
#include "settings/ProgramSettings.h"
#include "vices/ViceCaptions.h"

ViceSwitcher::ViceSwitcher(SettingsFile &settings, ViceView &view, ViceMeterHooks &hooks, MeterState &state,
                           const Clock &clock)
    : m_settings(settings), m_view(view), m_hooks(hooks), m_state(state), m_clock(clock)
{
}

void ViceSwitcher::ApplyVicePreset(int index)
{
    m_view.setSecondPeriodVisible(true);
    m_view.setPackVisible(1, true);

    if (index >= 0 && index < int(ViceCatalogue().size())) {
        const VicePreset &row = ViceCatalogue()[size_t(index)];
        current.gCurrentvice = row.vice;
        current.gCurrentverb = row.verb;
        current.gCurrentperDay = row.perDay;
        current.gCurrentperWeek = row.perWeek;
        current.gCurrentcontainer = row.container;
        current.gCurrentpackof20 = row.packof20;
        current.gCurrentpackof25 = row.packof25;
        current.gCurrentPricePerPack = FormatCurrency(row.PricePerPack);
        current.gCurrentquantity = row.quantity;
        current.gCurrentslippage = QStringLiteral("0");
    } else {
        gCurrentPoison = kCustomViceName;
        LoadCustomVice();
        m_view.setSecondPeriodVisible(false);
        m_view.setPackVisible(1, false);
    }

    const QString stored = ReadStoredViceName(m_settings);
    if (stored.isEmpty())
        return;
    gCurrentPoison = IsEarlierCustomViceName(stored) ? kCustomViceName : stored;

    const QString vice = current.gCurrentvice, verb = current.gCurrentverb;
    m_view.setUnitsFrameCaption(DoubleAmpersands(vice + u' ' + verb));
    m_view.setUnitsHeading(DoubleAmpersands(vice + QStringLiteral(" not ") + verb));
    m_view.setSlippageCaption(QStringLiteral("Additional ") + DoubleAmpersands((vice + u' ' + verb).toLower()));

    m_view.setPeriodCaption(0, current.gCurrentperDay);
    m_view.setPeriodCaption(1, current.gCurrentperWeek);
    for (int which = 0; which < 2; ++which) {
        const QString caption = m_view.periodCaption(which);
        for (size_t i = 0; i < gPeriodCaptions().size(); ++i) {
            if (gPeriodCaptions()[i] == caption)
                m_view.setPeriodTag(which, QString::number(gPeriodDays()[i], 'g', 15));
        }
    }

    m_view.setPriceFrameCaption(QStringLiteral("Price per ") + DoubleAmpersands(current.gCurrentcontainer));
    m_view.setPackCaption(0, current.gCurrentpackof20);
    m_view.setPackCaption(1, current.gCurrentpackof25);

    m_view.setPriceText(current.gCurrentPricePerPack);
    m_view.setAmountText(current.gCurrentquantity);
    m_view.setSlippageText(current.gCurrentslippage);

    const bool onePackSize = m_view.packCaption(0) == m_view.packCaption(1);
    m_view.setPackVisible(0, !onePackSize);
    m_view.setPackVisible(1, !onePackSize);
}

void ViceSwitcher::SwitchVice()
{
    const int index = m_view.poisonIndex();
    const QString text = m_view.poisonText();
    if (!m_hooks.startingUp()) {
        SaveViceSettings();
        ApplyVicePreset(index);
        LoadViceSettings(text);
        m_hooks.readPeriodFactor();
        m_hooks.showLastMilestones();
    }
    if (index == kCustomViceIndex) {
        m_view.setWindowCaption(text + QStringLiteral(" Stubwatch"));
        m_view.setEditButtonAvailable(true);
    } else {
        m_view.setWindowCaption(QStringLiteral("No ") + text + QStringLiteral(" Stubwatch"));
        m_view.setEditButtonAvailable(false);
    }
}

void ViceSwitcher::LoadCustomVice()
{
    current = LoadCustomViceDefinition(m_settings, gCurrentPoison);
}

void ViceSwitcher::UpdateViceCaptions()
{
    ViceCaptionInputs in;
    in.quitDate = OleDate::fromDate(m_view.quitDate());
    in.quitTime = OleDate::fromTime(m_view.quitTime());
    in.metersShown = m_view.metersShown();
    in.timeUnitText = m_view.timeUnitText();
    in.vice = current.gCurrentvice;
    in.verb = current.gCurrentverb;
    const ViceCaptions c = ::UpdateViceCaptions(in, m_clock.now(), m_state.quitMoment, m_state.countingDown);
    m_view.setMeterHeadings(c.timeHeading, c.unitsHeading, c.moneyHeading);
}

void ViceSwitcher::setSoundsPaused(bool paused)
{
    m_state.soundsPaused = paused;
    m_view.showSoundsPaused(paused);
}

void ViceSwitcher::SaveViceSettings()
{
    ::SaveViceSettings(m_settings, gCurrentPoison, m_view, m_state);
}

ViceDefaults ViceSwitcher::defaults() const
{
    return {current.gCurrentquantity, current.gCurrentslippage, current.gCurrentPricePerPack};
}

void ViceSwitcher::LoadViceSettings(const QString &section)
{
    ::LoadViceSettings(m_settings, section, gCurrentPoison, m_view, m_state, defaults(), m_clock);
}

void ViceSwitcher::onPoisonClicked()
{
    m_hooks.pauseEffects();
    SwitchVice();
}

void ViceSwitcher::onPoisonGotFocus()
{
    m_hooks.pauseEffects();
}

void ViceSwitcher::onPoisonLostFocus()
{
    m_hooks.resumeEffects();
}

CustomViceEditorLogic::CustomViceEditorLogic(ViceSwitcher &switcher, SettingsFile &settings, ViceView &view,
                                             ViceMeterHooks &hooks)
    : m_switcher(switcher), m_settings(settings), m_view(view), m_hooks(hooks)
{
}

CustomViceFields CustomViceEditorLogic::open()
{
    m_switcher.LoadCustomVice();
    const CurrentVice &c = m_switcher.current;
    return {c.gCurrentvice, c.gCurrentverb, c.gCurrentperDay, c.gCurrentcontainer,
            c.gCurrentpackof20, c.gCurrentPricePerPack, c.gCurrentquantity};
}

void CustomViceEditorLogic::ok(const CustomViceFields &f)
{
    ViceDefinition d;
    d.gCurrentvice = f.vice;
    d.gCurrentverb = f.verb;
    d.gCurrentperDay = f.perDay;
    d.gCurrentcontainer = f.container;
    d.gCurrentpackof20 = f.packof20;
    d.gCurrentPricePerPack = f.PricePerPack;
    d.gCurrentquantity = f.quantity;
    SaveCustomViceDefinition(m_settings, kCustomViceName, d);
    m_switcher.setSoundsPaused(true);

    m_view.setPriceText(f.PricePerPack);
    m_view.setPackCaption(0, f.packof20);
    m_view.setPackCaption(1, f.packof20);
    m_view.setPackSelected(0, true);
    m_view.setPriceText(f.PricePerPack);
    m_view.setPeriodCaption(0, f.perDay);
    m_view.setPeriodCaption(1, f.perDay);
    m_view.setPeriodSelected(0, true);
    m_view.setAmountText(f.quantity);

    m_switcher.SaveViceSettings();
    m_switcher.ApplyVicePreset(kCustomViceIndex);
    m_switcher.LoadViceSettings(kCustomViceName);
    m_hooks.readPeriodFactor();
    m_hooks.showLastMilestones();
    m_switcher.setSoundsPaused(false);
}
