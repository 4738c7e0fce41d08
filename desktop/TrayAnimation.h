#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// The tray icon's stopwatch animation: runs of 31 frames at the chosen pace, each run resting one
// frame further on than the one before. The timer runs only during a run, so an idle program gets
// no wake-ups from it.
class TrayAnimation : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSpeedCount = 4;
    static constexpr int kDefaultSpeed = 2; // "Fast"
    static constexpr int kTicksPerRun = 31;

    // The Icon Speed items, index 0..3: "Very Slow", "Slow", "Fast", "Very fast"; empty otherwise.
    static QString speedCaption(int index);
    // 350, 200, 100 or 30 ms for index 0..3; 0 for any other index.
    static int speedInterval(int index);

    explicit TrayAnimation(QObject *parent = nullptr);

    int gIconFrame() const { return m_iconFrame; } // 0 until the first tick, then 1..6
    int gIconTicks() const { return m_iconTicks; } // 0 between runs, 1..31 during one
    int gIconSpeed() const { return m_iconSpeed; } // the chosen speed, 0..3
    int checkedSpeedItem() const { return m_checkedItem; }
    // The interval is 0 until a speed is chosen; the timer is active only during a run.
    const QTimer &Timer1() const { return m_timer; }
    // Enabled means a run is wanted; it plays once the timer has an interval.
    bool timerEnabled() const { return m_enabled; }

public Q_SLOTS:
    // Starts a run; while one is in progress it changes nothing.
    void StartIconAnimation();
    // The Icon Speed item i was clicked: sets the pace and plays a run at it. An index outside
    // 0..3 leaves the pace, the checked item and gIconSpeed as they were, and still plays a run.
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

    QTimer m_timer;
    bool m_enabled = true; // enabled from the start, but silent until it has an interval
    int m_iconFrame = 0;
    int m_iconTicks = 0;
    int m_iconSpeed = kDefaultSpeed;
    int m_checkedItem = 0;
};
