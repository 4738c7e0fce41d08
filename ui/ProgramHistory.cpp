// The running program's side of the quit attempts: what the History window shows, starting again,
// the attempt a typed quit moment ends, and the data file's quit details and options.

#include "ui/Program.h"

#include "desktop/MilestoneNotifications.h"
#include "desktop/skin/SkinColours.h"
#include "settings/HistoryExport.h"
#include "settings/IniText.h"
#include "settings/ViceSettings.h"
#include "ui/OptionsMenu.h"
#include "ui/StartAgainDialog.h"
#include "vices/ViceCaptions.h"
#include "vices/ViceCatalogue.h"

#include <QAction>
#include <QJsonObject>

#include <algorithm>

namespace {

// A data file's settings as the file can hold them: each a text on one line under a usable key;
// nothing when any is not.
std::optional<SettingsFile::KeyValues> StorableValues(const QString &section, const QJsonObject &values)
{
    SettingsFile::KeyValues pairs;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString text = it.value().toString();
        if (!it.value().isString() || text.size() > IniText::kMaxValueLength || text.contains(u'\n')
            || text.contains(u'\r'))
            return std::nullopt;
        pairs.append({it.key(), text});
    }
    if (!IniText::whyUnstorable(section, pairs).isEmpty())
        return std::nullopt;
    return pairs;
}

// The options of a data file as the user knows them, each with the keys it is kept under: the
// hotpaste key's four go together, since half of one combination and half of another make a third.
struct TravellingOption
{
    const char *name;
    QStringList keys;
};
const QList<TravellingOption> &TravellingOptions()
{
    static const QList<TravellingOption> options{
        {QT_TRANSLATE_NOOP("Program", "Icon Speed"), {QLatin1String(ProgramKey::iconSpeed)}},
        {QT_TRANSLATE_NOOP("Program", "Sound Effects"), {QLatin1String(ProgramKey::soundEffects)}},
        {QT_TRANSLATE_NOOP("Program", "Hotpaste Key"),
         {QLatin1String(ProgramKey::hotKeyAlt), QLatin1String(ProgramKey::hotKeyCtrl),
          QLatin1String(ProgramKey::hotKeyShift), QLatin1String(ProgramKey::hotKeyCode)}},
        {QT_TRANSLATE_NOOP("Program", "Milestone Notifications"), {QLatin1String(ProgramKey::milestoneNotifications)}},
        {QT_TRANSLATE_NOOP("Program", "Skin"), {QLatin1String(ProgramKey::skin)}},
        {QT_TRANSLATE_NOOP("Program", "Show Meters"), {QLatin1String(ProgramKey::showMeters)}},
        {QT_TRANSLATE_NOOP("Program", "Language"), {QLatin1String(ProgramKey::language)}},
    };
    return options;
}

} // namespace

void Program::wireHistory()
{
    m_historyEntry.setWindowDresser(
        [this](QWidget *w) { m_skinner.addWindow(w, TitleBar::MinimiseButton | TitleBar::CloseButton); });
    m_historyEntry.setDialogDresser([this](QWidget *w) { m_skinner.addWindow(w, TitleBar::CloseButton); });
    m_startAgain->setObjectName(QStringLiteral("startAgainEntry"));
    connect(m_startAgain, &QAction::triggered, this, &Program::startAgain);
    m_menu->addProgramEntry(m_startAgain);
    m_menu->addProgramEntry(m_historyEntry.entry());
    // The window menu's entries each have a mnemonic; the Options menu's have none.
    auto *windowEntry = new QAction(tr("&Start Again..."), m_window.get());
    windowEntry->setObjectName(QStringLiteral("startAgainWindowEntry"));
    connect(windowEntry, &QAction::triggered, this, &Program::startAgain);
    m_skinner.addWindowMenuEntry(m_window.get(), windowEntry);
    connect(&m_skinner, &Skinner::skinChanged, &m_historyEntry, &HistoryEntry::reload);
}

AttemptDetails Program::currentDetails() const
{
    const QuitDetails &quit = m_model.quit();
    const QuitEntries &entered = quit.entered;
    const ViceLook &look = m_vices.look();
    AttemptDetails d;
    d.vice = m_vices.viceName();
    d.viceName = m_vices.currentVice().vice;
    d.amountText = entered.amountText;
    d.periodCaption = entered.periodOption >= 0 ? look.periodCaptions[entered.periodOption == 0 ? 0 : 1] : QString();
    d.periodDays = quit.periodDays;
    d.priceText = entered.priceText;
    d.price = quit.price;
    d.currency = Currency::ofLocale();
    // With neither pack chosen, the second counts.
    d.packSize = look.packCaptions[entered.packOption == 0 ? 0 : 1];
    d.slippageText = entered.slippageText;
    return d;
}

bool Program::keepEndedAttempt(OleDate start, OleDate end, AttemptEnding ending, const QString &note)
{
    // An attempt that had not begun ended nothing.
    if (end.seconds() <= start.seconds())
        return false;
    Attempt a = CountAttempt(currentDetails(), LocalMoment::at(start), LocalMoment::at(end), ending, note);
    const bool kept = m_history.add(a);
    m_historyEntry.reload();
    return kept;
}

void Program::settleQuitMoment(std::optional<OleDate> setAt)
{
    m_quitEdits.reset(m_model.quit().quitMoment(), setAt);
}

void Program::keepAttemptEndedByTyping(const std::optional<EndedAttempt> &ended)
{
    if (ended)
        keepEndedAttempt(ended->start, ended->end, AttemptEnding::DateTyped);
}

void Program::startAgain()
{
    m_alwaysOnTop.runModal([this] {
        // An attempt under way ends no earlier than a second after it began, so that it is kept
        // with its slippage; a quit moment still ahead has no attempt to end.
        const OleDate now = m_clock.now();
        const std::optional<OleDate> earliest =
            m_model.quit().quitMoment().seconds() < now.seconds() ? std::optional(m_model.quit().quitMoment().addSeconds(1)) : std::nullopt;
        StartAgainDialog dialog(m_clock, earliest, m_window.get());
        m_skinner.addWindow(&dialog, TitleBar::CloseButton);
        if (dialog.exec() != QDialog::Accepted || m_unloaded)
            return;
        // A quit moment being typed is over: what it ended is kept before the new start.
        keepAttemptEndedByTyping(m_quitEdits.settle());
        const OleDate start = dialog.start();
        const bool begun = start.seconds() > m_model.quit().quitMoment().seconds();
        // An attempt the file would not take stays the one under way, rather than being lost; the
        // settings file has told why.
        if (!keepEndedAttempt(m_model.quit().quitMoment(), start, AttemptEnding::StartedAgain, dialog.note()) && begun)
            return;
        // As a typed quit moment: the meters and milestones count from the new start.
        m_window->setQuitDate(start.date());
        m_window->setQuitTime(start.time());
        m_window->setSlippageText(QStringLiteral("0"));
        settleQuitMoment(m_clock.now());
        m_vices.SaveViceSettings();
        m_historyEntry.reload();
    });
}

// ---- HistorySource

QString Program::vice() const { return m_vices.viceName(); }

std::optional<QString> Program::knownVice(const QString &name) const
{
    const auto &list = ViceListTexts();
    auto known = std::find(list.begin(), list.end(), name);
    if (known == list.end())
        known = std::find_if(list.begin(), list.end(),
                             [&name](const QString &v) { return v.compare(name, Qt::CaseInsensitive) == 0; });
    return known == list.end() ? std::nullopt : std::optional(*known);
}

std::optional<Attempt> Program::currentAttempt() const
{
    return CountAttempt(currentDetails(), LocalMoment::at(m_model.quit().quitMoment()), LocalMoment::at(m_clock.now()),
                        AttemptEnding::StartedAgain);
}

int Program::timeUnit() const { return m_model.timeUnit(); }

QString Program::unitsHeading() const
{
    // What the attempts saved, whichever way the meters count now.
    const CurrentVice &v = m_vices.currentVice();
    return UnitsNotConsumedCaption(v.vice, v.verb);
}

HistoryColours Program::colours() const
{
    const Skin *skin = m_skinner.currentSkin();
    if (!skin)
        return HistoryColours::ofPalette(m_window->palette());
    const QPalette &palette = m_window->palette();
    const SkinColourPair pair =
        SkinColoursFor(skin, palette.color(QPalette::Window), palette.color(QPalette::WindowText));
    return HistoryColours::ofSkin(pair.background, pair.text);
}

void Program::completeExport(DataDocument &document) const
{
    // What the window holds goes out, as the settings file keeps it.
    WriteStoredVice(m_settings, m_vices.viceName(), m_vices.storedVice());
    WriteProgramSettings(m_settings, optionsToSave());
    AddStoredSettings(document, m_settings.text(), QStringList(ViceListTexts().begin(), ViceListTexts().end()));
}

ImportReport Program::imported(const DataDocument &document)
{
    ImportReport report;
    takeImportedQuitDetails(document, report);
    takeImportedOptions(document.options, report);
    return report;
}

ViceDefaults Program::defaultsOf(const QString &vice) const
{
    if (vice.compare(m_vices.viceName(), Qt::CaseInsensitive) == 0)
        return m_vices.defaults();
    for (size_t i = 0; i < ViceCatalogue().size(); ++i) {
        if (ViceListTexts()[i].compare(vice, Qt::CaseInsensitive) == 0) {
            const ViceDefinition d = DefinitionOf(ViceCatalogue()[i]);
            return {d.quantity, d.slippage, d.price};
        }
    }
    const ViceDefinition d = LoadCustomViceDefinition(m_settings, kCustomViceName);
    return {d.quantity, d.slippage, d.price};
}

void Program::takeImportedQuitDetails(const DataDocument &document, ImportReport &report)
{
    // What typing had ended is kept first, as it is before every other change of the quit details.
    keepAttemptEndedByTyping(m_quitEdits.settle());
    // A vice's quit details come in where this file has none of the vice's own: none at all, or
    // still what the first start gave it (a first start writes the vice it shows at once), with
    // no attempt of its own. Different ones set here stay, so that nothing here is lost, and a
    // second import finds the file's all here.
    const std::optional<OleDate> firstStart = ReadFirstStartRecord(m_settings);
    const QList<Attempt> imported = document.attempts();
    const QList<Attempt> kept = m_history.attempts();
    bool currentTaken = false;
    for (const ViceData &v : document.vices) {
        if (v.quitDetails.isEmpty()
            || std::find(ViceListTexts().begin(), ViceListTexts().end(), v.vice) == ViceListTexts().end())
            continue;
        const std::optional<SettingsFile::KeyValues> values = StorableValues(v.vice, v.quitDetails);
        if (!values)
            continue;
        const bool current = v.vice.compare(m_vices.viceName(), Qt::CaseInsensitive) == 0;
        if (current || !StoredSectionValues(m_settings.text(), v.vice).isEmpty()) {
            const ViceDefaults defaults = defaultsOf(v.vice);
            const StoredVice here =
                current ? m_vices.storedVice() : ReadStoredVice(m_settings, v.vice, StoredVice(), defaults, m_clock);
            // The section as the file's values would leave it.
            const auto theirValue = [&](const QString &key, const QString &def) {
                for (const auto &[k, value] : *values) {
                    if (k.compare(key, Qt::CaseInsensitive) == 0)
                        return value;
                }
                return m_settings.ReadValue(v.vice, key, def);
            };
            if (SameQuitDetails(here, ReadStoredVice(theirValue, here, defaults, m_clock)))
                continue;
            const bool ownAttempts = std::any_of(kept.cbegin(), kept.cend(), [&](const Attempt &a) {
                return a.details.vice == v.vice && std::none_of(imported.cbegin(), imported.cend(), [&a](const Attempt &i) {
                           return i.sameAttempt(a);
                       });
            });
            if (!firstStart || ownAttempts || !HoldsFirstStartDetails(here, defaults, *firstStart)) {
                report.quitDetailsKept.append(ShownViceName(v.vice));
                continue;
            }
        }
        m_settings.WriteValues(v.vice, *values);
        report.quitDetailsTaken.append(ShownViceName(v.vice));
        currentTaken = currentTaken || current;
    }
    if (!currentTaken)
        return;
    m_engine.PauseEffects();
    m_vices.ApplyVicePreset(m_vices.chosenIndex());
    m_vices.LoadViceSettings(m_vices.viceName());
    takeUpVice();
}

void Program::takeImportedOptions(const QJsonObject &options, ImportReport &report)
{
    // An option comes in where it still has its default here; one set here stays.
    const ProgramOptions inForce = optionsToSave();
    ProgramOptions taken = inForce;
    for (const TravellingOption &option : TravellingOptions()) {
        ProgramOptions theirs = inForce;
        bool inFile = false;
        for (const QString &key : option.keys) {
            const QJsonValue value = options.value(key);
            if (!value.isString() || !StorableValues(kProgramSection, QJsonObject{{key, value}}))
                continue;
            ReadProgramValue(key, value.toString(), theirs);
            inFile = true;
        }
        const auto differs = [&](const ProgramOptions &a, const ProgramOptions &b) {
            return std::any_of(option.keys.cbegin(), option.keys.cend(), [&](const QString &key) {
                return ProgramOptionText(a, key) != ProgramOptionText(b, key);
            });
        };
        if (!inFile || !differs(theirs, inForce))
            continue;
        const bool atDefault = std::all_of(option.keys.cbegin(), option.keys.cend(),
                                           [&](const QString &key) { return ProgramOptionAtDefault(inForce, key); });
        if (!atDefault) {
            report.optionsKept.append(tr(option.name));
            continue;
        }
        for (const QString &key : option.keys)
            ReadProgramValue(key, ProgramOptionText(theirs, key), taken);
        report.optionsTaken.append(tr(option.name));
    }
    if (report.optionsTaken.isEmpty())
        return;
    putOptionsInForce(taken, inForce);
    writeOptions();
}
