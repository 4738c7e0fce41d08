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
