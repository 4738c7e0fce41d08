#pragma once

#include <QObject>

class QWidget;

// Whether the main window shows or waits in the tray. Closing or minimising the window only hides
// it while a tray icon is there to bring it back (without one it is minimised instead); the tray
// icon and the Options menu show it again. The state is what the Options menu's first entry
// offers, and the state, not the window, decides what that entry does.
class WindowVisibility : public QObject
{
    Q_OBJECT

public:
    explicit WindowVisibility(QWidget &window, QObject *parent = nullptr);

    // Whether the tray icon is there to bring a hidden window back.
    void setTrayHooked(bool hooked) { m_trayHooked = hooked; }

    // Start-up: the window shows, or stays hidden in the tray.
    void showAtStart(bool show);
    // Brings the window up: restored, raised and active.
    void show();
    // Shows the window, with an open dialog of the program's on top of it: the one that now has
    // the focus.
    QWidget *bringForward();
    // Hides the window to the tray.
    void hide();
    // The title bar's or the window menu's minimise: to the tray while there is one, otherwise
    // the desktop's own minimise.
    void minimise();
    // The Options menu's first entry: hides the window when shown, shows it when hidden.
    void toggle();
    // The program ends: from now on closing the window closes it.
    void letClose() { m_closing = true; }

Q_SIGNALS:
    void shownChanged(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setShown(bool shown);
    // A window the desktop minimised goes on to the tray.
    void hideMinimised();

    QWidget &m_window;
    bool m_shown = true;
    bool m_trayHooked = false;
    bool m_closing = false;
    bool m_hidingMinimised = false;
};
