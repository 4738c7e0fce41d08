#include "support/X11Probe.h"

#include "support/EventMarker.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>


namespace X11Probe {

QString property(quintptr windowId, const char *name)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(windowId), QLatin1String(name)});
    p.waitForFinished(5000);
    const QString text = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    // For an unset property xprop prints a message without an equals sign, which becomes an empty
    // string here.
    return text.contains(QLatin1Char('=')) ? text : QString();
}

QList<int> frameExtents(quintptr windowId)
{
    const QString text = property(windowId, "_NET_FRAME_EXTENTS");
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    QList<int> out;
    if (eq < 0)
        return out;
    // A value of "1, 1, 24, 1" gives those four numbers; one unreadable number, or a count other
    // than four, empties the result.
    for (const QString &n : text.mid(eq + 1).split(QLatin1Char(','))) {
        bool ok = false;
        out.append(n.trimmed().toInt(&ok));
        if (!ok)
            return {};
    }
    return out.size() == 4 ? out : QList<int>();
}

bool keptAbove(quintptr windowId)
{
    return property(windowId, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_ABOVE"));
}

QStringList atoms(quintptr windowId, const char *name)
{
    const QString text = property(windowId, name);
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    QStringList out;
    if (eq >= 0)
        for (const QString &a : text.mid(eq + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            out << a.trimmed();
    return out;
}

std::pair<QSize, QSize> sizeLimits(quintptr windowId)
{
    // As numbers: flags, then x, y, width, height, the minimum and the maximum size.
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(windowId), QStringLiteral("-f"),
                                      QStringLiteral("WM_NORMAL_HINTS"), QStringLiteral("32i"),
                                      QStringLiteral(" = $0+"), QStringLiteral("WM_NORMAL_HINTS")});
    p.waitForFinished(5000);
    const QString text = QString::fromLocal8Bit(p.readAllStandardOutput());
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    QList<int> v;
    for (const QString &n : text.mid(eq + 1).split(QLatin1Char(',')))
        v << n.trimmed().toInt();
    if (v.size() < 9)
        return {};
    constexpr int kMinSize = 16, kMaxSize = 32;
    return {(v[0] & kMinSize) ? QSize(v[5], v[6]) : QSize(), (v[0] & kMaxSize) ? QSize(v[7], v[8]) : QSize()};
}

namespace {

// A line of xwininfo about the window ("Absolute upper-left X:  100"), as its value.
QString windowInfo(quintptr windowId, const QString &label)
{
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(windowId)});
    p.waitForFinished(5000);
    for (const QString &line : QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString l = line.trimmed();
        if (l.startsWith(label + QLatin1Char(':')))
            return l.mid(label.size() + 1).trimmed();
    }
    return QString();
}

} // namespace

QPoint outerCorner(quintptr windowId)
{
    const QList<int> extents = frameExtents(windowId);
    // value() gives 0 for a missing index, so without extents the window's own corner is returned.
    // With a left extent of 1 and a top one of 24, a window at (101, 124) has its outer corner at
    // (100, 100).
    const int left = extents.value(0), top = extents.value(2);
    return QPoint(windowInfo(windowId, QStringLiteral("Absolute upper-left X")).toInt() - left,
                  windowInfo(windowId, QStringLiteral("Absolute upper-left Y")).toInt() - top);
}

bool viewable(quintptr windowId)
{
    return windowInfo(windowId, QStringLiteral("Map State")) == QLatin1String("IsViewable");
}

QList<quintptr> managedWindows()
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    p.waitForFinished(5000);
    const QString text = QString::fromLocal8Bit(p.readAllStandardOutput());
    QList<quintptr> out;
    // The IDs follow a number sign, as in "window id # 0x1a00003, 0x1c00005"; base 16 accepts the
    // 0x prefix.
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return out;
    for (const QString &id : text.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << id.trimmed().toULongLong(nullptr, 16);
    return out;
}

// The window manager answers a request for the frame of a window it does
// not manage yet (_NET_REQUEST_FRAME_EXTENTS) once it has handled everything sent to it before.
// Each change of the keyboard map makes openbox read the map again, and on a busy machine a
// burst of them (a sentence in foreign letters binds spare keys one by one) keeps it for seconds.
bool windowManagerRoundTrip(int timeoutMs)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    auto atom = [c](const char *name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_NONE);
    };
    const xcb_atom_t request = atom("_NET_REQUEST_FRAME_EXTENTS"), extents = atom("_NET_FRAME_EXTENTS");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = window;
    ask.type = request;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ask));
    xcb_flush(c);
    bool answered = false;
    // The test's own event loop goes on meanwhile.
    (void)QTest::qWaitFor(
        [&] {
            while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
                if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
                    && reinterpret_cast<xcb_property_notify_event_t *>(e)->atom == extents)
                    answered = true;
                std::free(e);
            }
            return answered;
        },
        timeoutMs);
    xcb_disconnect(c);
    return answered;
}

namespace {

// Catches the client message sent to a window of this program, once the X server delivers it.
class ClientMessageCatcher : public QAbstractNativeEventFilter
{
public:
    ClientMessageCatcher(xcb_window_t window, xcb_atom_t type)
        : m_window(window)
        , m_type(type)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ClientMessageCatcher() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool caught = false;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *e = static_cast<const xcb_generic_event_t *>(message);
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *m = static_cast<const xcb_client_message_event_t *>(message);
        if (m->window != m_window || m->type != m_type)
            return false;
        caught = true;
        return true;
    }

private:
    xcb_window_t m_window;
    xcb_atom_t m_type;
};

} // namespace

bool everythingArrived(const QWidget &window, int timeoutMs)
{
    if (!windowManagerRoundTrip(timeoutMs))
        return false;
    // The X server sends a client its events in the order it made them: a message sent to the
    // window now comes after everything the window manager's requests made for it.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    static const char name[] = "STUBWATCH_TEST_MARKER";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> type(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(sizeof name - 1), name), nullptr), &std::free);
    if (!type) {
        xcb_disconnect(c);
        return false;
    }
    ClientMessageCatcher catcher(xcb_window_t(window.winId()), type->atom);
    xcb_client_message_event_t marker{};
    marker.response_type = XCB_CLIENT_MESSAGE;
    marker.format = 32;
    marker.window = xcb_window_t(window.winId());
    marker.type = type->atom;
    xcb_send_event(c, 0, marker.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&marker));
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    return QTest::qWaitFor([&catcher] { return catcher.caught; }, timeoutMs) && ProcessEventsUpToMarker(timeoutMs);
}

bool xdotool(const QStringList &args)
{
    // A program that cannot start or that crashes gives a negative code, so it counts as a failure
    // too.
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

bool movePointer(const QPoint &global)
{
    // xdotool's wait for the motion runs out only after seconds when there is none to make; a
    // step off and back gives the window under it the motion a hand would.
    if (QCursor::pos() == global && !movePointer(global + QPoint(1, 1)))
        return false;
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                    QString::number(global.y())});
}

bool click(const QPoint &global, int button)
{
    return movePointer(global) && xdotool({QStringLiteral("click"), QString::number(button)});
}

bool drag(const QPoint &from, const QPoint &to, quintptr windowId)
{
    if (!movePointer(from) || !xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}))
        return false;
    // The window hands its move over from where the pointer is when the press reaches it; motion
    // before the window manager has taken the move is lost, so the pointer then trembles a step
    // off the press until the window follows it.
    if (!QTest::qWaitFor([] { return QGuiApplication::mouseButtons() & Qt::LeftButton; }, 10000)) {
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        return false;
    }
    const QPoint corner = outerCorner(windowId);
    const QPoint step = (to - from) / 10;
    bool off = false;
    const bool taken = QTest::qWaitFor(
        [&] {
            off = !off;
            return movePointer(off ? from + step : from + 2 * step) && outerCorner(windowId) != corner;
        },
        10000);
    const bool moved = movePointer(from + (to - from) / 2) && movePointer(to);
    return xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}) && taken && moved;
}

QImage onScreen(const QWidget &window)
{
    const QRect r = window.frameGeometry();
    // Window 0 stands for the whole screen, so the frame and whatever covers the window are in the
    // picture.
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

int pixelsLike(const QImage &image, const QRect &area, const QColor &colour)
{
    int n = 0;
    // Clipped because pixelColor() needs a position inside the image; without an overlap the loops
    // do not run and the count is 0.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 or 0. The three channel differences are summed first: 19 off
            // in each makes 57 and counts, 20 off in each makes 60 and does not.
            n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                     + std::abs(c.blue() - colour.blue()) < 60;
        }
    }
    return n;
}

} // namespace X11Probe
