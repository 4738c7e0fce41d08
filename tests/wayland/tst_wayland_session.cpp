#include "support/FakeDesktopPortal.h"
#include "desktop/DesktopNotifier.h"
#include "desktop/HotKeyDeliveryTip.h"
#include "desktop/wayland/ClipboardSummaryOutput.h"
#include "desktop/wayland/PortalHotKeyControl.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {
class RecordingNotifier : public DesktopNotifier
{
public:
    QStringList shown;
    void notify(const QString &title, const QString &body) override { shown << title + u'|' + body; }
};

const QString kSentence = QStringLiteral("2 days, 3 hours, 4 minutes and 5 seconds. 123 cigarettes not smoked. "
                                         "(9,23 €) saved {+^%~[]}.");
} // namespace

// The program's side of the hotpaste key as a real Wayland client of weston
// (tests/support/with-weston), on a private session bus. Each ctest entry runs one function:
// the headless compositor has no seat, the nested one has.
class TestWaylandSession : public QObject
{
    Q_OBJECT

    // Runs a command without blocking the event loop: the clipboard's owner (this process) must
    // go on serving the reader meanwhile.
    static QByteArray run(const QString &program, const QStringList &args, int *exitCode = nullptr,
                          QByteArray *errors = nullptr)
    {
        QProcess p;
        p.start(program, args);
        if (!p.waitForStarted(5000))
            return {};
        [&] { QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 10000); }();
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(1000);
        }
        if (exitCode)
            *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        if (errors)
            *errors = p.readAllStandardError();
        return p.readAllStandardOutput();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
        QVERIFY(qEnvironmentVariableIsEmpty("DISPLAY"));
        QVERIFY(QGuiApplication::primaryScreen());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    // weston's headless backend announces no wl_seat, and a Wayland clipboard is a seat's: the
    // sentence cannot be copied, which is told rather than claimed; without a portal the key
    // itself is unavailable, and the tip says why.
    void headlessSessionHasNoClipboard()
    {
        int exitCode = 0;
        QByteArray errors;
        run(QStringLiteral("wl-paste"), {}, &exitCode, &errors);
        QVERIFY(exitCode != 0);
        QVERIFY2(errors.contains("seat"), errors.constData());

        RecordingNotifier notifier;
        ClipboardSummaryOutput output(&notifier);
        QSignalSpy failures(&output, &SummaryOutput::failed);
        output.setFocusWait(std::chrono::milliseconds(300));
        output.deliver(kSentence);
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(failures.at(0).at(0).value<HotKeyError>().detail, ClipboardSummaryOutput::noClipboardText());
        QVERIFY(notifier.shown.isEmpty());

        PortalHotKeyControl control(QDBusConnection::sessionBus());
        QSignalSpy told(&control, &HotKeyControl::error);
        control.setEnabled(true);
        QTRY_COMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).value<HotKeyError>().detail, PortalHotKeyControl::noPortalText());
        QCOMPARE(control.delivery(), HotKeyDelivery::Unavailable);
        QCOMPARE(HotKeyDeliveryTip(control.delivery(), PortalHotKeyControl::noPortalText()),
                 QStringLiteral("The hotpaste key is not available in this session. ") + PortalHotKeyControl::noPortalText());
    }

    // With a seat, the whole road: the portal reports a press, a window of ours takes the focus
    // for the moment of the copy and goes again, another Wayland client pastes the sentence, and
    // a notification says so.
    void copiedSentenceReachesWlPaste()
    {
        FakeDesktopPortal portal;
        QVERIFY(portal.start());
        PortalHotKeyControl control(QDBusConnection::sessionBus());
        control.setEnabled(true);
        QTRY_COMPARE(control.delivery(), HotKeyDelivery::Copied);

        RecordingNotifier notifier;
        ClipboardSummaryOutput output(&notifier);
        // Long enough that a copy made without the focus would fail the focus check below.
        output.setFocusWait(std::chrono::seconds(60));
        QSignalSpy failures(&output, &SummaryOutput::failed);
        QSignalSpy focus(qGuiApp, &QGuiApplication::focusWindowChanged);
        connect(&control, &HotKeyControl::keyPressed, &output, [&] { output.deliver(kSentence); });
        QVERIFY(!QGuiApplication::focusWindow());
        portal.activate();
        QTRY_COMPARE_WITH_TIMEOUT(notifier.shown.size(), 1, 30000);
        QVERIFY(failures.isEmpty());
        QVERIFY(!focus.isEmpty());
        QVERIFY(focus.first().at(0).value<QWindow *>());
        for (QWindow *w : QGuiApplication::topLevelWindows())
            QVERIFY(!w->isVisible());
        QTRY_VERIFY(!QGuiApplication::focusWindow());

        int exitCode = -1;
        QByteArray errors;
        const QByteArray pasted = run(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")}, &exitCode, &errors);
        QVERIFY2(exitCode == 0, errors.constData());
        QCOMPARE(QString::fromUtf8(pasted), kSentence);
    }
};

QTEST_MAIN(TestWaylandSession)
#include "tst_wayland_session.moc"
