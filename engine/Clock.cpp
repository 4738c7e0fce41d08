#include "engine/Clock.h"

#include <QDateTime>

OleDate SystemClock::now() const
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    // The time zone's offset changes only on a whole second, so one second has one local time.
    if (second == m_second)
        return m_local;
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(second * 1000, Qt::LocalTime);
    m_local = OleDate::fromDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
    m_second = second;
    return m_local;
}
