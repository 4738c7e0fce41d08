/*
 * Carries a launch's token from the environment, or from the platform data of a D-Bus call, to
 * where the windowing platform looks for it. ActivateWithToken() and EndLaunch() both choose by
 * Qt's platform name; on one that is neither Wayland nor xcb the token goes unused. On Wayland
 * both leave XDG_ACTIVATION_TOKEN unset when they return.
 */
#include "desktop/WindowActivation.h"

#include "desktop/x11/X11Activation.h"

#include <QGuiApplication>
#include <QWidget>

namespace {
const QString kWaylandKey = QStringLiteral("activation-token");
const QString kX11Key = QStringLiteral("desktop-startup-id");
} // namespace

ActivationToken ActivationToken::fromEnvironment()
{
    return {qEnvironmentVariable("XDG_ACTIVATION_TOKEN"), qEnvironmentVariable("DESKTOP_STARTUP_ID")};
}

QVariantMap ActivationToken::platformData() const
{
    QVariantMap data;
    if (!wayland.isEmpty())
        data.insert(kWaylandKey, wayland);
    if (!x11.isEmpty())
        data.insert(kX11Key, x11);
    return data;
}

// A key that is not in the map gives an empty string, the same as no token.
ActivationToken ActivationToken::fromPlatformData(const QVariantMap &data)
{
    return {data.value(kWaylandKey).toString(), data.value(kX11Key).toString()};
}

void ActivateWithToken(const ActivationToken &token, const std::function<QWidget *()> &bringForward)
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) {
        // Some launchers give the Wayland token under the X11 name only.
        const QString given = token.wayland.isEmpty() ? token.x11 : token.wayland;
        if (!given.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", given.toUtf8());
        bringForward();
        // Qt takes the token out as it activates; one it did not use must not reach the programs
        // this one starts later (the web browser).
        qunsetenv("XDG_ACTIVATION_TOKEN");
        return;
    }
    // The window comes forward first, because finishActivation() works on the window that was
    // shown.
    QWidget *shown = bringForward();
    if (shown && platform == QLatin1String("xcb"))
        X11Activation::finishActivation(*shown, token.x11);
}

void EndLaunch(const ActivationToken &token, QWidget *shown)
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) {
        // Without a token there is nothing to hand over, and the window is left as start-up showed
        // it.
        if (shown && !token.isEmpty())
            ActivateWithToken(token, [shown] {
                shown->activateWindow();
                return shown;
            });
        qunsetenv("XDG_ACTIVATION_TOKEN");
        return;
    }
    if (!shown && platform == QLatin1String("xcb"))
        X11Activation::endStartup(token.x11);
}
