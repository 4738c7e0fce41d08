#include "app/CommandLine.h"
#include "app/ProgramMain.h"

#include "desktop/DataFolders.h"
#include "desktop/FreedesktopNotifier.h"
#include "desktop/HotKeyPlatform.h"
#include "desktop/QtSoundPlayer.h"
#include "desktop/RunningCopy.h"
#include "desktop/StopwatchArt.h"
#include "desktop/TerminationSignals.h"
#include "desktop/TrayIcon.h"
#include "desktop/Translations.h"
#include "desktop/WebBrowser.h"
#include "desktop/WindowActivation.h"
#include "engine/Clock.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsFile.h"
#include "ui/Program.h"
#include "ui/ProgramInfo.h"
#include "ui/UserNotice.h"

#include <QApplication>

namespace {

// A copy runs but did not answer: said on stderr already, and in the desktop's way too, since a
// start from the menu has no terminal. A notification, or a message box where none can be shown.
void tellNoAnswer()
{
    const QString title = QCoreApplication::translate("ProgramMain", "Stubwatch does not answer");
    const QString body = QCoreApplication::translate(
        "ProgramMain", "Stubwatch runs already on this desktop but did not answer, so its window could not be "
                       "brought forward, and this start ends. If it stays so, end the Stubwatch that runs (in "
                       "the system monitor, for instance) and start it again.");
    FreedesktopNotifier notifier;
    notifier.setImage(StopwatchArt::programImage(64));
    bool settled = false;
    bool notShown = false;
    QObject::connect(&notifier, &FreedesktopNotifier::settled, [&settled] { settled = true; });
    notifier.tryNotify(title, body, [&notShown] { notShown = true; });
    notifier.waitUntilSent(FreedesktopNotifier::kDefaultTimeoutMs);
    // notShown comes queued.
    QCoreApplication::sendPostedEvents(&notifier);
    if (!settled || notShown) {
        QApplication::setWindowIcon(StopwatchArt::programIcon());
        UserNotice(nullptr).tellAndWait(title, body, UserNotice::Icon::Warning);
    }
}

} // namespace

extern "C" Q_DECL_EXPORT int RunStubwatchProgram(int argc, char **argv, bool atLogin)
{
    // Before Qt's X11 connection takes DESKTOP_STARTUP_ID out of the environment.
    const ActivationToken startToken = ActivationToken::fromEnvironment();

    // Qt 6.4 sends window contents to an X server through shared memory and then waits on the
    // server for every flush: for the few small odometer updates a second that doubles the
    // wakeups of both the program and the server (measured: about a third less CPU for each
    // without it). Asked of Qt's X11 connection only while it is made, so that programs started
    // from here (the web browser) keep their own choice; a user's own setting stands.
    const bool sharedMemoryChosen = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (!sharedMemoryChosen)
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    if (!sharedMemoryChosen)
        qunsetenv("QT_XCB_NO_MITSHM");
    QApplication::setApplicationName(QStringLiteral("Stubwatch"));
    QApplication::setApplicationVersion(ProgramInfo::versionText());
    QApplication::setDesktopFileName(QStringLiteral("stubwatch"));
    Translations::Install(ReadLanguageChoice(SettingsFile()));
    // Closing the window only hides it; the program ends by its own command or the session's end.
    QApplication::setQuitOnLastWindowClosed(false);
    // One copy a session: a later start hands over to the one that runs and ends.
    RunningCopy runningCopy;
    const auto request = atLogin ? RunningCopy::Request::Nothing : RunningCopy::Request::BringForward;
    switch (runningCopy.claim(request, startToken)) {
    case RunningCopy::Claim::AnotherRuns:
        return ExitCode::kDone;
    case RunningCopy::Claim::NoAnswer:
        tellNoAnswer();
        return ExitCode::kFileProblem;
    case RunningCopy::Claim::First:
    case RunningCopy::Claim::Unchecked:
        break;
    }
    // Missing sounds or skins are said once; the program then runs silent, with the desktop's frames.
    DataFolders::checkAtStartUp();

    SettingsFile settings;
    SystemClock clock;
    QtSoundPlayer sounds;
    TrayIcon tray;
    DesktopWebBrowser web;
    FreedesktopNotifier notifier;
    notifier.setImage(StopwatchArt::programImage(64));
    tray.setNotifier(&notifier);
    // The hotpaste key of this kind of session; gone after the program, before the notifier it
    // tells through.
    QObject hotKeyOwner;
    const HotKeyPlatform hotKey = CreateHotKeyPlatform(&hotKeyOwner, &notifier);
    Program program({&settings, &clock, &sounds, &tray, &web, &notifier, hotKey.control, hotKey.output});
    QApplication::setWindowIcon(StopwatchArt::programIcon());

    TerminationSignals signals;
    QObject::connect(&signals, &TerminationSignals::received, &program, [&program] { program.shutdown(); });
    // A session save is no end: the session may go on, or its logout be cancelled.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &program, [&program] { program.saveSession(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &program, [&program] { program.unload(); });
    QObject::connect(&runningCopy, &RunningCopy::activationRequested, &program, [&program](const ActivationToken &token) {
        ActivateWithToken(token, [&program] { return program.bringForward(); });
    });

    program.startUp(atLogin ? Program::StartKind::AtLogin : Program::StartKind::Normal);
    EndLaunch(startToken, program.window().isVisible() ? &program.window() : nullptr);
    return app.exec();
}
