#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

class QWidget;

// The desktop's leave for a start of the program to bring a window to the front: Wayland's
// xdg-activation token (XDG_ACTIVATION_TOKEN) and X11's startup id (DESKTOP_STARTUP_ID), either or
// both empty. A start that hands over to a running copy passes its token on, so that the running
// copy's window may take the focus the desktop gave the start.
struct ActivationToken
{
    QString wayland;
    QString x11;

    bool isEmpty() const { return wayland.isEmpty() && x11.isEmpty(); }

    // This start's token. Read before QApplication exists: Qt's X11 connection takes
    // DESKTOP_STARTUP_ID out of the environment as it opens.
    static ActivationToken fromEnvironment();
    // The platform data of org.freedesktop.Application's methods ("activation-token",
    // "desktop-startup-id"), both ways.
    QVariantMap platformData() const;
    static ActivationToken fromPlatformData(const QVariantMap &data);
};

// Runs bringForward, which shows, raises and activates a window of the program and returns it
// (nullptr when it showed nothing), with the token where this session's platform wants it: in
// the environment while Qt's Wayland platform activates the window (it reads
// XDG_ACTIVATION_TOKEN there at the activation), or on X11 as the time of the launch for the
// window manager's focus rules, and the end of the launch's startup notification.
void ActivateWithToken(const ActivationToken &token, const std::function<QWidget *()> &bringForward);

// The end of the launch of the first copy, once its start-up has shown the window, or not (a
// start to the tray): the X11 startup notification ends also when no window was mapped (a window
// that maps ends it itself), and the Wayland token goes to the window shown, or is dropped so
// that no program started later gets it.
void EndLaunch(const ActivationToken &token, QWidget *shown);
