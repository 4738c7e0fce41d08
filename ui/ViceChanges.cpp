#include "ui/ViceChanges.h"

#include "ui/AlwaysOnTop.h"
#include "ui/CustomizeDialog.h"
#include "ui/HealthTimelineEntry.h"
#include "ui/HistoryEntry.h"
#include "ui/MainWindow.h"
#include "ui/Meters.h"
#include "ui/ProgramPhase.h"
#include "ui/QuitAttempts.h"
#include "ui/skin/Skinner.h"
#include "vices/ViceCatalogue.h"
#include "vices/ViceSwitcher.h"

ViceChanges::ViceChanges(const ViceFollowers &followers, QObject *parent) : QObject(parent), m_parts(followers) {}

void ViceChanges::loadStored()
{
    ViceSwitcher &vices = m_parts.vices;
    // Selecting it only sets the caption while starting up; the vice is applied and loaded here.
    m_parts.window.selectVice(vices.viceName());
    m_parts.meters.engine().setSoundsPaused(true);
    vices.ApplyVicePreset(vices.chosenIndex());
    vices.LoadViceSettings(QString());
}

void ViceChanges::takeUpStored()
{
    m_parts.healthTimeline.followVice(m_parts.vices.viceName());
    m_parts.attempts.settleQuitMoment();
    m_parts.meters.engine().ShowLastMilestones();
}

void ViceChanges::choose(int index, const QString &listText)
{
    m_parts.meters.engine().PauseEffects();
    // The vice being left keeps what its typed quit moment ended.
    m_parts.attempts.settleTyping();
    if (m_parts.vices.SwitchVice(index, listText, m_parts.phase.loading()))
        takeUp();
    m_parts.healthTimeline.followVice(m_parts.vices.viceName());
    m_parts.history.reload();
}

void ViceChanges::editCustomVice()
{
    // The editor must not hide behind a window kept on top.
    m_parts.alwaysOnTop.runModal([this] {
        m_parts.vices.SaveViceSettings();
        m_parts.window.selectVice(kCustomViceIndex);
        CustomViceEditorLogic logic(m_parts.vices, m_parts.settings);
        logic.soundsPaused = [this](bool paused) { m_parts.meters.engine().setSoundsPaused(paused); };
        logic.viceLoaded = [this] { takeUp(); };
        CustomizeDialog dialog(logic, &m_parts.window);
        // As designed, the editor has no frame buttons: OK and Cancel close it.
        m_parts.skinner.addWindow(&dialog, {})->setOuterSize(CustomizeDialog::outerSize());
        dialog.exec();
    });
}

void ViceChanges::quitMomentTyped()
{
    m_parts.vices.UpdateViceCaptions();
    m_parts.attempts.quitMomentTyped();
    m_parts.healthTimeline.refresh();
}

void ViceChanges::takeOutsideChange()
{
    m_parts.vices.LoadOutsideChange();
    takeUp();
}

void ViceChanges::reloadCurrent()
{
    ViceSwitcher &vices = m_parts.vices;
    m_parts.meters.engine().PauseEffects();
    vices.ApplyVicePreset(vices.chosenIndex());
    vices.LoadViceSettings(vices.viceName());
    takeUp();
}

void ViceChanges::takeUp()
{
    m_parts.meters.engine().ShowLastMilestones();
    m_parts.attempts.settleQuitMoment();
    m_parts.history.reload();
}
