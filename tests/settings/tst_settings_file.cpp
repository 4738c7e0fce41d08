/*
 * Tests SettingsFile, a store of keys and values in an INI file, by comparing what it reads and
 * the exact bytes it leaves on disk. The table-driven tests put raw bytes into a file, make one
 * call and look at the result. Tests of simultaneous saves, failing saves and killed saves start a
 * separate program, SETTINGS_WRITER, and judge it by its output, its exit code and the files left
 * behind. All of them work inside one temporary folder, so each test uses file names of its own
 * and removes or overwrites what an earlier row left there.
 */
#include "settings/SettingsFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives the same empty result as an empty one, so comparisons with
// non-empty content catch both.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failing check in here returns from this helper only: the test is marked as failed, but its
// caller runs on. The file is closed on return, so the bytes are on disk for the next reader.
void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. If
// stat() fails, the zeroed struct gives 0, which matches none of the modes the tests ask for.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// Hidden and system entries are listed too, so that a temporary or lock file left beside the
// settings file shows up even if its name starts with a dot.
QStringList entriesOf(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Slots ending in _data are not tests: Qt Test calls each of them to fill the table for the slot
// of the same name without the ending.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void writing_data();
    void writing();
    void writtenValuesReadBack_data();
    void writtenValuesReadBack();
    void unusableNamesAreRefused();
    void oddLinesAreToldWhenAsked();
    void everyReadSeesTheDisk();
    void largeFiles_data();
    void largeFiles();
    void oversizedFileIsLeftAlone();
    void linkedFileStaysLinked();
    void twoCopiesSavingAtOnce();
    void defaultPath_data();
    void defaultPath();
    void createdForTheUserAlone();
    void failedWrite_data();
    void failedWrite();
    void failureToldOncePerRun_data();
    void failureToldOncePerRun();
    void killedWhileSaving();

private:
    // Lives as long as the test object and is deleted with it, so files of one test are still
    // there for the next.
    QTemporaryDir m_dir;
};

void TestSettingsFile::reading_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file at all
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QString d = QStringLiteral("<default>");
    // The cut at 198 falls inside the 200 a's, so a single b in the result would show that it came
    // too late.
    const QByteArray long250 = QByteArray(200, 'a') + QByteArray(50, 'b');
    QTest::newRow("no file") << QByteArray() << "stubwatch" << "gIconSpeed" << d;
    // Empty but not null, so reading() does create a file here, unlike in the row above.
    QTest::newRow("empty file") << QByteArray("") << "stubwatch" << "gIconSpeed" << d;
    QTest::newRow("no section") << QByteArray("[Beer]\ngIconSpeed=3\n") << "stubwatch" << "gIconSpeed" << d;
    QTest::newRow("no key") << QByteArray("[stubwatch]\nCkAlt=1\n") << "stubwatch" << "gIconSpeed" << d;
    // A key without a value is an answer of its own; the default is only for a key that is not
    // there.
    QTest::newRow("present but empty") << QByteArray("[stubwatch]\ngCurrentTop=\n") << "stubwatch" << "gCurrentTop" << "";
    QTest::newRow("blank before position") << QByteArray("[stubwatch]\ngCurrentTop= 2355\n") << "stubwatch" << "gCurrentTop" << "2355";
    QTest::newRow("negative position") << QByteArray("[stubwatch]\ngCurrentTop=-120\n") << "stubwatch" << "gCurrentTop" << "-120";
    QTest::newRow("lower-case true kept") << QByteArray("[stubwatch]\ngCurrentVisible=true\n") << "stubwatch" << "gCurrentVisible" << "true";
    QTest::newRow("minus one kept") << QByteArray("[stubwatch]\ngMaxed=-1\n") << "stubwatch" << "gMaxed" << "-1";
    QTest::newRow("250 characters give 198") << "[s]\nk=" + long250 + "\n" << "s" << "k" << QString::fromLatin1(long250.left(198));
    // Each of these letters takes two bytes in UTF-8, so a cut counted in bytes would leave 99 of
    // them.
    QTest::newRow("198 counts characters, not bytes")
        << "[s]\nk=" + QString(250, QChar(0xE9)).toUtf8() << "s" << "k" << QString(198, QChar(0xE9));
    // Cutting first would keep the opening quote, lose the closing one and leave only 197 of the
    // a's.
    QTest::newRow("quotes dropped before the cut") << "[s]\nk=\"" + long250 + "\"" << "s" << "k" << QString::fromLatin1(long250.left(198));
    QTest::newRow("section in capitals") << QByteArray("[SMOKING]\nCigarettes=20\n") << "Smoking" << "Cigarettes" << "20";
    QTest::newRow("key in other case") << QByteArray("[Smoking]\ncigarettes=20\n") << "Smoking" << "CIGARETTES" << "20";
    // Case is ignored beyond ASCII as well, so comparing bytes or folding only A to Z would not
    // find this key.
    QTest::newRow("non-ASCII names by case") << QByteArray("[ÄPFEL]\nGRÜN=5\n") << "äpfel" << "grün" << "5";
    QTest::newRow("double quotes") << QByteArray("[s]\nk=\"Grams\"\n") << "s" << "k" << "Grams";
    QTest::newRow("single quotes") << QByteArray("[s]\nk='Grams'\n") << "s" << "k" << "Grams";
    // Blanks are trimmed outside the quotes first, then the pair is dropped, and nothing is
    // trimmed after that. Quotes are therefore the way to keep blanks at the ends of a value.
    QTest::newRow("blanks inside quotes kept") << QByteArray("[s]\nk=  \" a b \"  \n") << "s" << "k" << " a b ";
    QTest::newRow("only one pair dropped") << QByteArray("[s]\nk=\"\"x\"\"\n") << "s" << "k" << "\"x\"";
    QTest::newRow("unpaired quote kept") << QByteArray("[s]\nk=\"Grams\n") << "s" << "k" << "\"Grams";
    QTest::newRow("mixed quotes kept") << QByteArray("[s]\nk=\"Grams'\n") << "s" << "k" << "\"Grams'";
    // A single quote character is both first and last in the value; it must not count as a pair.
    QTest::newRow("lone quote kept") << QByteArray("[s]\nk=\"\n") << "s" << "k" << "\"";
    QTest::newRow("blanks around names") << QByteArray("[ s ]\n\t k \t=\tv w\t\n") << "s" << "k" << "v w";
    QTest::newRow("equals in value") << QByteArray("[s]\nk=a=b\n") << "s" << "k" << "a=b";
    QTest::newRow("first of duplicates") << QByteArray("[s]\nk=1\nk=2\n") << "s" << "k" << "1";
    // Sections with the same name, in any case, act as one: b is not in the first [s], the b of
    // [t] does not count, and the search goes on into [S].
    QTest::newRow("repeated section") << QByteArray("[s]\na=1\n[t]\nb=2\n[S]\nb=3\n") << "s" << "b" << "3";
    QTest::newRow("CRLF") << QByteArray("[s]\r\nk=v\r\n") << "s" << "k" << "v";
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[s]\nk=v\n") << "s" << "k" << "v";
    QTest::newRow("no final newline") << QByteArray("[s]\nk=v") << "s" << "k" << "v";
    QTest::newRow("comment is no key") << QByteArray("[s]\n;k=1\n#k=2\n") << "s" << "k" << d;
    QTest::newRow("key before any section") << QByteArray("k=1\n[s]\n") << "s" << "k" << d;
    // The broken header does not end the section before it, so k still belongs to [s].
    QTest::newRow("bracket without close is no section")
        << QByteArray("[s]\n[broken\nk=1\n") << "s" << "k" << "1";
    QTest::newRow("junk lines skipped")
        << QByteArray("\x01\x02\xff\xfe\n[s]\nno equals here\n=orphan\n\x80\x81=\x82\nk=v\n") << "s" << "k" << "v";
    // Only a U+FEFF at the very start is a byte order mark. Later ones are part of the key or the
    // value, and trimming must not take them for blanks.
    QTest::newRow("U+FEFF inside the file is kept") << QByteArray("[s]\n\xEF\xBB\xBFk=\xEF\xBB\xBFv\n") << "s"
                                                    << QStringLiteral("\uFEFFk") << QStringLiteral("\uFEFFv");
    QTest::newRow("value with invalid UTF-8") << QByteArray("[s]\nk=a\xffz\n") << "s" << "k" << QStringLiteral("a\uFFFDz");
    // The line "=1" has an empty name, but it is not a key that can be asked for.
    QTest::newRow("empty key asked") << QByteArray("[s]\n=1\n") << "s" << "" << d;
}

// The rows share one path, so the file of the row before is removed first; otherwise the "no file"
// row could find an old one.
void TestSettingsFile::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString path = m_dir.filePath(QStringLiteral("read.ini"));
    QFile::remove(path);
    if (!file.isNull())
        writeRaw(path, file);
    QCOMPARE(SettingsFile(path).ReadValue(section, key, QStringLiteral("<default>")), expected);
}

void TestSettingsFile::writing_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("keyValues");
    QTest::addColumn<QByteArray>("after");

    // Has one of each thing that a save must not touch: comments, a line that is no key, an
    // unknown key with odd spacing, and blank lines between and after the sections.
    const QByteArray kept = "; stubwatch settings\n"
                            "[stubwatch]\n"
                            "gIconSpeed=1\n"
                            "  odd line without equals\n"
                            "UnknownKey = kept  \n"
                            "\n"
                            "[Smoking]\n"
                            "Cigarettes=20\n"
                            "; a note\n"
                            "\n";
    QTest::newRow("file created")
        << QByteArray() << "stubwatch" << QStringList{"gIconSpeed", "2"} << QByteArray("[stubwatch]\ngIconSpeed=2\n");
    QTest::newRow("value replaced, all else kept")
        << kept << "stubwatch" << QStringList{"gIconSpeed", "3"} << QByteArray(kept).replace("gIconSpeed=1", "gIconSpeed=3");
    // The new key goes below the last line that is not blank, so the empty line that separates the
    // sections stays between them.
    QTest::newRow("new key after the section's last line")
        << kept << "stubwatch" << QStringList{"CkAlt", "1"}
        << QByteArray(kept).replace("UnknownKey = kept  \n", "UnknownKey = kept  \nCkAlt=1\n");
    QTest::newRow("new key after a trailing comment")
        << kept << "Smoking" << QStringList{"Slippage", "0"} << QByteArray(kept).replace("; a note\n", "; a note\nSlippage=0\n");
    // This file already ends in a blank line, so no further one is added before the header. The
    // next row has none and gets one.
    QTest::newRow("new section at the end") << kept << "Beer" << QStringList{"Cigarettes", "6"} << kept + "[Beer]\nCigarettes=6\n";
    QTest::newRow("new section after a non-blank last line")
        << QByteArray("[a]\nx=1\n") << "b" << QStringList{"y", "2"} << QByteArray("[a]\nx=1\n\n[b]\ny=2\n");
    // The unfinished last line is ended first, then comes the separating blank line; without the
    // first step the header would be glued to "x=1".
    QTest::newRow("no final newline, new section")
        << QByteArray("[a]\nx=1") << "b" << QStringList{"y", "2"} << QByteArray("[a]\nx=1\n\n[b]\ny=2\n");
    QTest::newRow("no final newline, new key")
        << QByteArray("[a]\nx=1") << "a" << QStringList{"y", "2"} << QByteArray("[a]\nx=1\ny=2\n");
    // A replaced value does not gain a line end that its line did not have.
    QTest::newRow("no final newline, replaced")
        << QByteArray("[a]\nx=1") << "a" << QStringList{"x", "22"} << QByteArray("[a]\nx=22");
    // Names already in the file keep their spelling, while a key that is new is written as the
    // caller spells it.
    QTest::newRow("section matched by case")
        << QByteArray("[SMOKING]\nCIGARETTES=20\n") << "Smoking" << QStringList{"Cigarettes", "15", "Slippage", "1"}
        << QByteArray("[SMOKING]\nCIGARETTES=15\nSlippage=1\n");
    // Everything up to and including the "=" is kept. The old value goes with the blanks around
    // it, so the space after the "=" and the one at the end vanish.
    QTest::newRow("key spelling and spacing kept")
        << QByteArray("[a]\n  X = 1 \n") << "a" << QStringList{"x", "2"} << QByteArray("[a]\n  X =2\n");
    // The added w gets CRLF like the lines around it, while the last line keeps its plain LF: line
    // ends are not made uniform.
    QTest::newRow("CRLF kept, new lines in CRLF")
        << QByteArray("[a]\r\nx=1\r\n; note\r\n\r\n[b]\r\ny=1\n") << "a" << QStringList{"x", "5", "w", "6"}
        << QByteArray("[a]\r\nx=5\r\n; note\r\nw=6\r\n\r\n[b]\r\ny=1\n");
    QTest::newRow("BOM kept") << QByteArray("\xEF\xBB\xBF[a]\nx=1\n") << "a" << QStringList{"x", "2"}
                              << QByteArray("\xEF\xBB\xBF[a]\nx=2\n");
    QTest::newRow("BOM only file") << QByteArray("\xEF\xBB\xBF") << "a" << QStringList{"x", "2"}
                                   << QByteArray("\xEF\xBB\xBF[a]\nx=2\n");
    // Of the two x lines only the first changes, the one that reading finds. y is replaced where
    // it stands, in the second section, and z, which is nowhere yet, goes to the end of the first.
    QTest::newRow("first of repeated sections and keys")
        << QByteArray("[a]\nx=1\nx=9\n\n[b]\n[A]\ny=1\n") << "a" << QStringList{"x", "2", "y", "3", "z", "4"}
        << QByteArray("[a]\nx=2\nx=9\nz=4\n\n[b]\n[A]\ny=3\n");
    QTest::newRow("junk kept byte for byte")
        << QByteArray("\x01\xff junk\n[a\n[a]\n=orphan\n\x80\x81\n") << "a" << QStringList{"k", "v"}
        << QByteArray("\x01\xff junk\n[a\n[a]\n=orphan\n\x80\x81\nk=v\n");
    // k and K are one key, so a single line is written, with the spelling of the first and the
    // value of the last.
    QTest::newRow("same key twice: last wins")
        << QByteArray() << "a" << QStringList{"k", "1", "K", "2"} << QByteArray("[a]\nk=2\n");
    // CR and LF each turn into one blank, hence two here. A raw break would end the line and turn
    // the rest of the value into a line of its own.
    QTest::newRow("line break stored as blank")
        << QByteArray() << "a" << QStringList{"k", "one\r\ntwo"} << QByteArray("[a]\nk=one  two\n");
    // Writing neither trims nor adds quotes. Blanks and quotes like these reach the disk but are
    // dropped again by the next read.
    QTest::newRow("value stored as given")
        << QByteArray() << "Duri-r-ezare <tm>" << QStringList{"gCurrentvice", " \"Gräms\" "}
        << QByteArray("[Duri-r-ezare <tm>]\ngCurrentvice= \"Gräms\" \n");
}

void TestSettingsFile::writing()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QStringList, keyValues);
    QFETCH(QByteArray, after);
    const QString path = m_dir.filePath(QStringLiteral("write.ini"));
    QFile::remove(path);
    if (!before.isNull())
        writeRaw(path, before);
    SettingsFile file(path);
    SettingsFile::KeyValues values;
    // The table holds names and values in one flat list: even positions are keys and the next one
    // is the value.
    for (int i = 0; i + 1 < keyValues.size(); i += 2)
        values.append({keyValues[i], keyValues[i + 1]});
    // One pair goes through WriteValue and several through WriteValues, so the table covers both
    // calls.
    if (values.size() == 1)
        file.WriteValue(section, values[0].first, values[0].second);
    else
        file.WriteValues(section, values);
    QVERIFY(!file.lastWriteFailed());
    QCOMPARE(readAll(path), after);
}

// Shows that a round trip may lose something: the value is stored as given, but reading trims
// blanks, drops one pair of quotes and cuts at 198 characters.
void TestSettingsFile::writtenValuesReadBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Grams" << "Grams";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blanks dropped") << "  x y  " << "x y";
    QTest::newRow("quotes dropped") << "'x'" << "x";
    QTest::newRow("non-ASCII") << "M&Ms € 🍫" << "M&Ms € 🍫";
    QTest::newRow("semicolon and brackets") << "; [x] = y" << "; [x] = y";
    QTest::newRow("long value cut") << QString(300, u'z') << QString(198, u'z');
}

// The file stays from row to row, so each row but the first replaces an old value. Section and key
// are asked for in another case than they were written in.
void TestSettingsFile::writtenValuesReadBack()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    const QString path = m_dir.filePath(QStringLiteral("back.ini"));
    SettingsFile file(path);
    file.WriteValue(QStringLiteral("M&Ms"), QStringLiteral("PricePerPack"), value);
    QCOMPARE(file.ReadValue(QStringLiteral("m&ms"), QStringLiteral("pricePerPack"), QStringLiteral("<default>")), expected);
}

void TestSettingsFile::unusableNamesAreRefused()
{
    const QString path = m_dir.filePath(QStringLiteral("names.ini"));
    QFile::remove(path);
    writeRaw(path, "[a]\nk=1\n");
    SettingsFile file(path);
    // Each of these would be read back as something else: "]" ends the header early, "=" splits
    // the key, a leading "[" or ";" makes the line no key, and a line break makes two lines of
    // one.
    const QList<std::pair<QString, QString>> bad = {{"a]b", "k"}, {"", "k"}, {"a", "k=x"}, {"a", ""},
                                                    {"a", "[k"}, {"a", ";k"}, {"a\nb", "k"}, {"a", "k\nx"}};
    for (const auto &[section, key] : bad) {
        file.WriteValue(section, key, QStringLiteral("v"));
        QVERIFY2(file.lastWriteFailed(), qPrintable(section + u'/' + key));
    }
    QCOMPARE(readAll(path), QByteArray("[a]\nk=1\n"));
    // A good save after the refused ones must clear the failure flag.
    file.WriteValue(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("2"));
    QVERIFY(!file.lastWriteFailed());
}

// With the category's debug output on, each line a hand edit got wrong is named once, with the
// file and the line.
void TestSettingsFile::oddLinesAreToldWhenAsked()
{
    const QString path = m_dir.filePath(QStringLiteral("odd.ini"));
    writeRaw(path, "[stubwatch]\ngIconSpeed 3\n[Smoking\nCkAlt=1\n");
    // Static because a message handler is a plain function pointer, so the lambda may not capture
    // anything. It is cleared since it outlives the call.
    static QStringList told;
    told.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("stubwatch.settings.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &c, const QString &m) {
        told.append(QString::fromLatin1(c.category) + u' ' + m);
    });
    const SettingsFile settings(path);
    const QString alt = settings.ReadValue(QStringLiteral("stubwatch"), QStringLiteral("CkAlt"), QString());
    const QString speed = settings.ReadValue(QStringLiteral("stubwatch"), QStringLiteral("gIconSpeed"), QStringLiteral("2"));
    // The old handler goes back before the first comparison: a failing QCOMPARE leaves the
    // function at once, and this handler would then go on swallowing messages.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    // CkAlt stands below the broken "[Smoking" and still belongs to [stubwatch]. The line
    // "gIconSpeed 3" has no "=", so the default of 2 is returned.
    QCOMPARE(alt, QStringLiteral("1"));
    QCOMPARE(speed, QStringLiteral("2"));
    QCOMPARE(told, QStringList({QStringLiteral("stubwatch.settings %1:2: no \"=\": not a key").arg(path),
                                QStringLiteral("stubwatch.settings %1:3: \"[\" without \"]\": neither a section nor a key").arg(path)}));
}

// Another copy of the program, or the user, may change the file at any moment, also without
// changing its size; a read never answers from an outdated copy.
void TestSettingsFile::everyReadSeesTheDisk()
{
    const QString path = m_dir.filePath(QStringLiteral("shared.ini"));
    QFile::remove(path);
    // The reader's clock runs on at the test's word: a file left alone for a while takes no wait.
    qint64 leftAlone = 0;
    // The second argument is the reader's clock. The lambda holds leftAlone by reference, so
    // raising it later moves the reader's time ahead without any sleep.
    SettingsFile reader(path, [&] { return DurableFile::wallClockSeconds() + leftAlone; }), writer(path);
    QCOMPARE(reader.ReadValue(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("none")), QStringLiteral("none"));
    for (int i = 0; i < 50; ++i) {
        // One digit each time, so the file size stays the same between saves and cannot give the
        // change away.
        const QString v = QString::number(i % 10);
        writer.WriteValue(QStringLiteral("s"), QStringLiteral("k"), v);
        QCOMPARE(reader.ReadValue(QStringLiteral("s"), QStringLiteral("k"), QString()), v);
    }
    // A file left alone for a while, then changed in place with the same size.
    leftAlone = 10;
    // The last round wrote 49 % 10 = 9. Reading twice, with the clock ten seconds on, gives the
    // reader every chance to hold on to what it knows before the file changes.
    QCOMPARE(reader.ReadValue(QStringLiteral("s"), QStringLiteral("k"), QString()), QStringLiteral("9"));
    QCOMPARE(reader.ReadValue(QStringLiteral("s"), QStringLiteral("k"), QString()), QStringLiteral("9"));
    // Overwrites the bytes in the same file instead of putting a new file in its place, so neither
    // the size nor the inode changes.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const QByteArray bytes = f.readAll();
    QVERIFY(f.seek(0));
    f.write(QByteArray(bytes).replace("k=9", "k=7"));
    f.close();
    QCOMPARE(reader.ReadValue(QStringLiteral("s"), QStringLiteral("k"), QString()), QStringLiteral("7"));
    // A deleted file must count as a change too: the default is returned, not the last value read.
    QFile::remove(path);
    QCOMPARE(reader.ReadValue(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("gone")), QStringLiteral("gone"));
}

void TestSettingsFile::largeFiles_data()
{
    QTest::addColumn<QByteArray>("bulk");
    QByteArray lines;
    // The running size is part of each key's name, so no two keys are alike.
    while (lines.size() < 10 * 1024 * 1024)
        lines += "key" + QByteArray::number(lines.size()) + "=" + QByteArray(40, 'x') + "\r\n";
    QByteArray junk(10 * 1024 * 1024, '\0');
    // The bytes differ from run to run, so a failure in this row may not come back with the next
    // run.
    for (qsizetype i = 0; i < junk.size(); ++i)
        junk[i] = char(QRandomGenerator::global()->bounded(256));
    QTest::newRow("10 MB of keys") << lines;
    // One endless line without a closing bracket: neither a search for "]" nor one for a line end
    // finds a stop before the bulk is over.
    QTest::newRow("10 MB on one line") << QByteArray(10 * 1024 * 1024, '[');
    QTest::newRow("10 MB of binary junk") << junk;
}

void TestSettingsFile::largeFiles()
{
    QFETCH(QByteArray, bulk);
    const QString path = m_dir.filePath(QStringLiteral("large.ini"));
    // The line break after the bulk makes sure that [stubwatch] starts a line of its own, whatever
    // the bulk ends with.
    const QByteArray before = "[Bulk]\n" + bulk + "\n[stubwatch]\ngIconSpeed=3\n";
    writeRaw(path, before);
    SettingsFile file(path);
    QCOMPARE(file.ReadValue(QStringLiteral("stubwatch"), QStringLiteral("gIconSpeed"), QString()), QStringLiteral("3"));
    file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("CkAlt"), QStringLiteral("1"));
    QVERIFY(!file.lastWriteFailed());
    // The key lands at the very end, and not one byte of the 10 MB before it may change.
    QCOMPARE(readAll(path), before + "CkAlt=1\n");
    QFile::remove(path);
}

void TestSettingsFile::oversizedFileIsLeftAlone()
{
    const QString path = m_dir.filePath(QStringLiteral("huge.ini"));
    writeRaw(path, "[stubwatch]\ngIconSpeed=3\n");
    // One byte over the limit, with a readable value still at the start, so getting the default
    // shows that the file was not read at all.
    QVERIFY(QFile::resize(path, SettingsFile::kMaxFileSize + 1)); // sparse: no disk space taken
    SettingsFile file(path);
    QCOMPARE(file.ReadValue(QStringLiteral("stubwatch"), QStringLiteral("gIconSpeed"), QStringLiteral("2")), QStringLiteral("2"));
    file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("gIconSpeed"), QStringLiteral("1"));
    QVERIFY(file.lastWriteFailed());
    // The refused save must neither cut the file down nor replace it with a small new one.
    QCOMPARE(QFileInfo(path).size(), SettingsFile::kMaxFileSize + 1);
    QFile::remove(path);
}

// A settings file kept elsewhere through a symbolic link (as dotfile managers do) stays linked.
void TestSettingsFile::linkedFileStaysLinked()
{
    const QString real = m_dir.filePath(QStringLiteral("dotfiles/stubwatch.ini"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("dotfiles"))));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("linked"))));
    writeRaw(real, "[stubwatch]\ngIconSpeed=3\n");
    const QString link = m_dir.filePath(QStringLiteral("linked/stubwatch.ini"));
    QVERIFY(QFile::link(real, link));
    // The store is given the link and not the real file. A save that renames a new file onto this
    // path would turn the link into a plain file and leave the real one outdated.
    SettingsFile file(link);
    file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("gIconSpeed"), QStringLiteral("1"));
    QVERIFY(!file.lastWriteFailed());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(real), QByteArray("[stubwatch]\ngIconSpeed=1\n"));
    QCOMPARE(entriesOf(m_dir.filePath(QStringLiteral("linked"))), QStringList{QStringLiteral("stubwatch.ini")});
}

// Two running copies saving different keys at the same moment lose none of each other's keys.
void TestSettingsFile::twoCopiesSavingAtOnce()
{
    const QString dir = m_dir.filePath(QStringLiteral("two"));
    QVERIFY(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/stubwatch.ini");
    constexpr int count = 60;
    QProcess a, b;
    // Both writers are started before either is waited for, so their saves overlap. If each read
    // the file, added its key and wrote it back without regard to the other, the later save would
    // wipe out the earlier key.
    a.start(QStringLiteral(SETTINGS_WRITER), {QStringLiteral("keys"), path, QStringLiteral("a"), QString::number(count)});
    b.start(QStringLiteral(SETTINGS_WRITER), {QStringLiteral("keys"), path, QStringLiteral("b"), QString::number(count)});
    QVERIFY(a.waitForFinished(60000) && b.waitForFinished(60000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    const SettingsFile file(path);
    // All 120 keys must be there, a0 to a59 and b0 to b59, each with its own number as its value.
    for (const QString &prefix : {QStringLiteral("a"), QStringLiteral("b")}) {
        for (int i = 0; i < count; ++i)
            QCOMPARE(file.ReadValue(QStringLiteral("Shared"), prefix + QString::number(i), QString()), QString::number(i));
    }
    // Whatever the writers use to take turns or to prepare a save, nothing of it may stay in the
    // folder.
    QCOMPARE(entriesOf(dir), QStringList{QStringLiteral("stubwatch.ini")});
}

void TestSettingsFile::defaultPath_data()
{
    QTest::addColumn<QByteArray>("xdg"); // null: unset
    QTest::addColumn<QString>("expected");
    const QString home = QDir::homePath() + QStringLiteral("/.config/stubwatch/stubwatch.ini");
    QTest::newRow("set") << QByteArray("/tmp/cfg") << "/tmp/cfg/stubwatch/stubwatch.ini";
    QTest::newRow("unset") << QByteArray() << home;
    QTest::newRow("empty") << QByteArray("") << home;
    // A relative path would depend on the folder the program was started from, so it is treated as
    // if the variable were not set.
    QTest::newRow("relative ignored") << QByteArray("cfg") << home;
}

void TestSettingsFile::defaultPath()
{
    QFETCH(QByteArray, xdg);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Asked separately so that a variable that was set but empty can be put back as such and not
    // be removed.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    if (xdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdg);
    // The path is fetched while the variable has the test's value and compared only after the old
    // one is back, since a failing check would return early and leave the change to later tests.
    const QString path = SettingsFile::defaultPath();
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(path, expected);
    QCOMPARE(SettingsFile().path(), SettingsFile::defaultPath());
}

void TestSettingsFile::createdForTheUserAlone()
{
    // Neither folder in this path exists yet, so the first save has to create them along with its
    // own.
    const QString config = m_dir.filePath(QStringLiteral("perm/config"));
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Must come before the SettingsFile below is made, as that one takes its path from the
    // default.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    const mode_t oldMask = umask(0); // the modes must not rely on the user's umask
    SettingsFile file;
    file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("gIconSpeed"), QStringLiteral("2"));
    // The second save meets an existing file, so the modes checked below must hold after creating
    // it and after changing it.
    file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("CkAlt"), QStringLiteral("1"));
    umask(oldMask);
    qputenv("XDG_CONFIG_HOME", saved);
    QVERIFY(!file.lastWriteFailed());
    QCOMPARE(file.path(), config + QStringLiteral("/stubwatch/stubwatch.ini"));
    // 0700 and 0600 leave nothing to group and others, although the umask of 0 would have let
    // every bit through.
    QCOMPARE(modeOf(config + QStringLiteral("/stubwatch")), mode_t(0700));
    QCOMPARE(modeOf(config), mode_t(0700));
    QCOMPARE(modeOf(file.path()), mode_t(0600));
    QCOMPARE(entriesOf(config + QStringLiteral("/stubwatch")), QStringList{QStringLiteral("stubwatch.ini")});
}

void TestSettingsFile::failedWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The reasons are the system's own texts: the first for a refused access, the second for a
    // file that grows past its size limit.
    QTest::newRow("read-only folder") << "readonly" << "Permission denied";
    QTest::newRow("full disk") << "full" << "File too large";
}

// The writer runs as its own process so that the folder can be closed to it even where the tests
// run as root, and so that its standard error is the real one.
void TestSettingsFile::failedWrite()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString dir = m_dir.filePath(kind);
    QVERIFY(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/stubwatch.ini");
    const QByteArray before = "; mine\n[stubwatch]\ngIconSpeed=3\nCkAlt=1\n";
    writeRaw(path, before);
    QStringList args{QStringLiteral("write"), path, QStringLiteral("3")};
    if (kind == QLatin1String("readonly")) {
        // Permission bits do not stop root, so the folder and the file are given to user 65534 and
        // the writer is told to run as nobody.
        if (geteuid() == 0) {
            // QTemporaryDir makes its folder for the owner alone; without this the other user
            // could not get through to the file at all.
            chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
            QCOMPARE(chown(QFile::encodeName(dir).constData(), 65534, 65534), 0);
            QCOMPARE(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
            args << QStringLiteral("--as-nobody");
        }
        // Reading and entering stay allowed, so the old settings can be read, but no file can be
        // created in the folder.
        QCOMPARE(chmod(QFile::encodeName(dir).constData(), 0500), 0);
    } else {
        // The old content is 40 bytes long, so the limit is 20 and no complete new version fits
        // under it.
        args << QStringLiteral("--file-size-limit") << QString::number(before.size() / 2);
    }
    QProcess writer;
    writer.start(QStringLiteral(SETTINGS_WRITER), args);
    QVERIFY(writer.waitForFinished(30000));
    // Given back before the checks that may return early; the temporary folder could not be
    // emptied otherwise.
    chmod(QFile::encodeName(dir).constData(), 0700);
    // The writer ends with 77 when it cannot set up its conditions. That says nothing about
    // SettingsFile, so the test is skipped and not failed.
    if (writer.exitCode() == 77)
        QSKIP("cannot take the rights away from the writer here");
    // Going over the size limit raises a signal that ends a process by default. A normal exit
    // shows that the failure came back as an error instead.
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 0);
    QCOMPARE(writer.readAllStandardOutput().trimmed(), QByteArray("failed=1"));
    // Splitting an empty output also gives one, empty, element, so the count alone does not prove
    // that something was reported; the two checks on the text do.
    const QList<QByteArray> lines = writer.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1); // reported once, not once per write
    QVERIFY2(lines[0].contains(QFile::encodeName(path)), lines[0].constData());
    QVERIFY2(lines[0].contains(reason.toUtf8()), lines[0].constData());
    QCOMPARE(readAll(path), before);
    QCOMPARE(entriesOf(dir), QStringList{QStringLiteral("stubwatch.ini")});
}

void TestSettingsFile::failureToldOncePerRun_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("transcript"); // "told" stands for the line of the callback
    QTest::addColumn<QString>("reason");
    // 300 characters go past the limit of 200 used below, while values of one digit stay well
    // under it.
    const QString large = QStringLiteral("set:") + QString(300, u'x');
    // A real full disk: a small file system of the writer's own, filled up, freed, filled again.
    QTest::newRow("full disk")
        << QStringList{"--tmpfs", "64", "set:1", "fill", "set:2", "set:3", "show", "free", "set:4", "fill", "set:5", "show"}
        << QStringList{"saved", "told", "failed", "failed", "note=1 entries=stubwatch.ini", "saved", "told", "failed",
                       "note=4 entries=stubwatch.ini"}
        << "No space left on device";
    // A file-size limit fails the larger saves only, so that one run holds failures and successes.
    QTest::newRow("file size limit")
        << QStringList{"--file-size-limit", "200", "set:1", large, large, "show", "set:2", large, "show"}
        << QStringList{"saved", "told", "failed", "failed", "note=1 entries=stubwatch.ini", "saved", "told", "failed",
                       "note=2 entries=stubwatch.ini"}
        << "File too large";
}

// A failed save keeps the old file and is told once, with the file and the reason; a save that
// succeeds makes the next failure be told again. The writer is a process of its own, so that its
// file system and limits can be its alone.
void TestSettingsFile::failureToldOncePerRun()
{
    // Only "set" and "show" steps leave lines in the transcript. In the first row set:2 is told
    // and fails, set:3 just fails, and "show" still finds 1. After "free", set:4 is saved, so the
    // failure of set:5 is told anew and the file keeps 4.
    QFETCH(QStringList, steps);
    QFETCH(QStringList, transcript);
    QFETCH(QString, reason);
    // Each row gets a folder named after it, "full-disk" for one, so no row starts with the file
    // of another.
    const QString dir = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    QVERIFY(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/stubwatch.ini");
    QProcess writer;
    writer.start(QStringLiteral(SETTINGS_WRITER), QStringList{QStringLiteral("script"), path} + steps);
    QVERIFY(writer.waitForFinished(30000));
    if (writer.exitCode() == 77)
        QSKIP("no file system of its own can be mounted for the writer here");
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 0);
    const QString told = QStringLiteral("told: %1 | %2").arg(path, reason);
    // The pattern is anchored, so only entries that are exactly "told" are filled in with the path
    // and the reason.
    transcript.replaceInStrings(QRegularExpression(QStringLiteral("^told$")), told);
    QCOMPARE(QString::fromUtf8(writer.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), transcript);
    // The warning goes to standard error as well, as often as the callback is called.
    const QList<QByteArray> warnings = writer.readAllStandardError().trimmed().split('\n');
    // Both tables hold "told" twice, so two warnings are due for three failed saves.
    QCOMPARE(warnings.size(), transcript.count(told));
    for (const QByteArray &w : warnings)
        QVERIFY2(w.contains(QFile::encodeName(path)) && w.contains(reason.toUtf8()), w.constData());
}

// A save killed at any moment leaves the old file or the new one, never a mix or a stump.
void TestSettingsFile::killedWhileSaving()
{
    const QString dir = m_dir.filePath(QStringLiteral("crash"));
    QVERIFY(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/stubwatch.ini");
    // A large untouched section makes each save take long enough to be hit in the middle.
    QByteArray prefix = "; kept as it is\n[Other]\n";
    // Comes to about 119 KB, which every save has to carry over unchanged.
    for (int i = 0; i < 3000; ++i)
        prefix += "line" + QByteArray::number(i) + "=" + QByteArray(30, 'o') + "\n";
    writeRaw(path, prefix);
    SettingsFile file(path);
    SettingsFile::KeyValues initial;
    // The keys run from k00 to k19. Each value repeats the letter of its set, so one value is
    // enough to tell which save it came from.
    for (int i = 0; i < 20; ++i)
        initial.append({QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0')),
                        QStringLiteral("A-%1-").arg(i) + QString(60, u'A')});
    // Saved before the first writer starts, so even a kill that comes before any save leaves a
    // complete set to find.
    file.WriteValues(QStringLiteral("Meter"), initial);

    auto *rng = QRandomGenerator::global();
    QElapsedTimer clock;
    clock.start();
    int kills = 0, seenA = 0, seenB = 0, strays = 0;
    // Ends after 300 kills or 20 seconds, whichever comes first, so a slow machine does fewer
    // rounds instead of running on.
    while (kills < 300 && clock.elapsed() < 20000) {
        QProcess writer;
        writer.start(QStringLiteral(SETTINGS_WRITER), {QStringLiteral("loop"), path});
        QVERIFY(writer.waitForStarted());
        // Every other time the kill waits for a first save, so that a slow start cannot keep
        // the writer from ever getting to the file.
        if (kills % 2)
            QVERIFY(writer.waitForReadyRead(10000));
        // Odd rounds wait up to 30 ms after the writer's first output, even ones 2 to 30 ms after
        // its start. The random length spreads the kills over all stages of a save.
        QThread::usleep(rng->bounded(kills % 2 ? 0 : 2000, 30000));
        ::kill(pid_t(writer.processId()), SIGKILL);
        // The writer must be gone before the file is looked at; otherwise a save could still
        // change it between two checks.
        QVERIFY(writer.waitForFinished());
        ++kills;

        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.startsWith(prefix));
        const SettingsFile reader(path);
        // The first letter of k00 names the set that all the other keys must match. The "?" gives
        // at(0) a character even when the key is not found, and then fails the next check.
        const QChar set = reader.ReadValue(QStringLiteral("Meter"), QStringLiteral("k00"), QStringLiteral("?")).at(0);
        QVERIFY2(set == u'A' || set == u'B', bytes.right(200).constData());
        // With set B, k07 must be "B-7-" and sixty B's. A mix of two saves shows as a wrong
        // letter, a cut value as a wrong length.
        for (int i = 0; i < 20; ++i) {
            const QString key = QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0'));
            QCOMPARE(reader.ReadValue(QStringLiteral("Meter"), key, QString()),
                     QStringLiteral("%1-%2-").arg(set).arg(i) + QString(60, set));
        }
        (set == u'A' ? seenA : seenB)++;
        const QStringList entries = entriesOf(dir);
        // A kill may leave one temporary file beside the settings, but they must not pile up: a
        // later save has to reuse or remove the one from before.
        QVERIFY2(entries.size() <= 2, qPrintable(entries.join(u' ')));
        strays += entries.size() - 1;
    }
    qInfo("%d kills in %lld ms: %d left set A, %d set B, %d a temporary file too", kills, clock.elapsed(), seenA,
          seenB, strays);
    // Too few rounds would prove little, so a run that hardly got anywhere fails instead of
    // passing.
    QVERIFY(kills >= 50); // a few hundred on an idle machine
    // Set A is there from the start, so only finding B as well shows that a writer's save took
    // effect.
    QVERIFY(seenA > 0 && seenB > 0); // the writer did get to save before being killed
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
