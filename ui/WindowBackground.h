#pragma once

#include <QColor>

// The background of the program's windows as designed: the main window, the custom vice editor and
// the about box.
inline const QColor kWindowBackground(237, 253, 254);
