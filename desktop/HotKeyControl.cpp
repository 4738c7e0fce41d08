/*
 * Puts the key combination and the hot-key errors into words for the user.
 */
#include "desktop/HotKeyControl.h"

#include "engine/HotKeyNames.h"

QString HotKeyControl::combinationText() const
{
    QString name;
    if (m_vkey >= 0 && m_vkey < 256)
        name = gKeyNames()[size_t(m_vkey)];
    // Codes outside 0..255 end up here too: 300 gives "key 300".
    if (name.isEmpty())
        name = QStringLiteral("key %1").arg(m_vkey);
    return DescribeHotKeyText(m_alt, m_ctrl, m_shift, name);
}

QString HotKeyErrorText(const QString &description, const QString &source)
{
    return QStringLiteral("Hotkey error: ") + description + u'\r' + QStringLiteral("Source: ") + source;
}
