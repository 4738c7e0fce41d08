#pragma once

#include <functional>

class Skinner;

// The windows' "always on top" setting, which the skinner keeps, and the rule that goes with
// it: a modal window of the program (the custom vice editor, the about box) must not open behind
// the main window.
class AlwaysOnTop
{
public:
    explicit AlwaysOnTop(Skinner &skinner) : m_skinner(skinner) {}

    bool isOn() const;
    void setOn(bool on);
    // The user's setting, which a modal window only suspends: what is stored, even when the
    // program ends while the window is open.
    bool setting() const { return m_suspended > 0 ? m_held : isOn(); }

    // Runs modal (which returns once its window has closed) with the setting off, then puts the
    // setting back as it was.
    void runModal(const std::function<void()> &modal);

private:
    Skinner &m_skinner;
    int m_suspended = 0; // modal windows open
    bool m_held = false; // the setting before the first of them opened
};
