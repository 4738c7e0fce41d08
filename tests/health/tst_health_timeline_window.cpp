/*
 * Drives the health timeline window through a clock and a quit moment that the test sets, and
 * reads the results back from its table, labels and progress bar by object name. The window takes
 * up new values when it is shown or refreshed, so a test changes them first and then calls
 * refresh. Counters on both sources show when the window asks for them. Renaming one of those
 * child widgets breaks the lookups here.
 */
#include "engine/Clock.h"
#include "engine/LocaleText.h"
#include "ui/HealthTimelineWindow.h"

#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

class CountingClock final : public Clock
{
public:
    OleDate now() const override
    {
        ++reads;
        return moment;
    }
    OleDate moment;
    mutable int reads = 0;
};

// Built when first used: the date arithmetic's own constants are not there before main().
OleDate quitMoment() { return OleDate::fromDateTime(QDate(2003, 11, 30), QTime(23, 50, 0)); }

// The window has to stay the last member: it uses the clock, the quit moment and the counter,
// which are therefore built before it and destroyed after it.
struct WindowRig
{
    CountingClock clock;
    OleDate quit = quitMoment();
    int quitReads = 0;
    HealthTimelineWindow window{clock, [this] {
                                    ++quitReads;
                                    return quit;
                                }};

    QTableWidget *stages() const { return window.findChild<QTableWidget *>(QStringLiteral("stages")); }
    QString status(int row) const { return stages()->item(row, 2)->text(); }
    // An unknown name gives null from findChild and crashes here instead of failing a check.
    QString label(const char *name) const { return window.findChild<QLabel *>(QLatin1String(name))->text(); }
    QProgressBar *progress() const { return window.findChild<QProgressBar *>(QStringLiteral("progress")); }
};

} // namespace

class TestHealthTimelineWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function; the dates expected below, such as 12/1/2003 12:10:00 AM, are
    // in the US form.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void reachedStagesWithTheirMomentTheNextWithTimeToGo()
    {
        WindowRig rig;
        rig.clock.moment = quitMoment().addSeconds(7 * 86400); // a week: halfway to 2 weeks
        rig.window.show();

        QCOMPARE(rig.stages()->rowCount(), 10);
        QCOMPARE(rig.stages()->item(4, 0)->text(), QStringLiteral("2 to 12 weeks"));
        QCOMPARE(rig.status(0), QStringLiteral("Reached 12/1/2003 12:10:00 AM"));
        QCOMPARE(rig.status(3), QStringLiteral("Reached 12/3/2003 11:50:00 PM"));
        QCOMPARE(rig.status(4), QStringLiteral("Next"));
        QCOMPARE(rig.status(5), QStringLiteral("Ahead"));
        QVERIFY(rig.label("nextStage").startsWith(QStringLiteral("Next stage, 2 to 12 weeks after quitting: ")));
        QCOMPARE(rig.label("timeToGo"), QStringLiteral("1 week to go"));
        // 7 of 14 days is half: the value 500 with the text 50% means the bar counts in tenths of
        // a percent.
        QCOMPARE(rig.progress()->value(), 500);
        QCOMPARE(rig.progress()->text(), QStringLiteral("50%"));
        QCOMPARE(rig.label("nextStage").right(6), QStringLiteral(" (NHS)"));
        // Each row names its source; the notes name only the sources cited.
        QCOMPARE(rig.stages()->columnCount(), 4);
        QCOMPARE(rig.stages()->item(0, 3)->text(), QStringLiteral("NHS"));
        QCOMPARE(rig.stages()->item(9, 3)->text(), QStringLiteral("American Cancer Society"));
        QVERIFY(rig.label("notes").contains(QStringLiteral("American Cancer Society, \"Benefits of quitting smoking over time\"")));
        QVERIFY(!rig.label("notes").contains(QStringLiteral("CDC")));
    }

    void followsTheQuitMomentWhileShown()
    {
        WindowRig rig;
        rig.clock.moment = quitMoment().addSeconds(14 * 86400 - 1);
        rig.window.show();
        QCOMPARE(rig.status(4), QStringLiteral("Next"));
        QCOMPARE(rig.label("timeToGo"), QStringLiteral("1 second to go"));

        // The second that completes 14 days: the stage counts as reached on its moment, not after
        // it.
        rig.clock.moment = rig.clock.moment.addSeconds(1);
        rig.window.refresh();
        QCOMPARE(rig.status(4), QStringLiteral("Reached 12/14/2003 11:50:00 PM"));
        QCOMPARE(rig.status(5), QStringLiteral("Next"));

        rig.quit = rig.clock.moment.addSeconds(60); // moved into the future: everything ahead again
        rig.window.refresh();
        for (int row = 1; row < 10; ++row)
            QCOMPARE(rig.status(row), QStringLiteral("Ahead"));
        QCOMPARE(rig.status(0), QStringLiteral("Next"));
        // 60 seconds until quitting and 20 minutes more to the first stage.
        QCOMPARE(rig.label("timeToGo"), QStringLiteral("21 minutes to go"));
        QCOMPARE(rig.progress()->value(), 0);

        rig.quit = OleDate::fromDate(QDate(1700, 1, 1)); // centuries ago: every stage reached
        rig.window.refresh();
        // The quit moment is at midnight, and so is the stage 15 years on; such a moment is shown
        // as a date alone, without 12:00:00 AM.
        QCOMPARE(rig.status(9), QStringLiteral("Reached 1/1/1715"));
        QCOMPARE(rig.label("nextStage"), QStringLiteral("Every stage is reached."));
        QVERIFY(rig.progress()->isHidden());
    }

    void costsNothingWhileClosed()
    {
        WindowRig rig;
        // The window has not been shown yet, so this refresh must not ask for the clock or the
        // quit moment.
        rig.window.refresh();
        QCOMPARE(rig.clock.reads, 0);
        QCOMPARE(rig.quitReads, 0);
        rig.window.show();
        QVERIFY(rig.clock.reads > 0);
        QTest::keyClick(&rig.window, Qt::Key_Escape);
        QVERIFY(!rig.window.isVisible());
        const int reads = rig.clock.reads;
        rig.window.refresh();
        QCOMPARE(rig.clock.reads, reads);
        // An active timer with interval 0 is let through; one with a period must have stopped, or
        // it would go on waking the closed window.
        for (const QTimer *timer : rig.window.findChildren<QTimer *>())
            QVERIFY2(!timer->isActive() || timer->interval() == 0, qPrintable(timer->objectName()));
    }

    void readableByAScreenReader()
    {
        WindowRig rig;
        rig.clock.moment = quitMoment().addSeconds(3600);
        rig.window.show();
        QCOMPARE(rig.window.windowTitle(), QStringLiteral("Health Timeline"));
        QVERIFY(!rig.stages()->accessibleName().isEmpty());
        QCOMPARE(rig.progress()->accessibleName(), QStringLiteral("Progress to the next stage"));
        QCOMPARE(rig.progress()->accessibleDescription(), QStringLiteral("7 hours to go"));
        // Plain text keeps Qt from guessing whether a text is markup and showing it as rich text.
        for (const QLabel *l : rig.window.findChildren<QLabel *>())
            QCOMPARE(l->textFormat(), Qt::PlainText);

        // A row reads as its cells.
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(rig.stages());
        QVERIFY(table && table->tableInterface());
        // Row 1, column 2: an hour after quitting, the 20-minute stage is behind and the 8-hour
        // stage is next.
        QAccessibleInterface *status = table->tableInterface()->cellAt(1, 2);
        QVERIFY(status);
        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Next"));
    }
};

// Widgets need a QApplication, which the guiless variant of this macro does not create.
QTEST_MAIN(TestHealthTimelineWindow)
#include "tst_health_timeline_window.moc"
