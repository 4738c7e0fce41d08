/*
 * Polls for the tray on a repeating timer, and stops with one of two signals: the tray came, or
 * the limit ran out.
 */
#include "ui/TrayWait.h"

#include "desktop/TrayService.h"

#include <chrono>

TrayWait::TrayWait(TrayService &tray, QObject *parent)
    : TrayWait(
          tray,
          [] {
              return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count());
          },
          250, parent)
{
}

TrayWait::TrayWait(TrayService &tray, MsecsClock clock, int lookEveryMs, QObject *parent)
    : QObject(parent), m_tray(tray), m_clock(std::move(clock))
{
    m_look.setInterval(lookEveryMs);
    connect(&m_look, &QTimer::timeout, this, &TrayWait::look);
}

void TrayWait::start(int limitMs)
{
    m_limitMs = limitMs;
    m_since = m_clock();
    m_look.start();
}

void TrayWait::stop()
{
    m_look.stop();
}

// The tray is checked before the time, so one found on the last look still counts. With looks
// every 250 ms, a limit of 600 gives up at about 750.
void TrayWait::look()
{
    if (m_tray.available()) {
        m_look.stop();
        Q_EMIT trayCame();
    } else if (m_clock() - m_since >= m_limitMs) {
        m_look.stop();
        Q_EMIT gaveUp();
    }
}
