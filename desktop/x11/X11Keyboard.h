#pragma once

// Internal to desktop/x11: the server's keyboard as one X client sees it. Includes xcb and
// xkbcommon, so no public header may include this one.

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

// One connection of our own to the X display, closed with its owner.
class X11Connection
{
public:
    explicit X11Connection(const QByteArray &displayName = QByteArray());
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    xcb_connection_t *get() const { return m_conn; }
    bool ok() const;
    xcb_window_t root() const { return m_root; }

private:
    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = 0;
};

struct XkbKeymapDeleter { void operator()(xkb_keymap *k) const { xkb_keymap_unref(k); } };
struct XkbStateDeleter { void operator()(xkb_state *s) const { xkb_state_unref(s); } };
using XkbKeymapPtr = std::unique_ptr<xkb_keymap, XkbKeymapDeleter>;
using XkbStatePtr = std::unique_ptr<xkb_state, XkbStateDeleter>;

// The keymap, the current layout and locks, and the modifier map of the core keyboard, read
// afresh by load().
class X11Keyboard
{
public:
    explicit X11Keyboard(xcb_connection_t *conn);
    ~X11Keyboard();

    // Whether the server speaks XKB; without it nothing else here works.
    bool hasXkb() const { return m_deviceId >= 0; }
    uint8_t xkbEventBase() const { return m_xkbEventBase; }

    // Reads the keymap, the state and the modifier map; false when the server did not answer.
    bool load();
    xkb_keymap *keymap() const { return m_keymap.get(); }
    xkb_state *state() const { return m_state.get(); }

    // Keys that give one of the keysyms at some level, from the first layout that has any (so
    // with "ru,us" the Latin Q is the key of the US layout, as desktop shortcuts do it).
    QList<xcb_keycode_t> keycodesFor(const QList<xkb_keysym_t> &keysyms) const;
    // The real modifier mask (Mod1..Mod5) that a key with one of the keysyms sets; 0 when none.
    uint16_t modifierMaskOf(const QList<xkb_keysym_t> &keysyms) const;
    // Every key that sets a modifier.
    const QList<xcb_keycode_t> &modifierKeycodes() const { return m_modifierKeys; }
    bool isModifierKey(xcb_keycode_t kc) const { return m_modifierKeys.contains(kc); }
    // A key with no symbol in any layout and no modifier: free to bind for a while.
    bool isSpare(xcb_keycode_t kc) const;
    // The keys that are down on the core keyboard now.
    std::array<uint8_t, 32> keysDown() const;

private:
    xcb_connection_t *m_conn;
    xkb_context *m_context = nullptr;
    int32_t m_deviceId = -1;
    uint8_t m_xkbEventBase = 0;
    XkbKeymapPtr m_keymap;
    XkbStatePtr m_state;
    std::array<QList<xcb_keycode_t>, 8> m_modifierMap;
    QList<xcb_keycode_t> m_modifierKeys;
};

inline bool IsKeyDown(const std::array<uint8_t, 32> &keys, xcb_keycode_t kc)
{
    return keys[kc / 8] & (1 << (kc % 8));
}
