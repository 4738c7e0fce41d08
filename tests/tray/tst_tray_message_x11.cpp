// Tray messages show the user's words as the program's notifications do, on both kinds of tray:
// a StatusNotifier host, whose messages Qt would hand to the notification service as markup, and
// an XEmbed tray host, whose balloon shows plain text. Runs on a virtual display with a tray host
// (trayer) and a private session bus with a stand-in notification service that reads markup.

#include "desktop/FreedesktopNotifier.h"
#include "desktop/TrayIcon.h"
#include "support/FakeNotificationServer.h"
#include "support/FakeStatusNotifierWatcher.h"
#include "support/Named.h"

#include <QApplication>
#include <QDBusConnection>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QTest>

namespace {

const QString kTitle = QStringLiteral("Stubwatch cannot save its settings");
// A path and a custom vice's words as they may come: an ampersand and something like a tag.
const QString kText = QStringLiteral("Could not be saved to /home/ann/M&Ms <b>2</b>/stubwatch.ini.");

// Qt's balloon, where it shows one.
QStringList balloonTexts()
{
    QStringList texts;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qstrcmp(w->metaObject()->className(), "QBalloonTip") != 0 || !w->isVisible())
            continue;
        for (QLabel *l : w->findChildren<QLabel *>())
            if (!l->text().isEmpty())
                texts << (l->textFormat() == Qt::PlainText ? l->text() : QStringLiteral("<markup> ") + l->text());
    }
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(FakeNotificationServer::Behaviour)

class TestTrayMessage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "runs on a private session bus (with-xvfb --session-bus)");
    }

    // The tray a StatusNotifier host shows: the message reaches the service with the words
    // escaped for its markup, exactly as a notification's.
    void statusNotifierTray()
    {
        FakeStatusNotifierWatcher watcher;
        QVERIFY(watcher.start());
        FakeNotificationServer server(FakeNotificationServer::Behaviour::Answer,
                                      {QStringLiteral("body"), QStringLiteral("body-markup")});
        QVERIFY(server.start());
        FreedesktopNotifier notifier;
        TrayIcon tray;
        tray.setNotifier(&notifier);
        QVERIFY(tray.addIcon(QStringLiteral(" ")));
        QTRY_VERIFY(watcher.registeredItems() > 0); // the icon went to the StatusNotifier host
        QVERIFY(tray.showMessage(kTitle, kText, true));
        notifier.notify(kTitle, kText); // a notification of the program's own, for comparison
        QTRY_COMPARE(server.received().size(), 2);
        for (const ReceivedNotification &n : server.received()) {
            QCOMPARE(n.summary, kTitle);
            QCOMPARE(n.body, kText.toHtmlEscaped());
        }
    }

    // An XEmbed tray: with a notification service the message is a notification too; where the
    // service does not show it, it is Qt's balloon, in plain text.
    void xembedTray_data()
    {
        QTest::addColumn<FakeNotificationServer::Behaviour>("service");
        QTest::newRow("service shows it") << FakeNotificationServer::Behaviour::Answer;
        QTest::newRow("service refuses it") << FakeNotificationServer::Behaviour::RefuseNotify;
    }
    void xembedTray()
    {
        QFETCH(FakeNotificationServer::Behaviour, service);
        FakeNotificationServer server(service, {QStringLiteral("body"), QStringLiteral("body-markup")});
        QVERIFY(server.start());
        FreedesktopNotifier notifier;
        TrayIcon tray;
        tray.setNotifier(&notifier);
        QVERIFY(tray.addIcon(QStringLiteral(" ")));
        QTRY_VERIFY_WITH_TIMEOUT(!named<QSystemTrayIcon>(tray, "systemTrayIcon")->geometry().isEmpty(), 10000);
        QVERIFY(tray.showMessage(kTitle, kText, true));
        QTRY_COMPARE(server.received().size(), 1);
        QCOMPARE(server.received().front().body, kText.toHtmlEscaped());
        if (service == FakeNotificationServer::Behaviour::Answer) {
            QVERIFY(balloonTexts().isEmpty());
        } else {
            QTRY_COMPARE(balloonTexts(), QStringList({kTitle, kText}));
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qstrcmp(w->metaObject()->className(), "QBalloonTip") == 0)
                    w->close();
        }
    }
};

QTEST_MAIN(TestTrayMessage)
#include "tst_tray_message_x11.moc"
