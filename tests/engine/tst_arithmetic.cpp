/*
 * Checks the meters' arithmetic with tables of inputs and expected results: units not consumed,
 * money saved and the rounding to whole numbers beneath them. Amounts and slippage go in as the
 * text a user types, so the rows also fix what unreadable text counts as. Results must round
 * halves to even and stop at the limits of a 32-bit integer instead of wrapping. One further test
 * follows the model's chosen period and pack options across a change of vice.
 */
#include "engine/MeterMath.h"
#include "engine/MeterModel.h"
#include "engine/Rounding.h"

#include <QLocale>
#include <QTest>

#include <limits>

class TestArithmetic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows hold "1,000" and "$2.70", which read as intended in a locale with US grouping and
    // currency.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void unitsNotConsumed_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("slippage");
        QTest::addColumn<double>("periodDays");
        QTest::addColumn<qint32>("units");
        // The units are days / periodDays * amount - slippage, rounded: 3.5 / 1 * 20 - 5 = 65.
        QTest::newRow("20 a day, 3.5 days, slippage 5") << 3.5 << "20" << "5" << 1.0 << 65;
        QTest::newRow("half a day") << 0.5 << "20" << "0" << 1.0 << 10;
        // 1 / 7 * 10 is about 1.43, which rounds to 1.
        QTest::newRow("per week rounds down") << 1.0 << "10" << "" << 7.0 << 1;
        QTest::newRow("half to even, down") << 2.5 << "1" << "0" << 1.0 << 2;
        QTest::newRow("half to even, up") << 3.5 << "1" << "0" << 1.0 << 4;
        QTest::newRow("an hour, as the settings file keeps it") << 1.0 << "5" << "0" << 0.0416666666666667 << 120;
        QTest::newRow("slippage beyond") << 1.0 << "20" << "30" << 1.0 << -10;
        // An unreadable amount makes the whole result 0. The slippage of 3 is not taken off, or
        // this would be -3.
        QTest::newRow("empty amount") << 5.0 << "" << "3" << 1.0 << 0;
        QTest::newRow("letters as amount") << 5.0 << "x" << "3" << 1.0 << 0;
        QTest::newRow("letters as slippage") << 1.0 << "20" << "x" << 1.0 << 20;
        // Spaces are skipped and reading stops at the first letter, so "1 2abc" is 12 and 20 - 12
        // = 8.
        QTest::newRow("slippage leading number") << 1.0 << "20" << "1 2abc" << 1.0 << 8;
        QTest::newRow("future two days") << 2.0 << "20" << "0" << 1.0 << 40;
        QTest::newRow("grouped amount in the locale") << 1.0 << "1,000" << "0" << 1.0 << 1000;
        // About 300000 * 24 * 999 = 7.19 billion units, beyond the 2147483647 that fits.
        QTest::newRow("centuries at a large hourly amount saturate")
            << 300000.0 << "999" << "0" << 0.0416666666666667 << std::numeric_limits<qint32>::max();
        QTest::newRow("huge slippage saturates low") << 1.0 << "1" << "1e300" << 1.0 << std::numeric_limits<qint32>::min();
        // Division by a zero period gives infinity, which saturates. Zero over zero is not a
        // number and counts as 0.
        QTest::newRow("a period of no length") << 1.0 << "1" << "0" << 0.0 << std::numeric_limits<qint32>::max();
        QTest::newRow("zero over zero") << 0.0 << "0" << "0" << 0.0 << 0;
    }
    void unitsNotConsumed()
    {
        QFETCH(double, days);
        QFETCH(QString, amount);
        QFETCH(QString, slippage);
        QFETCH(double, periodDays);
        QFETCH(qint32, units);
        QCOMPARE(UnitsNotConsumed(days, amount, slippage, periodDays), units);
    }

    void theChosenOptionsCount()
    {
        MeterModel model;
        MeteredVice vice;
        vice.periodDays = {1, 7};
        vice.packSizes = {20, 25};
        model.applyVice(vice);
        // The first option counts before anything has been chosen.
        QCOMPARE(model.quit().periodDays, 1.0);
        QCOMPARE(model.quit().packSize, 20.0);
        model.choosePeriod(1);
        model.choosePack(1);
        QCOMPARE(model.quit().periodDays, 7.0);
        QCOMPARE(model.quit().packSize, 25.0);
        // Neither chosen counts the second; another vice counts with its own.
        model.choosePeriod(QuitEntries::kNoOption);
        QCOMPARE(model.quit().periodDays, 7.0);
        vice.periodDays = {7, 30};
        model.applyVice(vice);
        // The absence of a choice outlives applyVice, so the second period of the new vice counts.
        QCOMPARE(model.quit().periodDays, 30.0);
    }

    void moneySaved_data()
    {
        QTest::addColumn<qint32>("units");
        QTest::addColumn<QString>("price");
        QTest::addColumn<double>("pack");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        // Money is units / pack * price: 1200 / 20 * 2.70 = 162.
        QTest::newRow("1,200 units at $2.70 a pack of 20") << 1200 << "$2.70" << 20.0 << 162.0 << "$162.00";
        QTest::newRow("10 units at 5 a pack of 20") << 10 << "5" << 20.0 << 2.5 << "$2.50";
        QTest::newRow("negative in parentheses") << -9 << "$3.00" << 20.0 << -1.35 << "($1.35)";
        // A pack of 0 counts as 1, which avoids a division by zero.
        QTest::newRow("pack caption without a number") << 3 << "$1.00" << 0.0 << 3.0 << "$3.00";
        QTest::newRow("zero units") << 0 << "$1.00" << 20.0 << 0.0 << "$0.00";
    }
    void moneySaved()
    {
        QFETCH(qint32, units);
        QFETCH(QString, price);
        QFETCH(double, pack);
        QFETCH(double, amount);
        QFETCH(QString, text);
        const std::optional<CurrencyAmount> p = ReadCurrencyAmount(price);
        // A failed QVERIFY returns from the test, so p is not dereferenced when empty.
        QVERIFY(p);
        // Starts at a value that no row expects, so an output left unset fails.
        double saved = -1;
        QCOMPARE(ComputeMoneySaved(units, *p, pack, saved), text);
        // Amounts such as 1.35 have no exact binary form, hence the small tolerance.
        QVERIFY(qAbs(saved - amount) < 1e-9);
    }

    void wholeNumber_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<qint32>("n");
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        // 1e400 is too large for a double and becomes infinity, so the row passes infinity
        // directly.
        QTest::newRow("1e400") << std::numeric_limits<double>::infinity() << std::numeric_limits<qint32>::max();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << std::numeric_limits<qint32>::min();
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
        // Rounding would give 2147483648, one more than fits.
        QTest::newRow("just past the top") << 2147483647.6 << std::numeric_limits<qint32>::max();
    }
    void wholeNumber()
    {
        QFETCH(double, x);
        QFETCH(qint32, n);
        QCOMPARE(WholeNumber(x), n);
    }
};

// Nothing here needs widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestArithmetic)
#include "tst_arithmetic.moc"
