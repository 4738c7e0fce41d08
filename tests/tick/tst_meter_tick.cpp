/*
 * Runs the meter engine against a fake view and a clock moved by hand, and checks what a tick
 * writes to labels, odometers, tooltip and sound caption. A test sets the quit moment relative to
 * that clock, then calls MeterTick, moves the clock with tickAfter, or types into a field, which
 * pauses the sounds and normally runs a tick of its own. Results are read from the view's texts
 * and write counters and from the engine's progress, which carries the last readings and the pause
 * count from tick to tick. The rig's own figures are 20 units a day at $5.00 a pack of 20.
 */
#include "support/FakeMeterView.h"

#include <QLocale>
#include <QTest>

namespace {
// Typed qint64 because a QTest row takes its type from the value streamed in, and a plain int
// would not match the qint64 columns below.
constexpr qint64 kDay = 86400;
}

// Each test builds its own MeterRig, so no reading, pause count or write counter carries over to
// the next one.
class TestMeterTick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected texts such as $5.00 depend on the locale, so it is fixed here instead of being
    // taken from the machine running the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void pauseEndsOnTenthTimerTickAfterAnEdit()
    {
        MeterRig rig;
        rig.quitSecondsAgo(kDay);
        rig.typeAmount(QStringLiteral("21")); // its own run is the first of the eleven
        QCOMPARE(rig.view.soundCaption, FakeMeterView::kSoundsPaused);
        // The tick run by the edit was number one, so these nine are numbers two to ten and must
        // still find the sounds paused. The eleventh switches them on and puts the count back to
        // 0, which gives the next pause its full length.
        for (int tick = 1; tick <= 9; ++tick) {
            rig.tickAfter(1);
            QCOMPARE(rig.view.soundCaption, FakeMeterView::kSoundsPaused);
        }
        rig.tickAfter(1);
        QCOMPARE(rig.view.soundCaption, FakeMeterView::kSoundsOn);
        QCOMPARE(rig.engine.progress().pauseTicks, 0);

        // Leaving the input ends the pause at once.
        rig.typeAmount(QStringLiteral("22"));
        rig.engine.ResumeEffects();
        QCOMPARE(rig.view.soundCaption, FakeMeterView::kSoundsOn);
    }

    // A price that can't be read must not blank or zero the money: the label isn't written at all
    // and the last amount stays in the progress.
    void unreadablePriceKeepsTheMoneyText()
    {
        MeterRig rig;
        rig.quitSecondsAgo(kDay); // 20 units at $5.00 a pack of 20
        rig.engine.MeterTick();
        QCOMPARE(rig.view.moneyText, QStringLiteral("$5.00"));
        const int writes = rig.view.moneyWrites;

        rig.typePrice(QStringLiteral("abc"));
        QCOMPARE(rig.view.moneyText, QStringLiteral("$5.00"));
        QCOMPARE(rig.view.moneyWrites, writes);
        // The amount is optional; -1 stands in for a missing one, so losing it fails the
        // comparison.
        QCOMPARE(rig.engine.progress().shown.moneySaved.value_or(-1), 5.0);
        QCOMPARE(rig.view.tooltipCount, 2); // the rest of the tick ran
    }

    // Leaving the field rewrites the price as currency, and a tick follows only if that changes
    // the text: 2.7 becomes $2.70 and ticks, $2.70 stays as it is and doesn't. Letters become
    // $0.00, so here the money does drop to zero, unlike while typing.
    void leavingThePrice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rewritten");
        QTest::addColumn<bool>("tickRan");
        QTest::addColumn<QString>("money");
        QTest::newRow("number") << "2.7" << "$2.70" << true << "$2.70";
        QTest::newRow("already currency") << "$2.70" << "$2.70" << false << "$2.70";
        QTest::newRow("letters") << "abc" << "$0.00" << true << "$0.00";
    }

    void leavingThePrice()
    {
        QFETCH(QString, typed);
        QFETCH(QString, rewritten);
        QFETCH(bool, tickRan);
        QFETCH(QString, money);

        MeterRig rig;
        rig.quitSecondsAgo(kDay); // 20 units, a pack of 20: the money is the price
        rig.engine.PauseEffects(); // the field takes the focus
        rig.typePrice(typed);
        rig.tickAfter(0);
        // Counted after the typing and its ticks, so that the differences checked below come from
        // leaving the field alone.
        const int writes = rig.view.moneyWrites;
        const int tips = rig.view.tooltipCount;

        // The field left.
        rig.engine.ResumeEffects();
        // The rewrite has to follow the resume. If it changes the text it pauses the sounds again,
        // and a resume coming afterwards would end that new pause at once.
        rig.engine.rewritePriceAsCurrency();
        QCOMPARE(rig.view.price, rewritten);
        if (tickRan) {
            // The rewrite is an edit: paused again, and the tick it ran counted itself.
            QCOMPARE(rig.view.soundCaption, FakeMeterView::kSoundsPaused);
            QCOMPARE(rig.engine.progress().pauseTicks, 1);
            QCOMPARE(rig.view.moneyWrites, writes + 1);
            QCOMPARE(rig.view.tooltipCount, tips + 1);
        } else {
            QCOMPARE(rig.view.soundCaption, FakeMeterView::kSoundsOn);
            QCOMPARE(rig.engine.progress().pauseTicks, 0);
            QCOMPARE(rig.view.moneyWrites, writes);
        }
        QCOMPARE(rig.view.moneyText, money);
    }

    // While the view is starting, edits of price and slippage still pause the sounds but run no
    // tick, so no tooltip is written.
    void startingUpSkipsTheTickOfPriceAndSlippage()
    {
        MeterRig rig;
        rig.quitSecondsAgo(kDay);
        rig.view.starting = true;
        rig.typePrice(QStringLiteral("$1.00"));
        rig.typeSlippage(QStringLiteral("3"));
        QCOMPARE(rig.view.soundCaption, FakeMeterView::kSoundsPaused);
        QCOMPARE(rig.view.tooltipCount, 0);
        rig.typeAmount(QStringLiteral("20")); // the amount ticks regardless
        // One day at 20 less the slippage of 3: the value typed during start-up was stored
        // although it ran no tick.
        QCOMPARE(rig.view.unitsText, QStringLiteral("17"));
    }

    void futureQuitMomentCountsDown()
    {
        MeterRig rig;
        // A negative argument puts the quit moment ahead, here by 54 hours or 2.25 days. At 20 a
        // day that is 45 units, and 45 / 20 packs at $5.00 make $11.25.
        rig.quitSecondsAgo(-2 * kDay - 6 * 3600);
        rig.engine.MeterTick();
        QVERIFY(rig.engine.progress().shown.countingDown);
        QCOMPARE(rig.view.timeHeading, QStringLiteral("Months remaining"));
        QCOMPARE(rig.view.timeResult, QStringLiteral("2 days and 6 hours"));
        QCOMPARE(rig.view.unitsText, QStringLiteral("45"));
        QCOMPARE(rig.view.moneyText, QStringLiteral("$11.25"));
        QCOMPARE(rig.view.lastMilestones, QString());
        rig.tickAfter(3 * 3600); // 42.5 left: halves to even
        QCOMPARE(rig.view.unitsText, QStringLiteral("42"));
        // 45 units and $11.25 would be well past several milestones if they had been reached, but
        // amounts still counting down are not recorded and play nothing.
        const MilestoneState &m = rig.model.milestones();
        QCOMPARE(m.unitsMilestones, 0);
        QCOMPARE(m.moneyMilestones, 0);
        QCOMPARE(m.timeMilestones, 0);
        QVERIFY(m.unitsMilestoneTime.isEmpty());
        QVERIFY(rig.sounds.played.isEmpty());
    }

    // The money label and the time odometer are written on every tick, the units label and the
    // other two odometers only when their value changes. Moving a write from one group to the
    // other breaks these counts.
    void moneyLabelEveryTickUnitsLabelOnChange()
    {
        MeterRig rig;
        rig.quitSecondsAgo(kDay);
        for (int i = 0; i < 6; ++i)
            rig.tickAfter(1); // 20 units and $5.00 throughout
        QCOMPARE(rig.view.moneyWrites, 6);
        QCOMPARE(rig.view.unitsWrites, 1);
        QCOMPARE(rig.view.odoUnits.valueWrites, 1);
        QCOMPARE(rig.view.odoMoney.valueWrites, 1);
        QCOMPARE(rig.view.odoSeconds.valueWrites, 6);
    }

    // The first tick shows the units whatever they are, also none yet (72 minutes at 20 a day),
    // and the tooltip carries the units of its own tick.
    void firstTickShowsTheUnits_data()
    {
        QTest::addColumn<qint64>("quitAgo");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("tooltip");
        // 25 seconds at 20 a day are about 0.006 units, which rounds to 0.
        QTest::newRow("none yet") << qint64(25) << "0" << "25s. 0. $0.00";
        QTest::newRow("twenty") << kDay << "20" << "1d. 20. $5.00";
    }
    void firstTickShowsTheUnits()
    {
        QFETCH(qint64, quitAgo);
        QFETCH(QString, units);
        QFETCH(QString, tooltip);
        MeterRig rig;
        rig.quitSecondsAgo(quitAgo);
        rig.engine.MeterTick();
        QCOMPARE(rig.view.unitsText, units);
        // The last units start out empty, not 0, so a first reading of 0 still counts as a change
        // and is written once.
        QCOMPARE(rig.view.odoUnits.valueWrites, 1);
        QCOMPARE(rig.view.odoUnits.value(), units.toDouble());
        QCOMPARE(rig.view.tooltip, tooltip);
        rig.tickAfter(1);
        QCOMPARE(rig.view.unitsWrites, 1);
    }

    // The units must be worked out before the tooltip is put together, or it would show the 20 of
    // the tick before. 30 units are one and a half packs, hence $7.50.
    void tooltipFollowsTheUnitsInTheSameTick()
    {
        MeterRig rig;
        rig.quitSecondsAgo(kDay);
        rig.engine.MeterTick();
        rig.typeAmount(QStringLiteral("30"));
        QCOMPARE(rig.view.unitsText, QStringLiteral("30"));
        QCOMPARE(rig.view.tooltip, QStringLiteral("1d. 30. $7.50"));
    }

    void nothingHappensWhileTheTimerIsOff()
    {
        MeterRig rig;
        rig.quitSecondsAgo(kDay);
        // With the timer off, both the edit and the direct call return before anything is counted,
        // stored or shown, even the pause count that an ordinary tick raises.
        rig.view.timerEnabled = false;
        rig.engine.setSoundsPaused(true);
        rig.typeAmount(QStringLiteral("40"));
        rig.engine.MeterTick();
        const MeterProgress &p = rig.engine.progress();
        QCOMPARE(p.pauseTicks, 0);
        QCOMPARE(p.shown.elapsedSeconds, 0);
        QVERIFY(!p.shown.moneySaved);
        QVERIFY(!p.lastUnits);
        QCOMPARE(rig.view.tooltipCount, 0);
        QVERIFY(rig.view.timeResult.isEmpty());
        QCOMPARE(rig.view.moneyWrites + rig.view.unitsWrites, 0);
        QCOMPARE(rig.view.odoSeconds.valueWrites + rig.view.odoUnits.valueWrites, 0);
    }

    // A tick asked for while one is being shown (the showing's own handling) does nothing.
    void aTickWithinATickDoesNothing()
    {
        MeterRig rig;
        rig.quitSecondsAgo(kDay);
        rig.engine.setSoundsPaused(true);
        rig.view.tickWhileShowing = true;
        rig.tickAfter(1);
        QVERIFY(!rig.view.tickWhileShowing); // it was asked for
        // A nested tick that ran would have counted itself too and made this 2.
        QCOMPARE(rig.engine.progress().pauseTicks, 1);
        QCOMPARE(rig.view.tooltipCount, 1);
        QCOMPARE(rig.view.moneyWrites, 1);
        QCOMPARE(rig.view.odoSeconds.valueWrites, 1);
        // The block on nested ticks has to be lifted once the outer tick is done, or the meter
        // would stand still from then on.
        rig.tickAfter(1); // and the next one runs
        QCOMPARE(rig.view.tooltipCount, 2);
    }

    void moneyOdometerRoundsHalvesToEven_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("shown");
        // One unit from a pack of 2 costs half the price. Both amounts are exact in binary, so
        // they are true ties between two cents: 0.125 goes to the even 0.12 and 0.375 to the even
        // 0.38.
        QTest::newRow("0.125 down") << "$0.25" << 0.125 << 0.12;
        QTest::newRow("0.375 up") << "$0.75" << 0.375 << 0.38;
    }

    void moneyOdometerRoundsHalvesToEven()
    {
        QFETCH(QString, price);
        QFETCH(double, amount);
        QFETCH(double, shown);
        MeterRig rig;
        rig.quitSecondsAgo(kDay);
        rig.model.setAmountText(QStringLiteral("1"));
        rig.packsOf(2, 25);
        rig.model.setPriceText(price);
        rig.engine.MeterTick();
        QCOMPARE(rig.view.odoMoney.shown, shown);
        QCOMPARE(rig.engine.progress().lastMoney, amount); // the unrounded amount is what is remembered
    }

    void timeOdometerShowsTheDistanceInTheUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<int>("writes");
        QTest::addColumn<double>("shown");
        // 129600 seconds are 1.5 days. The distance has no sign, so two days ahead read as 48
        // hours, and without a valid unit the odometer is left alone.
        QTest::newRow("days past") << 3 << qint64(129600) << 1 << 1.5;
        QTest::newRow("hours ahead") << 4 << qint64(-2 * kDay) << 1 << 48.0;
        QTest::newRow("no unit") << -1 << qint64(kDay) << 0 << 0.0;
    }

    void timeOdometerShowsTheDistanceInTheUnit()
    {
        QFETCH(int, unit);
        QFETCH(qint64, secondsAgo);
        QFETCH(int, writes);
        QFETCH(double, shown);
        MeterRig rig;
        rig.quitSecondsAgo(secondsAgo);
        // No MeterTick is called here: choosing a unit has to bring the odometer up to date by
        // itself.
        rig.engine.TakeTimeUnit(unit);
        QCOMPARE(rig.model.timeUnit(), qint16(unit));
        QCOMPARE(rig.view.odoSeconds.valueWrites, writes);
        QCOMPARE(rig.view.odoSeconds.shown, shown);
    }

    void periodClickReadsTheFactor()
    {
        MeterRig rig;
        rig.quitSecondsAgo(kDay);
        rig.model.setAmountText(QStringLiteral("14"));
        rig.engine.onPeriodChosen(1); // "per week" picked: 7 days
        QCOMPARE(rig.model.quit().periodDays, 7.0);
        // 14 per 7 days make 2 in the one day passed. Left at one day, the period would give 14.
        QCOMPARE(rig.view.unitsText, QStringLiteral("2"));
        QCOMPARE(rig.view.soundCaption, FakeMeterView::kSoundsPaused);
    }

    // A date typed refreshes the captions whether the timer runs or not: during start-up loading a
    // vice sets the date before the timer starts.
    void dateChangeRefreshesTheQuitMomentBeforeTheTick_data()
    {
        QTest::addColumn<bool>("timerEnabled");
        QTest::newRow("timer running") << true;
        QTest::newRow("before the timer starts") << false;
    }

    void dateChangeRefreshesTheQuitMomentBeforeTheTick()
    {
        QFETCH(bool, timerEnabled);
        MeterRig rig;
        rig.quitSecondsAgo(kDay);
        rig.engine.MeterTick();
        rig.view.timerEnabled = timerEnabled;
        // Only the date is typed. The time of day stays that of the old quit moment, which is the
        // same as the clock's, so the new moment lies exactly two days ahead.
        rig.typeQuitDate(rig.clock.now().addSeconds(2 * kDay).date());
        QCOMPARE(rig.model.quit().quitMoment(), rig.clock.now().addSeconds(2 * kDay));
        QVERIFY(rig.model.headings().countingDown);
        QCOMPARE(rig.view.timeHeading, QStringLiteral("Months remaining"));
        QCOMPARE(rig.view.soundCaption, FakeMeterView::kSoundsPaused);
        if (timerEnabled) {
            QCOMPARE(rig.view.unitsText, QStringLiteral("40"));
            QCOMPARE(rig.view.timeResult, QStringLiteral("2 days"));
            QCOMPARE(rig.view.lastMilestones, QString()); // no milestones while counting down
        } else {
            // The captions have turned, but the units and milestones are still those of the tick
            // made before the date was typed.
            QCOMPARE(rig.view.unitsText, QStringLiteral("20")); // no tick ran
            QVERIFY(!rig.view.lastMilestones.isEmpty());
        }
    }

    void aWholeMinuteStartsTheIconAnimation()
    {
        MeterRig rig;
        // The animation starts when the elapsed seconds divide by 60 without a remainder: 120
        // does, 121 does not.
        rig.quitSecondsAgo(120);
        rig.engine.MeterTick();
        QCOMPARE(rig.view.animations, 1);
        QCOMPARE(rig.engine.progress().shown.elapsedSeconds, 120);
        rig.tickAfter(1);
        QCOMPARE(rig.view.animations, 1);
        QCOMPARE(rig.engine.progress().shown.elapsedSeconds, 121);
        // Equal moments are a multiple of 60 too.
        rig.quitSecondsAgo(0);
        rig.engine.MeterTick();
        QCOMPARE(rig.view.animations, 2);
    }

    // The clock passing a quit moment counted down to turns the captions at once; one still
    // ahead leaves them.
    void passingTheQuitMomentTurnsTheCaptions()
    {
        MeterRig rig;
        rig.quitSecondsAgo(-5);
        rig.engine.MeterTick();
        QCOMPARE(rig.view.unitsHeading, QStringLiteral("Cigarettes remaining"));
        // Cleared so that a new write can be seen. At 4 seconds ahead the heading must stay empty;
        // 5 seconds later the moment is 1 second past and it is written again.
        rig.view.timeHeading.clear();
        rig.tickAfter(1);
        QVERIFY(rig.view.timeHeading.isEmpty());
        rig.tickAfter(5);
        QCOMPARE(rig.view.timeHeading, QStringLiteral("Months passed"));
        QCOMPARE(rig.view.unitsHeading, QStringLiteral("Cigarettes not smoked"));
    }
};

// The view is a fake, so no GUI application is needed and the tests run without a display.
QTEST_GUILESS_MAIN(TestMeterTick)
#include "tst_meter_tick.moc"
