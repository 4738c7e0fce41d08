#pragma once

#include "desktop/Autostart.h"
#include "ui/UserNotice.h"

#include <QObject>

class QAction;

// The Options menu's "Start at Login": the desktop's autostart entry for this program, checked
// while the entry is on. The desktop's own settings may change the entry behind the program's
// back, so the mark is read again whenever the menu opens. A write or removal that fails leaves
// the mark as the entry is and tells the user why.
class StartAtLogin : public QObject
{
    Q_OBJECT

public:

    // programPath: the program the entry starts. The menu entry belongs to menu.
    StartAtLogin(QString programPath, UserNotice notice, QObject *menu);

    QAction *entry() const { return m_entry; }

public Q_SLOTS:
    // The mark from the entry as it is now.
    void reread();

private:
    void choose(bool on);

    Autostart m_autostart;
    const QString m_programPath;
    UserNotice m_notice;
    QAction *m_entry;
};
