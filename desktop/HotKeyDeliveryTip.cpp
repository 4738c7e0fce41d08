/*
 * Chooses the tooltip text for the way a key press is delivered.
 */
#include "desktop/HotKeyDeliveryTip.h"

QString HotKeyDeliveryTip(HotKeyDelivery delivery, const QString &reason)
{
    switch (delivery) {
    case HotKeyDelivery::Typed:
        return QStringLiteral("Pressing the key types your figures into the program you are writing in.");
    case HotKeyDelivery::Copied:
        return QStringLiteral("Pressing the key copies your figures; paste them with Ctrl+V into the program "
                              "you are writing in.");
    case HotKeyDelivery::Unavailable:
        // Leaves the switch for the text below, the only one that takes up reason; an empty reason
        // adds no trailing space.
        break;
    }
    const QString tip = QStringLiteral("The hotpaste key is not available in this session.");
    return reason.isEmpty() ? tip : tip + u' ' + reason;
}
