// The real program, started as a process on a virtual X display with a tray host
// (tests/support/with-xvfb --tray): it must store its vice and its options whenever the session
// asks it to end or to save itself, and mark its first start at once.

#include "ProgramProcess.h"
#include "support/TestSessionManager.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

using namespace ProgramProcess;

namespace {

// The keys every save must leave behind, whatever the file held before.
const QStringList kProgramKeys = {
    QStringLiteral("CkAlt"),           QStringLiteral("CkCtrl"),          QStringLiteral("CkShift"),
    QStringLiteral("VBHotKey1"),       QStringLiteral("gIconSpeed"),      QStringLiteral("SoundEffects"),
    QStringLiteral("gCurrentPoison"),  QStringLiteral("gCurrentTop"),     QStringLiteral("gCurrentLeft"),
    QStringLiteral("gCurrentVisible"), QStringLiteral("gCurrentAlwaysOnTop"), QStringLiteral("gMaxed"),
    QStringLiteral("gMaxedUpDown"),    QStringLiteral("MilestoneNotifications"),
    QStringLiteral("HotKeyUnavailableTold"), QStringLiteral("HotKeyNotHeldTold"), QStringLiteral("Skin"),
    QStringLiteral("ShowMeters"),
};
const QStringList kViceKeys = {
    QStringLiteral("DTPicker1"),         QStringLiteral("DTPicker2"),
    QStringLiteral("Cigarettes"),        QStringLiteral("Slippage"),
    QStringLiteral("packof20"),          QStringLiteral("packof25"),
    QStringLiteral("perDay"),            QStringLiteral("perWeek"),
    QStringLiteral("PricePerPack"),      QStringLiteral("gAsWeeks"),
    QStringLiteral("gCigaretteHuzzahs"), QStringLiteral("gMoneyHuzzahs"),
    QStringLiteral("gTimeHuzzahs"),      QStringLiteral("gCigaretteHuzzahTime"),
    QStringLiteral("gMoneyHuzzahTime"),  QStringLiteral("gTimeHuzzahTime"),
    QStringLiteral("gCigaretteHuzzahIncrement"), QStringLiteral("gMoneyHuzzahIncrement"),
    QStringLiteral("gTimeHuzzahIncrement"),      QStringLiteral("gTimeHuzzahDisplay"),
};

// The file as written, read independently of the program's own reader: section names in lower
// case, and every key line in order, so that a key stored twice shows.
using Section = QList<std::pair<QString, QString>>;
using Ini = QMap<QString, Section>;

Ini readIni(const QString &path)
{
    Ini ini;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return ini;
    Section *current = nullptr;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = &ini[line.mid(1, line.size() - 2).toLower()];
        } else if (current && line.contains(u'=')) {
            const qsizetype eq = line.indexOf(u'=');
            current->append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
        }
    }
    return ini;
}

QStringList keysOf(const Section &s)
{
    QStringList keys;
    for (const auto &[k, v] : s)
        keys.append(k);
    return keys;
}

QString valueOf(const Section &s, const QString &key)
{
    for (const auto &[k, v] : s)
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    return QStringLiteral("<missing>");
}

int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A round trip through the program's event loop: the session asks the program, registered with it,
// to save itself and waits for the answer. The answer comes from a turn of the loop after start-up,
// by when the X server has all the program asked of it before (a window shown is mapped).
bool roundTrip(TestSessionManager &session)
{
    const int saves = session.savesDone();
    session.checkpoint();
    return waitFor([&] { return session.savesDone() == saves + 1; }, 20000);
}

} // namespace

class TestProgramRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run through tests/support/with-xvfb --tray");
        QVERIFY2(QFile::exists(kBinary), qPrintable(kBinary));
    }

    void savesOnTermination_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void savesOnTermination()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString dir = home.filePath(QStringLiteral("stubwatch"));
        const QString file = dir + QStringLiteral("/stubwatch.ini");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[stubwatch]\nFirstStarted=2026-01-01T00:00:00\ngCurrentPoison=Beer\ngIconSpeed=1\n"
                    "gMaxed=False\n"
                    "[Beer]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\nCigarettes=7\nPricePerPack=$4.00\n"
                    "packof20=False\npackof25=True\n");
        }
        // Readable by others at first: the save must not keep that.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::ReadOther));

        QProcess program;
        start(program, home.path());
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        QVERIFY(waitFor([&] { return windowShown(program.processId(), QStringLiteral("No Beer Stubwatch")); }, 20000));
        QVERIFY(endWith(program, signalNumber));

        const Ini ini = readIni(file);
        QCOMPARE(ini.keys(), QStringList({QStringLiteral("beer"), QStringLiteral("stubwatch")}));
        const Section &options = ini[QStringLiteral("stubwatch")];
        QStringList stored = keysOf(options);
        stored.removeOne(QStringLiteral("FirstStarted"));
        QCOMPARE(stored.size(), kProgramKeys.size());
        for (const QString &k : kProgramKeys)
            QVERIFY2(stored.contains(k), qPrintable(k));
        QCOMPARE(valueOf(options, QStringLiteral("FirstStarted")), QStringLiteral("2026-01-01T00:00:00"));
        QCOMPARE(valueOf(options, QStringLiteral("gCurrentPoison")), QStringLiteral("Beer"));
        QCOMPARE(valueOf(options, QStringLiteral("gIconSpeed")), QStringLiteral("1"));
        QCOMPARE(valueOf(options, QStringLiteral("gCurrentVisible")), QStringLiteral("True"));
        QCOMPARE(valueOf(options, QStringLiteral("gMaxed")), QStringLiteral("False"));
        QCOMPARE(valueOf(options, QStringLiteral("gMaxedUpDown")), QStringLiteral("False"));

        const Section &beer = ini[QStringLiteral("beer")];
        QCOMPARE(beer.size(), kViceKeys.size());
        for (const QString &k : kViceKeys)
            QVERIFY2(keysOf(beer).contains(k), qPrintable(k));
        QCOMPARE(valueOf(beer, QStringLiteral("DTPicker1")), QStringLiteral("2003-01-15"));
        QCOMPARE(valueOf(beer, QStringLiteral("DTPicker2")), QStringLiteral("08:30:00"));
        QCOMPARE(valueOf(beer, QStringLiteral("Cigarettes")), QStringLiteral("7"));
        QCOMPARE(valueOf(beer, QStringLiteral("PricePerPack")), QStringLiteral("$4.00"));
        QCOMPARE(valueOf(beer, QStringLiteral("packof20")), QStringLiteral("False"));
        QCOMPARE(valueOf(beer, QStringLiteral("packof25")), QStringLiteral("True"));

        QCOMPARE(modeOf(file), 0600);
        QCOMPARE(modeOf(dir), 0700);
        // Nothing left behind by the saves.
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList(QStringLiteral("stubwatch.ini")));
    }

    // Starting reads no picture but the worn skin's, in its named format: no image format plugin
    // (Qt Svg, JPEG, GIF, ICO) is loaded to guess one.
    void startsWithoutImagePlugins_data()
    {
        QTest::addColumn<QByteArray>("skin");
        QTest::newRow("picture skin") << QByteArray("lagoon");
        QTest::newRow("colour skin") << QByteArray("harbour-blue");
    }
    void startsWithoutImagePlugins()
    {
        QFETCH(QByteArray, skin);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(!writeSettings(home.path(), "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\nSkin=" + skin + "\n").isEmpty());
        QProcess program;
        start(program, home.path());
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        QVERIFY(waitFor([&] { return windowShown(program.processId(), QStringLiteral("No Smoking Stubwatch")); }, 20000));
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QStringList loaded;
        for (const QByteArray &line : maps.readAll().split('\n'))
            if (line.contains("/imageformats/") || line.contains("libQt6Svg"))
                loaded << QString::fromUtf8(line.mid(line.indexOf('/')));
        loaded.removeDuplicates();
        QVERIFY2(loaded.isEmpty(), qPrintable(loaded.join(u'\n')));
        QVERIFY(endWith(program, SIGTERM));
    }

    // Ended while only in the tray, the program stores that and starts there again.
    void hiddenStaysHidden()
    {
        TestSessionManager session;
        QVERIFY2(!session.address().isEmpty(), "cannot listen for session clients");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString file = writeSettings(home.path(), "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\ngCurrentVisible=False\n");
        QVERIFY(!file.isEmpty());

        QProcess program;
        start(program, home.path(), session.address());
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        QVERIFY(waitFor([&] { return session.registeredClients() == 1; }, 20000));
        QVERIFY(waitFor([&] { return windowShown(program.processId()); }, 20000));
        // The tray icon is in; once start-up is surely over, the main window is still not mapped.
        QVERIFY(roundTrip(session));
        QVERIFY(!windowShown(program.processId(), QStringLiteral("No Smoking Stubwatch")));
        QVERIFY(endWith(program, SIGTERM));

        const Ini ini = readIni(file);
        QCOMPARE(valueOf(ini[QStringLiteral("stubwatch")], QStringLiteral("gCurrentVisible")), QStringLiteral("False"));
        QCOMPARE(ini[QStringLiteral("smoking")].size(), kViceKeys.size());
    }

    // The autostart entry's argument leaves the program in the tray, whatever was stored; Qt's own
    // options are Qt's.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("shown");
        QTest::newRow("at login") << QStringList{QStringLiteral("--autostart")} << false;
        QTest::newRow("by the user") << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion")} << true;
    }

    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, shown);
        TestSessionManager session;
        QVERIFY2(!session.address().isEmpty(), "cannot listen for session clients");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString file = writeSettings(home.path(), "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\ngCurrentVisible=True\n");
        QVERIFY(!file.isEmpty());

        QProcess program;
        start(program, home.path(), session.address(), arguments);
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        QVERIFY(waitFor([&] { return session.registeredClients() == 1; }, 20000));
        const QString title = QStringLiteral("No Smoking Stubwatch");
        if (shown) {
            QVERIFY(waitFor([&] { return windowShown(program.processId(), title); }, 20000));
        } else {
            QVERIFY(waitFor([&] { return windowShown(program.processId()); }, 20000));
            QVERIFY(roundTrip(session));
            QVERIFY(!windowShown(program.processId(), title));
        }
        QVERIFY(endWith(program, SIGTERM));
        QCOMPARE(valueOf(readIni(file)[QStringLiteral("stubwatch")], QStringLiteral("gCurrentVisible")),
                 shown ? QStringLiteral("True") : QStringLiteral("False"));
    }

    // A copy of the program where no data folder holds its sounds or skins starts as usual and
    // says so once on stderr.
    void withoutItsData()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString binary = tmp.filePath(QStringLiteral("bin/stubwatch"));
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("bin"))));
        QVERIFY(QFile::copy(kBinary, binary));
        QProcessEnvironment env = programEnvironment(tmp.filePath(QStringLiteral("config")));

        // Without the module that holds its window, the program says what is missing.
        QProcess alone;
        alone.setProcessEnvironment(env);
        alone.start(binary, {});
        QVERIFY(alone.waitForFinished(20000));
        QCOMPARE(alone.exitCode(), 1);
        QVERIFY2(alone.readAllStandardError().contains("stubwatch_program.so cannot be loaded"), "no word of the module");
        const QString module = QFileInfo(kBinary).dir().filePath(QStringLiteral("stubwatch_program.so"));
        QVERIFY(QFile::copy(module, tmp.filePath(QStringLiteral("bin/stubwatch_program.so"))));

        env.insert(QStringLiteral("XDG_DATA_HOME"), tmp.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), tmp.filePath(QStringLiteral("data-dirs")));

        QProcess program;
        program.setProcessEnvironment(env);
        program.start(binary, {});
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        QVERIFY(waitFor([&] { return windowShown(program.processId(), QStringLiteral("No Smoking Stubwatch")); },
                        20000));
        QVERIFY(endWith(program, SIGTERM));
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(errors.count(QStringLiteral("in any data folder")), 1);
        QVERIFY2(errors.contains(QStringLiteral("runs silent")) && errors.contains(QStringLiteral("window frames")),
                 qPrintable(errors));
    }

    // A session save (a checkpoint, or a logout that is then cancelled) stores the vice and the
    // options as the end does, and the program goes on: the icon stays in the tray, and the real
    // end still saves.
    void sessionSaveIsNoEnd()
    {
        TestSessionManager session;
        QVERIFY2(!session.address().isEmpty(), "cannot listen for session clients");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray before = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\ngCurrentVisible=False\n";
        const QString file = writeSettings(home.path(), before + "[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\nCigarettes=7\n");
        QVERIFY(!file.isEmpty());

        QProcess program;
        start(program, home.path(), session.address());
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        QVERIFY(waitFor([&] { return session.registeredClients() == 1; }, 20000));
        // Only the tray icon shows.
        QVERIFY(waitFor([&] { return windowShown(program.processId()); }, 20000));

        QVERIFY(roundTrip(session));
        const Ini saved = readIni(file);
        QStringList stored = keysOf(saved[QStringLiteral("stubwatch")]);
        stored.removeOne(QStringLiteral("FirstStarted"));
        QCOMPARE(stored.size(), kProgramKeys.size());
        QCOMPARE(valueOf(saved[QStringLiteral("stubwatch")], QStringLiteral("gCurrentVisible")), QStringLiteral("False"));
        QCOMPARE(saved[QStringLiteral("smoking")].size(), kViceKeys.size());

        // A second save is answered too: the first did not end the program.
        QVERIFY(roundTrip(session));
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(windowShown(program.processId()));

        // What the save wrote is taken away again; the end puts it back.
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(before);
        }
        QVERIFY(endWith(program, SIGTERM));
        const Ini ended = readIni(file);
        QCOMPARE(ended[QStringLiteral("smoking")].size(), kViceKeys.size());
        QCOMPARE(valueOf(ended[QStringLiteral("smoking")], QStringLiteral("Cigarettes")), QStringLiteral("7"));
        QCOMPARE(keysOf(ended[QStringLiteral("stubwatch")]).size(), kProgramKeys.size() + 1);
    }

    void firstStart()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        // Not even the configuration folder exists yet.
        const QString home = tmp.filePath(QStringLiteral("config"));
        const QString dir = home + QStringLiteral("/stubwatch");
        const QString file = dir + QStringLiteral("/stubwatch.ini");
        const QDate startDay = QDate::currentDate();

        QProcess program;
        start(program, home);
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        // The record of the first start is written at once, long before any save at the end.
        QVERIFY(waitFor([&] { return readIni(file).contains(QStringLiteral("stubwatch")); }, 10000));
        QVERIFY(!valueOf(readIni(file)[QStringLiteral("stubwatch")], QStringLiteral("FirstStarted")).isEmpty());
        QVERIFY(waitFor([&] { return windowShown(program.processId(), QStringLiteral("No Smoking Stubwatch")); },
                        20000));
        QVERIFY(endWith(program, SIGTERM));

        const Ini ini = readIni(file);
        QCOMPARE(ini.keys(), QStringList({QStringLiteral("smoking"), QStringLiteral("stubwatch")}));
        const Section &options = ini[QStringLiteral("stubwatch")];
        QVERIFY(keysOf(options).contains(QStringLiteral("FirstStarted")));
        const std::pair<const char *, const char *> expected[] = {
            {"gCurrentPoison", "Smoking"}, {"gMaxed", "True"},  {"gMaxedUpDown", "True"},
            {"gCurrentVisible", "True"},   {"gIconSpeed", "2"}, {"VBHotKey1", "81"},
            {"CkAlt", "1"},                {"CkCtrl", "1"},     {"CkShift", "0"},
            {"SoundEffects", "1"},         {"gCurrentAlwaysOnTop", "False"}, {"Skin", "harbour-blue"},
        };
        for (const auto &[key, value] : expected)
            QCOMPARE(valueOf(options, QLatin1String(key)), QLatin1String(value));
        QCOMPARE(options.size(), kProgramKeys.size() + 1);

        const Section &smoking = ini[QStringLiteral("smoking")];
        QCOMPARE(smoking.size(), kViceKeys.size());
        for (const QString &k : kViceKeys)
            QVERIFY2(keysOf(smoking).contains(k), qPrintable(k));
        // No stored quit date: the day the program started (or the next, past midnight).
        const QString quitDay = valueOf(smoking, QStringLiteral("DTPicker1"));
        QVERIFY2(quitDay == startDay.toString(Qt::ISODate) || quitDay == QDate::currentDate().toString(Qt::ISODate),
                 qPrintable(quitDay));

        QCOMPARE(modeOf(file), 0600);
        QCOMPARE(modeOf(dir), 0700);
    }
};

QTEST_GUILESS_MAIN(TestProgramRun)
#include "tst_program_run.moc"
