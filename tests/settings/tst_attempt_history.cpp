/*
 * Checks that quit attempts, kept as numbered "[Attempt N]" sections of the settings file, survive
 * storing, editing, removal, merging and sudden death of the writing process. A typical test puts
 * raw bytes at its own path, opens a SettingsFile there and works through an AttemptHistory on top
 * of it. It then compares both the attempts read back and the raw bytes, since the sections beside
 * the attempts must stay untouched. Attempts come from sample() and get their id only when add()
 * stores them, so later comparisons use the object that was passed in. The last test hands the
 * writing to a child process and kills it again and again.
 */
#include "settings/AttemptHistory.h"
#include "settings/HistoryExport.h"
#include "settings/IniText.h"
#include "support/SampleAttempt.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

#include <sys/types.h>

namespace {

// The result carries clock time alone; the offset from UTC is given separately, through sample().
OleDate at(int y, int mo, int d, int h = 0, int mi = 0)
{
    return OleDate::fromDateTime(QDate(y, mo, d), QTime(h, mi));
}

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// the comparisons.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because QVERIFY leaves a failing function by a bare return. The bytes reach the
// disk when f goes out of scope, before the caller opens the path.
void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Offsets are seconds east of UTC: by default the start is at +01:00 and the end at +02:00, so an
// attempt has to keep two different ones. CountAttempt works out the figures from the details, so
// a test that changes a detail afterwards must adjust the dependent figure itself.
Attempt sample(OleDate start, OleDate end, const QString &note, int startOffset = 3600, int endOffset = 7200)
{
    AttemptDetails d = SmokingDetails();
    d.priceText = QStringLiteral("$2.70");
    d.slippageText = QStringLiteral("2");
    return CountAttempt(d, {start, startOffset}, {end, endOffset}, AttemptEnding::StartedAgain, note);
}

// Texts a hand edit or a user's typing can hold, and what a value's reading would otherwise lose.
const QString kHardNote = QStringLiteral("\"Stress\", at work; a \"bad\" week.\nC:\\temp\\n is no break\n"
                                         "Рецидив, 再試行 🙂");

// The comment, the CRLF line ends and the blank line are there to be compared byte for byte: a
// save that tidied up any of them would show.
const QByteArray kToday = "; my own comment\r\n[stubwatch]\r\nFirstStarted=x\r\ngCurrentPoison=Smoking\r\n\r\n"
                          "[Smoking]\r\nDTPicker1=2024-03-01\r\nCigarettes=20\r\n";

} // namespace

class TestAttemptHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The locale is fixed before the first test so that results do not hang on the machine's own
    // settings.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(m_dir.isValid());
    }

    // Runs before each test. Naming the file after the test function gives each test a path of its
    // own in the shared folder, so tests that write nothing first start with no file at all.
    void init() { m_path = m_dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentTestFunction())); }

    // What is kept reads back whole, texts with quotes, backslashes, line breaks and other scripts too.
    void keptAsWritten()
    {
        writeRaw(m_path, kToday);
        SettingsFile file(m_path);
        AttemptHistory history(file);
        Attempt first = sample(at(2024, 1, 10, 8), at(2024, 3, 1, 8), kHardNote);
        first.details.periodCaption = QStringLiteral("'per day'");   // enclosing quotes
        first.details.amountText = QStringLiteral(" 20 ");           // blanks at the ends
        // Negative offsets, -05:00 and -04:00, and an empty note.
        Attempt second = sample(at(2024, 3, 1, 8), at(2024, 7, 4, 22, 30), QString(), -18000, -14400);
        second.ending = AttemptEnding::DateTyped;
        // Price and money saved are both optional. CountAttempt has already filled in the money,
        // so it is cleared along with the price.
        second.details.price.reset();
        second.moneySaved.reset();
        second.details.priceText = QStringLiteral("unknown");
        QVERIFY(history.add(first));
        QVERIFY(history.add(second));
        QCOMPARE(first.id, QStringLiteral("Attempt 1"));
        QCOMPARE(second.id, QStringLiteral("Attempt 2"));

        // A second history object, so nothing held by the first can stand in for what was stored.
        AttemptHistory fresh(file);
        QCOMPARE(fresh.attempts(), (QList<Attempt>{first, second}));
        // Today's sections are left byte for byte; the attempts follow them.
        QVERIFY(readAll(m_path).startsWith(kToday));
        QCOMPARE(file.ReadValue(QStringLiteral("Smoking"), QStringLiteral("Cigarettes"), QString()), QStringLiteral("20"));
    }

    // The section reads well by hand.
    void readableByHand()
    {
        SettingsFile file(m_path);
        AttemptHistory history(file);
        Attempt a = sample(at(2024, 1, 10, 8), at(2024, 3, 1, 8), QStringLiteral("Two lines:\nthe second"));
        QVERIFY(history.add(a));
        // The figures follow from the sample: 10 January to 1 March 2024 is 51 days, at 20 a day
        // 1020, less the slippage of 2 gives 1018. At $2.70 for a pack of 20 that is 1018 / 20 *
        // 2.70 = 137.43. The line break in the note is stored as a backslash and an n, which keeps
        // the value on one line.
        QCOMPARE(QString::fromUtf8(readAll(m_path)),
                 QStringLiteral("[Attempt 1]\nVice=Smoking\nName=Cigarettes\nStart=2024-01-10T08:00:00+01:00\n"
                                "End=2024-03-01T08:00:00+02:00\nAmount=20\nPeriod=per day\nPeriodDays=1\n"
                                "Price=$2.70\nPriceValue=2.7\nCurrency=USD\nCurrencySymbol=$\nPackSize=20\n"
                                "Slippage=2\nUnitsNotConsumed=1018\nMoneySaved=137.43\nEnded=started again\n"
                                "Note=Two lines:\\nthe second\n"));
    }

    void removeAndEditNote()
    {
        writeRaw(m_path, kToday);
        SettingsFile file(m_path);
        AttemptHistory history(file);
        Attempt a = sample(at(2024, 1, 1), at(2024, 2, 1), QStringLiteral("first"));
        Attempt b = sample(at(2024, 2, 1), at(2024, 3, 1), QStringLiteral("second"));
        QVERIFY(history.add(a));
        QVERIFY(history.add(b));

        // setNote trims the ends and turns CRLF into a plain line feed; the local copy is changed
        // to that form before comparing.
        QVERIFY(history.setNote(a.id, QStringLiteral("  edited\r\nover two lines  ")));
        a.note = QStringLiteral("edited\nover two lines");
        QCOMPARE(AttemptHistory(file).attempts(), (QList<Attempt>{a, b}));

        // Both refused calls, an unknown number and a section that is no attempt, must leave the
        // file as it was.
        const QByteArray before = readAll(m_path);
        QVERIFY(!history.setNote(QStringLiteral("Attempt 9"), QStringLiteral("x")));
        QVERIFY(!history.remove(QStringLiteral("Smoking"))); // never a section of anything else
        QCOMPARE(readAll(m_path), before);

        QVERIFY(history.remove(a.id));
        QCOMPARE(history.attempts(), QList<Attempt>{b});
        QVERIFY(history.remove(b.id));
        // Whatever add() puts between the older sections and the attempts has to go with the last
        // attempt.
        QCOMPARE(readAll(m_path), kToday); // as it was before any attempt
        // Numbers are not taken again while a higher one is there; after all went, they start anew.
        Attempt c = sample(at(2024, 3, 1), at(2024, 4, 1), QString());
        QVERIFY(history.add(c));
        QCOMPARE(c.id, QStringLiteral("Attempt 1"));
    }

    // Removing a section in the middle keeps the comment of the section after it.
    void removeKeepsTheNextComment()
    {
        // removeSection works on text alone and returns the new bytes. Section names match in any
        // case, as "attempt 1" shows, and the blank line after the removed section goes too.
        const QByteArray text = "[Attempt 1]\nVice=a\n\n; about B\n[B]\nk=1\n\n[Attempt 2]\nVice=b\n\n[C]\n";
        QCOMPARE(IniText::removeSection(text, QStringLiteral("attempt 1")),
                 QByteArray("; about B\n[B]\nk=1\n\n[Attempt 2]\nVice=b\n\n[C]\n"));
        QCOMPARE(IniText::removeSection(text, QStringLiteral("Attempt 2")),
                 QByteArray("[Attempt 1]\nVice=a\n\n; about B\n[B]\nk=1\n\n[C]\n"));
    }

    // Damaged attempts are skipped and told once each; the others stay, and reading writes nothing.
    void damagedAreSkipped()
    {
        // Attempt 1 has sound times but lacks most figures, 2 has an unreadable start, 3 ends
        // before it starts and 4 has an unknown ending. The space after \x07 is needed: a hex
        // escape runs on through hex digits and would swallow the c of "cleaned".
        const QByteArray text = kToday
                                + "\r\n[Attempt 1]\r\nVice=Smoking\r\nStart=2024-01-01T08:00:00+01:00\r\n"
                                  "End=2024-02-01T08:00:00+01:00\r\nEnded=date typed\r\nAmount=20\r\nPeriodDays=1\r\n"
                                  "Note=\"kept, though its figures are gone, and\x07 cleaned\"\r\n"
                                  "[Attempt 2]\r\nVice=Smoking\r\nStart=yesterday\r\nEnd=2024-02-01T08:00:00+01:00\r\n"
                                  "Ended=started again\r\n"
                                  "[Attempt 3]\r\nVice=Smoking\r\nStart=2024-03-01T08:00:00+01:00\r\n"
                                  "End=2024-02-01T08:00:00+01:00\r\nEnded=started again\r\n"
                                  "[Attempt 4]\r\nVice=Smoking\r\nStart=2024-03-01T08:00:00+01:00\r\n"
                                  "End=2024-04-01T08:00:00+01:00\r\nEnded=gave up\r\n";
        writeRaw(m_path, text);
        SettingsFile file(m_path);
        AttemptHistory history(file);
        // Expected warnings must be announced before the reading that causes them. Each
        // announcement stands for one message, and the test fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(m_path + QStringLiteral(": [Attempt 2] skipped: no readable Start (a date and "
                                                                "time such as 2024-03-01T08:00:00+01:00)")));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(m_path + QStringLiteral(": [Attempt 3] skipped: it ends before it starts")));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(m_path + QStringLiteral(": [Attempt 4] skipped: no readable Ended (\"started "
                                                                "again\" or \"date typed\")")));
        const QList<Attempt> kept = history.attempts();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].note, QStringLiteral("kept, though its figures are gone, and cleaned"));
        QCOMPARE(kept[0].unitsNotConsumed, 620); // counted again: 31 days at 20 a day
        QVERIFY(!kept[0].moneySaved);
        QCOMPARE(kept[0].ending, AttemptEnding::DateTyped);
        // From here on any warning fails the test, so the readings below prove that the same
        // history does not repeat itself.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QCOMPARE(history.attemptsOf(QStringLiteral("Smoking")).size(), 1);
        QCOMPARE(readAll(m_path), text);

        // A change elsewhere keeps them as they are, for the user to mend, and tells nothing again.
        Attempt a = sample(at(2024, 5, 1), at(2024, 6, 1), QString());
        QVERIFY(history.add(a));
        // Skipped sections still hold their numbers: the next one follows the highest, 4, though
        // only one attempt was readable.
        QCOMPARE(a.id, QStringLiteral("Attempt 5"));
        QVERIFY(readAll(m_path).startsWith(text));
        QCOMPARE(history.attempts().size(), 2);
    }

    // Stored as late, beer, early, so the expected order can only come from sorting by time, not
    // from the file.
    void attemptsOfOneViceOldestFirst()
    {
        SettingsFile file(m_path);
        AttemptHistory history(file);
        Attempt late = sample(at(2024, 5, 1), at(2024, 6, 1), QString());
        Attempt early = sample(at(2024, 1, 1), at(2024, 2, 1), QString());
        Attempt beer = sample(at(2024, 3, 1), at(2024, 4, 1), QString());
        beer.details.vice = QStringLiteral("Beer");
        for (Attempt *a : {&late, &beer, &early})
            QVERIFY(history.add(*a));
        QCOMPARE(history.attemptsOf(QStringLiteral("Smoking")), (QList<Attempt>{early, late}));
        QCOMPARE(history.attemptsOf(QStringLiteral("Beer")), QList<Attempt>{beer});
    }

    // The data file's attempts merge in: a second import changes nothing, nothing kept is lost.
    void importMerges()
    {
        writeRaw(m_path, kToday);
        SettingsFile file(m_path);
        AttemptHistory history(file);
        Attempt mine = sample(at(2024, 1, 1), at(2024, 2, 1), QStringLiteral("mine"));
        QVERIFY(history.add(mine));

        Attempt same = mine;
        same.note = QStringLiteral("the same attempt, noted elsewhere");
        // Has no id yet, and its end lies at -07:00.
        Attempt other = sample(at(2024, 2, 1), at(2024, 3, 1), kHardNote, 3600, -25200);
        const QByteArray json = DataJson(DataDocument::ofAttempts({same, other, other}));
        const DataFileReading reading = ReadDataJson(json);
        QVERIFY(reading.document);

        // Three come in: the first matches the kept attempt despite its different note, the second
        // is new, and the third matches the one just added. Hence 1 added and 2 already kept.
        const AttemptHistory::MergeResult first = history.merge(reading.document->attempts());
        QVERIFY(first.stored);
        QCOMPARE(first.added, 1);
        QCOMPARE(first.alreadyKept, 2);
        const QByteArray afterFirst = readAll(m_path);
        QVERIFY(afterFirst.startsWith(kToday));

        const AttemptHistory::MergeResult second = history.merge(reading.document->attempts());
        QCOMPARE(second.added, 0);
        QCOMPARE(readAll(m_path), afterFirst);

        const QList<Attempt> kept = history.attempts();
        QCOMPARE(kept.size(), 2);
        // The note already kept wins over the imported one.
        QCOMPARE(kept[0], mine);
        Attempt imported = other;
        imported.id = QStringLiteral("Attempt 2");
        QCOMPARE(kept[1], imported);
    }

    // A save of the history killed at any moment leaves a file that reads whole: the old one or the new.
    void killedWhileSaving()
    {
        const QString dir = m_dir.filePath(QStringLiteral("crash"));
        QVERIFY(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/stubwatch.ini");
        // A large section of today's makes each save take long enough to be hit in the middle.
        QByteArray today = kToday + "\r\n[Other]\r\n";
        // About 120 KB in all.
        for (int i = 0; i < 3000; ++i)
            today += "line" + QByteArray::number(i) + "=" + QByteArray(30, 'o') + "\r\n";
        writeRaw(path, today);

        auto *rng = QRandomGenerator::global();
        QElapsedTimer clock;
        clock.start();
        int kills = 0, changed = 0;
        QByteArray last = today;
        while (kills < 200 && clock.elapsed() < 20000) {
            QProcess writer;
            writer.start(QStringLiteral(SETTINGS_WRITER), {QStringLiteral("history"), path, kHardNote});
            QVERIFY(writer.waitForStarted());
            // Odd rounds wait for the first "saved" and are killed up to 30 ms later, amid further
            // saves. Even rounds are killed 2 to 30 ms after the start, perhaps before any save.
            if (kills % 2)
                QVERIFY(writer.waitForReadyRead(10000));
            QThread::usleep(rng->bounded(kills % 2 ? 0 : 2000, 30000));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished());
            ++kills;

            // The file is carried over from round to round, so each writer starts from what the
            // last kill left.
            const QByteArray bytes = readAll(path);
            QVERIFY(bytes.startsWith(today));
            changed += bytes != last;
            last = bytes;
            SettingsFile file(path);
            const QList<Attempt> attempts = AttemptHistory(file).attempts();
            // Every section the writer began is there whole: none is skipped as damaged.
            QCOMPARE(attempts.size(), bytes.count("\n[Attempt "));
            for (const Attempt &a : attempts)
                QCOMPARE(a.note, kHardNote);
        }
        qInfo("%d kills in %lld ms, %d of them after a change", kills, clock.elapsed(), changed);
        // A floor on the rounds, as the 20 second limit may end the loop before 200.
        QVERIFY(kills >= 50);
        QVERIFY(changed > 0); // the writer did get to save before being killed
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// No window is needed, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestAttemptHistory)
#include "tst_attempt_history.moc"
