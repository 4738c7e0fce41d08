#pragma once

#include <QPointF>
#include <QSize>
#include <QString>

class MainWindow;
class WindowFrame;

// Where the main window sits and how far it unfolds: the two fold buttons (the quit details to the
// right, the milestones, options and hot key below), the four sizes they give, the rule that a
// window reaching past the screen's right or bottom edge comes back inside, and the stored place.
class WindowPlacement
{
public:
    // The frame gives the window its size: the fold sizes are outer sizes, title bar included.
    WindowPlacement(MainWindow &window, WindowFrame &frame) : m_window(window), m_frame(frame) {}

    // The quit details show (stored with the options, as windowWide).
    bool wide() const { return m_wide; }
    // The milestones, options and hot key show (stored with the options, as windowTall).
    bool tall() const { return m_tall; }
    // Takes a fold state without showing it yet.
    void setFold(bool wide, bool tall);
    // The fold buttons.
    void toggleWidth();
    void toggleHeight();
    // Shows the fold state: the window's size, both buttons, then the edge rule.
    void applyFoldState();
    // Moves a shown window back inside the screen's right and bottom edges; a window partly off
    // the left or top edge stays where it is.
    void keepOnScreen();

    // The window's outer size for a fold state, from the designed places of the reference controls.
    static QSize foldSize(bool wide, bool tall);

    // Places are the window frame's top-left corner in twips, as the settings file keeps them.
    // The place that centres the window, at the size its fold state gives it, on its screen.
    QPointF centredPlace() const;
    QPointF place() const;
    // Moves the window to a stored place; a hand-edited place of any size is taken without overflow.
    void moveTo(const QPointF &place);

private:
    MainWindow &m_window;
    WindowFrame &m_frame;
    bool m_wide = false;
    bool m_tall = false;
};
