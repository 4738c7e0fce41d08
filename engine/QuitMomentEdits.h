#pragma once

#include "engine/OleDate.h"

#include <QtGlobal>

#include <optional>

class Clock;

// The attempt a typed quit moment ends: from the old quit moment to the slip.
struct EndedAttempt
{
    OleDate start;
    OleDate end;
    friend bool operator==(const EndedAttempt &, const EndedAttempt &) = default;
};

// Whether moving a quit moment from `before` to `after` ends the attempt that began at `before`:
// only a move later by more than a day, of a moment that lay at least a day in the past and was
// not itself set less than a day ago (setAt, when known). A smaller move, or one earlier, is taken
// for a correction. The attempt ends at the new moment, or now when that lies ahead.
std::optional<EndedAttempt> AttemptEndedByTyping(OleDate before, std::optional<OleDate> setAt, OleDate after,
                                                  OleDate now);

// Follows the user's typing in the quit date and time, which passes through many moments on the
// way (each keystroke is one), and asks the rule above once the edit has settled: the quit details
// lost the focus, or nothing changed for settleSeconds (the pause the milestone sounds take after an
// edit). The moment before the edit began is the one compared with.
class QuitMomentEdits
{
public:
    static constexpr qint64 kSettleSeconds = 10;

    explicit QuitMomentEdits(const Clock &clock, qint64 settleSeconds = kSettleSeconds);

    // The quit moment in force with no edit under way: a vice loaded or switched to, or a new
    // attempt started. setAt is when it was set, where that is known.
    void reset(OleDate moment, std::optional<OleDate> setAt = std::nullopt);
    // The user changed the quit moment.
    void edited(OleDate moment);

    // The quit details lost the focus: an edit under way is over.
    std::optional<EndedAttempt> settle();
    // On every tick: an edit with no change for the settle length is over.
    std::optional<EndedAttempt> poll();

private:
    const Clock &m_clock;
    const qint64 m_settleSeconds;
    OleDate m_settled;
    std::optional<OleDate> m_settledAt;
    bool m_editing = false;
    OleDate m_typed;
    OleDate m_lastChange;
};
