/*
 * Checks turning program start at login on and off through a desktop entry file: where the entry
 * lives, what text it holds, how a program path is escaped in it, when it counts as on, and how
 * failures are reported. Tests that touch files work on real ones in a fresh temporary folder, so
 * the user's own entry is left alone. The helpers write and read those files and pass entries to
 * the external desktop-file-validate, so generated text is judged by that tool as well as by
 * string comparison.
 */
#include "desktop/Autostart.h"
#include "desktop/Translations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes the parent folders first, because opening a file for writing does not create them; an
// existing file is overwritten.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A file that can't be opened reads as empty, so a missing entry shows up as a failed content
// check in the caller.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The desktop's own checker of entries; empty when it accepts the file.
QString validatorComplaint(const QString &path)
{
    QProcess p;
    // Both output channels are merged so that warnings and errors alike end up in the returned
    // complaint.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("desktop-file-validate"), {path});
    // False when the tool can't be started as well as when it takes over 20 seconds; the text
    // returned is not empty, so the calling test fails rather than passing unchecked.
    if (!p.waitForFinished(20000))
        return QStringLiteral("desktop-file-validate did not run (scripts/install-deps)");
    const QString out = QString::fromUtf8(p.readAll()).trimmed();
    // Exit status 0 is not enough: a tool that succeeds but prints a warning still yields a
    // complaint.
    return p.exitCode() == 0 && out.isEmpty() ? QString() : out + QStringLiteral(" (status %1)").arg(p.exitCode());
}

} // namespace

// Qt Test runs each private slot as a test; one with a matching _data slot runs once per row,
// fetching the columns by name.
class TestAutostart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultEntryPath_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << QByteArray("/x/cfg") << "/x/cfg/autostart/stubwatch.desktop";
        // A null array, as opposed to text, tells the test to remove the variable.
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.config/autostart/stubwatch.desktop";
        // A relative XDG_CONFIG_HOME is ignored and gives the same path as an unset one.
        QTest::newRow("relative") << QByteArray("cfg") << QDir::homePath() + "/.config/autostart/stubwatch.desktop";
    }

    void defaultEntryPath()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        if (configHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome);
        const QString path = Autostart::defaultEntryPath();
        // The environment is shared by the whole process, so it is put back before the comparison,
        // which leaves the function at once when it fails.
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(path, expected);
    }

    // The missing folders are made, the entry starts the program and passes the desktop's checker,
    // and removing it twice is fine.
    void writeAndRemove()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Autostart autostart(dir.filePath(QStringLiteral("config/autostart/stubwatch.desktop")));
        QVERIFY(!autostart.isOn());
        QString reason;
        QVERIFY2(autostart.setOn(true, QStringLiteral("/usr/bin/stubwatch"), reason), qPrintable(reason));
        QVERIFY(autostart.isOn());
        const QByteArray text = readFile(autostart.entryPath());
        // The surrounding newlines pin the whole line: the option belongs to Exec, while TryExec
        // below must hold the bare program path.
        QVERIFY(text.contains("\nExec=/usr/bin/stubwatch --autostart\n"));
        QVERIFY(text.contains("\nTryExec=/usr/bin/stubwatch\n"));
        const QString complaint = validatorComplaint(autostart.entryPath());
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint));

        // Turning on again with another program path must replace the Exec line of the existing
        // entry.
        QVERIFY2(autostart.setOn(true, QStringLiteral("/opt/sw/bin/stubwatch"), reason), qPrintable(reason));
        QVERIFY(readFile(autostart.entryPath()).contains("\nExec=/opt/sw/bin/stubwatch --autostart\n"));

        QVERIFY2(autostart.setOn(false, QString(), reason), qPrintable(reason));
        QVERIFY(!QFileInfo::exists(autostart.entryPath()));
        QVERIFY(!autostart.isOn());
        QVERIFY2(autostart.setOn(false, QString(), reason), qPrintable(reason));
    }

    // In another language the desktop shows the entry's comment in it; English stays the default.
    void commentInTheUsersLanguage()
    {
        Translations::Install(QStringLiteral("de"));
        const QByteArray german = Autostart::entryText(QStringLiteral("/usr/bin/stubwatch"));
        // English is installed again before any check, since a failing check returns early and
        // would leave German on for the tests that follow.
        Translations::Install(QStringLiteral("en"));
        QVERIFY2(german.contains("\nComment=Starts Stubwatch at login\nComment[de]=Startet Stubwatch bei der Anmeldung\n"),
                 german.constData());
        QVERIFY(!Autostart::entryText(QStringLiteral("/usr/bin/stubwatch")).contains("Comment["));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("stubwatch.desktop"));
        writeFile(path, german);
        const QString complaint = validatorComplaint(path);
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
    }

    void execWord_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("word");
        QTest::newRow("plain") << "/usr/bin/stubwatch" << "/usr/bin/stubwatch";
        // Exec treats a percent sign as the start of a field code, so a literal one is doubled.
        QTest::newRow("percent") << "/opt/100%/stubwatch" << "/opt/100%%/stubwatch";
        QTest::newRow("space") << "/home/a b/stubwatch" << "\"/home/a b/stubwatch\"";
        // Inside quotes a backslash is escaped for the Exec rules, then again for the string rules.
        QTest::newRow("reserved") << "/h/$x\"y`z\\w/stubwatch" << "\"/h/\\\\$x\\\\\"y\\\\`z\\\\\\\\w/stubwatch\"";
    }

    // In the "reserved" row, once the C++ escapes are read, the dollar sign, quote and backtick
    // each get two backslashes in front, and the single backslash becomes four: one doubling for
    // the quoting, another for the string value.
    void execWord()
    {
        QFETCH(QString, path);
        QFETCH(QString, word);
        QCOMPARE(Autostart::execWord(path), word);
    }

    // Puts a space, percent sign and the reserved characters into one path and sends it through
    // setOn, so the escaping is checked in a complete entry by the validator.
    void oddPathStillValid()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Autostart autostart(dir.filePath(QStringLiteral("stubwatch.desktop")));
        QString reason;
        QVERIFY2(autostart.setOn(true, QStringLiteral("/h/a b/$x\"y`%z\\w/stubwatch"), reason), qPrintable(reason));
        const QString complaint = validatorComplaint(autostart.entryPath());
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
    }

    // An entry switched off by the desktop's settings tools counts as off.
    void isOn_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("plain") << QByteArray("[Desktop Entry]\nType=Application\nExec=stubwatch\n") << true;
        // The spaces around the equals sign are deliberate input: the key must be recognised with
        // them.
        QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nExec=stubwatch\nHidden = true\n") << false;
        QTest::newRow("gnome off") << QByteArray("[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n") << false;
        // Only the main group decides, so Hidden in a later action group leaves the entry on.
        QTest::newRow("hidden elsewhere") << QByteArray("[Desktop Entry]\nExec=x\n[Desktop Action a]\nHidden=true\n") << true;
    }

    void isOn()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, on);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("stubwatch.desktop"));
        writeFile(path, text);
        QCOMPARE(Autostart(path).isOn(), on);
    }

    // Failures that hold for root too: a file where a folder must be, a folder where the entry
    // must be, a folder the system refuses. Nothing is changed, and the reason names the place.
    void failures_data()
    {
        QTest::addColumn<QString>("blocker"); // a regular file made first, relative to the scratch folder
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("named");
        QTest::newRow("config is a file") << "cfg" << "cfg/autostart/stubwatch.desktop" << true << "cfg";
        QTest::newRow("autostart is a file") << "cfg/autostart" << "cfg/autostart/stubwatch.desktop" << true << "cfg/autostart";
        // The trailing slash is a mark for the test, which strips it and makes a folder at the
        // entry's place.
        QTest::newRow("entry is a folder, on") << "" << "cfg/autostart/stubwatch.desktop/" << true << "stubwatch.desktop";
        QTest::newRow("entry is a folder, off") << "" << "cfg/autostart/stubwatch.desktop/" << false << "stubwatch.desktop";
        // Being absolute, this path is used outside the scratch folder; the colon in the expected
        // text requires the reason to name the first folder that can't be made, not the full entry
        // path.
        QTest::newRow("refused") << "" << "/proc/stubwatch-test/autostart/stubwatch.desktop" << true << "/proc/stubwatch-test:";
    }

    void failures()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, entry);
        QFETCH(bool, on);
        QFETCH(QString, named);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (!blocker.isEmpty())
            writeFile(dir.filePath(blocker), "not a folder");
        const bool entryIsFolder = entry.endsWith(u'/');
        if (entryIsFolder) {
            // The inner folder keeps the one at the entry's path from being empty, and its
            // survival is checked at the end.
            entry.chop(1);
            QVERIFY(QDir().mkpath(dir.filePath(entry + QStringLiteral("/inside"))));
        }
        Autostart autostart(QDir::isAbsolutePath(entry) ? entry : dir.filePath(entry));
        QString reason;
        QVERIFY(!autostart.setOn(on, QStringLiteral("/usr/bin/stubwatch"), reason));
        QVERIFY2(reason.contains(named), qPrintable(reason));
        // Holds for the folder rows too: something existing at the entry's path is not enough to
        // count as on.
        QVERIFY(!autostart.isOn());
        if (!blocker.isEmpty())
            QCOMPARE(readFile(dir.filePath(blocker)), QByteArray("not a folder"));
        if (entryIsFolder)
            QVERIFY(QFileInfo(dir.filePath(entry + QStringLiteral("/inside"))).isDir());
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
