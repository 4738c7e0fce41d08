#pragma once

#include "ui/TrayWait.h"

#include <QObject>
#include <QString>

#include <memory>

class TrayService;
class WindowVisibility;

// The program's icon in the tray: put there once start-up has the first figures, with the last
// tick's tooltip; waited for a while when the program starts at login before the desktop's tray;
// taken out at the end.
class ProgramTrayIcon : public QObject
{
    Q_OBJECT

public:
    // tray may be missing: there is then never an icon.
    ProgramTrayIcon(TrayService *tray, WindowVisibility &visibility, QObject *parent = nullptr);
    ~ProgramTrayIcon() override;

    // The tooltip of the latest tick: shown while the icon is there, and the one it comes with.
    void showTip(const QString &tip);
    // Puts the icon in the tray, if there is one.
    void add();
    // The window shows at start-up as stored, or waits hidden in the tray. Without a tray a hidden
    // window could not be brought back: it shows. Started at login, it waits in the tray, and a
    // while for a tray that has not come yet, showing if none comes.
    void showWindowAtStart(bool storedVisible, bool atLogin);
    void stopWaiting() { m_wait.reset(); }
    // Takes the icon out of the tray.
    void remove();

Q_SIGNALS:
    // The icon came to sit in a tray, or left it: a hidden window can be brought back from it, or
    // no longer.
    void hookedChanged(bool hooked);

private:
    void setHooked(bool hooked);

    TrayService *m_tray;
    WindowVisibility &m_visibility;
    // A blank before any tick.
    QString m_tip = QStringLiteral(" ");
    bool m_added = false;
    bool m_hooked = false;
    std::unique_ptr<TrayWait> m_wait;
};
