/*
 * Drives a PortalHotKeyControl against a FakeDesktopPortal in the same process, with the requests
 * and answers between them crossing the session bus. A test typically sets the fake's switches,
 * starts it, makes and enables a control, then waits with the QTRY macros for a delivery, a held
 * key or an error and compares the outcome with what the fake recorded. Two signal spies belong to
 * the current control and are renewed with it. Where nothing may happen, a round trip over the bus
 * comes before the check, so that a stray message has time to arrive. The trigger conversions and
 * the tip are tested as plain functions.
 */
#include "support/FakeDesktopPortal.h"
#include "desktop/DesktopNotifier.h"
#include "desktop/HotKeyDeliveryTip.h"
#include "desktop/wayland/ClipboardSummaryOutput.h"
#include "desktop/wayland/PortalHotKeyControl.h"
#include "desktop/wayland/PortalRequest.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {
// Plays the notification service in both its outcomes: with shows true a notice is recorded, with
// shows false the caller's callback is run instead, so that both ways of telling the user can be
// driven without a real service.
class RecordingNotifier : public DesktopNotifier
{
public:
    // One entry for each notice, title and body joined by a bar, the form the tests build from
    // copiedTitle() and copiedBody().
    QStringList shown;
    bool shows = true; // false: no service runs, or it refuses the notice
    // The callback is empty here, so a refused notice is simply dropped; tryNotify() tests the
    // callback before it uses it.
    void notify(const QString &title, const QString &body) override { tryNotify(title, body, {}); }
    void tryNotify(const QString &title, const QString &body, std::function<void()> notShown) override
    {
        // The refusal is queued rather than called from here, so the caller hears of it from the
        // event loop after tryNotify() has returned. With this object as the context, the queued
        // call is dropped if the notifier is destroyed first.
        if (shows)
            shown << title + u'|' + body;
        else if (notShown)
            QMetaObject::invokeMethod(this, std::move(notShown), Qt::QueuedConnection);
    }
};
} // namespace

// The hot-key control against a stand-in portal on the test's own session bus
// (tests/support/with-session-bus).
class TestPortalHotKey : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeDesktopPortal> portal;
    // Stands for one run of the program; a test that needs a second start replaces it through
    // makeControl().
    std::unique_ptr<PortalHotKeyControl> control;
    // The first argument of each entry is the HotKeyError itself; errorTexts() reduces the entries
    // to their texts.
    std::unique_ptr<QSignalSpy> errors;
    std::unique_ptr<QSignalSpy> presses;

    // Makes a control that is not enabled yet, which leaves a test room to attach further spies or
    // set a key first. Used a second time it acts as the next program start: the new control is
    // built before the assignment destroys the old one, and the new spies count from zero again,
    // while the fake portal keeps its own counts.
    void makeControl(PortalHotKeyControl::Waits waits = {})
    {
        control = std::make_unique<PortalHotKeyControl>(QDBusConnection::sessionBus(), waits);
        errors = std::make_unique<QSignalSpy>(control.get(), &HotKeyControl::error);
        presses = std::make_unique<QSignalSpy>(control.get(), &HotKeyControl::keyPressed);
    }

    // Enabled with the window's design (Alt+Ctrl+Q), bound at the portal.
    void bindDefault()
    {
        // Needs a portal that has been started and accepts the trigger; otherwise the delivery
        // does not become Copied and the wait below runs out.
        makeControl();
        control->setEnabled(true);
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
    }

    // Comparing the whole list checks the number and order of the errors along with their wording,
    // so an additional error makes the comparison fail too.
    QStringList errorTexts() const
    {
        QStringList texts;
        for (const auto &e : *errors)
            texts << e.at(0).value<HotKeyError>().detail;
        return texts;
    }

private Q_SLOTS:
    // When this fails, Qt Test runs none of the test functions, which spares the long waits for a
    // bus that is not there.
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "needs a session bus (tests/support/with-session-bus)");
    }

    // Runs before each test function and each data row. The fake is built but not started, so a
    // test can set its mode and switches before the portal's name appears on the bus, or leave the
    // portal absent.
    void init()
    {
        portal = std::make_unique<FakeDesktopPortal>();
    }

    // The order matters: the spies go before the control they watch, and the control before the
    // portal, because a control being destroyed still closes its session there. This also runs
    // after a failed test, so nothing is left over for the next one.
    void cleanup()
    {
        presses.reset();
        errors.reset();
        control.reset();
        portal.reset();
        // The bus forgets the portal's name before the next test takes it again.
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(QLatin1String(kPortalService)));
    }

    // The modifiers come out in the fixed order CTRL, ALT, SHIFT, although the columns start with
    // alt. Function keys count up by one: 116 is F5, so 127 is F16. An empty trigger marks a key
    // that cannot be named to the portal.
    void portalTrigger_data()
    {
        QTest::addColumn<int>("vkey");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("design") << 81 << true << true << false << "CTRL+ALT+Q";
        QTest::newRow("shift F5") << 116 << false << false << true << "SHIFT+F5";
        QTest::newRow("all three, F16") << 127 << true << true << true << "CTRL+ALT+SHIFT+F16";
        QTest::newRow("digit") << 48 << false << true << false << "CTRL+0";
        QTest::newRow("space") << 32 << true << false << false << "ALT+space";
        QTest::newRow("page down") << 34 << false << true << false << "CTRL+Page_Down";
        QTest::newRow("down") << 40 << false << true << false << "CTRL+Down";
        QTest::newRow("print") << 42 << false << false << false << "Print";
        QTest::newRow("delete") << 46 << true << true << false << "CTRL+ALT+Delete";
        QTest::newRow("enter, stored without a name") << 13 << false << true << false << "CTRL+Return";
        QTest::newRow("no name: 41") << 41 << true << true << false << "";
        QTest::newRow("no name: 47") << 47 << true << true << false << "";
        QTest::newRow("out of range") << 300 << true << true << false << "";
    }

    // A key without a name must give an empty string and not the modifiers alone: 41 with Alt and
    // Ctrl yields "", never "CTRL+ALT+".
    void portalTrigger()
    {
        QFETCH(int, vkey);
        QFETCH(bool, alt);
        QFETCH(bool, ctrl);
        QFETCH(bool, shift);
        QFETCH(QString, trigger);
        QCOMPARE(PortalTrigger(HotKey{vkey, alt, ctrl, shift}), trigger);
    }

    // The way back, from the desktop's words to a key. Upper and lower case are alike, and some
    // keys have two accepted spellings, as PgDown and Page_Down both give 34. A vkey of 0 marks
    // words from which no key can be read.
    void heldKeyOfTrigger_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("vkey");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("shift");
        QTest::newRow("KDE") << "Ctrl+Alt+Q" << 81 << true << true << false;
        QTest::newRow("our own form") << "CTRL+ALT+SHIFT+F16" << 127 << true << true << true;
        QTest::newRow("shift F5") << "Shift+F5" << 116 << false << false << true;
        QTest::newRow("digit, small letter") << "ctrl+0" << 48 << false << true << false;
        QTest::newRow("KDE's page down") << "Ctrl+PgDown" << 34 << false << true << false;
        QTest::newRow("library's page down") << "CTRL+Page_Down" << 34 << false << true << false;
        QTest::newRow("space") << "Alt+Space" << 32 << true << false << false;
        QTest::newRow("print alone") << "Print" << 42 << false << false << false;
        QTest::newRow("KDE's delete") << "Ctrl+Alt+Del" << 46 << true << true << false;
        QTest::newRow("a key without a name here") << "Ctrl+Return" << 13 << false << true << false;
        QTest::newRow("meta") << "Meta+X" << 0 << false << false << false;
        QTest::newRow("translated") << "Strg+Alt+Q" << 0 << false << false << false;
        QTest::newRow("two keys") << "Ctrl+Alt+Q, Ctrl+W" << 0 << false << false << false;
        // The two sides of the range of function keys. By the counting of the other rows F0 would
        // come out as 111 and F17 as 128; both must be refused instead of calculated.
        QTest::newRow("F0") << "F0" << 0 << false << false << false;
        QTest::newRow("F17") << "Ctrl+F17" << 0 << false << false << false;
        // The plus sign is the separator and here also the key, so cutting the words at it leaves
        // empty parts, which must not be taken for a key.
        QTest::newRow("a plus alone") << "Ctrl++" << 0 << false << false << false;
        QTest::newRow("empty") << "" << 0 << false << false << false;
    }

    // The words are kept as the desktop wrote them even when no key can be read from them:
    // "Strg+Alt+Q" gives those same words with an empty key, so there is still something to show.
    void heldKeyOfTrigger()
    {
        QFETCH(QString, words);
        QFETCH(int, vkey);
        QFETCH(bool, alt);
        QFETCH(bool, ctrl);
        QFETCH(bool, shift);
        const std::optional<HotKey> key = vkey ? std::optional(HotKey{vkey, alt, ctrl, shift}) : std::nullopt;
        QCOMPARE(HeldKeyOfTrigger(words), (HeldHotKey{words, key}));
    }

    // Choosing a combination before setEnabled(true) must not reach the portal at all. The round
    // trip gives a call made by mistake time to arrive; without it the count of 0 would prove
    // nothing.
    void nothingIsClaimedBeforeEnabling()
    {
        QVERIFY(portal->start());
        makeControl();
        control->setHotKey({116, true, true, false});
        QVERIFY(FakeDesktopPortal::roundTrip());
        QCOMPARE(portal->calls, 0);
        QCOMPARE(control->delivery(), HotKeyDelivery::Unavailable);
    }

    // The full course of a first binding: one session is created, the desktop is asked once what
    // it already holds, and because it lists nothing the combination is bound.
    void bindsTheCombinationAndReportsPresses()
    {
        QVERIFY(portal->start());
        makeControl();
        QSignalSpy changed(control.get(), &HotKeyControl::deliveryChanged);
        control->setEnabled(true);
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        // The single signal is the step from Unavailable to Copied; the stages between them,
        // session and listing, must not show as changes.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(portal->sessionsCreated, 1);
        // The shortcut comes with the session too; the session's token is the same at every start.
        QCOMPARE(portal->createdTriggers, QStringList{QStringLiteral("CTRL+ALT+Q")});
        QCOMPARE(portal->sessionTokens, QStringList{PortalHotKeyControl::kSessionToken});
        QCOMPARE(portal->listings, 1);
        QCOMPARE(portal->boundTriggers, QStringList{QStringLiteral("CTRL+ALT+Q")});
        QCOMPARE(control->heldKey().value_or(HeldHotKey()).words, QStringLiteral("CTRL+ALT+Q"));

        portal->activate();
        QTRY_COMPARE(presses->size(), 1);
        // Another shortcut, or another program's session, is not ours.
        portal->activate(QStringLiteral("other"));
        portal->activate(QStringLiteral("hotpaste"), QStringLiteral("/org/freedesktop/portal/desktop/session/1_1/x"));
        portal->activate();
        QTRY_COMPARE(presses->size(), 2);
        // The wait above ends as soon as the count is 2, which a foreign press could also have
        // brought about. After the round trip the remaining signals have had time to arrive, so a
        // foreign press that was counted would show as 3 or more.
        QVERIFY(FakeDesktopPortal::roundTrip());
        QCOMPARE(presses->size(), 2);
        QVERIFY(errors->isEmpty());
    }

    // A shortcut the desktop already holds for the session is not bound again: Plasma 5.27 binds
    // it from CreateSession and would open its system settings at each BindShortcuts; another
    // desktop lists what it kept from an earlier start.
    void aShortcutTheDesktopHoldsIsNotBoundAgain_data()
    {
        // The column kept is the trigger remembered from an earlier start; listings and bound are
        // what the control is expected to ask for. Where the desktop binds at creation, it must
        // neither list nor bind. Otherwise it lists once, and binds only when the list did not
        // hold the shortcut.
        QTest::addColumn<bool>("bindsAtCreation");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("listings");
        QTest::addColumn<QStringList>("bound");
        QTest::addColumn<QString>("held");
        QTest::newRow("Plasma 5.27, first start") << true << "" << 0 << QStringList() << "CTRL+ALT+Q";
        QTest::newRow("Plasma 5.27, its own choice kept") << true << "Ctrl+Shift+F5" << 0 << QStringList()
                                                          << "Ctrl+Shift+F5";
        QTest::newRow("listed from an earlier start") << false << "Ctrl+Alt+Q" << 1 << QStringList() << "Ctrl+Alt+Q";
        QTest::newRow("listed nowhere") << false << "" << 1 << QStringList{QStringLiteral("CTRL+ALT+Q")}
                                        << "CTRL+ALT+Q";
    }

    void aShortcutTheDesktopHoldsIsNotBoundAgain()
    {
        QFETCH(bool, bindsAtCreation);
        QFETCH(QString, kept);
        QFETCH(int, listings);
        QFETCH(QStringList, bound);
        QFETCH(QString, held);
        portal->bindsAtCreation = bindsAtCreation;
        // An entry with an empty trigger would mean a shortcut that is known but has no key, which
        // is the case of the next test. Nothing kept therefore has to mean no entry in the map.
        if (!kept.isEmpty())
            portal->keptTriggers.insert(PortalHotKeyControl::kSessionToken, kept);
        QVERIFY(portal->start());
        makeControl();
        QSignalSpy heldChanged(control.get(), &HotKeyControl::heldKeyChanged);
        control->setEnabled(true);
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        // The program's own combination goes along with the new session in each row, even where
        // the desktop holds a different one and that one wins.
        QCOMPARE(portal->createdTriggers, QStringList{QStringLiteral("CTRL+ALT+Q")});
        QCOMPARE(portal->listings, listings);
        QCOMPARE(portal->boundTriggers, bound);
        QVERIFY(!heldChanged.isEmpty());
        QCOMPARE(control->heldKey().value_or(HeldHotKey{}).words, held);
        portal->activate();
        QTRY_COMPARE(presses->size(), 1);
        // The desktop's own choice is no failure.
        QVERIFY(errors->isEmpty());
    }

    // A shortcut the desktop lists without a key (the user took it away in the desktop's
    // settings) is not bound again at start either, where Plasma 5.27 would open its system
    // settings each time: that it holds no key is told, a combination changed in the window is
    // bound, and a key given in the desktop's settings works.
    void aShortcutListedWithoutAKeyIsNotBoundAtStart_data()
    {
        QTest::addColumn<bool>("bindsAtCreation");
        QTest::newRow("Plasma 5.27, listed without a trigger") << true;
        QTest::newRow("listed without a trigger") << false;
    }
    // The fake holds an entry for the session's token with an empty trigger. That must lead to
    // NoKeyHeld, whereas a missing entry leads to a binding.
    void aShortcutListedWithoutAKeyIsNotBoundAtStart()
    {
        QFETCH(bool, bindsAtCreation);
        portal->bindsAtCreation = bindsAtCreation;
        portal->keptTriggers.insert(PortalHotKeyControl::kSessionToken, QString());
        QVERIFY(portal->start());
        // Each pass is one program start at the same portal. The error spy is new each time, so
        // the text is expected once per start, while the portal goes on counting its sessions: 1
        // after the first pass, 2 after the second.
        for (int start = 1; start <= 2; ++start) {
            makeControl();
            control->setEnabled(true);
            QTRY_COMPARE(errorTexts(), QStringList{PortalHotKeyControl::noKeyHeldText()});
            QCOMPARE(errors->at(0).at(0).value<HotKeyError>().what, HotKeyError::What::NoKeyHeld);
            QCOMPARE(portal->sessionsCreated, start);
            QVERIFY(portal->boundTriggers.isEmpty());
            QCOMPARE(control->delivery(), HotKeyDelivery::Unavailable);
            QCOMPARE(control->heldKey(), std::nullopt);
        }
        // Unlike a start, a combination picked by the user is sent to the desktop. Only the
        // request is checked here; that the key works is awaited after the desktop has given it a
        // trigger.
        control->setHotKey({116, true, true, false});
        QTRY_COMPARE(portal->boundTriggers, QStringList{QStringLiteral("CTRL+ALT+F5")});
        portal->changeTrigger(QStringLiteral("Ctrl+Alt+W"));
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        QCOMPARE(control->heldKey(), (HeldHotKey{QStringLiteral("Ctrl+Alt+W"), HotKey{87, true, true, false}}));
        portal->activate();
        QTRY_COMPARE(presses->size(), 1);
    }

    // The user's key lives at the desktop under the session's token: at the next start it is
    // found there again, and a key changed in the desktop's settings shows at once.
    void theDesktopsChoiceOutlivesTheSession()
    {
        portal->bindsAtCreation = true;
        QVERIFY(portal->start());
        bindDefault();
        // Attached after the binding, so the one signal expected below belongs to the trigger
        // changed at the desktop and not to the first one.
        QSignalSpy heldChanged(control.get(), &HotKeyControl::heldKeyChanged);
        portal->changeTrigger(QStringLiteral("Ctrl+Shift+F5"));
        QTRY_COMPARE(heldChanged.size(), 1);
        QCOMPARE(control->heldKey(), (HeldHotKey{QStringLiteral("Ctrl+Shift+F5"), HotKey{116, false, true, true}}));

        makeControl(); // the next start
        control->setEnabled(true);
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        QCOMPARE(portal->sessionsCreated, 2);
        // The fake files kept triggers under this token, so an equal token is what lets the second
        // session find the user's key. With a new token for each start the desktop would see an
        // unknown session and the choice would be lost.
        QCOMPARE(portal->sessionTokens.at(0), portal->sessionTokens.at(1));
        QCOMPARE(control->heldKey(), (HeldHotKey{QStringLiteral("Ctrl+Shift+F5"), HotKey{116, false, true, true}}));
        QVERIFY(portal->boundTriggers.isEmpty());
        QVERIFY(errors->isEmpty());
    }

    // Plasma 5.27 keeps its trigger whatever BindShortcuts asks: the key goes on working with the
    // desktop's trigger, and that the new one was not taken is said once.
    void aChangedCombinationTheDesktopKeepsIsToldOnce()
    {
        portal->bindsAtCreation = true;
        QVERIFY(portal->start());
        bindDefault();
        control->setHotKey({116, true, true, false});
        // The first name is the key that stays in force, in the desktop's words; the second is the
        // one that was asked for, in the program's own wording, where F5 reads "F 5".
        QTRY_COMPARE(errorTexts(), QStringList{PortalHotKeyControl::notTakenText(QStringLiteral("CTRL+ALT+Q"),
                                                                                 QStringLiteral("Alt - Ctrl - F 5"))});
        QCOMPARE(portal->boundTriggers, QStringList{QStringLiteral("CTRL+ALT+F5")});
        QCOMPARE(control->delivery(), HotKeyDelivery::Copied);
        QCOMPARE(control->heldKey(), (HeldHotKey{QStringLiteral("CTRL+ALT+Q"), HotKey{81, true, true, false}}));
        control->setHotKey({117, true, true, false});
        // The delivery is still Copied from before, so waiting for it alone could succeed before
        // the new request has even gone out. The count of bindings is awaited first for that
        // reason, here and again below.
        QTRY_COMPARE(portal->boundTriggers.size(), 2);
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        // Back to the combination the desktop holds: nothing to say.
        control->setHotKey(kDefaultHotKey);
        QTRY_COMPARE(portal->boundTriggers.size(), 3);
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        // Three bindings were asked for after the start: F5 was refused and told, the second
        // refusal was not told again, and the third asked for the trigger already held.
        QCOMPARE(errors->size(), 1);
        portal->activate();
        QTRY_COMPARE(presses->size(), 1);
    }

    // A desktop whose dialog lets the user pick another key (GNOME): the key chosen there at the
    // first binding is the user's own choice, not a combination the desktop refused.
    void aKeyChosenInTheDesktopsDialogIsNoFailure()
    {
        portal->chosenInDialog = QStringLiteral("Ctrl+Alt+W");
        QVERIFY(portal->start());
        bindDefault();
        // The desktop was asked for CTRL+ALT+Q and holds Ctrl+Alt+W. At a first binding such a
        // difference is accepted silently; after a combination changed with setHotKey(), as in the
        // test before, it is reported.
        QCOMPARE(portal->boundTriggers, QStringList{QStringLiteral("CTRL+ALT+Q")});
        QCOMPARE(control->heldKey(), (HeldHotKey{QStringLiteral("Ctrl+Alt+W"), HotKey{87, true, true, false}}));
        portal->activate();
        QTRY_COMPARE(presses->size(), 1);
        QVERIFY(errors->isEmpty());
    }

    // A new combination takes the place of the old one within the session, so two changes in a row
    // must end with the last one in force and with a single session created.
    void aChangedCombinationIsBoundAgainInTheSameSession()
    {
        QVERIFY(portal->start());
        bindDefault();
        control->setHotKey({81, false, true, false});
        QTRY_COMPARE(portal->boundTriggers.size(), 2);
        // Sent as soon as the fake has recorded the request for CTRL+Q, when its answer may still
        // be on the way to the control. The later combination has to win all the same.
        control->setHotKey({116, false, true, true});
        QTRY_COMPARE(portal->boundTriggers.last(), QStringLiteral("CTRL+SHIFT+F5"));
        // A request recorded by the fake does not mean that the control has its answer yet, so the
        // held key needs a wait of its own.
        QTRY_COMPARE(control->heldKey().value_or(HeldHotKey()).words, QStringLiteral("CTRL+SHIFT+F5"));
        // Entry 0 is the CTRL+ALT+Q of bindDefault(), so entry 1 is the first change made here.
        QCOMPARE(portal->boundTriggers.at(1), QStringLiteral("CTRL+Q"));
        QCOMPARE(portal->sessionsCreated, 1);
        QCOMPARE(control->delivery(), HotKeyDelivery::Copied);
        portal->activate();
        QTRY_COMPARE(presses->size(), 1);
        QVERIFY(errors->isEmpty());
    }

    void disablingAndDestructionCloseTheSession()
    {
        QVERIFY(portal->start());
        bindDefault();
        // Noted while the session is live, since a closed session is no longer in this list and
        // its handle is needed again below.
        const QString session = portal->liveSessions.value(0);
        control->setEnabled(false);
        QTRY_COMPARE(portal->closedSessions, QStringList{session});
        QCOMPARE(control->delivery(), HotKeyDelivery::Unavailable);
        // The old handle is named explicitly: an activation that still arrives for a closed
        // session must not count as a press.
        portal->activate(QStringLiteral("hotpaste"), session);
        QVERIFY(FakeDesktopPortal::roundTrip());
        QVERIFY(presses->isEmpty());

        control->setEnabled(true);
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        QCOMPARE(portal->sessionsCreated, 2);
        // Destroying an enabled control must close its session just as disabling does. The count
        // of 2 is the session closed by disabling plus this one.
        control.reset();
        QTRY_COMPARE(portal->closedSessions.size(), 2);
        QVERIFY(portal->liveSessions.isEmpty());
    }

    // Each failure is told once, in plain words, and the key is then unavailable. A Wayland
    // session without a portal, or with one that has no global shortcuts, can have no key at all
    // (told once across starts); the others are failures of the moment.
    void failuresAreToldOnce_data()
    {
        using What = HotKeyError::What;
        // The mode travels as an int and is turned back into the enum in the test. In the first
        // row the fake is never started, so there its mode shapes no answer.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("portalRuns");
        QTest::addColumn<QString>("told");
        QTest::addColumn<What>("what");
        QTest::newRow("no portal") << 0 << false << PortalHotKeyControl::noPortalText() << What::NoKeyInSession;
        QTest::newRow("no global shortcuts") << int(FakeDesktopPortal::Mode::NoShortcuts) << true
                                             << PortalHotKeyControl::noGlobalShortcutsText() << What::NoKeyInSession;
        QTest::newRow("user declines") << int(FakeDesktopPortal::Mode::Decline) << true << PortalHotKeyControl::declinedText()
                                       << What::Claim;
        QTest::newRow("no reply") << int(FakeDesktopPortal::Mode::NeverReply) << true << PortalHotKeyControl::noAnswerText()
                                  << What::Claim;
        QTest::newRow("no response") << int(FakeDesktopPortal::Mode::NeverRespond) << true
                                     << PortalHotKeyControl::noAnswerText() << What::Claim;
    }

    void failuresAreToldOnce()
    {
        QFETCH(int, mode);
        QFETCH(bool, portalRuns);
        QFETCH(QString, told);
        QFETCH(HotKeyError::What, what);
        portal->mode = FakeDesktopPortal::Mode(mode);
        if (portalRuns)
            QVERIFY(portal->start());
        // Both waits are cut to 300 ms, so that the rows in which the portal stays silent fail
        // well within the time the QTRY macros allow.
        makeControl({300ms, 300ms});
        control->setEnabled(true);
        QTRY_COMPARE(errorTexts(), QStringList{told});
        // The texts alone do not tell a session that can have no key from a failure of the moment;
        // the comparison of the whole error covers that kind, the session and the source as well.
        QCOMPARE(errors->at(0).at(0).value<HotKeyError>(),
                 (HotKeyError{what, kWaylandSession, told, PortalHotKeyControl::kSource}));
        QCOMPARE(control->delivery(), HotKeyDelivery::Unavailable);
        // Choosing another key tries again, but the same failure is not told twice.
        control->setHotKey({116, true, true, false});
        // The errors may be counted only once the second attempt has failed too, and each mode
        // shows that differently. With NeverRespond, two closed requests mean that both attempts
        // were given up; elsewhere a round trip is enough. Counting earlier could find 1 error
        // merely because the second was still to come.
        switch (portal->mode) {
        case FakeDesktopPortal::Mode::NeverReply:
            // The call waits for a reply that never comes; it ends as its own wait would end.
            QVERIFY(FakeDesktopPortal::roundTrip());
            portal->failHeldCalls();
            QVERIFY(FakeDesktopPortal::roundTrip());
            break;
        case FakeDesktopPortal::Mode::NeverRespond:
            // The control gives up on the answer, and withdraws the request at the portal.
            QTRY_COMPARE(portal->closedRequests.size(), 2);
            break;
        default:
            QVERIFY(FakeDesktopPortal::roundTrip());
            break;
        }
        QCOMPARE(errors->size(), 1);
        QCOMPARE(control->delivery(), HotKeyDelivery::Unavailable);
        QVERIFY(HotKeyDeliveryTip(control->delivery(), told).endsWith(told));
    }

    // A request the portal never answers (a dialog the user leaves open) is withdrawn at the
    // portal when the control gives up on it, and the dialog with it.
    void anUnansweredRequestIsWithdrawn()
    {
        portal->mode = FakeDesktopPortal::Mode::NeverRespond;
        QVERIFY(portal->start());
        makeControl({300ms, 300ms});
        control->setEnabled(true);
        QTRY_COMPARE(errorTexts(), QStringList{PortalHotKeyControl::noAnswerText()});
        // The control stops at the first step that stays unanswered; a second request here would
        // mean that it had gone on to list or bind without a session.
        QCOMPARE(portal->requests.size(), 1);
        // Comparing the lists and not their sizes makes sure that the request withdrawn is the
        // very one that was opened.
        QTRY_COMPARE(portal->closedRequests, portal->requests);
    }

    // Only the one trigger is refused, not the use of shortcuts as such, so the control has to
    // stay ready for another combination after it has told the error.
    void aRejectedTriggerIsAnErrorAndAnotherKeyStillWorks()
    {
        portal->rejectedTriggers << QStringLiteral("CTRL+ALT+Q");
        QVERIFY(portal->start());
        makeControl();
        control->setEnabled(true);
        QTRY_COMPARE(errorTexts(),
                     QStringList{QStringLiteral("The desktop did not accept Alt - Ctrl - Q as the hotpaste key.")});
        QCOMPARE(control->delivery(), HotKeyDelivery::Unavailable);
        control->setHotKey({116, true, true, false});
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        QCOMPARE(portal->boundTriggers.last(), QStringLiteral("CTRL+ALT+F5"));
        // The refusal leaves the session open, and the second combination is bound in it; a new
        // session would make this 2.
        QCOMPARE(portal->sessionsCreated, 1);
        QCOMPARE(errors->size(), 1);
    }

    // A key the desktop did not bind, given to the shortcut in the desktop's settings afterwards,
    // makes the key work without a word from the program.
    void aKeyGivenInTheDesktopsSettingsLaterWorks()
    {
        portal->rejectedTriggers << QStringLiteral("CTRL+ALT+Q");
        QVERIFY(portal->start());
        makeControl();
        control->setEnabled(true);
        QTRY_COMPARE(errors->size(), 1);
        // The desktop acts on its own here: no setHotKey() follows the failed binding, so the
        // change of trigger alone has to turn the delivery from Unavailable to Copied.
        portal->changeTrigger(QStringLiteral("Ctrl+Alt+W"));
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        QCOMPARE(control->heldKey(), (HeldHotKey{QStringLiteral("Ctrl+Alt+W"), HotKey{87, true, true, false}}));
        portal->activate();
        QTRY_COMPARE(presses->size(), 1);
        QCOMPARE(errors->size(), 1);
    }

    void aPortalThatLeavesAndReturnsGetsTheKeyAgain()
    {
        QVERIFY(portal->start());
        bindDefault();
        // Attached after the binding, so exactly two changes are expected: to Unavailable when the
        // portal leaves and to Copied when it has returned.
        QSignalSpy changed(control.get(), &HotKeyControl::deliveryChanged);
        portal->stop();
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Unavailable);
        QVERIFY(FakeDesktopPortal::roundTrip());
        QVERIFY(errors->isEmpty()); // a portal restarting is no failure yet

        // A new fake stands for the restarted portal and knows nothing of the old session. Its
        // counts begin at zero, so the 1 session and 1 binding below are those claimed after the
        // return. The old fake has been stopped before, which leaves the name free.
        portal = std::make_unique<FakeDesktopPortal>();
        QVERIFY(portal->start());
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(portal->sessionsCreated, 1);
        QCOMPARE(portal->boundTriggers, QStringList{QStringLiteral("CTRL+ALT+Q")});
        QVERIFY(control->heldKey());
        portal->activate();
        QTRY_COMPARE(presses->size(), 1);
        QVERIFY(errors->isEmpty());
    }

    // A portal that goes away is passed over in silence, but a key chosen during its absence is
    // answered with an error, and the choice must not be lost when the portal comes back.
    void aKeyChosenWhileThePortalIsAwayIsBoundOnItsReturn()
    {
        QVERIFY(portal->start());
        bindDefault();
        portal->stop();
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Unavailable);
        // The user acts while there is no portal: told why the key does nothing now.
        control->setHotKey({116, true, true, false});
        QTRY_COMPARE(errorTexts(), QStringList{PortalHotKeyControl::noPortalText()});
        portal = std::make_unique<FakeDesktopPortal>();
        QVERIFY(portal->start());
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        // The list belongs to the new fake, so it must hold the new combination alone; the earlier
        // CTRL+ALT+Q may not be asked for again first.
        QCOMPARE(portal->boundTriggers, QStringList{QStringLiteral("CTRL+ALT+F5")});
        QCOMPARE(errors->size(), 1);
    }

    // The control is enabled while nobody owns the portal's name. After telling the failure it
    // must go on watching for that name, as nothing here enables it a second time.
    void aPortalThatStartsLateGetsTheKey()
    {
        makeControl();
        control->setEnabled(true);
        QTRY_COMPARE(errorTexts(), QStringList{PortalHotKeyControl::noPortalText()});
        QVERIFY(portal->start());
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        QCOMPARE(portal->boundTriggers, QStringList{QStringLiteral("CTRL+ALT+Q")});
    }

    // An ended session differs from a portal that leaves: the portal is still there, so no return
    // can be awaited, and the loss is told at once.
    void aSessionTheDesktopEndsIsTold()
    {
        QVERIFY(portal->start());
        bindDefault();
        portal->endSession(portal->liveSessions.value(0));
        QTRY_COMPARE(errorTexts(), QStringList{PortalHotKeyControl::sessionEndedText()});
        QCOMPARE(control->delivery(), HotKeyDelivery::Unavailable);
        // Choosing the key again claims it in a new session.
        control->setHotKey({116, true, true, false});
        QTRY_COMPARE(control->delivery(), HotKeyDelivery::Copied);
        // One session from bindDefault() and one from setHotKey(). A control that claimed the key
        // again by itself after the end would have made a third or an earlier second one.
        QCOMPARE(portal->sessionsCreated, 2);
    }

    // A press puts the sentence on the clipboard and says so: by the notification service when
    // it shows the notice, else through noticeNotShown, for the program to tell another way.
    void aPressCopiesTheSentenceAndSaysSo_data()
    {
        QTest::addColumn<bool>("notifierGiven");
        QTest::newRow("no notification service object") << false;
        QTest::newRow("a service that does not show it") << true;
    }
    void aPressCopiesTheSentenceAndSaysSo()
    {
        QFETCH(bool, notifierGiven);
        QVERIFY(portal->start());
        bindDefault();
        RecordingNotifier notifier;
        RecordingNotifier notShowing;
        notShowing.shows = false;
        ClipboardSummaryOutput byNotifier(&notifier);
        // With no notifier at all and with one that refuses, the outcome must be the same: the
        // text is copied and noticeNotShown is sent.
        ClipboardSummaryOutput otherwise(notifierGiven ? &notShowing : nullptr);
        QSignalSpy failures(&byNotifier, &SummaryOutput::failed);
        QSignalSpy untold(&byNotifier, &SummaryOutput::noticeNotShown);
        QSignalSpy toldOtherwise(&otherwise, &SummaryOutput::noticeNotShown);
        // The euro sign and the signs in braces are there to show that the text reaches the
        // clipboard unchanged, with nothing escaped or left out.
        const QString sentence = QStringLiteral("2 days, 3 hours, 4 minutes and 5 seconds. 123 cigarettes not "
                                                "smoked. (€9.23) saved {+^%~[]}.");
        auto connection = connect(control.get(), &HotKeyControl::keyPressed, &byNotifier,
                                  [&] { byNotifier.deliver(sentence); });
        portal->activate();
        QTRY_COMPARE(notifier.shown.size(), 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), sentence);
        QCOMPARE(notifier.shown.at(0),
                 ClipboardSummaryOutput::copiedTitle() + u'|' + ClipboardSummaryOutput::copiedBody());
        QVERIFY(notifier.shown.at(0).contains(QStringLiteral("Ctrl+V")));
        // A refusal would arrive later through the event loop, so the loop gets a turn before the
        // two spies are expected to be empty.
        QVERIFY(FakeDesktopPortal::roundTrip());
        QVERIFY(untold.isEmpty());
        QVERIFY(failures.isEmpty());

        // Without this the second press would go to both outputs: byNotifier would copy its
        // sentence too, and notifier.shown would grow to 2, where the last line of the test
        // expects 1.
        disconnect(connection);
        connect(control.get(), &HotKeyControl::keyPressed, &otherwise, [&] { otherwise.deliver(QStringLiteral("x.")); });
        portal->activate();
        QTRY_COMPARE(toldOtherwise.size(), 1);
        // The signal carries the title and body that the service would have shown, so the program
        // can tell the user the same by other means.
        QCOMPARE(toldOtherwise.at(0), (QVariantList{ClipboardSummaryOutput::copiedTitle(), ClipboardSummaryOutput::copiedBody()}));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x."));
        QCOMPARE(notifier.shown.size(), 1);
    }

    void theTipSaysHowTheKeyWorks_data()
    {
        QTest::addColumn<int>("delivery");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("tip");
        QTest::newRow("typed") << int(HotKeyDelivery::Typed) << QString()
                               << "Pressing the key types your figures into the program you are writing in. "
                                  "Pressed in Stubwatch's own window, it copies them instead.";
        QTest::newRow("copied") << int(HotKeyDelivery::Copied) << QString()
                                << "Pressing the key copies your figures; paste them with Ctrl+V into the "
                                   "program you are writing in.";
        QTest::newRow("unavailable") << int(HotKeyDelivery::Unavailable) << QString()
                                     << "The hotpaste key is not available in this session.";
        // With a reason, the tip is the plain sentence, one space and the reason; without one, as
        // in the row before, no space may be left at the end.
        QTest::newRow("unavailable, why") << int(HotKeyDelivery::Unavailable) << PortalHotKeyControl::noPortalText()
                                          << "The hotpaste key is not available in this session. "
                                                 + PortalHotKeyControl::noPortalText();
    }

    void theTipSaysHowTheKeyWorks()
    {
        QFETCH(int, delivery);
        QFETCH(QString, reason);
        QFETCH(QString, tip);
        QCOMPARE(HotKeyDeliveryTip(HotKeyDelivery(delivery), reason), tip);
    }
};

// Creates the application object that the clipboard and the event loop need, then runs the private
// slots as tests. The include after it brings in the meta-object code, which a Q_OBJECT class
// defined in a .cpp file needs there.
QTEST_MAIN(TestPortalHotKey)
#include "tst_portalhotkey.moc"
