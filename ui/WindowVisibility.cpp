#include "ui/WindowVisibility.h"

#include <QEvent>
#include <QWidget>

WindowVisibility::WindowVisibility(QWidget &window, QObject *parent) : QObject(parent), m_window(window)
{
    m_window.installEventFilter(this);
}

void WindowVisibility::showAtStart(bool show)
{
    if (show)
        m_window.show();
    setShown(show);
}

void WindowVisibility::show()
{
    m_window.show();
    m_window.setWindowState((m_window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_window.raise();
    m_window.activateWindow();
    setShown(true);
}

void WindowVisibility::hide()
{
    setShown(false);
    m_window.hide();
}

void WindowVisibility::toggle()
{
    if (m_shown)
        hide();
    else
        show();
}

void WindowVisibility::setShown(bool shown)
{
    m_shown = shown;
    Q_EMIT shownChanged(shown);
}

bool WindowVisibility::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    if (event->type() == QEvent::Close && !m_closing) {
        // The close box only hides: the program goes on in the tray. Without a tray there would be
        // no way back to a hidden window, so it is minimised instead.
        event->ignore();
        if (m_trayHooked)
            hide();
        else
            m_window.showMinimized();
        return true;
    }
    if (event->type() == QEvent::WindowStateChange && m_trayHooked && m_window.isMinimized()) {
        m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
        hide();
    }
    return false;
}
