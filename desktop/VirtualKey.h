#pragma once

#include <QString>

class QKeyEvent;

// The virtual-key code chosen by a key pressed in the hot-key box: the code of the key itself,
// not of the character Shift makes of it (Shift+5 is 53, Shift+Q is 81). A key whose current
// layout gives a letter of another script (Russian, Greek) stands for the Latin letter of its
// next layout, or of the US layout, as desktop shortcuts do. 0 for every key the box does not
// take: Enter, Tab, Escape, Backspace, modifiers alone, punctuation.
//
// The key is looked up by its X key code (the event's native scan code) in the display's
// keyboard map; without one (other platforms) by Qt's key code alone.
int VirtualKeyForKeyEvent(const QKeyEvent &event);

// The same on a keyboard with these XKB layouts ("ru,us") instead of the display's; the event's
// native modifiers choose the layout as X does (bits 13 and 14).
int VirtualKeyForKeyEvent(const QKeyEvent &event, const QString &layouts);
