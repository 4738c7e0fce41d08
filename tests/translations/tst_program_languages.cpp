#include "desktop/HotKeyDeliveryTip.h"
#include "desktop/Translations.h"
#include "desktop/wayland/ClipboardSummaryOutput.h"
#include "desktop/wayland/PortalHotKeyControl.h"
#include "engine/ElapsedTime.h"
#include "engine/HotPasteSentence.h"
#include "engine/LastMilestones.h"
#include "support/FakeMeterView.h"
#include "support/FakeViceView.h"
#include "support/ProgramRig.h"
#include "support/RecordingNotifier.h"
#include "support/ShippedSkins.h"
#include "support/TextFit.h"
#include "ui/AboutBox.h"
#include "ui/CustomizeDialog.h"
#include "ui/HealthTimelineWindow.h"
#include "ui/Twips.h"
#include "ui/skin/Skinner.h"
#include "vices/ViceCaptions.h"
#include "vices/ViceCatalogue.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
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
        r.parts().engine().MeterTick();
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
    MeterModel model;
    ManualClock clock{kNow};
    ViceSwitcher switcher{file, view, model, clock};
    CustomViceEditorLogic logic{switcher, file};
    QWidget owner;

    EditorRig()
    {
        hooks.listenTo(logic);
        hooks.choose(switcher, kCustomViceIndex);
    }
};

QStringList cutTextsOf(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {QStringLiteral("%1 not shown").arg(window.objectName())};
    return CutTexts(window) + MnemonicClashes(window);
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

    // The hotpaste sentence as a press of the key hands it on, from the real program's captions:
    // the count decides the units' words, counting down has a sentence of its own, the money its
    // own place and agreement; the user's own words go in as typed. The tray tooltip says the time
    // in the language's short forms.
    void sentenceAndTooltip_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("vice");  // as the settings file names it
        QTest::addColumn<QByteArray>("words"); // the custom vice's, when given
        QTest::addColumn<int>("count");        // days, hours, minutes and units alike
        QTest::addColumn<bool>("countingDown");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("tooltipTime");
        const auto row = [](const char *language, const char *vice, const char *words, int count, bool down,
                            const char *sentence, const char *tooltipTime = "") {
            QTest::addRow("%s %s %d%s", language, vice, count, down ? " down" : "")
                << QString::fromLatin1(language) << QByteArray(vice) << QByteArray(words) << count << down
                << QString::fromUtf8(sentence) << QString::fromUtf8(tooltipTime);
        };
        row("en", "Smoking", "", 1, false, "1 day, 1 hour and 1 minute. 1 cigarettes not smoked. $0.15 saved.",
            "1d 1h 1m");
        row("en", "Smoking", "", 22, true, "22 days, 22 hours and 22 minutes. 22 cigarettes remaining. $3.30 cost.",
            "22d 22h 22m");
        row("en", "Duri-r-ezare <tm>", "Cigars|puffed", 2, false,
            "2 days, 2 hours and 2 minutes. 2 cigars not puffed. $100.00 saved.");
        row("de", "Smoking", "", 1, false, "1 Tag, 1 Stunde und 1 Minute. 1 nicht gerauchte Zigarette. $0.15 gespart.",
            "1T 1h 1min");
        row("de", "Smoking", "", 2, false,
            "2 Tage, 2 Stunden und 2 Minuten. 2 nicht gerauchte Zigaretten. $0.30 gespart.", "2T 2h 2min");
        row("de", "Smoking", "", 5, false,
            "5 Tage, 5 Stunden und 5 Minuten. 5 nicht gerauchte Zigaretten. $0.75 gespart.", "5T 5h 5min");
        row("de", "Smoking", "", 22, false,
            "22 Tage, 22 Stunden und 22 Minuten. 22 nicht gerauchte Zigaretten. $3.30 gespart.", "22T 22h 22min");
        row("de", "Smoking", "", 1, true, "1 Tag, 1 Stunde und 1 Minute. 1 verbleibende Zigarette. Kosten: $0.15.",
            "1T 1h 1min");
        row("de", "Smoking", "", 22, true,
            "22 Tage, 22 Stunden und 22 Minuten. 22 verbleibende Zigaretten. Kosten: $3.30.");
        row("de", "Snickers", "", 1, false, "1 Tag, 1 Stunde und 1 Minute. 1 nicht gegessener Riegel. $0.75 gespart.");
        row("de", "Beer", "", 5, true, "5 Tage, 5 Stunden und 5 Minuten. 5 verbleibende Biere. Kosten: $3.33.");
        row("de", "Duri-r-ezare <tm>", "Zigarren|geraucht", 5, false,
            "5 Tage, 5 Stunden und 5 Minuten. 5 Zigarren nicht geraucht. $250.00 gespart.");
        row("de", "Duri-r-ezare <tm>", "Zigarren|geraucht", 2, true,
            "2 Tage, 2 Stunden und 2 Minuten. 2 verbleibende Zigarren. Kosten: $100.00.");
        row("pl", "Smoking", "", 1, false, "1 dzień, 1 godzina i 1 minuta. 1 niewypalony papieros. Zaoszczędzono $0.15.",
            "1d 1h 1min");
        row("pl", "Smoking", "", 2, false,
            "2 dni, 2 godziny i 2 minuty. 2 niewypalone papierosy. Zaoszczędzono $0.30.", "2d 2h 2min");
        row("pl", "Smoking", "", 5, false,
            "5 dni, 5 godzin i 5 minut. 5 niewypalonych papierosów. Zaoszczędzono $0.75.", "5d 5h 5min");
        row("pl", "Smoking", "", 22, false,
            "22 dni, 22 godziny i 22 minuty. 22 niewypalone papierosy. Zaoszczędzono $3.30.", "22d 22h 22min");
        row("pl", "Smoking", "", 1, true, "1 dzień, 1 godzina i 1 minuta. 1 pozostały papieros. Koszt: $0.15.");
        row("pl", "Smoking", "", 5, true, "5 dni, 5 godzin i 5 minut. 5 pozostałych papierosów. Koszt: $0.75.");
        row("pl", "Beer", "", 2, false, "2 dni, 2 godziny i 2 minuty. 2 niewypite piwa. Zaoszczędzono $1.33.");
        row("pl", "Duri-r-ezare <tm>", "", 22, true,
            "22 dni, 22 godziny i 22 minuty. 22 pozostałe gramy. Koszt: $1,100.00.");
        row("pl", "Duri-r-ezare <tm>", "Cygara|wypalone", 5, false,
            "5 dni, 5 godzin i 5 minut. 5 cygara nie wypalone. Zaoszczędzono $250.00.");
        row("fr", "Smoking", "", 2, false, "2 jours, 2 heures et 2 minutes. 2 cigarettes non fumées. $0.30 économisés.");
        row("fr", "Smoking", "", 2, true, "2 jours, 2 heures et 2 minutes. 2 cigarettes restantes. Coût\u00a0: $0.30.");
        row("es", "Smoking", "", 2, false, "2 días, 2 horas y 2 minutos. 2 cigarrillos no fumados. $0.30 ahorrados.");
        row("it", "Smoking", "", 2, false, "2 giorni, 2 ore e 2 minuti. 2 sigarette non fumate. $0.30 risparmiati.");
        row("pt_BR", "Smoking", "", 2, false,
            "2 dias, 2 horas e 2 minutos. 2 cigarros não fumados. $0.30 economizados.");
    }
    void sentenceAndTooltip()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, vice);
        QFETCH(QByteArray, words);
        QFETCH(int, count);
        QFETCH(bool, countingDown);
        QFETCH(QString, sentence);
        QFETCH(QString, tooltipTime);
        Translations::Install(language);
        // Seven a week, less a slippage of what the hours and minutes add: the units count as the
        // days do.
        const qint64 seconds = count * (86400 + 3600 + 60);
        const QByteArray slippage = QByteArray::number(qRound(double(seconds) / 86400) - count);
        const QDateTime quit = kNow.toDateTime().addSecs(countingDown ? seconds : -seconds);
        QByteArray ini = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\ngCurrentPoison=" + vice + "\n[" + vice
            + "]\nDTPicker1=" + quit.date().toString(Qt::ISODate).toLatin1() + "\nDTPicker2="
            + quit.time().toString(Qt::ISODate).toLatin1() + "\nCigarettes=7\nSlippage=" + slippage + "\nperDay=False\nperWeek=True\ngAsWeeks=3\n";
        if (!words.isEmpty())
            ini += "gCurrentvice=" + words.split('|')[0] + "\ngCurrentverb=" + words.split('|')[1] + "\n";
        ProgramRig r(ini);
        r.hotKey.press();
        QCOMPARE(r.typed.delivered, QStringList{sentence});
        if (!tooltipTime.isEmpty())
            QCOMPARE(r.tray.tip.section(QStringLiteral(". "), 0, 0), tooltipTime);
    }

    // Every vice's units, and the custom vice's default ones, have the language's own words in the
    // sentence, counting up and down: the count picks their form, as it cannot for the user's own.
    void everyVicesUnitsInTheSentence_data() { nothingIsCut_data(); }
    void everyVicesUnitsInTheSentence()
    {
        QFETCH(QString, language);
        if (language == u"en")
            QSKIP("English says its headings");
        Translations::Install(language);
        QList<std::pair<QString, QString>> words;
        for (const VicePreset &p : ViceCatalogue())
            words.append({p.vice, p.verb});
        words.append({QStringLiteral("Grams"), QStringLiteral("consumed")});
        QStringList formless;
        for (const auto &[vice, verb] : std::as_const(words)) {
            for (bool down : {false, true}) {
                const auto sentence = [&](qint64 count) {
                    return HotPasteSentence({QStringLiteral("2 h"), count, QStringLiteral("N"), QString(),
                                             QStringLiteral("$1.00"), QString(), down, vice, verb});
                };
                if (sentence(1) == sentence(5))
                    formless.append(sentence(5));
            }
        }
        QVERIFY2(formless.isEmpty(), qPrintable(formless.join(u'\n')));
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
        QCOMPARE(editor.model.vice().periodDays[0], 7.0);

        CustomizeDialog again(editor.logic, &editor.owner);
        QCOMPARE(named<QComboBox>(again, "periodList")->currentText(), QStringLiteral("pro Woche"));
        // Words of the user's own are theirs in any language.
        named<QComboBox>(again, "periodList")->setEditText(QStringLiteral("per fortnight"));
        QTest::mouseClick(named<QPushButton>(again, "okButton"), Qt::LeftButton);
        QCOMPARE(editor.file.ReadValue(kCustomViceName, QStringLiteral("gCurrentperDay"), QString()),
                 QStringLiteral("per fortnight"));
    }

    // The hotpaste key's notices and errors, and a failed save's, speak the user's language.
    void noticesSpeakTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &l : Translations::Available())
            QTest::newRow(qPrintable(l)) << l;
    }
    void noticesSpeakTheUsersLanguage()
    {
        QFETCH(QString, language);
        const auto keyTexts = [] {
            return QStringList{ClipboardSummaryOutput::copiedTitle(),
                               ClipboardSummaryOutput::copiedBody(),
                               ClipboardSummaryOutput::ownWindowBody(),
                               ClipboardSummaryOutput::noClipboardText(),
                               PortalHotKeyControl::noPortalText(),
                               PortalHotKeyControl::noGlobalShortcutsText(),
                               PortalHotKeyControl::declinedText(),
                               PortalHotKeyControl::noAnswerText(),
                               PortalHotKeyControl::noKeyHeldText(),
                               PortalHotKeyControl::sessionEndedText(),
                               PortalHotKeyControl::notTakenText(QStringLiteral("F5"), QStringLiteral("F6")),
                               HotKeyDeliveryTip(HotKeyDelivery::Typed, QString())};
        };
        Translations::Install(QStringLiteral("en"));
        const QStringList english = keyTexts();
        Translations::Install(language);
        const QStringList translated = keyTexts();
        for (qsizetype i = 0; i < english.size(); ++i)
            QVERIFY2(!translated.at(i).isEmpty() && translated.at(i) != english.at(i), qPrintable(english.at(i)));

        // A save that fails while running (a tray message) and at the end (a notification).
        RecordingNotifier notifier;
        ProgramRig r("[stubwatch]\nFirstStarted=x\n", true, &notifier);
        const QString folder = r.dir.path();
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot save settings")));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".")));
        r.program->saveSession();
        r.program->unload();
        QCOMPARE(r.tray.messages.size(), 1);
        QVERIFY2(r.tray.messages.at(0).title != QLatin1String("Stubwatch cannot save its settings"),
                 qPrintable(r.tray.messages.at(0).title));
        QVERIFY2(!r.tray.messages.at(0).text.startsWith(QLatin1String("Your changes")),
                 qPrintable(r.tray.messages.at(0).text));
        const QString atTheEnd = notifier.shown.filter(r.tray.messages.at(0).title).value(0);
        QVERIFY2(!atTheEnd.isEmpty() && !atTheEnd.contains(QLatin1String("ended without saving")),
                 qPrintable(notifier.shown.join(u'\n')));
        QVERIFY(QFile::remove(folder) && QDir().mkpath(folder));
    }

    // The custom vice's default words show in the user's language while they are the defaults and
    // are stored in English; a word of the user's own is stored as typed, and the defaults beside
    // it still show translated.
    void editorShowsTheDefaultWordsTranslated()
    {
        Translations::Install(QStringLiteral("de"));
        EditorRig editor;
        CustomizeDialog dialog(editor.logic, &editor.owner);
        QCOMPARE((QStringList{named<QLineEdit>(dialog, "unitsField")->text(), named<QLineEdit>(dialog, "verbField")->text(),
                              named<QLineEdit>(dialog, "containerField")->text(),
                              named<QLabel>(dialog, "quantityLabel")->text()}),
                 (QStringList{"Gramm", "konsumiert", "Gramm", "Menge pro Gramm"}));
        named<QLineEdit>(dialog, "unitsField")->setText(QStringLiteral("Zigarren"));
        QTest::mouseClick(named<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        const auto stored = [&](const char *key) {
            return editor.file.ReadValue(kCustomViceName, QLatin1String(key), QStringLiteral("<none>"));
        };
        QCOMPARE((QStringList{stored("gCurrentvice"), stored("gCurrentverb"), stored("gCurrentcontainer")}),
                 (QStringList{"Zigarren", "consumed", "gram"}));
        QCOMPARE(UnitsNotConsumedCaption(QStringLiteral("Zigarren"), QStringLiteral("consumed")),
                 QStringLiteral("Zigarren nicht konsumiert"));
        QCOMPARE(HotPasteSentence({QStringLiteral("2 Tage"), 5, QStringLiteral("5"), QString(), QStringLiteral("5,00 €"),
                                   QString(), false, QStringLiteral("Zigarren"), QStringLiteral("consumed")}),
                 QStringLiteral("2 Tage. 5 Zigarren nicht konsumiert. 5,00 € gespart."));

        CustomizeDialog again(editor.logic, &editor.owner);
        QCOMPARE(named<QLineEdit>(again, "verbField")->text(), QStringLiteral("konsumiert"));
        Translations::Install(QStringLiteral("en"));
        CustomizeDialog english(editor.logic, &editor.owner);
        QCOMPARE(named<QLineEdit>(english, "verbField")->text(), QStringLiteral("consumed"));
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
        // In its skin, as the program shows it: the title whole on its drawn title bar.
        Skinner skinner({ShippedSkinsFolder()});
        skinner.setSkin(QStringLiteral("harbour-blue"));
        WindowFrame *frame = skinner.addWindow(&dialog, {});
        frame->setOuterSize(CustomizeDialog::outerSize());
        cut = cutTextsOf(dialog);
        const int title = QFontMetrics(programFont()).horizontalAdvance(dialog.windowTitle());
        if (title > frame->titleBar()->titleRect().width())
            cut.append(QStringLiteral("title \"%1\" needs %2 wide, has %3")
                           .arg(dialog.windowTitle())
                           .arg(title)
                           .arg(frame->titleBar()->titleRect().width()));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        if (language != u"en")
            QVERIFY(about.windowTitle() != QStringLiteral("About Stubwatch Ridovoz"));
    }
};

QTEST_MAIN(TestProgramLanguages)
#include "tst_program_languages.moc"
