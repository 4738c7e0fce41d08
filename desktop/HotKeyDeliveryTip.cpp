/*
 * Picks the tooltip's sentence by how a key press is delivered; reason matters only when the key
 * is unavailable.
 */
#include "desktop/HotKeyDeliveryTip.h"

#include <QCoreApplication>

QString HotKeyDeliveryTip(HotKeyDelivery delivery, const QString &reason)
{
    switch (delivery) {
    case HotKeyDelivery::Typed:
        return QCoreApplication::translate("HotKeyDeliveryTip",
                                           "Pressing the key types your figures into the program you are writing in. "
                                           "Pressed in Stubwatch's own window, it copies them instead.");
    case HotKeyDelivery::Copied:
        return QCoreApplication::translate("HotKeyDeliveryTip",
                                           "Pressing the key copies your figures; paste them with Ctrl+V into the "
                                           "program you are writing in.");
    // Leaves the switch instead of returning, so that a value outside the enum still gets a text.
    case HotKeyDelivery::Unavailable:
        break;
    }
    const QString tip =
        QCoreApplication::translate("HotKeyDeliveryTip", "The hotpaste key is not available in this session.");
    // Without a reason the joining space is left out too.
    return reason.isEmpty() ? tip : tip + u' ' + reason;
}
