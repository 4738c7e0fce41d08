#include "vices/ViceSwitcher.h"

#include "engine/ElapsedTime.h"
#include "engine/LocaleText.h"
#include "settings/ProgramSettings.h"
#include "vices/ViceCaptions.h"

#include <QCoreApplication>

ViceSwitcher::ViceSwitcher(SettingsFile &settings, ViceView &view, MeterState &state, const Clock &clock)
    : m_settings(settings), m_view(view), m_state(state), m_clock(clock)
{
}

void ViceSwitcher::ApplyVicePreset(int index)
{
    m_view.setSecondPeriodVisible(true);
    m_view.setPackVisible(1, true);

    if (index >= 0 && index < int(ViceCatalogue().size())) {
        m_current = DefinitionOf(ViceCatalogue()[size_t(index)]);
    } else {
        m_viceName = kCustomViceName;
        LoadCustomVice();
        m_view.setSecondPeriodVisible(false);
        m_view.setPackVisible(1, false);
    }

    const QString stored = ReadStoredViceName(m_settings);
    if (stored.isEmpty())
        return;
    m_viceName = IsEarlierCustomViceName(stored) ? kCustomViceName : stored;

    const QString vice = m_current.vice, verb = m_current.verb;
    m_view.setUnitsFrameCaption(DoubleAmpersands(UnitsConsumedCaption(vice, verb)));
    m_view.setUnitsHeading(DoubleAmpersands(UnitsNotConsumedCaption(vice, verb)));
    m_view.setSlippageCaption(DoubleAmpersands(SlippageCaption(vice, verb)));

    m_view.setPeriodCaption(0, m_current.firstPeriod);
    m_view.setPeriodCaption(1, m_current.secondPeriod);
    const auto lengths = PeriodOptionLengths(m_current);
    for (int which = 0; which < 2; ++which) {
        if (lengths[which])
            m_view.setPeriodTag(which, PeriodLengthText(*lengths[which]));
    }

    m_view.setPriceFrameCaption(DoubleAmpersands(PriceCaption(m_current.container)));
    m_view.setPackCaption(0, m_current.firstPackSize);
    m_view.setPackCaption(1, m_current.secondPackSize);

    m_view.setPriceText(m_current.price);
    m_view.setAmountText(m_current.quantity);
    m_view.setSlippageText(m_current.slippage);

    const bool onePackSize = m_view.packCaption(0) == m_view.packCaption(1);
    m_view.setPackVisible(0, !onePackSize);
    m_view.setPackVisible(1, !onePackSize);
}

bool ViceSwitcher::SwitchVice(bool startingUp)
{
    const int index = m_view.chosenViceIndex();
    const QString text = m_view.chosenViceText();
    if (!startingUp) {
        SaveViceSettings();
        ApplyVicePreset(index);
        LoadViceSettings(text);
    }
    m_view.setWindowCaption(ViceWindowCaption(text, index == kCustomViceIndex));
    m_view.setEditButtonAvailable(index == kCustomViceIndex);
    return !startingUp;
}

void ViceSwitcher::LoadCustomVice()
{
    m_current = LoadCustomViceDefinition(m_settings, m_viceName);
}

void ViceSwitcher::UpdateViceCaptions()
{
    ViceCaptionInputs in;
    in.quitDate = OleDate::fromDate(m_state.quit.typed.quitDate);
    in.quitTime = OleDate::fromTime(m_state.quit.typed.quitTime);
    in.metersShown = m_state.metersShown;
    in.timeUnitText = TimeUnitName(m_state.timeUnit);
    in.vice = m_current.vice;
    in.verb = m_current.verb;
    const ViceCaptions c = ::UpdateViceCaptions(in, m_clock.now(), m_state.quitMoment, m_state.countingDown);
    m_state.timeHeading = c.timeHeading;
    m_state.unitsHeading = c.unitsHeading;
    m_state.moneyHeading = c.moneyHeading;
    m_state.headingVice = in.vice;
    m_state.headingVerb = in.verb;
    m_view.setMeterHeadings(c.timeHeading, c.unitsHeading, c.moneyHeading);
}

StoredVice ViceSwitcher::storedVice() const
{
    const QuitInputs &q = m_state.quit.typed;
    StoredVice v;
    v.quitDate = q.quitDate;
    v.quitTime = q.quitTime;
    v.amountText = q.amountText;
    v.slippageText = q.slippageText;
    v.priceText = q.priceText;
    v.packOption = q.packOption;
    v.periodOption = q.periodOption;
    v.timeUnit = m_state.timeUnit;
    v.milestones = m_state.milestones;
    return v;
}

void ViceSwitcher::SaveViceSettings()
{
    const StoredVice saved = storedVice();
    WriteStoredVice(m_settings, m_viceName, saved);
    if (!m_settings.lastWriteFailed())
        m_inFile = saved;
}

ViceDefaults ViceSwitcher::defaults() const
{
    return {m_current.quantity, m_current.slippage, m_current.price};
}

void ViceSwitcher::LoadViceSettings(const QString &section)
{
    if (!section.isEmpty())
        m_viceName = section;
    const StoredVice v = ReadStoredVice(m_settings, m_viceName, storedVice(), defaults(), m_clock);
    m_state.timeUnit = v.timeUnit;
    m_view.showQuitDetails(v);
    // After the inputs' handling, which counts with the vice being left's records.
    m_state.milestones = v.milestones;
    m_inFile = storedVice();
}

namespace {

// Calls each(member) for every detail of a vice's section.
template <typename Each>
void forEachDetail(Each each)
{
    each(&StoredVice::quitDate);
    each(&StoredVice::quitTime);
    each(&StoredVice::amountText);
    each(&StoredVice::slippageText);
    each(&StoredVice::priceText);
    each(&StoredVice::packOption);
    each(&StoredVice::periodOption);
    each(&StoredVice::timeUnit);
    each(&StoredVice::milestones);
}

} // namespace

void ViceSwitcher::LoadOutsideChange()
{
    const StoredVice window = storedVice();
    const StoredVice file = ReadStoredViceChange(m_settings, m_viceName, window);
    StoredVice shown = file;
    forEachDetail([&](auto member) {
        if (window.*member != m_inFile.*member)
            shown.*member = window.*member;
    });
    m_state.timeUnit = shown.timeUnit;
    m_view.showQuitDetails(shown);
    m_state.milestones = shown.milestones;
    // The details kept are still the user's unsaved changes against what the file holds now.
    StoredVice inFile = storedVice();
    forEachDetail([&](auto member) {
        if (shown.*member != file.*member)
            inFile.*member = file.*member;
    });
    m_inFile = inFile;
}

CustomViceEditorLogic::CustomViceEditorLogic(ViceSwitcher &switcher, SettingsFile &settings, ViceView &view)
    : m_switcher(switcher), m_settings(settings), m_view(view)
{
}

CustomViceFields CustomViceEditorLogic::open()
{
    m_switcher.LoadCustomVice();
    const CurrentVice &c = m_switcher.currentVice();
    CustomViceFields f{c.vice, c.verb, c.firstPeriod, c.container, c.firstPackSize, c.price, c.quantity};
    if (m_view.chosenViceIndex() == kCustomViceIndex && m_switcher.viceName() == kCustomViceName) {
        const StoredVice shown = m_switcher.storedVice();
        f.quantity = shown.amountText;
        f.price = shown.priceText;
    }
    return f;
}

std::optional<double> CustomViceEditorLogic::countedLength(const QString &period) const
{
    if (const std::optional<double> days = PeriodLengthInDays(period))
        return days;
    return ReadPeriodLength(m_view.periodTag(0));
}

QString CustomViceEditorLogic::periodNote(const QString &period) const
{
    if (PeriodLengthInDays(period))
        return QString();
    const std::optional<double> days = countedLength(period);
    if (!days)
        return QCoreApplication::translate("ViceCaptions", "Unknown period: counts as nothing");
    return QCoreApplication::translate("ViceCaptions", "Unknown period: counts as %1", "A length (\"2 days\")")
        .arg(DescribePeriodLength(*days));
}

QString CustomViceEditorLogic::quantityLabel(const QString &container)
{
    return QCoreApplication::translate("ViceCaptions", "Quantity per %1",
                                       "The editor's label: the user's own word for what one buys")
        .arg(container);
}

void CustomViceEditorLogic::ok(const CustomViceFields &f)
{
    ViceDefinition d;
    d.vice = f.vice;
    d.verb = f.verb;
    d.firstPeriod = f.period;
    d.container = f.container;
    d.firstPackSize = f.packSize;
    d.price = f.price;
    d.quantity = f.quantity;
    if (const std::optional<double> days = countedLength(f.period))
        d.periodDays = PeriodLengthText(*days);
    SaveCustomViceDefinition(m_settings, kCustomViceName, d);
    if (soundsPaused)
        soundsPaused(true);

    // The pack chosen stays while its size does: OK without an edit changes no figure.
    const bool samePackSize = m_view.packCaption(0) == f.packSize;
    m_view.setPriceText(f.price);
    m_view.setPackCaption(0, f.packSize);
    m_view.setPackCaption(1, f.packSize);
    if (!samePackSize)
        m_view.setPackSelected(0, true);
    m_view.setPriceText(f.price);
    m_view.setPeriodCaption(0, f.period);
    m_view.setPeriodCaption(1, f.period);
    m_view.setPeriodSelected(0, true);
    m_view.setAmountText(f.quantity);

    m_switcher.SaveViceSettings();
    m_switcher.ApplyVicePreset(kCustomViceIndex);
    m_switcher.LoadViceSettings(kCustomViceName);
    if (viceLoaded)
        viceLoaded();
    if (soundsPaused)
        soundsPaused(false);
}
