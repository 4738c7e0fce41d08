#pragma once

#include "desktop/SecondTimer.h"
#include "engine/MeterTick.h"

#include <QObject>

class MainWindow;
class MilestoneNotifications;
class ProgramPhase;
class SoundPlayer;

// The meters of the running program: the model of the current vice's quit details, the engine
// that ticks it, the timer that drives the engine each second, and where each reading goes: the
// main window, the milestone sounds and notices, and (through the signals) the tray icon and the
// headings.
class Meters : public QObject, private MeterTickHost
{
    Q_OBJECT

public:
    // sounds may be missing: the milestones are then silent.
    Meters(MainWindow &window, const Clock &clock, const ProgramPhase &phase, SoundPlayer *sounds,
           MilestoneNotifications &notifications, QObject *parent = nullptr);

    MeterModel &model() { return m_model; }
    MeterEngine &engine() { return m_engine; }

    // The meter timer ticks each second, or no longer.
    void start() { m_timer.setEnabled(true); }
    void stop() { m_timer.setEnabled(false); }
    // A second's tick now, as the timer's.
    void tick();
    // The rolling counters, or the figures in words.
    void showMetersOrWords(bool meters);
    // A unit picked in the time-unit list; none (-1) changes nothing.
    void chooseTimeUnit(int index);

Q_SIGNALS:
    // A second's tick is done.
    void ticked();
    // The tray icon's tooltip for this second.
    void tooltipChanged(const QString &tip);
    // The time from the quit moment reached a whole minute: the tray icon's animation plays.
    void wholeMinute();
    // What the meter headings depend on changed: the direction of time, the unit, the meters'
    // switch.
    void headingsOutdated();

private:
    void showReading(const MeterReading &reading) override;
    bool meterTimerEnabled() const override { return m_timer.isEnabled(); }
    bool startingUp() const override;

    MainWindow &m_window;
    const ProgramPhase &m_phase;
    SoundPlayer *m_sounds;
    MilestoneNotifications &m_notifications;
    MeterModel m_model;
    MeterEngine m_engine;
    SecondTimer m_timer;
};
