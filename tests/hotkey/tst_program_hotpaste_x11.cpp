// The hotpaste key of the whole program on a private virtual display with openbox and a tray host
// (tests/support/with-xvfb --tray --wm): the real program, started as a process with settings of
// its own, types its figures into a window of another program that has the focus; pressed in a
// window of the program itself, the key copies them instead; and the key box of the main window
// takes the key pressed, not the character it makes.

#include "desktop/HotKeyPlatform.h"
#include "desktop/wayland/ClipboardSummaryOutput.h"
#include "engine/ElapsedTime.h"
#include "engine/HotPasteSentence.h"
#include "support/ProgramRig.h"
#include "support/ReceivingWindow.h"
#include "support/RecordingNotifier.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

const QString kBinary = QStringLiteral(STUBWATCH_BINARY);

// Keys of the evdev map that every Linux X server uses.
enum : quint32 { kc5 = 14, kcQ = 24, kcReturn = 36, kcComma = 59 };

// The message boxes on screen now, as "title|text".
QStringList errorBoxes()
{
    QStringList texts;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            texts << box->windowTitle() + u'|' + box->text();
    return texts;
}

// Whether a window of the process is mapped (the tray icon's, for a program started hidden).
bool windowShown(qint64 pid)
{
    QProcess x;
    x.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--all"),
                                        QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)});
    return x.waitForFinished(10000) && x.exitCode() == 0 && !x.readAllStandardOutput().trimmed().isEmpty();
}

// Local time to the whole second, as the program's clock gives it.
OleDate wholeSecond(const QDateTime &t)
{
    return OleDate::fromDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}

QString storedValue(const QString &path, const QByteArray &key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<no file>");
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    return QStringLiteral("<missing>");
}

} // namespace

class TestProgramHotPasteX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(QFile::exists(kBinary), qPrintable(kBinary));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The stored combination is claimed by the running program; pressed while another program has
    // the focus, the sentence of the program's labels arrives there, and nothing else.
    void pressTypesTheFiguresIntoTheFocusedWindow_data()
    {
        QTest::addColumn<QByteArray>("storedKey");
        QTest::addColumn<QString>("keys");
        QTest::newRow("Ctrl+Alt+Q") << QByteArray() << "ctrl+alt+q";
        QTest::newRow("a key without a name") << QByteArray("VBHotKey1=13\n") << "ctrl+alt+Return";
    }
    void pressTypesTheFiguresIntoTheFocusedWindow()
    {
        QFETCH(QByteArray, storedKey);
        QFETCH(QString, keys);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString file = home.filePath(QStringLiteral("stubwatch/stubwatch.ini"));
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("stubwatch"))));
        // One cigarette a week at $20.00 a pack of 20, quit 100 weeks and 3 days ago: 100 not
        // smoked, $100.00 saved, for days to come; only the time moves.
        const QDateTime quit = QDateTime::currentDateTime().addDays(-703);
        const OleDate quitMoment = wholeSecond(quit);
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[stubwatch]\nFirstStarted=2026-01-01T00:00:00\ngCurrentVisible=False\n" + storedKey
                    + "[Smoking]\nDTPicker1=" + quit.date().toString(Qt::ISODate).toLatin1()
                    + "\nDTPicker2=" + quit.time().toString(QStringLiteral("HH:mm:ss")).toLatin1()
                    + "\nCigarettes=1\nperDay=False\nperWeek=True\nPricePerPack=$20.00\npackof20=True\n"
                      "packof25=False\n");
        }

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("SESSION_MANAGER"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(kBinary, {});
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        // Its tray icon comes after the first figures are shown and the key is claimed.
        QTRY_VERIFY_WITH_TIMEOUT(windowShown(program.processId()), 20000);

        ReceivingWindow receiver;
        QString &received = receiver.received;
        QVERIFY(receiver.start(QStringLiteral(HOTKEY_RECEIVER)));

        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}), 0);
        // The sentence of a tick shortly before the press.
        auto expected = [&](int secondsAgo) {
            const OleDate tick = wholeSecond(QDateTime::currentDateTime().addSecs(-secondsAgo));
            return HotPasteSentence({ElapsedText(quitMoment, tick, TimeUnit::Months, false), 100,
                                     QStringLiteral("100"), QStringLiteral("Cigarettes not smoked"),
                                     QStringLiteral("$100.00"), QStringLiteral("Saved"), false,
                                     QStringLiteral("Cigarettes"), QStringLiteral("smoked")});
        };
        auto arrived = [&](const QString &after = QString()) {
            for (int s = 0; s <= 3; ++s)
                if (received == expected(s) + after)
                    return true;
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(arrived(), qPrintable(received + QStringLiteral(" / ") + expected(0)), 15000);
        // Nothing of the press followed it: a key typed after xdotool's press, which ended with a
        // round trip to the X server, comes after everything the press sent to the window.
        const QString marker = QStringLiteral("|");
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), marker}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(received.endsWith(marker), 10000);
        QVERIFY2(arrived(marker), qPrintable(received));
        QCOMPARE(receiver.returns, 0);

        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(storedValue(file, "VBHotKey1"), storedKey.isEmpty() ? QStringLiteral("81") : QStringLiteral("13"));
        QCOMPARE(storedValue(file, "HotKeyUnavailableTold"), QString());
    }

    // Pressed while a window of Stubwatch itself has the focus, the key types nothing into it
    // (typed there, the sentence would become the quit details): the sentence goes to the
    // clipboard and the user is told, and the input keeps what it held. The user learns why
    // nothing was typed also where no notification shows: from the tray, else in a box.
    void pressInItsOwnWindowCopiesInstead_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::addColumn<bool>("notificationsShow");
        QTest::addColumn<bool>("tray");
        QTest::newRow("the amount input") << false << true << false;
        QTest::newRow("a dialog of its own") << true << true << false;
        QTest::newRow("no notification shown: the tray's message") << false << false << true;
        QTest::newRow("no notification shown, no tray: a box") << false << false << false;
    }
    void pressInItsOwnWindowCopiesInstead()
    {
        QFETCH(bool, inDialog);
        QFETCH(bool, notificationsShow);
        QFETCH(bool, tray);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SettingsFile file(dir.filePath(QStringLiteral("stubwatch.ini")));
        {
            QFile f(file.path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[stubwatch]\nFirstStarted=2026-01-01T00:00:00\ngMaxed=True\ngMaxedUpDown=True\n"
                    "[Smoking]\nDTPicker1=2003-07-11\nDTPicker2=21:50:29\nPricePerPack=$5.00\n");
        }
        ManualClock clock(OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29)));
        RecordingNotifier notifier;
        notifier.shows = notificationsShow;
        FakeTrayService trayService;
        QObject platformOwner;
        const HotKeyPlatform platform = CreateHotKeyPlatform(&platformOwner, &notifier);
        ProgramServices services{&file, &clock, nullptr, tray ? &trayService : nullptr, nullptr, &notifier,
                                 platform.control, platform.output};
        services.skinFolders = {ShippedSkinsFolder()};
        Program program(services);
        program.startUp();
        MainWindow &w = program.window();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QLineEdit *input = named<QLineEdit>(w, "amountField");
        std::unique_ptr<QDialog> dialog;
        if (inDialog) {
            dialog = std::make_unique<QDialog>(&w);
            input = new QLineEdit(QStringLiteral("kept"), dialog.get());
            dialog->show();
            QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        }
        input->setFocus();
        QTRY_VERIFY(input->hasFocus());
        const QString before = input->text();

        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}), 0);
        const QString notice = ClipboardSummaryOutput::copiedTitle() + u'|' + ClipboardSummaryOutput::ownWindowBody();
        // Beside the milestones of the first tick.
        const auto told = [&] {
            QStringList all = (notificationsShow ? notifier.shown : QStringList()) + errorBoxes();
            for (const FakeTrayService::Message &m : trayService.messages)
                all << m.title + u'|' + m.text;
            return all.filter(ClipboardSummaryOutput::copiedTitle());
        };
        QTRY_COMPARE_WITH_TIMEOUT(told(), QStringList{notice}, 15000);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("1 day. 20 cigarettes not smoked. $5.00 saved."));
        QCoreApplication::processEvents();
        QCOMPARE(told(), QStringList{notice}); // told once, one way
        QCOMPARE(input->text(), before);

        dialog.reset();
        program.unload();
        QCOMPARE(file.ReadValue(QStringLiteral("Smoking"), QStringLiteral("Cigarettes"), QString()), QStringLiteral("20"));
    }

    // The key box on a real keyboard map: the code of the key itself, whatever Shift makes of it;
    // keys without a name change nothing, and no character ever shows.
    void keyBoxTakesTheKeyNotItsCharacter_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("claimed");
        QTest::newRow("Shift+5 is 5") << int(Qt::Key_Percent) << quint32(kc5) << "%" << "5" << 53;
        QTest::newRow("Shift+Q is Q") << int(Qt::Key_Q) << quint32(kcQ) << "Q" << "Q" << 81;
        QTest::newRow("Shift+comma: none") << int(Qt::Key_Less) << quint32(kcComma) << "<" << "F 5" << 116;
        QTest::newRow("Shift+Enter: none") << int(Qt::Key_Return) << quint32(kcReturn) << "\r" << "F 5" << 116;
    }
    void keyBoxTakesTheKeyNotItsCharacter()
    {
        QFETCH(int, qtKey);
        QFETCH(quint32, scanCode);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, claimed);
        ProgramRig r("[stubwatch]\nFirstStarted=2026-01-01T00:00:00\nVBHotKey1=116\n");
        QLineEdit *box = r.find<QLineEdit>("hotKeyField");
        const quint32 shiftMask = 1;
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::ShiftModifier, scanCode, 0, shiftMask, text);
        QApplication::sendEvent(box, &press);
        QCOMPARE(box->text(), shown);
        QCOMPARE(r.hotKey.hotKey().key, claimed);
        QVERIFY(r.hotKey.claimed);
    }
};

QTEST_MAIN(TestProgramHotPasteX11)
#include "tst_program_hotpaste_x11.moc"
