/*
 * Names the session from Qt's platform and the environment, and lays out the error box's text.
 */
#include "desktop/HotKeyError.h"

#include <QCoreApplication>
#include <QGuiApplication>

QString CurrentSessionKind()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return kX11Session;
    // Comes after the xcb test, so a program on Xwayland counts as X11 although WAYLAND_DISPLAY is
    // set.
    if (platform.startsWith(QLatin1String("wayland")) || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return kWaylandSession;
    return platform.isEmpty() ? QStringLiteral("no display") : platform;
}

QString HotKeyError::boxText() const
{
    return QCoreApplication::translate("HotKeyError", "Hotkey error: %1").arg(detail) + u'\r'
        + QCoreApplication::translate("HotKeyError", "Source: %1").arg(source);
}
