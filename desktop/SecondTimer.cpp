#include "desktop/SecondTimer.h"

#include <QDateTime>

namespace {
// Far enough past the boundary that the clock reads the new second, near enough to look instant.
constexpr int kPastTheSecondMs = 20;
}

SecondTimer::SecondTimer(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        schedule();
        Q_EMIT timeout();
    });
}

void SecondTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (enabled)
        schedule();
    else
        m_timer.stop();
}

void SecondTimer::schedule()
{
    if (!m_enabled)
        return;
    const int ms = QTime::currentTime().msec();
    m_timer.start(1000 - ms + kPastTheSecondMs);
}
