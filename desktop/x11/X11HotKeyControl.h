#pragma once

#include "desktop/HotKeyControl.h"

#include <QByteArray>

#include <memory>

// The hot-key control on an X11 display: passive key grabs on the root window over a connection
// of its own, read from the Qt event loop. The combination is grabbed with every state of
// NumLock and CapsLock, taken again when the keyboard mapping changes, and released when the
// control is disabled or destroyed (the X server drops it by itself when the process dies).
// A grab that another program holds is seen (checked requests) and reported through error().
class X11HotKeyControl : public HotKeyControl
{
    Q_OBJECT

public:
    // Connects to the display named (DISPLAY when empty); a display that cannot be reached is
    // reported when the control is enabled.
    explicit X11HotKeyControl(const QByteArray &displayName = QByteArray(), QObject *parent = nullptr);
    ~X11HotKeyControl() override;

    HotKeyDelivery delivery() const override { return HotKeyDelivery::Typed; }
    // How the errors of this control name themselves.
    static QString sourceText();

protected:
    void reclaim() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
