#include "desktop/SecondTimer.h"

#include <QSignalSpy>
#include <QTest>

// The meter reads the clock to the second when the timer fires: every firing must find a new second.
class TestSecondTimer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void waitsUntilJustPastTheNextSecond_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<int>("wait");
        QTest::newRow("on the second") << qint64(5000) << 1020;
        QTest::newRow("mid-second") << qint64(5400) << 620;
        QTest::newRow("just before the next") << qint64(5999) << 21;
        QTest::newRow("before the epoch") << qint64(-1400) << 420;
    }
    void waitsUntilJustPastTheNextSecond()
    {
        QFETCH(qint64, now);
        QFETCH(int, wait);
        QCOMPARE(SecondTimer::msecsToNextSecond(now), wait);
    }

    // Each firing schedules the next from the clock as it reads then.
    void firingsFollowTheClock()
    {
        qint64 now = 7990;
        SecondTimer timer([&] { return now; });
        QList<qint64> seconds;
        connect(&timer, &SecondTimer::timeout, this, [&] {
            seconds << now / 1000;
            now = (now / 1000 + 1) * 1000 + 990; // the clock moves on to just before the next second
        });
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(seconds.size() >= 3, 5000);
        timer.setEnabled(false);
        QCOMPARE(seconds.mid(0, 3), QList<qint64>({7, 8, 9}));
    }

    void disabledTimerIsSilent()
    {
        qint64 now = 3995;
        SecondTimer timer([&] { return now; });
        QSignalSpy spy(&timer, &SecondTimer::timeout);
        timer.setEnabled(true);
        timer.setEnabled(false);
        // A timer scheduled the same way afterwards fires later: once it has, the first would have.
        SecondTimer control([&] { return now; });
        QSignalSpy controlSpy(&control, &SecondTimer::timeout);
        control.setEnabled(true);
        QVERIFY(controlSpy.wait(5000));
        QCOMPARE(spy.count(), 0);
        QVERIFY(!timer.isEnabled());
    }
};

QTEST_GUILESS_MAIN(TestSecondTimer)
#include "tst_second_timer.moc"
