/*
 * Passes the setting through to the skinner and switches it off around a modal call.
 */
#include "ui/AlwaysOnTop.h"

#include "ui/skin/Skinner.h"

bool AlwaysOnTop::isOn() const
{
    return m_skinner.alwaysOnTop();
}

void AlwaysOnTop::setOn(bool on)
{
    m_skinner.setAlwaysOnTop(on);
}

void AlwaysOnTop::runModal(const std::function<void()> &modal)
{
    const bool was = isOn();
    // Nested calls find the setting already off, so just the outermost one records it.
    if (m_suspended++ == 0)
        m_held = was;
    setOn(false);
    modal();
    --m_suspended;
    setOn(was);
}
