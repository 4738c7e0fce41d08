#pragma once

// The texts of the skinned title bars and the window menu, each written once.
namespace SkinTexts {
inline constexpr const char *kSetAlwaysOnTopTip = "Set as always on top";
inline constexpr const char *kUnsetAlwaysOnTopTip = "Unset as always on top";
inline constexpr const char *kOptionsTip = "Options";
inline constexpr const char *kMinimiseTip = "Minimise";
inline constexpr const char *kCloseTip = "Close";
inline constexpr const char *kDisableSkin = "&Disable Skin";

// Names a screen reader gives the title-bar buttons.
inline constexpr const char *kAlwaysOnTopName = "Always on top";
inline constexpr const char *kOptionsName = "Options";
inline constexpr const char *kMinimiseName = "Minimise";
inline constexpr const char *kCloseName = "Close";

// The window menu's own items for the title-bar buttons, so they are reachable from the keyboard.
inline constexpr const char *kAlwaysOnTopItem = "Always on &Top";
inline constexpr const char *kOptionsItem = "&Options...";
inline constexpr const char *kMinimiseItem = "Mi&nimise";
inline constexpr const char *kCloseItem = "&Close";
} // namespace SkinTexts
