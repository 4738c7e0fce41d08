#include "ui/WindowVisibility.h"

#include <QApplication>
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

QWidget *WindowVisibility::bringForward()
{
    show();
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
        return dialog;
    }
    return &m_window;
}

void WindowVisibility::hide()
{
    setShown(false);
    m_window.hide();
}

void WindowVisibility::minimise()
{
    // Straight to the tray: minimising first and hiding on the desktop's word races the desktop,
    // which may show the window again.
    if (m_trayHooked)
        hide();
    else
        m_window.showMinimized();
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
    if (event->type() == QEvent::WindowStateChange && m_trayHooked && m_window.isMinimized() && !m_hidingMinimised) {
        // Minimised by the desktop (its frame's button, its window menu) or by showMinimized(),
        // which shows the window once more after this event: hidden once that is over.
        m_hidingMinimised = true;
        QMetaObject::invokeMethod(this, &WindowVisibility::hideMinimised, Qt::QueuedConnection);
    }
    return false;
}

void WindowVisibility::hideMinimised()
{
    m_hidingMinimised = false;
    if (!m_window.isMinimized())
        return; // restored meanwhile
    if (!m_trayHooked || m_closing)
        return;
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    // A window manager that minimises a dialog's owner with it (openbox): the owner of a dialog
    // still open stays on screen, where the dialog comes back.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != &m_window)
        return;
    hide();
}
