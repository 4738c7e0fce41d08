// The program's command line, run as a user runs it in a terminal: answered at once, with no
// window, no display and no session bus to be had.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kBinary = QStringLiteral(STUBWATCH_BINARY);

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// A terminal without a display or a session bus; the settings under configHome.
QProcessEnvironment terminal(const QString &configHome = QString(), const QString &locale = QStringLiteral("C.UTF-8"))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    if (!configHome.isEmpty())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    return env;
}

// The program run as a terminal runs it; with runAs, through that command (another user's).
Run run(const QStringList &arguments, const QString &configHome = QString(),
        const QString &locale = QStringLiteral("C.UTF-8"), const QStringList &runAs = {},
        const QString &binary = kBinary)
{
    QProcess p;
    p.setProcessEnvironment(terminal(configHome, locale));
    if (runAs.isEmpty())
        p.start(binary, arguments);
    else
        p.start(runAs.constFirst(), runAs.mid(1) + QStringList{binary} + arguments);
    Run r;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    if (p.exitStatus() == QProcess::NormalExit)
        r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A settings folder for the program: stubwatch.ini holding text.
class ConfigHome
{
public:
    explicit ConfigHome(const QByteArray &text)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("stubwatch"));
        write(text);
    }
    QString path() const { return m_dir.path(); }
    QString file() const { return m_dir.filePath(QStringLiteral("stubwatch/stubwatch.ini")); }
    void write(const QByteArray &text) const
    {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(text), text.size());
    }

private:
    QTemporaryDir m_dir;
};

QByteArray smokingSince(const QString &date)
{
    return "[stubwatch]\ngCurrentPoison=Smoking\n[Smoking]\nDTPicker1=" + date.toLatin1()
           + "\nDTPicker2=08:00:00\nCigarettes=20\nPricePerPack=10.00\n";
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString tryHelp = QStringLiteral("Try 'stubwatch --help' for the options.");

        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                                 << QStringLiteral("Stubwatch " STUBWATCH_VERSION "\n") << QString();
        // Qt's own options are Qt's.
        QTest::newRow("among Qt's options") << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"),
                                                           QStringLiteral("-v")}
                                            << 0 << QStringLiteral("Stubwatch " STUBWATCH_VERSION "\n") << QString();
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--no-such-option")} << 2 << QString()
            << QStringLiteral("stubwatch: Unknown option 'no-such-option'.\n") + tryHelp + u'\n';
        QTest::newRow("not an option")
            << QStringList{QStringLiteral("autostart")} << 2 << QString()
            << QStringLiteral("stubwatch: Stubwatch takes no argument but options: 'autostart'.\n") + tryHelp + u'\n';
        QTest::newRow("no vice named")
            << QStringList{QStringLiteral("--status"), QStringLiteral("--vice")} << 2 << QString()
            << QStringLiteral("stubwatch: Missing value after '--vice'.\n") + tryHelp + u'\n';
        QTest::newRow("unknown format")
            << QStringList{QStringLiteral("--status"), QStringLiteral("--format=xml")} << 2 << QString()
            << QStringLiteral("stubwatch: Unknown format 'xml': give text, json, waybar, i3blocks or polybar.\n")
                   + tryHelp + u'\n';
        QTest::newRow("no interval")
            << QStringList{QStringLiteral("--status"), QStringLiteral("--follow"), QStringLiteral("--interval"),
                           QStringLiteral("0")}
            << 2 << QString()
            << QStringLiteral("stubwatch: The interval is a whole number of seconds from 1 to 86400, not '0'.\n")
                   + tryHelp + u'\n';
        QTest::newRow("format alone")
            << QStringList{QStringLiteral("--format"), QStringLiteral("json")} << 2 << QString()
            << QStringLiteral("stubwatch: --format goes with --status.\n") + tryHelp + u'\n';
        QTest::newRow("status at login")
            << QStringList{QStringLiteral("--autostart"), QStringLiteral("--status")} << 2 << QString()
            << QStringLiteral("stubwatch: --autostart starts the program and goes with neither --status nor --export.\n")
                   + tryHelp + u'\n';
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run r = run(arguments);
        QCOMPARE(r.err, err);
        QCOMPARE(r.out, out);
        QCOMPARE(r.exitCode, exitCode);
    }

    // Every option that works is in the help, Qt's own are not; help wins over whatever else the
    // line asks.
    void help_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")};
        QTest::newRow("-h beside a mistake") << QStringList{QStringLiteral("--format"), QStringLiteral("json"),
                                                            QStringLiteral("-h")};
    }

    void help()
    {
        QFETCH(QStringList, arguments);
        const Run r = run(arguments);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString());
        QVERIFY2(r.out.startsWith(QStringLiteral("Usage: ")), qPrintable(r.out));
        for (const char *option : {"-h, --help", "-v, --version", "--autostart", "--status", "--vice <name>",
                                   "--format <format>", "--follow", "--interval <seconds>", "--export <file>"})
            QVERIFY2(r.out.contains(QLatin1String(option)), option);
        for (const char *hidden : {"platform", "session", "style"})
            QVERIFY2(!r.out.contains(QLatin1String(hidden)), hidden);
    }

    // Help and mistakes speak the desktop's language, Qt's own words with them.
    void speaksTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("help, German") << QStringLiteral("de_DE.UTF-8") << QStringList{QStringLiteral("--help")}
                                      << QStringLiteral("Zeigt diese Hilfe und beendet sich.")
                                      << QString();
        QTest::newRow("a mistake, Polish")
            << QStringLiteral("pl_PL.UTF-8") << QStringList{QStringLiteral("--status"), QStringLiteral("--interval"),
                                                             QStringLiteral("2")}
            << QString() << QStringLiteral("stubwatch: --interval łączy się tylko z --follow.\nOpcje pokaże „stubwatch --help”.\n");
    }

    void speaksTheDesktopsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run r = run(arguments, QString(), locale);
        QCOMPARE(r.err, err);
        QVERIFY2(r.out.contains(out), qPrintable(r.out));
    }

    // The figures come from the file as the program left it; an unknown vice or a missing file is
    // told and ends with its own code.
    void status_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("figures") << QStringList{QStringLiteral("--status"), QStringLiteral("--format=polybar")} << true
                                 << 0 << QStringLiteral("-. 0. \n") << QString();
        QTest::newRow("no such vice") << QStringList{QStringLiteral("--status"), QStringLiteral("--vice=Gum")} << true
                                      << 2 << QString() << QStringLiteral("stubwatch: There is no vice 'Gum'");
        QTest::newRow("no file") << QStringList{QStringLiteral("--status")} << false << 1 << QString()
                                 << QStringLiteral("stubwatch: There is no settings file at ");
        QTest::newRow("export, no file") << QStringList{QStringLiteral("--export"), QStringLiteral("x.csv")} << false
                                         << 1 << QString() << QStringLiteral("stubwatch: There is no settings file at ");
    }

    void status()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, fileThere);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // A quit moment of now: the figures stay the same from one second to the next.
        const ConfigHome home(fileThere ? "[stubwatch]\ngCurrentPoison=Smoking\n" : "");
        if (!fileThere)
            QVERIFY(QFile::remove(home.file()));
        const Run r = run(arguments, home.path());
        QVERIFY2(r.err.startsWith(err), qPrintable(r.err));
        QCOMPARE(r.out.isEmpty(), out.isEmpty());
        QCOMPARE(r.exitCode, exitCode);
    }

    // --status says its sentence as the hotpaste key does, in the desktop's language: here counting
    // down from a quit moment of now.
    void statusInTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("words");
        QTest::newRow("German") << QStringLiteral("de_DE.UTF-8") << QStringLiteral(". 0 verbleibende Zigaretten. Kosten: ");
        QTest::newRow("Polish") << QStringLiteral("pl_PL.UTF-8") << QStringLiteral(". 0 pozostałych papierosów. Koszt: ");
    }
    void statusInTheDesktopsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, words);
        const ConfigHome home("[stubwatch]\ngCurrentPoison=Smoking\n");
        const Run r = run({QStringLiteral("--status")}, home.path(), locale);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains(words), qPrintable(r.out));
    }

    // Neither --status nor --export touches the settings file: its bytes and times stay.
    void neverWrites()
    {
        const QByteArray text = smokingSince(QStringLiteral("2024-03-01"))
                                + "[Attempt 1]\nVice=Smoking\nStart=2024-01-01T08:00:00Z\nEnd=2024-02-01T08:00:00Z\n"
                                  "Ended=started again\n";
        const ConfigHome home(text);
        QFile f(home.file());
        QVERIFY(f.open(QIODevice::ReadWrite));
        const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3);
        QVERIFY(f.setFileTime(past, QFileDevice::FileModificationTime));
        f.close();
        const QStringList folder = QDir(QFileInfo(home.file()).path()).entryList(QDir::AllEntries | QDir::Hidden);

        for (const char *format : {"text", "json", "waybar", "i3blocks", "polybar"})
            QCOMPARE(run({QStringLiteral("--status"), QStringLiteral("--format"), QLatin1String(format)}, home.path()).exitCode, 0);
        QCOMPARE(run({QStringLiteral("--export"), home.path() + QStringLiteral("/backup.json")}, home.path()).exitCode, 0);
        QVERIFY(QFileInfo::exists(home.path() + QStringLiteral("/backup.json")));

        QFile after(home.file());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), text);
        QCOMPARE(QFileInfo(home.file()).lastModified().toUTC(), past);
        // No lock file or temporary file beside it either.
        QCOMPARE(QDir(QFileInfo(home.file()).path()).entryList(QDir::AllEntries | QDir::Hidden), folder);
    }

    // A settings file that is no regular file is never opened: a FIFO would hold every reader until
    // a writer came. Help still answers; the figures and the export say why they cannot.
    void aFifoAsTheSettingsFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("Usage: ") << QString();
        QTest::newRow("status") << QStringList{QStringLiteral("--status")} << 1 << QString()
                                << QStringLiteral("is not a regular file");
        QTest::newRow("export") << QStringList{QStringLiteral("--export"), QStringLiteral("-")} << 1 << QString()
                                << QStringLiteral("is not a regular file");
    }
    void aFifoAsTheSettingsFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const ConfigHome home("");
        QVERIFY(QFile::remove(home.file()));
        QCOMPARE(::mkfifo(qPrintable(home.file()), 0600), 0);
        const Run r = run(arguments, home.path());
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.out.startsWith(out), qPrintable(r.out));
        QVERIFY2(r.err.contains(err), qPrintable(r.err));
    }

    // "--export -" writes the attempts to standard output, for a pipe.
    void exportToStandardOutput()
    {
        const ConfigHome home(smokingSince(QStringLiteral("2024-03-01"))
                              + "[Attempt 1]\nVice=Smoking\nStart=2024-01-01T08:00:00Z\nEnd=2024-02-01T08:00:00Z\n"
                                "Ended=started again\n");
        const Run r = run({QStringLiteral("--export"), QStringLiteral("-")}, home.path());
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).object().value(u"format").toString(),
                 QStringLiteral("Stubwatch data"));
    }

    // A folder the user cannot enter and a file the user cannot read are told as what they are,
    // not as a program never started. Root reads everything: the program then runs as nobody.
    void unreadableForTheUser_data()
    {
        QTest::addColumn<bool>("folder"); // the folder cannot be entered, else the file not read
        QTest::newRow("a folder that cannot be entered") << true;
        QTest::newRow("a file that cannot be read") << false;
    }
    void unreadableForTheUser()
    {
        QFETCH(bool, folder);
        const ConfigHome home(smokingSince(QStringLiteral("2024-03-01")));
        const QString settingsFolder = QFileInfo(home.file()).path();
        QStringList runAs;
        // A copy of the launcher where nobody may run it: the build may be in a folder of root's.
        QTemporaryDir programFolder;
        QString binary = kBinary;
        if (::geteuid() == 0) {
            runAs = {QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                     QStringLiteral("--clear-groups")};
            binary = programFolder.filePath(QStringLiteral("stubwatch"));
            QVERIFY(QFile::copy(kBinary, binary));
            QVERIFY(QFile::setPermissions(programFolder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                     | QFile::ReadOther | QFile::ExeOther));
            // nobody may pass through the temporary folder, and then only as the row says.
            QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                           | QFile::ExeOther));
            const QFileDevice::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
            QVERIFY(QFile::setPermissions(settingsFolder, folder ? owner : owner | QFile::ExeOther));
            QVERIFY(QFile::setPermissions(home.file(), QFile::ReadOwner | QFile::WriteOwner));
            const Run probe = run({QStringLiteral("--version")}, QString(), QStringLiteral("C.UTF-8"), runAs, binary);
            if (probe.exitCode != 0)
                QSKIP(qPrintable(QStringLiteral("the program cannot be run as nobody through setpriv here: %1")
                                     .arg(probe.err.trimmed())));
        } else {
            QVERIFY(QFile::setPermissions(folder ? settingsFolder : home.file(), QFileDevice::Permissions()));
        }
        const Run r = run({QStringLiteral("--status")}, home.path(), QStringLiteral("C.UTF-8"), runAs, binary);
        QFile::setPermissions(settingsFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(home.file(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("stubwatch: The settings file ")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("cannot be read: Permission denied")), qPrintable(r.err));
    }

    // A reader that goes (a panel that quits or reloads) ends the following process, also where
    // SIGPIPE is ignored and the write only fails: here the reader takes one line and goes.
    void followEndsWithItsReader()
    {
        const ConfigHome home(smokingSince(QStringLiteral("2024-03-01")));
        QProcess p;
        p.setProcessEnvironment(terminal(home.path()));
        p.start(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("trap '' PIPE; \"$0\" --status --follow | head -n 1; exit \"${PIPESTATUS[0]}\""),
                 kBinary});
        QVERIFY2(p.waitForFinished(20000), "still following with nobody reading");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.readAllStandardError(), QByteArray());
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().endsWith(" saved.\n"));
    }

    // A line a second, each flushed as it is printed, and the file read again when it changes.
    void followPicksUpChanges()
    {
        const ConfigHome home(smokingSince(QStringLiteral("2024-03-01")));
        QProcess p;
        p.setProcessEnvironment(terminal(home.path()));
        p.start(kBinary, {QStringLiteral("--status"), QStringLiteral("--follow"), QStringLiteral("--format=json")});
        const auto nextLine = [&p]() -> QJsonObject {
            while (!p.canReadLine())
                if (!p.waitForReadyRead(10000))
                    return {};
            return QJsonDocument::fromJson(p.readLine()).object();
        };
        const QJsonObject first = nextLine();
        QCOMPARE(first.value(u"quitMoment").toString().left(10), QStringLiteral("2024-03-01"));
        const QJsonObject second = nextLine();
        // A second on, give or take the clock's turn to the next whole second.
        const qint64 apart = second.value(u"seconds").toInteger() - first.value(u"seconds").toInteger();
        QVERIFY2(apart == 1 || apart == 2, qPrintable(QString::number(apart)));

        home.write(smokingSince(QStringLiteral("2023-06-15")));
        bool changed = false;
        for (int line = 0; line < 5 && !changed; ++line)
            changed = nextLine().value(u"quitMoment").toString().startsWith(QLatin1String("2023-06-15"));
        QVERIFY(changed);
        p.kill();
        p.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
