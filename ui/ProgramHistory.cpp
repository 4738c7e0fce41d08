// The running program's side of the quit attempts: what the History window shows, starting again,
// the attempt a typed quit moment ends, and the data file's quit details and options.

#include "ui/Program.h"

#include "desktop/MilestoneNotifications.h"
#include "desktop/skin/SkinColours.h"
#include "settings/HistoryExport.h"
#include "settings/IniText.h"
#include "ui/OptionsMenu.h"
#include "ui/StartAgainDialog.h"
#include "vices/ViceCatalogue.h"

#include <QAction>
#include <QJsonObject>

#include <algorithm>

namespace {

// The options a data file carries to another machine; the window's place and state, and what the
// program learnt about this desktop, stay with the machine they belong to.
const QStringList &TravellingOptions()
{
    static const QStringList keys{
        QLatin1String(ProgramKey::iconSpeed),  QLatin1String(ProgramKey::soundEffects),
        QLatin1String(ProgramKey::hotKeyAlt),  QLatin1String(ProgramKey::hotKeyCtrl),
        QLatin1String(ProgramKey::hotKeyShift), QLatin1String(ProgramKey::hotKeyCode),
        QLatin1String(ProgramKey::milestoneNotifications), QLatin1String(ProgramKey::skin),
        QLatin1String(ProgramKey::showMeters), QLatin1String(ProgramKey::language),
    };
    return keys;
}

// The keys of a section as the file holds them, each once, with the values a read gives.
SettingsFile::KeyValues SectionValues(const QByteArray &text, const QString &section)
{
    SettingsFile::KeyValues values;
    IniText::LineReader reader(text);
    IniText::Line line;
    bool inSection = false;
    while (reader.next(line)) {
        const QString name =
            QString::fromUtf8(text.constData() + line.nameBegin, line.nameEnd - line.nameBegin);
        if (line.kind == IniText::LineKind::Section) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
        } else if (inSection && line.kind == IniText::LineKind::Key) {
            const bool seen = std::any_of(values.cbegin(), values.cend(), [&name](const auto &kv) {
                return kv.first.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (!seen)
                values.append({name, IniText::readValue(text, section, name).value_or(QString())});
        }
    }
    return values;
}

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

QJsonObject JsonOf(const SettingsFile::KeyValues &values)
{
    QJsonObject o;
    for (const auto &[key, value] : values)
        o.insert(key, value);
    return o;
}

} // namespace

void Program::wireHistory()
{
    m_historyEntry.setWindowDresser(
        [this](QWidget *w) { m_skinner.addWindow(w, TitleBar::MinimiseButton | TitleBar::CloseButton); });
    m_startAgain->setObjectName(QStringLiteral("startAgainEntry"));
    connect(m_startAgain, &QAction::triggered, this, &Program::startAgain);
    m_menu->addProgramEntry(m_startAgain);
    m_menu->addProgramEntry(m_historyEntry.entry());
    m_skinner.addWindowMenuEntry(m_window.get(), m_startAgain);
    connect(&m_skinner, &Skinner::skinChanged, &m_historyEntry, &HistoryEntry::reload);
}

AttemptDetails Program::currentDetails() const
{
    const QuitInputs &typed = m_state.quit.typed;
    AttemptDetails d;
    d.vice = m_vices.viceName();
    d.viceName = m_vices.currentVice().vice;
    d.amountText = typed.amountText;
    d.periodCaption = typed.periodOption >= 0 ? m_window->periodCaption(typed.periodOption) : QString();
    d.periodDays = m_state.periodFactor;
    d.priceText = typed.priceText;
    d.price = m_state.quit.price;
    d.currency = Currency::ofLocale();
    d.packSize = typed.packCaption;
    d.slippageText = typed.slippageText;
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
    m_quitEdits.reset(m_state.quitMoment, setAt);
}

void Program::keepAttemptEndedByTyping(const std::optional<EndedAttempt> &ended)
{
    if (ended)
        keepEndedAttempt(ended->start, ended->end, AttemptEnding::DateTyped);
}

void Program::startAgain()
{
    m_alwaysOnTop.runModal([this] {
        StartAgainDialog dialog(m_clock, m_window.get());
        m_skinner.addWindow(&dialog, TitleBar::CloseButton);
        if (dialog.exec() != QDialog::Accepted || m_unloaded)
            return;
        // A quit moment being typed is over: what it ended is kept before the new start.
        keepAttemptEndedByTyping(m_quitEdits.settle());
        const OleDate start = dialog.start();
        const bool begun = start.seconds() > m_state.quitMoment.seconds();
        // An attempt the file would not take stays the one under way, rather than being lost; the
        // settings file has told why.
        if (!keepEndedAttempt(m_state.quitMoment, start, AttemptEnding::StartedAgain, dialog.note()) && begun)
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

std::optional<Attempt> Program::currentAttempt() const
{
    return CountAttempt(currentDetails(), LocalMoment::at(m_state.quitMoment), LocalMoment::at(m_clock.now()),
                        AttemptEnding::StartedAgain);
}

int Program::timeUnit() const { return m_state.timeUnit; }

QString Program::unitsHeading() const { return m_state.unitsHeading; }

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
    const QByteArray text = m_settings.text();
    for (const QString &vice : ViceListTexts()) {
        const SettingsFile::KeyValues values = SectionValues(text, vice);
        if (values.isEmpty())
            continue;
        auto kept = std::find_if(document.vices.begin(), document.vices.end(),
                                 [&vice](const ViceData &v) { return v.vice == vice; });
        if (kept == document.vices.end())
            kept = document.vices.insert(document.vices.end(), ViceData{vice, {}, {}});
        kept->quitDetails = JsonOf(values);
    }
    SettingsFile::KeyValues options;
    for (const QString &key : TravellingOptions()) {
        const std::optional<QString> value = IniText::readValue(text, kProgramSection, key);
        if (value)
            options.append({key, *value});
    }
    document.options = JsonOf(options);
}

void Program::imported(const DataDocument &document)
{
    takeImportedQuitDetails(document.vices);
    takeImportedOptions(document.options);
}

void Program::takeImportedQuitDetails(const QList<ViceData> &vices)
{
    // A vice's quit details come in only where this file has none of its own: what is here stays,
    // and a second import finds them all here.
    bool currentTaken = false;
    for (const ViceData &v : vices) {
        if (v.quitDetails.isEmpty()
            || std::find(ViceListTexts().begin(), ViceListTexts().end(), v.vice) == ViceListTexts().end()
            || !SectionValues(m_settings.text(), v.vice).isEmpty())
            continue;
        const std::optional<SettingsFile::KeyValues> values = StorableValues(v.vice, v.quitDetails);
        if (!values)
            continue;
        m_settings.WriteValues(v.vice, *values);
        currentTaken = currentTaken || v.vice.compare(m_vices.viceName(), Qt::CaseInsensitive) == 0;
    }
    if (!currentTaken)
        return;
    m_engine.PauseEffects();
    m_vices.ApplyVicePreset(m_window->chosenViceIndex());
    m_vices.LoadViceSettings(m_vices.viceName());
    takeUpVice();
}

void Program::takeImportedOptions(const QJsonObject &options)
{
    const QByteArray text = m_settings.text();
    SettingsFile::KeyValues taken;
    for (const QString &key : TravellingOptions()) {
        const std::optional<SettingsFile::KeyValues> value =
            StorableValues(kProgramSection, QJsonObject{{key, options.value(key)}});
        if (options.contains(key) && value && !IniText::readValue(text, kProgramSection, key))
            taken.append(value->first());
    }
    if (taken.isEmpty())
        return;
    m_settings.WriteValues(kProgramSection, taken);
    // Read by the file's own rules, so that a value it cannot take leaves the option as it is.
    ProgramOptions read = optionsToSave();
    ReadProgramSettings(m_settings, read);
    const auto isTaken = [&taken](const char *key) {
        return std::any_of(taken.cbegin(), taken.cend(),
                           [key](const auto &kv) { return kv.first == QLatin1String(key); });
    };
    if (isTaken(ProgramKey::soundEffects)) {
        m_window->setSoundEffectsChecked(read.soundEffects);
        m_engine.setSoundsOn(read.soundEffects);
    }
    if (isTaken(ProgramKey::iconSpeed))
        m_animation.chooseSpeed(read.iconSpeed);
    if (isTaken(ProgramKey::milestoneNotifications))
        m_notifications->setEnabled(read.milestoneNotifications);
    if (isTaken(ProgramKey::showMeters)) {
        m_window->setMetersChecked(read.showMeters);
        ApplyShowMeters();
    }
    if (isTaken(ProgramKey::hotKeyAlt) || isTaken(ProgramKey::hotKeyCtrl) || isTaken(ProgramKey::hotKeyShift)
        || isTaken(ProgramKey::hotKeyCode)) {
        m_hotKeyBox.load(read.hotKey());
        m_hotKeyBox.showStoredKey();
    }
    if (isTaken(ProgramKey::language))
        m_options.language = read.language; // the windows speak it from the next start
    if (isTaken(ProgramKey::skin))
        m_skinner.setSkin(read.skin);
}
