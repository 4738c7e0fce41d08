#pragma once

#include <QString>

#include <array>

// Names of the hotpaste key's key codes (the platform-neutral virtual-key codes: 65..90 letters,
// 48..57 digits, 112..127 F1..F16). A key without a name cannot be chosen.
const std::array<QString, 256> &gKeyNames();

// The combination in words: "Alt - Ctrl - Shift - F 5".
QString DescribeHotKeyText(bool alt, bool ctrl, bool shift, const QString &keyName);
