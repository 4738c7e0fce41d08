/*
 * Looks up a key code's keysyms through its name in the key table; an unknown code or name gives
 * an empty list.
 */
#include "desktop/x11/VirtualKeySyms.h"

#include "engine/KeyTable.h"

#include <xkbcommon/xkbcommon.h>

QList<uint32_t> KeysymsForKey(int code)
{
    const KeyTableEntry *key = FindKey(code);
    if (!key)
        return {};
    const xkb_keysym_t sym = xkb_keysym_from_name(key->keysym.toLatin1().constData(), XKB_KEYSYM_NO_FLAGS);
    if (sym == XKB_KEY_NoSymbol)
        return {};
    // The name "Q" gives {q, Q}; "F5" has no lower case and gives one entry.
    const xkb_keysym_t small = xkb_keysym_to_lower(sym);
    if (small != sym)
        return {small, sym};
    return {sym};
}
