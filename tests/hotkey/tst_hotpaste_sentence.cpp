/*
 * Checks the sentence that HotPasteSentence builds from a set of ready-made display texts. Each
 * data row pairs a locale and a SentenceParts with the exact text expected. The test makes the
 * row's locale the process default, builds the sentence and compares, and the cleanup then puts
 * the default back.
 */
#include "engine/HotPasteSentence.h"

#include <QLocale>
#include <QTest>

// Lets a SentenceParts travel in a QVariant, which addColumn and QFETCH need for the parts column.
Q_DECLARE_METATYPE(SentenceParts)

// English: the words of other languages are tested with them (tst_program_languages).
class TestHotPasteSentence : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each row, even one whose comparison failed and returned early, so no
    // row's locale leaks into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void sentence_data()
    {
        // The values streamed into each row must follow these columns in order and type.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<SentenceParts>("parts");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("example") << "en_US"
                                 << SentenceParts{"2 days, 3 hours, 4 minutes and 5 seconds", 123, "123",
                                                  "Cigarettes not smoked", "$9.23", "Saved", false, "Cigarettes",
                                                  "smoked"}
                                 << "2 days, 3 hours, 4 minutes and 5 seconds. 123 cigarettes not smoked. $9.23 saved.";
        // A count of 1 keeps the plural caption: the wording is not adjusted to the number.
        QTest::newRow("one") << "en_US"
                             << SentenceParts{"25 seconds", 1, "1", "Cigarettes not smoked", "$0.00", "Saved", false,
                                              "Cigarettes", "smoked"}
                             << "25 seconds. 1 cigarettes not smoked. $0.00 saved.";
        QTest::newRow("count-down") << "en_US"
                                    << SentenceParts{"1 hour", 12, "12", "Cigarettes remaining", "$3.00", "Cost", true,
                                                     "Cigarettes", "smoked"}
                                    << "1 hour. 12 cigarettes remaining. $3.00 cost.";
        QTest::newRow("own words") << "en_US"
                                   << SentenceParts{"5 days", 7, "7", "Cigars not puffed", "$1.00", "Saved", false,
                                                    "Cigars", "puffed"}
                                   << "5 days. 7 cigars not puffed. $1.00 saved.";
        // An empty price leaves its place open, hence the two spaces before "saved".
        QTest::newRow("price unreadable") << "en_US"
                                          << SentenceParts{"5 days", 7, "7", "Cigarettes not smoked", "", "Saved",
                                                           false, "Cigarettes", "smoked"}
                                          << "5 days. 7 cigarettes not smoked.  saved.";
        // The count appears as its text, "1.234", not as the bare number 1234.
        QTest::newRow("de_DE with euro") << "de_DE"
                                         << SentenceParts{"2 Tage", 1234, "1.234", "Zigaretten nicht geraucht",
                                                          "9,23 €", "Gespart", false, "Zigaretten", "geraucht"}
                                         << "2 Tage. 1.234 zigaretten nicht geraucht. 9,23 € gespart.";
        // The doubled ampersand of the caption comes out single, while the seventh text already
        // holds just one.
        QTest::newRow("M&Ms shown with one ampersand")
            << "en_US" << SentenceParts{"5 days", 40, "40", "M&&Ms not eaten", "($1.23)", "Saved", false, "M&Ms", "eaten"}
            << "5 days. 40 m&ms not eaten. ($1.23) saved.";
        // The dotted capital I lowers to a plain i in Turkish, and the dotless one stays dotless.
        QTest::newRow("Turkish lower case") << "tr_TR"
                                            << SentenceParts{"3 gün", 7, "7", "İÇKİ IŞIK", "₺5,00", "Kâr", false,
                                                             "İÇKİ", "IŞIK"}
                                            << "3 gün. 7 içki ışık. ₺5,00 kâr.";
    }
    void sentence()
    {
        QFETCH(QString, locale);
        QFETCH(SentenceParts, parts);
        QFETCH(QString, sentence);
        // Must come before the call below, which is handed only the parts: the row's locale can
        // reach it just through the default.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(HotPasteSentence(parts), sentence);
    }
};

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestHotPasteSentence)
#include "tst_hotpaste_sentence.moc"
