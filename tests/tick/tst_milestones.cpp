/*
 * Checks how milestone steps grow with a reading and what gets recorded when one is reached. Some
 * tests call the step and check functions directly with a hand-made state; the others go through
 * MeterRig, where a tick takes the readings, picks the steps, compares the milestones with those
 * stored and, on a difference, stores the new one with its time and plays its sound. Units
 * milestones are stored as the value itself, money and time milestones as a number of steps, so a
 * new step size changes the stored number even if the amount hardly moves.
 */
#include "engine/ElapsedTime.h"
#include "engine/LocaleText.h"
#include "engine/Milestones.h"
#include "support/FakeMeterView.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
constexpr qint64 kDay = 86400;
}

class TestMilestones : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Steps run 1, 2, 5, 10, 20, 50 and so on, changing at 20, 30 and 60 and at ten times those.
    // The rows sit on both sides of such borders: 59 still has 5, 60 has 10. Zero, negative
    // readings and NaN fall back to 1, so the step is never zero.
    void incrementGrowsOneTwoFive_data()
    {
        QTest::addColumn<double>("reading");
        QTest::addColumn<double>("increment");
        const struct { const char *name; double reading, increment; } rows[] = {
            {"none", 0, 1},        {"negative", -45, 1},  {"19", 19, 1},
            {"19.99", 19.99, 1},   {"20", 20, 2},         {"29", 29, 2},
            {"30", 30, 5},         {"59", 59, 5},         {"60", 60, 10},
            {"199", 199, 10},      {"200", 200, 20},      {"1000", 1000, 100},
            {"2999", 2999, 200},   {"1e6", 1e6, 1e5},     {"NaN", std::nan(""), 1},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.reading << r.increment;
    }

    void incrementGrowsOneTwoFive()
    {
        QFETCH(double, reading);
        QFETCH(double, increment);
        QCOMPARE(MilestoneIncrement(reading), increment);
    }

    // A border value keeps the smaller step: exactly one day still goes by the hour (3600), one
    // second more by three hours (10800). The same holds at one week and at four weeks.
    void timeIncrementTestsAreStrict_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<double>("increment");
        QTest::newRow("one day") << qint64(86400) << 3600.0;
        QTest::newRow("past a day") << qint64(86401) << 10800.0;
        QTest::newRow("one week") << qint64(604800) << 10800.0;
        QTest::newRow("past a week") << qint64(604801) << 86400.0;
        QTest::newRow("four weeks") << qint64(2419200) << 86400.0;
        QTest::newRow("past four weeks") << qint64(2419201) << 604800.0;
    }

    void timeIncrementTestsAreStrict()
    {
        QFETCH(qint64, seconds);
        QFETCH(double, increment);
        QCOMPARE(TimeMilestoneIncrement(seconds), increment);
    }

    void odometerDigitsFollowTheMagnitude_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<double>("money");
        QTest::addColumn<int>("cigsDigits");
        QTest::addColumn<int>("moneyDigits");
        // 999 gets four wheels and 1001 five, one more than its digits, and small readings still
        // get four. Money counts its two decimals as well: 12,345.67 has seven digits and gets
        // eight wheels.
        QTest::newRow("units 999") << 999 << 5.0 << 4 << 4;
        QTest::newRow("units 1,001") << 1001 << 5.0 << 5 << 4;
        QTest::newRow("money 10^8") << 5 << 1e8 << 4 << 12;
        QTest::newRow("money 0.50") << 5 << 0.5 << 4 << 4;
        QTest::newRow("money 12,345.67") << 5 << 12345.67 << 4 << 8;
        // A negative reading needs the wheels of its size; the sign sits beside them.
        QTest::newRow("negative, small") << -30 << -2.0 << 4 << 4;
        QTest::newRow("negative, every digit") << -1234 << -129.2 << 5 << 6;
    }

    void odometerDigitsFollowTheMagnitude()
    {
        QFETCH(int, units);
        QFETCH(double, money);
        QFETCH(int, cigsDigits);
        QFETCH(int, moneyDigits);
        MilestoneState m;
        MeterProgress progress;
        // Two readings, so that the one checked holds only what the second call set and nothing
        // left from the first.
        MeterReading before, reading;
        // From large earlier readings, so that every row is a change of magnitude.
        progress.lastUnits = 1000000000;
        progress.lastMoney = 1e12;
        UpdateMilestoneIncrements(m, progress, Months, 2, before);
        progress.lastUnits = units;
        progress.lastMoney = money;
        UpdateMilestoneIncrements(m, progress, Months, 2, reading);
        // The digits are optional; -1 shows up as a failure if the call left them unset.
        QCOMPARE(reading.unitsCounter.digits.value_or(-1), cigsDigits);
        QCOMPARE(reading.moneyCounter.digits.value_or(-1), moneyDigits);
    }

    void timeOdometerDecimalsFollowTheUnit()
    {
        MeterRig rig;
        rig.quitSecondsAgo(5);
        rig.model.setTimeUnit(Seconds);
        rig.engine.MeterTick();
        QCOMPARE(rig.view.odoSeconds.digits(), 4);
        QCOMPARE(rig.view.odoSeconds.decimals(), 0);
        QCOMPARE(rig.view.odoSeconds.displaySetting(), qint16(50));
        QCOMPARE(rig.view.odoSeconds.value(), 5.0);

        rig.engine.TakeTimeUnit(Years);
        // Five seconds are about 0.00000016 of a year, so with fewer than seven decimals the
        // wheels would show nothing but zeros.
        QCOMPARE(rig.view.odoSeconds.decimals(), 7);
        QCOMPARE(rig.view.odoSeconds.digits(), 8);
        QCOMPARE(rig.view.odoSeconds.displaySetting(), qint16(200));

        rig.engine.TakeTimeUnit(7); // no such unit: neither is set
        QCOMPARE(rig.view.odoSeconds.decimals(), 7);
        QCOMPARE(rig.view.odoSeconds.displaySetting(), qint16(200));
    }

    void unitsMilestonesOfTwentyADay()
    {
        MeterRig rig;
        rig.quitSecondsAgo(0);
        rig.engine.MeterTick();
        QList<qint32> recorded;
        for (int k = 1; k <= 2200; ++k) {
            // 86400 / 20 = 4320 seconds, so each pass of the loop adds exactly one unit.
            rig.tickAfter(4320); // one unit at 20 a day
            QCOMPARE(rig.engine.progress().lastUnits.value_or(-1), k);
            // Noted only when it differs from the last one, which leaves the milestones in the
            // order they were recorded.
            if (recorded.isEmpty() || recorded.last() != rig.model.milestones().unitsMilestones)
                recorded << rig.model.milestones().unitsMilestones;
        }
        QList<qint32> expected;
        const auto steps = [&expected](int from, int to, int step) {
            for (int v = from; v <= to; v += step)
                expected << v;
        };
        // Each range ends on the last multiple before the step changes: 28 is followed by 30,
        // because from 30 on the step is 5, and 55 by 60, where it becomes 10.
        steps(1, 19, 1);
        steps(20, 28, 2);
        steps(30, 55, 5);
        steps(60, 190, 10);
        steps(200, 280, 20);
        steps(300, 550, 50);
        steps(600, 1900, 100);
        steps(2000, 2200, 200);
        QCOMPARE(recorded, expected);
        // One sound for each milestone, and none for the first tick at zero units.
        QCOMPARE(rig.sounds.played.count(kUnitsMilestoneSound), expected.size());
    }

    // At $20 the step goes from 1 to 2, so the stored number falls from 19 to 20 / 2 = 10 although
    // the money has grown. A check for a larger number instead of a different one would miss this
    // milestone.
    void moneyPassingTwentyChangesItsStep()
    {
        MeterRig rig;
        rig.quitSecondsAgo(100 * kDay); // 2,000 units at a cent each
        rig.model.setPriceText(QStringLiteral("$0.01"));
        rig.packsOf(1, 25);
        // One unit of slippage leaves 1,999 of the 2,000 units, or $19.99, a cent short of the
        // border.
        rig.model.setSlippageText(QStringLiteral("1"));
        rig.engine.MeterTick();
        QCOMPARE(rig.view.moneyText, QStringLiteral("$19.99"));
        QCOMPARE(rig.model.milestones().moneyMilestoneStep, 1.0);
        QCOMPARE(rig.model.milestones().moneyMilestones, 19);

        // The clock moves a minute so that the new milestone's time can be told from that of the
        // first tick.
        rig.clock.advanceSeconds(60);
        rig.typeSlippage(QStringLiteral("0"));
        QCOMPARE(rig.model.milestones().moneyMilestoneStep, 2.0);
        QCOMPARE(rig.model.milestones().moneyMilestones, 10);
        QCOMPARE(rig.model.milestones().moneyMilestoneTime, QStringLiteral("7/12/2003 9:51:29 PM"));
        QVERIFY(rig.view.lastMilestones.contains(QStringLiteral("Saved: $20.00 (7/12/2003 9:51:29 PM)")));
    }

    // The time step is worked out anew only when a reading such as the units changes, not as soon
    // as the day is past. So the day is recorded twice: first as 24 steps of an hour, later as 8
    // steps of three hours.
    void timeStepChangeRecordsTheDayAgain()
    {
        MeterRig rig;
        rig.model.setAmountText(QStringLiteral("24")); // one unit an hour, on the half hour
        rig.quitSecondsAgo(kDay - 1);
        rig.engine.MeterTick();
        QCOMPARE(rig.model.milestones().timeMilestones, 23);

        rig.tickAfter(1);
        QCOMPARE(rig.model.milestones().timeMilestones, 24);
        QCOMPARE(rig.model.milestones().timeMilestoneStep, 3600.0);
        const qsizetype fanfares = rig.sounds.played.count(kTimeMilestoneSound);

        rig.tickAfter(1);
        QCOMPARE(rig.model.milestones().timeMilestones, 24);
        // 86401 + 1790 = 88191 seconds, or 24.498 units, which still rounds to 24, so the hourly
        // step stays although the day is over.
        rig.tickAfter(1790); // just short of 24.5 units
        QCOMPARE(rig.model.milestones().timeMilestoneStep, 3600.0);
        QCOMPARE(rig.model.milestones().timeMilestones, 24);

        rig.tickAfter(20); // the units change recomputes the step
        QCOMPARE(rig.engine.progress().lastUnits.value_or(-1), 25);
        QCOMPARE(rig.model.milestones().timeMilestoneStep, 10800.0);
        // 88211 seconds hold 8 whole steps of 10800, and 8 * 10800 = 86400 is the same day again.
        // Since 8 differs from 24 it is stored with a new time and plays once more.
        QCOMPARE(rig.model.milestones().timeMilestones, 8);
        QCOMPARE(rig.model.milestones().timeMilestoneTime, GeneralDate(rig.clock.now()));
        QCOMPARE(rig.model.milestones().timeMilestoneText, QStringLiteral("1 day"));
        QCOMPARE(rig.sounds.played.count(kTimeMilestoneSound), fanfares + 1);
    }

    // A milestone follows the reading down as well: 38 units with a step of 5 give 35, stamped
    // with the time of the edit and not that of the earlier 45.
    void unitsGoingDownRecordTheLowerStep()
    {
        MeterRig rig;
        rig.quitSecondsAgo(kDay);
        rig.model.setAmountText(QStringLiteral("45"));
        rig.engine.MeterTick();
        QCOMPARE(rig.model.milestones().unitsMilestones, 45);
        rig.clock.advanceSeconds(1);
        rig.typeAmount(QStringLiteral("38"));
        QCOMPARE(rig.model.milestones().unitsMilestones, 35);
        QCOMPARE(rig.model.milestones().unitsMilestoneTime, QStringLiteral("7/12/2003 9:50:30 PM"));
    }

    void nothingIsRecordedWhileCountingDown()
    {
        MeterRig rig;
        rig.quitSecondsAgo(-3 * kDay);
        // The loop covers 120,000 of the 259,200 seconds, so the quit moment is still ahead at its
        // end.
        for (int i = 0; i < 30; ++i)
            rig.tickAfter(4000); // units 60 down to 33, hours and money crossed too
        QVERIFY(rig.engine.progress().shown.countingDown);
        const MilestoneState &m = rig.model.milestones();
        QCOMPARE(m.unitsMilestones + m.moneyMilestones + m.timeMilestones, 0);
        QVERIFY(m.unitsMilestoneTime.isEmpty() && m.moneyMilestoneTime.isEmpty() && m.timeMilestoneTime.isEmpty());
        QVERIFY(rig.sounds.played.isEmpty());
        QVERIFY(rig.view.lastMilestones.isEmpty());
    }

    // A sound needs both the box checked and no pause, while the milestones themselves are
    // recorded in all four rows.
    void soundOnlyWhenAllowed_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("plays");
        QTest::newRow("on") << false << true << true;
        QTest::newRow("paused") << true << true << false;
        QTest::newRow("unchecked") << false << false << false;
        QTest::newRow("paused and unchecked") << true << false << false;
    }

    void soundOnlyWhenAllowed()
    {
        QFETCH(bool, paused);
        QFETCH(bool, checked);
        QFETCH(bool, plays);
        MeterRig rig;
        rig.quitSecondsAgo(kDay);
        rig.engine.setSoundsPaused(paused);
        rig.engine.setSoundsOn(checked);
        rig.engine.MeterTick();
        QCOMPARE(rig.model.milestones().unitsMilestones, 20);
        QCOMPARE(rig.model.milestones().moneyMilestones, 5);
        QCOMPARE(rig.model.milestones().timeMilestones, 24);
        // The order counts, since whole lists are compared: units, then money, then time.
        const QStringList all{kUnitsMilestoneSound, kMoneyMilestoneSound, kTimeMilestoneSound};
        QCOMPARE(rig.sounds.played, plays ? all : QStringList());
    }

    // Converting a double that doesn't fit into a 32-bit integer is undefined in C++, so the
    // checks have to clamp it first: too large gives the maximum and NaN gives 0. A step of 0 also
    // has to give 0 and not divide.
    void extremeReadingsSaturate()
    {
        QVERIFY(std::isfinite(MilestoneIncrement(1e300)));
        MilestoneState m;
        m.moneyMilestoneStep = 1;
        MilestoneMoment moment{OleDate()};
        CheckMoneyMilestone(m, 1e300, moment);
        QCOMPARE(m.moneyMilestones, std::numeric_limits<qint32>::max());
        CheckMoneyMilestone(m, std::nan(""), moment);
        QCOMPARE(m.moneyMilestones, 0);
        m.unitsMilestoneStep = 0; // a hand-edited file
        CheckUnitsMilestone(m, 50, moment);
        QCOMPARE(m.unitsMilestones, 0);

        MeterProgress progress;
        MeterReading reading;
        // Infinity has no number of digits and the longest time has far too many for the odometer;
        // both end at 12 wheels.
        progress.lastMoney = std::numeric_limits<double>::infinity();
        progress.shown.elapsedSeconds = std::numeric_limits<qint64>::max();
        UpdateMilestoneIncrements(m, progress, Months, 2, reading);
        QCOMPARE(reading.moneyCounter.digits.value_or(-1), 12);
        QCOMPARE(reading.timeCounter.digits.value_or(-1), 12);
    }
};

QTEST_GUILESS_MAIN(TestMilestones)
#include "tst_milestones.moc"
