/*
 * Holds back typed quit moments until the edit settles, then compares the last one with the
 * settled baseline. reset sets that baseline, edited restarts the pause, and poll hands over to
 * settle once the pause has passed.
 */
#include "engine/QuitMomentEdits.h"

#include "engine/Clock.h"

#include <algorithm>

namespace {

constexpr qint64 kDay = 86400;

} // namespace

std::optional<EndedAttempt> AttemptEndedByTyping(OleDate before, std::optional<OleDate> setAt, OleDate after,
                                                  OleDate now)
{
    const bool movedLaterByMoreThanADay = after.seconds() - before.seconds() > kDay;
    const bool beganADayAgo = now.seconds() - before.seconds() >= kDay;
    // An unknown setAt counts as not recently set, so it does not block the ending.
    const bool setJustNow = setAt && now.seconds() - setAt->seconds() < kDay;
    if (!movedLaterByMoreThanADay || !beganADayAgo || setJustNow)
        return std::nullopt;
    return EndedAttempt{before, std::min(after, now)};
}

QuitMomentEdits::QuitMomentEdits(const Clock &clock, qint64 settleSeconds)
    : m_clock(clock), m_settleSeconds(settleSeconds)
{
}

void QuitMomentEdits::reset(OleDate moment, std::optional<OleDate> setAt)
{
    m_settled = moment;
    m_settledAt = setAt;
    m_editing = false;
}

void QuitMomentEdits::edited(OleDate moment)
{
    m_typed = moment;
    m_lastChange = m_clock.now();
    m_editing = true;
}

std::optional<EndedAttempt> QuitMomentEdits::settle()
{
    if (!m_editing)
        return std::nullopt;
    m_editing = false;
    const OleDate now = m_clock.now();
    // Leaves m_settledAt alone; refreshing it would make the next real move within a day pass for
    // a correction.
    if (m_typed == m_settled)
        return std::nullopt; // typed and typed back: nothing was set
    const std::optional<EndedAttempt> ended = AttemptEndedByTyping(m_settled, m_settledAt, m_typed, now);
    // The baseline moves only after the comparison, and does so even when no attempt ended.
    m_settled = m_typed;
    m_settledAt = now;
    return ended;
}

std::optional<EndedAttempt> QuitMomentEdits::poll()
{
    if (!m_editing || m_clock.now().seconds() - m_lastChange.seconds() < m_settleSeconds)
        return std::nullopt;
    return settle();
}
