/*
 * Checks which language gets picked from an override and the locale variables, and that installing
 * one changes both the program's texts and Qt's own. The rows of choose_data() feed choose(),
 * which hands Choose a lookup into a map, so the process's real environment plays no part there.
 * Install acts on the whole application, so each test must leave English behind it.
 */
#include "desktop/Translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMap>
#include <QPushButton>
#include <QTest>

class TestLanguageChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after every test function and data row, even when a comparison failed and
    // returned early.
    void cleanup() { Translations::Install(QStringLiteral("en")); }

    void choose_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("environment"); // NAME=value pairs split by spaces
        // Empty means English, the language that needs no translation.
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing set") << "" << "" << "";
        QTest::newRow("LANG") << "" << "LANG=pl_PL.UTF-8" << "pl";
        QTest::newRow("LANG with a modifier") << "" << "LANG=de_DE@euro" << "de";
        // sv is not carried, so de is next; LANG's fr loses although it is carried.
        QTest::newRow("LANGUAGE list, first carried") << "" << "LANGUAGE=sv:de:fr LANG=fr_FR.UTF-8" << "de";
        // A list without a carried language ends in English; LANG's fr is not tried after it.
        QTest::newRow("LANGUAGE list of languages not carried") << "" << "LANGUAGE=sv:ja LANG=fr_FR.UTF-8" << "";
        // English ends the search though Available() does not list it, so the de behind it is not
        // reached.
        QTest::newRow("English first in LANGUAGE") << "" << "LANGUAGE=en_GB:de LANG=de_DE.UTF-8" << "";
        QTest::newRow("LANGUAGE ignored under C") << "" << "LANGUAGE=de LC_ALL=C" << "";
        QTest::newRow("LANGUAGE ignored under C.UTF-8") << "" << "LANGUAGE=de LANG=C.UTF-8" << "";
        QTest::newRow("LANGUAGE ignored under POSIX") << "" << "LANGUAGE=de LC_MESSAGES=POSIX" << "";
        QTest::newRow("LC_ALL before LC_MESSAGES before LANG")
            << "" << "LC_ALL=it_IT.UTF-8 LC_MESSAGES=nl_NL.UTF-8 LANG=es_ES.UTF-8" << "it";
        QTest::newRow("LC_MESSAGES before LANG") << "" << "LC_MESSAGES=nl_NL.UTF-8 LANG=es_ES.UTF-8" << "nl";
        QTest::newRow("Brazilian") << "" << "LANG=pt_BR.UTF-8" << "pt_BR";
        // fr_CA can drop its country because plain fr is carried; there is no plain pt, and pt_BR
        // is no substitute.
        QTest::newRow("Portugal's Portuguese is not Brazil's") << "" << "LANG=pt_PT.UTF-8" << "";
        QTest::newRow("a country's own variant takes the language") << "" << "LANG=fr_CA.UTF-8" << "fr";
        QTest::newRow("override") << "pt_BR" << "LANGUAGE=de LANG=de_DE.UTF-8" << "pt_BR";
        QTest::newRow("override under C") << "es" << "LC_ALL=C" << "es";
        QTest::newRow("override English") << "en" << "LANG=de_DE.UTF-8" << "";
        QTest::newRow("override not carried: the desktop's") << "xx" << "LANG=de_DE.UTF-8" << "de";
    }

    void choose()
    {
        QFETCH(QString, override);
        QFETCH(QString, environment);
        QFETCH(QString, chosen);
        QMap<QByteArray, QByteArray> vars;
        // An empty environment must give no entries, hence SkipEmptyParts. Each pair is cut at its
        // first equals sign.
        for (const QString &pair : environment.split(u' ', Qt::SkipEmptyParts))
            vars.insert(pair.section(u'=', 0, 0).toUtf8(), pair.section(u'=', 1).toUtf8());
        // A name missing from the map reads as an empty value.
        const QString got = Translations::Choose(
            override, [&vars](const char *name) { return vars.value(name); }, Translations::Available());
        QCOMPARE(got, chosen);
    }

    void carriesItsLanguages()
    {
        QCOMPARE(Translations::Available(), (QStringList{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                                                         QStringLiteral("it"), QStringLiteral("nl"), QStringLiteral("pl"),
                                                         QStringLiteral("pt_BR")}));
    }

    void installsTheProgramsAndQtsOwn()
    {
        QCOMPARE(Translations::Install(QStringLiteral("de")), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("HistoryWindow", "History"), QStringLiteral("Verlauf"));
        // The ampersand is removed before comparing because it marks the shortcut letter and is
        // not part of the word.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));

        // Another language replaces the first; English takes both away.
        QCOMPARE(Translations::Install(QStringLiteral("pl")), QStringLiteral("pl"));
        QCOMPARE(QCoreApplication::translate("HistoryWindow", "History"), QStringLiteral("Historia"));
        QCOMPARE(Translations::Install(QStringLiteral("en")), QString());
        QCOMPARE(QCoreApplication::translate("HistoryWindow", "History"), QStringLiteral("History"));
        QDialogButtonBox english(QDialogButtonBox::Cancel);
        QCOMPARE(english.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TestLanguageChoice)
#include "tst_language_choice.moc"
