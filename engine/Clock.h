#pragma once

#include "engine/OleDate.h"

// The one source of "now": local wall time to the whole second.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual OleDate now() const = 0;
};

// The system's local time. Readings within one second of the system clock repeat the first one's
// local time, as a fresh reading would give it, without asking the time-zone rules again (which
// the C library does by looking at /etc/localtime each time). For the program's one thread.
class SystemClock final : public Clock
{
public:
    OleDate now() const override;

private:
    mutable qint64 m_second = -1; // the system clock's second of the last reading
    mutable OleDate m_local;      // its local time
};
