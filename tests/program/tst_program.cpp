/*
 * Runs the whole program on a settings file, a clock and a tray of the test's own, then checks
 * what its window, tray icon and menu show and what ends up in the file. A test writes the file's
 * starting text, lets the rig start the program from it, and then clicks, types, moves the clock
 * on or changes the file from outside. What was saved is read back from the file, mostly after
 * unload(), because the last state is written there. The clock stands still until a test advances
 * it, so elapsed times and amounts come out as exact values. Tests that need another way of
 * starting or another tray build a Program by hand from ProgramServices.
 */
#include "settings/ProgramSettings.h"
#include "support/FoldArrow.h"
#include "support/ProgramRig.h"
#include "ui/OdometerWidget.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QScreen>
#include <QSignalSpy>
#include <QLocale>
#include <QTest>

namespace {

using Rig = ProgramRig;

// Ends inside the [stubwatch] section, so program-wide keys can be appended directly, but they
// must come before a vice's section such as [Smoking] is opened. The FirstStarted record makes the
// start a later one, with the window folded to 268 x 281 where a first start opens it at 569 x
// 537.
const QByteArray kLaterStart = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\n";

} // namespace

// No test relies on what another left behind: each builds its own program and settings file. The
// default locale is the one thing they share.
class TestProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The expected texts depend on this locale: "$3.00" on its currency format and "3,571" on its
    // digit grouping. It has to be set before a program starts, because start-up already formats
    // the price and the first tooltip.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void firstStart()
    {
        // Built without any settings text, so there is no first-start record and every value
        // checked below is a default.
        Rig r;
        QVERIFY(HasFirstStartRecord(r.file)); // written at once, before anything else is saved
        QVERIFY(r.w().isVisible());
        QCOMPARE(r.w().size(), QSize(569, 537));
        // Centred at the size it opens with, not at the designed size.
        const QRect screen = r.w().screen()->geometry();
        // The centre of a rectangle is rounded to whole pixels, so it can be one off on each axis.
        // The sum over both axes may therefore reach 2.
        QVERIFY2((r.w().frameGeometry().center() - screen.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(r.w().frameGeometry().x()).arg(r.w().frameGeometry().y())));
        QCOMPARE(r.find<QComboBox>("viceList")->currentText(), QStringLiteral("Smoking"));
        QCOMPARE(r.w().windowTitle(), QStringLiteral("No Smoking Stubwatch"));
        QCOMPARE(r.find<QLineEdit>("hotKeyField")->text(), QStringLiteral("Q"));
        QCOMPARE(r.find<QLabel>("hotKeyDescription")->text(), QStringLiteral("Alt - Ctrl - Q"));
        // The arrow tells the fold state: the width button shows 2 while the window is wide and 0
        // while it is narrow, the height button 3 while it is tall and 1 while it is short.
        QCOMPARE(ShownArrow(*r.find<QToolButton>("widthButton")), 2);
        QCOMPARE(r.find<QToolButton>("widthButton")->toolTip(), QStringLiteral("Click to hide quit details."));
        QCOMPARE(ShownArrow(*r.find<QToolButton>("heightButton")), 3);
        QCOMPARE(r.find<QToolButton>("heightButton")->toolTip(), QStringLiteral("Click to hide quit details."));
        QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Hide Stubwatch"));
        QCOMPARE(r.find<QCheckBox>("soundEffectsBox")->text(), QStringLiteral("Sound Effects"));
        QCOMPARE(r.find<QLineEdit>("amountField")->text(), QStringLiteral("20"));
        QCOMPARE(r.find<QLineEdit>("priceField")->text(), QStringLiteral("$3.00"));
        QCOMPARE(r.find<QDateEdit>("quitDate")->date(), QDate(2003, 7, 12));
        QCOMPARE(r.find<QTimeEdit>("quitTime")->time(), QTime(21, 50, 29));
        QCOMPARE(r.find<QComboBox>("timeUnitList")->currentText(), QStringLiteral("Months"));
        QCOMPARE(r.parts().animation().speed(), 2);
        // The icon comes with the figures of the first tick, at the quit moment itself.
        QCOMPARE(r.tray.tipsSent.value(0), QStringLiteral("-. 0. $0.00"));
        QVERIFY(r.parts().meterTimer().isEnabled());
        // In the tray: the close box hides the window there.
        QVERIFY(!r.w().close());
        // close() returns false when the window refuses the close event. The window is hidden all
        // the same, and the program goes on running.
        QVERIFY(!r.w().isVisible());
    }

    void laterStartWithoutFoldState()
    {
        // Neither gMaxed nor gMaxedUpDown is in the file, and on a later start a missing key
        // counts as folded in that direction.
        Rig r(kLaterStart);
        QCOMPARE(r.w().size(), QSize(268, 281));
        QCOMPARE(ShownArrow(*r.find<QToolButton>("widthButton")), 0);
        QCOMPARE(r.find<QToolButton>("widthButton")->toolTip(), QStringLiteral("Click to view quit details."));
        QCOMPARE(ShownArrow(*r.find<QToolButton>("heightButton")), 1);
        QCOMPARE(r.find<QToolButton>("heightButton")->toolTip(), QStringLiteral("Click to view quit details."));
    }

    void hiddenStart()
    {
        Rig r(kLaterStart + "gCurrentVisible=False\n");
        QVERIFY(!r.w().isVisible());
        QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Show Stubwatch"));
        // A left click on the icon brings the hidden window back, and the menu entry's text has to
        // follow the window's state whichever way it changed.
        r.tray.clickLeft();
        QVERIFY(r.w().isVisible());
        QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Hide Stubwatch"));
    }

    // Started by the session at login, the program waits in the tray whatever was stored; before
    // the desktop's tray has come, it waits for it hidden.
    void startAtLogin_data()
    {
        QTest::addColumn<bool>("trayAvailable");
        QTest::newRow("tray") << true;
        QTest::newRow("tray still to come") << false;
    }
    void startAtLogin()
    {
        QFETCH(bool, trayAvailable);
        // Built by hand because the rig has already started its program when its constructor
        // returns. The program is given pointers to the file, clock and tray, so these are
        // declared before it and destroyed after it.
        QTemporaryDir dir;
        SettingsFile file(dir.filePath(QStringLiteral("stubwatch.ini")));
        file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("FirstStarted"), QStringLiteral("x"));
        // Stored as visible on purpose: the window staying hidden below can then only come from
        // the AtLogin start.
        file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("gCurrentVisible"), QStringLiteral("True"));
        ManualClock clock(OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29)));
        FakeTrayService tray;
        tray.trayAvailable = trayAvailable;
        Program program(ProgramServices{&file, &clock, nullptr, &tray});
        program.startUp(Program::StartKind::AtLogin);
        QVERIFY(!program.window().isVisible());
        QCOMPARE(named<QAction>(ProgramParts{program}.menu(), "showHideEntry")->text(), QStringLiteral("Show Stubwatch"));
        if (!trayAvailable) {
            // A spy records only what is emitted after its construction, so it must exist before
            // the tray turns available. wait() runs the event loop, in which the program notices
            // the new tray, and returns false if no signal comes in time.
            QSignalSpy hooked(&ProgramParts{program}.trayIcon(), &ProgramTrayIcon::hookedChanged);
            tray.trayAvailable = true;
            QVERIFY(hooked.wait());
            QCOMPARE(hooked.last().first(), QVariant(true));
            QVERIFY(!program.window().isVisible());
        }
        // In the tray, or now in the one that came: the window hides there, not to the task bar.
        ProgramParts{program}.visibility().show();
        // With an icon in the tray, closing hides the window completely. The icon that came late
        // has to count here just as one that was there from the start.
        program.window().close();
        QVERIFY(!program.window().isVisible());
    }

    void visibilityMustBeExactlyTrue()
    {
        // The values are compared with their case: "true" is not "True" and counts as false. That
        // differs from a missing gCurrentVisible, with which the window shows.
        Rig r(kLaterStart + "gCurrentVisible=true\ngCurrentAlwaysOnTop=true\n");
        QVERIFY(!r.w().isVisible());
        QVERIFY(!r.parts().alwaysOnTop());
    }

    void foldSizes_data()
    {
        QTest::addColumn<QString>("clicks"); // W = the width button, H = the height button
        QTest::addColumn<QList<QSize>>("sizes");
        // The unfolded height depends on the width: 537 when wide, 461 when narrow. Clicking W, H,
        // W, H goes from 268 x 281 to 569 x 281, then 569 x 537, then 268 x 461 rather than 268 x
        // 537, and back to the start.
        QTest::newRow("width first") << "WHWH"
                                     << QList<QSize>{{569, 281}, {569, 537}, {268, 461}, {268, 281}};
        QTest::newRow("height first") << "HWHW"
                                      << QList<QSize>{{268, 461}, {569, 537}, {569, 281}, {268, 281}};
    }
    void foldSizes()
    {
        QFETCH(QString, clicks);
        QFETCH(QList<QSize>, sizes);
        Rig r(kLaterStart);
        // sizes[i] is the size after click i, so a row needs one size for each letter in its
        // clicks.
        for (int i = 0; i < clicks.size(); ++i) {
            QTest::mouseClick(clicks[i] == u'W' ? r.find<QToolButton>("widthButton") : r.find<QToolButton>("heightButton"), Qt::LeftButton);
            QCOMPARE(r.w().size(), sizes[i]);
        }
        // After a click the narrow tooltip invites to enter, the short one to view.
        QCOMPARE(r.find<QToolButton>("widthButton")->toolTip(), QStringLiteral("Click to enter quit details."));
        // Both rows end folded in both directions. The width button's tooltip is then not the one
        // it had at start-up, which said "view", so the tooltips cannot be derived from the fold
        // state alone.
        QCOMPARE(r.find<QToolButton>("heightButton")->toolTip(), QStringLiteral("Click to view quit details."));
    }

    void foldStateSurvivesARestart()
    {
        Rig r(kLaterStart);
        QTest::mouseClick(r.find<QToolButton>("widthButton"), Qt::LeftButton);
        // The fold state has to be in the file before the second program below reads it, so the
        // first program is ended here, not merely left running.
        r.program->unload();
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gMaxed")), QStringLiteral("True"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gMaxedUpDown")), QStringLiteral("False"));
        // The second program gets the rig's file and clock but no tray. It takes its fold state
        // from what the first one wrote: gMaxed as True gives the width 569, gMaxedUpDown as False
        // the height 281.
        ProgramServices services{&r.file, &r.clock, nullptr, nullptr};
        services.skinFolders = {ShippedSkinsFolder()};
        Program again(services);
        again.startUp();
        QCOMPARE(again.window().size(), QSize(569, 281));
    }

    // Unticked, the box stays so after the end and a new start; a file without the key shows the meters.
    void showMetersSurvivesARestart()
    {
        // The file has no ShowMeters key, so the ticked box on the next line is the default.
        Rig r(kLaterStart + "[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\n");
        QVERIFY(r.find<QCheckBox>("metersBox")->isChecked());
        r.find<QCheckBox>("metersBox")->click();
        r.program->unload();
        // This option is stored as 0 or 1, unlike gMaxed or gCurrentVisible, which are stored as
        // True or False. Files written earlier depend on each key keeping its form.
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("ShowMeters")), QStringLiteral("0"));
        ProgramServices services{&r.file, &r.clock, nullptr, nullptr};
        services.skinFolders = {ShippedSkinsFolder()};
        Program again(services);
        again.startUp();
        QVERIFY(!named<QCheckBox>(again.window(), "metersBox")->isChecked());
        // isHidden() asks for the widget's own state. isVisible() would also be false if the
        // window around it were not shown, and would then say nothing about the box's effect.
        QVERIFY(!named<QLabel>(again.window(), "timeResult")->isHidden());
        QVERIFY(named<OdometerWidget>(again.window(), "timeCounter")->isHidden());
        QCOMPARE(named<QLabel>(again.window(), "timeHeading")->text(), QStringLiteral("Time passed"));
    }

    void odometersOrWords()
    {
        Rig r(kLaterStart + "[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\n");
        // Ticks by hand instead of waiting for the second timer, so the figures are up to date for
        // the checks that follow.
        r.parts().engine().MeterTick();
        QVERIFY(r.find<OdometerWidget>("timeCounter")->isVisible() && r.find<OdometerWidget>("unitsCounter")->isVisible() && r.find<OdometerWidget>("moneyCounter")->isVisible());
        QVERIFY(!r.find<QLabel>("timeResult")->isVisible());
        QCOMPARE(r.find<QLabel>("timeHeading")->text(), QStringLiteral("Months passed"));
        // Unticking swaps the odometers for the words at once, without another tick. The heading
        // changes as well, because the words name several units where the odometer counts one.
        r.find<QCheckBox>("metersBox")->click();
        QVERIFY(!r.find<OdometerWidget>("timeCounter")->isVisible() && !r.find<QLabel>("currencySymbol")->isVisible());
        QVERIFY(r.find<QLabel>("timeResult")->isVisible() && r.find<QLabel>("unitsResult")->isVisible() && r.find<QLabel>("moneyResult")->isVisible());
        QCOMPARE(r.find<QLabel>("timeHeading")->text(), QStringLiteral("Time passed"));
        // From 2003-01-15 08:30:00 to the rig's clock at 2003-07-12 21:50:29. Five whole months
        // reach 15 June, the 27 days left are 3 weeks and 6 days, and from 08:30:00 to 21:50:29
        // are 13 hours, 20 minutes and 29 seconds.
        QCOMPARE(r.find<QLabel>("timeResult")->text(), QStringLiteral("5 months, 3 weeks, 6 days, 13 hours, 20 minutes and 29 seconds"));
        // The same span is 178 days and 13:20:29, about 178.556 days. At the default 20 a day that
        // makes 3571.1, shown as whole units.
        QCOMPARE(r.find<QLabel>("unitsResult")->text(), QStringLiteral("3,571"));
    }

    void pickingHours()
    {
        Rig r(kLaterStart + "[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\n");
        // A second after start-up's own tick: the counter is rewritten when the seconds move on.
        r.clock.advanceSeconds(1);
        r.find<QComboBox>("timeUnitList")->setCurrentIndex(4);
        QCOMPARE(r.parts().model().timeUnit(), qint16(4));
        QCOMPARE(r.find<QLabel>("timeHeading")->text(), QStringLiteral("Hours passed")); // the tick ran at once
        QCOMPARE(r.find<OdometerWidget>("timeCounter")->decimals(), 4);
        // 178 days are 4272 hours, and 13:20:30 adds 13.341667. The half minute includes the
        // second the clock was advanced; without it the value would end in .341389, outside the
        // tolerance.
        QVERIFY(qAbs(r.find<OdometerWidget>("timeCounter")->value() - 4285.341667) < 1e-5);
    }

    void minimisingAndClosingHide()
    {
        Rig r(kLaterStart);
        QVERIFY(r.w().isVisible());
        r.w().setWindowState(Qt::WindowMinimized);
        // The change of window state is handled in the event loop, so the hiding may come later
        // than the call and has to be waited for.
        QTRY_VERIFY(!r.w().isVisible());
        QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Show Stubwatch"));
        r.parts().visibility().show();
        // Showing must also undo the minimised state that led to the hiding, or the window would
        // come back as a minimised one.
        QVERIFY(r.w().isVisible() && !r.w().isMinimized());
        QVERIFY(!r.w().close()); // the close box only hides
        QVERIFY(!r.w().isVisible());
        QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Show Stubwatch"));
        QVERIFY(r.read(QStringLiteral("Smoking"), QStringLiteral("Cigarettes")) == QStringLiteral("<none>")); // nothing saved
    }

    void unloadSavesEverything()
    {
        // Key 116 is shown as "F 5". Alt and Ctrl have no keys in the file and are on by default,
        // so only Shift needs storing for the description below.
        Rig r(kLaterStart + "gCurrentPoison=Beer\nCkShift=1\nVBHotKey1=116\n");
        QCOMPARE(r.find<QLabel>("hotKeyDescription")->text(), QStringLiteral("Alt - Ctrl - Shift - F 5"));
        QCOMPARE(r.find<QLineEdit>("hotKeyField")->text(), QStringLiteral("F 5"));
        r.find<QLineEdit>("amountField")->setText(QStringLiteral("9"));
        r.program->unload();
        QVERIFY(!r.tray.shown);
        // The amount goes into the section of the current vice, here [Beer], because the same
        // fields serve every vice in the list.
        QCOMPARE(r.read(QStringLiteral("Beer"), QStringLiteral("Cigarettes")), QStringLiteral("9"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentPoison")), QStringLiteral("Beer"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("VBHotKey1")), QStringLiteral("116"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("CkShift")), QStringLiteral("1"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentVisible")), QStringLiteral("True"));
    }

    // The session's save request saves as the end does, and everything runs on.
    void sessionSaveIsNoEnd()
    {
        Rig r(kLaterStart + "[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\n");
        r.find<QLineEdit>("amountField")->setText(QStringLiteral("9"));
        r.program->saveSession();
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("Cigarettes")), QStringLiteral("9"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentVisible")), QStringLiteral("True"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentPoison")), QStringLiteral("Smoking"));

        QVERIFY(r.tray.shown);
        QVERIFY(r.w().isVisible());
        // The second timer still drives the meters: a new second reaches the tooltip.
        const QString tip = r.tray.tipsSent.last();
        // The tooltip was copied before the clock moves. The timer runs in real time but the
        // figures come from the manual clock, so without this step the tip would stay the same
        // however long the test waited.
        r.clock.advanceSeconds(1);
        QTRY_VERIFY_WITH_TIMEOUT(r.tray.tipsSent.last() != tip, 5000);

        // A later change is saved at the end.
        r.find<QLineEdit>("amountField")->setText(QStringLiteral("11"));
        // Ending by the menu entry saves too: the 11 replaces the 9 of the session's save, so the
        // earlier save does not stop a later one.
        r.entry("shutdownEntry")->trigger();
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("Cigarettes")), QStringLiteral("11"));
        QVERIFY(!r.tray.shown);
    }

    // Another program changes the file (a hand edit, a sync tool): the running program takes the
    // current vice's details from it, the field with the focus too when what it holds is saved
    // already, and saves nothing over them.
    void outsideChangesAreTakenUp()
    {
        Rig r(kLaterStart + "[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\nCigarettes=20\n");
        r.w().show();
        // A widget has the focus only while its window is active, so the focus steps below would
        // mean nothing before this.
        QVERIFY(QTest::qWaitForWindowActive(&r.w()));
        auto *price = r.find<QLineEdit>("priceField");
        price->setFocus(Qt::TabFocusReason);
        price->selectAll();
        QTest::keyClicks(price, QStringLiteral("4.25"));
        // The program's own save is no outside change.
        r.program->saveSession();

        // A second SettingsFile on the same path plays the other program: the running program can
        // learn of its writes only through the file.
        SettingsFile elsewhere(r.file.path());
        elsewhere.WriteValues(QStringLiteral("Smoking"), {{QStringLiteral("Cigarettes"), QStringLiteral("7")},
                                                          {QStringLiteral("DTPicker1"), QStringLiteral("2003-02-01")},
                                                          {QStringLiteral("PricePerPack"), QStringLiteral("$9.99")}});
        // The take-up waits for the program to notice the file, so the test waits for one of the
        // values. The others came with the same write and are checked at once.
        QTRY_COMPARE_WITH_TIMEOUT(r.find<QLineEdit>("amountField")->text(), QStringLiteral("7"), 10000);
        QCOMPARE(r.find<QDateEdit>("quitDate")->date(), QDate(2003, 2, 1));
        QCOMPARE(price->text(), QStringLiteral("$9.99"));
        QVERIFY(price->hasFocus());

        // The end must save what was taken up, not what the window held before: writing 20 or 4.25
        // here would undo the other program's change.
        r.program->unload();
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("Cigarettes")), QStringLiteral("7"));
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("DTPicker1")), QStringLiteral("2003-02-01"));
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("PricePerPack")), QStringLiteral("$9.99"));
    }

    // What the user changed and the file does not hold yet stays the user's through an outside
    // change: the text being typed and an option just picked. The rest is taken from the file.
    void unsavedEditsOutliveAnOutsideChange()
    {
        Rig r(kLaterStart + "[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\nCigarettes=20\n"
                            "PricePerPack=$3.00\nperDay=True\nperWeek=False\n");
        r.w().show();
        QVERIFY(QTest::qWaitForWindowActive(&r.w()));
        // Picked but not yet saved: the file still says perWeek=False, and taking up the outside
        // change must not turn the option back to that.
        r.find<QRadioButton>("secondPeriodOption")->click();
        auto *price = r.find<QLineEdit>("priceField");
        price->setFocus(Qt::TabFocusReason);
        price->selectAll();
        QTest::keyClicks(price, QStringLiteral("4.25"));

        // Follows the typing at once. Changes are saved by themselves once they settle, and after
        // such a save the price would no longer count as the user's unsaved text.
        SettingsFile elsewhere(r.file.path());
        elsewhere.WriteValues(QStringLiteral("Smoking"), {{QStringLiteral("Cigarettes"), QStringLiteral("7")},
                                                          {QStringLiteral("PricePerPack"), QStringLiteral("$9.99")}});
        // The amount was not touched by the user, so its change to 7 is the sign that the file has
        // been taken up. Checking the price earlier would prove nothing.
        QTRY_COMPARE_WITH_TIMEOUT(r.find<QLineEdit>("amountField")->text(), QStringLiteral("7"), 10000);
        QCOMPARE(price->text(), QStringLiteral("4.25"));
        QVERIFY(r.find<QRadioButton>("secondPeriodOption")->isChecked());

        r.program->unload();
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("Cigarettes")), QStringLiteral("7"));
        // Stored as "4.25", without the currency sign: the field was not left, so the text is
        // saved just as it was typed.
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("PricePerPack")), QStringLiteral("4.25"));
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("perWeek")), QStringLiteral("True"));
    }

    // A save that comes at once after another program's change, before the watch has looked
    // (the session's save, the end), takes that change first rather than writing over it.
    void aSaveRightAfterAnOutsideChangeKeepsIt_data()
    {
        QTest::addColumn<bool>("end");
        QTest::newRow("the session's save") << false;
        QTest::newRow("the end") << true;
    }
    void aSaveRightAfterAnOutsideChangeKeepsIt()
    {
        QFETCH(bool, end);
        Rig r(kLaterStart + "SoundEffects=1\n[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\nCigarettes=20\n");
        SettingsFile elsewhere(r.file.path());
        elsewhere.WriteValues(QStringLiteral("Smoking"), {{QStringLiteral("Cigarettes"), QStringLiteral("33")}});
        elsewhere.WriteValues(QStringLiteral("stubwatch"), {{QStringLiteral("SoundEffects"), QStringLiteral("0")}});
        // No event loop runs between the writes and this save, so the save itself has to look at
        // the file first. One changed value is in the vice's section and one among the
        // program-wide options, because both kinds could be overwritten.
        if (end)
            r.program->unload();
        else
            r.program->saveSession();
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("Cigarettes")), QStringLiteral("33"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("SoundEffects")), QStringLiteral("0"));
        // The change reaches the window as well as staying in the file, even when the program has
        // just ended.
        QCOMPARE(r.find<QLineEdit>("amountField")->text(), QStringLiteral("33"));
    }

    // Options another program changes are taken up; one the user changed in this run, not saved
    // yet, stays the user's.
    void outsideOptionChangesAreTakenUp()
    {
        Rig r(kLaterStart + "SoundEffects=1\nShowMeters=1\ngIconSpeed=2\nCkShift=0\nLanguage=\n");
        auto *sounds = r.find<QCheckBox>("soundEffectsBox");
        // The tick is off in the window while the file still holds SoundEffects=1. The outside
        // write below does not name this key, so the old 1 is what a careless take-up would bring
        // back.
        sounds->click();
        QVERIFY(!sounds->isChecked());

        SettingsFile elsewhere(r.file.path());
        elsewhere.WriteValues(QStringLiteral("stubwatch"), {{QStringLiteral("ShowMeters"), QStringLiteral("0")},
                                                            {QStringLiteral("gIconSpeed"), QStringLiteral("0")},
                                                            {QStringLiteral("CkShift"), QStringLiteral("1")},
                                                            {QStringLiteral("Language"), QStringLiteral("de")}});
        QTRY_VERIFY_WITH_TIMEOUT(!r.find<QCheckBox>("metersBox")->isChecked(), 10000);
        QCOMPARE(r.parts().animation().speed(), 0);
        // The combination and the box that shows it are checked separately, because both have to
        // follow the file.
        QVERIFY(r.parts().hotKeyBox().hotKey().shift);
        QVERIFY(r.find<QCheckBox>("shiftBox")->isChecked());
        QVERIFY(!sounds->isChecked());

        r.program->unload();
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("ShowMeters")), QStringLiteral("0"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gIconSpeed")), QStringLiteral("0"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("CkShift")), QStringLiteral("1"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("Language")), QStringLiteral("de"));
        // The user's own change is saved next to the outside ones: this 0 comes from the click,
        // the four values above from the other program.
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("SoundEffects")), QStringLiteral("0"));
    }

    // A vice chosen elsewhere becomes the current one, with its own details.
    void aViceChosenElsewhereIsTakenUp()
    {
        Rig r(kLaterStart + "gCurrentPoison=Smoking\n[Beer]\nCigarettes=3\n");
        SettingsFile elsewhere(r.file.path());
        // Only the vice's name changes in the file. The 3 has to be read from the existing [Beer]
        // section, and the amount shown for Smoking must not be written there on the switch.
        elsewhere.WriteValues(QStringLiteral("stubwatch"), {{QStringLiteral("gCurrentPoison"), QStringLiteral("Beer")}});
        QTRY_COMPARE_WITH_TIMEOUT(r.find<QComboBox>("viceList")->currentText(), QStringLiteral("Beer"), 10000);
        QCOMPARE(r.find<QLineEdit>("amountField")->text(), QStringLiteral("3"));
    }

    // Changes are saved once they settle, not only at the end: a panel reading the file follows the
    // window, and a program killed later loses nothing.
    void settledChangesAreSaved()
    {
        Rig r(kLaterStart + "[Smoking]\nCigarettes=20\n");
        auto *amount = r.find<QLineEdit>("amountField");
        // Without the selection the typed digits would be added to the 20 instead of replacing it.
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("12"));
        // The test neither leaves the field nor ends the program, so the value can reach the file
        // only through the save that follows settled changes.
        QTRY_COMPARE_WITH_TIMEOUT(r.read(QStringLiteral("Smoking"), QStringLiteral("Cigarettes")), QStringLiteral("12"), 10000);
        r.find<QComboBox>("viceList")->setCurrentText(QStringLiteral("Beer"));
        QTRY_COMPARE_WITH_TIMEOUT(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentPoison")), QStringLiteral("Beer"), 10000);
    }

    void hotKeyBoxTakesOnlyNamedKeys()
    {
        Rig r(kLaterStart);
        QTest::keyClick(r.find<QLineEdit>("hotKeyField"), Qt::Key_F5);
        QCOMPARE(r.find<QLineEdit>("hotKeyField")->text(), QStringLiteral("F 5"));
        QCOMPARE(r.parts().hotKeyBox().hotKey().key, 116);
        QTest::keyClick(r.find<QLineEdit>("hotKeyField"), Qt::Key_Semicolon); // no name: the key stays
        QCOMPARE(r.find<QLineEdit>("hotKeyField")->text(), QStringLiteral("F 5"));
        // The modifiers come from their boxes and the key from the field, so unticking Alt changes
        // the description and leaves F 5 in place.
        r.find<QCheckBox>("altBox")->click();
        QCOMPARE(r.find<QLabel>("hotKeyDescription")->text(), QStringLiteral("Ctrl - F 5"));
    }

    // The combination changes as the hot-key control takes it: once for each real change, never
    // for a key without a name.
    void hotKeyChangesAreSignalled()
    {
        Rig r(kLaterStart);
        const HotKeyBox &box = r.parts().hotKeyBox();
        // Created before the first key, so that every change is recorded. The first F5 is one
        // signal, the second changes nothing, the semicolon has no name, and unticking Alt is the
        // other signal: two in all for four actions.
        QSignalSpy changes(&box, &HotKeyBox::hotKeyChanged);
        QTest::keyClick(r.find<QLineEdit>("hotKeyField"), Qt::Key_F5);
        QTest::keyClick(r.find<QLineEdit>("hotKeyField"), Qt::Key_F5);
        QTest::keyClick(r.find<QLineEdit>("hotKeyField"), Qt::Key_Semicolon);
        r.find<QCheckBox>("altBox")->click();
        QCOMPARE(changes, QList<QVariantList>({{QVariant::fromValue(HotKey{116, true, true, false})},
                                               {QVariant::fromValue(HotKey{116, false, true, false})}}));
        QCOMPARE(box.hotKey(), (HotKey{116, false, true, false}));
    }

    void windowComesBackFromTheRightAndBottomEdges()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The compact window is 268 x 281, so at 300 pixels from the right and bottom edges it
        // still fits, while the unfolded 569 x 537 does not. Places are stored as 15 times the
        // pixel position, and the blank after the equals sign has to be accepted when they are
        // read.
        const int left = screen.width() - 300, top = screen.height() - 300;
        Rig r(kLaterStart + "gCurrentLeft= " + QByteArray::number(left * 15) + "\ngCurrentTop= "
              + QByteArray::number(top * 15) + "\n");
        QCOMPARE(r.w().pos(), QPoint(left, top)); // the compact window still fits
        QTest::mouseClick(r.find<QToolButton>("widthButton"), Qt::LeftButton);
        // Widening pushes the window past the right edge, so it is moved left until the edges
        // meet. The top stays, since the height still fits; the next click then moves it up in the
        // same way.
        QCOMPARE(r.w().frameGeometry().right(), screen.right());
        QCOMPARE(r.w().y(), top);
        QTest::mouseClick(r.find<QToolButton>("heightButton"), Qt::LeftButton);
        QCOMPARE(r.w().frameGeometry().bottom(), screen.bottom());
        // Partly off the left or top edge is left alone.
        Rig off(kLaterStart + "gCurrentLeft=-1500\ngCurrentTop=-120\n");
        QTest::mouseClick(off.find<QToolButton>("widthButton"), Qt::LeftButton);
        // -1500 and -120 divided by 15 give -100 and -8. The widened window ends at about pixel
        // 469, short of the right edge, so nothing moves it.
        QCOMPARE(off.w().pos(), QPoint(-100, -8));
    }

    // A place stored beyond the screen's right and bottom edges (the screen changed meanwhile)
    // comes back on screen whenever the window shows.
    void aShownWindowComesBackOnScreen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tray click") << "tray";
        QTest::newRow("menu entry") << "menu";
        QTest::newRow("start-up") << "start";
    }
    void aShownWindowComesBackOnScreen()
    {
        QFETCH(QString, how);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QByteArray place = "gCurrentLeft=" + QByteArray::number((screen.right() + 100) * 15) + "\ngCurrentTop="
            + QByteArray::number((screen.bottom() + 50) * 15) + "\n";
        // For the start-up row the window is shown by the start itself. The other rows start
        // hidden, so that the tray click or the menu entry does the first showing.
        Rig r(kLaterStart + place + (how == u"start" ? "" : "gCurrentVisible=False\n"));
        auto show = [&] {
            if (how == u"menu")
                r.entry("showHideEntry")->trigger();
            else
                r.tray.clickLeft();
        };
        if (how != u"start")
            show();
        // The first round checks the first showing. It then hides the window, moves it past the
        // edges and shows it again, and the second round checks that result, so the correction
        // must happen on later showings too.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(r.w().isVisible());
            QCOMPARE(r.w().frameGeometry().right(), screen.right());
            QCOMPARE(r.w().frameGeometry().bottom(), screen.bottom());
            // Hidden again, and left past the edges meanwhile, as a smaller screen would leave it.
            r.parts().visibility().hide();
            r.w().move(screen.right() - 20, screen.bottom() - 10);
            show();
        }
    }

    // A save that fails is told once, in the desktop's way, and again only after one succeeded.
    void aFailedSaveIsTold_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::newRow("tray message") << true;
        QTest::newRow("message box") << false;
    }
    void aFailedSaveIsTold()
    {
        QFETCH(bool, tray);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("config"));
        // Clears whatever stands at the path, a folder with its file included, so it can be called
        // again after saving has worked. The QFile closes on return and leaves an empty file
        // behind.
        auto block = [&folder] { // a file where the folder should be: no write can succeed, even as root
            QDir(folder).removeRecursively();
            QFile f(folder);
            return f.open(QIODevice::WriteOnly);
        };
        QVERIFY(block());
        SettingsFile file(folder + QStringLiteral("/stubwatch.ini"));
        ManualClock clock{OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29))};
        FakeTrayService trayService;
        trayService.trayAvailable = tray;
        Program program(ProgramServices{&file, &clock, nullptr, &trayService});
        QStringList told;
        // Collects from the start on each call, so the result is the number told so far, not the
        // number of new ones. Boxes count only if visible and not modal, because a modal box would
        // hold up the program.
        auto notices = [&] {
            told.clear();
            for (const auto &m : trayService.messages)
                told << m.title + u'|' + m.text;
            for (auto *box : program.window().findChildren<QMessageBox *>())
                if (box->isVisible() && !box->isModal())
                    told << box->windowTitle() + u'|' + box->text();
            return told.size();
        };
        program.startUp(); // the first-start record cannot be written
        QCOMPARE(notices(), 1);
        QVERIFY2(told[0].contains(file.path()) && told[0].contains(QStringLiteral("kept while Stubwatch runs")),
                 qPrintable(told[0]));
        QCOMPARE(tray ? trayService.messages.size() : 0, tray ? 1 : 0);
        // The path is still blocked, so this save fails as well, but the count stays at 1: one
        // notice covers a whole run of failures.
        program.saveSession(); // failing again is not told again
        QCOMPARE(notices(), 1);

        QVERIFY(QFile::remove(folder) && QDir().mkpath(folder));
        // This save succeeds and so ends the run of failures. Without it the failure after the
        // next block() would belong to the first run and not be told.
        program.saveSession();
        QVERIFY(!file.lastWriteFailed());
        QVERIFY(block());
        program.saveSession();
        QCOMPARE(notices(), 2);
        program.unload();
        // findChildren() returns a list of its own, so boxes can be deleted while going through
        // it. A deleted child leaves its parent's list, so the window does not delete it a second
        // time.
        qDeleteAll(program.window().findChildren<QMessageBox *>());
    }

    void everyInputHasANameAndTheKeyboardReachesIt()
    {
        Rig r;
        QStringList order;
        QWidget *w = r.find<QComboBox>("viceList");
        // The focus chain is a ring through the window's widgets, including those that take no
        // focus, so the walk filters them and ends when it is back at viceList.
        do {
            // Editors' inner parts (qt_...) are named through the editor that holds them.
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith(u"qt_")) {
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
                QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
                order << w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w != r.find<QComboBox>("viceList"));
        // The order is part of the check: a new input has to be added here at the place where Tab
        // reaches it.
        QCOMPARE(order, QStringList({"viceList", "widthButton", "heightButton", "editButton", "quitDate", "quitTime",
                                     "amountField", "firstPeriodOption", "secondPeriodOption", "priceField", "firstPackOption",
                                     "secondPackOption", "slippageField", "metersBox", "timeUnitList", "soundEffectsBox",
                                     "altBox", "ctrlBox", "shiftBox", "hotKeyField"}));
    }

    void unreadableStoredValuesKeepDefaults()
    {
        // Each bad value falls back by itself: 9 is no icon speed and gives 2, 300 is no hot key
        // and gives Q, "maybe" is not True and leaves the window narrow, 12 is no time unit and
        // gives index 1, Months. One bad value must not spoil the others.
        Rig r(kLaterStart + "gIconSpeed=9\nVBHotKey1=300\ngMaxed=maybe\n[Smoking]\ngAsWeeks=12\nDTPicker1=yesterday\n");
        QCOMPARE(r.parts().animation().speed(), 2);
        QCOMPARE(r.find<QLineEdit>("hotKeyField")->text(), QStringLiteral("Q"));
        QCOMPARE(r.w().size(), QSize(268, 281));
        QCOMPARE(r.find<QComboBox>("timeUnitList")->currentIndex(), 1);
        QCOMPARE(r.find<QDateEdit>("quitDate")->date(), QDate(2003, 7, 12));
    }

    // The date field starts at 1900: an earlier stored date counts as the field shows it, also
    // when the field showed that date already.
    void aDateBefore1900CountsAsShown()
    {
        Rig r(kLaterStart + "[Smoking]\nDTPicker1=1850-06-01\n[Beer]\nDTPicker1=1849-02-02\n");
        QCOMPARE(r.parts().model().quit().entered.quitDate, QDate(1900, 1, 1));
        // The field already shows 1900-01-01 from the first vice. Setting 1849-02-02 is limited to
        // that same date, so the field reports no change, and the model must get the limited date
        // in another way or it would keep 1849.
        r.find<QComboBox>("viceList")->setCurrentIndex(1);
        QCOMPARE(r.find<QDateEdit>("quitDate")->date(), QDate(1900, 1, 1));
        QCOMPARE(r.parts().model().quit().entered.quitDate, QDate(1900, 1, 1));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated code has to be included
// here, after the class.
QTEST_MAIN(TestProgram)
#include "tst_program.moc"
