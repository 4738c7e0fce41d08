#pragma once

#include <QString>

class QWidget;

namespace X11Activation {

// The X server time of the launch a startup id carries ("..._TIME<time>"); 0 when it has none.
quint32 launchTime(const QString &startupId);

// After Qt has shown and activated the window (on Qt's own connection, so these requests follow
// its map and raise): asks the window manager to activate it once more as of the launch's time,
// which its focus rules weigh against the user's last input elsewhere, and ends the launch's
// startup notification (the desktop's busy cursor). Nothing when Qt does not run on X11.
void finishActivation(QWidget &window, const QString &startupId);

// Ends the launch's startup notification without a window: Qt ends it when a window of the
// program maps, and a start to a tray that is no X window (a StatusNotifier host) maps none.
void endStartup(const QString &startupId);

} // namespace X11Activation
