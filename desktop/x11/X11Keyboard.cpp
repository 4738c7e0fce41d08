/*
 * Opens an X connection and answers questions about its keyboard. load() copies the server's
 * keymap, state and modifier map; the symbol, modifier and spare-key lookups work on that copy
 * until the next load(), and find nothing before the first one succeeds. keysDown() asks the
 * server each time instead. X11Keyboard only borrows the connection, which must stay open while it
 * is used.
 */
#include "desktop/x11/X11Keyboard.h"

#include "desktop/x11/XcbXkb.h"
#include <xkbcommon/xkbcommon-x11.h>

#include <cstdlib>

X11Connection::X11Connection(const QByteArray &displayName)
{
    int screen = 0;
    m_conn = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screen);
    // xcb_connect() returns an object even on failure, so the destructor may disconnect it either
    // way. m_root stays 0 here.
    if (xcb_connection_has_error(m_conn))
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
    // screen comes from the display name: ":0.1" gives 1, so one step. If the screens run out
    // first, m_root stays 0 and ok() is false.
    for (int i = 0; it.rem && i < screen; ++i)
        xcb_screen_next(&it);
    if (it.rem)
        m_root = it.data->root;
}

X11Connection::~X11Connection()
{
    xcb_disconnect(m_conn);
}

bool X11Connection::ok() const
{
    return m_conn && !xcb_connection_has_error(m_conn) && m_root != 0;
}

X11Keyboard::X11Keyboard(xcb_connection_t *conn)
    : m_conn(conn)
{
    // The keymap comes from the server, so the context needs no include paths and no default names
    // from the environment.
    m_context = xkb_context_new(xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (!m_context || xcb_connection_has_error(conn))
        return;
    if (!xkb_x11_setup_xkb_extension(conn, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &m_xkbEventBase,
                                     nullptr))
        return;
    // Gives -1 on failure, the value m_deviceId also keeps after the early returns above, so
    // hasXkb() covers every case.
    m_deviceId = xkb_x11_get_core_keyboard_device_id(conn);
}

X11Keyboard::~X11Keyboard()
{
    // Reset by hand, because the members' own destructors would run only after the context had
    // been let go of.
    m_state.reset();
    m_keymap.reset();
    xkb_context_unref(m_context);
}

bool X11Keyboard::load()
{
    if (!hasXkb())
        return false;
    // The new keymap and state stay in locals until every request has been answered, so a failed
    // load() leaves the previous data whole.
    XkbKeymapPtr keymap(xkb_x11_keymap_new_from_device(m_context, m_conn, m_deviceId, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return false;
    XkbStatePtr state(xkb_x11_state_new_from_device(keymap.get(), m_conn, m_deviceId));
    if (!state)
        return false;
    xcb_get_modifier_mapping_reply_t *mods =
        xcb_get_modifier_mapping_reply(m_conn, xcb_get_modifier_mapping(m_conn), nullptr);
    if (!mods)
        return false;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mods);
    const int perMod = mods->keycodes_per_modifier;
    m_modifierKeys.clear();
    for (int m = 0; m < 8; ++m) {
        m_modifierMap[size_t(m)].clear();
        for (int i = 0; i < perMod; ++i) {
            // The reply is one flat array with perMod slots for each modifier: with 4 slots, Mod1
            // (m = 3) starts at index 12. Unused slots hold 0.
            const xcb_keycode_t kc = codes[m * perMod + i];
            if (kc == 0)
                continue;
            m_modifierMap[size_t(m)].append(kc);
            if (!m_modifierKeys.contains(kc))
                m_modifierKeys.append(kc);
        }
    }
    std::free(mods);
    m_keymap = std::move(keymap);
    m_state = std::move(state);
    return true;
}

namespace {

bool keyHasSym(xkb_keymap *keymap, xkb_keycode_t kc, xkb_layout_index_t layout, const QList<xkb_keysym_t> &wanted)
{
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, kc, layout);
    for (xkb_level_index_t level = 0; level < levels; ++level) {
        const xkb_keysym_t *syms = nullptr;
        const int n = xkb_keymap_key_get_syms_by_level(keymap, kc, layout, level, &syms);
        for (int i = 0; i < n; ++i)
            if (wanted.contains(syms[i]))
                return true;
    }
    return false;
}

} // namespace

QList<xcb_keycode_t> X11Keyboard::keycodesFor(const QList<xkb_keysym_t> &keysyms) const
{
    QList<xcb_keycode_t> found;
    if (!m_keymap)
        return found;
    xkb_keymap *km = m_keymap.get();
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts(km);
    for (xkb_layout_index_t layout = 0; layout < layouts && found.isEmpty(); ++layout) {
        // Core keycodes have 8 bits while xkbcommon's may go higher, hence the limit before the
        // cast. A key may also have fewer layouts than the keymap, which the next test allows for.
        for (xkb_keycode_t kc = xkb_keymap_min_keycode(km); kc <= xkb_keymap_max_keycode(km) && kc <= 255; ++kc) {
            if (layout < xkb_keymap_num_layouts_for_key(km, kc) && keyHasSym(km, kc, layout, keysyms))
                found.append(xcb_keycode_t(kc));
        }
    }
    return found;
}

uint16_t X11Keyboard::modifierMaskOf(const QList<xkb_keysym_t> &keysyms) const
{
    if (!m_keymap)
        return 0;
    // Indices 0 to 2 are Shift, Lock and Control. A Num_Lock key listed under Mod2 (m = 4) gives 1
    // << 4, or 0x10; if several modifiers match, the lowest wins.
    for (int m = 3; m < 8; ++m) { // Mod1..Mod5
        for (xcb_keycode_t kc : m_modifierMap[size_t(m)]) {
            const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(m_keymap.get(), kc);
            for (xkb_layout_index_t l = 0; l < layouts; ++l)
                if (keyHasSym(m_keymap.get(), kc, l, keysyms))
                    return uint16_t(1u << m);
        }
    }
    return 0;
}

bool X11Keyboard::isSpare(xcb_keycode_t kc) const
{
    if (!m_keymap || m_modifierKeys.contains(kc))
        return false;
    xkb_keymap *km = m_keymap.get();
    if (kc < xkb_keymap_min_keycode(km) || kc > xkb_keymap_max_keycode(km))
        return false;
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(km, kc);
    for (xkb_layout_index_t l = 0; l < layouts; ++l) {
        const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(km, kc, l);
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            const xkb_keysym_t *syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(km, kc, l, level, &syms) > 0)
                return false;
        }
    }
    // A key without any layout skips the loops and counts as spare too.
    return true;
}

// One bit per keycode: 38 is bit 6 of byte 4. A failed query gives all zeros, which reads as no
// key down.
std::array<uint8_t, 32> X11Keyboard::keysDown() const
{
    std::array<uint8_t, 32> keys{};
    if (xcb_query_keymap_reply_t *r = xcb_query_keymap_reply(m_conn, xcb_query_keymap(m_conn), nullptr)) {
        std::copy(std::begin(r->keys), std::end(r->keys), keys.begin());
        std::free(r);
    }
    return keys;
}
