#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the skinned title bars and the window menu, each written once; SkinText() gives
// them in the user's language.
namespace SkinTexts {
inline constexpr const char *kSetAlwaysOnTopTip = QT_TRANSLATE_NOOP("SkinTexts", "Set as always on top");
inline constexpr const char *kUnsetAlwaysOnTopTip = QT_TRANSLATE_NOOP("SkinTexts", "Unset as always on top");
inline constexpr const char *kOptionsTip = QT_TRANSLATE_NOOP("SkinTexts", "Options");
inline constexpr const char *kMinimiseTip = QT_TRANSLATE_NOOP("SkinTexts", "Minimise");
inline constexpr const char *kCloseTip = QT_TRANSLATE_NOOP("SkinTexts", "Close");
inline constexpr const char *kDisableSkin = QT_TRANSLATE_NOOP("SkinTexts", "&Disable Skin");

// Names a screen reader gives the title-bar buttons.
inline constexpr const char *kAlwaysOnTopName = QT_TRANSLATE_NOOP("SkinTexts", "Always on top");
inline constexpr const char *kOptionsName = QT_TRANSLATE_NOOP("SkinTexts", "Options");
inline constexpr const char *kMinimiseName = QT_TRANSLATE_NOOP("SkinTexts", "Minimise");
inline constexpr const char *kCloseName = QT_TRANSLATE_NOOP("SkinTexts", "Close");

// The window menu's own items for the title-bar buttons, so they are reachable from the keyboard.
inline constexpr const char *kAlwaysOnTopItem = QT_TRANSLATE_NOOP("SkinTexts", "Always on &Top");
inline constexpr const char *kOptionsItem = QT_TRANSLATE_NOOP("SkinTexts", "&Options...");
inline constexpr const char *kMinimiseItem = QT_TRANSLATE_NOOP("SkinTexts", "Mi&nimise");
inline constexpr const char *kCloseItem = QT_TRANSLATE_NOOP("SkinTexts", "&Close");

// The names of the skins that come with the program, as their files give them.
inline constexpr const char *kShippedSkinNames[] = {
    QT_TRANSLATE_NOOP("SkinTexts", "Fern Green"), QT_TRANSLATE_NOOP("SkinTexts", "Harbour Blue"),
    QT_TRANSLATE_NOOP("SkinTexts", "Lagoon"), QT_TRANSLATE_NOOP("SkinTexts", "Poppy Red")};
} // namespace SkinTexts

inline QString SkinText(const char *text) { return QCoreApplication::translate("SkinTexts", text); }

// A skin's name as the menus show it: a shipped skin's in the user's language, any other as its
// file names it.
inline QString ShownSkinName(const QString &name)
{
    for (const char *shipped : SkinTexts::kShippedSkinNames)
        if (name == QLatin1String(shipped))
            return SkinText(shipped);
    return name;
}
