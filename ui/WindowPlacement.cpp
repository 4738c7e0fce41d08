/*
 * Works out the main window's outer size from two fold flags and keeps the window within the
 * screen's right and bottom edges. A toggle flips its flag, resizes the frame, changes the button
 * and only then applies the edge rule, since the new size may reach past an edge. setFold() just
 * stores the flags, so applyFoldState() has to follow for them to show. Places go in and out in
 * twips, while the frame is moved in pixels.
 */
#include "ui/WindowPlacement.h"

#include "engine/Rounding.h"
#include "settings/ValueForms.h"
#include "ui/MainWindow.h"
#include "ui/Twips.h"
#include "ui/skin/WindowFrame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The fold buttons' tooltips, in the user's language when shown.
QString viewTip() { return QCoreApplication::translate("MainWindow", "Click to view quit details."); }
QString enterTip() { return QCoreApplication::translate("MainWindow", "Click to enter quit details."); }
QString hideTip() { return QCoreApplication::translate("MainWindow", "Click to hide quit details."); }

// The fold buttons' arrows: right and left for the width, down and up for the height.
constexpr int kArrowRight = 0, kArrowDown = 1, kArrowLeft = 2, kArrowUp = 3;

// The whole screen, panels included. A widget without a screen gets the primary one, and with no
// screen at all a fixed size keeps the callers' arithmetic working.
QRect screenRect(const QWidget &w)
{
    const QScreen *s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// In twips the widths are 4020 or 8535 and the short height is 4215. The tall height depends on
// the width too, because the lowest control differs: 6915 when narrow, 8055 when wide. Changing
// the width of a tall window therefore changes its height as well.
QSize WindowPlacement::foldSize(bool wide, bool tall)
{
    // Reference controls: the last milestones (360, 4560, 3300 x 1995), the hotpaste key frame
    // (4320, 6360, 3855 x 1335), the price frame (top 3000, height 855); each plus a margin of 360.
    const int narrowWidth = 360 + 3300 + 360;
    const int wideWidth = 4320 + 3855 + 360;
    const int shortHeight = 3000 + 855 + 360;
    const int tallNarrow = 4560 + 1995 + 360;
    const int tallWide = 6360 + 1335 + 360;
    const int w = wide ? wideWidth : narrowWidth;
    const int h = tall ? (wide ? tallWide : tallNarrow) : shortHeight;
    return QSize(twips(w), twips(h));
}

void WindowPlacement::setFold(bool wide, bool tall)
{
    m_wide = wide;
    m_tall = tall;
}

void WindowPlacement::toggleWidth()
{
    m_wide = !m_wide;
    m_frame.setOuterSize(foldSize(m_wide, m_tall));
    if (m_wide)
        m_window.showFoldButton(MainWindow::FoldButton::Width, kArrowLeft, hideTip());
    else
        m_window.showFoldButton(MainWindow::FoldButton::Width, kArrowRight, enterTip());
    keepOnScreen();
}

void WindowPlacement::toggleHeight()
{
    m_tall = !m_tall;
    m_frame.setOuterSize(foldSize(m_wide, m_tall));
    if (m_tall)
        m_window.showFoldButton(MainWindow::FoldButton::Height, kArrowUp, hideTip());
    else
        m_window.showFoldButton(MainWindow::FoldButton::Height, kArrowDown, viewTip());
    keepOnScreen();
}

void WindowPlacement::applyFoldState()
{
    m_frame.setOuterSize(foldSize(m_wide, m_tall));
    m_window.showFoldButton(MainWindow::FoldButton::Width, m_wide ? kArrowLeft : kArrowRight,
                            m_wide ? hideTip() : viewTip());
    m_window.showFoldButton(MainWindow::FoldButton::Height, m_tall ? kArrowUp : kArrowDown,
                            m_tall ? hideTip() : viewTip());
    keepOnScreen();
}

void WindowPlacement::keepOnScreen()
{
    if (!m_window.isVisible())
        return;
    const QRect screen = screenRect(m_window);
    const QRect frame = m_frame.outerGeometry();
    QPoint to = frame.topLeft();
    // Uses left plus width because QRect::right() is one less. On a screen from 0 to 1920, a frame
    // 569 wide at 1500 would end at 2069, so it moves to 1351.
    if (frame.left() + frame.width() > screen.x() + screen.width())
        to.setX(screen.x() + screen.width() - frame.width());
    if (frame.top() + frame.height() > screen.y() + screen.height())
        to.setY(screen.y() + screen.height() - frame.height());
    if (to != frame.topLeft())
        m_frame.moveOuterTo(to);
}

// Single precision, as the position form keeps it.
QPointF WindowPlacement::centredPlace() const
{
    // Takes the size from the fold flags, not from the frame, so the result is right even before
    // applyFoldState() has run.
    const QRect screen = screenRect(m_window);
    const QSize outer = foldSize(m_wide, m_tall);
    // Halved only after the conversion, so an odd difference keeps its half: 1920 less 569 is
    // 1351, which centres at 675.5 pixels rather than 675.
    return {float(pixelsInTwips(screen.x() * 2 + screen.width() - outer.width())) / 2,
            float(pixelsInTwips(screen.y() * 2 + screen.height() - outer.height())) / 2};
}

QPointF WindowPlacement::place() const
{
    const QPoint corner = m_frame.outerGeometry().topLeft();
    return {float(pixelsInTwips(corner.x())), float(pixelsInTwips(corner.y()))};
}

void WindowPlacement::moveTo(const QPointF &place)
{
    // The place stays fractional until the last step. The edge rule is not applied here; that
    // takes a call to keepOnScreen().
    m_frame.moveOuterTo(QPoint(WholeNumber(twipsInPixels(place.x())), WholeNumber(twipsInPixels(place.y()))));
}
