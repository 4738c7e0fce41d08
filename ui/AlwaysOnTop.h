#pragma once

#include <functional>

class SkinControl;

// The windows' "always on top" setting, which the skin control keeps, and the rule that goes with
// it: a modal window of the program (the custom vice editor, the about box) must not open behind
// the main window.
class AlwaysOnTop
{
public:
    explicit AlwaysOnTop(SkinControl &control) : m_control(control) {}

    bool isOn() const;
    void setOn(bool on);

    // Runs modal (which returns once its window has closed) with the setting off, then puts the
    // setting back as it was.
    void runModal(const std::function<void()> &modal);

private:
    SkinControl &m_control;
};
