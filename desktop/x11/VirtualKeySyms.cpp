/*
 * Turns a virtual-key code into X keysyms, by arithmetic for the four unbroken runs (letters,
 * digits, keypad digits, function keys) and by a table for other codes. A letter gives two
 * symbols, another known code one and an unknown code none, which the X11 hot-key control reports
 * as a key it cannot claim.
 */
#include "desktop/x11/VirtualKeySyms.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <unordered_map>

QList<uint32_t> KeysymsForVirtualKey(int vkey)
{
    // Both alphabets are unbroken runs of keysyms, so the offset carries over: 'C' is offset 2 and
    // gives c and C.
    if (vkey >= 'A' && vkey <= 'Z')
        return {uint32_t(XKB_KEY_a + (vkey - 'A')), uint32_t(XKB_KEY_A + (vkey - 'A'))};
    if (vkey >= '0' && vkey <= '9')
        return {uint32_t(XKB_KEY_0 + (vkey - '0'))};
    if (vkey >= 96 && vkey <= 105)
        return {uint32_t(XKB_KEY_KP_0 + (vkey - 96))};
    // The 24 codes are F1 to F24: 123 gives XKB_KEY_F1 + 11, which is F12.
    if (vkey >= 112 && vkey <= 135)
        return {uint32_t(XKB_KEY_F1 + (vkey - 112))};
    // Built once, on the first call that gets this far. 42 and 44 both give Print.
    static const std::unordered_map<int, uint32_t> table = {
        {8, XKB_KEY_BackSpace}, {9, XKB_KEY_Tab}, {12, XKB_KEY_Clear}, {13, XKB_KEY_Return},
        {19, XKB_KEY_Pause}, {27, XKB_KEY_Escape}, {32, XKB_KEY_space}, {33, XKB_KEY_Prior},
        {34, XKB_KEY_Next}, {35, XKB_KEY_End}, {36, XKB_KEY_Home}, {37, XKB_KEY_Left},
        {38, XKB_KEY_Up}, {39, XKB_KEY_Right}, {40, XKB_KEY_Down}, {41, XKB_KEY_Select},
        {42, XKB_KEY_Print}, {43, XKB_KEY_Execute}, {44, XKB_KEY_Print}, {45, XKB_KEY_Insert},
        {46, XKB_KEY_Delete}, {47, XKB_KEY_Help}, {93, XKB_KEY_Menu}, {106, XKB_KEY_KP_Multiply},
        {107, XKB_KEY_KP_Add}, {108, XKB_KEY_KP_Separator}, {109, XKB_KEY_KP_Subtract},
        {110, XKB_KEY_KP_Decimal}, {111, XKB_KEY_KP_Divide}, {145, XKB_KEY_Scroll_Lock},
        {166, XKB_KEY_XF86Back}, {167, XKB_KEY_XF86Forward}, {168, XKB_KEY_XF86Reload},
        {169, XKB_KEY_XF86Stop}, {170, XKB_KEY_XF86Search}, {171, XKB_KEY_XF86Favorites},
        {172, XKB_KEY_XF86HomePage}, {173, XKB_KEY_XF86AudioMute}, {174, XKB_KEY_XF86AudioLowerVolume},
        {175, XKB_KEY_XF86AudioRaiseVolume}, {176, XKB_KEY_XF86AudioNext}, {177, XKB_KEY_XF86AudioPrev},
        {178, XKB_KEY_XF86AudioStop}, {179, XKB_KEY_XF86AudioPlay}, {180, XKB_KEY_XF86Mail},
        {186, XKB_KEY_semicolon}, {187, XKB_KEY_equal}, {188, XKB_KEY_comma}, {189, XKB_KEY_minus},
        {190, XKB_KEY_period}, {191, XKB_KEY_slash}, {192, XKB_KEY_grave}, {219, XKB_KEY_bracketleft},
        {220, XKB_KEY_backslash}, {221, XKB_KEY_bracketright}, {222, XKB_KEY_apostrophe}, {226, XKB_KEY_less},
    };
    const auto it = table.find(vkey);
    if (it == table.end())
        return {};
    return {it->second};
}
