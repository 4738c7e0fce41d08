#include "ui/AlwaysOnTop.h"

#include <QWidget>

void AlwaysOnTop::setOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    // Changing a window flag hides the window; a shown one is shown again.
    const bool shown = m_window.isVisible();
    m_window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown)
        m_window.show();
}

void AlwaysOnTop::runModal(const std::function<void()> &modal)
{
    const bool was = m_on;
    setOn(false);
    modal();
    setOn(was);
}
