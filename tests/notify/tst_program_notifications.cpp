// The whole program announcing its milestones to a stand-in notification service on a private
// session bus (tests/support/with-session-bus), and running on without one.

#include "desktop/FreedesktopNotifier.h"
#include "support/FakeNotificationServer.h"
#include "support/ProgramRig.h"

#include <QApplication>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

namespace {

// Twenty a day at $3.00 a pack of 20, quit 7 minutes and 31 seconds short of a day before the
// rig's clock: the first tick finds 20 cigarettes (19.9, rounded), $3.00 and 23 hours.
QByteArray nearlyADay(const QByteArray &options = QByteArray())
{
    return "[stubwatch]\nFirstStarted=x\n" + options
        + "[Smoking]\nDTPicker1=2003-07-11\nDTPicker2=21:58:00\nCigarettes=20\n";
}

QStringList shown(const QList<ReceivedNotification> &received)
{
    QStringList out;
    for (const ReceivedNotification &n : received)
        out << n.summary + u'|' + n.body;
    return out;
}

} // namespace

class TestProgramNotifications : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "runs on a private session bus (with-session-bus)");
    }

    // One notification for each tick that reaches milestones, none once the entry is off.
    void milestonesReachTheService()
    {
        FakeNotificationServer server;
        QVERIFY(server.start());
        FreedesktopNotifier notifier;
        ProgramRig r(nearlyADay(), true, &notifier);

        r.parts().engine().MeterTick();
        r.clock.advanceSeconds(451); // a day
        r.parts().engine().MeterTick();
        r.clock.advanceSeconds(1);
        r.parts().engine().MeterTick(); // nothing new
        r.entry("milestoneNotificationsEntry")->trigger();
        r.clock.advanceSeconds(3 * 3600); // the next cigarettes, dollars and hours, unannounced
        r.parts().engine().MeterTick();
        QCOMPARE(r.parts().model().milestones().timeMilestones, 9); // 3-hour steps, past the first day
        // Whatever is sent after this arrives after anything the program sent before.
        notifier.notify(QStringLiteral("last"), QString());

        QTRY_COMPARE(server.received().size(), 3);
        QCOMPARE(shown(server.received()),
                 QStringList({QStringLiteral("Milestone reached|Cigarettes not smoked: 20\nSaved: $3.00\nTime: 23 hours"),
                              QStringLiteral("Milestone reached|Time: 1 day"),
                              QStringLiteral("last|")}));
        QCOMPARE(server.received().front().appName, QStringLiteral("Stubwatch"));
    }

    // Stored off, the program announces nothing from its first tick on.
    void storedOffAnnouncesNothing()
    {
        FakeNotificationServer server;
        QVERIFY(server.start());
        FreedesktopNotifier notifier;
        ProgramRig r(nearlyADay("MilestoneNotifications=False\n"), true, &notifier);
        r.parts().engine().MeterTick();
        QCOMPARE(r.parts().model().milestones().timeMilestones, 23);
        notifier.notify(QStringLiteral("last"), QString());
        QTRY_COMPARE(server.received().size(), 1);
        QCOMPARE(shown(server.received()), QStringList{QStringLiteral("last|")});
    }

    // A save that fails at the end is told where it outlives the program: on stderr, and in a
    // notification the service holds before the end is over; no window or tray message that
    // would go with the program.
    void unsavedAtTheEndIsToldBeyondIt()
    {
        FakeNotificationServer server;
        QVERIFY(server.start());
        FreedesktopNotifier notifier;
        ProgramRig r(nearlyADay(), true, &notifier);
        // A file where the settings' folder is: no write can succeed, even as root.
        const QString folder = r.dir.path();
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        const QString said = QStringLiteral("Stubwatch ended without saving your latest changes to %1: ").arg(r.file.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot save settings")));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u'^' + QRegularExpression::escape(said)));

        r.program->unload();
        // Not one more turn of the event loop. Start-up's own milestones may be announced beside it.
        QStringList received = shown(server.received());
        received.removeIf([](const QString &n) { return n.startsWith(QStringLiteral("Milestone reached|")); });
        QCOMPARE(received.size(), 1);
        QVERIFY2(received.front().startsWith(QStringLiteral("Stubwatch cannot save its settings|") + said),
                 qPrintable(received.front()));
        QVERIFY(r.tray.messages.isEmpty());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<QMessageBox *>(w) || !w->isVisible(), qPrintable(w->windowTitle()));
        QVERIFY(QFile::remove(folder) && QDir().mkpath(folder));
    }

    // No service on the bus: the milestones are reached, the meters go on, no call is left behind.
    void withoutAServiceNothingFails()
    {
        FreedesktopNotifier notifier;
        ProgramRig r(nearlyADay(), true, &notifier);
        r.parts().engine().MeterTick();
        r.clock.advanceSeconds(451);
        r.parts().engine().MeterTick();
        QCOMPARE(r.parts().model().milestones().timeMilestones, 24);
        const QString tip = r.tray.tipsSent.last();
        r.clock.advanceSeconds(1);
        QTRY_VERIFY_WITH_TIMEOUT(r.tray.tipsSent.last() != tip, 5000); // the second timer still runs
        QTRY_VERIFY(notifier.findChildren<QDBusPendingCallWatcher *>().isEmpty());
        r.entry("shutdownEntry")->trigger();
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("gTimeHuzzahs")), QStringLiteral("24"));
    }
};

QTEST_MAIN(TestProgramNotifications)
#include "tst_program_notifications.moc"
