/*
 * Keeps the roll's time as m_base plus what m_clock has measured since the last start, and uses
 * one single-shot timer for the next wake-up. Whatever moves the time sets m_base first and, if
 * the roll runs on, restarts clock and timer together, as otherwise elapsed time would count
 * twice.
 */
#include "ui/OdometerRoll.h"

#include <algorithm>

OdometerRoll::OdometerRoll(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    // A frame late by the coarse timer's 5 % would show as a stutter.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &OdometerRoll::wake);
}

int OdometerRoll::currentTime() const
{
    if (m_state != QAbstractAnimation::Running)
        return m_base;
    // A late wake-up can read past the end: 903 ms into a 900 ms roll gives 900.
    return int(std::min<qint64>(m_duration, m_base + m_clock.elapsed()));
}

void OdometerRoll::start(int duration)
{
    m_duration = std::max(1, duration);
    m_base = 0;
    m_state = QAbstractAnimation::Running;
    m_clock.start();
    m_timer.start(m_duration);
    Q_EMIT advanced(0);
}

void OdometerRoll::stop()
{
    m_timer.stop();
    // Read before the state changes, because currentTime() adds the clock only while running.
    m_base = currentTime();
    m_state = QAbstractAnimation::Stopped;
}

void OdometerRoll::pause()
{
    if (m_state != QAbstractAnimation::Running)
        return;
    m_base = currentTime();
    m_timer.stop();
    m_state = QAbstractAnimation::Paused;
}

void OdometerRoll::resume()
{
    if (m_state != QAbstractAnimation::Paused)
        return;
    m_state = QAbstractAnimation::Running;
    m_clock.start();
    m_timer.start(m_duration - m_base);
    Q_EMIT advanced(m_base);
}

void OdometerRoll::setCurrentTime(int ms)
{
    m_base = std::clamp(ms, 0, m_duration);
    if (m_state == QAbstractAnimation::Running) {
        m_clock.start();
        m_timer.start(m_duration - m_base);
    }
    if (m_state != QAbstractAnimation::Stopped && m_base >= m_duration)
        finish();
    else
        Q_EMIT advanced(m_base);
}

void OdometerRoll::requestFrameAt(int ms)
{
    if (m_state != QAbstractAnimation::Running)
        return;
    // Restarting the timer replaces the earlier wake-up; a time already past gives 0, an immediate
    // one.
    m_timer.start(std::max(0, std::min(ms, m_duration) - currentTime()));
}

void OdometerRoll::wake()
{
    if (m_state != QAbstractAnimation::Running)
        return;
    const int now = currentTime();
    if (now >= m_duration) {
        finish();
        return;
    }
    // Without a request from the owner the roll still ends on time.
    m_timer.start(m_duration - now);
    Q_EMIT advanced(now);
}

void OdometerRoll::finish()
{
    m_timer.stop();
    m_base = m_duration;
    // Set before the signals, so a handler asking for another frame gets none.
    m_state = QAbstractAnimation::Stopped;
    Q_EMIT advanced(m_duration);
    Q_EMIT finished();
}
