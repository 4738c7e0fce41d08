/*
 * Checks how ProgramOptions travels between a settings file and memory. The tests write a raw
 * [stubwatch] section in a temporary folder, or start without a file, read it through SettingsFile
 * and ReadProgramSettings, and compare the options; several then call WriteProgramSettings on the
 * same file and look at the lines it leaves. Reading starts from an object that holds the
 * defaults. What a missing, empty or unreadable value does to a field differs by kind: numbers in
 * a range, leading numbers, exact "True", looser truth values, and text.
 */
#include "settings/ProgramSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestProgramSettings : public QObject
{
    Q_OBJECT
private:
    // Writes the given lines below the [stubwatch] header, reads them and returns the options by
    // value. The folder and its file are deleted on return, so a test that needs the file
    // afterwards has to make its own.
    static ProgramOptions readFrom(const QByteArray &section)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stubwatch.ini"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write("[stubwatch]\n" + section);
        // The text may sit in QFile's buffer until the close, and the reader below goes by the
        // path alone.
        f.close();
        ProgramOptions o;
        ReadProgramSettings(SettingsFile(path), o);
        return o;
    }

private Q_SLOTS:
    void noFileKeepsDefaults()
    {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath(QStringLiteral("stubwatch.ini")));
        ProgramOptions o;
        ReadProgramSettings(file, o);
        QCOMPARE(o.iconSpeed, 2);
        QVERIFY(o.soundEffects);
        // The order is key, Alt, Ctrl, Shift: 81 is Q, with Alt and Ctrl on and Shift off.
        QCOMPARE(o.hotKey, (HotKey{81, true, true, false}));
        QCOMPARE(o.viceName, QStringLiteral("Smoking"));
        QVERIFY(!o.windowPlace.top && !o.windowPlace.left && !o.windowWide && !o.windowTall);
        QVERIFY(o.windowVisible);
        QVERIFY(!o.alwaysOnTop);
        QVERIFY(o.milestoneNotifications);
        QVERIFY(o.showMeters);
        // Reading alone must not create the record; only the explicit write below does.
        QVERIFY(!HasFirstStartRecord(file));
        WriteFirstStartRecord(file, OleDate::fromDate(QDate(2026, 12, 15)));
        QVERIFY(HasFirstStartRecord(file));
    }

    void storedValues()
    {
        const ProgramOptions o = readFrom("gIconSpeed=3\nSoundEffects=0\nCkAlt=0\nCkShift=2\nVBHotKey1=116\n"
                                          "gCurrentPoison=Beer\ngCurrentTop= 2355\ngCurrentVisible=true\n"
                                          "gMaxed=-1\n");
        QCOMPARE(o.iconSpeed, 3);
        QVERIFY(!o.soundEffects);
        // CkShift=2 turns Shift on although it is not 1, and CkCtrl is not in the file, so Ctrl
        // stays on by default.
        QCOMPARE(o.hotKey, (HotKey{116, false, true, true}));
        QCOMPARE(o.viceName, QStringLiteral("Beer"));
        QCOMPARE(o.windowPlace.top, std::optional<double>(2355)); // the blank is dropped on reading
        QVERIFY(!o.windowPlace.left);
        QVERIFY(!o.windowVisible); // not exactly "True"
        // -1 counts as true here, while gMaxedUpDown has no line and stays unset, which is not the
        // same as false.
        QCOMPARE(o.windowWide, std::optional<bool>(true));
        QVERIFY(!o.windowTall);
    }

    void outOfRangeKeepsDefaults()
    {
        const ProgramOptions o = readFrom("gIconSpeed=7\nSoundEffects=yes\nCkAlt=\nVBHotKey1=256\nCkCtrl=-3\n"
                                          "gCurrentPoison=\n");
        // 7 is outside the speeds 0 to 3, so the default 2 stays; it is not pulled in to 3.
        QCOMPARE(o.iconSpeed, 2);
        QVERIFY(o.soundEffects);
        QVERIFY(o.hotKey.alt); // empty reads as no number: default
        QVERIFY(o.hotKey.ctrl);
        QCOMPARE(o.hotKey.key, 81);
        QCOMPARE(o.viceName, QStringLiteral("Smoking"));
    }

    // A truth value in any of its written forms; anything else keeps them on.
    void milestoneNotificationsSwitch_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("False") << QByteArray("False") << false;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("True") << QByteArray("True") << true;
        QTest::newRow("unreadable") << QByteArray("off") << true;
    }
    void milestoneNotificationsSwitch()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, on);
        QCOMPARE(readFrom("MilestoneNotifications=" + stored + "\n").milestoneNotifications, on);
    }

    // A hand-edited hot key that is no key code 0..255 keeps Q, and shutdown writes Q back.
    void storedHotKey_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("key");
        QTest::newRow("key code") << QByteArray(" 116 ") << 116;
        QTest::newRow("lowest") << QByteArray("0") << 0;
        QTest::newRow("highest") << QByteArray("255") << 255;
        QTest::newRow("letters") << QByteArray("Q") << 81;
        QTest::newRow("hexadecimal") << QByteArray("0x51") << 81;
        QTest::newRow("empty") << QByteArray("") << 81;
        QTest::newRow("negative") << QByteArray("-1") << 81;
        QTest::newRow("256") << QByteArray("256") << 81;
        QTest::newRow("Q beyond 16 bits") << QByteArray("65617") << 81;
        // Dropping the fraction would give 255, a valid code; the expected 81 shows that the value
        // is refused as 256 is.
        QTest::newRow("rounds past the end") << QByteArray("255.5") << 81;
        QTest::newRow("huge") << QByteArray("1e300") << 81;
        QTest::newRow("not a number") << QByteArray("NaN") << 81;
    }
    void storedHotKey()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, key);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stubwatch.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[stubwatch]\nVBHotKey1=" + stored + "\n");
        f.close();
        SettingsFile file(path);
        ProgramOptions o;
        ReadProgramSettings(file, o);
        QCOMPARE(o.hotKey.key, key);
        WriteProgramSettings(file, o);
        // A refused value is replaced in the file as well: after 256 was read, the key holds 81.
        QCOMPARE(file.ReadValue(QStringLiteral("stubwatch"), QStringLiteral("VBHotKey1"), QString()), QString::number(key));
    }

    // An empty skin is a choice (the desktop's frames), unlike an empty value of any other key.
    void skinChoice_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("poison");
        QTest::newRow("missing") << QByteArray() << "harbour-blue" << "Smoking";
        // Both keys are empty here, yet only the skin takes the empty text; the vice name falls
        // back to its default.
        QTest::newRow("empty") << QByteArray("Skin=\ngCurrentPoison=\n") << "" << "Smoking";
        QTest::newRow("a skin") << QByteArray("Skin=lagoon\n") << "lagoon" << "Smoking";
    }
    void skinChoice()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, skin);
        QFETCH(QString, poison);
        const ProgramOptions o = readFrom(section);
        QCOMPARE(o.skin, skin);
        QCOMPARE(o.viceName, poison);
        // The file is written a second time because readFrom has removed its own.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stubwatch.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[stubwatch]\n" + section);
        f.close();
        // ReadSkinChoice gets the skin without filling a ProgramOptions and must give the same
        // answer for a missing, an empty and a named skin.
        QCOMPARE(ReadSkinChoice(SettingsFile(path)), skin);
    }

    // A stored value read and written straight back: the window's edges as leading numbers, shown
    // and always on top only for exactly "True", the fold state as a truth value or left to start-up.
    void storedFormWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("written");
        // A number that is not negative is written with a blank where the sign would stand, so
        // 2355 has one in front and -120 has none.
        QTest::newRow("top with a blank") << QByteArray("gCurrentTop= 2355") << "gCurrentTop= 2355";
        QTest::newRow("top above the screen") << QByteArray("gCurrentTop=-120") << "gCurrentTop=-120";
        QTest::newRow("left with a tail") << QByteArray("gCurrentLeft=12.5 twips") << "gCurrentLeft= 12.5";
        // Text without a leading number reads as 0 and is written as such, while the empty value
        // in the next row stays unset and is written empty.
        QTest::newRow("left no number") << QByteArray("gCurrentLeft=abc") << "gCurrentLeft= 0";
        QTest::newRow("left empty") << QByteArray("gCurrentLeft=") << "gCurrentLeft=";
        QTest::newRow("shown") << QByteArray("gCurrentVisible=True") << "gCurrentVisible=True";
        QTest::newRow("shown lower case") << QByteArray("gCurrentVisible=true") << "gCurrentVisible=False";
        QTest::newRow("shown minus one") << QByteArray("gCurrentVisible=-1") << "gCurrentVisible=False";
        // Empty keeps the default, shown; other text that is not exactly "True" means hidden.
        QTest::newRow("shown empty") << QByteArray("gCurrentVisible=") << "gCurrentVisible=True";
        QTest::newRow("on top") << QByteArray("gCurrentAlwaysOnTop=True") << "gCurrentAlwaysOnTop=True";
        QTest::newRow("on top upper case") << QByteArray("gCurrentAlwaysOnTop=TRUE") << "gCurrentAlwaysOnTop=False";
        // The fold state takes -1 and a lower-case word, unlike the two switches above. What
        // cannot be read leaves it unset, and the key is then written with no value.
        QTest::newRow("wide minus one") << QByteArray("gMaxed=-1") << "gMaxed=True";
        QTest::newRow("wide lower case") << QByteArray("gMaxed=false") << "gMaxed=False";
        QTest::newRow("tall unreadable") << QByteArray("gMaxedUpDown=maybe") << "gMaxedUpDown=";
    }
    void storedFormWrittenBack()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stubwatch.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[stubwatch]\n" + line + "\n");
        f.close();
        SettingsFile file(path);
        ProgramOptions o;
        ReadProgramSettings(file, o);
        WriteProgramSettings(file, o);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The raw lines are compared whole, since reading through SettingsFile drops the blank
        // after the equals sign. Carriage returns are removed first, so either line ending
        // matches.
        const QStringList lines = QString::fromUtf8(f.readAll()).remove(u'\r').split(u'\n');
        QVERIFY2(lines.contains(written), qPrintable(lines.join(u'|')));
    }

    // The language is named only in a file that names one: a file without the key reads as the
    // desktop's language and is written back without it, as before the key existed.
    void languageWrittenBackOnlyWhenNamed_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("languageLine");
        QTest::newRow("missing") << QByteArray("gIconSpeed=2") << "" << "";
        QTest::newRow("german") << QByteArray("Language=de") << "de" << "Language=de";
        // The stored spelling of the key and the blank before the equals sign stay; the blanks
        // around the value go.
        QTest::newRow("region and blanks") << QByteArray("language = pt_BR ") << "pt_BR" << "language =pt_BR";
        QTest::newRow("empty stays as it was") << QByteArray("Language=") << "" << "Language=";
    }
    void languageWrittenBackOnlyWhenNamed()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, language);
        QFETCH(QString, languageLine);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stubwatch.ini"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[stubwatch]\n" + line + "\n");
        f.close();
        SettingsFile file(path);
        QCOMPARE(ReadLanguageChoice(file), language);
        ProgramOptions o;
        ReadProgramSettings(file, o);
        QCOMPARE(o.language, language);
        WriteProgramSettings(file, o);
        const QStringList written = QString::fromUtf8(file.text()).remove(u'\r').split(u'\n');
        // Filtering without regard to case also catches a second line under another spelling, so
        // the comparison proves that the existing line was reused and none was added.
        const QStringList languageLines = written.filter(QStringLiteral("language"), Qt::CaseInsensitive);
        QCOMPARE(languageLines, languageLine.isEmpty() ? QStringList() : QStringList{languageLine});
    }

    void writesInShutdownOrderAndReadsBack()
    {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath(QStringLiteral("stubwatch.ini")));
        ProgramOptions o;
        o.hotKey.shift = true;
        // Left comes first in the braces and top second, the reverse of their order in the file.
        o.windowPlace = {600, -120};
        o.windowWide = false;
        o.windowTall = true;
        o.milestoneNotifications = false;
        o.showMeters = false;
        WriteProgramSettings(file, o);
        QFile f(file.path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        const QStringList order = {"CkAlt=1", "CkCtrl=1", "CkShift=1", "VBHotKey1=81", "gIconSpeed=2",
                                   "SoundEffects=1", "gCurrentPoison=Smoking", "gCurrentTop=-120",
                                   "gCurrentLeft= 600", "gCurrentVisible=True", "gCurrentAlwaysOnTop=False",
                                   "gMaxed=False", "gMaxedUpDown=True", "MilestoneNotifications=False",
                                   "Skin=harbour-blue", "ShowMeters=0"};
        qsizetype at = 0;
        // Each search starts at the previous hit, so a key that stands too early is not found;
        // indexOf then gives -1, which is below at and fails with the key's name.
        for (const QString &k : order) {
            const qsizetype next = text.indexOf(k, at);
            QVERIFY2(next >= at, qPrintable(k));
            at = next;
        }
        // A fresh object starts from the defaults, and the fields checked below were set to other
        // values, so they can only come from the file.
        ProgramOptions back;
        ReadProgramSettings(file, back);
        QVERIFY(back.hotKey.shift);
        QCOMPARE(back.windowPlace.left, std::optional<double>(600));
        QCOMPARE(back.windowTall, std::optional<bool>(true));
        QVERIFY(!back.milestoneNotifications);
        QVERIFY(!back.showMeters);
    }
};

QTEST_GUILESS_MAIN(TestProgramSettings)
#include "tst_program_settings.moc"
