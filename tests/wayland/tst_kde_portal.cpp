// The hotpaste key against Debian's real desktop portal as a Plasma 5.27 session has it
// (tests/support/with-kde-portal inside with-weston --nested): xdg-desktop-portal with KDE's
// backend, kglobalaccel grabbing keys on the compositor's X display, dunst as the notification
// service, and another Wayland client with the keyboard focus. The key is pressed as a real key
// on that display.

#include "desktop/FreedesktopNotifier.h"
#include "desktop/wayland/ClipboardSummaryOutput.h"
#include "desktop/wayland/PortalHotKeyControl.h"
#include "support/ReceivingWindow.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QGuiApplication>
#include <QKeySequence>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {
const QString kSentence = QStringLiteral("2 days, 3 hours, 4 minutes and 5 seconds. 123 cigarettes not smoked. "
                                         "(9,23 €) saved.");
// Our shortcut as kglobalaccel names it: the component is the portal session's token.
QStringList ourAction()
{
    return {PortalHotKeyControl::kSessionToken, QStringLiteral("hotpaste"), QString(), QString()};
}
const QString kGlobalAccel = QStringLiteral("org.kde.kglobalaccel");

int keyCode(const char *sequence)
{
    return QKeySequence(QString::fromLatin1(sequence))[0].toCombined();
}

QDBusMessage globalAccelCall(const QString &method)
{
    return QDBusMessage::createMethodCall(kGlobalAccel, QStringLiteral("/kglobalaccel"),
                                          QStringLiteral("org.kde.KGlobalAccel"), method);
}

// The keys kglobalaccel has bound to our shortcut.
QList<int> boundKeys()
{
    QDBusMessage call = globalAccelCall(QStringLiteral("shortcut"));
    call << ourAction();
    const QDBusReply<QList<int>> reply = QDBusConnection::sessionBus().call(call);
    return reply.isValid() ? reply.value() : QList<int>{-1};
}

// The user gives our shortcut another key in the desktop's settings, or, with none, takes its
// key away.
bool giveKey(std::optional<int> key)
{
    QDBusMessage call = globalAccelCall(QStringLiteral("setForeignShortcut"));
    call << ourAction() << QVariant::fromValue(key ? QList<int>{*key} : QList<int>{});
    return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
}

// Runs a program to its end without blocking the event loop (this process serves the clipboard
// meanwhile): its output, or none when it failed.
std::optional<QByteArray> run(const QString &program, const QStringList &args,
                              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted(5000))
        return std::nullopt;
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000)) {
        p.kill();
        p.waitForFinished(1000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << program << args << "failed:" << p.readAllStandardError();
        return std::nullopt;
    }
    return p.readAllStandardOutput();
}

// Keys pressed and released on the X display where kglobalaccel grabs them.
bool press(const char *keys)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("WESTON_X_DISPLAY"));
    return run(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)}, env).has_value();
}

// The notifications dunst has shown, as "summary|body" (closed first, so they are in its history).
QStringList shownNotifications()
{
    const QString service = FreedesktopNotifier::kService;
    const QString path = QStringLiteral("/org/freedesktop/Notifications");
    const QString dunst = QStringLiteral("org.dunstproject.cmd0");
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.call(QDBusMessage::createMethodCall(service, path, dunst, QStringLiteral("NotificationCloseAll")));
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(service, path, dunst, QStringLiteral("NotificationListHistory")));
    QStringList shown;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return shown;
    const auto history = qdbus_cast<QList<QVariantMap>>(reply.arguments().at(0));
    for (const QVariantMap &n : history)
        shown << n.value(QStringLiteral("summary")).toString() + u'|' + n.value(QStringLiteral("body")).toString();
    return shown;
}
} // namespace

class TestKdePortal : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortalHotKeyControl> control;
    std::unique_ptr<QSignalSpy> errors;
    std::unique_ptr<QSignalSpy> presses;

    // The program starts: its key claimed through the portal; the first call also starts the
    // portal's services, which may take a while on a busy machine.
    void startControl()
    {
        control.reset();
        control = std::make_unique<PortalHotKeyControl>(QDBusConnection::sessionBus(),
                                                        PortalHotKeyControl::Waits{60s, 60s});
        errors = std::make_unique<QSignalSpy>(control.get(), &HotKeyControl::error);
        presses = std::make_unique<QSignalSpy>(control.get(), &HotKeyControl::keyPressed);
        control->setEnabled(true);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qDBusRegisterMetaType<QList<QVariantMap>>();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        QVERIFY2(!qEnvironmentVariableIsEmpty("WESTON_X_DISPLAY"), "runs in tests/support/with-weston --nested");
        QCOMPARE(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void cleanup()
    {
        presses.reset();
        errors.reset();
        control.reset();
    }

    // The whole road: the shortcut bound in kglobalaccel from the session's options, a real press
    // of it, Activated, the sentence on the clipboard for another Wayland client, and the
    // notification shown by dunst.
    void aRealPressCopiesTheSentence()
    {
        ReceivingWindow writing; // the program the user is writing in has the focus
        QVERIFY(writing.start(QStringLiteral(HOTKEY_RECEIVER)));

        startControl();
        QTRY_COMPARE_WITH_TIMEOUT(control->delivery(), HotKeyDelivery::Copied, 60000);
        QCOMPARE(control->heldKey(), (HeldHotKey{QStringLiteral("Ctrl+Alt+Q"), HotKey{81, true, true, false}}));
        // The portal answers before kglobalaccel has taken the key.
        QTRY_COMPARE_WITH_TIMEOUT(boundKeys(), QList<int>{keyCode("Ctrl+Alt+Q")}, 20000);

        FreedesktopNotifier notifier;
        ClipboardSummaryOutput output(&notifier);
        QSignalSpy failures(&output, &SummaryOutput::failed);
        connect(control.get(), &HotKeyControl::keyPressed, &output, [&] { output.deliver(kSentence); });
        QVERIFY(press("ctrl+alt+q"));
        QTRY_COMPARE_WITH_TIMEOUT(presses->size(), 1, 20000);
        const QString shown = ClipboardSummaryOutput::copiedTitle() + u'|' + ClipboardSummaryOutput::copiedBody();
        QTRY_VERIFY_WITH_TIMEOUT(shownNotifications().contains(shown), 20000);
        QVERIFY(failures.isEmpty());
        const std::optional<QByteArray> pasted = run(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")});
        QVERIFY(pasted);
        QCOMPARE(QString::fromUtf8(*pasted), kSentence);
        QVERIFY(errors->isEmpty());
    }

    // KDE files the shortcut under the session's token and keeps the key the user gives it: the
    // window shows that key at once and again at the next start, a real press of it works, and a
    // combination changed in the window, which KDE does not take, is told once.
    void theDesktopsKeyIsKept()
    {
        startControl();
        QTRY_COMPARE_WITH_TIMEOUT(control->delivery(), HotKeyDelivery::Copied, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(boundKeys(), QList<int>{keyCode("Ctrl+Alt+Q")}, 20000);
        QSignalSpy held(control.get(), &HotKeyControl::heldKeyChanged);
        QVERIFY(giveKey(keyCode("Ctrl+Alt+W")));
        QTRY_COMPARE_WITH_TIMEOUT(control->heldKey().value_or(HeldHotKey()).words, QStringLiteral("Ctrl+Alt+W"), 20000);
        QVERIFY(!held.isEmpty());

        startControl(); // the next start
        QTRY_COMPARE_WITH_TIMEOUT(control->delivery(), HotKeyDelivery::Copied, 60000);
        QCOMPARE(control->heldKey(), (HeldHotKey{QStringLiteral("Ctrl+Alt+W"), HotKey{87, true, true, false}}));
        QTRY_COMPARE_WITH_TIMEOUT(boundKeys(), QList<int>{keyCode("Ctrl+Alt+W")}, 20000);
        QVERIFY(press("ctrl+alt+w"));
        QTRY_COMPARE_WITH_TIMEOUT(presses->size(), 1, 20000);
        QVERIFY(errors->isEmpty());

        control->setHotKey({116, true, true, false});
        QTRY_COMPARE_WITH_TIMEOUT(errors->size(), 1, 60000);
        QCOMPARE(errors->at(0).at(0).value<HotKeyError>().detail,
                 PortalHotKeyControl::notTakenText(QStringLiteral("Ctrl+Alt+W"), QStringLiteral("Alt - Ctrl - F 5")));
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        QCOMPARE(boundKeys(), QList<int>{keyCode("Ctrl+Alt+W")});
        control->setHotKey({117, true, true, false});
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        QVERIFY(press("ctrl+alt+w"));
        QTRY_COMPARE_WITH_TIMEOUT(presses->size(), 2, 20000);
        QCOMPARE(errors->size(), 1);
    }

    // A key the user took away in the desktop's settings: the next start lists the shortcut
    // without one, and the program says so rather than binding again (which would open System
    // Settings); a key given there later works at once.
    void aKeyTakenAwayIsToldNotAskedFor()
    {
        startControl();
        QTRY_COMPARE_WITH_TIMEOUT(control->delivery(), HotKeyDelivery::Copied, 60000);
        QVERIFY(giveKey(std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(boundKeys(), QList<int>(), 20000);

        startControl(); // the next start
        QTRY_COMPARE_WITH_TIMEOUT(errors->size(), 1, 60000);
        QCOMPARE(errors->at(0).at(0).value<HotKeyError>(),
                 (HotKeyError{HotKeyError::What::NoKeyHeld, kWaylandSession, PortalHotKeyControl::noKeyHeldText(),
                              PortalHotKeyControl::kSource}));
        QCOMPARE(control->delivery(), HotKeyDelivery::Unavailable);
        QCOMPARE(boundKeys(), QList<int>());

        QVERIFY(giveKey(keyCode("Ctrl+Alt+E")));
        QTRY_COMPARE_WITH_TIMEOUT(control->delivery(), HotKeyDelivery::Copied, 20000);
        QCOMPARE(control->heldKey(), (HeldHotKey{QStringLiteral("Ctrl+Alt+E"), HotKey{69, true, true, false}}));
        QVERIFY(press("ctrl+alt+e"));
        QTRY_COMPARE_WITH_TIMEOUT(presses->size(), 1, 20000);
        QCOMPARE(errors->size(), 1);
    }
};

QTEST_MAIN(TestKdePortal)
#include "tst_kde_portal.moc"
