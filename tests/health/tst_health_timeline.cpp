/*
 * Checks the recovery timeline worked out from a quit moment and a current moment: which stages
 * are reached, which comes next, how long it takes and how far along it is. Most tests pass both
 * moments to HealthTimelineAt directly, so no clock is involved; the stage wording is read from
 * the fixed table behind HealthStages. The last test goes through MeterRig instead, to see that a
 * slip recorded by the engine leaves the timeline alone. Stages are numbered from 0 to 9
 * throughout, and a next of -1 means that none is left.
 */
#include "engine/HealthTimeline.h"
#include "support/FakeMeterView.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

OleDate at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return OleDate::fromDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// Goes through the whole list instead of stopping at the first stage not reached, so a later stage
// marked too early raises the count.
int reachedCount(const HealthTimeline &t)
{
    return int(std::count_if(t.stages.cbegin(), t.stages.cend(), [](const auto &s) { return s.reached; }));
}

} // namespace

class TestHealthTimeline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Quit on 30 November 2003 at 23:50: the stages cross midnight, and three months on is the
    // 29th of a leap February.
    void aStageIsReachedAtExactlyItsTime_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<OleDate>("begins");
        QTest::newRow("20 minutes") << 0 << at(2003, 12, 1, 0, 10);
        QTest::newRow("8 hours") << 1 << at(2003, 12, 1, 7, 50);
        QTest::newRow("48 hours") << 2 << at(2003, 12, 2, 23, 50);
        QTest::newRow("72 hours") << 3 << at(2003, 12, 3, 23, 50);
        // A stage named by a range begins at its lower end: two weeks after 30 November is 14
        // December.
        QTest::newRow("2 to 12 weeks") << 4 << at(2003, 12, 14, 23, 50);
        QTest::newRow("3 to 9 months") << 5 << at(2004, 2, 29, 23, 50);
        QTest::newRow("1 year") << 6 << at(2004, 11, 30, 23, 50);
        QTest::newRow("5 to 10 years") << 7 << at(2008, 11, 30, 23, 50);
        QTest::newRow("10 years") << 8 << at(2013, 11, 30, 23, 50);
        QTest::newRow("15 years") << 9 << at(2018, 11, 30, 23, 50);
    }

    void aStageIsReachedAtExactlyItsTime()
    {
        QFETCH(int, stage);
        QFETCH(OleDate, begins);
        const OleDate quit = at(2003, 11, 30, 23, 50);

        // One second early is the last moment at which the stage is still ahead, so an error of
        // one second in either direction fails here or in the second half below.
        const HealthTimeline before = HealthTimelineAt(quit, begins.addSeconds(-1));
        QCOMPARE(before.stages.at(stage).begins, begins);
        QCOMPARE(reachedCount(before), stage);
        QVERIFY(!before.stages.at(stage).reached);
        QCOMPARE(before.next, stage);
        QCOMPARE(before.secondsToGo, 1);
        QCOMPARE(before.timeToGo, QStringLiteral("1 second"));
        // Progress runs over the whole time since the quit moment, not since the stage before. For
        // the first stage that is 1,200 seconds, so one second early it is 1199 / 1200.
        const double whole = double(begins.seconds() - quit.seconds());
        QCOMPARE(before.progress, (whole - 1) / whole);

        const HealthTimeline on = HealthTimelineAt(quit, begins);
        // Stages count from 0, so reaching number 4 means that five are reached.
        QCOMPARE(reachedCount(on), stage + 1);
        QVERIFY(on.stages.at(stage).reached);
        // After the last stage there is nothing to wait for, which is given as -1 rather than an
        // index past the end.
        QCOMPARE(on.next, stage == 9 ? -1 : stage + 1);
    }

    // Each stage cites the one source that says it, with its time and in its words: the NHS says a
    // pulse starting to return to normal and oxygen recovering, the American Cancer Society 5 to 10
    // years for the added risk of mouth and throat cancers and a heart disease risk close to a
    // non-smoker's.
    void eachStageSaysWhatItsSourceSays_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("says");
        const QString nhs = QStringLiteral("NHS"), acs = QStringLiteral("American Cancer Society");
        QTest::newRow("pulse") << 0 << "20 minutes" << nhs << "pulse rate is already starting to return to normal";
        QTest::newRow("oxygen") << 1 << "8 hours" << nhs << "oxygen levels are recovering";
        QTest::newRow("carbon monoxide gone") << 2 << "48 hours" << nhs << "taste and smell";
        QTest::newRow("breathing") << 3 << "72 hours" << nhs << "bronchial tubes";
        QTest::newRow("circulation") << 4 << "2 to 12 weeks" << nhs << "circulation has improved";
        QTest::newRow("lung function") << 5 << "3 to 9 months" << nhs << "by up to 10%";
        QTest::newRow("heart attack") << 6 << "1 year" << nhs << "heart attack has halved";
        QTest::newRow("mouth and throat") << 7 << "5 to 10 years" << acs << "Your added risk of cancers of the mouth, throat and voice box is cut in half";
        QTest::newRow("lung cancer") << 8 << "10 years" << nhs << "lung cancer has halved";
        QTest::newRow("heart disease") << 9 << "15 years" << acs << "coronary heart disease is close to that of a non-smoker";
    }
    void eachStageSaysWhatItsSourceSays()
    {
        QFETCH(int, stage);
        QFETCH(QString, after);
        QFETCH(QString, source);
        QFETCH(QString, says);
        const HealthStage &s = HealthStages().at(size_t(stage));
        QCOMPARE(QString::fromLatin1(s.after), after);
        QCOMPARE(QString::fromLatin1(HealthSourceName(s.source)), source);
        // A fragment is enough, so the words around it may change without touching this test. On
        // failure the whole sentence is printed.
        QVERIFY2(QString::fromLatin1(s.sentence).contains(says), s.sentence);
    }

    void theNextStageCountsFromTheQuitMoment()
    {
        const OleDate quit = at(2003, 11, 30, 23, 50);
        // Four of eight hours is 0.5 when counted from the quit moment. Counted from the 20 minute
        // stage it would be 220 / 460, about 0.48.
        const HealthTimeline t = HealthTimelineAt(quit, quit.addSeconds(4 * 3600));
        QCOMPARE(t.next, 1);
        QCOMPARE(t.progress, 0.5);
        QCOMPARE(t.timeToGo, QStringLiteral("4 hours"));

        // Twelve and a half of fifteen years is about 0.833. The remaining 2 years and 6 months
        // lead from 31 May 2016 to 30 November 2018, as November has no 31st.
        const HealthTimeline late = HealthTimelineAt(quit, at(2016, 5, 31, 23, 50));
        QCOMPARE(late.next, 9);
        QCOMPARE(late.timeToGo, QStringLiteral("2 years and 6 months"));
        QVERIFY(late.progress > 0.83 && late.progress < 0.84);
    }

    void aFutureQuitMomentHasEveryStageAhead_data()
    {
        QTest::addColumn<qint64>("secondsAhead");
        QTest::addColumn<QString>("timeToGo");
        QTest::newRow("now") << qint64(0) << QStringLiteral("20 minutes");
        QTest::newRow("a day ahead") << qint64(86400) << QStringLiteral("1 day and 20 minutes");
    }

    void aFutureQuitMomentHasEveryStageAhead()
    {
        QFETCH(qint64, secondsAhead);
        QFETCH(QString, timeToGo);
        const OleDate now = at(2026, 3, 1, 12, 0);
        const HealthTimeline t = HealthTimelineAt(now.addSeconds(secondsAhead), now);
        QCOMPARE(reachedCount(t), 0);
        QCOMPARE(t.next, 0);
        // The first stage comes 1,200 seconds after the quit moment, so the wait is the time until
        // quitting plus those 20 minutes.
        QCOMPARE(t.secondsToGo, secondsAhead + 1200);
        QCOMPARE(t.timeToGo, timeToGo);
        // Progress stays at 0 before the quit moment instead of turning negative.
        QCOMPARE(t.progress, 0.0);
    }

    void quitMomentsFarAway_data()
    {
        QTest::addColumn<OleDate>("quit");
        QTest::addColumn<int>("next");
        QTest::newRow("year 1600") << at(1600, 2, 29, 12, 0) << -1;
        QTest::newRow("year 2600") << at(2600, 1, 1, 0, 0) << 0;
        QTest::newRow("year 9999") << at(9999, 12, 31, 23, 59, 59) << 0;
        // The number is a count of days: 365.25 million of them make a million years, far outside
        // the calendar dates above.
        QTest::newRow("a million years ago") << OleDate(-365.25e6) << -1;
        QTest::newRow("a million years ahead") << OleDate(365.25e6) << 0;
        // Even without a usable moment the result has to be complete: ten stages, all reached and
        // none next.
        QTest::newRow("not a number") << OleDate(std::nan("")) << -1;
    }

    void quitMomentsFarAway()
    {
        QFETCH(OleDate, quit);
        QFETCH(int, next);
        const HealthTimeline t = HealthTimelineAt(quit, at(2026, 3, 1, 12, 0));
        QCOMPARE(t.stages.size(), 10);
        QCOMPARE(t.next, next);
        QCOMPARE(reachedCount(t), next < 0 ? 10 : 0);
        QVERIFY(t.progress >= 0 && t.progress <= 1);
        // The wait has a meaning only while a stage is ahead. A million years is about 3.2e13
        // seconds, more than 32 bits can hold, and it must still come out positive.
        if (next >= 0) {
            QVERIFY(t.secondsToGo > 0);
            QVERIFY(!t.timeToGo.isEmpty());
        }
    }

    void aSlipDoesNotSetRecoveryBack()
    {
        MeterRig rig;
        // Three days are exactly 72 hours, so stage 3 has just been reached and stage 4 is next.
        rig.quitSecondsAgo(3 * 86400);
        rig.engine.MeterTick();
        const HealthTimeline before = HealthTimelineAt(rig.model.quit().quitMoment(), rig.clock.now());
        QCOMPARE(before.next, 4);

        rig.typeSlippage(QStringLiteral("100"));
        // Makes sure that the slip took effect; otherwise the comparisons below would pass without
        // testing anything. A missing count reads as 0 and fails too.
        QVERIFY(rig.engine.progress().lastUnits.value_or(0) < 0);
        const HealthTimeline after = HealthTimelineAt(rig.model.quit().quitMoment(), rig.clock.now());
        QCOMPARE(after.next, 4);
        // The start of a stage follows from the quit moment, so an equal start shows that the slip
        // did not move it.
        QCOMPARE(after.stages.at(3).begins, before.stages.at(3).begins);
    }
};

// Needs no display: the application object made here is QCoreApplication.
QTEST_GUILESS_MAIN(TestHealthTimeline)
#include "tst_health_timeline.moc"
