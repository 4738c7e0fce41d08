#pragma once

#include <QStringList>

class QWidget;

// What of a window's texts cannot be read whole: each shown label, button, check box or line edit
// whose size hint (a wrapping label: its height for its width; a push button: its caption's with
// the style's margins; a line edit: its text's) does not fit its rectangle, and each two of them
// or of the input fields (line edits, lists, spin boxes) that overlap. Empty when every text fits;
// call it once the window is shown and laid out.
QStringList CutTexts(const QWidget &window);

// Each two shown captions of the window that take the same mnemonic letter ("&Close" and "&Copy").
QStringList MnemonicClashes(const QWidget &window);
