#pragma once

// What the X server and the window manager say about a window, and the pointer driven as a user
// would, for the tests on a virtual display (xprop and xdotool from x11-utils and xdotool).

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>

class QWidget;

namespace X11Probe {

// A property of the window as xprop prints it ("NAME(TYPE) = value"); empty when unset.
QString property(quintptr windowId, const char *name);
// _NET_FRAME_EXTENTS: left, right, top, bottom; empty while the window manager has not set them.
QList<int> frameExtents(quintptr windowId);
// _NET_WM_STATE holds _NET_WM_STATE_ABOVE.
bool keptAbove(quintptr windowId);
// The atoms of a list property (_NET_WM_ALLOWED_ACTIONS, _NET_WM_STATE); empty when unset.
QStringList atoms(quintptr windowId, const char *name);
// Where the window's outer corner is on screen, the window manager's frame included, as the X
// server has it: the window's own corner less the frame's left and top extents.
QPoint outerCorner(quintptr windowId);
// The smallest and largest size the window asks for (WM_NORMAL_HINTS); invalid sizes where it
// names none.
std::pair<QSize, QSize> sizeLimits(quintptr windowId);
// Whether the window is mapped and all its ancestors are: on screen.
bool viewable(quintptr windowId);
// The windows the window manager manages now (_NET_CLIENT_LIST of the root window).
QList<quintptr> managedWindows();

// A round trip with the window manager: true once it has handled everything sent to it before.
bool windowManagerRoundTrip(int timeoutMs = 20000);
// A round trip through the window manager and the X server to this program's window: once true,
// whatever the window manager did to the window before the call has reached it as X events and
// been handled, and so have the events those posted. A test that checks that nothing came of
// something waits for this first.
bool everythingArrived(const QWidget &window, int timeoutMs = 20000);

bool xdotool(const QStringList &args);
bool movePointer(const QPoint &global);
bool click(const QPoint &global, int button = 1);
// Presses at from on a window of this program, moves to to in steps once the window has started
// to follow (a window hands its move to the window manager once the press reaches it), releases:
// a drag as a hand makes it.
bool drag(const QPoint &from, const QPoint &to, quintptr windowId);

// What the screen shows over the window, frame included.
QImage onScreen(const QWidget &window);
// How many pixels of the area are close to the colour.
int pixelsLike(const QImage &image, const QRect &area, const QColor &colour);

} // namespace X11Probe
