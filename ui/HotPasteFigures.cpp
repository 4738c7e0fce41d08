#include "ui/HotPasteFigures.h"

#include "ui/MainWindow.h"

HotPasteView::Figures HotPasteFigures::hotPasteFigures() const
{
    const MeterReading &r = m_state.reading;
    return {r.timeText, r.unitsText, m_state.unitsHeading, r.moneyText, m_state.moneyHeading};
}

void HotPasteFigures::showHotKeyTip(const QString &tip) { m_window.showHotKeyTip(tip); }
