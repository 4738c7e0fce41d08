#pragma once

// The real program as a process on the test's virtual display (tests/support/with-xvfb), and what
// the display says about its windows: shared by the tests that start it.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace ProgramProcess {

inline const QString kBinary = QStringLiteral(STUBWATCH_BINARY);

// Whether a window of the process that carries exactly this title is mapped on screen; with no
// title, any window of it, as the tray icon's own window embedded in the tray host (which a title
// search does not find there).
inline bool windowShown(qint64 pid, const QString &title = QString())
{
    QStringList args = {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--pid"), QString::number(pid)};
    if (!title.isEmpty())
        args << QStringLiteral("--name") << u'^' + title + u'$';
    QProcess x;
    x.start(QStringLiteral("xdotool"), args);
    return x.waitForFinished(10000) && x.exitCode() == 0 && !x.readAllStandardOutput().trimmed().isEmpty();
}

// Polls by wall-clock time; QTRY_VERIFY counts its own waits only and would stretch a slow check.
template <typename Check>
bool waitFor(Check check, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!check()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

// Starts the program with its settings under configHome, in the session of sessionManager if one
// is given and outside any session otherwise. The QProcess kills it when the test leaves early, so
// no copy outlives a failure.
inline QProcessEnvironment programEnvironment(const QString &configHome, const QString &sessionManager = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("SESSION_MANAGER"));
    if (!sessionManager.isEmpty())
        env.insert(QStringLiteral("SESSION_MANAGER"), sessionManager);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

inline void start(QProcess &program, const QString &configHome, const QString &sessionManager = QString(),
           const QStringList &arguments = {})
{
    program.setProcessEnvironment(programEnvironment(configHome, sessionManager));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(kBinary, arguments);
}

// The settings file under configHome, as earlier runs left it holding text; its path, or empty when
// it could not be written.
inline QString writeSettings(const QString &configHome, const QByteArray &text)
{
    const QString path = configHome + QStringLiteral("/stubwatch/stubwatch.ini");
    QFile f(path);
    if (!QDir().mkpath(configHome + QStringLiteral("/stubwatch")) || !f.open(QIODevice::WriteOnly)
        || f.write(text) != text.size())
        return QString();
    return path;
}

// Sends the signal and waits for a clean end.
inline bool endWith(QProcess &program, int signalNumber)
{
    ::kill(pid_t(program.processId()), signalNumber);
    return program.waitForFinished(20000) && program.exitStatus() == QProcess::NormalExit
        && program.exitCode() == 0;
}

} // namespace ProgramProcess
