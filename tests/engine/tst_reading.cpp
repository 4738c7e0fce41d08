/*
 * Feeds texts to three readers that differ in strictness. ReadsAsNumber wants the whole text to be
 * a number, LeadingNumber takes what it can from the start and otherwise gives 0, and
 * ReadCurrencyAmount accepts a symbol, grouping and one sign of negativity but refuses doubtful
 * forms. Two of them answer with an optional, so a refusal is distinct from zero. Each reader has
 * a table of single cases, and a shared list of awkward texts is run through all three at the end.
 */
#include "engine/Reading.h"

#include <QLocale>
#include <QTest>

#include <cmath>

// Every reader takes any string and gives its fallback; none may crash, hang or reach an
// out-of-range conversion (the sanitizer build of the fuzz targets covers the rest).
class TestReading : public QObject
{
    Q_OBJECT
private:
    // Mixes null and blank texts, control characters, very long runs, numbers beyond a double's
    // range, lone signs and symbols, and half of a surrogate pair, which is not valid UTF-16.
    static QStringList hostileTexts()
    {
        return {QString(), QStringLiteral("   "), QStringLiteral("abc"), QString(10000, u'9'),
                QString(10000, u'x'), QStringLiteral("\x01\x02\t\r\n"), QStringLiteral("1e400"),
                QStringLiteral("-1e400"), QStringLiteral("-0"), QStringLiteral("NaN"), QStringLiteral("Infinity"),
                QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("1.2.3"), QStringLiteral("1,2,3.4.5"),
                QStringLiteral("$"), QStringLiteral("()"), QStringLiteral("($)"), QStringLiteral("$-"),
                QStringLiteral("99999999999999999999999"), QString(QChar(0xD800))};
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void readsAsNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "20" << true << 20.0;
        QTest::newRow("blanks around") << "  7 " << true << 7.0;
        QTest::newRow("grouped") << "1,000" << true << 1000.0;
        QTest::newRow("decimal") << "2.5" << true << 2.5;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        // QCOMPARE treats -0.0 and 0.0 as equal, so this row checks that the text reads, not the
        // sign of the zero.
        QTest::newRow("minus zero") << "-0" << true << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks") << "   " << false << 0.0;
        QTest::newRow("letters") << "x" << false << 0.0;
        QTest::newRow("trailing letters") << "12abc" << false << 0.0;
        // Past the largest double the reader refuses instead of returning infinity; the words NaN
        // and Infinity are refused too.
        QTest::newRow("overflow") << "1e400" << false << 0.0;
        QTest::newRow("NaN") << "NaN" << false << 0.0;
        QTest::newRow("Infinity") << "Infinity" << false << 0.0;
        QTest::newRow("lone sign") << "-" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
    }
    void readsAsNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        QFETCH(double, value);
        const std::optional<double> v = ReadsAsNumber(text);
        QCOMPARE(v.has_value(), reads);
        // In refused rows the value column is just a filler, and an empty optional must not be
        // dereferenced.
        if (reads)
            QCOMPARE(*v, value);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("12abc") << "12abc" << 12.0;
        // Blanks are skipped even between digits, so "1 2" is twelve, not one.
        QTest::newRow("blank inside") << "1 2" << 12.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("position") << " 2355" << 2355.0;
        QTest::newRow("negative") << "-120" << -120.0;
        QTest::newRow("tag of an hour") << "0.0416666666666667" << 0.0416666666666667;
        // D works as an exponent letter like E: 1.5 * 10^2 = 150.
        QTest::newRow("D exponent") << "1.5D2" << 150.0;
        // An exponent letter without digits is dropped, and the 3 before it still counts.
        QTest::newRow("dangling exponent") << "3e" << 3.0;
        QTest::newRow("second point ends") << "1.2.3" << 1.2;
        QTest::newRow("lone sign") << "-" << 0.0;
        // The comma stops the reading even in US English, where ReadsAsNumber accepts it as a
        // grouping sign in "1,000".
        QTest::newRow("comma ends") << "1,5" << 1.0;
        QTest::newRow("minus zero") << "-0" << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(LeadingNumber(text), value);
    }

    void currencyAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<qint64>("tenThousandths");
        // Amounts are whole ten-thousandths, so 2.70 is exactly 27000 with no binary fraction
        // involved.
        QTest::newRow("symbol") << "$2.70" << true << qint64(27000);
        QTest::newRow("bare") << "2.7" << true << qint64(27000);
        QTest::newRow("grouped") << "$1,234.5" << true << qint64(12345000);
        QTest::newRow("parentheses") << "($1.35)" << true << qint64(-13500);
        QTest::newRow("minus") << "-$1.35" << true << qint64(-13500);
        // 0.00005 is half a ten-thousandth and ties to the even 0; 0.00015 is one and a half and
        // ties to 2. The row after them is above the half, at 0.51, and goes up to 1.
        QTest::newRow("fifth decimal half to even") << "0.00005" << true << qint64(0);
        QTest::newRow("fifth decimal half to even up") << "0.00015" << true << qint64(2);
        QTest::newRow("fifth decimal above half") << "0.000051" << true << qint64(1);
        QTest::newRow("letters") << "abc" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        // ReadsAsNumber takes this text as 1000; a price may not have an exponent.
        QTest::newRow("exponent refused") << "1e3" << false << qint64(0);
        QTest::newRow("two decimal points") << "1.2.3" << false << qint64(0);
        // Scaled by 10,000 this is about 10^22, while a qint64 ends near 9.2 * 10^18.
        QTest::newRow("beyond the range") << "999999999999999999" << false << qint64(0);
        QTest::newRow("symbol alone") << "$" << false << qint64(0);
        QTest::newRow("symbol after") << "2.70 $" << true << qint64(27000);
        QTest::newRow("minus after the symbol") << "$-1.35" << true << qint64(-13500);
        // Invisible direction marks may stand around the symbol and the number without affecting
        // the amount.
        QTest::newRow("bidirectional marks") << "\u200E$\u200F3.00\u2066" << true << qint64(30000);
        QTest::newRow("no-break blanks") << "$\u00A01,234.5\u202F" << true << qint64(12345000);
        // Texts that once read as another amount.
        QTest::newRow("comma as the point") << "1,5" << false << qint64(0);
        // After a grouping comma three digits are required, so a misplaced comma is refused and
        // not silently dropped.
        QTest::newRow("group of one") << "1,2,3" << false << qint64(0);
        QTest::newRow("group of two at the end") << "$1,23.00" << false << qint64(0);
        QTest::newRow("two symbols") << "$1$2" << false << qint64(0);
        // Parentheses already mean negative; a minus inside them would leave the sign in doubt.
        QTest::newRow("parentheses and minus") << "(-$1.35)" << false << qint64(0);
        QTest::newRow("two signs") << "--1" << false << qint64(0);
        QTest::newRow("control character inside") << "$1\u00012.00" << false << qint64(0);
        QTest::newRow("blank inside") << "$1 2.00" << false << qint64(0);
        QTest::newRow("lone minus") << "-" << false << qint64(0);
        QTest::newRow("lone plus with symbol") << "+$" << false << qint64(0);
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'1' << false << qint64(0);
        QTest::newRow("10,000 digits") << QString(10000, u'9') << false << qint64(0);
    }
    void currencyAmount()
    {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        QFETCH(qint64, tenThousandths);
        const std::optional<CurrencyAmount> a = ReadCurrencyAmount(text);
        QCOMPARE(a.has_value(), reads);
        if (reads)
            QCOMPARE(a->tenThousandths, tenThousandths);
    }

    void currencyInOtherLocales()
    {
        // There is no cleanup() here and initTestCase() runs once, so the last line of this test
        // has to put US English back for the tests after it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(ReadCurrencyAmount(QStringLiteral("1.234,50 €"))->tenThousandths, qint64(12345000));
        QCOMPARE(ReadCurrencyAmount(QStringLiteral("-2,70 €"))->tenThousandths, qint64(-27000));
        // The custom vice's default price is written with a point; where the point groups it
        // still reads as fifty, not five thousand.
        QCOMPARE(ReadCurrencyAmount(QStringLiteral("50.00"))->tenThousandths, qint64(500000));
        // Three digits follow the point, which makes it a grouping sign in German; the two digits
        // in "50.00" can't form a group.
        QCOMPARE(ReadCurrencyAmount(QStringLiteral("1.500"))->tenThousandths, qint64(15000000));
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        // Qt writes the text itself, so the test follows whichever yen sign and placement its
        // locale data holds.
        const QString yen = QLocale().toCurrencyString(1500.0, QString(), 0);
        QCOMPARE(ReadCurrencyAmount(yen)->tenThousandths, qint64(15000000));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void hostileInputGivesFallbacks()
    {
        for (const QString &t : hostileTexts()) {
            const std::optional<double> n = ReadsAsNumber(t);
            // A refusal is fine, but a value that is given must be finite.
            QVERIFY(!n || std::isfinite(*n));
            QVERIFY(std::isfinite(LeadingNumber(t)));
            // The result is ignored on purpose: here it is enough that the call returns.
            ReadCurrencyAmount(t);
        }
    }
};

QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
