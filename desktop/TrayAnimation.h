#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// The tray icon's stopwatch animation: runs of 31 frames at the chosen pace, each run resting one
// frame further on than the one before. The timer (a child named "animationTimer") runs only during
// a run, so an idle program gets no wake-ups from it; its interval is 0 until a speed is chosen.
class TrayAnimation : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSpeedCount = 4;
    static constexpr int kDefaultSpeed = 2; // "Fast"
    static constexpr int kTicksPerRun = 31;

    // The Icon Speed items, index 0..3: "Very Slow", "Slow", "Fast", "Very fast"; empty otherwise.
    static QString speedCaption(int index);

    explicit TrayAnimation(QObject *parent = nullptr);

    // The chosen speed, 0..3: kDefaultSpeed until one is chosen.
    int speed() const { return m_speed; }
    // The Icon Speed item that carries the check mark: item 0 until a speed is chosen.
    int checkedSpeedItem() const { return m_checkedItem; }

public Q_SLOTS:
    // Starts a run; while one is in progress it changes nothing.
    void StartIconAnimation();
    // The Icon Speed item i was clicked: sets the pace and plays a run at it. An index outside
    // 0..3 leaves the pace, the checked item and the speed as they were, and still plays a run.
    void chooseSpeed(int i);
    // One step of a run: what the timer does each time it fires.
    void animationTick();

Q_SIGNALS:
    // The frame (1..6) the tray icon is to show now.
    void frameChanged(int frame);
    // Item `unchecked` lost its check mark and item `checked` got it (for the Icon Speed menu).
    void speedChecked(int unchecked, int checked);

private:
    void setEnabled(bool enabled);
    void applyTimerState();

    QTimer m_timer{this};
    bool m_enabled = true; // a run is wanted from the start, but silent until the timer has an interval
    int m_frame = 0;       // the frame shown last: 0 until the first tick, then 1..6
    int m_runTicks = 0;    // 0 between runs, 1..31 during one
    int m_speed = kDefaultSpeed;
    int m_checkedItem = 0;
};
