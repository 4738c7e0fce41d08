#include "settings/ProgramSettings.h"
#include "support/ProgramRig.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QLocale>
#include <QTest>
#include <QTimer>

namespace {

// Most commands want a program that has started before.
struct Rig : ProgramRig
{
    explicit Rig(const QByteArray &ini = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\n", bool trayAvailable = true)
        : ProgramRig(ini, trayAvailable)
    {
    }
};

// Runs check on the next modal dialog once it shows, then closes it with Cancel.
void onNextDialog(const std::function<void(QDialog *)> &check)
{
    QTimer::singleShot(0, [check] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d) {
            onNextDialog(check);
            return;
        }
        check(d);
        d->reject();
    });
}

} // namespace

class TestOptionsMenu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void itemsInOrder()
    {
        Rig r;
        QStringList captions;
        for (QAction *a : r.menu().actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions, QStringList({"Hide Stubwatch", "Duri-r-ezare <tm>...", "Icon Speed", "Skin", "-",
                                        "Web Resources", "-", "About Stubwatch", "-", "Shutdown Stubwatch"}));
        QStringList speeds;
        for (QAction *a : named<QMenu>(r.menu(), "mOptsIconSpeed")->actions())
            speeds << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
        QCOMPARE(speeds, QStringList({"Very Slow", "Slow", "Fast*", "Very fast"}));
    }

    // Entries of the program's own come after Icon Speed, in the order they were added.
    void programEntriesFollowIconSpeed()
    {
        Rig r;
        r.menu().addProgramEntry(new QAction(QStringLiteral("First"), &r.menu()));
        r.menu().addProgramEntry(new QAction(QStringLiteral("Second"), &r.menu()));
        QStringList captions;
        for (QAction *a : r.menu().actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions.mid(2, 5), QStringList({"Icon Speed", "Skin", "First", "Second", "-"}));
    }

    void showHideFollowsTheCaption()
    {
        Rig r("[stubwatch]\nFirstStarted=x\ngCurrentVisible=False\n");
        QCOMPARE(r.entry("mOptsShowHide")->text(), QStringLiteral("Show Stubwatch"));
        r.entry("mOptsShowHide")->trigger();
        QVERIFY(r.w().isVisible());
        QCOMPARE(r.entry("mOptsShowHide")->text(), QStringLiteral("Hide Stubwatch"));
        r.entry("mOptsShowHide")->trigger();
        QVERIFY(!r.w().isVisible());
        QCOMPARE(r.entry("mOptsShowHide")->text(), QStringLiteral("Show Stubwatch"));
        r.tray.clickLeft();
        QVERIFY(r.w().isVisible());
        QCOMPARE(r.entry("mOptsShowHide")->text(), QStringLiteral("Hide Stubwatch"));
    }

    void iconSpeed()
    {
        Rig r;
        r.entry("mOptSpeed3")->trigger();
        QCOMPARE(r.program->animation().gIconSpeed(), 3);
        QCOMPARE(r.program->animation().Timer1().interval(), 30);
        QCOMPARE(r.entry("mOptSpeed3")->isChecked(), true);
        QCOMPARE(r.entry("mOptSpeed2")->isChecked(), false);
        r.entry("mOptSpeed3")->trigger(); // the checked item again keeps its mark
        QCOMPARE(r.entry("mOptSpeed3")->isChecked(), true);
        r.program->unload();
        QCOMPARE(r.file.ReadValue(kProgramSection, QStringLiteral("gIconSpeed"), QString()), QStringLiteral("3"));
    }

    void webResources()
    {
        Rig r;
        for (QAction *a : named<QMenu>(r.menu(), "mOptsWeb")->actions())
            a->trigger();
        QCOMPARE(r.opened, QList<QUrl>({QUrl("https://groups.google.com/groups?group=alt.support.stop-smoking"),
                                        QUrl("https://www.stubwatch.com"), QUrl("https://www.quitnet.com"),
                                        QUrl("https://quitsmoking.about.com/"),
                                        QUrl("https://www.dmoz-odp.org/Top/Health/Support_Groups/Smoking_Cessation/"),
                                        QUrl("https://www.dmoz-odp.org/Top/Health/Addictions/")}));
    }

    void webHostsAreSettingsButOnlyHosts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("address");
        QTest::newRow("a host") << "quit.example.org" << "https://quit.example.org";
        QTest::newRow("a path smuggled in") << "evil.example/x?y" << "https://www.quitnet.com";
        QTest::newRow("another scheme") << "file:///etc/passwd" << "https://www.quitnet.com";
        QTest::newRow("credentials") << "user@evil.example" << "https://www.quitnet.com";
        QTest::newRow("a port") << "evil.example:8080" << "https://www.quitnet.com";
        QTest::newRow("blanks") << "a b" << "https://www.quitnet.com";
    }
    void webHostsAreSettingsButOnlyHosts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, address);
        Rig r;
        r.file.WriteValue(kProgramSection, QStringLiteral("WebHostQuitNet"), stored);
        r.entry("mQuitNet")->trigger();
        QCOMPARE(r.opened.value(0), QUrl(address));
    }

    void aboutTurnsAlwaysOnTopOffWhileOpen()
    {
        Rig r("[stubwatch]\nFirstStarted=x\ngCurrentAlwaysOnTop=True\n");
        QVERIFY(r.program->alwaysOnTop());
        bool onTopWhileOpen = true;
        onNextDialog([&](QDialog *) { onTopWhileOpen = r.program->alwaysOnTop(); });
        r.entry("mOptsAbout")->trigger();
        QVERIFY(!onTopWhileOpen);
        QVERIFY(r.program->alwaysOnTop());
        QVERIFY(r.w().windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void customViceCommand()
    {
        Rig r("[stubwatch]\nFirstStarted=x\ngCurrentAlwaysOnTop=True\n");
        r.find<QLineEdit>("Cigarettes")->setText(QStringLiteral("17"));
        bool onTopWhileOpen = true;
        QString title;
        onNextDialog([&](QDialog *d) {
            onTopWhileOpen = r.program->alwaysOnTop();
            title = d->windowTitle();
        });
        r.entry("mOptsCustomVice")->trigger();
        QCOMPARE(title, QStringLiteral("Duri-r-ezare [tm] Caption Editor"));
        QVERIFY(!onTopWhileOpen);
        QVERIFY(r.program->alwaysOnTop());
        // The vice left was saved, and the custom vice stays selected after Cancel.
        QCOMPARE(r.file.ReadValue(QStringLiteral("Smoking"), QStringLiteral("Cigarettes"), QString()), QStringLiteral("17"));
        QCOMPARE(r.find<QComboBox>("Poison")->currentIndex(), 9);
        QCOMPARE(r.w().windowTitle(), QStringLiteral("Duri-r-ezare <tm> Stubwatch"));
        QVERIFY(r.find<QPushButton>("Edit")->isVisible() && r.find<QPushButton>("Edit")->isEnabled());
        // The Edit button runs the same command.
        onNextDialog([&](QDialog *d) { title = d->objectName(); });
        r.find<QPushButton>("Edit")->click();
        QCOMPARE(title, QStringLiteral("Customize"));
    }

    void shutdownSavesAndClosesEverything()
    {
        Rig r;
        r.find<QLineEdit>("Cigarettes")->setText(QStringLiteral("33"));
        r.entry("mOptsShutdown")->trigger();
        QVERIFY(!r.program->mainTimer().isEnabled());
        QVERIFY(!r.w().isVisible());
        QVERIFY(!r.tray.shown);
        QCOMPARE(r.file.ReadValue(QStringLiteral("Smoking"), QStringLiteral("Cigarettes"), QString()), QStringLiteral("33"));
        QCOMPARE(r.file.ReadValue(kProgramSection, QStringLiteral("gCurrentVisible"), QString()), QStringLiteral("True"));
    }

    void firstRunOfTheIconEndsOnFrameOne()
    {
        // A quit moment off the whole minute, so that no tick starts another run.
        Rig r("[stubwatch]\nFirstStarted=x\n[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\n");
        // The icon is added on frame 1; then "Fast" plays 31 frames a tenth of a second apart and rests.
        QTRY_COMPARE_WITH_TIMEOUT(r.tray.framesShown.size(), 1 + 31, 15000);
        QCOMPARE(r.tray.framesShown.mid(0, 8), QList<int>({1, 1, 2, 3, 4, 5, 6, 1}));
        QCOMPARE(r.tray.frame, 1);
        QVERIFY(!r.program->animation().Timer1().isActive());
    }

    void rightClickOnTheIconPopsUpTheMenu()
    {
        Rig r;
        r.tray.clickRight(QPoint(50, 60));
        QTRY_VERIFY(r.menu().isVisible());
        r.menu().hide();
    }

    void withoutATrayNothingHides()
    {
        Rig r("[stubwatch]\nFirstStarted=x\ngCurrentVisible=False\n", false);
        QVERIFY(!r.program->trayHooked());
        QVERIFY(r.w().isVisible()); // a stored hidden state starts shown
        QVERIFY(!r.w().close());
        QVERIFY(r.w().isVisible());
        QTRY_VERIFY(r.w().isMinimized());
        r.w().showNormal();
        r.w().setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(r.w().isMinimized());
        QVERIFY(r.w().isVisible());
        r.program->unload();
        QCOMPARE(r.tray.deleteCount, 0);
    }
};

QTEST_MAIN(TestOptionsMenu)
#include "tst_options_menu.moc"
