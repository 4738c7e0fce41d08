#include "ui/HotPasteFigures.h"

#include "engine/HotPasteSentence.h"
#include "ui/MainWindow.h"

HotPasteView::Figures HotPasteFigures::hotPasteFigures() const
{
    return ShownSentenceParts(m_model.headings(), m_meters.progress().shown);
}

void HotPasteFigures::showHotKeyTip(const QString &tip) { m_window.showHotKeyTip(tip); }
