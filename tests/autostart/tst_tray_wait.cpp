#include "support/FakeTrayService.h"
#include "ui/TrayWait.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// A program started at login watches for the desktop's tray a while before it shows its window.
class TstTrayWait : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trayComes_data()
    {
        QTest::addColumn<int>("trayAfterMs"); // -1: never
        QTest::addColumn<bool>("came");
        QTest::newRow("there at the first look") << 0 << true;
        QTest::newRow("comes while waiting") << 400 << true;
        QTest::newRow("never comes") << -1 << false;
    }
    void trayComes()
    {
        QFETCH(int, trayAfterMs);
        QFETCH(bool, came);
        FakeTrayService tray;
        tray.trayAvailable = trayAfterMs == 0;
        if (trayAfterMs > 0)
            QTimer::singleShot(trayAfterMs, &tray, [&tray] { tray.trayAvailable = true; });
        TrayWait wait(tray);
        QSignalSpy trayCame(&wait, &TrayWait::trayCame);
        QSignalSpy gaveUp(&wait, &TrayWait::gaveUp);
        wait.start(1000);
        QTRY_VERIFY_WITH_TIMEOUT(!wait.waiting(), 5000);
        QCOMPARE(trayCame.size(), came ? 1 : 0);
        QCOMPARE(gaveUp.size(), came ? 0 : 1);
    }

    void stoppedSaysNothing()
    {
        FakeTrayService tray;
        tray.trayAvailable = false;
        TrayWait wait(tray);
        QSignalSpy gaveUp(&wait, &TrayWait::gaveUp);
        wait.start(300);
        wait.stop();
        // A wait started after it, with the same limit: once it gives up, so would have the first.
        TrayWait witness(tray);
        QSignalSpy witnessGaveUp(&witness, &TrayWait::gaveUp);
        witness.start(300);
        QTRY_COMPARE(witnessGaveUp.size(), 1);
        QCOMPARE(gaveUp.size(), 0);
    }
};

QTEST_MAIN(TstTrayWait)
#include "tst_tray_wait.moc"
