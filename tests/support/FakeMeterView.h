#pragma once

// A main window without widgets for driving the meter engine: plain fields for what the engine
// and the program show, counters for what was written. It stands in for the rest of the running
// program too (tray tooltip, icon, sounds, timer, start-up, the vice captions).

#include "support/ManualClock.h"
#include "engine/MeterModel.h"
#include "engine/MeterTick.h"
#include "engine/Milestones.h"
#include "engine/SoundPlayer.h"
#include "vices/ViceCaptions.h"

#include <QString>
#include <QStringList>

#include <functional>

// A rolling counter as the window drives it from a reading.
struct FakeOdometer
{
    void show(const CounterChange &change)
    {
        if (change.displaySetting)
            setting = *change.displaySetting;
        if (change.decimals)
            decimalCount = *change.decimals;
        if (change.digits)
            digitCount = *change.digits;
        if (change.value) {
            shown = *change.value;
            ++valueWrites;
        }
    }
    double value() const { return shown; }
    int digits() const { return digitCount; }
    int decimals() const { return decimalCount; }
    qint16 displaySetting() const { return setting; }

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

    FakeMeterView(MeterModel &model, const Clock &clock, SoundPlayer &sounds)
        : m_model(model), m_clock(clock), m_sounds(sounds)
    {
    }

    // Receives the change handling that setting an input from code runs.
    MeterEngine *engine = nullptr;

    QString price; // the price field
    QString soundCaption = kSoundsOn;
    bool timerEnabled = true;
    bool starting = false;
    // Runs a tick from within a tick's showing, once.
    bool tickWhileShowing = false;

    // What the engine and the program showed.
    QString timeResult, unitsText, moneyText, lastMilestones;
    QString timeHeading, unitsHeading, moneyHeading;
    QString tooltip;
    int tooltipCount = 0;
    int unitsWrites = 0;
    int moneyWrites = 0;
    int animations = 0;
    FakeOdometer odoSeconds, odoUnits, odoMoney;
    // Told the milestones a tick reached, as the notices are.
    std::function<void(const ReachedMilestones &)> reached;

    void setPriceText(const QString &t) override
    {
        if (t == price)
            return;
        price = t;
        if (engine)
            engine->onPriceChanged(t);
    }

    void showSoundsPaused(bool paused) override { soundCaption = paused ? kSoundsPaused : kSoundsOn; }

    // As the program shows a reading.
    void showReading(const MeterReading &r) override
    {
        const MeterFigures &f = r.figures;
        if (r.ticked) {
            timeResult = f.timeText;
            tooltip = f.tooltip;
            ++tooltipCount;
        }
        if (r.moneyRead) {
            moneyText = f.moneyText;
            ++moneyWrites;
        }
        if (r.unitsChanged) {
            unitsText = f.unitsText;
            ++unitsWrites;
        }
        odoUnits.show(r.unitsCounter);
        odoMoney.show(r.moneyCounter);
        odoSeconds.show(r.timeCounter);
        if (r.lastMilestones)
            lastMilestones = *r.lastMilestones;
        if (r.countingDownChanged)
            refreshCaptions();
        if (r.iconAnimationStarts)
            ++animations;
        if (r.soundsMayPlay)
            for (const QString &s : MilestoneSounds(r.reached))
                m_sounds.playEffect(s);
        if (r.reached.any() && reached)
            reached(r.reached);
        if (std::exchange(tickWhileShowing, false) && engine)
            engine->MeterTick();
    }
    bool meterTimerEnabled() const override { return timerEnabled; }
    bool startingUp() const override { return starting; }

    // The vice captions, as the program refreshes them.
    void refreshCaptions()
    {
        const MeterHeadings h = MeterHeadingsFor(m_model, m_clock.now());
        m_model.setHeadings(h);
        timeHeading = h.time;
        unitsHeading = h.units;
        moneyHeading = h.money;
    }

private:
    MeterModel &m_model;
    const Clock &m_clock;
    SoundPlayer &m_sounds;
};

// The vice the rig counts: cigarettes, a day or a week, packs of 20 or 25.
inline MeteredVice RigVice()
{
    MeteredVice v;
    v.unitsHeading = QStringLiteral("Cigarettes not smoked");
    v.periodDays = {1, 7};
    return v;
}

// An engine wired to a fake window, a standing clock and a sound recorder, in the state start-up
// leaves: 20 a day at $5.00 a pack of 20, the timer running.
struct MeterRig
{
    ManualClock clock;
    MeterModel model;
    FakeSoundPlayer sounds;
    FakeMeterView view{model, clock, sounds};
    MeterEngine engine{model, view, view, clock};

    explicit MeterRig(OleDate now = OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29)))
        : clock(now)
    {
        view.engine = &engine;
        model.applyVice(RigVice());
        QuitEntries e;
        e.amountText = QStringLiteral("20");
        e.slippageText = QStringLiteral("0");
        e.priceText = view.price = QStringLiteral("$5.00");
        model.setEntries(e);
    }

    // The quit moment a number of seconds before now (negative: ahead), as the inputs hold it.
    void quitSecondsAgo(qint64 seconds)
    {
        const qint64 s = clock.now().addSeconds(-seconds).seconds();
        const qint64 day = (s >= 0 ? s : s - 86399) / 86400;
        model.setQuitDate(OleDate::fromSeconds(day * 86400).date());
        model.setQuitTime(OleDate::fromSeconds(s - day * 86400).time());
    }
    // The vice's pack sizes.
    void packsOf(double first, double second)
    {
        MeteredVice v = model.vice();
        v.packSizes = {first, second};
        model.applyVice(v);
    }
    // The user typing into an input: the text changes and its change handling runs.
    void typeAmount(const QString &t) { engine.onAmountChanged(t); }
    void typeSlippage(const QString &t) { engine.onSlippageChanged(t); }
    void typePrice(const QString &t)
    {
        view.price = t;
        engine.onPriceChanged(t);
    }
    // The quit date typed, as the program takes it: the engine, then the captions.
    void typeQuitDate(const QDate &date)
    {
        engine.onQuitDateChanged(date);
        view.refreshCaptions();
    }
    // One timer tick, the clock moved on first.
    void tickAfter(qint64 seconds)
    {
        clock.advanceSeconds(seconds);
        engine.MeterTick();
    }
};
