/*
 * Draws a window's title bar and its small glyph buttons, and turns the user's input on them into
 * signals or window moves. A skin supplies the colours and an optional picture, which the bar
 * keeps and passes on to its buttons as an ink for the window's active or inactive state. Buttons
 * that were not asked for stay null pointers, so each loop over them tests for that. The buttons
 * are placed by hand from the right edge whenever the bar is resized, and both the title area and
 * the painting read their positions back. Minimising, closing, the menus and the always-on-top
 * state are left to whoever connects to the signals.
 */
#include "ui/skin/TitleBar.h"

#include "ui/Twips.h"
#include "ui/skin/SkinTexts.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kButtonGap = 2;
constexpr int kRightMargin = 3;
constexpr int kIconSize = 16;
constexpr int kPictureFade = 12; // pixels over which a title picture gives way to the plain bar
const QColor kCloseHover(196, 43, 28);

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

} // namespace

TitleBarButton::TitleBarButton(Glyph glyph, QWidget *parent) : QAbstractButton(parent), m_glyph(glyph)
{
    // Makes Qt repaint the button as the pointer enters and leaves; paintEvent reads the hover
    // state and would otherwise show it late.
    setAttribute(Qt::WA_Hover);
    // Title-bar buttons stay out of the window's tab chain; the window menu reaches them by keyboard.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void TitleBarButton::setColours(const QColor &ink, const QColor &background)
{
    m_ink = ink;
    m_background = background;
    update();
}

QSize TitleBarButton::sizeHint() const
{
    // Leaves 2 pixels free above and below the button: a bar of the least height, 22, gives a side
    // of 18, at which the glyphs are drawn unscaled.
    const int side = TitleBar::barHeight() - 4;
    return QSize(side, side);
}

void TitleBarButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool hover = testAttribute(Qt::WA_UnderMouse);
    QColor ink = m_ink;
    // Stays invalid when no case below applies, and an idle button then paints no backing, so the
    // bar shows through. The order matters: being pressed outranks being checked, which outranks
    // hovering.
    QColor fill;
    if (m_glyph == Close && (hover || isDown())) {
        fill = isDown() ? kCloseHover.darker(120) : kCloseHover;
        ink = Qt::white;
    } else if (isDown()) {
        fill = withAlpha(m_ink, 90);
    } else if (isChecked()) {
        fill = withAlpha(m_ink, hover ? 75 : 55);
    } else if (hover) {
        fill = withAlpha(m_ink, 40);
    }
    if (fill.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }

    // Glyphs are drawn in an 18-unit box, scaled to the button.
    const double unit = std::min(width(), height()) / 18.0;
    // Puts the box's centre (9, 9) on the button's centre. In a 27-pixel button the unit is 1.5,
    // so the point (5.5, 5.5) lands at 13.5 - 3.5 * 1.5 = 8.25.
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(unit, unit);
    p.translate(-9, -9);
    QPen pen(ink, 1.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (m_glyph) {
    case Close:
        p.drawLine(QPointF(5.5, 5.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 5.5), QPointF(5.5, 12.5));
        break;
    case Minimise:
        p.drawLine(QPointF(5, 12.5), QPointF(13, 12.5));
        break;
    case Options:
        for (double y : {5.5, 9.0, 12.5})
            p.drawLine(QPointF(4.5, y), QPointF(13.5, y));
        break;
    case Pin: {
        // A drawing pin: upright and filled while on, leaning over while off.
        if (!isChecked()) {
            // Turns the pin about the centre of the box; without the two shifts it would swing
            // round the box's corner.
            p.translate(9, 9);
            p.rotate(40);
            p.translate(-9, -9);
        }
        QPainterPath body;
        body.moveTo(7, 4.5);
        body.lineTo(11, 4.5);
        body.lineTo(11.5, 9);
        body.lineTo(6.5, 9);
        body.closeSubpath();
        pen.setWidthF(1.2);
        p.setPen(pen);
        p.setBrush(isChecked() ? QBrush(ink) : QBrush(Qt::NoBrush));
        p.drawPath(body);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(6, 2.5, 6, 2), 0.8, 0.8);
        pen.setWidthF(1.5);
        p.setPen(pen);
        p.drawLine(QPointF(4.5, 9.5), QPointF(13.5, 9.5));
        pen.setWidthF(1.2);
        p.setPen(pen);
        p.drawLine(QPointF(9, 10), QPointF(9, 15.5));
        break;
    }
    }
}

TitleBar::TitleBar(Buttons buttons, QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("skinTitleBar"));
    setFont(programFont());
    // Qt does not clear the background first, so paintEvent has to cover the whole bar itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The buttons are children of the bar, which deletes them with itself.
    const auto make = [this](TitleBarButton::Glyph glyph, const char *name, const char *tip, const char *objectName) {
        auto *b = new TitleBarButton(glyph, this);
        b->setObjectName(QLatin1String(objectName));
        b->setAccessibleName(SkinText(name));
        b->setToolTip(SkinText(tip));
        return b;
    };
    if (buttons & AlwaysOnTopButton) {
        m_pin = make(TitleBarButton::Pin, SkinTexts::kAlwaysOnTopName, SkinTexts::kSetAlwaysOnTopTip, "alwaysOnTopButton");
        m_pin->setCheckable(true);
        // Uses clicked, which setChecked() does not emit, so setAlwaysOnTop() can update the pin
        // without reporting a new request. The signal carries the state the click has just
        // produced.
        connect(m_pin, &QAbstractButton::clicked, this, &TitleBar::alwaysOnTopClicked);
    }
    if (buttons & OptionsButton) {
        m_options = make(TitleBarButton::Options, SkinTexts::kOptionsName, SkinTexts::kOptionsTip, "optionsButton");
        connect(m_options, &QAbstractButton::clicked, this, [this] { Q_EMIT optionsClicked(QCursor::pos()); });
    }
    if (buttons & MinimiseButton) {
        m_minimise = make(TitleBarButton::Minimise, SkinTexts::kMinimiseName, SkinTexts::kMinimiseTip, "minimiseButton");
        connect(m_minimise, &QAbstractButton::clicked, this, &TitleBar::minimiseClicked);
    }
    if (buttons & CloseButton) {
        m_close = make(TitleBarButton::Close, SkinTexts::kCloseName, SkinTexts::kCloseTip, "closeButton");
        connect(m_close, &QAbstractButton::clicked, this, &TitleBar::closeClicked);
    }
}

int TitleBar::barHeight()
{
    // A font 14 pixels high gives 22, one of 20 gives 28. It is static because WindowFrame also
    // needs the height to work out client sizes without a bar at hand.
    return std::max(22, QFontMetrics(programFont()).height() + 8);
}

void TitleBar::setSkin(const Skin &skin)
{
    m_colours = skin.titleBar;
    // The empty case is handled apart because QImage::copy() takes a null rectangle to mean the
    // whole image. A null texture makes paintEvent fall back to the plain gradient.
    m_texture = skin.titlePicture.isEmpty() ? QImage() : skin.picture.copy(skin.titlePicture);
    updateColours();
}

void TitleBar::setAlwaysOnTop(bool on)
{
    if (!m_pin)
        return;
    m_pin->setChecked(on);
    m_pin->setToolTip(SkinText(on ? SkinTexts::kUnsetAlwaysOnTopTip : SkinTexts::kSetAlwaysOnTopTip));
}

TitleBarButton *TitleBar::button(Button which) const
{
    switch (which) {
    case AlwaysOnTopButton: return m_pin;
    case OptionsButton: return m_options;
    case MinimiseButton: return m_minimise;
    case CloseButton: return m_close;
    // Combined values such as AllButtons name no single button.
    default: return nullptr;
    }
}

QRect TitleBar::titleRect() const
{
    // The same left edge at which paintEvent draws the icon; with an icon the text starts at 6 +
    // 16 + 5 = 27.
    int left = 6;
    if (!window()->windowIcon().isNull())
        left += kIconSize + 5;
    int right = width() - kRightMargin;
    // The leftmost button ends the text. In a bar 300 wide with four 18-pixel buttons that is x =
    // 219, so the text gets 219 - 4 - 27 = 188 pixels. A bar too narrow for any text gives width
    // 0, not a negative one.
    for (TitleBarButton *b : {m_pin, m_options, m_minimise, m_close})
        if (b)
            right = std::min(right, b->x());
    return QRect(left, 0, std::max(0, right - 4 - left), height());
}

void TitleBar::updateColours()
{
    const bool active = window()->isActiveWindow();
    const QColor ink = active ? m_colours.text : m_colours.inactiveText;
    const QColor back = active ? m_colours.background : m_colours.inactiveBackground;
    for (TitleBarButton *b : {m_pin, m_options, m_minimise, m_close})
        if (b)
            b->setColours(ink, back);
    update();
}

void TitleBar::layOutButtons()
{
    int x = width() - kRightMargin;
    // Runs from right to left, so close sits outermost. A missing button takes no space and the
    // next one moves up: with width 300 close starts at 279 and its neighbour at 259.
    for (TitleBarButton *b : {m_close, m_minimise, m_options, m_pin}) {
        if (!b)
            continue;
        const QSize s = b->sizeHint();
        x -= s.width();
        b->setGeometry(x, (height() - s.height()) / 2, s.width(), s.height());
        x -= kButtonGap;
    }
}

void TitleBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutButtons();
}

void TitleBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool active = window()->isActiveWindow();
    const QColor back = active ? m_colours.background : m_colours.inactiveBackground;
    const QRect r = rect();
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, back.lighter(116));
    shade.setColorAt(1, back.darker(106));
    if (!m_texture.isNull()) {
        // The picture's title part, scaled to the bar's height and laid end to end.
        const int tileWidth = std::max(1, qRound(m_texture.width() * double(height()) / m_texture.height()));
        p.drawTiledPixmap(r, QPixmap::fromImage(m_texture.scaled(tileWidth, height(), Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation)));
        // The buttons' glyphs are thin lines: a picture's own lines would run through them, so
        // the buttons sit on the plain bar, the picture fading into it.
        int buttonsLeft = width();
        for (TitleBarButton *b : {m_pin, m_options, m_minimise, m_close})
            if (b)
                buttonsLeft = std::min(buttonsLeft, b->x());
        // Without buttons the picture runs across the whole bar.
        if (buttonsLeft < width()) {
            const int plainLeft = buttonsLeft - kButtonGap;
            p.fillRect(QRect(plainLeft, 0, width() - plainLeft, height()), shade);
            // Only the alpha of these colours counts. With the buttons starting at 219, the plain
            // bar begins at 217 and the fade covers 205 to 217.
            QLinearGradient fade(plainLeft - kPictureFade, 0, plainLeft, 0);
            fade.setColorAt(0, Qt::transparent);
            fade.setColorAt(1, Qt::black);
            QImage join(kPictureFade, height(), QImage::Format_ARGB32_Premultiplied);
            join.fill(Qt::transparent);
            {
                QPainter j(&join);
                j.fillRect(join.rect(), shade);
                // Multiplies the plain shade by the fade's alpha. This is done in an image of its
                // own because on the bar it would cut into the picture already painted there.
                j.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                // The fade is laid out in the bar's coordinates; the shift brings it onto the
                // small image.
                j.translate(-(plainLeft - kPictureFade), 0);
                j.fillRect(QRect(plainLeft - kPictureFade, 0, kPictureFade, height()), fade);
            }
            p.drawImage(plainLeft - kPictureFade, 0, join);
        }
        // Washes the picture two thirds over with the inactive background, so an inactive window
        // looks subdued.
        if (!active)
            p.fillRect(r, withAlpha(back, 170));
    } else {
        p.fillRect(r, shade);
    }
    p.setPen(m_colours.border);
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);

    const QIcon icon = window()->windowIcon();
    if (!icon.isNull())
        icon.paint(&p, QRect(6, (height() - kIconSize) / 2, kIconSize, kIconSize));
    const QRect text = titleRect();
    p.setFont(programFont());
    p.setPen(active ? m_colours.text : m_colours.inactiveText);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(p.font()).elidedText(window()->windowTitle(), Qt::ElideRight, text.width()));
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // When the system move starts, m_dragging stays false and mouseMoveEvent leaves the window
    // alone; otherwise the two handlers below carry the drag.
    event->accept();
    // The window manager moves the window where it can, so that it snaps and shows its own cues.
    if (QWindow *handle = window()->windowHandle(); handle && handle->startSystemMove())
        return;
    m_dragging = true;
    // Measured from the frame's corner because QWidget::move() places that corner. A press at
    // (500, 310) on a window at (400, 300) stores (100, 10); the pointer at (520, 330) then puts
    // the window at (420, 320).
    m_dragOffset = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void TitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        window()->move(event->globalPosition().toPoint() - m_dragOffset);
}

void TitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void TitleBar::contextMenuEvent(QContextMenuEvent *event)
{
    // Keeps the request from travelling on to the parent window, which could answer it with a menu
    // of its own.
    event->accept();
    Q_EMIT windowMenuRequested(event->globalPos());
}

bool TitleBar::event(QEvent *event)
{
    // The window passes its activation on to its children as these two.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        updateColours();
    // The base class still handles the event, since it also dispatches painting, mouse and resize
    // events to the handlers above.
    return QWidget::event(event);
}
