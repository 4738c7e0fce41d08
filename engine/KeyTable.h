#pragma once

#include <QString>
#include <QtCore/qnamespace.h>

// The keys a hotpaste key can stand for, each by the number the settings file stores for it (a
// platform-neutral virtual-key code: 65..90 the letters, 48..57 the digits, 112..127 F1..F16,
// 32..40 Space to Down, 42 PrtSc, 45 Ins, 46 Del, and more that a settings file may hold but the
// key box does not offer), with the names each part of the program knows it by.
struct KeyTableEntry
{
    int code = 0;
    // As the key box shows it in English ("Q", "F 5", "PgDn"); empty for a key the box does not take.
    QString name;
    // The X key symbol, by its name in the X keyboard library ("Prior"); a letter's capital.
    QString keysym;
    // In the desktop portal's trigger form, the keyboard library's name ("Page_Up", "F5");
    // empty where no trigger is offered for it.
    QString trigger;
    // What Qt reports for a key of the box whatever the keyboard layout; none for letters and
    // digits, which the layout places.
    Qt::Key qtKey = Qt::Key(0);
    // One more name desktops show for it ("PgDown", "Esc"), where the others do not say it.
    QString alsoCalled;
};

// The entry of a key code; null for a code that stands for no key.
const KeyTableEntry *FindKey(int code);

// The key box's name of a key code in the user's language ("Bild↓" for PgDn in German); empty for
// a code the box does not take.
QString KeyName(int code);

// The key a name stands for, in any of the spellings above but the X one, letter case aside
// ("pgdown", "Page_Down", "PgDn" are all 34); null for a name no key has.
const KeyTableEntry *FindKeyNamed(const QString &name);

// The key of the box that Qt reports as qtKey whatever the layout (F5, Page Down); null for any
// other Qt key.
const KeyTableEntry *FindKeyOfQtKey(int qtKey);
