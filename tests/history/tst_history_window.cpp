/*
 * Drives the history window, its menu entry and the start-again dialog as real widgets over a
 * settings file in a temporary folder. A fake source takes the place of the running program and a
 * manual clock that of the present, so lengths, units and money come out as fixed numbers. The
 * window tests build a rig of four kept attempts, set the source or clock, then show, refresh or
 * reload the window and read its labels and cells. A click that raises a modal box does not return
 * until the box is closed, so the answer has to be queued before the click. What is to be kept is
 * looked for in the settings file as well as on the screen.
 */
#include "engine/AttemptFigures.h"
#include "engine/ElapsedTime.h"
#include "engine/LocaleText.h"
#include "settings/AttemptHistory.h"
#include "support/SampleAttempt.h"
#include "settings/HistoryExport.h"
#include "support/ManualClock.h"
#include "support/Named.h"
#include "ui/HistoryChart.h"
#include "ui/HistoryEntry.h"
#include "ui/HistorySource.h"
#include "ui/HistoryWindow.h"
#include "ui/NoteEdit.h"
#include "ui/StartAgainDialog.h"

#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

OleDate at(int y, int mo, int d, int h = 0, int mi = 0)
{
    return OleDate::fromDateTime(QDate(y, mo, d), QTime(h, mi));
}

AttemptDetails details(const QString &vice)
{
    return SmokingDetails(vice);
}

// Both ends carry the same 3600, so the length is simply end less start: March 1 to March 11 is 10
// days.
Attempt attempt(const QString &vice, OleDate start, OleDate end, const QString &note = QString())
{
    return CountAttempt(details(vice), {start, 3600}, {end, 3600}, AttemptEnding::StartedAgain, note);
}

// Holds one quit moment and one unit for whichever vice is shown. Tests set the public fields
// directly, and the window sees a change at its next show, refresh or reload.
class FakeSource : public HistorySource
{
public:
    explicit FakeSource(const Clock &clock) : m_clock(clock) {}
    QString vice() const override { return viceShown; }
    // Matches without regard to letter case but answers in its own spelling, so "beer" gives
    // "Beer". A name other than the two gives nullopt.
    std::optional<QString> knownVice(const QString &name) const override
    {
        for (const char *v : {"Smoking", "Beer"}) {
            if (name.compare(QLatin1String(v), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(v);
        }
        return std::nullopt;
    }
    // Built anew on each call with the clock's present as its end, so advancing the clock
    // lengthens it. It is returned even when the quit moment is still ahead and the end falls
    // before the start; leaving such an attempt out of the figures is up to the window.
    std::optional<Attempt> currentAttempt() const override
    {
        return CountAttempt(details(viceShown), {quitMoment, 3600}, {m_clock.now(), 3600}, AttemptEnding::StartedAgain);
    }
    int timeUnit() const override { return unit; }
    int unit = TimeUnit::Weeks;
    QString unitsHeading() const override { return QStringLiteral("Cigarettes Not Smoked"); }
    HistoryColours colours() const override { return {Qt::white, Qt::black, Qt::red}; }
    // Puts one known option into the exported file, which the import test then looks for on the
    // other side.
    void completeExport(DataDocument &doc) const override { doc.options.insert(QStringLiteral("Skin"), QStringLiteral("x")); }
    // Keeps the options it was handed so that a test can read them, and returns an empty report.
    // The import message then has only its line of attempt counts.
    ImportReport imported(const DataDocument &doc) override
    {
        importedOptions = doc.options;
        return {};
    }

    QString viceShown = QStringLiteral("Smoking");
    OleDate quitMoment;
    QJsonObject importedOptions;

private:
    // A reference, so the clock has to outlive the source; the rig declares the clock first for
    // that reason.
    const Clock &m_clock;
};

// The modal box or dialog that is up next, once it is: act on it (and close it).
void whenModal(const std::function<void(QWidget &)> &act)
{
    // A zero timer fires from whichever event loop is running, including the one a modal dialog
    // spins while the click that raised it is still waiting. If no modal widget is up yet, the
    // wait queues itself again. The lambda holds its own copy of act, since the caller's has gone
    // by then.
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            whenModal(act);
            return;
        }
        act(*modal);
    });
}

// Answers the next message box, keeping its text.
void answer(QMessageBox::StandardButton button, QString *text = nullptr)
{
    // The text is copied out before the button is clicked, as the click closes the box. The string
    // pointed to must live until then, which holds for a local of the test because the click that
    // raised the box returns later.
    whenModal([button, text](QWidget &w) {
        auto *box = qobject_cast<QMessageBox *>(&w);
        QVERIFY(box);
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

// The order of the members matters: each is built from those above it and destroyed before them.
// The folder comes first, so it is there before the settings file is named and is removed last.
struct WindowRig
{
    QTemporaryDir dir;
    ManualClock clock{at(2024, 6, 1, 12)};
    SettingsFile file{dir.filePath(QStringLiteral("stubwatch.ini"))};
    AttemptHistory history{file};
    FakeSource source{clock};
    HistoryWindow window{history, source};
    QString savePath, openPath;

    WindowRig()
    {
        // Three attempts of 10, 3 and 20 days, then the current one of 12 days (20 a day, $0.25 each).
        for (Attempt a : {attempt(QStringLiteral("Smoking"), at(2024, 3, 1), at(2024, 3, 11), QStringLiteral("Party")),
                          attempt(QStringLiteral("Smoking"), at(2024, 4, 1), at(2024, 4, 4)),
                          attempt(QStringLiteral("Beer"), at(2024, 4, 1), at(2024, 5, 1)),
                          attempt(QStringLiteral("Smoking"), at(2024, 4, 10), at(2024, 4, 30))})
            QVERIFY(history.add(a));
        // Twelve days before the rig's clock. It is set after the window was built, so tests show
        // the window before they read a figure.
        source.quitMoment = at(2024, 5, 20, 12);
        // The lambdas read the paths when the window asks, not now, so a test can set savePath or
        // openPath just before its click. No file dialog opens.
        window.setFileQuestions([this](QWidget *, const QString &, const QString &, const QString &) { return savePath; },
                                [this](QWidget *, const QString &, const QString &, const QString &) { return openPath; });
    }
    QTableWidget *list() const { return named<QTableWidget>(window, "attempts"); }
    // The row and column must exist and hold an item, as item() gives null for an empty cell.
    QString cell(int row, int column) const { return list()->item(row, column)->text(); }
    QString figure(const char *name) const { return named<QLabel>(window, name)->text(); }
    void click(const char *button) { named<QPushButton>(window, button)->click(); }
};

} // namespace

class TestHistoryWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function. The expected texts, such as $50.00, are in US
    // form whatever the machine's own locale.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void showsTheAttemptsAndTheFigures()
    {
        WindowRig rig;
        rig.window.show();
        // The Beer attempt is left out, and the current attempt has no row, though it does count
        // in the figures below.
        QCOMPARE(rig.list()->rowCount(), 3);
        QCOMPARE(rig.list()->horizontalHeaderItem(3)->text(), QStringLiteral("Cigarettes Not Smoked"));
        // Newest first: start, end, length in words, units, money, note.
        QCOMPARE(rig.cell(0, 0), GeneralDate(at(2024, 4, 10)));
        QCOMPARE(rig.cell(0, 2), QStringLiteral("2 weeks and 6 days"));
        QCOMPARE(rig.cell(2, 1), GeneralDate(at(2024, 3, 11)));
        // 10 days at 20 a day is 200, and at $0.25 each that makes the $50.00 of the next column.
        QCOMPARE(rig.cell(2, 3), QStringLiteral("200"));
        QCOMPARE(rig.cell(2, 4), QStringLiteral("$50.00"));
        QCOMPARE(rig.cell(2, 5), QStringLiteral("Party"));

        QCOMPARE(rig.figure("currentAttempt"), QStringLiteral("1 week and 5 days"));
        QCOMPARE(rig.figure("longest"), QStringLiteral("2 weeks and 6 days"));
        // The current attempt counts too: 10 + 3 + 20 + 12 is 45 days, and a quarter of that is
        // 11.25 days. The total below is the same 45 days, so 900 units and $225.00.
        QCOMPARE(rig.figure("average"), QStringLiteral("1 week, 4 days and 6 hours"));
        QCOMPARE(rig.figure("attempts"), QStringLiteral("4"));
        QCOMPARE(rig.figure("totalTime"), QStringLiteral("6 weeks and 3 days"));
        QCOMPARE(rig.figure("totalUnits"), QStringLiteral("900"));
        QCOMPARE(rig.figure("totalMoney"), QStringLiteral("$225.00"));

        auto *chart = named<HistoryChart>(rig.window, "chart");
        QCOMPARE(chart->bars().size(), 4);
        QVERIFY(chart->bars().last().current);
        QCOMPARE(chart->accessibleDescription(),
                 QStringLiteral("4 attempts, oldest first, the current one last and marked. Longest: 2 weeks and 6 "
                                "days. Average: 1 week, 4 days and 6 hours. Current attempt: 1 week and 5 days."));

        // The present moves on; the current attempt with it, and it becomes the longest.
        rig.clock.advanceSeconds(9 * 86400);
        rig.window.refresh();
        QCOMPARE(rig.figure("longest"), QStringLiteral("3 weeks (the current attempt)"));
        // In months too, the longest says the current attempt in the words of the current one's line.
        rig.source.unit = TimeUnit::Months;
        // 61 days in all, from May 20 to July 20, which is long enough to be told in months.
        rig.clock.advanceSeconds(40 * 86400);
        rig.window.refresh();
        QVERIFY(rig.figure("currentAttempt").contains(QStringLiteral("month")));
        QCOMPARE(rig.figure("longest"), rig.figure("currentAttempt") + QStringLiteral(" (the current attempt)"));

        // Another vice shows its own.
        rig.source.viceShown = QStringLiteral("Beer");
        rig.window.reload();
        // One Beer attempt is kept; the figure of 2 adds the current one, since the source gives
        // the same quit moment for any vice.
        QCOMPARE(rig.list()->rowCount(), 1);
        QCOMPARE(rig.figure("attempts"), QStringLiteral("2"));
    }

    void aQuitMomentAheadIsNoAttemptYet()
    {
        WindowRig rig;
        rig.source.quitMoment = rig.clock.now().addSeconds(3 * 3600);
        rig.window.show();
        QCOMPARE(rig.figure("currentAttempt"), QStringLiteral("Starts in 3 hours"));
        // Only the three kept attempts count, and the chart likewise has no bar for one that has
        // not begun.
        QCOMPARE(rig.figure("attempts"), QStringLiteral("3"));
        QCOMPARE(named<HistoryChart>(rig.window, "chart")->bars().size(), 3);

        rig.source.viceShown = QStringLiteral("Beer");
        rig.window.reload();
        // With a single attempt the description gives its length in place of a longest and an
        // average. April 1 to May 1 is 30 days, so 4 weeks and 2 days.
        QCOMPARE(named<HistoryChart>(rig.window, "chart")->accessibleDescription(),
                 QStringLiteral("1 attempt. Length: 4 weeks and 2 days. Current attempt: Starts in 3 hours."));
    }

    // Opened, it shows every column and several rows, lengths in months and all: whole where
    // the screen has room, each column in sight where it has not.
    void defaultSizeShowsEveryColumn()
    {
        WindowRig rig;
        rig.source.unit = TimeUnit::Months;
        for (int i = 0; i < 4; ++i) {
            // Odd seconds at the start and uneven ends give lengths of many parts, the widest text
            // the column has to face. These are older than the rig's own attempts, so they fill
            // rows 3 to 6, with the first of them in row 6.
            Attempt a = attempt(QStringLiteral("Smoking"), at(2020, 1 + i, 1, 8).addSeconds(3723),
                                at(2021, 3 + i, 25, 19).addSeconds(i * 47), QStringLiteral("A long week"));
            QVERIFY(rig.history.add(a));
        }
        rig.window.show();
        // Section and viewport sizes are measured below, and they are settled only once the window
        // is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QTableWidget *list = rig.list();
        QCOMPARE(list->rowCount(), 7);
        QVERIFY2(rig.cell(6, 2).contains(QStringLiteral("month")), qPrintable(rig.cell(6, 2)));
        const QHeaderView *header = list->horizontalHeader();
        QVERIFY2(header->length() <= list->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(list->viewport()->width())));
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        const QFontMetrics metrics = list->fontMetrics();
        for (int row = 0; row < list->rowCount(); ++row) {
            // Dates, units and money must fit uncut. The length in column 2 may be cut on a narrow
            // screen, which is why its tooltip has to carry the whole text.
            for (int column : {0, 1, 3, 4})
                QVERIFY(metrics.horizontalAdvance(rig.cell(row, column)) < header->sectionSize(column));
            QCOMPARE(list->item(row, 2)->toolTip(), rig.cell(row, 2));
        }
        // On a screen with room, the lengths are whole too.
        if (rig.window.screen()->availableGeometry().width() >= 1000)
            QVERIFY(metrics.horizontalAdvance(rig.cell(6, 2)) < header->sectionSize(2));
        QVERIFY(header->sectionSize(5) >= 8 * metrics.averageCharWidth());
        // More than three rows in sight.
        QVERIFY2(list->viewport()->height() >= 4 * list->rowHeight(0),
                 qPrintable(QStringLiteral("%1 rows of %2").arg(list->viewport()->height()).arg(list->rowHeight(0))));
    }

    // The longest attempt kept is told in the words of its own line, calendar months and all.
    void longestInTheWordsOfItsRow()
    {
        WindowRig rig;
        rig.source.unit = TimeUnit::Months;
        rig.source.viceShown = QStringLiteral("Beer");
        // An hour ahead, so the current attempt stays out of the count and the one Beer attempt is
        // alone.
        rig.source.quitMoment = rig.clock.now().addSeconds(3600);
        rig.window.show();
        // April 1 to May 1 is one calendar month. A longest figure worked out from the bare 30
        // days could be worded differently from this row.
        QCOMPARE(rig.cell(0, 2), QStringLiteral("1 month"));
        QCOMPARE(rig.figure("longest"), QStringLiteral("1 month"));
        QCOMPARE(named<HistoryChart>(rig.window, "chart")->accessibleDescription(),
                 QStringLiteral("1 attempt. Length: 1 month. Current attempt: Starts in 1 hour."));
    }

    void deleteAsksFirst()
    {
        WindowRig rig;
        rig.window.show();
        rig.list()->selectRow(1); // the 3-day attempt
        QString asked;
        answer(QMessageBox::No, &asked);
        rig.click("delete");
        QCOMPARE(asked, QStringLiteral("Delete the attempt from %1 to %2? It cannot be brought back.")
                            .arg(GeneralDate(at(2024, 4, 1)), GeneralDate(at(2024, 4, 4))));
        // After No the row is still selected, and the second click below relies on that.
        QCOMPARE(rig.history.attemptsOf(QStringLiteral("Smoking")).size(), 3);

        answer(QMessageBox::Yes);
        rig.click("delete");
        // A second history over the same file shows what was stored, not just what the rig's own
        // history holds. It lists oldest first, the reverse of the table.
        const QList<Attempt> left = AttemptHistory(rig.file).attemptsOf(QStringLiteral("Smoking"));
        QCOMPARE(left.size(), 2);
        QCOMPARE(left[0].start.local, at(2024, 3, 1));
        QCOMPARE(left[1].start.local, at(2024, 4, 10));
        QCOMPARE(rig.list()->rowCount(), 2);
    }

    void noteEditSaved()
    {
        WindowRig rig;
        rig.window.show();
        rig.list()->selectRow(2);
        whenModal([](QWidget &dialog) {
            auto *edit = named<NoteEdit>(dialog, "note");
            QCOMPARE(edit->toPlainText(), QStringLiteral("Party"));
            // With the old note selected, the first key typed replaces it.
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("Wedding, \"one\""));
            QTest::keyClick(edit, Qt::Key_Return);
            edit->insertPlainText(QStringLiteral("Свадьба")); // no key of a US keyboard types it
            named<QDialogButtonBox>(dialog, "")->button(QDialogButtonBox::Ok)->click();
        });
        rig.click("editNote");
        const QString note = QStringLiteral("Wedding, \"one\"\nСвадьба");
        QCOMPARE(AttemptHistory(rig.file).attemptsOf(QStringLiteral("Smoking")).first().note, note);
        // The line break becomes a space so that the note fits one row; the tooltip and the stored
        // note keep it.
        QCOMPARE(rig.cell(2, 5), QStringLiteral("Wedding, \"one\" Свадьба"));
        QCOMPARE(rig.list()->item(2, 5)->toolTip(), note);
    }

    // Out as CSV and JSON; the JSON back into a fresh settings folder, twice; a bad file changes nothing.
    void exportAndImport()
    {
        WindowRig rig;
        rig.window.show();
        rig.savePath = rig.dir.filePath(QStringLiteral("smoking.csv"));
        rig.click("exportCsv");
        QFile csv(rig.savePath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The CSV holds just the vice shown, while the JSON below carries Beer's attempt too,
        // hence the four imported later.
        QCOMPARE(csv.readAll(), HistoryCsv(rig.history.attemptsOf(QStringLiteral("Smoking"))));

        rig.savePath = rig.dir.filePath(QStringLiteral("data.json"));
        rig.click("exportJson");

        WindowRig fresh;
        // The rig's constructor has already stored four attempts. Removing the file before the
        // window is shown leaves an empty history to import into.
        QVERIFY(QFile::remove(fresh.file.path()));
        fresh.window.show();
        QCOMPARE(fresh.list()->rowCount(), 0);
        fresh.openPath = rig.savePath;
        QString told;
        answer(QMessageBox::Ok, &told);
        fresh.click("import");
        QCOMPARE(told, QStringLiteral("Attempts imported: 4. Already kept, and left as they were: 0."));
        QCOMPARE(fresh.source.importedOptions.value(QStringLiteral("Skin")).toString(), QStringLiteral("x"));
        QCOMPARE(fresh.list()->rowCount(), 3);
        // Takes the list by value, so clearing the ids leaves both histories as they are. The
        // comparison then rests on what the attempts say, not on how each history labels them.
        auto withoutIds = [](QList<Attempt> list) {
            for (Attempt &a : list)
                a.id.clear();
            return list;
        };
        for (const QString &vice : {QStringLiteral("Smoking"), QStringLiteral("Beer")})
            QCOMPARE(withoutIds(fresh.history.attemptsOf(vice)), withoutIds(rig.history.attemptsOf(vice)));

        QFile stored(fresh.file.path());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray afterFirst = stored.readAll();
        answer(QMessageBox::Ok, &told);
        fresh.click("import");
        QCOMPARE(told, QStringLiteral("Attempts imported: 0. Already kept, and left as they were: 4."));
        stored.seek(0);
        QCOMPARE(stored.readAll(), afterFirst);

        // A file cut short is refused, saying so, and changes nothing.
        const QString damaged = rig.dir.filePath(QStringLiteral("damaged.json"));
        QFile cut(damaged);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        QFile whole(rig.savePath);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        // Dropping the last 40 bytes takes the closing brackets with them, so the text no longer
        // parses as JSON.
        cut.write(whole.readAll().chopped(40));
        // Closing writes out what is buffered; without it the import could find the file shorter
        // still, or empty.
        cut.close();
        fresh.openPath = damaged;
        answer(QMessageBox::Ok, &told);
        fresh.click("import");
        // Only the two ends of the message are checked, since the reason between them depends on
        // where the cut fell.
        QVERIFY2(told.startsWith(QStringLiteral("%1 is damaged: ").arg(damaged)), qPrintable(told));
        QVERIFY(told.endsWith(QStringLiteral(". Nothing was imported.")));
        stored.seek(0);
        QCOMPARE(stored.readAll(), afterFirst);
    }

    // The window is made when opened and gone when closed.
    void costsNothingWhileClosed()
    {
        WindowRig rig;
        QObject menu;
        QWidget owner;
        HistoryEntry entry(rig.history, rig.source, &owner, &menu);
        QCOMPARE(entry.entry()->text(), QStringLiteral("History..."));
        // Refreshing while closed must not bring a window into being.
        entry.refresh();
        QVERIFY(!entry.window());
        entry.entry()->trigger();
        QVERIFY(entry.window() && entry.window()->isVisible());
        entry.window()->close();
        // Closing only posts the deletion. No event loop runs between these lines, so the posted
        // deletes are sent by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!entry.window());
    }

    void startAgainDialog()
    {
        ManualClock clock(at(2024, 6, 1, 12, 30));
        StartAgainDialog dialog(clock);
        dialog.show();
        auto *start = named<QDateTimeEdit>(dialog, "start");
        QCOMPARE(dialog.start(), clock.now()); // now, by default

        start->setDateTime(at(2024, 6, 2).toDateTime()); // later than now: not taken
        QCOMPARE(dialog.start(), clock.now());
        start->setDateTime(at(2024, 5, 30, 22).toDateTime());
        QCOMPARE(dialog.start(), at(2024, 5, 30, 22));

        // Never before the attempt that ends began.
        StartAgainDialog bounded(clock, at(2024, 5, 20, 9));
        auto *boundedStart = named<QDateTimeEdit>(bounded, "start");
        boundedStart->setDateTime(at(2024, 5, 1).toDateTime());
        QCOMPARE(boundedStart->dateTime(), at(2024, 5, 20, 9).toDateTime());
        QCOMPARE(bounded.start(), at(2024, 5, 20, 9));
        boundedStart->setDateTime(at(2024, 5, 25).toDateTime());
        QCOMPARE(bounded.start(), at(2024, 5, 25));

        auto *note = named<NoteEdit>(dialog, "note");
        // Fills the note to two short of the limit, so that of the four letters typed next "bc"
        // fits and "de" is dropped.
        QTest::keyClicks(note, QString(kMaxNoteLength - 2, u'a'));
        QTest::keyClicks(note, QStringLiteral("bcde")); // two characters beyond the limit
        QCOMPARE(note->toPlainText(), QString(kMaxNoteLength - 2, u'a') + QStringLiteral("bc"));
        QCOMPARE(dialog.note(), QString(kMaxNoteLength - 2, u'a') + QStringLiteral("bc"));

        named<QDialogButtonBox>(dialog, "")->button(QDialogButtonBox::Cancel)->click();
        // The dialog was shown rather than executed, so the outcome is read from result().
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_history_window.moc"
