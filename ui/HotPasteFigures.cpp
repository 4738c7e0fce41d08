#include "ui/HotPasteFigures.h"

#include "ui/MainWindow.h"

HotPasteView::Figures HotPasteFigures::hotPasteFigures() const
{
    const MeterReading &r = m_state.reading;
    Figures f;
    f.time = r.timeText;
    f.units = m_state.lastUnits.value_or(0);
    f.unitsText = r.unitsText;
    f.unitsHeading = m_state.unitsHeading;
    f.money = r.moneyText;
    f.moneyHeading = m_state.moneyHeading;
    f.countingDown = m_state.countingDown;
    f.vice = m_state.headingVice;
    f.verb = m_state.headingVerb;
    return f;
}

void HotPasteFigures::showHotKeyTip(const QString &tip) { m_window.showHotKeyTip(tip); }
