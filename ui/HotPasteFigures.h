#pragma once

#include "engine/MeterModel.h"
#include "engine/MeterTick.h"
#include "ui/HotPasteKey.h"

class MainWindow;

// The hotpaste sentence's figures: the last tick's and the headings, the same the window and the
// tray tooltip show.
class HotPasteFigures final : public HotPasteView
{
public:
    HotPasteFigures(const MeterModel &model, const MeterEngine &meters, MainWindow &window)
        : m_model(model), m_meters(meters), m_window(window)
    {
    }

    Figures hotPasteFigures() const override;
    void showHotKeyTip(const QString &tip) override;

private:
    const MeterModel &m_model;
    const MeterEngine &m_meters;
    MainWindow &m_window;
};
