/*
 * Checks that money, numbers, dates and times are written as the current default locale writes
 * them, and that money written so can be read back. Each test sets the process-wide default
 * itself, and the formatters are called without a locale argument, so the setting has to come
 * before the call. Some tables pin exact texts for a few locales; others walk through every locale
 * Qt knows and check rules that must hold in all of them. roundedTo() works out in integers what
 * amount a written text can still carry.
 */
#include "engine/LocaleText.h"
#include "engine/Reading.h"

#include <QLocale>
#include <QTest>

namespace {

// An amount in ten-thousandths rounded to a number of decimals, halves to even.
qint64 roundedTo(qint64 tenThousandths, int decimals)
{
    // The weight of the last decimal kept, in ten-thousandths: 100 for two decimals, 10,000 for
    // none, and 1 for four or more, which leaves the amount unchanged.
    qint64 unit = 1;
    for (int i = decimals; i < 4; ++i)
        unit *= 10;
    // Division truncates towards zero, so the remainder has the sign of the amount: -13500 without
    // decimals gives q = -1 and r = -3500.
    const qint64 q = tenThousandths / unit, r = tenThousandths % unit;
    const qint64 twice = 2 * (r < 0 ? -r : r);
    qint64 n = q;
    // Doubling the remainder compares it with one half without fractions. 15000 without decimals
    // is a tie with an odd q of 1 and becomes 20000; 25000 ties with an even 2 and stays at 20000.
    if (twice > unit || (twice == unit && q % 2 != 0))
        n += r < 0 ? -1 : 1;
    return n * unit;
}

} // namespace

class TestLocaleText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function and every row, also when a check failed and returned early,
    // so a foreign locale can't leak into the next one.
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
        // The yen has no decimals, so -1.35 is shown as 1 in parentheses.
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
        // A moment at exactly midnight shows the date alone, without a time.
        QCOMPARE(GeneralDate(OleDate::fromDate(QDate(2003, 7, 12))), midnight);
    }

    // The time-zone name goes with what only framed it: no "()" or "[]" around nothing, no comma
    // before nothing; the time input shows the same form.
    void timeWithoutZoneName_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("format"); // the time's form, zone name gone
        // These rows name the exact format expected. The rows for every locale leave it empty, and
        // then just the general rules below are checked.
        const std::pair<const char *, const char *> named[] = {
            {"fa_IR", "H:mm:ss"}, {"ps_AF", "H:mm:ss"}, {"ca_ES", "H:mm:ss"}, {"zh_TW", "Bh:mm:ss"},
            {"sq_AL", "h:mm:ss AP"}, {"be_BY", "HH:mm:ss"}, {"en_US", "h:mm:ss AP"}, {"my_MM", "HH:mm:ss"}};
        for (const auto &[name, format] : named)
            QTest::newRow(name) << QLocale(QString::fromLatin1(name)) << QString::fromLatin1(format);
        for (const QLocale &l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
            QTest::newRow(qPrintable(QStringLiteral("every locale: ") + l.name())) << l << QString();
    }
    void timeWithoutZoneName()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, format);
        QLocale::setDefault(locale);
        const QString shown = LongTimeFormat();
        if (!format.isEmpty())
            QCOMPARE(shown, format);
        const QString date = GeneralDate(OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29)));
        // The date text has to end in the time written with the very format LongTimeFormat()
        // returned, so the two can't drift apart.
        QVERIFY2(date.endsWith(locale.toString(QTime(21, 50, 29), shown)), qPrintable(date));
        // simplified() trims the ends and merges runs of blanks; equality shows that the removed
        // zone name left no stray blank behind.
        QCOMPARE(shown, shown.simplified());
        for (const QString &text : {shown, date})
            QVERIFY2(!text.contains(u"()") && !text.contains(u"[]") && !text.endsWith(u',') && !text.startsWith(u','),
                     qPrintable(text));
    }

    // Scripts whose digits lie beyond 16 bits still show their currency's decimals.
    void currencyDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("digits");
        // Adlam and Chakma digits take two UTF-16 units each, so counting QChars after the decimal
        // point would find four for two decimals.
        QTest::newRow("Adlam, cedi") << "ff_Adlm_GH" << 2;
        QTest::newRow("Chakma, taka") << "ccp_BD" << 2;
        QTest::newRow("Persian, rial") << "fa_IR" << 0;
        QTest::newRow("Arabic, Kuwaiti dinar") << "ar_KW" << 3;
    }
    void currencyDigits()
    {
        QFETCH(QString, locale);
        QFETCH(int, digits);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(CurrencyDigits(), digits);
    }

    // Whatever a locale writes around an amount (bidirectional marks, narrow blanks inside the
    // symbol, digits of its own script), the price reader takes it back as the amount it shows.
    void currencyTextReadsBackInEveryLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        for (const QLocale &l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
            QTest::newRow(qPrintable(l.bcp47Name() + u' ' + l.name())) << l;
    }
    void currencyTextReadsBackInEveryLocale()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // In ten-thousandths: zero, 3, 1,234.56 and -1.35, which bring in grouping, decimals and a
        // sign.
        for (const qint64 amount : {qint64(0), qint64(30000), qint64(12345600), qint64(-13500)}) {
            const QString text = FormatCurrency(double(amount) / 10000.0);
            const std::optional<CurrencyAmount> back = ReadCurrencyAmount(text);
            QVERIFY2(back.has_value(), qPrintable(text));
            // The text holds no more than the currency's decimals, so the amount is rounded alike
            // before comparing. 1,234.56 in a currency without decimals has to come back as 1,235,
            // or 12350000.
            QCOMPARE(back->tenThousandths, roundedTo(amount, CurrencyDigits()));
        }
    }

    void groupedForms()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(FormatGrouped(0), QStringLiteral("0"));
        QCOMPARE(FormatGrouped(-1234), QStringLiteral("-1,234"));
        // Zero gives an empty text here, where FormatGrouped writes "0".
        QCOMPARE(FormatGroupedNoZero(0), QString());
        QCOMPARE(FormatGroupedNoZero(4285), QStringLiteral("4,285"));
    }

    // Texts already given once are given anew in a locale set later, and again in the first.
    void textsFollowTheDefaultLocale()
    {
        const QLocale us(QLocale::English, QLocale::UnitedStates), de(QLocale::German, QLocale::Germany);
        // The second round returns to US English after German and Arabic. A symbol, separator or
        // digit kept from the locale before would then show up.
        for (int round = 0; round < 2; ++round) {
            QLocale::setDefault(us);
            QCOMPARE(FormatCurrency(1500.0), QStringLiteral("$1,500.00"));
            QCOMPARE(FormatGrouped(7), QStringLiteral("7"));
            // The same text is one and a half where the point marks decimals, and fifteen hundred
            // in German, where it groups.
            QCOMPARE(ReadCurrencyAmount(QStringLiteral("1.500"))->tenThousandths, qint64(15000));
            QLocale::setDefault(de);
            QCOMPARE(FormatCurrency(1500.0), QString::fromUtf8("1.500,00\u00a0€"));
            QCOMPARE(ReadCurrencyAmount(QStringLiteral("1.500"))->tenThousandths, qint64(15000000));
            QCOMPARE(CurrencySymbol(), QString::fromUtf8("€"));
            QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
            QCOMPARE(FormatGrouped(7), QString(QChar(0x0667))); // its own digits
            QCOMPARE(CurrencyDigits(), 2);
        }
    }

    void currencyNeverShowsMinusZeroOrJunk()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The amount rounds to zero at two decimals, and a zero must lose its sign, so no
        // parentheses appear.
        QCOMPARE(FormatCurrency(-0.001), QStringLiteral("$0.00"));
        QCOMPARE(FormatCurrency(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("$0.00"));
        // 0.125 is exact in binary, so this is a true tie and not a value a little off the half.
        QCOMPARE(FormatCurrency(0.125), QStringLiteral("$0.12")); // halves to even
    }
};

QTEST_GUILESS_MAIN(TestLocaleText)
#include "tst_locale_text.moc"
