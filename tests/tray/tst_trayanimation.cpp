/*
 * Drives a TrayAnimation by calling its tick by hand, so that frame order, run length and pace are
 * checked without waiting for real time; only the last test lets the QTimer fire. Choosing a valid
 * speed sets the interval and starts a run, and StartIconAnimation starts another once the timer
 * has stopped. A run shows 31 frames, each one step further through the cycle 1 to 6, and then the
 * timer is off. Frames are read back from frameChanged, so a spy has to exist before the ticks it
 * should count.
 */
#include "desktop/TrayAnimation.h"
#include "support/EventMarker.h"
#include "support/Named.h"

#include <QSignalSpy>
#include <QTest>

class TestTrayAnimation : public QObject
{
    Q_OBJECT

    static const QTimer &timerOf(const TrayAnimation &anim) { return *named<QTimer>(anim, "animationTimer"); }

    // The frames shown since the spy began.
    static QList<int> framesOf(const QSignalSpy &spy)
    {
        QList<int> frames;
        for (const QList<QVariant> &args : spy)
            frames.append(args.at(0).toInt());
        return frames;
    }

    // Plays what is left of a run tick by tick, as the timer would; returns the frames shown.
    static QList<int> playToTheEnd(TrayAnimation &anim)
    {
        // The spy starts here, so ticks made before this call are not in the result. The guard
        // ends the loop after 100 ticks, so a timer that never stops shows as a wrong frame count
        // and not as a hang.
        QSignalSpy spy(&anim, &TrayAnimation::frameChanged);
        for (int guard = 0; guard < 100 && timerOf(anim).isActive(); ++guard)
            anim.animationTick();
        return framesOf(spy);
    }

    static QList<int> playRun(TrayAnimation &anim)
    {
        // When a run is already under way, as right after chooseSpeed, this call changes nothing
        // and that run is played.
        anim.StartIconAnimation();
        return playToTheEnd(anim);
    }

private Q_SLOTS:
    void silentUntilASpeedIsChosen()
    {
        TrayAnimation anim;
        QSignalSpy frames(&anim, &TrayAnimation::frameChanged);
        // Interval 0 stands for no speed chosen yet, and StartIconAnimation then leaves the timer
        // off.
        QCOMPARE(timerOf(anim).interval(), 0);
        anim.StartIconAnimation();
        QVERIFY(!timerOf(anim).isActive());
        QVERIFY(frames.isEmpty());
    }

    void runsSweepAndRestOneFrameFurther()
    {
        TrayAnimation anim;
        anim.chooseSpeed(2);
        QList<int> rests;
        for (int run = 1; run <= 7; ++run) {
            const QList<int> frames = playRun(anim);
            // 31 frames are five rounds of six and one more, so a run that opens on frame 1 ends
            // on 1, and the next opens and ends on 2. The seventh run is back at 1.
            QCOMPARE(frames.size(), 31);
            for (int i = 1; i < frames.size(); ++i)
                QCOMPARE(frames[i], frames[i - 1] % 6 + 1);
            QVERIFY(!timerOf(anim).isActive());
            rests.append(frames.last());
        }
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
        QCOMPARE(timerOf(anim).interval(), interval);
        QCOMPARE(anim.speed(), index);
        QCOMPARE(anim.checkedSpeedItem(), index);
        QCOMPARE(checks.count(), 1);
        QCOMPARE(checks.at(0), (QList<QVariant>{0, index}));
        QVERIFY(timerOf(anim).isActive());
    }

    void fasterMidRunKeepsTheCount()
    {
        TrayAnimation anim;
        anim.chooseSpeed(0);
        for (int i = 0; i < 15; ++i)
            anim.animationTick();
        anim.chooseSpeed(3);
        QCOMPARE(timerOf(anim).interval(), 30);
        QVERIFY(timerOf(anim).isActive());
        // 15 ticks were made at the slow pace and 31 - 15 = 16 remain; a restarted count would
        // show 31.
        QCOMPARE(playToTheEnd(anim).size(), 16);
    }

    void startDuringARunChangesNothing()
    {
        TrayAnimation anim;
        anim.chooseSpeed(2);
        QSignalSpy spy(&anim, &TrayAnimation::frameChanged);
        for (int i = 0; i < 10; ++i)
            anim.animationTick();
        anim.StartIconAnimation();
        // The run goes on from the frame it had reached and ends when its count is full.
        const QList<int> rest = playToTheEnd(anim);
        // Ten ticks showed 1 to 6 and then 1 to 4, so the run goes on at 5 with 31 - 10 = 21
        // frames left.
        QCOMPARE(rest.size(), 21);
        QCOMPARE(rest.first(), 5);
        QCOMPARE(spy.size(), 31);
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
        // Played out first, so that the timer is off and its activity at the end can only come
        // from the second chooseSpeed.
        playRun(anim);
        anim.chooseSpeed(index);
        QCOMPARE(timerOf(anim).interval(), 200);
        QCOMPARE(anim.speed(), 1);
        QCOMPARE(anim.checkedSpeedItem(), 1);
        QVERIFY(timerOf(anim).isActive()); // a run still plays, at the old pace
    }

    // The real timer: a run plays to its end by itself and then nothing wakes up.
    void timerStopsBetweenRuns()
    {
        TrayAnimation anim;
        QSignalSpy spy(&anim, &TrayAnimation::frameChanged);
        anim.chooseSpeed(3);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 31, 10000);
        QVERIFY(!timerOf(anim).isActive());
        QVERIFY(ProcessEventsUpToMarker());
        QCOMPARE(spy.count(), 31);
        QCOMPARE(framesOf(spy).last(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTrayAnimation)
#include "tst_trayanimation.moc"
