#include "engine/HotKey.h"

#include <QCoreApplication>

QString DescribeHotKeyText(const HotKey &hotKey, const QString &keyName)
{
    // The modifiers by the names their boxes in the window show.
    QString d;
    if (hotKey.alt)
        d += QCoreApplication::translate("MainWindow", "Alt") + QStringLiteral(" - ");
    if (hotKey.ctrl)
        d += QCoreApplication::translate("MainWindow", "Ctrl") + QStringLiteral(" - ");
    if (hotKey.shift)
        d += QCoreApplication::translate("MainWindow", "Shift") + QStringLiteral(" - ");
    return d + keyName;
}
