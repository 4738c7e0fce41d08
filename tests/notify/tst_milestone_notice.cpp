/*
 * Checks the wording of milestone notices and when they are given, with a recording notifier in
 * place of a desktop service. A tick of the engine calls view.reached, the rig passes the
 * milestones to MilestoneNotifications, and its notify() call ends up in the recorder's list. All
 * of this happens within the tick, so results are compared at once, without an event loop. The
 * wording is also tested alone, by giving MilestoneNoticeText hand-made records.
 */
#include "desktop/DesktopNotifier.h"
#include "desktop/MilestoneNotifications.h"
#include "engine/MilestoneNotice.h"
#include "support/FakeMeterView.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

struct Notice
{
    QString title;
    QString body;
};

// Keeps the notices in the order they were given, for tests to read or clear between ticks.
class RecordingNotifier final : public DesktopNotifier
{
public:
    void notify(const QString &title, const QString &body) override { notices.push_back({title, body}); }
    std::vector<Notice> notices;
};

// An engine that announces its milestones, in the state start-up leaves. 20 a day at a dollar
// each, quit ten minutes short of a day ago: the first tick records 20 cigarettes, $20.00 and
// 23 hours.
struct NoticeRig : MeterRig
{
    // Declared before notifications, which refers to it: members are destroyed in reverse order,
    // so the notifier goes last.
    RecordingNotifier notifier;
    // Held by pointer so that a test can destroy it while the engine runs on.
    std::unique_ptr<MilestoneNotifications> notifications = std::make_unique<MilestoneNotifications>(notifier);

    NoticeRig()
    {
        model.setPriceText(QStringLiteral("$20.00"));
        quitSecondsAgo(86400 - 600);
        // As the program does: what a tick reached goes to the notices, while there are any.
        view.reached = [this](const ReachedMilestones &r) {
            // The pointer is looked up at each call, so a reset() takes effect from the next tick.
            if (notifications)
                notifications->announce(r);
        };
    }

    QStringList bodies() const
    {
        QStringList out;
        for (const Notice &n : notifier.notices)
            out << n.body;
        return out;
    }
};

// Builds only the fields the wording needs. Money is a count of steps: 10 steps of 2 are worded as
// $20.00. The time text is taken as it is given.
MilestoneState records(qint32 units, qint32 moneyCount, double moneyIncrement, const QString &timeDisplay)
{
    MilestoneState m;
    m.unitsMilestones = units;
    m.moneyMilestones = moneyCount;
    m.moneyMilestoneStep = moneyIncrement;
    m.timeMilestoneText = timeDisplay;
    return m;
}

} // namespace

class TestMilestoneNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row as well, which undoes the locale the previous row set.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void wordedAsTheListWordsIt_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("units");
        QTest::addColumn<bool>("money");
        QTest::addColumn<bool>("time");
        QTest::addColumn<QString>("text");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QString cigs = QStringLiteral("Cigarettes not smoked");
        QTest::newRow("units") << us << cigs << true << false << false
                               << QStringLiteral("Cigarettes not smoked: 2,000");
        QTest::newRow("money") << us << cigs << false << true << false << QStringLiteral("Saved: $20.00");
        QTest::newRow("time") << us << cigs << false << false << true << QStringLiteral("Time: 1 day");
        QTest::newRow("all three, one line each")
            << us << cigs << true << true << true
            << QStringLiteral("Cigarettes not smoked: 2,000\nSaved: $20.00\nTime: 1 day");
        // A doubled ampersand in the heading stands for one literal ampersand, as in Qt label
        // texts.
        QTest::newRow("ampersand shown once") << us << QStringLiteral("M&&Ms not eaten") << true << false
                                              << false << QStringLiteral("M&Ms not eaten: 2,000");
        // Grouping, decimal comma, currency and the no-break space before it follow the locale;
        // the words stay as they are.
        QTest::newRow("German figures") << QLocale(QLocale::German, QLocale::Germany) << cigs << true << true
                                        << false
                                        << QStringLiteral("Cigarettes not smoked: 2.000\nSaved: 20,00\u00a0€");
    }

    void wordedAsTheListWordsIt()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, heading);
        QFETCH(bool, units);
        QFETCH(bool, money);
        QFETCH(bool, time);
        QFETCH(QString, text);
        QLocale::setDefault(locale);
        ReachedMilestones reached;
        reached.units = units;
        reached.money = money;
        reached.time = time;
        // The records hold all three milestones in every row, so a line missing from the text is
        // due to its flag alone.
        reached.records = records(2000, 10, 2, QStringLiteral("1 day"));
        reached.unitsHeading = heading;
        QCOMPARE(MilestoneNoticeText(reached), text);
    }

    void oneNoticeForTheMilestonesOfATick()
    {
        NoticeRig rig;
        rig.engine.MeterTick();
        rig.tickAfter(600); // one day: the hour count reaches 24
        rig.tickAfter(1);   // nothing new
        QCOMPARE(rig.bodies(), QStringList({QStringLiteral("Cigarettes not smoked: 20\nSaved: $20.00\nTime: 23 hours"),
                                            QStringLiteral("Time: 1 day")}));
        QCOMPARE(rig.notifier.notices.front().title, QStringLiteral("Milestone reached"));
        // The same words as the list, which adds the moment.
        QVERIFY2(rig.view.lastMilestones.contains(QStringLiteral("Time: 1 day  (7/12/2003 10:00:29 PM)")), qPrintable(rig.view.lastMilestones));
        // Three sounds for the first tick and one for the day: each milestone has its sound, while
        // notices are one for each tick.
        QCOMPARE(rig.sounds.played.size(), 4);
    }

    void quietWhileTheSoundsWaitForAnEdit()
    {
        NoticeRig rig;
        rig.engine.MeterTick();
        // The first tick's results are dropped so that what follows comes from the edit alone.
        rig.notifier.notices.clear();
        rig.sounds.played.clear();

        rig.typeAmount(QStringLiteral("40")); // 40 cigarettes, $40.00: recorded, not announced
        QVERIFY(rig.sounds.played.isEmpty());
        QVERIFY(rig.notifier.notices.empty());
        // The edit moves the record up at once, so these cigarettes are not announced late when
        // the pause ends.
        QCOMPARE(rig.model.milestones().unitsMilestones, 40);

        // Nine ticks one second apart all fall within the pause. They bring the time to 85809
        // seconds, and the 591 below complete the 86400 of a day.
        for (int i = 0; i < 9; ++i)
            rig.tickAfter(1);
        QVERIFY(rig.notifier.notices.empty());
        rig.tickAfter(591); // the pause is over: one day passed is news again
        QCOMPARE(rig.bodies(), QStringList({QStringLiteral("Time: 1 day")}));
        QCOMPARE(rig.sounds.played, QStringList({QStringLiteral("FANFAR1")}));
    }

    void theSoundSwitchDoesNotSilenceNotices()
    {
        NoticeRig rig;
        rig.engine.setSoundsOn(false);
        rig.engine.MeterTick();
        QVERIFY(rig.sounds.played.isEmpty());
        // Three milestones, one notice.
        QCOMPARE(rig.notifier.notices.size(), size_t(1));
    }

    void noticesFollowTheSwitch()
    {
        NoticeRig rig;
        // Connected before the first switch, so that both changes are counted.
        QSignalSpy changed(rig.notifications.get(), &MilestoneNotifications::enabledChanged);
        QVERIFY(rig.notifications->isEnabled());
        rig.notifications->setEnabled(false);
        // These milestones are recorded while notices are off. They are not made up for later:
        // after switching on, only the day is announced.
        rig.engine.MeterTick();
        QVERIFY(rig.notifier.notices.empty());
        rig.notifications->setEnabled(true);
        rig.tickAfter(600);
        QCOMPARE(rig.bodies(), QStringList({QStringLiteral("Time: 1 day")}));
        QCOMPARE(changed.size(), 2);
    }

    void nothingWhileCountingDown()
    {
        NoticeRig rig;
        // A negative age puts the quit time a day ahead. The three hours ticked below leave it
        // still in the future.
        rig.quitSecondsAgo(-86400);
        for (int i = 0; i < 3; ++i)
            rig.tickAfter(3600);
        QVERIFY(rig.notifier.notices.empty());
    }

    void theEngineOutlivesItsListener()
    {
        NoticeRig rig;
        // The engine's callback stays in place and must cope with the listener being gone.
        rig.notifications.reset();
        rig.engine.MeterTick();
        QVERIFY(rig.notifier.notices.empty());
        // The sounds show that the milestones were reached, so the empty list is not for want of
        // news.
        QCOMPARE(rig.sounds.played.size(), 3);
    }
};

// No widgets are needed here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestMilestoneNotice)
#include "tst_milestone_notice.moc"
