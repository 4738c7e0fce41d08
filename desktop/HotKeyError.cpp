#include "desktop/HotKeyError.h"

#include <QGuiApplication>

QString CurrentSessionKind()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return kX11Session;
    if (platform.startsWith(QLatin1String("wayland")) || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return kWaylandSession;
    return platform.isEmpty() ? QStringLiteral("no display") : platform;
}

QString HotKeyError::boxText() const
{
    return QStringLiteral("Hotkey error: ") + detail + u'\r' + QStringLiteral("Source: ") + source;
}
