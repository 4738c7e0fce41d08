#pragma once

#include "settings/SettingsWatch.h"
#include "ui/UserNotice.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class DesktopNotifier;
class OptionsInForce;
class ProgramPhase;
class SettingsFile;
class ViceSwitcher;

// When the settings file is written, and what the user hears of it. A change of the user's is saved
// once changes have settled: a panel reading the file follows the window, and a killed program
// loses nothing that had settled. Before every write the file is looked at, and a change another
// program made there is taken up first rather than written over. A write that fails is told in the
// desktop's way, once start-up is over; the end's failures in a way that outlives the program.
class SettingsSaver : public QObject
{
    Q_OBJECT

public:
    // Saving writes the current vice's section and the options. The notice tells a failure while
    // the program runs, notifier one of the end.
    SettingsSaver(SettingsFile &settings, const ProgramPhase &phase, ViceSwitcher &vices, OptionsInForce &options,
                  UserNotice notice, DesktopNotifier &notifier, QObject *parent = nullptr);
    ~SettingsSaver() override;

    // A change of the user's: saved once changes have settled.
    void saveSoon();
    // Saves now, an outside change taken up first: the session's "save yourself".
    void saveNow();
    // The file looked at at once, as before a write: an outside change found there is taken up now.
    void lookForOutsideChange();
    // Start-up is over: a failure that came during it is told now.
    void tellUntoldFailure();
    // The end's saves, written by saves: should any fail, that is told on stderr and in the
    // desktop's notification, which outlive the program.
    void saveAtEnd(const std::function<void()> &saves);

Q_SIGNALS:
    // Another program changed the settings file: its changes are taken up before anything is
    // written over them.
    void changedOutside();

private:
    void tellFailed(const QString &path, const QString &reason);

    SettingsFile &m_settings;
    const ProgramPhase &m_phase;
    ViceSwitcher &m_vices;
    OptionsInForce &m_options;
    UserNotice m_notice;
    DesktopNotifier &m_notifier;
    SettingsWatch m_watch;
    QTimer m_settle;
    // A failure of start-up, told when it ends.
    QString m_untoldFailure;
};
