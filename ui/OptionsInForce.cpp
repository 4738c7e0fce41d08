/*
 * Keeps the program-wide options in step between the settings file and the parts that hold them.
 * Start-up reads the file into m_options and m_inFile; from then on inForce() gathers the present
 * values from the parts, and write() stores them and remembers them in m_inFile. Changes from
 * another program or from a data file end in putInForce(), which compares two sets of options and
 * touches only the parts whose option differs. readAtStart() has to come first, since inForce()
 * starts from m_options.
 */
#include "ui/OptionsInForce.h"

#include "desktop/MilestoneNotifications.h"
#include "desktop/TrayAnimation.h"
#include "settings/HistoryExport.h"
#include "ui/AlwaysOnTop.h"
#include "ui/HistorySource.h"
#include "ui/HotKeyBox.h"
#include "ui/HotPasteKey.h"
#include "ui/MainWindow.h"
#include "ui/Meters.h"
#include "ui/WindowPlacement.h"
#include "ui/skin/Skinner.h"
#include "vices/ViceSwitcher.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <algorithm>
#include <utility>

namespace {

// The options of a data file as the user knows them, each with the keys it is kept under: the
// hotpaste key's four go together, since half of one combination and half of another make a third.
struct TravellingOption
{
    // Untranslated source text, which is also the lookup key in the "Program" context;
    // takeImported() translates it when it names the option in the report.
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

OptionsInForce::OptionsInForce(SettingsFile &settings, const OptionHolders &holders)
    : m_settings(settings), m_parts(holders)
{
}

void OptionsInForce::readAtStart()
{
    // The file is read over this starting set: the defaults plus the vice name already held, which
    // a first start has set just before.
    m_options = ProgramOptions();
    m_options.viceName = m_parts.vices.viceName();
    ReadProgramSettings(m_settings, m_options);
    m_inFile = m_options;
    m_parts.window.setSoundEffectsChecked(m_options.soundEffects);
    m_parts.meters.engine().setSoundsOn(m_options.soundEffects);
    m_parts.hotKeyBox.load(m_options.hotKey);
    m_parts.vices.setViceName(m_options.viceName);
    // The fold flags are optional: for a side the file says nothing about, value_or() passes the
    // placement's own present state back to it.
    m_parts.placement.setFold(m_options.windowWide.value_or(m_parts.placement.wide()),
                              m_options.windowTall.value_or(m_parts.placement.tall()));
    m_parts.notifications.setEnabled(m_options.milestoneNotifications);
}

void OptionsInForce::showMeters(bool meters)
{
    m_parts.window.setMetersChecked(meters);
    m_parts.meters.showMetersOrWords(meters);
}

ProgramOptions OptionsInForce::inForce() const
{
    // Starting from m_options carries along what no part gives back, such as the language; the
    // lines below replace their fields with the parts' present values.
    ProgramOptions o = m_options;
    o.hotKey = m_parts.hotKeyBox.hotKey();
    o.hotKeyUnavailableTold = m_parts.hotPaste.toldUnavailable();
    o.hotKeyNotHeldTold = m_parts.hotPaste.toldNotHeld();
    o.iconSpeed = m_parts.animation.speed();
    o.soundEffects = m_parts.meters.model().soundsOn();
    o.viceName = m_parts.vices.viceName();
    const QPointF place = m_parts.placement.place();
    o.windowPlace = {place.x(), place.y()};
    o.windowVisible = m_parts.window.isVisible();
    o.alwaysOnTop = m_parts.alwaysOnTop.setting();
    o.windowWide = m_parts.placement.wide();
    o.windowTall = m_parts.placement.tall();
    o.milestoneNotifications = m_parts.notifications.isEnabled();
    o.skin = m_parts.skinner.skinChoice();
    o.showMeters = m_parts.meters.model().metersShown();
    return o;
}

void OptionsInForce::write()
{
    // m_inFile takes the very set that is written, so the next outside change is compared with
    // what was last stored, not with the start-up values.
    m_inFile = inForce();
    WriteProgramSettings(m_settings, m_inFile);
}

void OptionsInForce::takeOutsideChange()
{
    // Reading over the last known contents of the file leaves just the outside edits as
    // differences. Say the file had speed 1, the user has chosen 2 here without a save yet, and
    // another program changes the skin: stored and m_inFile both say 1, so the 2 stays and only
    // the skin is applied.
    ProgramOptions stored = m_inFile;
    ReadProgramSettings(m_settings, stored);
    putInForce(stored, std::exchange(m_inFile, stored));
}

void OptionsInForce::takeImported(const QJsonObject &options, ImportReport &report)
{
    const ProgramOptions inForceNow = inForce();
    ProgramOptions taken = inForceNow;
    for (const TravellingOption &option : TravellingOptions()) {
        // Each option is tried on its own copy of the present values, so one that is turned down
        // leaves no trace in taken.
        ProgramOptions theirs = inForceNow;
        bool inFile = false;
        for (const QString &key : option.keys) {
            const QJsonValue value = options.value(key);
            // A key that is absent, not a string or not storable is passed over, and theirs keeps
            // the present value for it.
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
        if (!inFile || !differs(theirs, inForceNow))
            continue;
        // The group is judged as a whole: for the hotpaste key, one of the four away from its
        // default is enough to keep the user's combination and report it as kept.
        const bool atDefault = std::all_of(option.keys.cbegin(), option.keys.cend(),
                                           [&](const QString &key) { return ProgramOptionAtDefault(inForceNow, key); });
        const QString shownName = QCoreApplication::translate("Program", option.name);
        if (!atDefault) {
            report.optionsKept.append(shownName);
            continue;
        }
        for (const QString &key : option.keys)
            ReadProgramValue(key, ProgramOptionText(theirs, key), taken);
        report.optionsTaken.append(shownName);
    }
    if (report.optionsTaken.isEmpty())
        return;
    // write() gathers from the parts, so the taken values must be in force before it; the other
    // way round it would store the old ones.
    putInForce(taken, inForceNow);
    write();
}

void OptionsInForce::putInForce(const ProgramOptions &stored, const ProgramOptions &before)
{
    const auto changed = [&](auto member) { return stored.*member != before.*member; };
    if (changed(&ProgramOptions::soundEffects)) {
        m_parts.window.setSoundEffectsChecked(stored.soundEffects);
        m_parts.meters.engine().setSoundsOn(stored.soundEffects);
    }
    if (changed(&ProgramOptions::showMeters))
        showMeters(stored.showMeters);
    if (changed(&ProgramOptions::iconSpeed))
        m_parts.animation.chooseSpeed(stored.iconSpeed);
    if (changed(&ProgramOptions::alwaysOnTop))
        m_parts.alwaysOnTop.setOn(stored.alwaysOnTop);
    if (changed(&ProgramOptions::milestoneNotifications))
        m_parts.notifications.setEnabled(stored.milestoneNotifications);
    if (changed(&ProgramOptions::skin))
        m_parts.skinner.setSkin(stored.skin);
    if (changed(&ProgramOptions::hotKey)) {
        m_parts.hotKeyBox.load(stored.hotKey);
        m_parts.hotKeyBox.showStoredKey();
    }
    // Read at start-up only; kept so that the next save does not put the old one back.
    if (changed(&ProgramOptions::language))
        m_options.language = stored.language;
    if (changed(&ProgramOptions::viceName))
        m_parts.window.selectVice(stored.viceName);
}
