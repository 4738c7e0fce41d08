/*
 * Checks the lookup of the program's sounds and skins in three stages: the order of folders built
 * from the program's place and the XDG values, what is found in such a list, and the warning at
 * start-up. The first stage compares path strings; the others work on temporary folders. The
 * start-up test swaps in a message handler that stores log messages in a list shared by the file.
 */
#include "desktop/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The order counts: missingSounds is compared with this list as a whole, so the same names in
// another order would fail.
const QStringList kSounds = {QStringLiteral("FANFARE.wav"), QStringLiteral("CASHREGISTER.wav"),
                             QStringLiteral("FANFAR1.wav")};

// Makes the parent folders too, so "b/FANFAR1.wav/x" leaves a folder named like a sound. A failed
// QVERIFY in here marks the running test as failed but returns only from touch, not from its
// caller.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

struct Captured
{
    QtMsgType type;
    QString category;
    QString message;
};
QList<Captured> captured;

// Records messages of any category and passes none on, so while it is installed nothing reaches
// the usual output. The category is copied into a string, so a record needs nothing from the log
// context after the call.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    captured.append({type, QString::fromLatin1(context.category), message});
}

} // namespace

class TestDataFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchOrder_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("dataDirs");
        QTest::addColumn<QStringList>("expected");
        // With nothing set, the home folder gives .local/share and the two system folders stand in
        // for the data dirs. The folder beside the program's own, /opt/sw/bin/../share, comes
        // before both.
        QTest::newRow("XDG unset") << "/opt/sw/bin" << "" << ""
                                   << QStringList{"/opt/sw/bin", "/opt/sw/share/stubwatch", "/home/u/.local/share/stubwatch",
                                                  "/usr/local/share/stubwatch", "/usr/share/stubwatch"};
        // The installed folder is searched once, in its own place.
        QTest::newRow("XDG set") << "/usr/bin/" << "/d/home" << "/x:/usr/share/"
                                 << QStringList{"/usr/bin", "/usr/share/stubwatch", "/d/home/stubwatch", "/x/stubwatch"};
        // Relative and empty entries do not count.
        QTest::newRow("relative") << "/b" << "rel" << "rel::/x:" << QStringList{"/b", "/share/stubwatch",
                                                                             "/home/u/.local/share/stubwatch", "/x/stubwatch"};
        // With no absolute entry left in "a:b", the list counts as unset and the two system
        // folders return, while the usable data home /h keeps its place.
        QTest::newRow("only relative dirs")
            << "/b" << "/h" << "a:b" << QStringList{"/b", "/share/stubwatch", "/h/stubwatch", "/usr/local/share/stubwatch",
                                                    "/usr/share/stubwatch"};
    }

    void searchOrder()
    {
        QFETCH(QString, program);
        QFETCH(QString, dataHome);
        QFETCH(QString, dataDirs);
        QFETCH(QStringList, expected);
        QCOMPARE(DataFolders::searchOrder({program, QStringLiteral("/home/u"), dataHome, dataDirs}), expected);
    }

    // Three folders a, b, c in search order; each row puts files in them and says what is found.
    void look_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("skins");
        QTest::newRow("nothing") << QStringList{} << kSounds << "";
        QTest::newRow("all in the last folder")
            << QStringList{"c/FANFARE.wav", "c/CASHREGISTER.wav", "c/FANFAR1.wav", "c/skins/blue.skn"} << QStringList{} << "c/skins";
        QTest::newRow("spread over folders")
            << QStringList{"a/FANFARE.wav", "b/CASHREGISTER.wav", "c/FANFAR1.wav", "b/skins/x", "c/skins/y"} << QStringList{}
            << "b/skins";
        QTest::newRow("one sound missing, a folder by its name")
            << QStringList{"a/FANFARE.wav", "a/CASHREGISTER.wav", "b/FANFAR1.wav/x", "a/skins/x"}
            << QStringList{"FANFAR1.wav"} << "a/skins";
        // A skins folder with nothing in it does not count: a/skins is passed over for b/skins,
        // although a comes first.
        QTest::newRow("empty skins folder") << QStringList{"a/skins/", "b/skins/x"} << kSounds << "b/skins";
    }

    void look()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, missing);
        QFETCH(QString, skins);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &f : std::as_const(files)) {
            // A trailing slash in a row asks for an empty folder; other names become empty files.
            if (f.endsWith(u'/'))
                QVERIFY(QDir().mkpath(dir.filePath(f)));
            else
                touch(dir.filePath(f));
        }
        const QStringList folders = {dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b")),
                                     dir.filePath(QStringLiteral("c"))};
        const DataFolders::Found found = DataFolders::look(folders);
        QCOMPARE(found.missingSounds, missing);
        // Rows name the skins folder relative to the temporary folder, and an empty entry means
        // that none is found.
        QCOMPARE(found.skinsFolder, skins.isEmpty() ? QString() : dir.filePath(skins));

        const QString message = DataFolders::missingDataMessage(found, folders);
        // The message is empty only when nothing is missing. A row with the three sounds but no
        // skins folder would still need one.
        QCOMPARE(message.isEmpty(), missing.isEmpty() && !skins.isEmpty());
        if (!message.isEmpty())
            QVERIFY2(message.contains(folders.join(QStringLiteral(", "))), qPrintable(message));
        for (const QString &sound : std::as_const(missing))
            QVERIFY2(message.contains(sound), qPrintable(message));
        // Silence is announced only when no sound at all was found. With just FANFAR1.wav missing,
        // the message names that file without saying this.
        QCOMPARE(message.contains(QStringLiteral("runs silent")), missing == kSounds);
        QCOMPARE(message.contains(QStringLiteral("desktop's window frames")), skins.isEmpty());
    }

    // Nothing anywhere: one warning on the first check, none on the next.
    void startUpCheckWarnsOnce()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        // Both variables point at the same empty folder, which keeps sounds installed on the
        // machine out of the search. The program's own folder is still searched, as the last check
        // shows.
        qputenv("XDG_DATA_HOME", QFile::encodeName(empty.path()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(empty.path()));
        captured.clear();
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        const DataFolders::Found first = DataFolders::checkAtStartUp();
        const DataFolders::Found second = DataFolders::checkAtStartUp();
        // The old handler goes back before the first check, because a failing QCOMPARE leaves the
        // function at once and would otherwise leave capture installed.
        qInstallMessageHandler(previous);

        QCOMPARE(first.missingSounds, kSounds);
        QCOMPARE(second.missingSounds, kSounds);
        // The second check must still report the missing sounds but log nothing. Since capture
        // takes all categories, an unrelated message during the two calls would break this count
        // as well.
        QCOMPARE(captured.size(), 1);
        QCOMPARE(captured[0].type, QtWarningMsg);
        QCOMPARE(captured[0].category, QStringLiteral("stubwatch.data"));
        QVERIFY2(captured[0].message.contains(QCoreApplication::applicationDirPath()), qPrintable(captured[0].message));
    }
};

// No window is needed, but an application object is, since applicationDirPath() depends on one.
QTEST_GUILESS_MAIN(TestDataFolders)
#include "tst_data_folders.moc"
