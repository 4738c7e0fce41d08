#pragma once

#include "engine/Clock.h"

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
