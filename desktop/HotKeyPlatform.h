#pragma once

#include "desktop/HotKeyControl.h"
#include "desktop/SummaryOutput.h"

#include <QObject>


class DesktopNotifier;

// The hot-key control and the sentence output that work in this session, both owned by parent:
// on X11 (Qt's xcb platform) key grabs and XTest typing, or the clipboard when the focus is in
// Stubwatch's own window; on Wayland the desktop portal's global shortcuts and the clipboard;
// anywhere else a control that says once, when first enabled, that no system-wide key can be had
// here, and an output that types nothing.
struct HotKeyPlatform
{
    HotKeyControl *control = nullptr;
    SummaryOutput *output = nullptr;
};

// The notifier tells the user that the figures were copied; it may be missing. A notice it does
// not show comes through the output's noticeNotShown().
HotKeyPlatform CreateHotKeyPlatform(QObject *parent, DesktopNotifier *notifier = nullptr);

// The pair for a session that offers no system-wide key; sessionKind names it in the message
// ("Wayland").
HotKeyPlatform CreateUnavailableHotKeyPlatform(const QString &sessionKind, QObject *parent);

// Why the key cannot be had in such a session, as the error box tells it.
QString HotKeyUnavailableText(const QString &sessionKind);

// That error, as the control and the output of such a session report it.
HotKeyError HotKeyUnavailableError(const QString &sessionKind);
