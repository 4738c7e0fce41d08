/*
 * Checks the wording and the size of the span between two moments, the counting of calendar
 * boundaries, and OleDate's month arithmetic and conversions. Slots ending in _data fill tables;
 * Qt Test runs the slot of the same name once for each row, and QFETCH reads the columns there by
 * name and type, so a changed column has to change in both places. The expected texts hold for US
 * English, which is set once before the first test and gives the commas in numbers such as 4,285.
 */
#include "engine/ElapsedTime.h"

#include <QLocale>
#include <QTest>

namespace {

OleDate at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return OleDate::fromDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

// Test columns and QFETCH handle OleDate through Qt's metatype system. The macro has to stand at
// global scope, so it follows the unnamed namespace.
Q_DECLARE_METATYPE(OleDate)

class TestElapsed : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void workedExample_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("longText");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<double>("inUnit");
        const QString calendarLong = QStringLiteral("5 months, 3 weeks, 6 days, 13 hours, 20 minutes and 29 seconds");
        const QString calendarShort = QStringLiteral("5m 3w 6d 13h 20m 29s");
        // From 15 January 08:30:00, five months lead to 15 June 08:30:00, 27 more days (3 weeks
        // and 6 days) to 12 July, and 13:20:29 remains. No full year has passed, so years and
        // months share one text. The amount in months is 5 + 27.555891 / 30, as 15 June to 15 July
        // has 30 days; a twelfth of it is the amount in years.
        QTest::newRow("years") << 0 << calendarLong << calendarShort << 0.493211;
        QTest::newRow("months") << 1 << calendarLong << calendarShort << 5.918530;
        // From weeks down, the chosen unit takes the whole span and larger ones are left out: 178
        // days are 25 weeks and 3 days, and 178 * 24 + 13 gives the 4,285 hours below.
        QTest::newRow("weeks") << 2 << QStringLiteral("25 weeks, 3 days, 13 hours, 20 minutes and 29 seconds")
                               << QStringLiteral("25w 3d 13h 20m 29s") << 25.507984;
        QTest::newRow("days") << 3 << QStringLiteral("178 days, 13 hours, 20 minutes and 29 seconds")
                              << QStringLiteral("178d 13h 20m 29s") << 178.555891;
        QTest::newRow("hours") << 4 << QStringLiteral("4,285 hours, 20 minutes and 29 seconds")
                               << QStringLiteral("4,285h 20m 29s") << 4285.341389;
        QTest::newRow("minutes") << 5 << QStringLiteral("257,120 minutes and 29 seconds")
                                 << QStringLiteral("257,120m 29s") << 257120.483333;
        QTest::newRow("seconds") << 6 << QStringLiteral("15,427,229 seconds") << QStringLiteral("15,427,229s")
                                 << 15427229.0;
    }
    void workedExample()
    {
        QFETCH(int, unit);
        QFETCH(QString, longText);
        QFETCH(QString, shortText);
        QFETCH(double, inUnit);
        const OleDate quit = at(2003, 1, 15, 8, 30, 0);
        const OleDate now = at(2003, 7, 12, 21, 50, 29);
        QCOMPARE(ElapsedText(now, quit, unit, false), longText);
        QCOMPARE(ElapsedText(now, quit, unit, true), shortText);
        // The start comes first here, the reverse of the ElapsedText calls above. The order
        // matters for this function because its result has a sign.
        const double got = ElapsedInUnit(UnitLetter(unit), quit, now);
        // The table's amounts are rounded to six decimals, so both sides are compared as text of
        // that precision; comparing the doubles would ask for far more digits than the table has.
        QCOMPARE(QString::number(got, 'f', 6), QString::number(inUnit, 'f', 6));
        // Reversed moments give the same text and the negated amount.
        QCOMPARE(ElapsedText(quit, now, unit, false), longText);
        QCOMPARE(QString::number(ElapsedInUnit(UnitLetter(unit), now, quit), 'f', 6),
                 QString::number(-inUnit, 'f', 6));
    }

    void otherCases_data()
    {
        QTest::addColumn<OleDate>("first");
        QTest::addColumn<OleDate>("second");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        // The month is clamped to the end of February: 31 January 10:00 leads to 28 February
        // 10:00, and 23 hours remain until 1 March 09:00.
        QTest::newRow("31 January plus one month") << at(2003, 3, 1, 9) << at(2003, 1, 31, 10) << 1
                                                   << QStringLiteral("1 month and 23 hours");
        QTest::newRow("exactly seven days") << at(2003, 1, 8) << at(2003, 1, 1) << 2 << QStringLiteral("1 week");
        QTest::newRow("a day and a second in hours") << at(2003, 1, 2, 0, 0, 1) << at(2003, 1, 1) << 4
                                                     << QStringLiteral("24 hours and 1 second");
        QTest::newRow("ninety minutes stay minutes") << at(2003, 1, 1, 1, 30) << at(2003, 1, 1) << 5
                                                     << QStringLiteral("90 minutes");
        QTest::newRow("quit moment ahead") << at(2003, 1, 1) << at(2003, 1, 2, 11, 9, 31) << 3
                                           << QStringLiteral("1 day, 11 hours, 9 minutes and 31 seconds");
        QTest::newRow("equal moments") << at(2003, 1, 1) << at(2003, 1, 1) << 1 << QStringLiteral("-");
        // A year after 29 February 2004 is 28 February 2005, which leaves one day to 1 March.
        QTest::newRow("leap day plus a year") << at(2005, 3, 1) << at(2004, 2, 29) << 0
                                              << QStringLiteral("1 year and 1 day");
        // The units in use run from 0 to 6. A number beyond them gives the same dash as two equal
        // moments.
        QTest::newRow("unit outside the list") << at(2003, 1, 2) << at(2003, 1, 1) << 9 << QStringLiteral("-");
    }
    void otherCases()
    {
        QFETCH(OleDate, first);
        QFETCH(OleDate, second);
        QFETCH(int, unit);
        QFETCH(QString, text);
        QCOMPARE(ElapsedText(first, second, unit, false), text);
    }

    // Parts kept from one text are used only for the same moments and unit.
    void sharedPartsFollowMomentsAndUnit()
    {
        const OleDate quit = at(2003, 1, 15, 8, 30, 0);
        const OleDate now = at(2003, 7, 12, 21, 50, 29);
        // Neighbouring entries often differ in one thing, such as the unit, one second or the
        // second moment, so parts wrongly kept from the entry before would show. The first entry
        // returns later, after other moments and units have been used.
        const struct
        {
            OleDate first, second;
            int unit;
        } texts[] = {{now, quit, 1},  {now, quit, 2},  {now, quit, 6}, {now.addSeconds(1), quit, 6},
                     {quit, now, 0},  {now, quit, 9},  {now, quit, 1}, {now, now, 1},
                     {at(2005, 3, 1), at(2004, 2, 29), 0}};
        // Declared outside the loops so that it carries over from call to call. The expected text
        // comes from a call without it, which has nothing kept to draw on.
        ElapsedParts parts;
        for (const auto &t : texts) {
            // The short text asks for the same moments and unit as the long one just before it, so
            // parts worked out for one form must also serve the other.
            for (const bool shortForm : {false, true}) {
                QCOMPARE(ElapsedText(t.first, t.second, t.unit, shortForm, &parts),
                         ElapsedText(t.first, t.second, t.unit, shortForm));
            }
        }
    }

    void futureQuitMomentIsNegativeInUnit()
    {
        const OleDate now = at(2003, 1, 1);
        const OleDate quit = at(2003, 1, 2, 11, 9, 31);
        // The quit moment is 1 day and 40,171 seconds ahead, and 126,571 / 86,400 is 1.464942; the
        // minus sign says that it has yet to come.
        QCOMPARE(QString::number(ElapsedInUnit(u'd', quit, now), 'f', 6), QStringLiteral("-1.464942"));
    }

    void appendTimeUnit_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("shortForm");
        QTest::addColumn<QString>("result");
        QTest::newRow("zero appends nothing") << QStringLiteral("x") << qint64(0) << false << QStringLiteral("x");
        QTest::newRow("singular") << QString() << qint64(1) << false << QStringLiteral("1 minute");
        // The separator in this call is a comma, although the full texts above put "and" before
        // their last part.
        QTest::newRow("plural after text") << QStringLiteral("1 day") << qint64(2) << false
                                           << QStringLiteral("1 day, 2 minutes");
        QTest::newRow("grouped") << QString() << qint64(1234) << false << QStringLiteral("1,234 minutes");
        QTest::newRow("short") << QStringLiteral("1d") << qint64(5) << true << QStringLiteral("1d 5m");
    }
    void appendTimeUnit()
    {
        QFETCH(QString, start);
        QFETCH(qint64, value);
        QFETCH(bool, shortForm);
        QFETCH(QString, result);
        // The text is extended in place, so start holds the result afterwards.
        AppendTimeUnit(start, value, QStringLiteral("minute"), shortForm);
        QCOMPARE(start, result);
    }

    void boundaryCounts()
    {
        // Saturday 1899-12-30 to Sunday: one Sunday passed.
        QCOMPARE(BoundaryCount(3, OleDate(0), OleDate(1)), qint64(1));
        // 15 June 2003 is itself a Sunday and is not counted; 22 June, 29 June and 6 July are. The
        // first argument is not numbered like ElapsedText's unit, where 3 stands for days.
        QCOMPARE(BoundaryCount(3, at(2003, 6, 15, 8, 30), at(2003, 7, 12, 21, 50, 29)), qint64(3));
        // Boundaries are counted, not full units: a single second across midnight already makes 1.
        QCOMPARE(BoundaryCount(4, at(2003, 1, 1, 23, 59, 59), at(2003, 1, 2)), qint64(1));
        QCOMPARE(BoundaryCount(2, at(2003, 12, 31), at(2004, 1, 1)), qint64(1));
        // A day that the target month lacks becomes that month's last day, the 28th or, in a leap
        // year, the 29th.
        QCOMPARE(at(2003, 1, 31).addMonths(1), at(2003, 2, 28));
        QCOMPARE(at(2004, 1, 31).addMonths(1), at(2004, 2, 29));
    }

    void oleDateRoundTrip()
    {
        QCOMPARE(at(2003, 7, 12, 21, 50, 29).toDateTime(), QDateTime(QDate(2003, 7, 12), QTime(21, 50, 29)));
        // Day 0 is 30 December 1899, and the time of day is the fraction, so noon alone is 0.5.
        QCOMPARE(OleDate::fromDate(QDate(1899, 12, 30)).days(), 0.0);
        QCOMPARE(OleDate::fromDate(QDate(2003, 1, 15)).days(), 37636.0);
        QCOMPARE(OleDate::fromTime(QTime(12, 0)).days(), 0.5);
    }
};

QTEST_GUILESS_MAIN(TestElapsed)
#include "tst_elapsed.moc"
