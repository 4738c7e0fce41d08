/*
 * Polls for the tray until it comes or the time runs out, then stops and emits one signal.
 */
#include "ui/TrayWait.h"

#include "desktop/TrayService.h"

TrayWait::TrayWait(TrayService &tray, QObject *parent) : QObject(parent), m_tray(tray)
{
    m_poll.setInterval(250);
    connect(&m_poll, &QTimer::timeout, this, &TrayWait::look);
}

void TrayWait::start(int limitMs)
{
    m_limitMs = limitMs;
    m_since.start();
    m_poll.start();
}

void TrayWait::stop()
{
    m_poll.stop();
}

void TrayWait::look()
{
    // Asked before the clock, so a tray found at the last look still counts.
    if (m_tray.available()) {
        m_poll.stop();
        Q_EMIT trayCame();
    } else if (m_since.elapsed() >= m_limitMs) {
        m_poll.stop();
        Q_EMIT gaveUp();
    }
}
