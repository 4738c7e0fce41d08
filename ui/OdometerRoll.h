#pragma once

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The clock of an odometer's roll. Unlike a QAbstractAnimation, which the global animation timer
// steps about 60 times a second, it wakes only when its owner asks for the next frame, so a roll
// costs as many wake-ups as it has frames worth drawing. With no frame asked for, it still wakes
// once more at the end. A stopped roll runs no timer.
class OdometerRoll : public QObject
{
    Q_OBJECT

public:
    explicit OdometerRoll(QObject *parent = nullptr);

    QAbstractAnimation::State state() const { return m_state; }
    int duration() const { return m_duration; }
    // Milliseconds into the roll, 0..duration().
    int currentTime() const;

    // From 0 over `duration` ms (at least 1); emits advanced(0) at once.
    void start(int duration);
    // Ends the roll where it is, without finished().
    void stop();
    // Holds the roll's time until resume(); resume() emits advanced() at once.
    void pause();
    void resume();
    // Moves the roll's time (clamped to 0..duration()) and emits advanced(); reaching the end of
    // a running or paused roll finishes it.
    void setCurrentTime(int ms);
    // The next wake-up, in the roll's time; a time at or past the end wakes at the end. Only the
    // last request counts, and each wake-up forgets it.
    void requestFrameAt(int ms);

Q_SIGNALS:
    // The roll's time moved to `ms`; the owner draws and asks for the next frame.
    void advanced(int ms);
    // The roll reached its end, after advanced(duration()).
    void finished();

private:
    void wake();
    void finish();

    QTimer m_timer;
    QElapsedTimer m_clock; // running since m_base while the roll runs
    int m_base = 0;
    int m_duration = 1;
    QAbstractAnimation::State m_state = QAbstractAnimation::Stopped;
};
