/*
 * Turns "key = value" text files into Skin values and finds such files in the skin folders.
 * LoadSkinFile reads the bytes and passes them to ParseSkin, which first collects all keys and
 * then checks them, so the order of lines after the first entry does not matter. ScanSkinFolders
 * lists what loads without decoding pictures, while FindSkin loads one id with its picture. The
 * first fault ends a load, and its reason travels back in SkinLoad.
 */
#include "desktop/skin/SkinFile.h"

#include "desktop/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>

#include <algorithm>

Q_LOGGING_CATEGORY(lcSkin, "stubwatch.skin")

namespace {

const QString kMagicKey = QStringLiteral("stubwatch-skin");
const QString kSuffix = QStringLiteral(".skin");

// The picture must reach the two pixels the recolouring samples.
constexpr int kMinPictureWidth = 35;
// Pixels count from 0, so sampling x = 34 and y = 48 takes 35 columns and 49 rows. Moving a
// sampled pixel in SkinColours.h means changing these too.
constexpr int kMinPictureHeight = 49;

// A new key needs an entry in keys() as well, or ParseSkin refuses files that use it, and a step
// in ParseSkin that reads its value.
enum class Key { Name, Kind, ColourScheme, TextColour, TitleColour, TitleTextColour, InactiveTitleColour,
                 InactiveTitleTextColour, BorderColour, Picture, TitlePicture };

const QHash<QString, Key> &keys()
{
    static const QHash<QString, Key> k{
        {QStringLiteral("name"), Key::Name},
        {QStringLiteral("kind"), Key::Kind},
        {QStringLiteral("colour-scheme"), Key::ColourScheme},
        {QStringLiteral("text-colour"), Key::TextColour},
        {QStringLiteral("title-colour"), Key::TitleColour},
        {QStringLiteral("title-text-colour"), Key::TitleTextColour},
        {QStringLiteral("inactive-title-colour"), Key::InactiveTitleColour},
        {QStringLiteral("inactive-title-text-colour"), Key::InactiveTitleTextColour},
        {QStringLiteral("border-colour"), Key::BorderColour},
        {QStringLiteral("picture"), Key::Picture},
        {QStringLiteral("title-picture"), Key::TitlePicture},
    };
    return k;
}

// The length and "#" are tested first because QColor::fromString also takes colour names and other
// digit counts, which this format does not allow.
std::optional<QColor> colourValue(const QString &text)
{
    // "#RRGGBB" read by hand: a regular expression here would bring in, at every start, the
    // compiler of regular expressions and about half a megabyte of its code.
    if (text.size() != 7 || text.front() != u'#')
        return std::nullopt;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return std::nullopt;
    }
    return QColor::fromString(text);
}

// Decimal only; text that is empty, has trailing letters or overflows an int gives nullopt rather
// than 0.
std::optional<int> intValue(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Four numbers, x y width height, parted by one or more spaces: "0 0 120 24" is a rectangle, while
// "0 0 120" and "0 0 0 24" are refused.
std::optional<QRect> rectValue(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        const auto n = intValue(parts.at(i));
        if (!n || *n < 0)
            return std::nullopt;
        v[i] = *n;
    }
    if (v[2] == 0 || v[3] == 0)
        return std::nullopt;
    return QRect(v[0], v[1], v[2], v[3]);
}

// The inactive title bar when the file names none: the active colours, faded toward grey.
QColor faded(const QColor &c, const QColor &toward, double amount)
{
    // Each channel moves the given share of the way to the target: 100 toward 200 by 0.6 gives
    // 160. An amount of 0 keeps the colour and 1 gives the target.
    return QColor::fromRgbF(float(c.redF() + (toward.redF() - c.redF()) * amount),
                            float(c.greenF() + (toward.greenF() - c.greenF()) * amount),
                            float(c.blueF() + (toward.blueF() - c.blueF()) * amount));
}

SkinLoad failed(const QString &reason)
{
    return SkinLoad{std::nullopt, reason};
}

} // namespace

SkinLoad ParseSkin(const QByteArray &bytes, const QString &baseDir, const QString &id, SkinPicture picture)
{
    // LoadSkinFile reads at most one byte over the limit, so 65536 bytes pass and a longer file
    // arrives here as 65537 and is refused.
    if (bytes.size() > kMaxSkinFileBytes)
        return failed(QStringLiteral("not a skin file: larger than %1 bytes").arg(kMaxSkinFileBytes));
    // This also turns away UTF-16 text, whose plain Latin letters each carry a zero byte.
    if (bytes.contains('\0'))
        return failed(QStringLiteral("not a skin file: binary data"));

    QHash<Key, QString> values;
    bool sawMagic = false;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also removes the carriage return that splitting at "\n" leaves on files with
        // Windows line ends.
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        // Only a "#" at the start of a line makes a comment, so the one in "text-colour = #102030"
        // stays part of the value.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The first "=" divides the line and later ones belong to the value: "name = a=b" gives
        // the name "a=b".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? line : line.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        // The format line must come before every other entry; only blank lines and comments may
        // precede it. A second one is refused further down as an unknown key.
        if (!sawMagic) {
            if (key != kMagicKey || eq < 0)
                return failed(QStringLiteral("not a skin file: it must begin with \"%1 = 1\"").arg(kMagicKey));
            if (value != QLatin1String("1"))
                return failed(QStringLiteral("unsupported skin format version \"%1\"").arg(value));
            sawMagic = true;
            continue;
        }
        if (eq < 0)
            return failed(QStringLiteral("line %1: expected \"key = value\"").arg(i + 1));
        const auto k = keys().constFind(key);
        if (k == keys().constEnd())
            return failed(QStringLiteral("line %1: unknown key \"%2\"").arg(i + 1).arg(key));
        // A key given twice keeps its last value.
        values.insert(*k, value);
    }
    if (!sawMagic)
        return failed(QStringLiteral("not a skin file: it is empty"));

    const auto missing = [](const char *key) { return failed(QStringLiteral("missing %1").arg(QLatin1String(key))); };
    const auto bad = [](const char *key, const QString &value) {
        return failed(QStringLiteral("bad %1 \"%2\"").arg(QLatin1String(key), value));
    };
    struct ColourKey { Key key; const char *name; QColor *into; bool required; };

    Skin skin;
    skin.id = id;
    skin.name = values.value(Key::Name);
    if (skin.name.isEmpty())
        return missing("name");
    // Asks for the key's presence, not its value, so "kind =" is reported as bad and an absent
    // line as missing.
    if (!values.contains(Key::Kind))
        return missing("kind");
    const auto kind = intValue(values.value(Key::Kind));
    if (!kind)
        return bad("kind", values.value(Key::Kind));
    skin.kind = *kind;

    // Built only after skin.kind is set, since the first row's requirement depends on it. The
    // pointers lead into the local skin, so the loop below fills it directly.
    const ColourKey colours[] = {
        // A picture skin takes its text colour from the picture.
        {Key::TextColour, "text-colour", &skin.textColour, skin.kind != kPictureSkinKind},
        {Key::TitleColour, "title-colour", &skin.titleBar.background, true},
        {Key::TitleTextColour, "title-text-colour", &skin.titleBar.text, true},
        {Key::InactiveTitleColour, "inactive-title-colour", &skin.titleBar.inactiveBackground, false},
        {Key::InactiveTitleTextColour, "inactive-title-text-colour", &skin.titleBar.inactiveText, false},
        {Key::BorderColour, "border-colour", &skin.titleBar.border, false},
    };
    // An optional colour that is absent stays an invalid QColor, which is how the defaults below
    // know to step in; one that is present but malformed still fails the load.
    for (const ColourKey &c : colours) {
        if (!values.contains(c.key)) {
            if (c.required)
                return missing(c.name);
            continue;
        }
        const auto colour = colourValue(values.value(c.key));
        if (!colour)
            return bad(c.name, values.value(c.key));
        *c.into = *colour;
    }
    TitleBarColours &bar = skin.titleBar;
    // The background comes before the text, because the inactive text fades toward the inactive
    // background and needs it filled in.
    if (!bar.inactiveBackground.isValid())
        bar.inactiveBackground = faded(bar.background, QColor(200, 200, 200), 0.6);
    if (!bar.inactiveText.isValid())
        bar.inactiveText = faded(bar.text, bar.inactiveBackground, 0.35);
    // A factor of 130 divides the brightness by 1.3, so a value of 130 becomes 100.
    if (!bar.border.isValid())
        bar.border = bar.background.darker(130);

    // The number's range is not checked here: SkinColoursFor copes with an unknown scheme. For
    // other kinds the key is accepted but its value is not looked at.
    if (skin.kind == kColourSkinKind) {
        if (!values.contains(Key::ColourScheme))
            return missing("colour-scheme");
        const auto scheme = intValue(values.value(Key::ColourScheme));
        if (!scheme)
            return bad("colour-scheme", values.value(Key::ColourScheme));
        skin.colourScheme = *scheme;
    }

    // Any kind of skin may name a picture and then it must exist, but only a picture skin has to
    // have one and has to meet the minimum size.
    if (values.contains(Key::Picture)) {
        const QString file = values.value(Key::Picture);
        if (file.isEmpty())
            return missing("picture");
        const QString path = QDir(baseDir).filePath(file);
        if (!QFileInfo::exists(path))
            return failed(QStringLiteral("picture \"%1\" is missing").arg(file));
        // The suffix in lower case serves as the format name, so "bar.PNG" is read as "png".
        const QByteArray format = QFileInfo(file).suffix().toLower().toLatin1();
        if (format.isEmpty())
            return failed(QStringLiteral("picture \"%1\" does not name its format (as \".png\" does)").arg(file));
        if (picture == SkinPicture::Read) {
            QImageReader reader(path, format);
            reader.setAutoDetectImageFormat(false);
            skin.picture = reader.read();
            if (skin.picture.isNull())
                return failed(QStringLiteral("picture \"%1\" is not a picture (%2)").arg(file, reader.errorString()));
        }
        if (picture == SkinPicture::Read && skin.kind == kPictureSkinKind
            && (skin.picture.width() < kMinPictureWidth || skin.picture.height() < kMinPictureHeight))
            return failed(QStringLiteral("picture \"%1\" is %2 x %3 pixels; a picture skin needs at least %4 x %5")
                              .arg(file)
                              .arg(skin.picture.width())
                              .arg(skin.picture.height())
                              .arg(kMinPictureWidth)
                              .arg(kMinPictureHeight));
    } else if (skin.kind == kPictureSkinKind) {
        return missing("picture");
    }

    if (values.contains(Key::TitlePicture)) {
        const auto rect = rectValue(values.value(Key::TitlePicture));
        if (!rect)
            return bad("title-picture", values.value(Key::TitlePicture));
        // When skins are only listed the picture's size is unknown, so the rectangle goes
        // unchecked; such a skin can appear in the list and still fail when it is loaded in full.
        // Without a picture key the entry fails in both modes.
        const bool unread = picture == SkinPicture::LookFor && values.contains(Key::Picture);
        // In a picture 100 wide and 50 high, "60 0 40 50" just fits and "61 0 40 50" does not.
        if (!unread && (skin.picture.isNull() || !skin.picture.rect().contains(*rect)))
            return failed(QStringLiteral("title-picture %1 lies outside the picture").arg(values.value(Key::TitlePicture)));
        skin.titlePicture = *rect;
    }
    return SkinLoad{skin, QString()};
}

SkinLoad LoadSkinFile(const QString &path, SkinPicture picture)
{
    const QFileInfo info(path);
    // Puts the path in front of a failure's reason and passes a loaded skin through untouched.
    const auto withFile = [&path](SkinLoad load) {
        if (!load.skin)
            load.reason = QStringLiteral("skin file %1: %2").arg(QDir::toNativeSeparators(path), load.reason);
        return load;
    };
    QFile file(path);
    if (!info.exists())
        return withFile(failed(QStringLiteral("it is missing")));
    if (!info.isFile())
        return withFile(failed(QStringLiteral("not a file")));
    if (!file.open(QIODevice::ReadOnly))
        return withFile(failed(QStringLiteral("cannot be read (%1)").arg(file.errorString())));
    // One byte past the limit tells a large file without reading it all.
    const QByteArray bytes = file.read(kMaxSkinFileBytes + 1);
    // A read that fails part way can still return some bytes, so the error is checked before they
    // are parsed.
    if (file.error() != QFileDevice::NoError)
        return withFile(failed(QStringLiteral("cannot be read (%1)").arg(file.errorString())));
    QString id = info.fileName();
    if (id.endsWith(kSuffix))
        id.chop(kSuffix.size());
    // The skin file's own folder is the base, so a relative picture name does not depend on the
    // working directory.
    return withFile(ParseSkin(bytes, info.absolutePath(), id, picture));
}

// Keeps the order of DataFolders::searchOrder(), which decides whose file wins when two folders
// hold the same id.
QStringList DefaultSkinFolders()
{
    QStringList folders;
    for (const QString &data : DataFolders::searchOrder())
        folders.append(QDir::cleanPath(data + u'/' + DataFolders::kSkinsFolder));
    return folders;
}

QList<Skin> ScanSkinFolders(const QStringList &folders)
{
    QList<Skin> skins;
    QSet<QString> seen;
    for (const QString &folder : folders) {
        // Filtered by hand: a name filter is a regular expression for QDir (see colourValue).
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &f : files) {
            if (!f.endsWith(kSuffix, Qt::CaseInsensitive))
                continue;
            const QString id = f.chopped(kSuffix.size());
            if (seen.contains(id))
                continue;
            // Marked before loading, so a broken file still hides the same id in later folders,
            // just as FindSkin stops at the first file it meets.
            seen.insert(id);
            SkinLoad load = LoadSkinFile(QDir(folder).filePath(f), SkinPicture::LookFor);
            if (load.skin)
                skins.append(*load.skin);
        }
    }
    // Stable, so skins whose names compare equal stay in folder order and, within a folder, in
    // file name order.
    std::stable_sort(skins.begin(), skins.end(),
                     [](const Skin &a, const Skin &b) { return a.name.localeAwareCompare(b.name) < 0; });
    return skins;
}

SkinLoad FindSkin(const QString &id, const QStringList &folders)
{
    // The id comes from the settings file: a plain file name, never a path.
    const bool plain = !id.isEmpty() && !id.startsWith(QLatin1Char('.')) && !id.contains(QLatin1Char('/'))
                       && !id.contains(QLatin1Char('\\'));
    // An id that is not a plain name skips the search and gets the same "no skin" reason as one
    // that was not found.
    if (plain) {
        for (const QString &folder : folders) {
            const QString path = QDir(folder).filePath(id + kSuffix);
            if (QFileInfo::exists(path))
                return LoadSkinFile(path);
        }
    }
    QStringList shown;
    for (const QString &f : folders)
        shown << QDir::toNativeSeparators(f);
    return failed(QStringLiteral("no skin \"%1\" in %2").arg(id, shown.join(QStringLiteral(", "))));
}
