#pragma once

#include "desktop/skin/SkinFile.h"
#include "ui/skin/TitleBar.h"

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <array>
#include <optional>

class QShortcut;

// The frame of one of the program's top-level windows: either the desktop's own frame, or a skin
// (a frameless window with a drawn title bar and a thin border), switched at any time.
//
// It attaches to a window whose controls already exist. A window with a layout keeps it, the
// layout simply starting below the title bar; a window whose controls sit at fixed places has
// them moved into a client area below the title bar, so their coordinates stay those of the
// client area. Created and owned by the window (a child object); the Skinner makes them.
class WindowFrame : public QObject, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    using Buttons = TitleBar::Buttons;

    // Width of the border a skin draws around the window below its title bar.
    static constexpr int kBorder = 1;
    // The desktop's frame where the window manager has not told its own yet: a fixed dialog frame
    // of 3 pixels on each side and a 19-pixel caption.
    static constexpr QMargins kStandardDesktopFrame{3, 19 + 3, 3, 3};

    WindowFrame(QWidget *window, Buttons buttons);

    QWidget *window() const { return m_window; }
    Buttons buttons() const { return m_buttons; }
    TitleBar *titleBar() const { return m_bar; }
    // Where the window's own controls live (the window itself when it has a layout).
    QWidget *clientArea() const;

    // nullptr gives the desktop's own frame back.
    void setSkin(const Skin *skin);
    bool isSkinned() const { return m_skin.has_value(); }

    // The size of the whole window, frame and title bar included, as the layout tables give it.
    // The window follows it now and at every switch of frame: skinned, the frameless window is
    // this size with its client area below the drawn title bar; with the desktop's frame, the
    // window is the client size inside that frame. A window without an outer size keeps its own.
    void setOuterSize(const QSize &outer);
    QSize outerSize() const { return m_outer; }

    // The whole window on screen, the desktop's frame or the drawn title bar included.
    QRect outerGeometry() const;
    // Puts the window's outer corner, frame or drawn title bar included, here. The desktop's frame
    // is known only once the window manager has framed the window: until then the window is
    // placed as well as can be, and moved to the corner when the frame is known.
    void moveOuterTo(const QPoint &corner);

    // Keeps the window above others (on X11 the _NET_WM_STATE_ABOVE state).
    void setAlwaysOnTop(bool on);
    bool alwaysOnTop() const { return m_onTop; }

    // The client area's size in a window whose outer size is `outer`: below the drawn title bar
    // and within the border when skinned; within the desktop's frame otherwise, as the window
    // manager gives it (_NET_FRAME_EXTENTS through desktopFrame) or, where it has not (yet),
    // kStandardDesktopFrame.
    static QSize clientSizeFor(const QSize &outer, bool skinned, const QMargins &desktopFrame = QMargins());

    // What the title-bar buttons do; a request nobody takes falls back to the window's own
    // minimise or close, so a window's close and minimise handling runs either way.
    void requestMinimise();
    void requestClose();

Q_SIGNALS:
    void alwaysOnTopClicked(bool on);
    void optionsRequested(const QPoint &globalPos);
    void minimiseRequested();
    void closeRequested();
    // A right click on the title bar, or Alt+Space.
    void windowMenuRequested(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    Qt::WindowFlags wantedFlags() const;
    void applyFlags();
    void layOut();
    void fitSize();
    void centreOnOwner();
    void unminimise();
    void awaitFrameRemoved(const QPoint &corner);
    void placeFramelessCorner();
    QMargins desktopFrame() const;

    QWidget *m_window;
    Buttons m_buttons;
    TitleBar *m_bar;
    std::array<QWidget *, 3> m_edges{}; // left, right, bottom
    QWidget *m_client = nullptr;        // for windows without a layout
    QMargins m_ownMargins;
    Qt::WindowFlags m_desktopFlags;
    std::optional<Skin> m_skin;
    QSize m_outer;
    bool m_onTop = false;
    bool m_fitting = false;
    static constexpr int kMaxFramePolls = 30;
    int m_framePolls = 0;
    bool m_awaitingFrame = false; // visible without the skin, and the desktop's frame not known yet
    std::optional<QPoint> m_corner; // where the outer corner goes once the desktop's frame is known
    std::optional<QPoint> m_framelessCorner; // where it goes once the desktop's frame has gone
    uint32_t m_frameExtentsAtom = 0;
};
