#pragma once

#include <functional>

class QWidget;

// The main window's "always on top" setting, and the rule that goes with it: a modal window of
// the program (the custom vice editor, the about box) must not open behind it.
class AlwaysOnTop
{
public:
    explicit AlwaysOnTop(QWidget &window) : m_window(window) {}

    bool isOn() const { return m_on; }
    void setOn(bool on);

    // Runs modal (which returns once its window has closed) with the setting off, then puts the
    // setting back as it was.
    void runModal(const std::function<void()> &modal);

private:
    QWidget &m_window;
    bool m_on = false;
};
