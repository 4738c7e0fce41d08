#include "ui/SettingsSaver.h"

#include "desktop/DesktopNotifier.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLog.h"
#include "ui/OptionsInForce.h"
#include "ui/ProgramPhase.h"
#include "vices/ViceSwitcher.h"

#include <QCoreApplication>

#include <utility>

namespace {

QString failedTitle() { return QCoreApplication::translate("Program", "Stubwatch cannot save its settings"); }
constexpr int kSettleMs = 2000;
// How long the end waits for the desktop to take its last notice.
constexpr int kLastNoticeMs = 3000;

} // namespace

SettingsSaver::SettingsSaver(SettingsFile &settings, const ProgramPhase &phase, ViceSwitcher &vices,
                             OptionsInForce &options, UserNotice notice, DesktopNotifier &notifier, QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_phase(phase),
      m_vices(vices),
      m_options(options),
      m_notice(std::move(notice)),
      m_notifier(notifier),
      m_watch(settings.path())
{
    m_settings.onWritten = [this] { m_watch.ownWrite(m_settings.text()); };
    connect(&m_watch, &SettingsWatch::changedOutside, this, [this] {
        if (m_phase.running())
            Q_EMIT changedOutside();
    });
    // Before start-up writes its first record: the settings file tells the first failure of a run.
    m_settings.onWriteFailure = [this](const QString &path, const QString &reason) { tellFailed(path, reason); };
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &SettingsSaver::saveNow);
}

SettingsSaver::~SettingsSaver()
{
    m_settings.onWriteFailure = nullptr;
    m_settings.onWritten = nullptr;
}

void SettingsSaver::saveSoon()
{
    if (m_phase.running())
        m_settle.start();
}

void SettingsSaver::saveNow()
{
    // Before start-up there is nothing of the user's to keep; after the end it is kept already.
    if (!m_phase.running())
        return;
    lookForOutsideChange();
    m_vices.SaveViceSettings();
    m_options.write();
}

// A change another program made within the watch's settling time is taken before this program
// writes over it.
void SettingsSaver::lookForOutsideChange()
{
    if (m_phase.running() && m_watch.lookNow())
        Q_EMIT changedOutside();
}

void SettingsSaver::tellUntoldFailure()
{
    // A failure during start-up waited for the tray, the desktop's place to tell it.
    if (!m_untoldFailure.isEmpty())
        m_notice.tell(failedTitle(), std::exchange(m_untoldFailure, QString()));
}

void SettingsSaver::saveAtEnd(const std::function<void()> &saves)
{
    const int failuresBefore = m_settings.failedWrites();
    saves();
    if (m_settings.failedWrites() == failuresBefore)
        return;
    // A message box or a tray message would go with the program: the terminal and the desktop's
    // notification outlive it.
    const QString text = QCoreApplication::translate("Program", "Stubwatch ended without saving your latest changes to %1: %2.")
                             .arg(m_settings.path(), m_settings.lastFailure());
    qCCritical(lcSettings).noquote() << text;
    m_notifier.notify(failedTitle(), text);
    m_notifier.waitUntilSent(kLastNoticeMs);
}

void SettingsSaver::tellFailed(const QString &path, const QString &reason)
{
    // The end's own saves are told once they are all over (saveAtEnd).
    if (m_phase.ended())
        return;
    const QString text = QCoreApplication::translate("Program",
                                                     "Your changes are kept while Stubwatch runs but could not be "
                                                     "saved to %1: %2. Stubwatch tries again at its next save.")
                             .arg(path, reason);
    if (m_phase.running())
        m_notice.tell(failedTitle(), text);
    else
        m_untoldFailure = text;
}
