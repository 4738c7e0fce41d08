/*
 * Opens the history window and the start-again dialog in the available languages and checks that
 * no text is cut off, that the vice and the chart's scale are translated, and that counts take the
 * right plural. Rig fills a history kept in a temporary folder and Source supplies the attempt in
 * force; the window reads both. The language is installed before a window is built, and English is
 * put back after each test.
 */
#include "desktop/Translations.h"
#include "engine/ElapsedTime.h"
#include "settings/AttemptHistory.h"
#include "support/SampleAttempt.h"
#include "settings/HistoryExport.h"
#include "settings/SettingsFile.h"
#include "support/ManualClock.h"
#include "support/Named.h"
#include "support/TextFit.h"
#include "ui/HistoryChart.h"
#include "ui/HistorySource.h"
#include "ui/HistoryWindow.h"
#include "ui/StartAgainDialog.h"

#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Midnight, d days after 1 January 2024: day(0) is the 1st itself and day(31) is 1 February.
OleDate day(int d) { return OleDate::fromDateTime(QDate(2024, 1, 1).addDays(d), QTime(0, 0)); }

AttemptDetails smoking()
{
    return SmokingDetails();
}

// Supplies the window with fixed answers, so that no meter has to run. Export and import do
// nothing, as no test here uses them.
class Source : public HistorySource
{
public:
    explicit Source(const Clock &clock) : m_clock(clock) {}
    QString vice() const override { return QStringLiteral("Smoking"); }
    // Ignores case but returns the stored spelling: "beer" gives "Beer". A name that isn't listed
    // gives nothing.
    std::optional<QString> knownVice(const QString &name) const override
    {
        for (const char *v : {"Smoking", "Beer"}) {
            if (name.compare(QLatin1String(v), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(v);
        }
        return std::nullopt;
    }
    // Counted afresh on each call from the quit moment to the clock's present time, so a change to
    // either shows in the next call.
    std::optional<Attempt> currentAttempt() const override
    {
        return CountAttempt(smoking(), {quitMoment, 0}, {m_clock.now(), 0}, AttemptEnding::StartedAgain);
    }
    int timeUnit() const override { return TimeUnit::Weeks; }
    QString unitsHeading() const override { return QStringLiteral("Cigarettes Not Smoked"); }
    HistoryColours colours() const override { return {Qt::white, Qt::black, Qt::red}; }
    void completeExport(DataDocument &) const override {}
    ImportReport imported(const DataDocument &) override { return {}; }

    OleDate quitMoment;

private:
    // Only a reference, so the clock has to outlive the source; Rig declares it first for that
    // reason.
    const Clock &m_clock;
};

// A history of `kept` attempts of a day each; the quit moment in force still ahead unless begun.
struct Rig
{
    // The order of these members matters: the file needs the folder, the history needs the file
    // and the source needs the clock. They are destroyed in reverse, so the folder goes last.
    QTemporaryDir dir;
    ManualClock clock{day(400)};
    SettingsFile file{dir.filePath(QStringLiteral("stubwatch.ini"))};
    AttemptHistory history{file};
    Source source{clock};

    Rig(int kept, bool currentBegun)
    {
        for (int i = 0; i < kept; ++i) {
            // Attempt i lasts from day 2i to day 2i + 1, so the third runs from day 4 to day 5 and
            // no two overlap. Only the first has a note, which gives the window rows with and
            // without one.
            Attempt a = CountAttempt(smoking(), {day(2 * i), 0}, {day(2 * i + 1), 0}, AttemptEnding::StartedAgain,
                                     i == 0 ? QStringLiteral("A note") : QString());
            history.add(a);
        }
        // From day 390 to the clock's day 400 makes a current attempt of ten days, longer than the
        // kept ones of one day.
        source.quitMoment = currentBegun ? day(390) : clock.now().addSeconds(3600);
    }
};

} // namespace

class TestHistoryLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this and cleanup around each data row too, so a language installed by one row
    // doesn't reach the next.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { Translations::Install(QStringLiteral("en")); }

    void nothingIsCut_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        // The rows come from the installed translations, so a new language is tested without a
        // change here.
        for (const QString &l : Translations::Available())
            QTest::newRow(qPrintable(l)) << l;
    }

    void nothingIsCut()
    {
        QFETCH(QString, language);
        Translations::Install(language);
        // The locale goes with the language, since dates and numbers differ in width as well.
        QLocale::setDefault(QLocale(language));

        Rig rig(3, true);
        HistoryWindow window(rig.history, rig.source);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        named<QTableWidget>(window, "attempts")->selectRow(0); // the buttons for one attempt, enabled
        QStringList cut = CutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
        // If a translation failed to load, the English texts would fit and the test would pass; a
        // title that is still English shows that up.
        if (language != u"en")
            QVERIFY(window.windowTitle() != QStringLiteral("History"));

        StartAgainDialog dialog(rig.clock);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        cut = CutTexts(dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // The vice's name and the chart's scale in the language shown, not as the file stores them.
    void viceAndScaleTranslated()
    {
        Translations::Install(QStringLiteral("de"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Rig rig(3, true);
        HistoryWindow window(rig.history, rig.source);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The source hands out "Smoking" in every language, so the German word has to come from
        // the window.
        QCOMPARE(named<QLabel>(window, "vice")->text(), QStringLiteral("Rauchen"));
        QStringList labels;
        for (const ChartLayout::Label &l : named<HistoryChart>(window, "chart")->chartLayout().labels)
            labels << l.text;
        // The longest attempt, the current one of ten days, tops the scale.
        QVERIFY2(labels.contains(QStringLiteral("10 Tage")), qPrintable(labels.join(u'|')));
    }

    // The chart told in words: the count decides the word, in each language's own plural forms.
    void attemptsCounted_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QString>("told");
        QTest::newRow("en 1") << "en" << 1 << "1 attempt";
        QTest::newRow("en 2") << "en" << 2 << "2 attempts, oldest first";
        QTest::newRow("en 22") << "en" << 22 << "22 attempts, oldest first";
        QTest::newRow("de 1") << "de" << 1 << "1 Versuch";
        QTest::newRow("de 2") << "de" << 2 << "2 Versuche, älteste zuerst";
        QTest::newRow("de 5") << "de" << 5 << "5 Versuche, älteste zuerst";
        QTest::newRow("de 22") << "de" << 22 << "22 Versuche, älteste zuerst";
        // Polish has three forms: one for 1, one for 2 and 22, another for 5. A rule that only
        // tells one from many would pass in German and fail here. The order is mentioned from two
        // attempts on.
        QTest::newRow("pl 1") << "pl" << 1 << "1 próba";
        QTest::newRow("pl 2") << "pl" << 2 << "2 próby, od najstarszej";
        QTest::newRow("pl 5") << "pl" << 5 << "5 prób, od najstarszej";
        QTest::newRow("pl 22") << "pl" << 22 << "22 próby, od najstarszej";
    }

    void attemptsCounted()
    {
        QFETCH(QString, language);
        QFETCH(int, attempts);
        QFETCH(QString, told);
        Translations::Install(language);
        // The quit moment is left an hour ahead, so the attempt in force hasn't begun and the
        // chart counts the kept ones alone.
        Rig rig(attempts, false);
        HistoryWindow window(rig.history, rig.source);
        window.show();
        const QString description = named<HistoryChart>(window, "chart")->accessibleDescription();
        // Compares only what stands before the first full stop; the rest of the description is not
        // checked.
        QCOMPARE(description.section(u'.', 0, 0), told);
    }
};

// Real widgets are shown here, so this needs the full application and not the guiless one.
QTEST_MAIN(TestHistoryLanguages)
#include "tst_history_languages.moc"
