#include "desktop/MilestoneNotifications.h"
#include "desktop/TrayAnimation.h"
#include "settings/ProgramSettings.h"
#include "support/ProgramRig.h"
#include "ui/HealthTimelineWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QWindow>
#include <QPushButton>
#include <QStyleOptionMenuItem>
#include <QLocale>
#include <QTableWidget>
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

// XDG_CONFIG_HOME in a scratch folder while it lives, so that no test touches the real autostart
// folder.
struct ScratchConfig
{
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    ScratchConfig() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path())); }
    ~ScratchConfig() { qputenv("XDG_CONFIG_HOME", saved); }
    QString autostartEntry() const { return dir.filePath(QStringLiteral("autostart/stubwatch.desktop")); }
};

// How a menu draws the mark of an entry: none, a check mark or a radio mark.
struct MenuMarks : QMenu
{
    static QStyleOptionMenuItem::CheckType of(QMenu &menu, QAction *entry)
    {
        QStyleOptionMenuItem option;
        (menu.*(&MenuMarks::initStyleOption))(&option, entry);
        return option.checkType;
    }
};

QStringList captionsOf(const QMenu &menu)
{
    QStringList captions;
    for (QAction *a : menu.actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return captions;
}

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
        ScratchConfig config;
        Rig r;
        QCOMPARE(captionsOf(r.menu()),
                 QStringList({"Hide Stubwatch", "Duri-r-ezare <tm>...", "Icon Speed", "Skin", "Start at Login",
                              "Milestone Notifications", "Health Timeline...", "Start Again...", "History...", "-",
                              "Web Resources", "-",
                              "About Stubwatch", "-", "Shutdown Stubwatch"}));
        QStringList speeds;
        for (QAction *a : named<QMenu>(r.menu(), "iconSpeedMenu")->actions())
            speeds << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
        QCOMPARE(speeds, QStringList({"Very Slow", "Slow", "Fast*", "Very fast"}));
    }

    // Entries of the program's own come after Icon Speed, in the order they were added.
    void programEntriesFollowIconSpeed()
    {
        TrayAnimation animation;
        SettingsFile settings(QStringLiteral("/nonexistent/stubwatch.ini"));
        OptionsMenu menu(animation, settings);
        menu.addProgramEntry(new QAction(QStringLiteral("First"), &menu));
        menu.addProgramEntry(new QAction(QStringLiteral("Second"), &menu));
        QCOMPARE(captionsOf(menu).mid(2, 4), QStringList({"Icon Speed", "First", "Second", "-"}));
    }

    // The marks and the greying of the program's own entries as start-up finds things.
    void programEntriesStates_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<bool>("autostartEntry"); // present before the start
        QTest::addColumn<bool>("startAtLogin");
        QTest::addColumn<bool>("notifications");
        QTest::addColumn<bool>("timeline");
        QTest::newRow("first start") << QByteArray() << false << false << true << true;
        QTest::newRow("autostart on") << QByteArray("[stubwatch]\nFirstStarted=x\n") << true << true << true << true;
        QTest::newRow("notifications off") << QByteArray("[stubwatch]\nFirstStarted=x\nMilestoneNotifications=False\n")
                                           << false << false << false << true;
        QTest::newRow("beer") << QByteArray("[stubwatch]\nFirstStarted=x\ngCurrentPoison=Beer\n") << false << false
                              << true << false;
        QTest::newRow("custom vice") << QByteArray("[stubwatch]\nFirstStarted=x\ngCurrentPoison=Custom\n") << false
                                     << false << true << false;
    }
    void programEntriesStates()
    {
        QFETCH(QByteArray, options);
        QFETCH(bool, autostartEntry);
        QFETCH(bool, startAtLogin);
        QFETCH(bool, notifications);
        QFETCH(bool, timeline);
        ScratchConfig config;
        if (autostartEntry) {
            QVERIFY(QDir().mkpath(QFileInfo(config.autostartEntry()).path()));
            QFile f(config.autostartEntry());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Desktop Entry]\nType=Application\nName=Stubwatch\nExec=stubwatch --autostart\n");
        }
        ProgramRig r(options);
        QVERIFY(r.entry("startAtLoginEntry")->isCheckable());
        QCOMPARE(r.entry("startAtLoginEntry")->isChecked(), startAtLogin);
        QVERIFY(r.entry("milestoneNotificationsEntry")->isCheckable());
        QCOMPARE(r.entry("milestoneNotificationsEntry")->isChecked(), notifications);
        QCOMPARE(r.parts().milestoneNotifications().isEnabled(), notifications);
        QVERIFY(!r.entry("healthTimelineEntry")->isCheckable());
        QCOMPARE(r.entry("healthTimelineEntry")->isEnabled(), timeline);
    }

    // The entry writes and removes the autostart entry, and shows what the desktop's own settings
    // did meanwhile when the menu opens.
    void startAtLogin()
    {
        ScratchConfig config;
        Rig r;
        QAction *entry = r.entry("startAtLoginEntry");
        entry->trigger();
        QVERIFY(entry->isChecked());
        QFile f(config.autostartEntry());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        f.close();
        QVERIFY2(text.contains(QStringLiteral("\nExec=") + QCoreApplication::applicationFilePath()
                               + QStringLiteral(" --autostart\n")),
                 qPrintable(text));

        entry->trigger();
        QVERIFY(!entry->isChecked());
        QVERIFY(!QFileInfo::exists(config.autostartEntry()));

        // Put back behind the program's back: the open menu shows it.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        f.close();
        r.menu().popup(QPoint(10, 10));
        QTRY_VERIFY(r.menu().isVisible());
        QVERIFY(entry->isChecked());
        r.menu().hide();
        QVERIFY(QFile::remove(config.autostartEntry()));
        r.menu().popup(QPoint(10, 10));
        QTRY_VERIFY(r.menu().isVisible());
        QVERIFY(!entry->isChecked());
        r.menu().hide();
        QVERIFY(r.tray.messages.isEmpty());
    }

    // A file where the autostart folder must be (permission bits do not stop root): the entry stays
    // unchecked and the user is told why, from the tray or, without one, in a message box.
    void startAtLoginRefused_data()
    {
        QTest::addColumn<bool>("trayAvailable");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray") << false;
    }
    void startAtLoginRefused()
    {
        QFETCH(bool, trayAvailable);
        ScratchConfig config;
        const QString blocker = QFileInfo(config.autostartEntry()).path();
        {
            QFile f(blocker);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Rig r("[stubwatch]\nFirstStarted=x\n", trayAvailable);
        r.entry("startAtLoginEntry")->trigger();
        QVERIFY(!r.entry("startAtLoginEntry")->isChecked());
        QVERIFY(QFileInfo(blocker).isFile());

        QString title, text;
        if (trayAvailable) {
            QCOMPARE(r.tray.messages.size(), 1);
            title = r.tray.messages[0].title;
            text = r.tray.messages[0].text;
            QVERIFY(r.tray.messages[0].warning);
        } else {
            QVERIFY(r.tray.messages.isEmpty());
            QMessageBox *box = nullptr;
            QTRY_VERIFY((box = r.w().findChild<QMessageBox *>()) && box->isVisible());
            QVERIFY(!box->isModal());
            title = box->windowTitle();
            text = box->text();
            box->close();
        }
        QCOMPARE(title, QStringLiteral("Start at Login"));
        QVERIFY2(text.contains(blocker) && text.contains(QStringLiteral("not a folder")), qPrintable(text));
    }

    // The switch is read at start-up and stored with the section, by a session save as at the end.
    void milestoneNotificationsSwitchIsStored()
    {
        Rig r("[stubwatch]\nFirstStarted=x\nMilestoneNotifications=False\n");
        QAction *entry = r.entry("milestoneNotificationsEntry");
        entry->trigger();
        QVERIFY(entry->isChecked());
        QVERIFY(r.parts().milestoneNotifications().isEnabled());
        r.program->saveSession();
        QCOMPARE(r.read(kProgramSection, QStringLiteral("MilestoneNotifications")), QStringLiteral("True"));
        entry->trigger();
        QVERIFY(!r.parts().milestoneNotifications().isEnabled());
        r.program->unload();
        QCOMPARE(r.read(kProgramSection, QStringLiteral("MilestoneNotifications")), QStringLiteral("False"));
    }

    // One window, belonging to the main window and leaving it usable; it follows the second timer
    // and an edit of the quit moment, and closed it is gone.
    void healthTimelineFollowsTheQuitMoment()
    {
        // 19 minutes and 29 seconds before the clock's moment.
        Rig r("[stubwatch]\nFirstStarted=x\n[Smoking]\nDTPicker1=2003-07-12\nDTPicker2=21:31:00\n");
        QVERIFY(!r.parts().healthTimeline().window());
        r.entry("healthTimelineEntry")->trigger();
        HealthTimelineWindow *window = r.parts().healthTimeline().window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->parentWidget(), &r.w());
        QCOMPARE(window->windowType(), Qt::Dialog);
        QVERIFY(!window->isModal() && !QApplication::activeModalWidget());
        r.entry("healthTimelineEntry")->trigger();
        QCOMPARE(r.w().findChildren<HealthTimelineWindow *>(), QList<HealthTimelineWindow *>{window});

        auto *stages = named<QTableWidget>(*window, "stages");
        QCOMPARE(stages->item(0, 2)->text(), QStringLiteral("Next"));
        r.clock.advanceSeconds(60);
        QTRY_COMPARE_WITH_TIMEOUT(stages->item(0, 2)->text(), QStringLiteral("Reached 7/12/2003 9:51:00 PM"), 5000);

        // An edit shows at once, not a second later.
        r.find<QDateEdit>("quitDate")->setDate(QDate(2003, 7, 11));
        QCOMPARE(stages->item(1, 2)->text(), QStringLiteral("Reached 7/12/2003 5:31:00 AM"));

        window->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
        QTRY_VERIFY(!r.parts().healthTimeline().window());
        QVERIFY(r.w().findChildren<HealthTimelineWindow *>().isEmpty());
    }

    // Greyed and closed as the vice leaves Smoking; available again when it comes back.
    void healthTimelineOnlyForSmoking()
    {
        Rig r;
        QComboBox *vices = r.find<QComboBox>("viceList");
        r.entry("healthTimelineEntry")->trigger();
        QVERIFY(r.parts().healthTimeline().window());
        vices->setCurrentIndex(1); // Beer
        QVERIFY(!r.entry("healthTimelineEntry")->isEnabled());
        QTRY_VERIFY(!r.parts().healthTimeline().window());
        r.entry("healthTimelineEntry")->trigger();
        QVERIFY(!r.parts().healthTimeline().window());
        vices->setCurrentIndex(0);
        QVERIFY(r.entry("healthTimelineEntry")->isEnabled());
        // The custom vice's editor switches the vice too.
        onNextDialog([](QDialog *) {});
        r.entry("customViceEntry")->trigger();
        QVERIFY(!r.entry("healthTimelineEntry")->isEnabled());
    }

    void showHideFollowsTheCaption()
    {
        Rig r("[stubwatch]\nFirstStarted=x\ngCurrentVisible=False\n");
        QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Show Stubwatch"));
        r.entry("showHideEntry")->trigger();
        QVERIFY(r.w().isVisible());
        QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Hide Stubwatch"));
        r.entry("showHideEntry")->trigger();
        QVERIFY(!r.w().isVisible());
        QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Show Stubwatch"));
        r.tray.clickLeft();
        QVERIFY(r.w().isVisible());
        QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Hide Stubwatch"));
    }

    void iconSpeed()
    {
        Rig r;
        r.entry("iconSpeedEntry3")->trigger();
        QCOMPARE(r.parts().animation().speed(), 3);
        QCOMPARE(named<QTimer>(r.parts().animation(), "animationTimer")->interval(), 30);
        QCOMPARE(r.entry("iconSpeedEntry3")->isChecked(), true);
        QCOMPARE(r.entry("iconSpeedEntry2")->isChecked(), false);
        r.entry("iconSpeedEntry3")->trigger(); // the checked item again keeps its mark
        QCOMPARE(r.entry("iconSpeedEntry3")->isChecked(), true);
        r.program->unload();
        QCOMPARE(r.file.ReadValue(kProgramSection, QStringLiteral("gIconSpeed"), QString()), QStringLiteral("3"));
    }

    // The speeds are one of four, drawn with radio marks as the skins are.
    void iconSpeedsAreRadioItems()
    {
        Rig r;
        auto *speeds = named<QMenu>(r.menu(), "iconSpeedMenu");
        auto *skins = named<QMenu>(r.menu(), "skinMenu");
        Q_EMIT skins->aboutToShow(); // the skins are listed as the submenu opens
        QCOMPARE(MenuMarks::of(*skins, skins->actions().constFirst()), QStyleOptionMenuItem::Exclusive);
        QCOMPARE(speeds->actions().size(), 4);
        for (QAction *a : speeds->actions())
            QCOMPARE(MenuMarks::of(*speeds, a), QStyleOptionMenuItem::Exclusive);
    }

    // Each entry opens a page of a public-health body or the maker, named by its caption.
    void webResources()
    {
        Rig r;
        QStringList opened;
        for (QAction *a : named<QMenu>(r.menu(), "webResourcesMenu")->actions()) {
            a->trigger();
            opened << a->text() + QStringLiteral(" -> ") + r.opened.value(opened.size()).toString();
        }
        QCOMPARE(opened, QStringList({"Smokefree.gov (US National Cancer Institute) -> https://smokefree.gov/",
                                      "Stubwatch.com -> https://www.stubwatch.com",
                                      "Quit.org.au (Quitline Australia) -> https://www.quit.org.au/",
                                      "MedlinePlus: Quitting Smoking -> https://medlineplus.gov/quittingsmoking.html",
                                      "NHS: Quit smoking -> https://www.nhs.uk/better-health/quit-smoking/",
                                      "NHS: Addiction support -> https://www.nhs.uk/live-well/addiction-support/"}));
    }

    void webHostsAreSettingsButOnlyHosts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("address");
        QTest::newRow("a host") << "quit.example.org" << "https://quit.example.org/";
        QTest::newRow("a path smuggled in") << "evil.example/x?y" << "https://www.quit.org.au/";
        QTest::newRow("another scheme") << "file:///etc/passwd" << "https://www.quit.org.au/";
        QTest::newRow("credentials") << "user@evil.example" << "https://www.quit.org.au/";
        QTest::newRow("a port") << "evil.example:8080" << "https://www.quit.org.au/";
        QTest::newRow("blanks") << "a b" << "https://www.quit.org.au/";
    }
    void webHostsAreSettingsButOnlyHosts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, address);
        Rig r;
        r.file.WriteValue(kProgramSection, QStringLiteral("WebHostQuitNet"), stored);
        r.entry("quitlineAustraliaEntry")->trigger();
        QCOMPARE(r.opened.value(0), QUrl(address));
    }

    void aboutTurnsAlwaysOnTopOffWhileOpen()
    {
        Rig r("[stubwatch]\nFirstStarted=x\ngCurrentAlwaysOnTop=True\n");
        QVERIFY(r.parts().alwaysOnTop());
        bool onTopWhileOpen = true;
        onNextDialog([&](QDialog *) { onTopWhileOpen = r.parts().alwaysOnTop(); });
        r.entry("aboutEntry")->trigger();
        QVERIFY(!onTopWhileOpen);
        QVERIFY(r.parts().alwaysOnTop());
        QVERIFY(r.w().windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // The about box belongs to the main window, centred on it, and links the maker's site on the
    // host the Options menu's maker item opens, a stored host included.
    void aboutBoxBelongsToTheWindow_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("site");
        QTest::newRow("default") << QByteArray() << "https://www.stubwatch.com";
        QTest::newRow("stored host") << QByteArray("WebHostStubwatch=mirror.stubwatch.test\n")
                                     << "https://mirror.stubwatch.test";
    }
    void aboutBoxBelongsToTheWindow()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, site);
        Rig r("[stubwatch]\nFirstStarted=x\n" + stored);
        r.w().move(260, 160); // room on every side for a box larger than the window
        QVERIFY(QTest::qWaitForWindowExposed(&r.w()));
        QWidget *owner = nullptr;
        QWindow *transientFor = nullptr;
        QPoint offCentre;
        QString link;
        onNextDialog([&](QDialog *d) {
            owner = d->parentWidget();
            transientFor = d->windowHandle() ? d->windowHandle()->transientParent() : nullptr;
            offCentre = d->frameGeometry().center() - r.w().frameGeometry().center();
            auto *label = named<QLabel>(*d, "updateLink");
            link = label->text();
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->fontMetrics().height() / 2));
        });
        r.entry("aboutEntry")->trigger();
        QCOMPARE(owner, &r.w());
        QCOMPARE(transientFor, r.w().windowHandle());
        QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
        QVERIFY2(link.contains(QStringLiteral("href=\"%1\"").arg(site)), qPrintable(link));
        // The link opens in the desktop's browser, as the maker's item does.
        QCOMPARE(r.opened, QList<QUrl>{QUrl(site)});
        r.entry("makerSiteEntry")->trigger();
        QCOMPARE(r.opened, QList<QUrl>({QUrl(site), QUrl(site)}));
    }

    void customViceCommand()
    {
        Rig r("[stubwatch]\nFirstStarted=x\ngCurrentAlwaysOnTop=True\n");
        r.find<QLineEdit>("amountField")->setText(QStringLiteral("17"));
        bool onTopWhileOpen = true;
        QString title;
        onNextDialog([&](QDialog *d) {
            onTopWhileOpen = r.parts().alwaysOnTop();
            title = d->windowTitle();
        });
        r.entry("customViceEntry")->trigger();
        QCOMPARE(title, QStringLiteral("Duri-r-ezare [tm] Caption Editor"));
        QVERIFY(!onTopWhileOpen);
        QVERIFY(r.parts().alwaysOnTop());
        // The vice left was saved, and the custom vice stays selected after Cancel.
        QCOMPARE(r.file.ReadValue(QStringLiteral("Smoking"), QStringLiteral("Cigarettes"), QString()), QStringLiteral("17"));
        QCOMPARE(r.find<QComboBox>("viceList")->currentIndex(), 9);
        QCOMPARE(r.w().windowTitle(), QStringLiteral("Duri-r-ezare <tm> Stubwatch"));
        QVERIFY(r.find<QPushButton>("editButton")->isVisible() && r.find<QPushButton>("editButton")->isEnabled());
        // The Edit button runs the same command.
        onNextDialog([&](QDialog *d) { title = d->objectName(); });
        r.find<QPushButton>("editButton")->click();
        QCOMPARE(title, QStringLiteral("captionEditor"));
    }

    void shutdownSavesAndClosesEverything()
    {
        Rig r;
        r.find<QLineEdit>("amountField")->setText(QStringLiteral("33"));
        r.entry("shutdownEntry")->trigger();
        QVERIFY(!r.parts().meterTimer().isEnabled());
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
        QVERIFY(!named<QTimer>(r.parts().animation(), "animationTimer")->isActive());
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
        QVERIFY(r.w().isVisible()); // a stored hidden state starts shown
        QVERIFY(!r.w().close());
        QVERIFY(r.w().isVisible());
        QTRY_VERIFY(r.w().isMinimized());
        r.w().showNormal();
        r.w().setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(r.w().isMinimized());
        QVERIFY(r.w().isVisible());
        r.program->unload();
        QCOMPARE(r.tray.removeCount, 0);
    }
};

QTEST_MAIN(TestOptionsMenu)
#include "tst_options_menu.moc"
