#pragma once

#include <QStringList>

class QWidget;

// What of a window's texts cannot be read whole: each shown label, button or check box whose size
// hint (a wrapping label: its height for its width; a push button: its caption's width and a margin)
// does not fit its rectangle, and each two of them that overlap. Empty when every text fits; call
// it once the window is shown and laid out.
QStringList CutTexts(const QWidget &window);
