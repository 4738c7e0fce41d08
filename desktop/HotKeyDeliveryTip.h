#pragma once

#include "desktop/HotKeyControl.h"

#include <QString>

// The tooltip of the hotpaste label: how the key works in this session, in plain words. reason
// is the last error the control gave, told when the key is unavailable.
QString HotKeyDeliveryTip(HotKeyDelivery delivery, const QString &reason = QString());
