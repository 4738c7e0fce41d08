/*
 * Words the current key combination for messages, falling back to the key's code when KeyName()
 * gives no name.
 */
#include "desktop/HotKeyControl.h"

#include "engine/KeyTable.h"

#include <QCoreApplication>

QString HotKeyControl::combinationText(QLatin1String unnamed) const
{
    QString name = KeyName(m_hotKey.key);
    if (name.isEmpty())
        name = QCoreApplication::translate("HotKeyControl", unnamed.data()).arg(m_hotKey.key);
    return DescribeHotKeyText(m_hotKey, name);
}
