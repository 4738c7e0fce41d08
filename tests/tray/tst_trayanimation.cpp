/*
 * Drives the tray animation mostly by calling its tick by hand, so whole runs are checked without
 * waiting; the last test leaves the work to the real timer. Choosing a speed sets the interval and
 * starts a run. A run is 31 ticks over six frames, five sweeps and one step more, after which the
 * count returns to 0 and the timer stops.
 */
#include "desktop/TrayAnimation.h"

#include <QSignalSpy>
#include <QTest>

class TestTrayAnimation : public QObject
{
    Q_OBJECT

    // Plays one run tick by tick, as the timer would; returns the frames shown.
    static QList<int> playRun(TrayAnimation &anim)
    {
        QList<int> frames;
        QSignalSpy spy(&anim, &TrayAnimation::frameChanged);
        // Straight after chooseSpeed a run is already active and this call does not lengthen it;
        // once that run has ended, the call begins the next.
        anim.StartIconAnimation();
        // No event loop runs here, so the timer adds no ticks of its own. The guard turns a run
        // that never stops into a wrong frame count instead of a hang.
        for (int guard = 0; guard < 100 && anim.Timer1().isActive(); ++guard)
            anim.animationTick();
        for (const QList<QVariant> &args : spy)
            frames.append(args.at(0).toInt());
        return frames;
    }

private Q_SLOTS:
    void silentUntilASpeedIsChosen()
    {
        TrayAnimation anim;
        QCOMPARE(anim.gIconFrame(), 0);
        QCOMPARE(anim.gIconTicks(), 0);
        QCOMPARE(anim.Timer1().interval(), 0);
        // Without a chosen speed the interval is 0, and starting must not set the timer going.
        anim.StartIconAnimation();
        QVERIFY(!anim.Timer1().isActive());
    }

    void runsSweepAndRestOneFrameFurther()
    {
        TrayAnimation anim;
        anim.chooseSpeed(2);
        QList<int> rests;
        for (int run = 1; run <= 7; ++run) {
            const QList<int> frames = playRun(anim);
            QCOMPARE(frames.size(), 31);
            // Frame 3 is followed by 4, and 6 wraps to 1, since 6 % 6 + 1 = 1.
            for (int i = 1; i < frames.size(); ++i)
                QCOMPARE(frames[i], frames[i - 1] % 6 + 1);
            QCOMPARE(anim.gIconTicks(), 0);
            QVERIFY(!anim.Timer1().isActive());
            rests.append(frames.last());
        }
        // The first run starts on frame 1 and, 30 steps later, rests there again. The second
        // starts on 2 and rests on 2, and the seventh is back at 1.
        QCOMPARE(rests, (QList<int>{1, 2, 3, 4, 5, 6, 1}));
    }

    void speedTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("interval");
        QTest::newRow("very slow") << 0 << "Very Slow" << 350;
        QTest::newRow("slow") << 1 << "Slow" << 200;
        QTest::newRow("fast") << 2 << "Fast" << 100;
        QTest::newRow("very fast") << 3 << "Very fast" << 30;
    }

    void speedTable()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(int, interval);
        QCOMPARE(TrayAnimation::speedCaption(index), caption);
        TrayAnimation anim;
        QSignalSpy checks(&anim, &TrayAnimation::speedChecked);
        anim.chooseSpeed(index);
        QCOMPARE(anim.Timer1().interval(), interval);
        QCOMPARE(anim.gIconSpeed(), index);
        QCOMPARE(anim.checkedSpeedItem(), index);
        QCOMPARE(checks.count(), 1);
        QCOMPARE(checks.at(0), (QList<QVariant>{0, index}));
        QVERIFY(anim.Timer1().isActive());
    }

    void fasterMidRunKeepsTheCount()
    {
        TrayAnimation anim;
        anim.chooseSpeed(0);
        for (int i = 0; i < 15; ++i)
            anim.animationTick();
        anim.chooseSpeed(3);
        QCOMPARE(anim.Timer1().interval(), 30);
        QCOMPARE(anim.gIconTicks(), 15);
        QVERIFY(anim.Timer1().isActive());
        QSignalSpy spy(&anim, &TrayAnimation::frameChanged);
        while (anim.Timer1().isActive() && spy.count() < 100)
            anim.animationTick();
        // The new speed keeps the 15 ticks already played, so 31 - 15 = 16 frames remain.
        QCOMPARE(spy.count(), 16);
    }

    void startDuringARunChangesNothing()
    {
        TrayAnimation anim;
        anim.chooseSpeed(2);
        for (int i = 0; i < 10; ++i)
            anim.animationTick();
        anim.StartIconAnimation();
        QCOMPARE(anim.gIconTicks(), 10);
        // From frame 0, six ticks reach frame 6 and four more reach frame 4.
        QCOMPARE(anim.gIconFrame(), 4);
    }

    void indexOutsideTheTableLeavesThePace_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("4") << 4;
        QTest::newRow("32767") << 32767;
    }

    void indexOutsideTheTableLeavesThePace()
    {
        QFETCH(int, index);
        TrayAnimation anim;
        anim.chooseSpeed(1);
        // Plays the first run out, so the active timer found at the end must come from the second
        // chooseSpeed.
        playRun(anim);
        anim.chooseSpeed(index);
        QCOMPARE(anim.Timer1().interval(), 200);
        QCOMPARE(anim.gIconSpeed(), 1);
        QCOMPARE(anim.checkedSpeedItem(), 1);
        QVERIFY(anim.Timer1().isActive()); // a run still plays, at the old pace
    }

    // The real timer: a run plays to its end by itself and then nothing wakes up.
    void timerStopsBetweenRuns()
    {
        TrayAnimation anim;
        QSignalSpy spy(&anim, &TrayAnimation::frameChanged);
        anim.chooseSpeed(3);
        // 31 ticks of 30 ms take about a second, so the limit leaves ample room for a slow
        // machine.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 31, 10000);
        QVERIFY(!anim.Timer1().isActive());
        // More than six intervals long, so a timer still running would add frames.
        QTest::qWait(200);
        QCOMPARE(spy.count(), 31);
        QCOMPARE(anim.gIconFrame(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTrayAnimation)
#include "tst_trayanimation.moc"
