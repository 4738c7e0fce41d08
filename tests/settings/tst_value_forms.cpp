/*
 * Checks that settings values survive the trip to text and back, and that malformed text is
 * refused. For each kind of value, a table of rows feeds text to a reader, and the outcome is
 * compared with the expected value or with an empty optional; the writers are checked against
 * fixed strings or by reading their output back. Qt Test pairs a slot with the one of the same
 * name ending in _data and runs it once per row. The tests share the process-wide default locale,
 * which several of them change to show that stored text doesn't depend on it.
 */
#include "settings/ValueForms.h"

#include <QLocale>
#include <QTest>

#include <cmath>

class TestValueForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each row, even a failed one. A failing QCOMPARE returns from the test at once, so
    // a reset at the end of a test body could be skipped and leave de_DE set for the next row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void truth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1: unreadable
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("lower case") << "true" << 1;
        QTest::newRow("upper case false") << "FALSE" << 0;
        QTest::newRow("minus one") << "-1" << 1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("blanks around") << "  True " << 1;
        // Anything but zero counts as true, and the fraction must not be cut to a whole number
        // first: 0.5 would become 0 and read as false.
        QTest::newRow("fraction") << "0.5" << 1;
        QTest::newRow("yes") << "yes" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("Truex") << "Truex" << -1;
    }
    void truth()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const auto v = ReadTruth(text);
        // An expected -1 makes the right side false, so the optional has to be empty; 0 and 1 both
        // demand a value.
        QCOMPARE(v.has_value(), expected >= 0);
        if (v)
            QCOMPARE(int(*v), expected);
        // Checks only that the written form reads back, without fixing its spelling. It doesn't
        // depend on the row.
        QCOMPARE(ReadTruth(TruthText(true)), std::optional<bool>(true));
        QCOMPARE(ReadTruth(TruthText(false)), std::optional<bool>(false));
    }

    void wholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("expected");
        // With the full 32-bit range as limits, a row such as "abc" can fail only because of its
        // text.
        const int lo = std::numeric_limits<qint32>::min(), hi = std::numeric_limits<qint32>::max();
        QTest::newRow("plain") << "81" << lo << hi << true << 81;
        QTest::newRow("blanks") << "  -7 " << lo << hi << true << -7;
        // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves away from
        // zero would give 3 here.
        QTest::newRow("half to even down") << "2.5" << lo << hi << true << 2;
        QTest::newRow("half to even up") << "3.5" << lo << hi << true << 4;
        QTest::newRow("negative half") << "-0.5" << lo << hi << true << 0;
        QTest::newRow("in range top") << "6" << 0 << 6 << true << 6;
        QTest::newRow("above range") << "7" << 0 << 6 << false << 0;
        QTest::newRow("below range") << "-1" << 0 << 3 << false << 0;
        // The limits apply to the rounded number: 6.5 becomes 6 and fits 0 to 6, while 6.51 in the
        // next row becomes 7 and is refused.
        QTest::newRow("rounds out of range") << "6.5" << 0 << 6 << true << 6;
        QTest::newRow("rounds out of range 2") << "6.51" << 0 << 6 << false << 0;
        QTest::newRow("16-bit top") << "32767" << kWhole16Min << kWhole16Max << true << 32767;
        QTest::newRow("16-bit over") << "32768" << kWhole16Min << kWhole16Max << false << 0;
        QTest::newRow("beyond 32 bits") << "2147483648" << lo << hi << false << 0;
        // The range has to be tested while the number is still floating point, since converting an
        // out-of-range double to int is undefined in C++.
        QTest::newRow("huge") << "1e300" << lo << hi << false << 0;
        QTest::newRow("junk") << "abc" << lo << hi << false << 0;
        QTest::newRow("digits then junk") << "12abc" << lo << hi << false << 0;
        QTest::newRow("empty") << "" << lo << hi << false << 0;
        QTest::newRow("nan") << "nan" << lo << hi << false << 0;
    }
    void wholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, ok);
        QFETCH(int, expected);
        const auto v = ReadWholeNumber(text, min, max);
        QCOMPARE(v.has_value(), ok);
        // Refused rows carry 0 only to fill the column; it is not compared.
        if (ok)
            QCOMPARE(*v, expected);
    }

    void wholeNumberText()
    {
        QCOMPARE(WholeNumberText(-120), QStringLiteral("-120"));
        QCOMPARE(WholeNumberText(1234567), QStringLiteral("1234567"));
        QCOMPARE(CheckStateText(true), QStringLiteral("1"));
        QCOMPARE(CheckStateText(false), QStringLiteral("0"));
    }

    // Numbers written under one locale read back exactly under another.
    void number_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << "de_DE" << 300.0 << "300";
        // A million is written out in full, where six significant digits in the usual short format
        // would give 1e+06.
        QTest::newRow("million") << "en_US" << 1e6 << "1000000";
        QTest::newRow("fraction de") << "de_DE" << 1.234 << "1.234";
        QTest::newRow("fraction fr") << "fr_FR" << 0.1 << "0.1";
        QTest::newRow("negative") << "C" << -2.5 << "-2.5";
        QTest::newRow("tiny") << "de_DE" << 1e-20 << "1e-20";
        QTest::newRow("big") << "en_US" << 1e20 << "1e+20";
        QTest::newRow("zero") << "C" << 0.0 << "0";
    }
    void number()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(NumberText(value), text);
        // Under de_DE the point groups thousands, so "1.234" could pass for 1234. It must still
        // read as 1.234, which means the stored form takes precedence over the locale's own.
        for (const char *reader : {"C", "de_DE", "fr_FR", "en_US"}) {
            QLocale::setDefault(QLocale(QLatin1String(reader)));
            QCOMPARE(ReadNumber(text), std::optional<double>(value));
        }
    }

    void numberLocaleForms_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected"); // NaN: unreadable
        QTest::newRow("de comma") << "de_DE" << "1,5" << 1.5;
        QTest::newRow("de grouped") << "de_DE" << "1.234,5" << 1234.5;
        QTest::newRow("en grouped") << "en_US" << "1,234.5" << 1234.5;
        QTest::newRow("blanks") << "C" << "  20 " << 20.0;
        // The Arabic form puts an invisible direction mark before the minus sign and uses its own
        // digits and decimal separator.
        QTest::newRow("Arabic negative") << "ar_EG" << QStringLiteral("\u061C-\u0661\u066B\u0665") << -1.5;
        QTest::newRow("junk") << "de_DE" << "zwanzig" << qQNaN();
        QTest::newRow("infinite") << "C" << "inf" << qQNaN();
        QTest::newRow("empty") << "C" << "" << qQNaN();
    }
    void numberLocaleForms()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, expected);
        QLocale::setDefault(QLocale(locale));
        const auto v = ReadNumber(text);
        // NaN is unequal even to itself, so the marker has to be recognised with isnan, not by
        // comparison.
        QCOMPARE(v.has_value(), !std::isnan(expected));
        if (v)
            QCOMPARE(*v, expected);
    }

    void position_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Zero and positive values take one leading blank where a negative value has its minus
        // sign.
        QTest::newRow("positive") << 2355.0 << " 2355";
        QTest::newRow("negative") << -120.0 << "-120";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("fraction") << 1.5 << " 1.5";
        QTest::newRow("single precision") << 0.1 << " 0.1";
        QTest::newRow("large whole") << 1e6 << " 1000000";
    }
    void position()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); // no comma, no grouping
        QCOMPARE(PositionText(value), text);
        // Both sides are narrowed to float, so the round trip is held to single precision only.
        QCOMPARE(float(ReadPosition(text)), float(value));
    }

    void positionReading()
    {
        QCOMPARE(ReadPosition(QStringLiteral(" 2355")), 2355.0);
        QCOMPARE(ReadPosition(QStringLiteral("-120")), -120.0);
        // Unlike the other readers, this one takes the leading number and ignores the rest, and
        // yields 0 when there is none. The caller can't tell "junk" from a stored 0.
        QCOMPARE(ReadPosition(QStringLiteral("12px")), 12.0);
        QCOMPARE(ReadPosition(QStringLiteral("junk")), 0.0);
    }

    void date_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected"); // invalid: unreadable
        QTest::newRow("ISO") << "2003-01-15" << QDate(2003, 1, 15);
        QTest::newRow("US") << "1/15/2003" << QDate(2003, 1, 15);
        QTest::newRow("US leading zeros") << "01/05/2003" << QDate(2003, 1, 5);
        QTest::newRow("blanks") << " 2003-01-15 " << QDate(2003, 1, 15);
        // An impossible day is refused, not carried over into March.
        QTest::newRow("no such day") << "2003-02-30" << QDate();
        QTest::newRow("US no such month") << "13/1/2003" << QDate();
        QTest::newRow("two-digit year") << "1/15/03" << QDate();
        QTest::newRow("German form") << "15.01.2003" << QDate();
        QTest::newRow("junk") << "yesterday" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("before year 100") << "0099-12-31" << QDate();
    }
    void date()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        const auto d = ReadDate(text);
        QCOMPARE(d.has_value(), expected.isValid());
        if (d)
            QCOMPARE(*d, expected);
    }

    void dateText()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QCOMPARE(DateText(QDate(2003, 1, 15)), QStringLiteral("2003-01-15"));
        // Year 100 is the earliest accepted, as the "before year 100" row shows for year 99.
        QCOMPARE(ReadDate(DateText(QDate(100, 3, 1))), std::optional<QDate>(QDate(100, 3, 1)));
    }

    void time_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("expected"); // invalid: unreadable
        QTest::newRow("ISO") << "08:30:00" << QTime(8, 30);
        QTest::newRow("ISO no seconds") << "20:15" << QTime(20, 15);
        // The fraction is cut, not rounded: 5.75 seconds gives 5. QTime equality includes
        // milliseconds, so a kept .75 would fail.
        QTest::newRow("ISO fraction dropped") << "08:30:05.75" << QTime(8, 30, 5);
        QTest::newRow("US AM") << "8:30:00 AM" << QTime(8, 30);
        QTest::newRow("US PM no seconds") << "8:30 PM" << QTime(20, 30);
        // Twelve is the special hour: 12 AM is hour 0 and 12 PM stays 12.
        QTest::newRow("US midnight") << "12:00:00 AM" << QTime(0, 0);
        QTest::newRow("US noon") << "12:00:01 PM" << QTime(12, 0, 1);
        QTest::newRow("no such hour") << "25:00:00" << QTime();
        QTest::newRow("US hour 13") << "13:00 PM" << QTime();
        QTest::newRow("junk") << "noon" << QTime();
        QTest::newRow("empty") << "" << QTime();
    }
    void time()
    {
        QFETCH(QString, text);
        QFETCH(QTime, expected);
        const auto t = ReadTime(text);
        QCOMPARE(t.has_value(), expected.isValid());
        if (t)
            QCOMPARE(*t, expected);
    }

    void timeText()
    {
        // A US locale would favour AM and PM; the text must stay in 24-hour form, with seconds
        // even when they are zero.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QCOMPARE(TimeText(QTime(8, 30)), QStringLiteral("08:30:00"));
        QCOMPARE(ReadTime(TimeText(QTime(23, 59, 59))), std::optional<QTime>(QTime(23, 59, 59)));
    }
};

// Creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestValueForms)
#include "tst_value_forms.moc"
