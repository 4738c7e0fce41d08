#include "ui/HotKeyBox.h"

#include "engine/KeyTable.h"

HotKeyBox::HotKeyBox(HotKeyBoxView &view, QObject *parent) : QObject(parent), m_view(view) {}

void HotKeyBox::load(const HotKey &stored)
{
    // The boxes answer with their own handling; the key is described once start-up shows it.
    m_loading = true;
    m_view.showModifiers(stored.alt, stored.ctrl, stored.shift);
    m_loading = false;
    setHotKey(stored);
}

void HotKeyBox::showStoredKey()
{
    m_view.showHotKeyName(KeyName(m_hotKey.key));
    int key = m_hotKey.key;
    DescribeHotKey(key);
}

void HotKeyBox::showHeldKey(const QString &name, const QString &description)
{
    m_view.showHotKeyName(name);
    m_view.showHotKeyDescription(description);
}

void HotKeyBox::keyPressed(int vkey)
{
    DescribeHotKey(vkey);
}

void HotKeyBox::modifierClicked(HotKeyModifier which, bool on)
{
    setModifier(which, on);
    if (m_loading)
        return;
    int key = m_hotKey.key;
    DescribeHotKey(key);
}

void HotKeyBox::DescribeHotKey(int &keyCode)
{
    const QString name = KeyName(keyCode);
    if (!name.isEmpty()) {
        m_view.showHotKeyName(name);
        m_view.showHotKeyDescription(DescribeHotKeyText(m_hotKey, name));
        setHotKey({keyCode, m_hotKey.alt, m_hotKey.ctrl, m_hotKey.shift});
    }
    keyCode = 0;
}

void HotKeyBox::setHotKey(const HotKey &hotKey)
{
    if (m_hotKey == hotKey)
        return;
    m_hotKey = hotKey;
    Q_EMIT hotKeyChanged(hotKey);
}

void HotKeyBox::setModifier(HotKeyModifier which, bool on)
{
    HotKey changed = m_hotKey;
    switch (which) {
    case HotKeyModifier::Alt: changed.alt = on; break;
    case HotKeyModifier::Ctrl: changed.ctrl = on; break;
    case HotKeyModifier::Shift: changed.shift = on; break;
    }
    setHotKey(changed);
}
