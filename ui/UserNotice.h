#pragma once

#include <QString>

class QWidget;
class TrayService;

// Tells the user something they must know, in the desktop's way: a message from the tray icon while
// it sits in a tray, otherwise a message box over the main window. Never waits for the user.
class UserNotice
{
public:
    UserNotice(TrayService *tray, QWidget *window) : m_tray(tray), m_window(window) {}

    void tell(const QString &title, const QString &text, bool warning = true);
    // Always in a message box with an OK button, also while there is a tray: for a message the
    // user is to read beside the window (the hotpaste key's errors).
    void showBox(const QString &title, const QString &text, bool warning = true);

private:
    TrayService *m_tray;
    QWidget *m_window;
};
