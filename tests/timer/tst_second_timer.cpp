/*
 * Runs the real timer against the real clock: firings must fall in different epoch seconds, and a
 * timer switched off before its first firing must stay silent.
 */
#include "desktop/SecondTimer.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

// The meter reads the clock to the second when the timer fires: every firing must find a new second.
class TestSecondTimer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firesOncePerWallClockSecond()
    {
        SecondTimer timer;
        QList<qint64> seconds;
        connect(&timer, &SecondTimer::timeout, this,
                [&] { seconds << QDateTime::currentMSecsSinceEpoch() / 1000; });
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(seconds.size() >= 4, 10000);
        timer.setEnabled(false);
        // Strictly later, not exactly one later: 100, 101, 103 passes, while 100, 100 fails.
        for (int i = 1; i < seconds.size(); ++i)
            QVERIFY2(seconds[i] > seconds[i - 1], "a second was shown twice");
    }

    void disabledTimerIsSilent()
    {
        SecondTimer timer;
        QSignalSpy spy(&timer, &SecondTimer::timeout);
        timer.setEnabled(true);
        timer.setEnabled(false);
        // Longer than a second, so a second boundary passes while the timer is off.
        QTest::qWait(1300);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!timer.isEnabled());
    }
};

QTEST_GUILESS_MAIN(TestSecondTimer)
#include "tst_second_timer.moc"
