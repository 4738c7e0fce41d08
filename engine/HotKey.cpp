#include "engine/HotKey.h"

QString DescribeHotKeyText(const HotKey &hotKey, const QString &keyName)
{
    QString d;
    if (hotKey.alt)
        d += QStringLiteral("Alt - ");
    if (hotKey.ctrl)
        d += QStringLiteral("Ctrl - ");
    if (hotKey.shift)
        d += QStringLiteral("Shift - ");
    return d + keyName;
}
