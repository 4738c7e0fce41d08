#include "desktop/SecondTimer.h"

#include <QDateTime>

namespace {
// Far enough past the boundary that the clock reads the new second, near enough to look instant.
constexpr int kPastTheSecondMs = 20;
}

SecondTimer::SecondTimer(QObject *parent) : SecondTimer(&QDateTime::currentMSecsSinceEpoch, parent) {}

SecondTimer::SecondTimer(MsecsClock clock, QObject *parent) : QObject(parent), m_clock(std::move(clock))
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
    m_timer.start(msecsToNextSecond(m_clock()));
}

int SecondTimer::msecsToNextSecond(qint64 msecsSinceEpoch)
{
    const int ms = int(((msecsSinceEpoch % 1000) + 1000) % 1000);
    return 1000 - ms + kPastTheSecondMs;
}
