#include "settings/ProgramSettings.h"
#include "support/ProgramRig.h"
#include "ui/OdometerWidget.h"

#include <QAccessible>
#include <QScreen>
#include <QLocale>
#include <QTest>

namespace {

using Rig = ProgramRig;

const QByteArray kLaterStart = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\n";

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void firstStart()
    {
        Rig r;
        QVERIFY(HasFirstStartRecord(r.file)); // written at once, before anything else is saved
        QVERIFY(r.w().isVisible());
        QCOMPARE(r.w().size(), QSize(569, 537));
        QCOMPARE(r.w().Poison->currentText(), QStringLiteral("Smoking"));
        QCOMPARE(r.w().windowTitle(), QStringLiteral("No Smoking Stubwatch"));
        QCOMPARE(r.w().HotKey->text(), QStringLiteral("Q"));
        QCOMPARE(r.w().HotKeyLabel->text(), QStringLiteral("Alt - Ctrl - Q"));
        QCOMPARE(r.w().More->property("tag").toString(), QStringLiteral("2"));
        QCOMPARE(r.w().More->toolTip(), QStringLiteral("Click to hide quit details."));
        QCOMPARE(r.w().MoreUpDown->property("tag").toString(), QStringLiteral("3"));
        QCOMPARE(r.w().MoreUpDown->toolTip(), QStringLiteral("Click to hide quit details."));
        QCOMPARE(r.program->showHideCaption, QStringLiteral("Hide Stubwatch"));
        QCOMPARE(r.w().SoundEffects->text(), QStringLiteral("Sound Effects"));
        QCOMPARE(r.w().Cigarettes->text(), QStringLiteral("20"));
        QCOMPARE(r.w().PricePerPack->text(), QStringLiteral("$3.00"));
        QCOMPARE(r.w().DTPicker1->date(), QDate(2003, 7, 12));
        QCOMPARE(r.w().DTPicker2->time(), QTime(21, 50, 29));
        QCOMPARE(r.w().dTimeAs->currentText(), QStringLiteral("Months"));
        QCOMPARE(r.program->animation().gIconSpeed(), 2);
        QCOMPARE(r.tray.tipsSent.value(0), QStringLiteral(" "));
        QVERIFY(r.program->trayHooked());
        QVERIFY(r.program->mainTimer().isEnabled());
    }

    void laterStartWithoutFoldState()
    {
        Rig r(kLaterStart);
        QCOMPARE(r.w().size(), QSize(268, 281));
        QCOMPARE(r.w().More->property("tag").toString(), QStringLiteral("0"));
        QCOMPARE(r.w().More->toolTip(), QStringLiteral("Click to view quit details."));
        QCOMPARE(r.w().MoreUpDown->property("tag").toString(), QStringLiteral("1"));
        QCOMPARE(r.w().MoreUpDown->toolTip(), QStringLiteral("Click to view quit details."));
    }

    void hiddenStart()
    {
        Rig r(kLaterStart + "gCurrentVisible=False\n");
        QVERIFY(!r.w().isVisible());
        QCOMPARE(r.program->showHideCaption, QStringLiteral("Show Stubwatch"));
        r.tray.clickLeft();
        QVERIFY(r.w().isVisible());
        QCOMPARE(r.program->showHideCaption, QStringLiteral("Hide Stubwatch"));
    }

    void visibilityMustBeExactlyTrue()
    {
        Rig r(kLaterStart + "gCurrentVisible=true\ngCurrentAlwaysOnTop=true\n");
        QVERIFY(!r.w().isVisible());
        QVERIFY(!r.program->gAlwaysOnTop);
    }

    void foldSizes_data()
    {
        QTest::addColumn<QString>("clicks"); // W = More, H = MoreUpDown
        QTest::addColumn<QList<QSize>>("sizes");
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
        for (int i = 0; i < clicks.size(); ++i) {
            QTest::mouseClick(clicks[i] == u'W' ? static_cast<QWidget *>(r.w().More) : r.w().MoreUpDown, Qt::LeftButton);
            QCOMPARE(r.w().size(), sizes[i]);
        }
        // After a click the narrow tooltip invites to enter, the short one to view.
        QCOMPARE(r.w().More->toolTip(), QStringLiteral("Click to enter quit details."));
        QCOMPARE(r.w().MoreUpDown->toolTip(), QStringLiteral("Click to view quit details."));
    }

    void foldStateSurvivesARestart()
    {
        Rig r(kLaterStart);
        QTest::mouseClick(r.w().More, Qt::LeftButton);
        r.program->unload();
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gMaxed")), QStringLiteral("True"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gMaxedUpDown")), QStringLiteral("False"));
        Program again(ProgramServices{&r.file, &r.clock, nullptr, nullptr});
        again.startUp();
        QCOMPARE(again.window().size(), QSize(569, 281));
    }

    void odometersOrWords()
    {
        Rig r(kLaterStart + "[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\n");
        r.program->engine().MeterTick();
        QVERIFY(r.w().OdometerSeconds->isVisible() && r.w().OdometerCigs->isVisible() && r.w().OdometerMoney->isVisible());
        QVERIFY(!r.w().timeResult->isVisible());
        QCOMPARE(r.w().LblTimePassed->text(), QStringLiteral("Months passed"));
        r.w().Meters->click();
        QVERIFY(!r.w().OdometerSeconds->isVisible() && !r.w().lblCurrencySymbol->isVisible());
        QVERIFY(r.w().timeResult->isVisible() && r.w().notSmokedResult->isVisible() && r.w().moneySavedResult->isVisible());
        QCOMPARE(r.w().LblTimePassed->text(), QStringLiteral("Time passed"));
        QCOMPARE(r.w().timeResult->text(), QStringLiteral("5 months, 3 weeks, 6 days, 13 hours, 20 minutes and 29 seconds"));
        QCOMPARE(r.w().notSmokedResult->text(), QStringLiteral("3,571"));
    }

    void pickingHours()
    {
        Rig r(kLaterStart + "[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\n");
        r.w().dTimeAs->setCurrentIndex(4);
        QCOMPARE(r.program->state().gAsWeeks, qint16(4));
        QCOMPARE(r.w().LblTimePassed->text(), QStringLiteral("Hours passed")); // the tick ran at once
        QCOMPARE(r.w().OdometerSeconds->decimals(), 4);
        QVERIFY(qAbs(r.w().OdometerSeconds->value() - 4285.341389) < 1e-5);
    }

    void minimisingAndClosingHide()
    {
        Rig r(kLaterStart);
        QVERIFY(r.w().isVisible());
        r.w().setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!r.w().isVisible());
        QCOMPARE(r.program->showHideCaption, QStringLiteral("Show Stubwatch"));
        r.program->showWindow();
        QVERIFY(r.w().isVisible() && !r.w().isMinimized());
        QVERIFY(!r.w().close()); // the close box only hides
        QVERIFY(!r.w().isVisible());
        QCOMPARE(r.program->showHideCaption, QStringLiteral("Show Stubwatch"));
        QVERIFY(r.read(QStringLiteral("Smoking"), QStringLiteral("Cigarettes")) == QStringLiteral("<none>")); // nothing saved
    }

    void unloadSavesEverything()
    {
        Rig r(kLaterStart + "gCurrentPoison=Beer\nCkShift=1\nVBHotKey1=116\n");
        QCOMPARE(r.w().HotKeyLabel->text(), QStringLiteral("Alt - Ctrl - Shift - F 5"));
        QCOMPARE(r.w().HotKey->text(), QStringLiteral("F 5"));
        r.w().Cigarettes->setText(QStringLiteral("9"));
        r.program->unload();
        QVERIFY(!r.tray.shown);
        QCOMPARE(r.read(QStringLiteral("Beer"), QStringLiteral("Cigarettes")), QStringLiteral("9"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentPoison")), QStringLiteral("Beer"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("VBHotKey1")), QStringLiteral("116"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("CkShift")), QStringLiteral("1"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentVisible")), QStringLiteral("True"));
    }

    void hotKeyBoxTakesOnlyNamedKeys()
    {
        Rig r(kLaterStart);
        QTest::keyClick(r.w().HotKey, Qt::Key_F5);
        QCOMPARE(r.w().HotKey->text(), QStringLiteral("F 5"));
        QCOMPARE(r.program->vkey, 116);
        QTest::keyClick(r.w().HotKey, Qt::Key_Semicolon); // no name: the key stays
        QCOMPARE(r.w().HotKey->text(), QStringLiteral("F 5"));
        r.w().CkAlt->click();
        QCOMPARE(r.w().HotKeyLabel->text(), QStringLiteral("Ctrl - F 5"));
    }

    void windowComesBackFromTheRightAndBottomEdges()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int left = screen.width() - 300, top = screen.height() - 300;
        Rig r(kLaterStart + "gCurrentLeft= " + QByteArray::number(left * 15) + "\ngCurrentTop= "
              + QByteArray::number(top * 15) + "\n");
        QCOMPARE(r.w().pos(), QPoint(left, top)); // the compact window still fits
        QTest::mouseClick(r.w().More, Qt::LeftButton);
        QCOMPARE(r.w().frameGeometry().right(), screen.right());
        QCOMPARE(r.w().y(), top);
        QTest::mouseClick(r.w().MoreUpDown, Qt::LeftButton);
        QCOMPARE(r.w().frameGeometry().bottom(), screen.bottom());
        // Partly off the left or top edge is left alone.
        Rig off(kLaterStart + "gCurrentLeft=-1500\ngCurrentTop=-120\n");
        QTest::mouseClick(off.w().More, Qt::LeftButton);
        QCOMPARE(off.w().pos(), QPoint(-100, -8));
    }

    void everyInputHasANameAndTheKeyboardReachesIt()
    {
        Rig r;
        QStringList order;
        QWidget *w = r.w().Poison;
        do {
            // Editors' inner parts (qt_...) are named through the editor that holds them.
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith(u"qt_")) {
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
                QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
                order << w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w != r.w().Poison);
        QCOMPARE(order, QStringList({"Poison", "More", "MoreUpDown", "Edit", "DTPicker1", "DTPicker2", "Cigarettes",
                                     "perDay", "perWeek", "PricePerPack", "packof20", "packof25", "Slippage", "Meters",
                                     "dTimeAs", "SoundEffects", "CkAlt", "CkCtrl", "CkShift", "HotKey"}));
    }

    void unreadableStoredValuesKeepDefaults()
    {
        Rig r(kLaterStart + "gIconSpeed=9\nVBHotKey1=300\ngMaxed=maybe\n[Smoking]\ngAsWeeks=12\nDTPicker1=yesterday\n");
        QCOMPARE(r.program->animation().gIconSpeed(), 2);
        QCOMPARE(r.w().HotKey->text(), QStringLiteral("Q"));
        QCOMPARE(r.w().size(), QSize(268, 281));
        QCOMPARE(r.w().dTimeAs->currentIndex(), 1);
        QCOMPARE(r.w().DTPicker1->date(), QDate(2003, 7, 12));
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
