#pragma once

#include "desktop/HotKeyControl.h"
#include "desktop/SummaryOutput.h"

#include <QObject>

// The hot-key control and the sentence output that work in this session, both owned by parent:
// on X11 (Qt's xcb platform) key grabs and XTest typing; anywhere else a control that says once,
// when first enabled, that no system-wide key can be had here, and an output that types nothing.
struct HotKeyPlatform
{
    HotKeyControl *control = nullptr;
    SummaryOutput *output = nullptr;
};

HotKeyPlatform CreateHotKeyPlatform(QObject *parent);

// The pair for a session that offers no system-wide key; sessionKind names it in the message
// ("Wayland").
HotKeyPlatform CreateUnavailableHotKeyPlatform(const QString &sessionKind, QObject *parent);

// Why the key cannot be had in such a session, as the error box tells it.
QString HotKeyUnavailableText(const QString &sessionKind);
