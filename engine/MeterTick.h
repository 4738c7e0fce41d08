#pragma once

#include "engine/Clock.h"
#include "engine/MeterModel.h"
#include "engine/MeterReading.h"

#include <QDate>
#include <QString>
#include <QTime>

// One second of the meters: what they show for the model at `now`, and progress moved on. Reads
// no window, parses no text, plays no sound: the program shows and plays what the reading says.
MeterReading MeterTick(const MeterModel &model, MeterProgress &progress, OleDate now);

// What the meter engine tells the main window itself.
class MeterView
{
public:
    virtual ~MeterView() = default;
    // The sound switch's caption shows the pause.
    virtual void showSoundsPaused(bool paused) = 0;
    // Like any input set from code, a changed text runs its change handling (the engine's
    // onPriceChanged) before this returns; an unchanged text runs nothing.
    virtual void setPriceText(const QString &text) = 0;
};

// What the meter engine asks of the running program.
class MeterTickHost
{
public:
    virtual ~MeterTickHost() = default;
    // The window, the tray tooltip, the sounds and the notices show what a tick (or a change of
    // the counters) gives.
    virtual void showReading(const MeterReading &reading) = 0;
    // The second timer's enabled state: a tick outside the running program does nothing.
    virtual bool meterTimerEnabled() const = 0;
    virtual bool startingUp() const = 0;
};

// The meter engine: runs the tick on the model each second and after each edit, keeps the tick's
// progress, and takes the window's edits of the quit details into the model.
class MeterEngine
{
public:
    MeterEngine(MeterModel &model, MeterView &view, MeterTickHost &host, const Clock &clock);
    MeterEngine(const MeterEngine &) = delete;
    MeterEngine &operator=(const MeterEngine &) = delete;

    // One tick: the second timer's, also run by the edits. Does nothing while a tick runs or while
    // the timer is disabled.
    void MeterTick();
    const MeterProgress &progress() const { return m_progress; }
    // The next tick shows every figure afresh, units of 0 too.
    void restartFigures();

    // The milestone-sound pause: every edit restarts it, the 11th tick run after it ends it.
    void PauseEffects();
    void ResumeEffects();
    // Sets or lifts the pause, leaving its count of ticks alone.
    void setSoundsPaused(bool paused);
    // The user's switch of the milestone sounds.
    void setSoundsOn(bool on) { m_model.setSoundsOn(on); }

    // Rebuilds the list of last milestones, and the increments and counters with it.
    void ShowLastMilestones();
    // A unit picked in the time-unit list: the unit, the time counter's decimals, then a tick.
    void TakeTimeUnit(int index);

    // The window's edits of the quit details: each pauses the sounds, goes into the model and
    // ticks (the price and the slippage not during start-up).
    void onQuitDateChanged(const QDate &date);
    void onQuitTimeChanged(const QTime &time);
    void onAmountChanged(const QString &text);
    void onSlippageChanged(const QString &text);
    void onPriceChanged(const QString &text);
    void onPackChosen(int option);
    void onPeriodChosen(int option);
    // The price as currency in its field: what leaving the field does after it resumes the sounds.
    void rewritePriceAsCurrency();

private:
    void edited();

    MeterModel &m_model;
    MeterView &m_view;
    MeterTickHost &m_host;
    const Clock &m_clock;
    MeterProgress m_progress;
    bool m_tickBusy = false;
};
