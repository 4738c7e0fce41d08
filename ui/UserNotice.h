#pragma once

#include <QString>

#include <functional>

class QWidget;
class TrayService;

// Tells the user something they must know, or asks them, in the desktop's way: a message from the
// tray icon while it sits in a tray, otherwise a message box over the program's window. Every
// message box of the program is made here; texts are shown as they are, never as markup.
class UserNotice
{
public:
    // What a waiting box shows beside its text.
    enum class Icon { None, Information, Warning };
    // Puts the program's look on a box once it is made (the skin), as on every window of the program.
    using Dresser = std::function<void(QWidget *)>;

    UserNotice(TrayService *tray, QWidget *window, Dresser dress = {})
        : m_tray(tray), m_window(window), m_dress(std::move(dress))
    {
    }
    // Boxes only, over window (none for a program without a window yet).
    explicit UserNotice(QWidget *window, Dresser dress = {}) : UserNotice(nullptr, window, std::move(dress)) {}

    // Never waits for the user.
    void tell(const QString &title, const QString &text, bool warning = true);
    // Always in a message box with an OK button, also while there is a tray: for a message the
    // user is to read beside the window (the hotpaste key's errors). Never waits for the user.
    void showBox(const QString &title, const QString &text, bool warning = true);
    // A box with an OK button that the user closes before the window goes on: the answer to what
    // they just did there. name is the box's object name, for those who look for it.
    void tellAndWait(const QString &title, const QString &text, Icon icon, const QString &name = QString());
    // A question with Yes and No, No the default; whether the user said Yes.
    bool ask(const QString &title, const QString &question, const QString &name = QString());

private:
    TrayService *m_tray;
    QWidget *m_window;
    Dresser m_dress;
};
