#include "ui/QuitAttempts.h"

#include "desktop/skin/SkinColours.h"
#include "engine/MeterModel.h"
#include "settings/HistoryExport.h"
#include "settings/ViceSettings.h"
#include "ui/AlwaysOnTop.h"
#include "ui/MainWindow.h"
#include "ui/OptionsInForce.h"
#include "ui/ProgramPhase.h"
#include "ui/StartAgainDialog.h"
#include "ui/skin/Skinner.h"
#include "vices/ViceCaptions.h"
#include "vices/ViceCatalogue.h"
#include "vices/ViceSwitcher.h"

#include <algorithm>

QuitAttempts::QuitAttempts(const AttemptParts &parts, QObject *parent)
    : QObject(parent), m_parts(parts), m_history(parts.settings), m_quitEdits(parts.clock)
{
}

AttemptDetails QuitAttempts::currentDetails() const
{
    const QuitDetails &quit = m_parts.model.quit();
    const QuitEntries &entered = quit.entered;
    const ViceLook &look = m_parts.vices.look();
    AttemptDetails d;
    d.vice = m_parts.vices.viceName();
    d.viceName = m_parts.vices.currentVice().vice;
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

bool QuitAttempts::keepEndedAttempt(OleDate start, OleDate end, AttemptEnding ending, const QString &note)
{
    // An attempt that had not begun ended nothing.
    if (end.seconds() <= start.seconds())
        return false;
    Attempt a = CountAttempt(currentDetails(), LocalMoment::at(start), LocalMoment::at(end), ending, note);
    const bool kept = m_history.add(a);
    Q_EMIT attemptsChanged();
    return kept;
}

void QuitAttempts::settleQuitMoment(std::optional<OleDate> setAt)
{
    m_quitEdits.reset(m_parts.model.quit().quitMoment(), setAt);
}

void QuitAttempts::quitMomentTyped() { m_quitEdits.edited(m_parts.model.quit().quitMoment()); }

void QuitAttempts::followTyping() { keepAttemptEndedByTyping(m_quitEdits.poll()); }

void QuitAttempts::settleTyping() { keepAttemptEndedByTyping(m_quitEdits.settle()); }

void QuitAttempts::keepAttemptEndedByTyping(const std::optional<EndedAttempt> &ended)
{
    if (ended)
        keepEndedAttempt(ended->start, ended->end, AttemptEnding::DateTyped);
}

void QuitAttempts::startAgain()
{
    m_parts.alwaysOnTop.runModal([this] {
        // An attempt under way ends no earlier than a second after it began, so that it is kept
        // with its slippage; a quit moment still ahead has no attempt to end.
        const OleDate now = m_parts.clock.now();
        const OleDate quitMoment = m_parts.model.quit().quitMoment();
        const std::optional<OleDate> earliest =
            quitMoment.seconds() < now.seconds() ? std::optional(quitMoment.addSeconds(1)) : std::nullopt;
        StartAgainDialog dialog(m_parts.clock, earliest, &m_parts.window);
        m_parts.skinner.addWindow(&dialog, TitleBar::CloseButton);
        if (dialog.exec() != QDialog::Accepted || m_parts.phase.ended())
            return;
        // A quit moment being typed is over: what it ended is kept before the new start.
        settleTyping();
        const OleDate start = dialog.start();
        const OleDate underWaySince = m_parts.model.quit().quitMoment();
        const bool begun = start.seconds() > underWaySince.seconds();
        // An attempt the file would not take stays the one under way, rather than being lost; the
        // settings file has told why.
        if (!keepEndedAttempt(underWaySince, start, AttemptEnding::StartedAgain, dialog.note()) && begun)
            return;
        // As a typed quit moment: the meters and milestones count from the new start.
        m_parts.window.setQuitDate(start.date());
        m_parts.window.setQuitTime(start.time());
        m_parts.window.setSlippageText(QStringLiteral("0"));
        settleQuitMoment(m_parts.clock.now());
        m_parts.vices.SaveViceSettings();
        Q_EMIT attemptsChanged();
    });
}

// ---- HistorySource

QString QuitAttempts::vice() const { return m_parts.vices.viceName(); }

std::optional<QString> QuitAttempts::knownVice(const QString &name) const
{
    const auto &list = ViceListTexts();
    auto known = std::find(list.begin(), list.end(), name);
    if (known == list.end())
        known = std::find_if(list.begin(), list.end(),
                             [&name](const QString &v) { return v.compare(name, Qt::CaseInsensitive) == 0; });
    return known == list.end() ? std::nullopt : std::optional(*known);
}

std::optional<Attempt> QuitAttempts::currentAttempt() const
{
    return CountAttempt(currentDetails(), LocalMoment::at(m_parts.model.quit().quitMoment()),
                        LocalMoment::at(m_parts.clock.now()), AttemptEnding::StartedAgain);
}

int QuitAttempts::timeUnit() const { return m_parts.model.timeUnit(); }

QString QuitAttempts::unitsHeading() const
{
    // What the attempts saved, whichever way the meters count now.
    const CurrentVice &v = m_parts.vices.currentVice();
    return UnitsNotConsumedCaption(v.vice, v.verb);
}

HistoryColours QuitAttempts::colours() const
{
    const QPalette &palette = m_parts.window.palette();
    const Skin *skin = m_parts.skinner.currentSkin();
    if (!skin)
        return HistoryColours::ofPalette(palette);
    const SkinColourPair pair =
        SkinColoursFor(skin, palette.color(QPalette::Window), palette.color(QPalette::WindowText));
    return HistoryColours::ofSkin(pair.background, pair.text);
}

void QuitAttempts::completeExport(DataDocument &document) const
{
    // What the window holds goes out, as the settings file keeps it.
    SettingsFile &settings = m_parts.settings;
    WriteStoredVice(settings, m_parts.vices.viceName(), m_parts.vices.storedVice());
    WriteProgramSettings(settings, m_parts.options.inForce());
    AddStoredSettings(document, settings.text(), QStringList(ViceListTexts().begin(), ViceListTexts().end()));
}

ImportReport QuitAttempts::imported(const DataDocument &document)
{
    ImportReport report;
    takeImportedQuitDetails(document, report);
    m_parts.options.takeImported(document.options, report);
    return report;
}

ViceDefaults QuitAttempts::defaultsOf(const QString &vice) const
{
    if (vice.compare(m_parts.vices.viceName(), Qt::CaseInsensitive) == 0)
        return m_parts.vices.defaults();
    for (size_t i = 0; i < ViceCatalogue().size(); ++i) {
        if (ViceListTexts()[i].compare(vice, Qt::CaseInsensitive) == 0) {
            const ViceDefinition d = DefinitionOf(ViceCatalogue()[i]);
            return {d.quantity, d.slippage, d.price};
        }
    }
    const ViceDefinition d = LoadCustomViceDefinition(m_parts.settings, kCustomViceName);
    return {d.quantity, d.slippage, d.price};
}

void QuitAttempts::takeImportedQuitDetails(const DataDocument &document, ImportReport &report)
{
    SettingsFile &settings = m_parts.settings;
    ViceSwitcher &vices = m_parts.vices;
    // What typing had ended is kept first, as it is before every other change of the quit details.
    settleTyping();
    // A vice's quit details come in where this file has none of the vice's own: none at all, or
    // still what the first start gave it (a first start writes the vice it shows at once), with
    // no attempt of its own. Different ones set here stay, so that nothing here is lost, and a
    // second import finds the file's all here.
    const std::optional<OleDate> firstStart = ReadFirstStartRecord(settings);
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
        const bool current = v.vice.compare(vices.viceName(), Qt::CaseInsensitive) == 0;
        if (current || !StoredSectionValues(settings.text(), v.vice).isEmpty()) {
            const ViceDefaults defaults = defaultsOf(v.vice);
            const StoredVice here =
                current ? vices.storedVice() : ReadStoredVice(settings, v.vice, StoredVice(), defaults, m_parts.clock);
            // The section as the file's values would leave it.
            const auto theirValue = [&](const QString &key, const QString &def) {
                for (const auto &[k, value] : *values) {
                    if (k.compare(key, Qt::CaseInsensitive) == 0)
                        return value;
                }
                return settings.ReadValue(v.vice, key, def);
            };
            if (SameQuitDetails(here, ReadStoredVice(theirValue, here, defaults, m_parts.clock)))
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
        settings.WriteValues(v.vice, *values);
        report.quitDetailsTaken.append(ShownViceName(v.vice));
        currentTaken = currentTaken || current;
    }
    if (currentTaken)
        Q_EMIT currentQuitDetailsImported();
}
