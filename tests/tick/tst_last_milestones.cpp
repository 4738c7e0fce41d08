/*
 * Checks the text that ShowLastMilestones builds from milestone records, a meter's progress and a
 * model of one vice. The rows of text_data each pass through text, which compares the whole
 * string, spacing included. A separate case sets the countdown flag and checks that the result is
 * empty and that the checked records and counters stay as they were.
 */
#include "engine/LastMilestones.h"

#include <QLocale>
#include <QTest>

// Lets the records travel as a column of the test table; the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(MilestoneState)

namespace {

// A model of cigarettes, its units named as the list names them.
MeterModel cigarettes()
{
    MeterModel model;
    MeteredVice vice;
    vice.unitsHeading = QStringLiteral("Cigarettes not smoked");
    model.applyVice(vice);
    return model;
}

const QString kMoment = QStringLiteral("7/12/2003 9:50:29 PM");

} // namespace

class TestLastMilestones : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the rows, so the expected figures and dates do not hang on the machine's
    // locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void text_data()
    {
        QTest::addColumn<MilestoneState>("records");
        QTest::addColumn<double>("lastMoney");
        QTest::addColumn<qint64>("elapsedSeconds");
        QTest::addColumn<QString>("expected");

        // Each value must have exactly its column's type, hence 0.0 and the qint64 cast.
        QTest::newRow("fresh") << MilestoneState{} << 0.0 << qint64(0)
                               << "Cigarettes not smoked: 0\r\rSaved: $0.00\r\rTime: - ";

        MilestoneState worked;
        worked.unitsMilestones = 1000;
        worked.unitsMilestoneTime = kMoment;
        worked.moneyMilestones = 25;
        // Counts are in steps: 25 steps of 10 read $250.00, and 10 steps of a day read 1 week and
        // 3 days.
        worked.moneyMilestoneTime = kMoment;
        worked.timeMilestones = 10;
        worked.timeMilestoneTime = kMoment;
        // Money near 150 steps by 10, a fortnight of time by a day.
        QTest::newRow("worked example")
            << worked << 150.0 << qint64(14 * 86400)
            << "Cigarettes not smoked: 1,000 (7/12/2003 9:50:29 PM)\r\r"
               "Saved: $250.00 (7/12/2003 9:50:29 PM)\r\r"
               "Time: 1 week and 3 days  (7/12/2003 9:50:29 PM)";

        MilestoneState placeholder;
        placeholder.unitsMilestones = 20;
        // A moment of "0" prints no brackets; at 4000 seconds elapsed the time step is an hour, so
        // 3 reads 3 hours.
        placeholder.unitsMilestoneTime = QStringLiteral("0");
        placeholder.timeMilestones = 3;
        placeholder.timeMilestoneTime = QStringLiteral("0");
        QTest::newRow("moment 0") << placeholder << 0.0 << qint64(4000)
                                  << "Cigarettes not smoked: 20\r\rSaved: $0.00\r\rTime: 3 hours ";
    }

    void text()
    {
        QFETCH(MilestoneState, records);
        QFETCH(double, lastMoney);
        QFETCH(qint64, elapsedSeconds);
        QFETCH(QString, expected);
        MeterProgress progress;
        progress.lastMoney = lastMoney;
        progress.shown.elapsedSeconds = elapsedSeconds;
        MeterReading reading;
        const QString text = ShowLastMilestones(records, progress, cigarettes(), false, reading);
        QCOMPARE(text, expected);
        // Paragraphs are parted by two bare carriage returns.
        QVERIFY(!text.contains(u'\n'));
    }

    void emptyWhileCountingDown()
    {
        MilestoneState m;
        m.unitsMilestones = 20;
        m.timeMilestoneText = QStringLiteral("kept");
        MeterProgress progress;
        MeterReading reading;
        QCOMPARE(ShowLastMilestones(m, progress, cigarettes(), true, reading), QString());
        QCOMPARE(m.timeMilestoneText, QStringLiteral("kept"));
        QCOMPARE(m.unitsMilestoneStep, 0.0); // increments untouched too
        QVERIFY(!reading.unitsCounter.any() && !reading.timeCounter.any()); // and the counters
    }
};

QTEST_GUILESS_MAIN(TestLastMilestones)
#include "tst_last_milestones.moc"
