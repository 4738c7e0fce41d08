#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QLoggingCategory>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcSkin)

// The two kinds of skin the recolouring tells apart.
inline constexpr int kPictureSkinKind = 98; // colours sampled from the skin's picture
inline constexpr int kColourSkinKind = 99;  // background from a colour scheme, text from the file

// How a drawn title bar and the window's edge look.
struct TitleBarColours
{
    QColor background;
    QColor text;
    QColor inactiveBackground;
    QColor inactiveText;
    QColor border;
};

// One skin as its file gives it, picture loaded.
struct Skin
{
    QString id;       // the file's name without ".skin": what the settings file keeps
    QString name;     // what the window menu shows
    QString filePath;
    int kind = 0;
    int colourScheme = 0;
    QColor textColour;
    TitleBarColours titleBar;
    QImage picture;    // kind 98 only
    QRect titlePicture; // the part of the picture laid across the title bar; empty for none
};

// A skin, or why there is none.
struct SkinLoad
{
    std::optional<Skin> skin;
    QString reason; // one line for the log; empty when there is a skin
};

// Files larger than this are not skin files; nothing of them is read.
inline constexpr qint64 kMaxSkinFileBytes = 64 * 1024;

// Whether a skin's picture is read with the file, or only looked for (to list the skins by name).
enum class SkinPicture { Read, LookFor };

// Reads a skin file (format: README, "Skins"). Never throws; a missing, unreadable, truncated or
// malformed file, or a picture that is missing or not a picture, gives no skin and one reason.
// The picture is read in the format its file name's suffix names (".png"), never guessed from its
// contents: guessing tries, and so loads, every image format plugin there is.
SkinLoad LoadSkinFile(const QString &path, SkinPicture picture = SkinPicture::Read);
// The same over a file's bytes; the picture is looked for in baseDir.
SkinLoad ParseSkin(const QByteArray &text, const QString &baseDir, const QString &id,
                   SkinPicture picture = SkinPicture::Read);

// "<program folder>/skins", then the installed data folder "<program folder>/../share/stubwatch/skins".
QStringList DefaultSkinFolders();

// Every loadable "*.skin" file in the folders, sorted by name, its picture looked for but not read;
// a skin id found in an earlier folder hides the same id in a later one. Files that do not load are
// left out.
QList<Skin> ScanSkinFolders(const QStringList &folders);
// The skin of this id in the first folder that has a file for it.
SkinLoad FindSkin(const QString &id, const QStringList &folders);
