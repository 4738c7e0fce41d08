/*
 * Builds the Wayland implementations behind their general interfaces, so callers need not include
 * the portal or clipboard classes; ownership passes to the returned pointer.
 */
#include "desktop/wayland/WaylandHotKey.h"

#include "desktop/wayland/ClipboardSummaryOutput.h"
#include "desktop/wayland/PortalHotKeyControl.h"

#include <QDBusConnection>

std::unique_ptr<HotKeyControl> CreatePortalHotKeyControl(QObject *parent)
{
    return std::make_unique<PortalHotKeyControl>(QDBusConnection::sessionBus(), parent);
}

std::unique_ptr<SummaryOutput> CreateClipboardSummaryOutput(DesktopNotifier *notifier, QObject *parent)
{
    return std::make_unique<ClipboardSummaryOutput>(notifier, parent);
}
