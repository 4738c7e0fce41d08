#include "desktop/Translations.h"
#include "engine/ElapsedTime.h"
#include "engine/HotPasteSentence.h"
#include "engine/LastMilestones.h"
#include "support/FakeMeterView.h"
#include "support/FakeViceView.h"
#include "support/ProgramRig.h"
#include "support/TextFit.h"
#include "ui/AboutBox.h"
#include "ui/CustomizeDialog.h"
#include "ui/HealthTimelineWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLocale>
#include <QRegularExpression>
#include <QMenu>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const OleDate kNow = OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29));

// Under the desktop's language as gettext reads it, not the program's own choice.
QString installDesktopLanguage(const QByteArray &language)
{
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANGUAGE", language);
    return Translations::Install();
}

// What a whole run leaves in the settings file: start-up over ini, a few seconds of ticks past a
// time milestone, the end.
QByteArray storedAfterARun(const QByteArray &ini)
{
    ProgramRig r(ini);
    for (int i = 0; i < 3; ++i) {
        r.clock.advanceSeconds(1800);
        r.program->engine().MeterTick();
    }
    r.program->unload();
    return r.file.text();
}

// The custom vice over a settings file of its own, and a window to own the editor.
struct EditorRig
{
    QTemporaryDir dir;
    SettingsFile file{dir.filePath(QStringLiteral("stubwatch.ini"))};
    FakeViceView view;
    ViceReactions hooks;
    MeterState state;
    ManualClock clock{kNow};
    ViceSwitcher switcher{file, view, state, clock};
    CustomViceEditorLogic logic{switcher, file, view};
    QWidget owner;

    EditorRig()
    {
        view.model = &state;
        hooks.listenTo(logic);
        view.index = kCustomViceIndex;
        hooks.choose(switcher);
    }
};

QStringList cutTextsOf(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {QStringLiteral("%1 not shown").arg(window.objectName())};
    return CutTexts(window);
}

} // namespace

class TestProgramLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup()
    {
        qunsetenv("LANGUAGE");
        qputenv("LC_ALL", "C.UTF-8");
        Translations::Install(QStringLiteral("en"));
    }

    // The count decides the word in each language's plural forms; German keeps a heading's
    // nouns capitalised mid-sentence. The figures stay in the locale's digits (here the US's).
    void sentenceAndTooltip_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("tooltipTime");
        const auto row = [](const char *language, int count, const char *sentence, const char *tooltipTime) {
            QTest::addRow("%s %d", language, count) << QString::fromLatin1(language) << count
                                                    << QString::fromUtf8(sentence) << QString::fromUtf8(tooltipTime);
        };
        row("en", 1, "1 day, 1 hour and 1 minute. 3 cigarettes not smoked. $1.23 saved.", "1d 1h 1m");
        row("en", 22, "22 days, 22 hours and 22 minutes. 3 cigarettes not smoked. $1.23 saved.", "22d 22h 22m");
        row("de", 1, "1 Tag, 1 Stunde und 1 Minute. 3 nicht gerauchte Zigaretten. $1.23 gespart.", "1T 1h 1min");
        row("de", 2, "2 Tage, 2 Stunden und 2 Minuten. 3 nicht gerauchte Zigaretten. $1.23 gespart.", "2T 2h 2min");
        row("de", 5, "5 Tage, 5 Stunden und 5 Minuten. 3 nicht gerauchte Zigaretten. $1.23 gespart.", "5T 5h 5min");
        row("de", 22, "22 Tage, 22 Stunden und 22 Minuten. 3 nicht gerauchte Zigaretten. $1.23 gespart.",
            "22T 22h 22min");
        row("pl", 1, "1 dzień, 1 godzina i 1 minuta. 3 niewypalone papierosy. $1.23 zaoszczędzono.", "1d 1h 1min");
        row("pl", 2, "2 dni, 2 godziny i 2 minuty. 3 niewypalone papierosy. $1.23 zaoszczędzono.", "2d 2h 2min");
        row("pl", 5, "5 dni, 5 godzin i 5 minut. 3 niewypalone papierosy. $1.23 zaoszczędzono.", "5d 5h 5min");
        row("pl", 22, "22 dni, 22 godziny i 22 minuty. 3 niewypalone papierosy. $1.23 zaoszczędzono.",
            "22d 22h 22min");
    }
    void sentenceAndTooltip()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, sentence);
        QFETCH(QString, tooltipTime);
        Translations::Install(language);
        // The headings as a vice's captions in that language give them.
        const QHash<QString, QStringList> headings = {
            {QStringLiteral("en"), {QStringLiteral("Cigarettes Not Smoked"), QStringLiteral("Saved")}},
            {QStringLiteral("de"), {QStringLiteral("Nicht gerauchte Zigaretten"), QStringLiteral("Gespart")}},
            {QStringLiteral("pl"), {QStringLiteral("Niewypalone papierosy"), QStringLiteral("Zaoszczędzono")}},
        };
        const qint64 ago = count * (86400 + 3600 + 60);

        const QString time = ElapsedText(kNow, kNow.addSeconds(-ago), TimeUnit::Days, false, true, nullptr);
        QCOMPARE(HotPasteSentence(time, QStringLiteral("3"), headings[language][0], QStringLiteral("$1.23"),
                                  headings[language][1]),
                 sentence);

        MeterRig rig(kNow);
        rig.state.timeUnit = TimeUnit::Days;
        rig.quitSecondsAgo(ago);
        rig.engine.MeterTick();
        QCOMPARE(rig.view.tooltip.section(QStringLiteral(". "), 0, 0), tooltipTime);
        QVERIFY(rig.view.tooltip.endsWith(QStringLiteral(". ") + rig.view.moneyText));
    }

    // The Options menu's entries of the program, and its skins by their names in the language.
    void optionsMenuInTheUsersLanguage()
    {
        Translations::Install(QStringLiteral("pl"));
        ProgramRig r;
        auto *skins = named<QMenu>(r.menu(), "skinMenu");
        Q_EMIT skins->aboutToShow();
        QStringList shown{skins->title(), r.entry("milestoneNotificationsEntry")->text()};
        for (QAction *a : skins->actions())
            shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(shown, QStringList({"Skórka", "Powiadomienia o kamieniach milowych", "Laguna", "Makowa czerwień",
                                     "Portowy błękit", "Zieleń paproci", "-", "Wyłącz &skórkę"}));
    }

    // Why a save failed, as the notice tells it: another copy holds the file's lock.
    void saveFailureReasonInTheUsersLanguage()
    {
        Translations::Install(QStringLiteral("de"));
        QTemporaryDir dir;
        SettingsFile file(dir.filePath(QStringLiteral("stubwatch.ini")));
        const int held = ::open(QFile::encodeName(dir.filePath(QStringLiteral(".stubwatch.ini.tmp"))).constData(),
                                O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(held >= 0);
        QCOMPARE(flock(held, LOCK_EX | LOCK_NB), 0);
        file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("ShowMeters"), QStringLiteral("True"));
        ::close(held);
        QCOMPARE(file.lastFailure(), QStringLiteral("Eine andere laufende Kopie von Stubwatch hält die Datei gesperrt"));
    }

    // The time milestone is stored in English and shown in the user's language; a display the
    // counts do not give (a hand-edited file's) is shown as it is.
    void timeMilestoneShownTranslated()
    {
        Translations::Install(QStringLiteral("de"));
        MilestoneState m;
        m.timeMilestones = 22;
        m.timeMilestoneStep = 86400;
        m.timeMilestoneText = StoredElapsedText(OleDate(22.0), OleDate(0.0), TimeUnit::Weeks);
        QCOMPARE(m.timeMilestoneText, QStringLiteral("3 weeks and 1 day"));
        QCOMPARE(TimeMilestoneWords(m), QStringLiteral("Zeit: 3 Wochen und 1 Tag"));
        m.timeMilestoneText = QStringLiteral("eine Weile");
        QCOMPARE(TimeMilestoneWords(m), QStringLiteral("Zeit: eine Weile"));
    }

    // What is stored never depends on the language: a run under a German desktop stores what an
    // English one does, and a French one reads that file and writes it back unchanged.
    void settingsFileSameInEveryLanguage()
    {
        const QByteArray ini = "[stubwatch]\ngCurrentPoison=Smoking\n"
                               "[Smoking]\nDTPicker1=2003-06-20\nDTPicker2=08:10:00\nCigarettes=20\n"
                               "PricePerPack=$5.00\n";
        const QByteArray english = storedAfterARun(ini);
        QVERIFY(english.contains("gTimeHuzzahDisplay=3 weeks"));

        QCOMPARE(installDesktopLanguage("de"), QStringLiteral("de"));
        const QByteArray german = storedAfterARun(ini);
        QCOMPARE(german, english);

        QCOMPARE(installDesktopLanguage("fr"), QStringLiteral("fr"));
        ProgramRig french(german);
        french.program->unload();
        QCOMPARE(french.file.text(), german);
    }

    // The editor's periods show in the user's language and are stored in English, which every
    // language reads back for the period's length.
    void editorStoresTheEnglishPeriod()
    {
        Translations::Install(QStringLiteral("de"));
        EditorRig editor;
        CustomizeDialog dialog(editor.logic, &editor.owner);
        auto *periods = named<QComboBox>(dialog, "periodList");
        QCOMPARE(periods->currentText(), QStringLiteral("pro Tag"));
        periods->setCurrentIndex(periods->findText(QStringLiteral("pro Woche")));
        QVERIFY(!named<QLabel>(dialog, "periodNote")->isVisibleTo(&dialog));
        QTest::mouseClick(named<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        QCOMPARE(editor.file.ReadValue(kCustomViceName, QStringLiteral("gCurrentperDay"), QString()),
                 QStringLiteral("per week"));
        QCOMPARE(editor.view.periodTag(0), QStringLiteral("7"));

        CustomizeDialog again(editor.logic, &editor.owner);
        QCOMPARE(named<QComboBox>(again, "periodList")->currentText(), QStringLiteral("pro Woche"));
        // Words of the user's own are theirs in any language.
        named<QComboBox>(again, "periodList")->setEditText(QStringLiteral("per fortnight"));
        QTest::mouseClick(named<QPushButton>(again, "okButton"), Qt::LeftButton);
        QCOMPARE(editor.file.ReadValue(kCustomViceName, QStringLiteral("gCurrentperDay"), QString()),
                 QStringLiteral("per fortnight"));
    }

    // Each window at its size, in every language, with every caption whole.
    void nothingIsCut_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString &l : Translations::Available())
            QTest::newRow(qPrintable(l)) << l;
    }
    void nothingIsCut()
    {
        QFETCH(QString, language);
        Translations::Install(language);
        QLocale::setDefault(QLocale(language));

        AboutBox about(nullptr);
        QStringList cut = cutTextsOf(about);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

        ManualClock clock(kNow);
        HealthTimelineWindow timeline(clock, [] { return kNow.addSeconds(-3 * 86400); });
        cut = cutTextsOf(timeline);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

        EditorRig editor;
        CustomizeDialog dialog(editor.logic, &editor.owner);
        cut = cutTextsOf(dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        if (language != u"en")
            QVERIFY(about.windowTitle() != QStringLiteral("About Stubwatch Ridovoz"));
    }
};

QTEST_MAIN(TestProgramLanguages)
#include "tst_program_languages.moc"
