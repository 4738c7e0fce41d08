#pragma once

#include "engine/MeterState.h"
#include "ui/HotPasteKey.h"

class MainWindow;

// The hotpaste sentence's figures: the last tick's reading and headings, the same the window and
// the tray tooltip show.
class HotPasteFigures final : public HotPasteView
{
public:
    HotPasteFigures(const MeterState &state, MainWindow &window) : m_state(state), m_window(window) {}

    Figures hotPasteFigures() const override;
    void showHotKeyTip(const QString &tip) override;

private:
    const MeterState &m_state;
    MainWindow &m_window;
};
