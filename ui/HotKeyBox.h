#pragma once

#include "engine/HotKey.h"

#include <QObject>
#include <QString>

enum class HotKeyModifier { Alt, Ctrl, Shift };

// The Hotpaste Key frame as the hot-key logic sees it.
class HotKeyBoxView
{
public:
    virtual ~HotKeyBoxView() = default;
    virtual void showHotKeyName(const QString &name) = 0;        // in the key box
    virtual void showHotKeyDescription(const QString &text) = 0; // beside the key's name
    // The Alt, Ctrl and Shift boxes; setting a box runs its handling, as a click would.
    virtual void showModifiers(bool alt, bool ctrl, bool shift) = 0;
};

// The hotpaste key as the user sets it: the combination, held as the system-wide key control
// takes it (each change is signalled for it), the key box that takes only keys with a name, and
// the words beside it.
class HotKeyBox : public QObject
{
    Q_OBJECT

public:
    explicit HotKeyBox(HotKeyBoxView &view, QObject *parent = nullptr);

    HotKey hotKey() const { return m_hotKey; }

    // Start-up: the stored combination; the boxes show its modifiers, nothing is described yet.
    void load(const HotKey &stored);
    // The key box shows the chosen key's name (empty for a code without one), and the combination
    // is described: at start-up, and when the desktop no longer holds a key of its own choice.
    void showStoredKey();
    // The desktop holds another key than the chosen one (it kept the user's earlier choice): the
    // key box shows name and the words beside it description. The chosen combination stays the
    // one asked for and stored.
    void showHeldKey(const QString &name, const QString &description);

    // A key pressed in the key box, as the virtual-key code it stands for (0 for a key the box
    // does not take).
    void keyPressed(int vkey);
    // A modifier box clicked: the flag follows it and the description is renewed.
    void modifierClicked(HotKeyModifier which, bool on);

    // A key code with a name becomes the hot key: its name goes into the key box and the
    // combination is described; any other code changes nothing. keyCode is 0 afterwards.
    void DescribeHotKey(int &keyCode);

Q_SIGNALS:
    void hotKeyChanged(const HotKey &hotKey);

private:
    void setHotKey(const HotKey &hotKey);
    void setModifier(HotKeyModifier which, bool on);

    HotKeyBoxView &m_view;
    HotKey m_hotKey = kDefaultHotKey;
    bool m_loading = false;
};
