/*
 * Keeps a key code and three modifier flags, and turns key presses and box clicks into view
 * updates and change signals. Both paths meet in DescribeHotKey, which takes only codes that have
 * a name. The flags and the code signal real changes alone, so a listener is not called again for
 * a value it already has.
 */
#include "ui/HotKeyBox.h"

#include "engine/HotKeyNames.h"

HotKeyBox::HotKeyBox(HotKeyBoxView &view, QObject *parent) : QObject(parent), m_view(view) {}

void HotKeyBox::load(int vkey, bool alt, bool ctrl, bool shift)
{
    // The boxes answer with their own handling; the key is described once start-up shows it.
    m_loading = true;
    // With m_loading set, a box that answers this by calling modifierClicked updates its flag but
    // stops short of DescribeHotKey.
    m_view.showModifiers(alt, ctrl, shift);
    setModifier(HotKeyModifier::Alt, alt);
    setModifier(HotKeyModifier::Ctrl, ctrl);
    setModifier(HotKeyModifier::Shift, shift);
    m_loading = false;
    setVkey(vkey);
}

void HotKeyBox::showStoredKey()
{
    m_view.showHotKeyName(gKeyNames()[size_t(m_vkey & 0xFF)]);
    // A copy goes in, because DescribeHotKey zeroes its argument and m_vkey must survive.
    int key = m_vkey;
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
    int key = m_vkey;
    DescribeHotKey(key);
}

void HotKeyBox::DescribeHotKey(int &keyCode)
{
    const QString name = keyCode >= 0 && keyCode < 256 ? gKeyNames()[size_t(keyCode)] : QString();
    if (!name.isEmpty()) {
        // Shown before setVkey, so a listener that answers vkeyChanged with showHeldKey has the
        // last word.
        m_view.showHotKeyName(name);
        m_view.showHotKeyDescription(DescribeHotKeyText(m_alt, m_ctrl, m_shift, name));
        setVkey(keyCode);
    }
    keyCode = 0;
}

void HotKeyBox::setVkey(int vkey)
{
    if (m_vkey == vkey)
        return;
    m_vkey = vkey;
    Q_EMIT vkeyChanged(vkey);
}

void HotKeyBox::setModifier(HotKeyModifier which, bool on)
{
    switch (which) {
    case HotKeyModifier::Alt:
        if (m_alt != on) {
            m_alt = on;
            Q_EMIT altKeyChanged(on);
        }
        break;
    case HotKeyModifier::Ctrl:
        if (m_ctrl != on) {
            m_ctrl = on;
            Q_EMIT ctrlKeyChanged(on);
        }
        break;
    case HotKeyModifier::Shift:
        if (m_shift != on) {
            m_shift = on;
            Q_EMIT shiftKeyChanged(on);
        }
        break;
    }
}
