/*
 * Turns a key event into a virtual-key code in up to three steps: the key table first, then an XKB
 * keymap by the event's native scan code, and Qt's own key code where no usable keymap or scan
 * code is at hand. Both public overloads end in virtualKey() and differ only in the keymap they
 * give it. One compiles it from layout names and caches it for the life of the process, the other
 * asks the X server for it at every call.
 */
#include "desktop/VirtualKey.h"

#include "desktop/x11/X11Keyboard.h"
#include "engine/KeyTable.h"

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <QGuiApplication>
#include <QKeyEvent>

#include <map>

namespace {

// Keys whose code does not depend on the layout or on Shift.
int fixedKey(int qtKey)
{
    const KeyTableEntry *key = FindKeyOfQtKey(qtKey);
    return key ? key->code : 0;
}

// Case is folded, so the symbols q and Q both give 81. Keypad digits have symbols of their own and
// give 0.
int latinCode(xkb_keysym_t sym)
{
    if (sym >= XKB_KEY_a && sym <= XKB_KEY_z)
        return 'A' + int(sym - XKB_KEY_a);
    if (sym >= XKB_KEY_A && sym <= XKB_KEY_Z)
        return 'A' + int(sym - XKB_KEY_A);
    if (sym >= XKB_KEY_0 && sym <= XKB_KEY_9)
        return '0' + int(sym - XKB_KEY_0);
    return 0;
}

// The Latin letter or digit on some level of the key in this layout (AZERTY has its digits on
// the second level).
int latinOnKey(xkb_keymap *km, xkb_keycode_t kc, xkb_layout_index_t layout)
{
    if (layout >= xkb_keymap_num_layouts_for_key(km, kc))
        return 0;
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(km, kc, layout);
    // Lower levels win. On the French 5 key level 0 is a parenthesis, which gives nothing, and
    // level 1 is the digit, which gives 53.
    for (xkb_level_index_t level = 0; level < levels; ++level) {
        const xkb_keysym_t *syms = nullptr;
        const int n = xkb_keymap_key_get_syms_by_level(km, kc, layout, level, &syms);
        for (int i = 0; i < n; ++i)
            if (int code = latinCode(syms[i]))
                return code;
    }
    return 0;
}

// Only the unshifted symbol counts. It tells a key of another script, which may borrow a Latin
// letter, from punctuation, which must not.
bool givesLetter(xkb_keymap *km, xkb_keycode_t kc, xkb_layout_index_t layout)
{
    if (layout >= xkb_keymap_num_layouts_for_key(km, kc))
        return false;
    const xkb_keysym_t *syms = nullptr;
    const int n = xkb_keymap_key_get_syms_by_level(km, kc, layout, 0, &syms);
    return n > 0 && QChar::isLetter(xkb_keysym_to_utf32(syms[0]));
}

// The flag keeps the XKB_DEFAULT_* environment variables from changing the keymaps compiled here.
xkb_context *namesContext()
{
    static xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    return context;
}

// The cache owns the keymap and the caller only borrows it. A failed compile is cached as null
// too, so it is not tried again.
xkb_keymap *keymapForLayouts(const QString &layouts)
{
    static std::map<QString, XkbKeymapPtr> cache;
    auto it = cache.find(layouts);
    if (it == cache.end()) {
        // The rules below only point into these bytes, which therefore must live until the compile
        // is done.
        const QByteArray names = layouts.toLatin1();
        const xkb_rule_names rules{"evdev", "pc105", names.constData(), "", ""};
        XkbKeymapPtr km(namesContext() ? xkb_keymap_new_from_names(namesContext(), &rules, XKB_KEYMAP_COMPILE_NO_FLAGS)
                                       : nullptr);
        it = cache.emplace(layouts, std::move(km)).first;
    }
    return it->second.get();
}

int virtualKey(const QKeyEvent &event, xkb_keymap *km)
{
    if (int code = fixedKey(event.key()))
        return code;
    const xkb_keycode_t kc = event.nativeScanCode();
    // X key codes start at 8, so an event without a scan code (0) goes on to Qt's key code.
    if (km && kc >= 8 && kc <= xkb_keymap_max_keycode(km)) {
        // Native modifiers of 0x2000 give 1, the second layout.
        const xkb_layout_index_t current = (event.nativeModifiers() >> 13) & 3;
        if (int code = latinOnKey(km, kc, current))
            return code;
        if (!givesLetter(km, kc, current))
            return 0;
        // A letter of another script: the Latin letter of the next layout that has one.
        for (xkb_layout_index_t l = 0; l < xkb_keymap_num_layouts_for_key(km, kc); ++l)
            if (int code = latinOnKey(km, kc, l))
                return code;
        // With "ru" alone no layout of the key has a Latin letter. The US layout is then asked for
        // the same key code, so the key of the Russian short i gives Q, 81.
        xkb_keymap *us = keymapForLayouts(QStringLiteral("us"));
        return us ? latinOnKey(us, kc, 0) : 0;
    }
    // Qt gives keypad digits the same key codes as the digit row; only this modifier tells them
    // apart.
    if (event.modifiers() & Qt::KeypadModifier)
        return 0;
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // Qt's codes of these are the virtual-key codes
    return 0;
}

} // namespace

int VirtualKeyForKeyEvent(const QKeyEvent &event, const QString &layouts)
{
    return virtualKey(event, keymapForLayouts(layouts));
}

int VirtualKeyForKeyEvent(const QKeyEvent &event)
{
    // Stays null when any step below fails, and virtualKey() then works from Qt's key code.
    XkbKeymapPtr live;
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        xcb_connection_t *c = x11->connection();
        if (c && xkb_x11_setup_xkb_extension(c, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                             XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr,
                                             nullptr)) {
            const int32_t device = xkb_x11_get_core_keyboard_device_id(c);
            if (device >= 0)
                live.reset(xkb_x11_keymap_new_from_device(namesContext(), c, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
        }
    }
    return virtualKey(event, live.get());
}
