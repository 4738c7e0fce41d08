#pragma once

// A main window without widgets for driving the meter engine: plain fields for every input and
// caption, counters for what was written, and the real vice captions. It stands in for the rest of
// the running program too (tray tooltip, icon, timer, start-up).

#include "support/ManualClock.h"
#include "engine/MeterState.h"
#include "engine/MeterTick.h"
#include "engine/SoundPlayer.h"
#include "vices/ViceCaptions.h"

#include <QString>
#include <QStringList>

class FakeOdometer final : public OdometerControl
{
public:
    void setValue(double v) override { shown = v; ++valueWrites; }
    double value() const override { return shown; }
    void setDigits(int d) override { digitCount = d; }
    int digits() const override { return digitCount; }
    void setDecimals(int d) override { decimalCount = d; }
    int decimals() const override { return decimalCount; }
    void setDisplaySetting(qint16 s) override { setting = s; }
    qint16 displaySetting() const override { return setting; }

    double shown = 0;
    int valueWrites = 0;
    int digitCount = 0;
    int decimalCount = 0;
    qint16 setting = 0;
};

class FakeSoundPlayer final : public SoundPlayer
{
public:
    void playEffect(const QString &name) override { played << name; }
    QStringList played;
};

class FakeMeterView final : public MeterView, public MeterTickHost
{
public:
    // The SoundEffects box's caption, without and with the pause, as the window words it.
    static inline const QString kSoundsOn = QStringLiteral("Sound Effects");
    static inline const QString kSoundsPaused = QStringLiteral("Sound Effects (paused)");

    FakeMeterView(MeterState &state, const Clock &clock) : m_state(state), m_clock(clock) {}

    // Receives the change handling that setting an input from code runs.
    MeterEngine *engine = nullptr;

    // Inputs as the user left them; after changing one without its change handling, the engine
    // takes them with TakeQuitInputs().
    QString amount = QStringLiteral("20");
    QString slippage = QStringLiteral("0");
    QString price = QStringLiteral("$5.00");
    bool packOf20 = true;
    QString pack20 = QStringLiteral("20");
    QString pack25 = QStringLiteral("25");
    bool perDay = true;
    QString dayTag = QStringLiteral("1");
    QString weekTag = QStringLiteral("7");
    OleDate quitDate;
    OleDate quitTime;
    QString vice = QStringLiteral("Cigarettes");
    QString verb = QStringLiteral("smoked");
    bool metersShown = true;
    QString soundCaption = kSoundsOn;
    bool timerEnabled = true;
    bool starting = false;

    // What the engine wrote.
    QString timeResult, unitsText, moneyText, lastMilestones;
    QString timeHeading, unitsHeadingText = QStringLiteral("Cigarettes not smoked"), moneyHeading;
    QString tooltip;
    int tooltipCount = 0;
    int unitsWrites = 0;
    int moneyWrites = 0;
    int animations = 0;
    FakeOdometer odoSeconds, odoCigs, odoMoney;

    // The quit date and time inputs from one moment.
    void setQuitMoment(OleDate moment)
    {
        const qint64 s = moment.seconds();
        const qint64 day = (s >= 0 ? s : s - 86399) / 86400;
        quitDate = OleDate::fromSeconds(day * 86400);
        quitTime = OleDate::fromSeconds(s - day * 86400);
    }

    // The user typing into an input: the text changes and its change handling runs.
    void typeAmount(const QString &t) { amount = t; engine->onCigarettesChanged(); }
    void typeSlippage(const QString &t) { slippage = t; engine->onSlippageChanged(); }
    void typePrice(const QString &t) { price = t; engine->onPriceChanged(); }

    QuitInputs quitInputs() const override
    {
        return {quitDate.date(), quitTime.time(), amount, slippage, price, packOf20 ? pack20 : pack25};
    }
    void setPriceText(const QString &t) override
    {
        if (t == price)
            return;
        price = t;
        if (engine)
            engine->onPriceChanged();
    }
    bool perDaySelected() const override { return perDay; }
    QString perDayTag() const override { return dayTag; }
    QString perWeekTag() const override { return weekTag; }

    void showSoundsPaused(bool paused) override
    {
        soundCaption = paused ? kSoundsPaused : kSoundsOn;
    }

    void setTimeResult(const QString &t) override { timeResult = t; }
    void setUnitsResult(const QString &t) override { unitsText = t; ++unitsWrites; }
    void setMoneyResult(const QString &t) override { moneyText = t; ++moneyWrites; }

    MeterOdometers odometers() override { return {&odoSeconds, &odoCigs, &odoMoney}; }

    void showTrayTip(const QString &tip) override { tooltip = tip; ++tooltipCount; }
    void StartIconAnimation() override { ++animations; }
    bool meterTimerEnabled() const override { return timerEnabled; }
    bool startingUp() const override { return starting; }

    void updateViceCaptions() override
    {
        const ViceCaptionInputs in{quitDate, quitTime, metersShown, TimeUnitName(m_state.timeUnit), vice, verb};
        const ViceCaptions c = UpdateViceCaptions(in, m_clock.now(), m_state.quitMoment, m_state.countingDown);
        timeHeading = c.timeHeading;
        unitsHeadingText = c.unitsHeading;
        moneyHeading = c.moneyHeading;
    }

    QString unitsHeading() const override { return unitsHeadingText; }
    void setLastMilestonesText(const QString &t) override { lastMilestones = t; }

private:
    MeterState &m_state;
    const Clock &m_clock;
};

// An engine wired to a fake window, a standing clock and a sound recorder, in the state start-up
// leaves: the period factor read, the timer running.
struct MeterRig
{
    ManualClock clock;
    MeterState state;
    FakeMeterView view{state, clock};
    FakeSoundPlayer sounds;
    MeterEngine engine{state, view, view, clock, &sounds};

    explicit MeterRig(OleDate now = OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29)))
        : clock(now)
    {
        view.engine = &engine;
        engine.ReadPeriodFactor();
    }

    // The quit moment a number of seconds before now (negative: ahead).
    void quitSecondsAgo(qint64 seconds) { view.setQuitMoment(clock.now().addSeconds(-seconds)); }
    // One timer tick, the clock moved on first.
    void tickAfter(qint64 seconds)
    {
        clock.advanceSeconds(seconds);
        engine.MeterTick();
    }
};
