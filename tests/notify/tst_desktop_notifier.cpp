/*
 * Runs FreedesktopNotifier against a fake notification service on the session bus and checks what
 * arrives there and what becomes of calls nobody answers. In the milestone tests a tick of the
 * rig's engine calls view.reached, which hands the milestones to MilestoneNotifications; that
 * words them and calls the notifier, and the server keeps what reaches it in received(). Delivery
 * needs the event loop, so arrivals are awaited with QTRY_COMPARE, while a plain check right after
 * a tick shows that the tick itself did not wait.
 */
#include "desktop/FreedesktopNotifier.h"
#include "desktop/MilestoneNotifications.h"
#include "desktop/StopwatchArt.h"
#include "support/FakeMeterView.h"
#include "support/FakeNotificationServer.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QLocale>
#include <QTest>

namespace {

// One "title|body" string for each notification, in order of arrival. An empty body leaves the bar
// at the end, as in "last|".
QStringList summaries(const QList<ReceivedNotification> &received)
{
    QStringList out;
    for (const ReceivedNotification &n : received)
        out << n.summary + u'|' + n.body;
    return out;
}

// Calls still waiting for an answer.
qsizetype callsInFlight(const FreedesktopNotifier &notifier)
{
    // Each pending call has a watcher that is a child of the notifier, so counting the children
    // counts the open calls.
    return notifier.findChildren<QDBusPendingCallWatcher *>().size();
}

} // namespace

// The tests share the bus but no objects: each builds its own notifier, and its own server where
// it needs one.
class TestDesktopNotifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The expected texts hold dollar amounts, so the locale must not depend on the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A failure here keeps Qt Test from running the other tests, which would only time out
        // without a bus.
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "runs on a private session bus (with-session-bus)");
    }

    void aQuitMomentsMilestonesReachTheService()
    {
        FakeNotificationServer server;
        QVERIFY(server.start());
        FreedesktopNotifier notifier;
        notifier.setImage(StopwatchArt::programImage(48));
        MilestoneNotifications notifications(notifier);
        MeterRig rig;
        // The lambda refers to notifications, which is declared before the rig and so is destroyed
        // after it.
        rig.view.reached = [&notifications](const ReachedMilestones &r) { notifications.announce(r); };
        rig.model.setPriceText(QStringLiteral("$20.00"));
        // 85800 seconds are 23 hours and 50 minutes; the tick 600 seconds later lands exactly on
        // one day.
        rig.quitSecondsAgo(86400 - 600);

        rig.engine.MeterTick(); // 20 cigarettes, $20.00, 23 hours
        rig.tickAfter(600);     // one day
        rig.tickAfter(1);       // nothing new
        notifications.setEnabled(false);
        rig.tickAfter(3 * 3600); // the next cigarettes, dollars and hours, unannounced
        // The first two ticks account for four sounds (three and one). A fifth shows that the tick
        // with notices off did reach milestones.
        QVERIFY(rig.sounds.played.size() > 4);
        // Sent straight to the notifier, past the switch. Messages on one connection arrive in
        // order, so once this one is there, a notice wrongly sent before it would be there too.
        notifier.notify(QStringLiteral("last"), QString());

        QTRY_COMPARE(server.received().size(), 3);
        QCOMPARE(summaries(server.received()),
                 QStringList({QStringLiteral("Milestone reached|Cigarettes not smoked: 20\nSaved: $20.00\nTime: 23 hours"),
                              QStringLiteral("Milestone reached|Time: 1 day"), QStringLiteral("last|")}));

        const ReceivedNotification n = server.received().front();
        QCOMPARE(n.appName, QStringLiteral("Stubwatch"));
        QCOMPARE(n.appIcon, QStringLiteral("stubwatch"));
        // 0 asks for a new notification instead of replacing one; the -1 below leaves the display
        // time to the service.
        QCOMPARE(n.replacesId, 0u);
        QCOMPARE(n.expireTimeout, -1);
        QVERIFY(n.actions.isEmpty());
        QCOMPARE(n.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("stubwatch"));
        // A structure inside a variant arrives still marshalled, so it is unpacked by hand in the
        // order its signature gives.
        const QDBusArgument image = n.hints.value(QStringLiteral("image-data")).value<QDBusArgument>();
        QCOMPARE(image.currentSignature(), QStringLiteral("(iiibiiay)"));
        int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
        bool alpha = false;
        QByteArray data;
        image.beginStructure();
        image >> width >> height >> stride >> alpha >> bits >> channels >> data;
        image.endStructure();
        QCOMPARE(width, 48);
        QCOMPARE(height, 48);
        QVERIFY(alpha);
        QCOMPARE(bits, 8);
        QCOMPARE(channels, 4);
        // Every row has its full stride, the last one included. The stride may exceed 4 * 48 = 192
        // bytes if rows are padded.
        QCOMPARE(data.size(), qsizetype(stride) * height);
        QVERIFY(stride >= 4 * width);
    }

    void bodyEscapedOnlyForMarkupServices_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("shown");
        // Both rows send the same body; only the advertised capabilities differ, so they alone
        // decide about the escaping.
        QTest::newRow("plain") << QStringList{QStringLiteral("body")} << QStringLiteral("M&Ms not eaten: 40 <tm>");
        QTest::newRow("markup") << QStringList{QStringLiteral("body"), QStringLiteral("body-markup")}
                                << QStringLiteral("M&amp;Ms not eaten: 40 &lt;tm&gt;");
    }

    void bodyEscapedOnlyForMarkupServices()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, shown);
        FakeNotificationServer server(FakeNotificationServer::Behaviour::Answer, capabilities);
        QVERIFY(server.start());
        FreedesktopNotifier notifier;
        notifier.notify(QStringLiteral("Milestone reached"), QStringLiteral("M&Ms not eaten: 40 <tm>"));
        QTRY_COMPARE(server.received().size(), 1);
        QCOMPARE(server.received().front().body, shown);
    }

    void aServiceThatNeverAnswersHoldsNothingUp()
    {
        FakeNotificationServer server(FakeNotificationServer::Behaviour::HoldNotify);
        QVERIFY(server.start());
        FreedesktopNotifier notifier;
        // Far longer than the five seconds QTRY_COMPARE waits, so calls that end below cannot have
        // ended by timeout.
        notifier.setCallTimeout(60000);
        MilestoneNotifications notifications(notifier);
        MeterRig rig;
        rig.view.reached = [&notifications](const ReachedMilestones &r) { notifications.announce(r); };
        rig.model.setPriceText(QStringLiteral("$20.00"));
        rig.quitSecondsAgo(86400 - 600);

        rig.engine.MeterTick();
        // The tick is over before the service has even been asked, let alone answered.
        QVERIFY(server.received().isEmpty());
        QTRY_COMPARE(server.received().size(), 1);

        rig.tickAfter(600); // the next tick runs, and its notice is not queued behind the first
        // 85800 + 600 seconds make 24 hours: the engine went on counting while the first call was
        // open.
        QCOMPARE(rig.model.milestones().timeMilestones, 24);
        QTRY_COMPARE(server.received().size(), 2);
        QCOMPARE(callsInFlight(notifier), 2);

        // The service vanishes with both calls unanswered: they end at once, not at the timeout.
        server.stop();
        QTRY_COMPARE(callsInFlight(notifier), 0);
    }

    void anUnansweredCallEndsAtItsTimeout()
    {
        FakeNotificationServer server(FakeNotificationServer::Behaviour::HoldNotify);
        QVERIFY(server.start());
        FreedesktopNotifier notifier;
        // Short enough to run out within the wait below. The notification is seen to arrive first,
        // so it is the missing answer that ends the call, not a missing service.
        notifier.setCallTimeout(300);
        notifier.notify(QStringLiteral("Milestone reached"), QStringLiteral("Time: 1 day"));
        QTRY_COMPARE(server.received().size(), 1);
        QTRY_COMPARE(callsInFlight(notifier), 0);
    }

    void withoutAServiceNothingIsShownNorKept()
    {
        FreedesktopNotifier notifier;
        notifier.notify(QStringLiteral("Milestone reached"), QStringLiteral("Time: 1 day"));
        // With nobody owning the service's name the call fails, and its watcher must go then too.
        QTRY_COMPARE(callsInFlight(notifier), 0);

        FakeNotificationServer server;
        QVERIFY(server.start());
        notifier.notify(QStringLiteral("later"), QString());
        QTRY_COMPARE(server.received().size(), 1);
        // Nothing left to send, and what was sent is past the service.
        QTRY_COMPARE(callsInFlight(notifier), 0);
        QVERIFY(server.ping());
        // The first notice was dropped, not stored for a service that starts afterwards.
        QCOMPARE(summaries(server.received()), QStringList{QStringLiteral("later|")});
    }

    void withoutABusNothingHappens()
    {
        // A name that was never registered gives a connection that is not connected.
        FreedesktopNotifier notifier(QDBusConnection(QStringLiteral("no such connection")));
        notifier.notify(QStringLiteral("Milestone reached"), QStringLiteral("Time: 1 day"));
        // Checked without waiting: notify() has left no open call by the time it returns.
        QCOMPARE(callsInFlight(notifier), 0);
    }
};

QTEST_MAIN(TestDesktopNotifier)
#include "tst_desktop_notifier.moc"
