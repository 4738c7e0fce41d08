// One copy of the program a desktop session: real starts of the program meeting on a private
// session bus (tests/support/with-xvfb --tray --wm --session-bus), watched through openbox, the X
// server and the bus.

#include "ProgramProcess.h"
#include "support/FakeNotificationServer.h"
#include "support/FakeStatusNotifierWatcher.h"

#include <xcb/xcb.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QHash>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace ProgramProcess;

namespace {

const QString kServiceName = QStringLiteral(STUBWATCH_APP_ID);
const QString kTitle = QStringLiteral("No Smoking Stubwatch");
const QByteArray kKnownUser = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\n";

QString xdotool(const QStringList &args)
{
    QProcess x;
    x.start(QStringLiteral("xdotool"), args);
    if (!x.waitForFinished(10000) || x.exitCode() != 0)
        return QString();
    return QString::fromUtf8(x.readAllStandardOutput()).trimmed();
}

// The program's main window, when it is on screen.
QString mainWindow(qint64 pid)
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), u'^' + kTitle + u'$'})
        .section(u'\n', 0, 0);
}

bool isActive(const QString &window)
{
    return !window.isEmpty() && xdotool({QStringLiteral("getactivewindow")}) == window;
}

// Whether the window is above every other window the window manager manages.
bool onTop(const QString &window)
{
    QProcess x;
    x.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                      QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!x.waitForFinished(10000) || window.isEmpty())
        return false;
    const QString top = QString::fromUtf8(x.readAllStandardOutput()).trimmed().section(u' ', -1);
    bool ok = false;
    return top.toULongLong(&ok, 16) == window.toULongLong() && ok;
}

qint64 nameOwner()
{
    const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(kServiceName);
    return pid.isValid() ? qint64(pid.value()) : 0;
}

// The root window as a launcher sees it: the startup notification messages sent there, whole,
// and the server's time.
class RootWatch
{
public:
    RootWatch() : m_conn(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_conn))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
        m_begin = atom("_NET_STARTUP_INFO_BEGIN");
        m_more = atom("_NET_STARTUP_INFO");
        m_stamp = atom("STUBWATCH_TEST_STAMP");
        xcb_flush(m_conn);
    }
    ~RootWatch() { xcb_disconnect(m_conn); }

    bool ok() const { return m_root != 0 && m_begin != 0; }

    // The X server's time now: a property of the root changed, and its notice read.
    quint32 serverTime()
    {
        const char data = 'x';
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, m_root, m_stamp, XCB_ATOM_STRING, 8, 1, &data);
        xcb_flush(m_conn);
        for (;;) {
            xcb_generic_event_t *ev = xcb_wait_for_event(m_conn);
            if (!ev)
                return 0;
            const auto type = ev->response_type & 0x7f;
            if (type == XCB_PROPERTY_NOTIFY && reinterpret_cast<xcb_property_notify_event_t *>(ev)->atom == m_stamp) {
                const quint32 time = reinterpret_cast<xcb_property_notify_event_t *>(ev)->time;
                std::free(ev);
                return time;
            }
            take(ev);
        }
    }

    // The messages sent so far, each whole.
    QStringList messages()
    {
        while (xcb_generic_event_t *ev = xcb_poll_for_event(m_conn))
            take(ev);
        return m_messages;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        std::free(r);
        return a;
    }

    void take(xcb_generic_event_t *ev)
    {
        if ((ev->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            auto *cm = reinterpret_cast<xcb_client_message_event_t *>(ev);
            if (cm->format == 8 && (cm->type == m_begin || cm->type == m_more)) {
                QByteArray &pending = m_pending[cm->window];
                if (cm->type == m_begin)
                    pending.clear();
                const QByteArray piece(reinterpret_cast<const char *>(cm->data.data8), 20);
                const qsizetype end = piece.indexOf('\0');
                pending += piece.left(end < 0 ? 20 : end);
                if (end >= 0)
                    m_messages << QString::fromUtf8(m_pending.take(cm->window));
            }
        }
        std::free(ev);
    }

    xcb_connection_t *m_conn;
    xcb_window_t m_root = 0;
    xcb_atom_t m_begin = 0;
    xcb_atom_t m_more = 0;
    xcb_atom_t m_stamp = 0;
    QHash<xcb_window_t, QByteArray> m_pending;
    QStringList m_messages;
};

// Another program's window, which takes the focus when it shows and ends with the test.
class AnotherProgram
{
public:
    bool start()
    {
        m_process.start(QStringLiteral(ANOTHER_PROGRAM), {});
        if (!m_process.waitForStarted(10000))
            return false;
        return waitFor([this] { return isActive(window()); }, 20000);
    }
    QString window() const
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QStringLiteral("^another program$")})
            .section(u'\n', 0, 0);
    }
    ~AnotherProgram()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

private:
    QProcess m_process;
};

// A start of the program that ends by itself, and what it said.
struct Ended
{
    int exitCode = -1;
    QString errors;
};

Ended startAndWait(const QString &configHome, const QStringList &arguments,
                   const QProcessEnvironment &extra = QProcessEnvironment())
{
    QProcessEnvironment env = programEnvironment(configHome);
    for (const QString &k : extra.keys())
        env.insert(k, extra.value(k));
    // Qt's word on a missing runtime folder is no message of the program's.
    QTemporaryDir runtime;
    if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(kBinary, arguments);
    Ended e;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    if (p.exitStatus() == QProcess::NormalExit)
        e.exitCode = p.exitCode();
    e.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return e;
}

} // namespace

class TestOneCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run through tests/support/with-xvfb --tray --wm --session-bus");
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run on a private session bus");
        QVERIFY2(QFile::exists(kBinary), qPrintable(kBinary));
    }

    // A second start by the user ends at once and the copy that runs brings its window to the
    // front, wherever it was: in the tray from the start, minimised to the tray (and folded as it
    // was), or behind another program's window. The start's startup notification ends with it.
    void secondStartBringsTheWindowForward_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("before");
        QTest::newRow("in the tray from the start") << QByteArray("gCurrentVisible=False\n") << "tray";
        // A desktop's StatusNotifier tray (KDE's, GNOME's with AppIndicator): no window maps at all.
        QTest::newRow("in a StatusNotifier tray") << QByteArray("gCurrentVisible=False\n") << "sni";
        QTest::newRow("minimised to the tray")
            << QByteArray("gCurrentVisible=True\ngMaxed=False\ngMaxedUpDown=True\n") << "minimised";
        QTest::newRow("behind another window") << QByteArray("gCurrentVisible=True\n") << "behind";
    }

    void secondStartBringsTheWindowForward()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, before);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(!writeSettings(home.path(), kKnownUser + settings).isEmpty());
        RootWatch root;
        QVERIFY(root.ok());

        // The first start's own startup notification ends too, also when it maps no window.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const QString firstId = QStringLiteral("stubwatch-test-first-%1_TIME%2").arg(tag).arg(root.serverTime());
        QProcess first;
        QProcessEnvironment firstLaunch = programEnvironment(home.path());
        firstLaunch.insert(QStringLiteral("DESKTOP_STARTUP_ID"), firstId);
        first.setProcessEnvironment(firstLaunch);
        first.setProcessChannelMode(QProcess::ForwardedChannels);
        FakeStatusNotifierWatcher watcher;
        const bool sni = before == QLatin1String("sni");
        if (sni)
            QVERIFY(watcher.start());
        first.start(kBinary, {});
        QVERIFY2(first.waitForStarted(10000), qPrintable(first.errorString()));
        QVERIFY(waitFor([&] {
            return nameOwner() == first.processId()
                && (sni ? watcher.registeredItems() > 0 : windowShown(first.processId()));
        }, 20000));
        QVERIFY(waitFor([&] { return root.messages().contains(QStringLiteral("remove: ID=") + firstId); }, 20000));
        QString size;
        AnotherProgram another;
        if (sni) {
            QVERIFY(!windowShown(first.processId()));
        } else if (before == QLatin1String("tray")) {
            QVERIFY(mainWindow(first.processId()).isEmpty());
        } else {
            QVERIFY(waitFor([&] { return !mainWindow(first.processId()).isEmpty(); }, 20000));
            const QString window = mainWindow(first.processId());
            size = xdotool({QStringLiteral("getwindowgeometry"), window}).section(u'\n', 2);
            if (before == QLatin1String("minimised")) {
                xdotool({QStringLiteral("windowminimize"), window});
                QVERIFY(waitFor([&] { return mainWindow(first.processId()).isEmpty(); }, 20000));
            } else {
                QVERIFY(another.start());
                QVERIFY(!isActive(window));
            }
        }

        const QString startupId = QStringLiteral("stubwatch-test-%1_TIME%2").arg(tag).arg(root.serverTime());
        QProcessEnvironment launch;
        launch.insert(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
        const Ended second = startAndWait(home.path(), {}, launch);
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.errors, QString());
        QCOMPARE(first.state(), QProcess::Running);

        QVERIFY(waitFor([&] { return isActive(mainWindow(first.processId())); }, 20000));
        const QString window = mainWindow(first.processId());
        QVERIFY(onTop(window));
        if (!size.isEmpty())
            QCOMPARE(xdotool({QStringLiteral("getwindowgeometry"), window}).section(u'\n', 2), size);
        QVERIFY(waitFor([&] { return root.messages().contains(QStringLiteral("remove: ID=") + startupId); }, 20000));
        QVERIFY(endWith(first, SIGTERM));
    }

    // The login entry's start finds a copy running and leaves it as it is.
    void secondStartAtLoginChangesNothing()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(!writeSettings(home.path(), kKnownUser + "gCurrentVisible=False\n").isEmpty());
        QProcess first;
        start(first, home.path());
        QVERIFY2(first.waitForStarted(10000), qPrintable(first.errorString()));
        QVERIFY(waitFor([&] { return nameOwner() == first.processId() && windowShown(first.processId()); }, 20000));

        const Ended second = startAndWait(home.path(), {QStringLiteral("--autostart")});
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.errors, QString());
        // The only request that start sent has been answered; nothing else is on its way.
        QCOMPARE(nameOwner(), first.processId());
        QVERIFY(mainWindow(first.processId()).isEmpty());
        QVERIFY(endWith(first, SIGTERM));
    }

    // A copy killed outright leaves its name to the bus, which frees it: the next start runs.
    void aKilledCopyStopsNoStart()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(!writeSettings(home.path(), kKnownUser).isEmpty());
        QProcess killed;
        start(killed, home.path());
        QVERIFY2(killed.waitForStarted(10000), qPrintable(killed.errorString()));
        QVERIFY(waitFor([&] { return nameOwner() == killed.processId(); }, 20000));
        killed.kill();
        QVERIFY(killed.waitForFinished(10000));

        QProcess next;
        start(next, home.path());
        QVERIFY2(next.waitForStarted(10000), qPrintable(next.errorString()));
        QVERIFY(waitFor([&] { return !mainWindow(next.processId()).isEmpty(); }, 20000));
        QCOMPARE(nameOwner(), next.processId());
        QVERIFY(endWith(next, SIGTERM));
    }

    // Starts at the same moment leave exactly one copy; the others hand over to it.
    void startsAtOnceLeaveOne()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(!writeSettings(home.path(), kKnownUser).isEmpty());
        std::array<QProcess, 3> starts;
        for (QProcess &p : starts) {
            p.setProcessEnvironment(programEnvironment(home.path()));
            p.start(kBinary, {});
        }
        const auto running = [&] {
            int n = 0;
            for (const QProcess &p : starts)
                n += p.state() != QProcess::NotRunning;
            return n;
        };
        QVERIFY(waitFor([&] { return running() == 1; }, 30000));
        QProcess *kept = nullptr;
        for (QProcess &p : starts) {
            if (p.state() != QProcess::NotRunning) {
                kept = &p;
            } else {
                QCOMPARE(p.exitStatus(), QProcess::NormalExit);
                QCOMPARE(p.exitCode(), 0);
            }
        }
        QVERIFY(waitFor([&] { return !mainWindow(kept->processId()).isEmpty(); }, 20000));
        QCOMPARE(nameOwner(), kept->processId());
        QCOMPARE(running(), 1);
        QVERIFY(endWith(*kept, SIGTERM));
    }

    // A copy that runs but does not answer (stopped here) holds a later start a few seconds at
    // most. That start ends with 1 and says why where its user looks, as a start from the menu has
    // no terminal: in a notification, or in a message box on a desktop without notifications.
    void aCopyThatDoesNotAnswer_data()
    {
        QTest::addColumn<bool>("notifications");
        QTest::newRow("notification") << true;
        QTest::newRow("message box") << false;
    }
    void aCopyThatDoesNotAnswer()
    {
        QFETCH(bool, notifications);
        const QString title = QStringLiteral("Stubwatch does not answer");
        FakeNotificationServer notices;
        if (notifications)
            QVERIFY(notices.start());
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(!writeSettings(home.path(), kKnownUser + "gCurrentVisible=False\n").isEmpty());
        QProcess first;
        start(first, home.path());
        QVERIFY2(first.waitForStarted(10000), qPrintable(first.errorString()));
        QVERIFY(waitFor([&] { return nameOwner() == first.processId() && windowShown(first.processId()); }, 20000));
        const auto pid = pid_t(first.processId());
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        struct Resume
        {
            pid_t pid;
            ~Resume() { ::kill(pid, SIGCONT); }
        } resume{pid};

        QProcess second;
        second.setProcessEnvironment(programEnvironment(home.path()));
        second.start(kBinary, {});
        QVERIFY2(second.waitForStarted(10000), qPrintable(second.errorString()));
        if (!notifications) {
            QString box;
            QVERIFY(waitFor([&] {
                box = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                               QString::number(second.processId()), QStringLiteral("--name"), u'^' + title + u'$'})
                          .section(u'\n', 0, 0);
                return !box.isEmpty();
            }, 30000));
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), box, QStringLiteral("key"),
                     QStringLiteral("Return")});
        }
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(second.readAllStandardError()).contains(QStringLiteral("did not answer")));
        if (notifications) {
            QCOMPARE(notices.received().size(), 1);
            QCOMPARE(notices.received().constFirst().summary, title);
        }
        QCOMPARE(::kill(pid, SIGCONT), 0);
        QVERIFY(endWith(first, SIGTERM));
    }

    // Without a session bus nothing tells whether another copy runs: the program runs as ever and
    // says so, once.
    void withoutASessionBus()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(!writeSettings(home.path(), kKnownUser).isEmpty());
        QProcessEnvironment env = programEnvironment(home.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(kBinary, {});
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        QVERIFY(waitFor([&] { return !mainWindow(program.processId()).isEmpty(); }, 20000));
        QVERIFY(endWith(program, SIGTERM));
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(errors.count(QStringLiteral("cannot check for another running copy")), 1);
    }
};

QTEST_GUILESS_MAIN(TestOneCopy)
#include "tst_one_copy.moc"
