// The quit attempts in the running program: the History window over its vice, starting again from
// the menus, and the attempt a typed quit moment ends.

#include "desktop/MilestoneNotifications.h"
#include "settings/AttemptHistory.h"
#include "support/ProgramRig.h"
#include "support/SampleAttempt.h"
#include "ui/HistoryChart.h"
#include "ui/HistoryWindow.h"
#include "ui/NoteEdit.h"
#include "ui/StartAgainDialog.h"
#include "ui/skin/WindowFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>

namespace {

// Quit eleven days before the rig's clock (2003-07-12 21:50:29), 20 a day at $5.00 a pack of 20.
const QByteArray kQuitEarlier = "[stubwatch]\nFirstStarted=2003-01-01T00:00:00\n"
                                "[Smoking]\nDTPicker1=2003-07-01\nDTPicker2=08:00:00\nCigarettes=20\n"
                                "Slippage=3\nPricePerPack=$5.00\npackof20=True\npackof25=False\n";

OleDate at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return OleDate::fromDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// The modal dialog that is up next, once it is: act on it.
void whenModal(const std::function<void(QWidget &)> &act)
{
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            whenModal(act);
            return;
        }
        act(*modal);
    });
}

QStringList captionsOf(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *a : menu.actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// Answers the next message box with OK, keeping its text.
void acknowledge(QString *text)
{
    whenModal([text](QWidget &w) {
        auto *box = qobject_cast<QMessageBox *>(&w);
        QVERIFY(box);
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

// The History window of a rig, opened, its file dialogs answering with path.
HistoryWindow &openHistory(ProgramRig &r, const QString &path)
{
    r.entry("historyEntry")->trigger();
    HistoryWindow *window = r.parts().history().window();
    const auto answer = [path](QWidget *, const QString &, const QString &, const QString &) { return path; };
    window->setFileQuestions(answer, answer);
    return *window;
}

void click(HistoryWindow &window, const char *button)
{
    named<QPushButton>(window, button)->click();
}

void focus(QWidget *w, QEvent::Type type)
{
    QFocusEvent e(type, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestProgramHistory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The main window's own menu starts again too, by a key of its own as its neighbours have;
    // another window's does not.
    void windowMenuEntry()
    {
        ProgramRig r(kQuitEarlier);
        std::unique_ptr<QMenu> windowMenu(r.parts().skinner().createWindowMenu(&r.parts().frame()));
        QVERIFY(captionsOf(*windowMenu).contains(QStringLiteral("&Start Again...")));
        QStringList keys;
        for (const QString &caption : captionsOf(*windowMenu)) {
            static const QRegularExpression mnemonic(QStringLiteral("(?<!&)&([^&])"));
            const QRegularExpressionMatch m = mnemonic.match(caption);
            if (m.hasMatch()) {
                QVERIFY2(!keys.contains(m.captured(1).toLower()), qPrintable(caption));
                keys.append(m.captured(1).toLower());
            }
        }
        QVERIFY(keys.size() >= 3);
        // Another window's menu has no such entry.
        QWidget other;
        std::unique_ptr<QMenu> otherMenu(r.parts().skinner().createWindowMenu(r.parts().skinner().addWindow(&other)));
        QVERIFY(!captionsOf(*otherMenu).contains(QStringLiteral("&Start Again...")));
    }

    // The window shows the current vice's attempt under way, as the meters count it, in the
    // skin's colours, follows a switch of vice, and closed it is gone.
    void historyWindowFollowsTheProgram()
    {
        ProgramRig r(kQuitEarlier + "[Beer]\nDTPicker1=2003-07-11\nDTPicker2=21:50:29\n");
        QVERIFY(!r.parts().history().window());
        r.entry("historyEntry")->trigger();
        HistoryWindow *window = r.parts().history().window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->parentWidget(), &r.w());
        QVERIFY(!window->isModal());
        QVERIFY(r.parts().skinner().frameOf(window));

        QCOMPARE(named<QLabel>(*window, "vice")->text(), QStringLiteral("Smoking"));
        QCOMPARE(named<QLabel>(*window, "currentAttempt")->text(),                  QStringLiteral("1 week, 4 days, 13 hours, 50 minutes and 29 seconds"));
        // What the meters count: 11 days and a bit at 20 a day, less the 3 smoked.
        QCOMPARE(r.parts().engine().progress().shown.unitsText, QStringLiteral("229"));
        QCOMPARE(named<QLabel>(*window, "totalUnits")->text(), QStringLiteral("229"));
        // The chart wears the skin, and the next one once it changes.
        auto *chart = window->findChild<HistoryChart *>();
        const QColor before = chart->colours().background;
        r.parts().skinner().setSkin(QStringLiteral("poppy-red"));
        QVERIFY(chart->colours().background != before);

        r.find<QComboBox>("viceList")->setCurrentIndex(1); // Beer, a day ago
        QCOMPARE(named<QLabel>(*window, "vice")->text(), QStringLiteral("Beer"));
        QVERIFY(named<QLabel>(*window, "currentAttempt")->text().startsWith(QStringLiteral("1 day")));

        window->close();
        QTRY_VERIFY(!r.parts().history().window());
    }

    // The units column and figure are those not consumed, also while the meters count down: a
    // quit moment ahead, or a vice chosen for the first time, quit this very moment.
    void unitsHeadingIsWhatWasSaved()
    {
        ProgramRig r(QByteArray(kQuitEarlier).replace("DTPicker1=2003-07-01", "DTPicker1=2003-08-01"));
        r.entry("historyEntry")->trigger();
        HistoryWindow *window = r.parts().history().window();
        QCOMPARE(r.parts().model().headings().units, QStringLiteral("Cigarettes remaining"));
        QCOMPARE(named<QLabel>(*window, "totalUnitsHeading")->text(), QStringLiteral("Cigarettes not smoked, in all:"));
        QCOMPARE(named<QTableWidget>(*window, "attempts")->horizontalHeaderItem(3)->text(),
                 QStringLiteral("Cigarettes not smoked"));

        r.find<QComboBox>("viceList")->setCurrentIndex(5); // M&Ms
        QCOMPARE(r.parts().model().headings().units, QStringLiteral("M&&Ms remaining"));
        QCOMPARE(named<QLabel>(*window, "totalUnitsHeading")->text(), QStringLiteral("M&&Ms not eaten, in all:"));
        QCOMPARE(named<QTableWidget>(*window, "attempts")->horizontalHeaderItem(3)->text(),
                 QStringLiteral("M&Ms not eaten"));
    }

    // The window's own dialogs wear the skin, as the window does.
    void historyDialogsAreSkinned()
    {
        ProgramRig r(kQuitEarlier);
        Attempt earlier = CountAttempt(SmokingDetails(), LocalMoment::at(at(2003, 5, 1)),
                                       LocalMoment::at(at(2003, 6, 1)), AttemptEnding::DateTyped);
        QVERIFY(r.parts().attempts().add(earlier));
        HistoryWindow &window = openHistory(r, r.dir.filePath(QStringLiteral("no such file.json")));
        named<QTableWidget>(window, "attempts")->selectRow(0);
        QStringList skinned;
        for (const char *button : {"editNote", "delete", "import"}) {
            whenModal([&r, &skinned](QWidget &w) {
                const WindowFrame *frame = r.parts().skinner().frameOf(&w);
                if (frame && frame->isSkinned() && frame->titleBar()->isVisible())
                    skinned.append(w.objectName());
                qobject_cast<QDialog *>(&w)->reject();
            });
            click(window, button);
        }
        QCOMPARE(skinned, QStringList({"noteDialog", "confirmDelete", "historyMessage"}));
        QCOMPARE(r.parts().attempts().attempts().size(), 1);
    }

    // OK keeps the attempt that ended, with its note, and starts the new one: the quit moment,
    // a slippage of 0, saved. The window shows it at once.
    void startAgain()
    {
        ProgramRig r(kQuitEarlier);
        r.entry("historyEntry")->trigger();
        HistoryWindow *window = r.parts().history().window();
        whenModal([](QWidget &w) {
            auto *dialog = qobject_cast<StartAgainDialog *>(&w);
            QVERIFY(dialog);
            named<NoteEdit>(*dialog, "note")->setNote(QStringLiteral("A wedding, and \"just one\", then more."));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        r.entry("startAgainEntry")->trigger();

        const QList<Attempt> kept = r.parts().attempts().attemptsOf(QStringLiteral("Smoking"));
        QCOMPARE(kept.size(), 1);
        const Attempt &a = kept.first();
        QCOMPARE(a.start.local, at(2003, 7, 1, 8));
        QCOMPARE(a.end.local, r.clock.now());
        QCOMPARE(a.ending, AttemptEnding::StartedAgain);
        QCOMPARE(a.note, QStringLiteral("A wedding, and \"just one\", then more."));
        QCOMPARE(a.details.slippageText, QStringLiteral("3"));
        QCOMPARE(a.details.amountText, QStringLiteral("20"));
        QCOMPARE(a.unitsNotConsumed, 229); // as the meters showed it

        QCOMPARE(r.find<QDateEdit>("quitDate")->date(), QDate(2003, 7, 12));
        QCOMPARE(r.find<QTimeEdit>("quitTime")->time(), QTime(21, 50, 29));
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("DTPicker1")), QStringLiteral("2003-07-12"));
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("DTPicker2")), QStringLiteral("21:50:29"));
        QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("Slippage")), QStringLiteral("0"));
        QCOMPARE(named<QTableWidget>(*window, "attempts")->rowCount(), 1);
        // The new attempt counts once it has begun, with the next tick.
        QCOMPARE(named<QLabel>(*window, "attempts")->text(), QStringLiteral("1"));
        r.clock.advanceSeconds(60);
        QTRY_COMPARE(named<QLabel>(*window, "attempts")->text(), QStringLiteral("2"));

        // The new start is no typed edit: time passing records nothing more.
        r.clock.advanceSeconds(2 * 86400);
        r.program->unload();
        QCOMPARE(r.parts().attempts().attempts().size(), 1);
    }

    // A start before the attempt under way began is not to be had: at the earliest, the attempt
    // lasted a second and is kept with its slippage. A quit moment still ahead bounds nothing.
    void startAgainNoEarlierThanTheAttemptBegan()
    {
        ProgramRig r(kQuitEarlier);
        QDateTime earliest;
        whenModal([&earliest](QWidget &w) {
            auto *start = named<QDateTimeEdit>(w, "start");
            earliest = start->minimumDateTime();
            start->setDateTime(at(2003, 6, 1).toDateTime());
            w.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        r.entry("startAgainEntry")->trigger();
        QCOMPARE(earliest, at(2003, 7, 1, 8, 0, 1).toDateTime());
        const QList<Attempt> kept = r.parts().attempts().attempts();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().start.local, at(2003, 7, 1, 8));
        QCOMPARE(kept.first().end.local, at(2003, 7, 1, 8, 0, 1));
        QCOMPARE(kept.first().details.slippageText, QStringLiteral("3"));
        QCOMPARE(r.find<QTimeEdit>("quitTime")->time(), QTime(8, 0, 1));

        ProgramRig ahead(QByteArray(kQuitEarlier).replace("DTPicker1=2003-07-01", "DTPicker1=2003-08-01"));
        whenModal([&earliest](QWidget &w) {
            earliest = named<QDateTimeEdit>(w, "start")->minimumDateTime();
            qobject_cast<QDialog *>(&w)->reject();
        });
        ahead.entry("startAgainEntry")->trigger();
        QVERIFY(earliest < at(2000, 1, 1).toDateTime());
    }

    // Cancel changes nothing, in the program or the file; so does the window menu's entry.
    void startAgainCancelled()
    {
        ProgramRig r(kQuitEarlier);
        const QByteArray before = r.file.text();
        whenModal([](QWidget &w) {
            named<NoteEdit>(w, "note")->setNote(QStringLiteral("never mind"));
            qobject_cast<QDialog *>(&w)->reject();
        });
        std::unique_ptr<QMenu> windowMenu(r.parts().skinner().createWindowMenu(&r.parts().frame()));
        for (QAction *a : windowMenu->actions()) {
            if (a->text() == QStringLiteral("&Start Again..."))
                a->trigger();
        }
        QCOMPARE(r.file.text(), before);
        QCOMPARE(r.find<QDateEdit>("quitDate")->date(), QDate(2003, 7, 1));
        QCOMPARE(r.find<QLineEdit>("slippageField")->text(), QStringLiteral("3"));
    }

    // An attempt the settings file cannot take is not ended: the quit moment stays, and the
    // attempt can be kept once the file can be written again.
    void startAgainThatCannotBeKeptChangesNothing()
    {
        ProgramRig r(kQuitEarlier);
        // A file where the settings' folder is: no write can succeed, even as root.
        const QString folder = r.dir.path();
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot save settings")));
        whenModal([](QWidget &w) {
            named<NoteEdit>(w, "note")->setNote(QStringLiteral("kept, or nothing"));
            w.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        r.entry("startAgainEntry")->trigger();
        QCOMPARE(r.find<QDateEdit>("quitDate")->date(), QDate(2003, 7, 1));
        QCOMPARE(r.find<QLineEdit>("slippageField")->text(), QStringLiteral("3"));
    }

    // The typed-date rule through the window's own fields: what an edit ends is kept once the
    // edit has settled, by the focus leaving or by the settle time passing, and only then.
    void typedQuitMoment_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QDate>("typed");
        QTest::addColumn<bool>("byFocus"); // settled by the focus leaving, else by time
        QTest::addColumn<int>("kept");
        QTest::newRow("later by days, focus leaves") << kQuitEarlier << QDate(2003, 7, 10) << true << 1;
        QTest::newRow("later by days, time passes") << kQuitEarlier << QDate(2003, 7, 10) << false << 1;
        QTest::newRow("earlier") << kQuitEarlier << QDate(2003, 6, 20) << true << 0;
        QTest::newRow("later by less than a day")
            << QByteArray(kQuitEarlier).replace("2003-07-01", "2003-07-10") << QDate(2003, 7, 11) << true << 0;
        QTest::newRow("old moment less than a day ago")
            << QByteArray(kQuitEarlier).replace("2003-07-01\nDTPicker2=08:00:00", "2003-07-12\nDTPicker2=08:00:00")
            << QDate(2003, 7, 14) << true << 0;
    }
    void typedQuitMoment()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QDate, typed);
        QFETCH(bool, byFocus);
        QFETCH(int, kept);
        ProgramRig r(ini);
        auto *date = r.find<QDateEdit>("quitDate");
        focus(date, QEvent::FocusIn);
        // Typing passes through other dates on the way; none of them is an attempt's end.
        date->setDate(QDate(2003, 1, 2));
        date->setDate(typed);
        QCOMPARE(r.parts().attempts().attempts().size(), 0);
        if (byFocus) {
            focus(date, QEvent::FocusOut);
            QCoreApplication::processEvents();
        } else {
            r.clock.advanceSeconds(QuitMomentEdits::kSettleSeconds);
            QTRY_COMPARE(r.parts().attempts().attempts().size(), qsizetype(kept));
        }
        const QList<Attempt> attempts = r.parts().attempts().attempts();
        QCOMPARE(attempts.size(), kept);
        if (kept) {
            QCOMPARE(attempts.first().ending, AttemptEnding::DateTyped);
            QCOMPARE(attempts.first().start.local, at(2003, 7, 1, 8));
            QCOMPARE(attempts.first().end.local, OleDate::fromDateTime(typed, QTime(8, 0)));
        }
        // A correction right after is no second attempt.
        focus(date, QEvent::FocusIn);
        date->setDate(typed.addDays(1));
        focus(date, QEvent::FocusOut);
        QCoreApplication::processEvents();
        QCOMPARE(r.parts().attempts().attempts().size(), kept);
    }

    // From the date on to the time is one edit: the attempt ends at the moment typed in both.
    void dateThenTimeIsOneEdit()
    {
        ProgramRig r(kQuitEarlier);
        auto *date = r.find<QDateEdit>("quitDate");
        auto *time = r.find<QTimeEdit>("quitTime");
        focus(date, QEvent::FocusIn);
        date->setDate(QDate(2003, 7, 10));
        focus(date, QEvent::FocusOut);
        focus(time, QEvent::FocusIn);
        QCoreApplication::processEvents();
        time->setTime(QTime(19, 30));
        QCOMPARE(r.parts().attempts().attempts().size(), 0);
        focus(time, QEvent::FocusOut);
        QCoreApplication::processEvents();
        const QList<Attempt> attempts = r.parts().attempts().attempts();
        QCOMPARE(attempts.size(), 1);
        QCOMPARE(attempts.first().end.local, at(2003, 7, 10, 19, 30));
    }

    // The data file carries every vice's quit details as the window holds them, the attempts and
    // the options that travel; not the window's place on this screen.
    void exportCarriesQuitDetailsAndOptions()
    {
        ProgramRig r(kQuitEarlier + "[Beer]\nDTPicker1=2003-07-11\nDTPicker2=21:50:29\n");
        r.find<QLineEdit>("slippageField")->setText(QStringLiteral("4")); // not saved yet
        const QString path = r.dir.filePath(QStringLiteral("data.json"));
        click(openHistory(r, path), "exportJson");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
        QMap<QString, QJsonObject> details;
        for (const QJsonValue &v : root.value(QStringLiteral("vices")).toArray())
            details.insert(v[QStringLiteral("vice")].toString(), v[QStringLiteral("quitDetails")].toObject());
        QCOMPARE(details.keys(), QStringList({"Beer", "Smoking"}));
        QCOMPARE(details["Smoking"].value(QStringLiteral("DTPicker1")).toString(), QStringLiteral("2003-07-01"));
        QCOMPARE(details["Smoking"].value(QStringLiteral("Slippage")).toString(), QStringLiteral("4"));
        QCOMPARE(details["Beer"].value(QStringLiteral("DTPicker1")).toString(), QStringLiteral("2003-07-11"));
        const QJsonObject options = root.value(QStringLiteral("options")).toObject();
        QCOMPARE(options.value(QStringLiteral("Skin")).toString(), QStringLiteral("harbour-blue"));
        QCOMPARE(options.value(QStringLiteral("SoundEffects")).toString(), QStringLiteral("1"));
        QVERIFY(!options.contains(QStringLiteral("gCurrentTop")));
        QVERIFY(!options.contains(QStringLiteral("FirstStarted")));
    }

    // Onto another machine where Stubwatch has started once, days before: the quit details,
    // attempts and options come in, and the running program shows them; a second import changes
    // nothing at all.
    void importIntoAFreshFolder()
    {
        ProgramRig from(kQuitEarlier + "[Beer]\nDTPicker1=2003-07-11\nDTPicker2=21:50:29\n"
                                     "[stubwatch]\nSoundEffects=0\nShowMeters=0\n");
        from.w().setSoundEffectsChecked(false);
        Attempt earlier = CountAttempt(SmokingDetails(),
                                       LocalMoment::at(at(2003, 5, 1)), LocalMoment::at(at(2003, 6, 1)),
                                       AttemptEnding::DateTyped, QStringLiteral("Холодно, \"cold\""));
        QVERIFY(from.parts().attempts().add(earlier));
        const QString path = from.dir.filePath(QStringLiteral("data.json"));
        click(openHistory(from, path), "exportJson");

        // The first start keeps its quit moment and options; the import comes after a restart.
        ProgramRig to;
        to.restart(3 * 86400);
        QCOMPARE(to.read(QStringLiteral("Smoking"), QStringLiteral("DTPicker1")), QStringLiteral("2003-07-12"));
        QVERIFY(to.parts().model().soundsOn());
        HistoryWindow &window = openHistory(to, path);
        QString told;
        acknowledge(&told);
        click(window, "import");
        QCOMPARE(told, QStringLiteral("Attempts imported: 1. Already kept, and left as they were: 0.\n"
                                      "Quit details taken from the file: Smoking and Beer.\n"
                                      "Options taken from the file: Sound Effects and Show Meters."));
        QCOMPARE(to.find<QDateEdit>("quitDate")->date(), QDate(2003, 7, 1));
        QCOMPARE(to.find<QTimeEdit>("quitTime")->time(), QTime(8, 0));
        QCOMPARE(to.find<QLineEdit>("slippageField")->text(), QStringLiteral("3"));
        QCOMPARE(to.find<QLineEdit>("priceField")->text(), QStringLiteral("$5.00"));
        QCOMPARE(to.read(QStringLiteral("Smoking"), QStringLiteral("DTPicker1")), QStringLiteral("2003-07-01"));
        QCOMPARE(to.read(QStringLiteral("Beer"), QStringLiteral("DTPicker1")), QStringLiteral("2003-07-11"));
        QVERIFY(!to.parts().model().soundsOn());
        QVERIFY(!to.find<QCheckBox>("metersBox")->isChecked());
        QCOMPARE(to.read(kProgramSection, QStringLiteral("SoundEffects")), QStringLiteral("0"));
        QCOMPARE(named<QTableWidget>(window, "attempts")->rowCount(), 1);
        QCOMPARE(to.parts().attempts().attempts().first().note, QStringLiteral("Холодно, \"cold\""));
        // The typed-looking load of the imported quit moment is no edit that ends an attempt.
        to.clock.advanceSeconds(QuitMomentEdits::kSettleSeconds + 1);
        QTRY_VERIFY(named<QLabel>(window, "currentAttempt")->text().startsWith(QStringLiteral("2 weeks")));
        QCOMPARE(to.parts().attempts().attempts().size(), 1);

        const QByteArray once = to.file.text();
        acknowledge(&told);
        click(window, "import");
        QCOMPARE(told, QStringLiteral("Attempts imported: 0. Already kept, and left as they were: 1."));
        QCOMPARE(to.file.text(), once);
    }

    // What this install holds of its own stays: quit details that are more than the first
    // start's, and options set here. The message names them; the attempts come in all the same.
    void importKeepsWhatIsSetHere_data()
    {
        // Started first at the Smoking quit moment, which still holds the defaults.
        const QByteArray firstStart = "[stubwatch]\nFirstStarted=2003-07-01T08:00:00\n"
                                      "[Smoking]\nDTPicker1=2003-07-01\nDTPicker2=08:00:00\nCigarettes=20\n"
                                      "Slippage=0\nPricePerPack=$3.00\npackof20=True\npackof25=False\n"
                                      "perDay=True\nperWeek=False\ngAsWeeks=2\ngTimeHuzzahs=12\n";
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("taken");
        QTest::newRow("as the first start left it") << firstStart << true;
        QTest::newRow("quit moment typed here")
            << QByteArray(firstStart).replace("DTPicker2=08:00:00", "DTPicker2=08:30:00") << false;
        QTest::newRow("amount typed here") << QByteArray(firstStart).replace("Cigarettes=20", "Cigarettes=15") << false;
        QTest::newRow("price typed here") << QByteArray(firstStart).replace("$3.00", "$3.50") << false;
        QTest::newRow("a week's amount") << QByteArray(firstStart).replace("perDay=True\nperWeek=False", "perDay=False\nperWeek=True")
                                         << false;
        QTest::newRow("an attempt of its own")
            << firstStart + "[Attempt 1]\nVice=Smoking\nStart=2003-06-01T08:00:00+00:00\n"
                            "End=2003-06-20T08:00:00+00:00\nEnded=date typed\n"
            << false;
        QTest::newRow("no first start on record")
            << QByteArray(firstStart).replace("FirstStarted=2003-07-01T08:00:00", "FirstStarted=x") << false;
    }
    void importKeepsWhatIsSetHere()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, taken);
        ProgramRig r(ini + "[stubwatch]\nSoundEffects=0\n");
        const QByteArray smokingBefore = r.read(QStringLiteral("Smoking"), QStringLiteral("DTPicker2")).toUtf8()
                                         + r.read(QStringLiteral("Smoking"), QStringLiteral("Cigarettes")).toUtf8();
        const QString path = r.dir.filePath(QStringLiteral("data.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"format\": \"Stubwatch data\", \"version\": 1, \"vices\": ["
                "{\"vice\": \"Smoking\", \"quitDetails\": {\"DTPicker1\": \"1999-01-01\", \"DTPicker2\": \"07:00:00\", "
                "\"Cigarettes\": \"30\"}, \"history\": [{\"start\": \"1998-01-01T00:00:00Z\", "
                "\"end\": \"1998-12-01T00:00:00Z\", \"ended\": \"date typed\"}]},"
                "{\"vice\": \"Beer\", \"quitDetails\": {\"DTPicker1\": \"2001-01-01\", \"Cigarettes\": \"6\"}}],"
                "\"options\": {\"SoundEffects\": \"1\", \"gCurrentTop\": \"0\", \"MilestoneNotifications\": \"False\", "
                "\"CkAlt\": \"0\", \"VBHotKey1\": \"75\"}}");
        f.close();
        HistoryWindow &window = openHistory(r, path);
        QString told;
        acknowledge(&told);
        click(window, "import");
        QCOMPARE(told, QStringLiteral("Attempts imported: 1. Already kept, and left as they were: 0.\n%1\n"
                                      "Options taken from the file: Hotpaste Key and Milestone Notifications.\n"
                                      "Options kept as they were set here: Sound Effects.")
                           .arg(taken ? QStringLiteral("Quit details taken from the file: Smoking and Beer.")
                                      : QStringLiteral("Quit details taken from the file: Beer.\nQuit details kept as "
                                                       "they were set here: Smoking. The file's attempts came in all "
                                                       "the same.")));
        QCOMPARE(r.parts().attempts().attemptsOf(QStringLiteral("Smoking")).first().start.local, at(1998, 1, 1));
        QCOMPARE(r.read(QStringLiteral("Beer"), QStringLiteral("Cigarettes")), QStringLiteral("6"));
        if (taken) {
            QCOMPARE(r.find<QDateEdit>("quitDate")->date(), QDate(1999, 1, 1));
            QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("DTPicker1")), QStringLiteral("1999-01-01"));
            QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("Cigarettes")), QStringLiteral("30"));
        } else {
            QCOMPARE(r.find<QDateEdit>("quitDate")->date(), QDate(2003, 7, 1));
            QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("DTPicker1")), QStringLiteral("2003-07-01"));
            QCOMPARE(r.read(QStringLiteral("Smoking"), QStringLiteral("DTPicker2")).toUtf8()
                         + r.read(QStringLiteral("Smoking"), QStringLiteral("Cigarettes")).toUtf8(),
                     smokingBefore);
        }
        QVERIFY(!r.parts().model().soundsOn());
        QVERIFY(!r.parts().milestoneNotifications().isEnabled());
        QCOMPARE(r.parts().hotKeyBox().hotKey(), (HotKey{75, false, true, false}));
        QVERIFY(r.read(kProgramSection, QStringLiteral("gCurrentTop")).trimmed() != QStringLiteral("0"));
        QCOMPARE(r.read(kProgramSection, QStringLiteral("MilestoneNotifications")), QStringLiteral("False"));
    }

    // A vice this Stubwatch does not have is left out whole, attempts and quit details, and the
    // message says so; a vice's name in other letter case is the vice. Quit details the settings
    // file could not keep are not taken.
    void importLeavesOutUnknownVices()
    {
        ProgramRig r(kQuitEarlier);
        const QString path = r.dir.filePath(QStringLiteral("data.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"format\": \"Stubwatch data\", \"version\": 1, \"vices\": ["
                "{\"vice\": \"Nonesuch\", \"quitDetails\": {\"DTPicker1\": \"2002-01-01\"}, \"history\": ["
                "{\"start\": \"2002-01-01T00:00:00Z\", \"end\": \"2002-02-01T00:00:00Z\", \"ended\": \"date typed\"}]},"
                "{\"vice\": \"beer\", \"history\": [{\"start\": \"2002-03-01T00:00:00Z\", "
                "\"end\": \"2002-04-01T00:00:00Z\", \"ended\": \"date typed\"}]},"
                "{\"vice\": \"Drinking\", \"quitDetails\": {\"DTPicker1\": \"2002-01-01\", \"Cigarettes\": 6}},"
                "{\"vice\": \"Nobody's\", \"quitDetails\": {\"DTPicker1\": \"2002-01-01\"}}]}");
        f.close();
        HistoryWindow &window = openHistory(r, path);
        QString told;
        acknowledge(&told);
        click(window, "import");
        QCOMPARE(told, QStringLiteral("Attempts imported: 1. Already kept, and left as they were: 0.\n"
                                      "Left out, since Stubwatch has no such vice: Nonesuch and Nobody's."));
        QVERIFY(!r.file.text().contains("Nonesuch"));
        QVERIFY(!r.file.text().contains("Nobody"));
        const QList<Attempt> kept = r.parts().attempts().attempts();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().details.vice, QStringLiteral("Beer"));
        QCOMPARE(r.read(QStringLiteral("Drinking"), QStringLiteral("DTPicker1")), QStringLiteral("<none>"));
    }

    // Typing still under way when another vice is chosen settles for the vice being left.
    void typingSettlesBeforeAViceSwitch()
    {
        ProgramRig r(kQuitEarlier);
        auto *date = r.find<QDateEdit>("quitDate");
        date->setDate(QDate(2003, 7, 10));
        r.find<QComboBox>("viceList")->setCurrentIndex(1);
        const QList<Attempt> attempts = r.parts().attempts().attempts();
        QCOMPARE(attempts.size(), 1);
        QCOMPARE(attempts.first().details.vice, QStringLiteral("Smoking"));
        // Loading Beer's quit moment is no edit of it.
        r.clock.advanceSeconds(QuitMomentEdits::kSettleSeconds + 1);
        r.program->unload();
        QCOMPARE(r.parts().attempts().attempts().size(), 1);
    }
};

QTEST_MAIN(TestProgramHistory)
#include "tst_program_history.moc"
