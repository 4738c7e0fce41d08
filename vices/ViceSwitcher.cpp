/*
 * Keeps the current vice's section in the settings file, the meters' model and the window behind
 * ViceView in step. The model sits in the middle: storedVice() gathers the quit details from it
 * for saving, and loading fills it before the window shows them. A switch saves, applies, then
 * loads, because applying puts default amount, price and slippage in place and loading lays the
 * stored details over them. m_inFile remembers the file's side, so that an outside change can be
 * merged with unsaved edits. The custom vice editor stores its definition and then takes the same
 * path.
 */
#include "vices/ViceSwitcher.h"

#include "engine/LocaleText.h"
#include "settings/ProgramSettings.h"
#include "vices/ViceCaptions.h"

#include <QCoreApplication>

// m_look is built from m_current, which works because the class declares m_current first. The four
// arguments are kept as references and must outlive the switcher.
ViceSwitcher::ViceSwitcher(SettingsFile &settings, ViceView &view, MeterModel &model, const Clock &clock)
    : m_settings(settings), m_view(view), m_model(model), m_clock(clock),
      m_current(DefinitionOf(ViceCatalogue()[0])), m_look(ViceLookOf(m_current, false))
{
    m_model.applyVice(MeteredViceOf(m_current));
}

void ViceSwitcher::ApplyVicePreset(int index)
{
    const bool custom = index < 0 || index >= int(ViceCatalogue().size());
    if (!custom) {
        m_current = DefinitionOf(ViceCatalogue()[size_t(index)]);
    } else {
        m_viceName = kCustomViceName;
        LoadCustomVice();
    }

    // With no stored name the method ends here: m_current already holds the new vice, while window
    // and model keep the previous one.
    const QString stored = ReadStoredViceName(m_settings);
    if (stored.isEmpty())
        return;
    m_viceName = IsEarlierCustomViceName(stored) ? kCustomViceName : stored;

    m_look = ViceLookOf(m_current, custom, m_look);
    m_view.showVice(m_look);
    m_model.applyVice(MeteredViceOf(m_current));
    // Quit date, time, pack and period options stay as the model has them; just the three texts
    // below go to the vice's defaults.
    StoredVice withDefaults = storedVice();
    withDefaults.priceText = m_current.price;
    withDefaults.amountText = m_current.quantity;
    withDefaults.slippageText = m_current.slippage;
    m_model.setEntries(withDefaults);
    m_view.showQuitDetails(withDefaults);
    UpdateViceCaptions();
}

bool ViceSwitcher::SwitchVice(int index, const QString &listText, bool startingUp)
{
    m_chosenIndex = index;
    if (!startingUp) {
        // Saving comes first: it writes the model's details under m_viceName, and the two calls
        // below change both.
        SaveViceSettings();
        ApplyVicePreset(index);
        LoadViceSettings(listText);
    }
    // Set after ApplyVicePreset, which rebuilds m_look.
    m_look.windowCaption = ViceWindowCaption(listText, index == kCustomViceIndex);
    m_look.editAvailable = index == kCustomViceIndex;
    m_view.showVice(m_look);
    return !startingUp;
}

void ViceSwitcher::LoadCustomVice()
{
    m_current = LoadCustomViceDefinition(m_settings, m_viceName);
}

void ViceSwitcher::UpdateViceCaptions()
{
    const MeterHeadings headings = MeterHeadingsFor(m_model, m_clock.now());
    m_model.setHeadings(headings);
    m_view.showMeterHeadings(headings);
}

void ViceSwitcher::enterQuitDetails(const QuitEntries &entries)
{
    m_model.setEntries(entries);
}

StoredVice ViceSwitcher::storedVice() const
{
    StoredVice v;
    // The cast assigns the QuitEntries part alone; the time unit and milestones live elsewhere in
    // the model and are added below.
    static_cast<QuitEntries &>(v) = m_model.quit().entered;
    v.timeUnit = m_model.timeUnit();
    v.milestones = m_model.milestones();
    return v;
}

void ViceSwitcher::SaveViceSettings()
{
    const StoredVice saved = storedVice();
    WriteStoredVice(m_settings, m_viceName, saved);
    // After a failed write m_inFile keeps its old values, so the details still count as unsaved
    // and LoadOutsideChange goes on keeping them.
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
    show(v);
    // Taken back from the model, not from v, so that an input the window holds otherwise doesn't
    // pass for a user's edit later.
    m_inFile = storedVice();
    m_inFile.milestones = v.milestones;
}

void ViceSwitcher::show(const StoredVice &vice)
{
    m_model.load(vice, vice.timeUnit, vice.milestones);
    // The window may hold an input otherwise (a date outside the ones it takes): its handling
    // takes what it holds into the model.
    m_view.showQuitDetails(vice);
    UpdateViceCaptions();
}

namespace {

// Calls each(member) for every detail of a vice's section.
template <typename Each>
void forEachDetail(Each each)
{
    // A detail missing from this list would lose its unsaved change in LoadOutsideChange, which
    // takes the file's value for whatever isn't compared.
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
        // Say the amount was last read as 20 and the file now has 25. A window still at 20 takes
        // 25; one where the user typed 15 keeps 15.
        if (window.*member != m_inFile.*member)
            shown.*member = window.*member;
    });
    show(shown);
    // The details kept are still the user's unsaved changes against what the file holds now.
    StoredVice inFile = storedVice();
    inFile.milestones = shown.milestones;
    // In that example m_inFile gets 25 beside the 15 shown, so a further outside change keeps the
    // 15 too.
    forEachDetail([&](auto member) {
        if (shown.*member != file.*member)
            inFile.*member = file.*member;
    });
    m_inFile = inFile;
}

CustomViceEditorLogic::CustomViceEditorLogic(ViceSwitcher &switcher, SettingsFile &settings)
    : m_switcher(switcher), m_settings(settings)
{
}

CustomViceFields CustomViceEditorLogic::open()
{
    m_switcher.LoadCustomVice();
    const CurrentVice &c = m_switcher.currentVice();
    // Filled by position: the order must be that of CustomViceFields, whose members are all
    // QString, so a swapped pair could go unnoticed.
    CustomViceFields f{c.vice, c.verb, c.firstPeriod, c.container, c.firstPackSize, c.price, c.quantity};
    if (m_switcher.chosenIndex() == kCustomViceIndex && m_switcher.viceName() == kCustomViceName) {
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
    return m_switcher.firstPeriodDays();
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
    // The length is stored with the words, so a period the program can't read keeps the length
    // counted until now.
    if (const std::optional<double> days = countedLength(f.period))
        d.periodDays = PeriodLengthText(*days);
    SaveCustomViceDefinition(m_settings, kCustomViceName, d);
    if (soundsPaused)
        soundsPaused(true);

    // The pack chosen stays while its size does: OK without an edit changes no figure.
    QuitEntries entries = m_switcher.storedVice();
    // The look still has the captions from before this edit, as ApplyVicePreset runs further down.
    // With "20" there and "25" typed, the choice returns to the first pack.
    if (m_switcher.look().packCaptions[0] != f.packSize)
        entries.packOption = 0;
    entries.priceText = f.price;
    // The typed quantity is per the typed period, which is the first option.
    entries.periodOption = 0;
    entries.amountText = f.quantity;
    m_switcher.enterQuitDetails(entries);

    // Saved before ApplyVicePreset puts defaults into the model; LoadViceSettings then brings the
    // saved details back. The definition must already be stored by then, as ApplyVicePreset reads
    // it from the settings.
    m_switcher.SaveViceSettings();
    m_switcher.ApplyVicePreset(kCustomViceIndex);
    m_switcher.LoadViceSettings(kCustomViceName);
    if (viceLoaded)
        viceLoaded();
    if (soundsPaused)
        soundsPaused(false);
}
