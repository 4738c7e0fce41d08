/*
 * Runs UpdateViceCaptions over a table of cases and compares the three headings it returns, along
 * with the quit moment and the counting direction it writes through its reference arguments. Each
 * row gives an offset from a fixed current moment; the test turns that into a separate quit date
 * and quit time, as the inputs want them. No real clock is read, so the results are the same at
 * any hour.
 */
#include "vices/ViceCaptions.h"

#include <QTest>

class TestViceCaptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void headings_data()
    {
        QTest::addColumn<qint64>("offset"); // quit moment minus now, seconds
        QTest::addColumn<bool>("meters");
        QTest::addColumn<QString>("vice");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("money");
        QTest::newRow("past with odometers") << qint64(-60) << true << "Cigarettes" << "smoked" << false
                                             << "Weeks passed" << "Cigarettes not smoked" << "Saved";
        // A quit moment equal to now still counts down; one second past it, as in the "Drinking
        // past" row, counts up.
        QTest::newRow("equal moment counts as ahead") << qint64(0) << true << "Cigarettes" << "smoked" << true
                                                      << "Weeks remaining" << "Cigarettes remaining" << "Cost";
        QTest::newRow("words only say Time") << qint64(-60) << false << "Cigarettes" << "smoked" << false
                                             << "Time passed" << "Cigarettes not smoked" << "Saved";
        QTest::newRow("Drinking past") << qint64(-1) << false << "Drinks" << "consumed" << false << "Time passed"
                                       << "Drinks not consumed" << "Saved";
        QTest::newRow("Drinking ahead") << qint64(3600) << false << "Drinks" << "consumed" << true
                                        << "Time remaining" << "Drinks remaining" << "Cost";
        // Qt reads a single & in a caption as a shortcut mark, so M&Ms has to come back as M&&Ms
        // to show its ampersand.
        QTest::newRow("ampersands doubled") << qint64(-60) << true << "M&Ms" << "eaten" << false << "Weeks passed"
                                            << "M&&Ms not eaten" << "Saved";
    }
    void headings()
    {
        QFETCH(qint64, offset);
        QFETCH(bool, meters);
        QFETCH(QString, vice);
        QFETCH(QString, verb);
        QFETCH(bool, down);
        QFETCH(QString, time);
        QFETCH(QString, units);
        QFETCH(QString, money);
        const OleDate now = OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29));
        const OleDate quit = now.addSeconds(offset);
        ViceCaptionInputs in;
        in.quitDate = OleDate::fromDate(quit.date());
        in.quitTime = OleDate::fromTime(quit.time());
        in.metersShown = meters;
        in.timeUnitText = QStringLiteral("Weeks");
        in.vice = vice;
        in.verb = verb;
        OleDate moment;
        // Starts as the opposite of the expected value, so a call that leaves the flag unwritten
        // fails.
        bool countingDown = !down;
        const ViceCaptions c = UpdateViceCaptions(in, now, moment, countingDown);
        // The date and the time were handed over apart; joined again they must give the same
        // second.
        QCOMPARE(moment, quit);
        QCOMPARE(countingDown, down);
        QCOMPARE(c.timeHeading, time);
        QCOMPARE(c.unitsHeading, units);
        QCOMPARE(c.moneyHeading, money);
    }
};

QTEST_GUILESS_MAIN(TestViceCaptions)
#include "tst_vice_captions.moc"
