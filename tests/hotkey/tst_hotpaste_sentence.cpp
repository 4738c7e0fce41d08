/*
 * Checks how the time, the units and the money are joined into three short sentences, with both
 * headings put in lower case. Each row gives a locale, the five texts and the expected result.
 * sentence() makes that locale the process default before the call, and cleanup() goes back to the
 * C locale afterwards.
 */
#include "engine/HotPasteSentence.h"

#include <QLocale>
#include <QTest>

class TestHotPasteSentence : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each row, failed ones included, so the Turkish case rules cannot
    // leak into a later test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void sentence_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("parts"); // time, units, units heading, money, money heading
        QTest::addColumn<QString>("sentence");
        QTest::newRow("example") << "en_US"
                                 << QStringList{"2 days, 3 hours, 4 minutes and 5 seconds", "123",
                                                "Cigarettes not smoked", "$9.23", "Saved"}
                                 << "2 days, 3 hours, 4 minutes and 5 seconds. 123 cigarettes not smoked. $9.23 saved.";
        QTest::newRow("count-down") << "en_US"
                                    << QStringList{"1 hour", "12", "Cigarettes remaining", "$3.00", "Cost"}
                                    << "1 hour. 12 cigarettes remaining. $3.00 cost.";
        // The figures come in already formatted and pass through unchanged; only the headings are
        // lowered, German nouns too.
        QTest::newRow("de_DE with euro") << "de_DE"
                                         << QStringList{"2 Tage", "1.234", "Zigaretten nicht geraucht", "9,23 €",
                                                        "Gespart"}
                                         << "2 Tage. 1.234 zigaretten nicht geraucht. 9,23 € gespart.";
        // A doubled ampersand in the heading counts as one: M&&Ms becomes m&ms.
        QTest::newRow("M&Ms shown with one ampersand")
            << "en_US" << QStringList{"5 days", "40", "M&&Ms not eaten", "($1.23)", "Saved"}
            << "5 days. 40 m&ms not eaten. ($1.23) saved.";
        // The dotted capital I lowers to a plain i in Turkish, and the dotless one stays dotless.
        QTest::newRow("Turkish lower case") << "tr_TR" << QStringList{"3 gün", "7", "İÇKİ IŞIK", "₺5,00", "Kâr"}
                                            << "3 gün. 7 içki ışık. ₺5,00 kâr.";
    }
    void sentence()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, parts);
        QFETCH(QString, sentence);
        // HotPasteSentence takes no locale, so the row's locale has to be the default before the
        // call.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(HotPasteSentence(parts[0], parts[1], parts[2], parts[3], parts[4]), sentence);
    }
};

QTEST_GUILESS_MAIN(TestHotPasteSentence)
#include "tst_hotpaste_sentence.moc"
