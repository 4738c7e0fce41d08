#include "desktop/HotKeyControl.h"

#include "engine/KeyTable.h"

QString HotKeyControl::combinationText(QLatin1String unnamed) const
{
    QString name = KeyName(m_hotKey.key);
    if (name.isEmpty())
        name = QString(unnamed).arg(m_hotKey.key);
    return DescribeHotKeyText(m_hotKey, name);
}
