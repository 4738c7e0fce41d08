#include "engine/Clock.h"

#include <QDateTime>

OleDate SystemClock::now() const
{
    const QDateTime t = QDateTime::currentDateTime();
    return OleDate::fromDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}
