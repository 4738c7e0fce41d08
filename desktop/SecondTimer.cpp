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
    // The system clock's milliseconds are local time's too (offsets are whole seconds), and
    // reading them asks nothing of the time-zone rules.
    const int ms = int(((QDateTime::currentMSecsSinceEpoch() % 1000) + 1000) % 1000);
    m_timer.start(1000 - ms + kPastTheSecondMs);
}
