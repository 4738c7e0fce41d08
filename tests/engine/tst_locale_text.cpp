#include "engine/LocaleText.h"

#include <QLocale>
#include <QTest>

class TestLocaleText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void forms_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("negativeMoney");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("generalDate");
        QTest::addColumn<QString>("midnight");
        QTest::addColumn<int>("currencyDigits");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "$162.00" << "($1.35)"
                               << "15,427,229" << "7/12/2003 9:50:29 PM" << "7/12/2003" << 2;
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QString::fromUtf8("162,00\u00a0€")
                               << QString::fromUtf8("-1,35\u00a0€") << "15.427.229" << "12.07.2003 21:50:29"
                               << "12.07.2003" << 2;
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << QString::fromUtf8("￥162")
                               << QString::fromUtf8("(￥1)") << "15,427,229" << QString::fromUtf8("2003/07/12 21時50分29秒") << "2003/07/12" << 0;
    }
    void forms()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, money);
        QFETCH(QString, negativeMoney);
        QFETCH(QString, grouped);
        QFETCH(QString, generalDate);
        QFETCH(QString, midnight);
        QFETCH(int, currencyDigits);
        QLocale::setDefault(locale);
        QCOMPARE(FormatCurrency(162.0), money);
        QCOMPARE(FormatCurrency(-1.35), negativeMoney);
        QCOMPARE(FormatGrouped(15427229), grouped);
        QCOMPARE(CurrencyDigits(), currencyDigits);
        const OleDate moment = OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29));
        QCOMPARE(GeneralDate(moment), generalDate);
        QCOMPARE(GeneralDate(OleDate::fromDate(QDate(2003, 7, 12))), midnight);
    }

    void groupedForms()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(FormatGrouped(0), QStringLiteral("0"));
        QCOMPARE(FormatGrouped(-1234), QStringLiteral("-1,234"));
        QCOMPARE(FormatGroupedNoZero(0), QString());
        QCOMPARE(FormatGroupedNoZero(4285), QStringLiteral("4,285"));
    }

    void currencyNeverShowsMinusZeroOrJunk()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(FormatCurrency(-0.001), QStringLiteral("$0.00"));
        QCOMPARE(FormatCurrency(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("$0.00"));
        QCOMPARE(FormatCurrency(0.125), QStringLiteral("$0.12")); // halves to even
    }
};

QTEST_GUILESS_MAIN(TestLocaleText)
#include "tst_locale_text.moc"
