#pragma once

#include "engine/Clock.h"
#include "engine/ElapsedTime.h"
#include "engine/LastMilestones.h"
#include "engine/MeterState.h"
#include "engine/MilestoneNotice.h"
#include "engine/OdometerRules.h"

#include <QString>

#include <functional>

class SoundPlayer;

// The main window as the meter engine sees it.
class MeterView : public LastMilestonesView
{
public:
    // The quit inputs as they stand; read once for each edit, never by a tick.
    virtual QuitInputs quitInputs() const = 0;
    // Like any input set from code, a changed text runs its change handling (onPriceChanged)
    // before this returns; an unchanged text runs nothing.
    virtual void setPriceText(const QString &text) = 0;
    // The period chosen and the two periods' lengths in days, as text.
    virtual bool perDaySelected() const = 0;
    virtual QString perDayTag() const = 0;
    virtual QString perWeekTag() const = 0;

    // The sound switch's caption shows the pause.
    virtual void showSoundsPaused(bool paused) = 0;

    // Result labels.
    virtual void setTimeResult(const QString &text) = 0;
    virtual void setUnitsResult(const QString &text) = 0;
    virtual void setMoneyResult(const QString &text) = 0;

    // The time, units and money counters.
    virtual MeterOdometers odometers() = 0;
};

// What the tick asks of the running program beyond the window.
class MeterTickHost
{
public:
    virtual ~MeterTickHost() = default;
    // The tray tooltip.
    virtual void showTrayTip(const QString &tip) = 0;
    virtual void StartIconAnimation() = 0;
    // mainTimer's enabled state: a tick outside the running program does nothing.
    virtual bool meterTimerEnabled() const = 0;
    virtual bool startingUp() const = 0;
    // Runs the vice captions: recomputes quitMoment and countingDown in the shared MeterState
    // from the quit date and time inputs, and sets the three headings.
    virtual void updateViceCaptions() = 0;
};

// The meter engine: the one-second tick, the sound pause and the handlers of the quit inputs.
// It owns no state of its own: everything lives in the shared MeterState.
class MeterEngine
{
public:
    MeterEngine(MeterState &state, MeterView &view, MeterTickHost &host, const Clock &clock,
                SoundPlayer *sounds = nullptr);
    MeterEngine(const MeterEngine &) = delete;
    MeterEngine &operator=(const MeterEngine &) = delete;

    // One tick: mainTimer's handler, also run directly by the input handlers. Does nothing while
    // a tick runs or while the timer is disabled.
    void MeterTick();

    // The milestone-sound pause: every edit restarts it, the 11th tick run after it ends it.
    void PauseEffects();
    void ResumeEffects();
    // Sets or lifts the pause, leaving its count of ticks alone.
    void setSoundsPaused(bool paused);
    // The user's switch of the milestone sounds.
    void setSoundsOn(bool on) { m_state.soundsOn = on; }
    // Sounds may play: they are not paused and the user's switch is on.
    bool soundsMayPlay() const;

    // periodFactor from the selected period option's tag, and the other quit inputs with it.
    void ReadPeriodFactor();
    // The quit details from the window's inputs: after each edit, before the tick that follows it.
    void TakeQuitInputs();
    // What the last tick showed.
    const MeterReading &reading() const { return m_state.reading; }
    void ShowLastMilestones();
    // A unit picked in the time-unit list: timeUnit, the time counter's decimals, then a tick.
    void TakeTimeUnit(int index);

    // Handlers of the quit inputs. Selecting the whole text on focus is the widget's own part.
    void onCigarettesChanged();
    void onCigarettesGotFocus();
    void onCigarettesLostFocus();
    void onDateChanged(); // the quit date or the quit time
    void onDateGotFocus();
    void onDateLostFocus();
    void onPackClicked(); // packof20 or packof25 becoming selected
    void onPeriodClicked(); // perDay or perWeek becoming selected
    void onOptionGotFocus(); // any of the four options
    void onOptionLostFocus();
    void onPriceChanged();
    void onPriceGotFocus();
    void onPriceLostFocus(); // resumes sounds, then rewrites the price as currency
    void onSlippageChanged();
    void onSlippageGotFocus();

    MeterState &state() { return m_state; }
    const MeterState &state() const { return m_state; }

    // Told at the end of a tick in which any milestone check recorded a milestone, once for all
    // of them; for announcements beside the sounds. Not told in other ticks.
    std::function<void(const ReachedMilestones &)> milestonesReached;

private:
    // What the elapsed-time text touches: routed to the view and the shared state.
    class Sink final : public ElapsedTextSink
    {
    public:
        explicit Sink(MeterEngine &engine) : m_engine(engine) {}
        bool countingDown() const override;
        void updateViceCaptions() override;
        void startIconAnimation() override;
        void setElapsedSeconds(qint64 seconds) override;

    private:
        MeterEngine &m_engine;
    };

    void tickBody();
    void reportMilestones(const MilestoneCounts &before);

    MeterState &m_state;
    MeterView &m_view;
    MeterTickHost &m_host;
    const Clock &m_clock;
    SoundPlayer *m_sounds;
    Sink m_sink{*this};
};
