#pragma once

#include <QMetaType>
#include <QString>

// The kinds of session the hotpaste key knows by name; any other is named after its display
// platform ("eglfs", "offscreen").
inline const QString kX11Session = QStringLiteral("X11");
inline const QString kWaylandSession = QStringLiteral("Wayland");

// The kind of session this program runs in: X11 on Qt's xcb platform, Wayland on its wayland
// platform or wherever a Wayland display is named, else the platform's name ("no display"
// without one).
QString CurrentSessionKind();

// A failure of the hotpaste key, as its control or its output reports it.
struct HotKeyError
{
    enum class What {
        // This kind of session lets no program have a system-wide key at all: no X11 and no
        // portal, or a portal without global shortcuts. Told once, not at every start.
        NoKeyInSession,
        // The combination cannot be had now: another program holds it, the desktop refused it or
        // did not answer, the keyboard has no such key.
        Claim,
        // The desktop keeps the shortcut but holds no key for it (the user took the key away in
        // the desktop's settings). Told once, not at every start, while it stays so.
        NoKeyHeld,
        // The figures could not be typed or copied.
        Delivery,
    };

    What what = What::Claim;
    QString session; // the kind of session it happened in
    QString detail;  // what went wrong, as the error box says it
    QString source;  // the part that failed, as the error box names it

    // The text of the error box: "Hotkey error: ", the detail, a carriage return, "Source: " and
    // the source.
    QString boxText() const;

    bool operator==(const HotKeyError &) const = default;
};
Q_DECLARE_METATYPE(HotKeyError)
