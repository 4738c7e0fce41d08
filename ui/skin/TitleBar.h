#pragma once

#include "desktop/skin/SkinFile.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QWidget>

// A button of a drawn title bar: a small vector glyph in the bar's colours.
class TitleBarButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum Glyph { Pin, Options, Minimise, Close };

    TitleBarButton(Glyph glyph, QWidget *parent);

    Glyph glyph() const { return m_glyph; }
    void setColours(const QColor &ink, const QColor &background);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Glyph m_glyph;
    QColor m_ink;
    QColor m_background;
};

// The title bar a skin draws across the top of a window: the window's icon and title in the
// skin's colours, and on the right the always-on-top toggle, the Options button, minimise and
// close (each only when asked for). Dragging the bar moves the window; a right click asks for the
// window menu.
class TitleBar : public QWidget
{
    Q_OBJECT

public:
    enum Button { AlwaysOnTopButton = 0x1, OptionsButton = 0x2, MinimiseButton = 0x4, CloseButton = 0x8,
                  AllButtons = 0xF };
    Q_DECLARE_FLAGS(Buttons, Button)

    TitleBar(Buttons buttons, QWidget *window);

    // Height of the bar for the program's font.
    static int barHeight();

    void setSkin(const Skin &skin);
    // The toggle shows the state: pressed while on, with the tooltip that says what a click does.
    void setAlwaysOnTop(bool on);
    // nullptr for a button the bar does not have.
    TitleBarButton *button(Button which) const;
    // The area of the window's title text.
    QRect titleRect() const;

Q_SIGNALS:
    void alwaysOnTopClicked(bool on);
    void optionsClicked(const QPoint &globalPos);
    void minimiseClicked();
    void closeClicked();
    void windowMenuRequested(const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;

private:
    void updateColours();
    void layOutButtons();

    TitleBarColours m_colours;
    QImage m_texture; // the picture's title part, or null
    TitleBarButton *m_pin = nullptr;
    TitleBarButton *m_options = nullptr;
    TitleBarButton *m_minimise = nullptr;
    TitleBarButton *m_close = nullptr;
    // A move by hand, where the window manager cannot move the window itself.
    bool m_dragging = false;
    QPoint m_dragOffset;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TitleBar::Buttons)
