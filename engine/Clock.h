#pragma once

#include "engine/OleDate.h"

// The one source of "now": local wall time to the whole second.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual OleDate now() const = 0;
};

class SystemClock final : public Clock
{
public:
    OleDate now() const override;
};

// A clock that stands still until moved; for tests and benchmarks.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(OleDate t = OleDate()) : m_now(t) {}
    OleDate now() const override { return m_now; }
    void set(OleDate t) { m_now = t; }
    void advanceSeconds(qint64 s) { m_now = m_now.addSeconds(s); }

private:
    OleDate m_now;
};
