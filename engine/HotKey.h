#pragma once

#include <QMetaType>
#include <QString>

// A hotpaste key combination: the key, by the number the settings file stores for it (a
// platform-neutral virtual-key code, see KeyTable.h), and the modifiers held with it.
struct HotKey
{
    int key = 0;
    bool alt = false;
    bool ctrl = false;
    bool shift = false;

    bool operator==(const HotKey &) const = default;
};
Q_DECLARE_METATYPE(HotKey)

// The combination of a first start: Alt+Ctrl+Q.
inline constexpr HotKey kDefaultHotKey{81, true, true, false};

// The combination in words, with keyName for its key: "Alt - Ctrl - Shift - F 5".
QString DescribeHotKeyText(const HotKey &hotKey, const QString &keyName);
