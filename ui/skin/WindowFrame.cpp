#include "ui/skin/WindowFrame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMetaMethod>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>

WindowFrame::WindowFrame(QWidget *window, Buttons buttons)
    : QObject(window), m_window(window), m_buttons(buttons)
{
    setObjectName(QStringLiteral("windowFrame"));
    m_desktopFlags = window->windowFlags() & ~(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_onTop = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    m_ownMargins = window->contentsMargins();
    QCoreApplication::instance()->installNativeEventFilter(this);

    if (!window->layout()) {
        // Controls at fixed places move into a client area, keeping their coordinates there.
        m_client = new QWidget(window);
        m_client->setObjectName(QStringLiteral("clientArea"));
        const QList<QWidget *> children = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            if (child == m_client || child->isWindow())
                continue;
            const QRect place = child->geometry();
            child->setParent(m_client); // keeps a control hidden only when it was hidden on purpose
            child->setGeometry(place);
        }
        m_client->setGeometry(window->rect());
        m_client->show();
    }

    m_bar = new TitleBar(buttons, window);
    m_bar->hide();
    for (QWidget *&edge : m_edges) {
        edge = new QWidget(window);
        edge->setObjectName(QStringLiteral("skinBorder"));
        edge->setAutoFillBackground(true);
        edge->hide();
    }

    connect(m_bar, &TitleBar::alwaysOnTopClicked, this, &WindowFrame::alwaysOnTopClicked);
    connect(m_bar, &TitleBar::optionsClicked, this, &WindowFrame::optionsRequested);
    connect(m_bar, &TitleBar::minimiseClicked, this, &WindowFrame::requestMinimise);
    connect(m_bar, &TitleBar::closeClicked, this, &WindowFrame::requestClose);
    connect(m_bar, &TitleBar::windowMenuRequested, this, &WindowFrame::windowMenuRequested);

    auto *menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), window);
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        const QPoint corner = isSkinned() ? QPoint(kBorder, m_bar->height()) : QPoint(0, 0);
        Q_EMIT windowMenuRequested(m_window->mapToGlobal(corner));
    });

    window->installEventFilter(this);
    layOut();
}

QWidget *WindowFrame::clientArea() const
{
    return m_client ? m_client : m_window;
}

QSize WindowFrame::clientSizeFor(const QSize &outer, bool skinned, const QMargins &desktopFrame)
{
    const QMargins frame = skinned ? QMargins(kBorder, TitleBar::barHeight(), kBorder, kBorder)
                                   : (desktopFrame.isNull() ? kStandardDesktopFrame : desktopFrame);
    return outer.shrunkBy(frame).expandedTo(QSize(1, 1));
}

void WindowFrame::setSkin(const Skin *skin)
{
    m_skin = skin ? std::optional<Skin>(*skin) : std::nullopt;
    if (skin) {
        m_bar->setSkin(*skin);
        for (QWidget *edge : m_edges) {
            QPalette pal = edge->palette();
            pal.setColor(QPalette::Window, skin->titleBar.border);
            edge->setPalette(pal);
        }
    }
    applyFlags();
    layOut();
    m_framePolls = 0;
    fitSize();
}

void WindowFrame::setOuterSize(const QSize &outer)
{
    m_outer = outer;
    fitSize();
}

QRect WindowFrame::outerGeometry() const
{
    // Qt keeps the last desktop frame it knew of a window that has none now: a skinned window's
    // frame geometry would still count the frame it had before the skin was put on again.
    return isSkinned() ? m_window->geometry() : m_window->frameGeometry();
}

void WindowFrame::moveOuterTo(const QPoint &corner)
{
    if (isSkinned()) {
        // Qt moves the corner of the frame it believes in; for the frameless window that is the
        // frame of before, which the move allows for.
        m_window->move(corner + (m_window->pos() - m_window->geometry().topLeft()));
        m_corner.reset();
        if (m_framelessCorner)
            m_framelessCorner = corner;
        return;
    }
    m_framelessCorner.reset();
    m_window->move(corner);
    if (desktopFrame().isNull())
        m_corner = corner;
    else
        m_corner.reset();
}

void WindowFrame::setAlwaysOnTop(bool on)
{
    m_onTop = on;
    m_bar->setAlwaysOnTop(on);
    const Qt::WindowFlags flags = wantedFlags();
    if (m_window->windowFlags() == flags)
        return;
    QWindow *handle = m_window->windowHandle();
    if (handle && m_window->testAttribute(Qt::WA_WState_Created)) {
        // Through the widget, new flags would unmap and map the window again; the platform window
        // takes the new state as it stands (on X11 a _NET_WM_STATE request to the window manager).
        m_window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        m_window->setWindowFlags(flags);
    }
}

void WindowFrame::requestMinimise()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&WindowFrame::minimiseRequested)))
        Q_EMIT minimiseRequested();
    else
        m_window->showMinimized();
}

void WindowFrame::requestClose()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&WindowFrame::closeRequested)))
        Q_EMIT closeRequested();
    else
        m_window->close();
}

Qt::WindowFlags WindowFrame::wantedFlags() const
{
    Qt::WindowFlags flags = m_desktopFlags;
    if (isSkinned()) {
        // Qt drops the frameless hint from a customised window that asks for frame buttons.
        flags &= ~(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint | Qt::WindowFullscreenButtonHint);
        flags |= Qt::FramelessWindowHint;
    }
    flags.setFlag(Qt::WindowStaysOnTopHint, m_onTop);
    return flags;
}

void WindowFrame::applyFlags()
{
    const Qt::WindowFlags flags = wantedFlags();
    if (m_window->windowFlags() == flags)
        return;
    const bool shown = m_window->isVisible();
    const QPoint corner = (m_window->windowFlags() & Qt::FramelessWindowHint) ? m_window->geometry().topLeft()
                                                                              : m_window->frameGeometry().topLeft();
    QWindow *handle = m_window->windowHandle();
    if (shown && handle && m_window->testAttribute(Qt::WA_WState_Created)) {
        // The mapped window takes its new frame in place (on X11 new Motif hints, which window
        // managers follow). Unmapping it instead raced the window manager letting go of it: the
        // window could come back where its client area had been, not at its corner.
        m_window->overrideWindowFlags(flags);
        handle->setFlags(flags);
        moveOuterTo(corner);
        // A new desktop frame is known only later; the corner is put back then.
        if (!isSkinned())
            m_corner = corner;
        else
            awaitFrameRemoved(corner);
        return;
    }
    // A window's frame cannot change while it is mapped through the widget: it is hidden by the
    // change and shown again with its outer corner where it was.
    m_window->setWindowFlags(flags);
    if (shown) {
        // Made before it shows, so that the move is the window's own and not one that Qt, on
        // showing, corrects for a frame it no longer has.
        if (isSkinned())
            m_window->winId();
        moveOuterTo(corner);
        m_window->show();
        // A new desktop frame is known only later; the corner is put back then.
        if (!isSkinned())
            m_corner = corner;
    }
}

void WindowFrame::layOut()
{
    const bool skinned = isSkinned();
    const int top = skinned ? TitleBar::barHeight() : 0;
    const int border = skinned ? kBorder : 0;
    const int w = m_window->width();
    const int h = m_window->height();
    m_bar->setGeometry(0, 0, w, top);
    m_edges[0]->setGeometry(0, top, border, h - top);
    m_edges[1]->setGeometry(w - border, top, border, h - top);
    m_edges[2]->setGeometry(0, h - border, w, border);
    m_bar->setVisible(skinned);
    for (QWidget *edge : m_edges)
        edge->setVisible(skinned);
    if (skinned) {
        m_bar->raise();
        for (QWidget *edge : m_edges)
            edge->raise();
    }
    if (m_client)
        m_client->setGeometry(border, top, w - 2 * border, h - top - border);
    else
        m_window->setContentsMargins(m_ownMargins + QMargins(border, top, border, border));
}

QMargins WindowFrame::desktopFrame() const
{
    const QWindow *handle = m_window->windowHandle();
    return handle && m_window->isVisible() ? handle->frameMargins() : QMargins();
}

void WindowFrame::fitSize()
{
    if (m_fitting)
        return;
    const QMargins frame = isSkinned() ? QMargins() : desktopFrame();
    // The window manager tells its frame only some time after the window is mapped; until then
    // the standard frame stands in, and the window looks again a little later.
    m_awaitingFrame = !isSkinned() && frame.isNull() && m_window->isVisible();
    if (m_awaitingFrame && m_framePolls < kMaxFramePolls) {
        ++m_framePolls;
        QTimer::singleShot(100, this, &WindowFrame::fitSize);
    }
    if (m_corner && !frame.isNull()) {
        // Placed by the client area, from the frame just read: a move by the outer corner counts
        // the frame Qt last saw with a move of the window, which the window manager's move for the
        // new frame may not have brought yet; the window would then seem there already and stay.
        m_window->setGeometry(QRect(*m_corner + QPoint(frame.left(), frame.top()), m_window->size()));
        m_corner.reset();
    }
    if (!m_outer.isValid())
        return;
    // A skinned window is frameless: its own size is the outer size, title bar and all.
    const QSize size = isSkinned() ? m_outer : clientSizeFor(m_outer, false, frame);
    if (m_window->size() == size && m_window->minimumSize() == size && m_window->maximumSize() == size)
        return;
    m_fitting = true;
    m_window->setFixedSize(size);
    m_fitting = false;
}

void WindowFrame::unminimise()
{
    if (!m_window->isMinimized() || !m_window->isVisible())
        return;
    m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_window->raise();
    m_window->activateWindow();
}

// A dialog places itself on its owner allowing for a desktop frame it guesses when the window
// manager has told none; a skinned window has no such frame, so it is centred here before it shows.
void WindowFrame::centreOnOwner()
{
    QWidget *owner = m_window->parentWidget();
    if (!isSkinned() || !owner || m_window->testAttribute(Qt::WA_Moved) || !qobject_cast<QDialog *>(m_window))
        return;
    const QRect around = owner->window()->frameGeometry();
    QRect placed(QPoint(), m_window->size());
    placed.moveCenter(around.center());
    if (const QScreen *screen = owner->window()->screen()) {
        const QRect avail = screen->availableGeometry();
        placed.moveLeft(std::clamp(placed.left(), avail.left(), std::max(avail.left(), avail.right() - placed.width() + 1)));
        placed.moveTop(std::clamp(placed.top(), avail.top(), std::max(avail.top(), avail.bottom() - placed.height() + 1)));
    }
    m_window->move(placed.topLeft());
}

// The window put back in its skin is moved to its corner before the window manager has taken its
// frame away; a window manager that keeps the client area in place when it does, or that read the
// move against the frame it still had, leaves the window where its client area was. Once it has
// said the frame is gone, the corner is asked for again.
void WindowFrame::awaitFrameRemoved(const QPoint &corner)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    if (m_frameExtentsAtom == 0) {
        static const char name[] = "_NET_FRAME_EXTENTS";
        xcb_connection_t *c = x11->connection();
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, false, sizeof name - 1, name);
        if (xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr)) {
            m_frameExtentsAtom = reply->atom;
            free(reply);
        }
    }
    m_framelessCorner = corner;
}

void WindowFrame::placeFramelessCorner()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!m_framelessCorner || !isSkinned() || !x11 || !x11->connection() || !m_window->isVisible())
        return;
    // Straight to the X server: Qt's idea of where the window is may be the one it is correcting.
    const uint32_t place[] = {uint32_t(m_framelessCorner->x()), uint32_t(m_framelessCorner->y())};
    xcb_configure_window(x11->connection(), m_window->internalWinId(),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(x11->connection());
    m_framelessCorner.reset();
}

// A busy window manager may frame the window only after the polls have given up; on X11 it says so
// with _NET_FRAME_EXTENTS, a property of the window, and the window looks again then. The same
// property says when the frame has gone again for a window back in its skin.
bool WindowFrame::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if ((!m_awaitingFrame && !m_framelessCorner) || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
    if (notify->window != m_window->internalWinId())
        return false;
    if (m_awaitingFrame)
        // Qt learns the new frame from this very event, once the filter has let it through.
        QMetaObject::invokeMethod(this, &WindowFrame::fitSize, Qt::QueuedConnection);
    else if (notify->atom == m_frameExtentsAtom)
        QMetaObject::invokeMethod(this, &WindowFrame::placeFramelessCorner, Qt::QueuedConnection);
    return false;
}

bool WindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize:
            layOut();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
            m_bar->update();
            break;
        case QEvent::Show:
            m_framePolls = 0;
            fitSize();
            centreOnOwner();
            break;
        case QEvent::WindowStateChange:
            // A window without a minimise button is not to be minimised; some window managers
            // (openbox) offer it for every dialog all the same, and a modal dialog minimised
            // would leave its owner blocked with nothing on screen to answer. It comes back.
            if (!(m_buttons & TitleBar::MinimiseButton) && m_window->isMinimized())
                QMetaObject::invokeMethod(this, &WindowFrame::unminimise, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
