/*
 * Sends client messages to the X root window over the connection Qt already holds, to activate a
 * window and to end a launch's startup notification. The two functions that send do nothing when
 * Qt has no X11 interface or the startup id is empty, and both finish with the same remove
 * message. Looking up an atom or a window's root waits for a reply, while the messages are only
 * queued, so a flush closes both sending paths.
 */
#include "desktop/x11/X11Activation.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

// The server creates a missing atom (only_if_exists is 0), so XCB_ATOM_NONE from here normally
// means that the request failed.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The geometry reply names the root of the screen the window is on; XCB_WINDOW_NONE means that no
// reply came, as for a window that is gone.
xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t window)
{
    xcb_get_geometry_reply_t *reply = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return root;
}

// A value of a startup notification message: quoted when it holds a blank, a quote or a
// backslash, those two escaped.
QByteArray startupValue(const QByteArray &value)
{
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    QByteArray quoted = "\"";
    for (const char ch : value) {
        if (ch == '"' || ch == '\\')
            quoted += '\\';
        quoted += ch;
    }
    return quoted + '"';
}

// A startup notification message goes to the root window in pieces of 20 bytes, the first of
// type _NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO, the closing NUL included.
void sendStartupMessage(xcb_connection_t *c, xcb_window_t root, xcb_window_t sender, const QByteArray &message)
{
    const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return;
    const QByteArray bytes = message + '\0';
    for (qsizetype sent = 0; sent < bytes.size(); sent += 20) {
        xcb_client_message_event_t ev;
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 8;
        ev.window = sender;
        ev.type = sent == 0 ? begin : more;
        // The last piece copies just what remains, and the memset leaves zeros behind it: "remove:
        // ID=abc" is 15 bytes with its NUL, so it makes one event that ends in 5 zero bytes.
        std::memcpy(ev.data.data8, bytes.constData() + sent, size_t(std::min<qsizetype>(20, bytes.size() - sent)));
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&ev));
    }
}

void requestActive(xcb_connection_t *c, xcb_window_t root, xcb_window_t window, quint32 time)
{
    const xcb_atom_t active = atom(c, "_NET_ACTIVE_WINDOW");
    if (active == XCB_ATOM_NONE)
        return;
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = active;
    ev.data.data32[0] = 1; // from an application
    ev.data.data32[1] = time;
    ev.data.data32[2] = XCB_WINDOW_NONE;
    // The window manager listens on the root window with these masks, so the request reaches it
    // there.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ev));
}

} // namespace

namespace X11Activation {

// The digits must end the id: "x_TIME1234" gives 1234, while "x_TIME4294967296" does not fit 32
// bits, so toUInt() reports failure and the result is 0.
quint32 launchTime(const QString &startupId)
{
    static const QRegularExpression timePart(QStringLiteral("_TIME([0-9]+)$"));
    const QRegularExpressionMatch m = timePart.match(startupId);
    bool ok = false;
    const quint32 time = m.hasMatch() ? m.captured(1).toUInt(&ok) : 0;
    return ok ? time : 0;
}

void finishActivation(QWidget &window, const QString &startupId)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || startupId.isEmpty())
        return;
    xcb_connection_t *c = x11->connection();
    // Activation concerns the top-level window; winId() creates its native window if there is none
    // yet.
    const auto id = xcb_window_t(window.window()->winId());
    const xcb_window_t root = rootOf(c, id);
    if (root == XCB_WINDOW_NONE)
        return;
    // Without a launch time the activation request is skipped, but the startup notification is
    // still ended below.
    if (const quint32 time = launchTime(startupId))
        requestActive(c, root, id, time);
    sendStartupMessage(c, root, id, "remove: ID=" + startupValue(startupId.toUtf8()));
    xcb_flush(c);
}

void endStartup(const QString &startupId)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || startupId.isEmpty())
        return;
    xcb_connection_t *c = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return;
    // As Qt does, from the root window: the message is about the launch, not a window.
    sendStartupMessage(c, screen->root, screen->root, "remove: ID=" + startupValue(startupId.toUtf8()));
    xcb_flush(c);
}

} // namespace X11Activation
