#include "desktop/QtSoundPlayer.h"
#include "support/EventMarker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Messages the player lets through while a test listens, and their logging categories.
QStringList gMessages;
// Grows in step with gMessages, so one index fits both lists. A test that looks up a message by
// its category has to clear both first.
QStringList gCategories;
// Null means no recording handler is installed, which is how cleanup() knows whether there is
// anything to restore.
QtMessageHandler gPreviousHandler = nullptr;

// Hands each message on to the handler that was there before, so Qt Test still sees and logs it.
// The category may be null and is then stored as an empty string, which keeps the lists in step.
void collectMessages(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    gMessages << msg;
    gCategories << QString::fromLatin1(ctx.category ? ctx.category : "");
    gPreviousHandler(type, ctx, msg);
}

// How many streams the sound server is playing right now.
int serverStreams()
{
    QProcess pactl;
    // The short listing prints one line per stream, so counting lines counts streams.
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    // A failed call gives -1 and not 0, so a wait for a quiet server can't mistake an unreachable
    // one for it.
    if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
        return -1;
    // The output ends in a line break, so without SkipEmptyParts one stream would count as two and
    // none as one.
    return QString::fromUtf8(pactl.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
}

// What the sound server reports while a test listens (`pactl subscribe`: "Event 'new' on
// sink-input #3", one line each).
class ServerEvents
{
public:
    ~ServerEvents()
    {
        m_subscriber.kill();
        m_subscriber.waitForFinished(10000);
    }

    // Listens from now on; false when the server cannot be asked.
    bool start()
    {
        m_subscriber.start(QStringLiteral("pactl"), {QStringLiteral("subscribe")});
        if (!m_subscriber.waitForStarted(10000))
            return false;
        // Listening once a client's coming or going is reported; each look brings one.
        const auto listening = [this] { return comeAndGo() >= 0 && read().contains(QLatin1String("' on client #")); };
        return QTest::qWaitFor(listening, 20000) && catchUp();
    }

    // A round trip through the server: a client of this test's comes and goes, and once its going
    // is reported, every event before it has been too.
    bool catchUp()
    {
        const int client = comeAndGo();
        const QString gone = QStringLiteral("Event 'remove' on client #%1\n").arg(client);
        return client >= 0 && QTest::qWaitFor([this, &gone] { return read().contains(gone); }, 20000);
    }

    // How many events so far are of this kind ("'new' on sink-input").
    int count(const QString &kind) { return read().count(kind); }

private:
    // A client that comes and goes; its index, or -1 when the server could not be asked.
    static int comeAndGo()
    {
        QProcess client;
        client.start(QStringLiteral("pactl"),
                     {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("clients")});
        if (!client.waitForFinished(10000) || client.exitCode() != 0)
            return -1;
        // It lists itself: the newest client named pactl.
        int index = -1;
        for (const QString &line : QString::fromUtf8(client.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(u'\t');
            if (fields.size() >= 3 && fields.at(2).trimmed() == QLatin1String("pactl"))
                index = qMax(index, fields.at(0).toInt());
        }
        return index;
    }

    const QString &read()
    {
        m_seen += QString::fromUtf8(m_subscriber.readAllStandardOutput());
        return m_seen;
    }

    QProcess m_subscriber;
    QString m_seen;
};

} // namespace

// Plays the real sound files into a private PulseAudio server with a null sink (started by
// tests/support/with-pulse), so the test needs no sound hardware and leaves the user's own server
// alone.
class TestSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void playsEachSound_data();
    void playsEachSound();
    void dropsRequestWhileAnotherPlays();
    void missingSoundIsSilent();
    void undecodableSoundIsReported();
    void findsFileInLaterFolder();
    void defaultFoldersStartBesideProgram();
    void loadsSoundModuleOnlyForASound();
    void missingSoundModuleTurnsSoundsOffOnce();
};

// Fails at once without PULSE_SERVER, before any sound could go to the user's own server. Then it
// waits for the server to answer and for Qt to see an output device, as both may take a while
// after the start.
void TestSound::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "run through tests/support/with-pulse");
    QTRY_VERIFY_WITH_TIMEOUT(serverStreams() == 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!QMediaDevices::defaultAudioOutput().isNull(), 30000);
}

void TestSound::init()
{
    // Every test starts with a quiet server: no stream left from the one before.
    QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 0, 20000);
}

// Runs after a failed test too. A failed check returns from the test early, so the handler can't
// be relied on to be restored there.
void TestSound::cleanup()
{
    if (gPreviousHandler) {
        qInstallMessageHandler(gPreviousHandler);
        gPreviousHandler = nullptr;
    }
}

void TestSound::playsEachSound_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("units") << QStringLiteral("FANFARE");
    QTest::newRow("money") << QStringLiteral("CASHREGISTER");
    QTest::newRow("time") << QStringLiteral("FANFAR1");
}

void TestSound::playsEachSound()
{
    QFETCH(QString, name);
    QtSoundPlayer player({QStringLiteral(STUBWATCH_ASSETS_DIR)});
    // The spy has to exist before playEffect, because the change to playing is expected within
    // that call.
    QSignalSpy playing(&player, &QtSoundPlayer::playingChanged);
    player.playEffect(name);
    // value() gives an empty entry when there was no signal, so the comparison fails instead of
    // reading past the end.
    QCOMPARE(playing.value(0).value(0).toBool(), true);
    // The server really receives a stream, and it goes away when the sound is over.
    QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
    QCOMPARE(playing.last().value(0).toBool(), false);
}

void TestSound::dropsRequestWhileAnotherPlays()
{
    QtSoundPlayer player({QStringLiteral(STUBWATCH_ASSETS_DIR)});
    ServerEvents events;
    QVERIFY(events.start());
    QSignalSpy started(&player, &QtSoundPlayer::effectStarted);
    player.playEffect(QStringLiteral("FANFARE"));
    QVERIFY(player.isPlaying());
    player.playEffect(QStringLiteral("CASHREGISTER"));
    player.playEffect(QStringLiteral("FANFARE"));
    QCOMPARE(started.size(), 1);

    // The one stream alone reaches the server while it plays.
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 30000);
    QVERIFY(events.catchUp());
    QCOMPARE(events.count(QStringLiteral("'new' on sink-input")), 1);

    // Once it is over, the next request plays again.
    player.playEffect(QStringLiteral("CASHREGISTER"));
    QCOMPARE(started.size(), 2);
    QCOMPARE(started.last().value(0).toString(), QStringLiteral("CASHREGISTER"));
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
}

void TestSound::missingSoundIsSilent()
{
    QtSoundPlayer player({QStringLiteral(STUBWATCH_ASSETS_DIR)});
    QSignalSpy started(&player, &QtSoundPlayer::effectStarted);
    gMessages.clear();
    gPreviousHandler = qInstallMessageHandler(collectMessages);
    for (const char *name : {"NOSUCHSOUND", "", "../assets/FANFARE", "fanfare"})
        player.playEffect(QString::fromLatin1(name));
    QVERIFY(started.isEmpty());
    QVERIFY(!player.isPlaying());

    // And it leaves nothing stuck behind: a sound plays, and by its end anything those requests
    // had set going would have been said.
    player.playEffect(QStringLiteral("FANFAR1"));
    QCOMPARE(started.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
    QVERIFY(ProcessEventsUpToMarker());
    QVERIFY2(gMessages.isEmpty(), qPrintable(gMessages.join(QLatin1Char('\n'))));
}

void TestSound::undecodableSoundIsReported()
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("FANFARE.wav"));
    {
        // The inner block closes the file, which writes it to disk before the player opens it.
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A run of one letter has no WAV header, so the file is found but can't be decoded.
        f.write(QByteArray(4096, 'x'));
    }
    QVERIFY(QFile::copy(QStringLiteral(STUBWATCH_ASSETS_DIR "/FANFAR1.wav"), dir.filePath(QStringLiteral("FANFAR1.wav"))));
    QtSoundPlayer player({dir.path()});
    QSignalSpy started(&player, &QtSoundPlayer::effectStarted);
    gMessages.clear();
    gCategories.clear();
    gPreviousHandler = qInstallMessageHandler(collectMessages);
    player.playEffect(QStringLiteral("FANFARE"));
    // Told under the sound category, with the file, and nothing left stuck.
    QTRY_VERIFY_WITH_TIMEOUT(gCategories.contains(QStringLiteral("stubwatch.sound")), 20000);
    // The category's position in one list picks the matching message in the other, which must name
    // the full path.
    QVERIFY(gMessages.at(gCategories.indexOf(QStringLiteral("stubwatch.sound"))).contains(broken));
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
    player.playEffect(QStringLiteral("FANFAR1"));
    QCOMPARE(started.last().value(0).toString(), QStringLiteral("FANFAR1"));
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
}

// Folders are searched in the order given. While only the second has the file, that one is used;
// once the first has a file of that name, it wins.
void TestSound::findsFileInLaterFolder()
{
    QTemporaryDir first, second;
    QVERIFY(QFile::copy(QStringLiteral(STUBWATCH_ASSETS_DIR "/FANFAR1.wav"), second.filePath(QStringLiteral("FANFAR1.wav"))));
    QtSoundPlayer player({first.path(), second.path()});
    QCOMPARE(player.fileFor(QStringLiteral("FANFAR1")), QFileInfo(second.filePath(QStringLiteral("FANFAR1.wav"))).absoluteFilePath());
    QVERIFY(player.fileFor(QStringLiteral("FANFARE")).isEmpty());

    // The new file appears after the name was already looked up, so an answer remembered from the
    // first lookup would fail here.
    QVERIFY(QFile::copy(QStringLiteral(STUBWATCH_ASSETS_DIR "/FANFARE.wav"), first.filePath(QStringLiteral("FANFAR1.wav"))));
    QCOMPARE(player.fileFor(QStringLiteral("FANFAR1")), QFileInfo(first.filePath(QStringLiteral("FANFAR1.wav"))).absoluteFilePath());
}

void TestSound::defaultFoldersStartBesideProgram()
{
    const QStringList folders = QtSoundPlayer::defaultFolders();
    QVERIFY(folders.size() >= 2);
    QCOMPARE(folders.at(0), QCoreApplication::applicationDirPath());
    // cleanPath resolves the "..": a program in /opt/app/bin gives /opt/app/share/stubwatch.
    QCOMPARE(folders.at(1), QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/stubwatch")));
}

// A name without a file must not load the module, so isPrepared() stays false after it. An
// explicit prepare() loads it without playing anything.
void TestSound::loadsSoundModuleOnlyForASound()
{
    QtSoundPlayer player({QStringLiteral(STUBWATCH_ASSETS_DIR)});
    QVERIFY(!player.isPrepared());
    player.playEffect(QStringLiteral("NOSUCHSOUND"));
    QVERIFY(!player.isPrepared());

    // Loaded ahead of time, the first sound still plays as a loaded one does.
    player.prepare();
    QVERIFY(player.isPrepared());
    QSignalSpy started(&player, &QtSoundPlayer::effectStarted);
    player.playEffect(QStringLiteral("FANFAR1"));
    QCOMPARE(started.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(serverStreams(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
}

// The second argument says where to look for the module, here an empty folder. Three requests give
// no start and a single message, so a failed load is reported once and not again for every sound.
void TestSound::missingSoundModuleTurnsSoundsOffOnce()
{
    QTemporaryDir noModule;
    QtSoundPlayer player({QStringLiteral(STUBWATCH_ASSETS_DIR)}, {noModule.path()});
    QSignalSpy started(&player, &QtSoundPlayer::effectStarted);
    gMessages.clear();
    gPreviousHandler = qInstallMessageHandler(collectMessages);
    for (int i = 0; i < 3; ++i)
        player.playEffect(QStringLiteral("FANFARE"));
    QVERIFY(started.isEmpty());
    QVERIFY(!player.isPlaying());
    QCOMPARE(gMessages.size(), 1);
    QVERIFY2(gMessages.first().contains(QLatin1String("stubwatch_sound")), qPrintable(gMessages.first()));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
