/*
 * Switches the setting off around a modal call and back afterwards, counting nested calls so that
 * m_held keeps the outermost value.
 */
#include "ui/AlwaysOnTop.h"

#include "desktop/skin/SkinControl.h"

bool AlwaysOnTop::isOn() const
{
    return m_control.alwaysOnTop();
}

void AlwaysOnTop::setOn(bool on)
{
    m_control.setAlwaysOnTop(on);
}

void AlwaysOnTop::runModal(const std::function<void()> &modal)
{
    const bool was = isOn();
    if (m_suspended++ == 0)
        m_held = was;
    setOn(false);
    modal();
    --m_suspended;
    setOn(was);
}
