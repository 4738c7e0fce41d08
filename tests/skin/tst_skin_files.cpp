/*
 * Follows a skin from text to use: ParseSkin on bytes in memory, LoadSkinFile on a file with its
 * picture beside it, and ScanSkinFolders and FindSkin over whole folders. A load gives either a
 * skin or a reason that says what was wrong, and both outcomes are checked. Two valid texts, one
 * for each kind, are the base, and many of the bad inputs are made by damaging one of them in a
 * single place. The last cases look at the default folders and at the skins in the source tree.
 */
#include "desktop/skin/SkinColours.h"
#include "desktop/DataFolders.h"
#include "desktop/skin/SkinFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kColourSkin = "# a comment\n"
                               "stubwatch-skin = 1\n"
                               "name = Test & Red\n"
                               "kind = 99\n"
                               "colour-scheme = 1\n"
                               "text-colour = #FFFFFF\n"
                               "title-colour = #D93A22\n"
                               "title-text-colour = #fefefe\n"
                               "\n"
                               "border-colour = #A82A17\n";

// Kind 98 loads without text-colour and colour-scheme, since its colours are sampled from the
// picture. The numbers of title-picture are left, top, width and height.
const QByteArray kPictureSkin = "stubwatch-skin = 1\n"
                                "name = Pictured\n"
                                "kind = 98\n"
                                "picture = pic.png\n"
                                "title-picture = 0 0 40 10\n"
                                "title-colour = #0E8A93\n"
                                "title-text-colour = #FFFFFF\n";

// A failed QVERIFY in a helper returns from the helper alone: the case is marked as failed, but
// its caller carries on. The file is closed, and so flushed, when f goes out of scope, before the
// caller reads it.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void writePicture(const QString &path, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(0, 86, 99));
    // The fill supplies the background sample at (29, 29) and this pixel the text sample. A
    // picture 34 wide ends at column 33 and is left plain.
    if (img.valid(34, 48))
        img.setPixelColor(34, 48, QColor(214, 250, 244));
    QVERIFY(img.save(path, "PNG"));
}

} // namespace

class TestSkinFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourSkinFields()
    {
        // The text holds no id, so the caller gives one. An empty path will do because this skin
        // names no picture.
        const SkinLoad load = ParseSkin(kColourSkin, QString(), QStringLiteral("test-red"));
        QVERIFY2(load.skin, qPrintable(load.reason));
        const Skin &s = *load.skin;
        QCOMPARE(s.id, QStringLiteral("test-red"));
        QCOMPARE(s.name, QStringLiteral("Test & Red"));
        QCOMPARE(s.kind, 99);
        QCOMPARE(s.colourScheme, 1);
        QCOMPARE(s.textColour, QColor(255, 255, 255));
        QCOMPARE(s.titleBar.background, QColor(0xD9, 0x3A, 0x22));
        QCOMPARE(s.titleBar.text, QColor(0xFE, 0xFE, 0xFE));
        QCOMPARE(s.titleBar.border, QColor(0xA8, 0x2A, 0x17));
        // Inactive colours left out of the file are made from the active ones.
        QVERIFY(s.titleBar.inactiveBackground.isValid());
        QVERIFY(s.titleBar.inactiveBackground != s.titleBar.background);
        QVERIFY(s.titleBar.inactiveText.isValid());
        QVERIFY(s.picture.isNull());
    }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "empty";
        QTest::newRow("not a skin file") << QByteArray("[stubwatch]\nname = x\n") << "not a skin file";
        QTest::newRow("cut inside the first line") << QByteArray("stubwatch-sk") << "not a skin file";
        QTest::newRow("newer format") << QByteArray("stubwatch-skin = 2\n") << "unsupported skin format version \"2\"";
        // Both text-colour and colour-scheme are gone here, and text-colour is the one to be
        // reported. The row for a missing scheme therefore takes out that line alone.
        QTest::newRow("cut after the kind") << kColourSkin.left(kColourSkin.indexOf("colour-scheme")) << "missing text-colour";
        // The cut leaves #FFF, which QColor would read as white in its short form, so the parser
        // has to insist on six digits.
        QTest::newRow("cut inside a colour") << kColourSkin.left(kColourSkin.indexOf("FFFFFF") + 3)
                                             << "bad text-colour \"#FFF\"";
        QTest::newRow("kind not a number") << QByteArray(kColourSkin).replace("kind = 99", "kind = ninety")
                                           << "bad kind \"ninety\"";
        QTest::newRow("colour by name") << QByteArray(kColourSkin).replace("#D93A22", "red") << "bad title-colour \"red\"";
        QTest::newRow("colour with a letter past F") << QByteArray(kColourSkin).replace("#D93A22", "#D93A2G")
                                                     << "bad title-colour \"#D93A2G\"";
        QTest::newRow("colour with seven digits") << QByteArray(kColourSkin).replace("#D93A22", "#D93A221")
                                                  << "bad title-colour \"#D93A221\"";
        // Seven characters, as many as in #D93A22, so a check of the length alone would let this
        // through.
        QTest::newRow("colour without its mark") << QByteArray(kColourSkin).replace("#D93A22", "D93A221")
                                                 << "bad title-colour \"D93A221\"";
        QTest::newRow("unknown key") << QByteArray(kColourSkin).replace("border-colour", "border-color")
                                     << "line 10: unknown key \"border-color\"";
        QTest::newRow("line without =") << kColourSkin + "oops\n" << "line 11: expected";
        // The length is given because a plain C string would end at the zero byte: 19 bytes for
        // the first line and 3 after it.
        QTest::newRow("binary") << QByteArray("stubwatch-skin = 1\n\0\x01\x02", 22) << "binary";
        QTest::newRow("colour skin without scheme") << QByteArray(kColourSkin).replace("colour-scheme = 1\n", "")
                                                    << "missing colour-scheme";
        QTest::newRow("no name") << QByteArray(kColourSkin).replace("name = Test & Red\n", "") << "missing name";
        QTest::newRow("picture skin without picture") << QByteArray(kPictureSkin).replace("picture = pic.png\n", "")
                                                      << "missing picture";
        // The added marks form one long comment line. The text lacks its other fields too, but the
        // size is what must be reported.
        QTest::newRow("too large") << QByteArray("stubwatch-skin = 1\n") + QByteArray(70000, '#') << "larger than";
    }

    void badInput()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        const SkinLoad load = ParseSkin(text, QDir::tempPath(), QStringLiteral("x"));
        QVERIFY(!load.skin);
        QVERIFY2(load.reason.contains(reason), qPrintable(load.reason));
    }

    void pictureSkin_data()
    {
        QTest::addColumn<QByteArray>("picture"); // "" for none; "png:WxH" for a real picture
        QTest::addColumn<QString>("reason");     // empty when the skin loads
        QTest::newRow("loads") << QByteArray("png:50x50") << QString();
        QTest::newRow("picture missing") << QByteArray() << "picture \"pic.png\" is missing";
        QTest::newRow("not a picture") << QByteArray("this is text") << "picture \"pic.png\" is not a picture";
        // The PNG signature, then the length and type of the first chunk, and nothing more: 8 + 4
        // + 4 = 16 bytes. It starts as a PNG does but cannot be decoded.
        QTest::newRow("truncated picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "is not a picture";
        // The samples reach to column 34 and row 48, hence 35 x 49. The title part, 40 wide, does
        // not fit in this picture either, but the size is what must be reported.
        QTest::newRow("too small to sample") << QByteArray("png:34x60") << "needs at least 35 x 49";
        // Large enough to sample, but the title part needs columns 0 to 39 and the last one here
        // is 38.
        QTest::newRow("title part outside") << QByteArray("png:39x50") << "title-picture 0 0 40 10 lies outside";
    }

    void pictureSkin()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString pic = dir.filePath(QStringLiteral("pic.png"));
        // "png:39x50" is split into 39 and 50 and becomes a real picture of that size. Other bytes
        // are written as they stand, and an empty value writes no file.
        if (picture.startsWith("png:")) {
            const QList<QByteArray> wh = picture.mid(4).split('x');
            writePicture(pic, QSize(wh[0].toInt(), wh[1].toInt()));
        } else if (!picture.isEmpty()) {
            write(pic, picture);
        }
        write(dir.filePath(QStringLiteral("pictured.skin")), kPictureSkin);

        // The skin names its picture without a folder, so this also checks that the picture is
        // looked up beside the skin file. The id is the file name without its suffix.
        const SkinLoad load = LoadSkinFile(dir.filePath(QStringLiteral("pictured.skin")));
        if (reason.isEmpty()) {
            QVERIFY2(load.skin, qPrintable(load.reason));
            QCOMPARE(load.skin->id, QStringLiteral("pictured"));
            QCOMPARE(load.skin->picture.size(), QSize(50, 50));
            QCOMPARE(load.skin->titlePicture, QRect(0, 0, 40, 10));
            const SkinColourPair c = SkinColoursFor(&*load.skin, Qt::white, Qt::black);
            QCOMPARE(c.background, QColor(0, 86, 99));
            QCOMPARE(c.text, QColor(214, 250, 244));
        } else {
            QVERIFY(!load.skin);
            QVERIFY2(load.reason.contains(reason), qPrintable(load.reason));
            QVERIFY2(load.reason.contains(QStringLiteral("pictured.skin")), qPrintable(load.reason));
        }
    }

    // The picture is read in the format its suffix names, never guessed from its contents; listing
    // the skins looks for the picture without reading it.
    void pictureFormatIsItsSuffix_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format"); // what is written there
        QTest::addColumn<QString>("reason");    // empty when the skin loads
        QTest::newRow("png") << "pic.png" << QByteArray("PNG") << QString();
        QTest::newRow("bmp") << "pic.BMP" << QByteArray("BMP") << QString();
        QTest::newRow("png named bmp") << "pic.bmp" << QByteArray("PNG") << "is not a picture";
        QTest::newRow("no suffix") << "pic" << QByteArray("PNG") << "does not name its format";
    }
    void pictureFormatIsItsSuffix()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QImage img(50, 50, QImage::Format_RGB32);
        img.fill(QColor(0, 86, 99));
        // The format is passed explicitly, as save() would otherwise go by the suffix and could
        // not make a PNG named bmp.
        QVERIFY(img.save(dir.filePath(file), format.constData()));
        write(dir.filePath(QStringLiteral("pictured.skin")), QByteArray(kPictureSkin).replace("pic.png", file.toUtf8()));

        const SkinLoad load = LoadSkinFile(dir.filePath(QStringLiteral("pictured.skin")));
        QCOMPARE(bool(load.skin), reason.isEmpty());
        QVERIFY2(load.reason.contains(reason), qPrintable(load.reason));
        const QList<Skin> listed = ScanSkinFolders({dir.path()});
        // A picture name without a suffix can be refused from the skin's text, so that skin is not
        // listed. The PNG named bmp still is, since its mismatch shows only when the picture is
        // read.
        QCOMPARE(listed.size(), reason.startsWith(u"does not") ? 0 : 1);
        for (const Skin &s : listed)
            QVERIFY(s.picture.isNull());
    }

    void fileProblems()
    {
        QTemporaryDir dir;
        const SkinLoad missing = LoadSkinFile(dir.filePath(QStringLiteral("gone.skin")));
        QVERIFY(!missing.skin);
        QVERIFY2(missing.reason.contains(QStringLiteral("gone.skin: it is missing")), qPrintable(missing.reason));

        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.skin")));
        const SkinLoad folder = LoadSkinFile(dir.filePath(QStringLiteral("folder.skin")));
        QVERIFY(!folder.skin);
        QVERIFY2(folder.reason.contains(QStringLiteral("not a file")), qPrintable(folder.reason));

        const QString locked = dir.filePath(QStringLiteral("locked.skin"));
        write(locked, kColourSkin);
        QFile::setPermissions(locked, QFileDevice::Permissions());
        // Missing permissions do not stop root, so reading is tried first. QSKIP leaves the method
        // at once, so checks placed after this point would be skipped as well.
        QFile probe(locked);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission (root)");
        const SkinLoad unreadable = LoadSkinFile(locked);
        QVERIFY(!unreadable.skin);
        QVERIFY2(unreadable.reason.contains(QStringLiteral("cannot be read")), qPrintable(unreadable.reason));
    }

    void foldersAndLookup()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("beside")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("installed")));
        const QDir beside(root.filePath(QStringLiteral("beside")));
        const QDir installed(root.filePath(QStringLiteral("installed")));
        // Both folders hold the id red under different names, and the name tells which file was
        // taken.
        write(beside.filePath(QStringLiteral("red.skin")), QByteArray(kColourSkin).replace("Test & Red", "Red Beside"));
        write(installed.filePath(QStringLiteral("red.skin")), kColourSkin);
        write(installed.filePath(QStringLiteral("blue.skin")),
              QByteArray(kColourSkin).replace("Test & Red", "Blue").replace("colour-scheme = 1", "colour-scheme = 0"));
        write(installed.filePath(QStringLiteral("broken.skin")), "stubwatch-skin = 1\nname = Broken\n");
        write(installed.filePath(QStringLiteral("notes.txt")), kColourSkin);
        const QStringList folders{beside.path(), installed.path()};

        // The earlier folder wins an id; files that do not load, or are not skins, are left out.
        const QList<Skin> skins = ScanSkinFolders(folders);
        // Of the five files two remain. Blue comes first although it lies in the second folder, so
        // the list does not follow the order of the folders.
        QCOMPARE(skins.size(), 2);
        QCOMPARE(skins.at(0).name, QStringLiteral("Blue"));
        QCOMPARE(skins.at(1).name, QStringLiteral("Red Beside"));

        QCOMPARE(FindSkin(QStringLiteral("red"), folders).skin->name, QStringLiteral("Red Beside"));
        QCOMPARE(FindSkin(QStringLiteral("blue"), folders).skin->colourScheme, 0);
        // The scan leaves a broken file out, while a lookup by its id hands on the reason.
        const SkinLoad broken = FindSkin(QStringLiteral("broken"), folders);
        QVERIFY(!broken.skin);
        QVERIFY2(broken.reason.contains(QStringLiteral("missing kind")), qPrintable(broken.reason));
        const SkinLoad unknown = FindSkin(QStringLiteral("green"), folders);
        QVERIFY(!unknown.skin);
        QVERIFY2(unknown.reason.startsWith(QStringLiteral("no skin \"green\" in ")), qPrintable(unknown.reason));
        // A hand-edited id is a name, never a way out of the skin folders.
        write(root.filePath(QStringLiteral("outside.skin")), kColourSkin);
        // The file exists and is valid, and this path would reach it from either folder, so it is
        // the id itself that must be refused.
        QVERIFY(!FindSkin(QStringLiteral("../outside"), folders).skin);
        QVERIFY(!FindSkin(QString(), folders).skin);
    }

    void defaultFolders()
    {
        // Beside the program first, then wherever the data folders are.
        const QString app = QCoreApplication::applicationDirPath();
        const QStringList folders = DefaultSkinFolders();
        QCOMPARE(folders.value(0), app + QStringLiteral("/skins"));
        // cleanPath folds the ".." away: a program in /usr/bin gives /usr/share/stubwatch/skins.
        QVERIFY(folders.contains(QDir::cleanPath(app + QStringLiteral("/../share/stubwatch/skins"))));
        QCOMPARE(folders.size(), DataFolders::searchOrder().size());
    }

    void shippedSkins()
    {
        // The macro is a string literal joined to the path at compile time, so the skins are read
        // from the source tree and not from an installed copy.
        const QString folder = QStringLiteral(STUBWATCH_SOURCE_DIR "/assets/skins");
        struct Expected { const char *id; int kind; QColor background; };
        const Expected expected[] = {
            {"fern-green", 99, QColor(47, 133, 35)},
            {"harbour-blue", 99, QColor(16, 96, 175)},
            {"lagoon", 98, QColor(0, 86, 99)},
            {"poppy-red", 99, QColor(230, 49, 28)},
        };
        // The count must match exactly, so a skin added to that folder needs a row above; one that
        // stops loading is noticed here too.
        QCOMPARE(ScanSkinFolders({folder}).size(), int(std::size(expected)));
        for (const Expected &e : expected) {
            const SkinLoad load = FindSkin(QLatin1String(e.id), {folder});
            QVERIFY2(load.skin, qPrintable(load.reason));
            QCOMPARE(load.skin->kind, e.kind);
            // Each lends the odometers its own colours, never the window's fallback.
            const SkinColourPair c = SkinColoursFor(&*load.skin, QColor(237, 253, 254), Qt::black);
            QCOMPARE(c.background, e.background);
            QVERIFY(c.text != Qt::black);
        }
    }
};

QTEST_GUILESS_MAIN(TestSkinFiles)
#include "tst_skin_files.moc"
