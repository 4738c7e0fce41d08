// The program's command line, run as a user runs it in a terminal: answered at once, with no
// window, no display and no session bus to be had.

#include <QProcess>
#include <QTest>

namespace {

const QString kBinary = QStringLiteral(STUBWATCH_BINARY);

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(kBinary, arguments);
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

    // Every option that works is in the help; Qt's own are not, nor the figures' options while they
    // print nothing; help wins over whatever else the line asks.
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
        for (const char *option : {"-h, --help", "-v, --version", "--autostart"})
            QVERIFY2(r.out.contains(QLatin1String(option)), option);
        for (const char *hidden : {"platform", "session", "style", "--status", "--vice", "--format", "--follow",
                                   "--interval", "--export"})
            QVERIFY2(!r.out.contains(QLatin1String(hidden)), hidden);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
