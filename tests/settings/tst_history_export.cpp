/*
 * Checks how attempts leave as CSV and JSON and what happens when JSON is read back. The attempts
 * come from sample(), which passes typed texts through CountAttempt, so the expected figures pin
 * down the counting as well. The CSV is compared as one whole text. For JSON, DataJson writes a
 * document and ReadDataJson reads it, and most refused inputs are made by editing one good
 * document. Amounts and prices are typed the US way, so the locale must be set before any attempt
 * is counted.
 */
#include "settings/HistoryExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTest>

namespace {

// Gives a local clock reading only. The UTC offset is not part of it and goes to sample() as a
// separate argument in seconds.
OleDate at(int y, int mo, int d, int h = 0, int mi = 0)
{
    return OleDate::fromDateTime(QDate(y, mo, d), QTime(h, mi));
}

// Sets the texts as a user would type them and leaves the figures to CountAttempt. Tests that need
// an attempt without a price, or with another ending, change the result afterwards.
Attempt sample(const QString &vice, OleDate start, int startOffset, OleDate end, int endOffset, const QString &note)
{
    AttemptDetails d;
    d.vice = vice;
    d.viceName = QStringLiteral("Cigarettes");
    d.amountText = QStringLiteral("1,000"); // grouped as typed in the locale
    d.periodCaption = QStringLiteral("per week");
    d.periodDays = 7;
    d.priceText = QStringLiteral("$1,234.50");
    d.currency = {QStringLiteral("USD"), QStringLiteral("$")};
    d.packSize = QStringLiteral("20");
    d.slippageText = QStringLiteral("2.5");
    return CountAttempt(d, {start, startOffset}, {end, endOffset}, AttemptEnding::DateTyped, note);
}

// The comma, the double quotes and the line break each force quoting in CSV, and the Cyrillic and
// Chinese letters are lost unless the bytes are UTF-8.
const QString kNote = QStringLiteral("Party, \"just one\".\nНе повторять. 再来一次");

} // namespace

// Qt Test runs each private slot as a test, except that initTestCase runs once before the others
// and refused_data only supplies the rows for refused().
class TestHistoryExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Otherwise the comma in "1,000" and the price "$1,234.50" would be read by the rules of the
    // machine's own locale, and the counted figures would change with it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void csv()
    {
        // The offsets differ, yet the span is taken between the two local readings: 1 January
        // 08:00 to 15 January 20:30 is 14 days and 12.5 hours, that is 1254600 s or 14.5208 days.
        // At 1000 per 7 days this makes 2074.4 units; less the slippage of 2.5 it is 2071.9, given
        // as 2072. The money uses the rounded units: 2072 / 20 * 1234.5 = 127894.2.
        Attempt a = sample(QStringLiteral("Smoking"), at(2024, 1, 1, 8), 3600, at(2024, 1, 15, 20, 30), -18000, kNote);
        // One day gives 1000 / 7 - 2.5 = 140.36, so 140 units. The offset of 19800 s appears as
        // +05:30.
        Attempt b = sample(QStringLiteral("Smoking"), at(2024, 2, 1), 19800, at(2024, 2, 2), 19800, QString());
        b.details.currency = {QString(), QStringLiteral("¤")}; // a locale without a currency code
        b.details.priceText = QStringLiteral("?");
        // The price column follows this number and not priceText: once it is reset, the "?" does
        // not show up and the column is blank.
        b.details.price.reset();
        b.moneySaved.reset();
        b.ending = AttemptEnding::StartedAgain;
        // Rows end in CRLF, but the break inside the quoted note stays a single LF. Without a
        // currency code the symbol takes its column.
        QCOMPARE(QString::fromUtf8(HistoryCsv({a, b})),
                 QStringLiteral("Vice,Name,Start,End,Seconds,Days,Amount,Period,Period days,Price,Pack size,Slippage,"
                                "Units not consumed,Money saved,Currency,Ended by,Note\r\n"
                                "Smoking,Cigarettes,2024-01-01T08:00:00+01:00,2024-01-15T20:30:00-05:00,1254600,"
                                "14.5208,1000,per week,7,1234.5,20,2.5,2072,127894.2,USD,date typed,"
                                "\"Party, \"\"just one\"\".\nНе повторять. 再来一次\"\r\n"
                                "Smoking,Cigarettes,2024-02-01T00:00:00+05:30,2024-02-02T00:00:00+05:30,86400,1,"
                                "1000,per week,7,,20,2.5,140,,¤,started again,\r\n"));
    }

    // What goes out as JSON comes back the same: texts of every kind, two UTC offsets, no figure lost.
    void jsonRoundTrip()
    {
        Attempt a = sample(QStringLiteral("Smoking"), at(2024, 1, 1, 8), 3600, at(2024, 1, 15, 20, 30), -18000, kNote);
        // The backslash, the tab and the quotes in kNote must be escaped in JSON and unescaped on
        // the way back.
        Attempt b = sample(QStringLiteral("Beer"), at(2023, 6, 1), 7200, at(2023, 12, 24, 18), 3600,
                           QStringLiteral("Back\\slash, tab\there"));
        // A missing price and missing savings must come back as missing, not as zero.
        b.details.price.reset();
        b.moneySaved.reset();
        Attempt c = sample(QStringLiteral("Smoking"), at(2024, 2, 1), 0, at(2024, 3, 1), 0, QString());
        DataDocument out = DataDocument::ofAttempts({a, b, c});
        QCOMPARE(out.vices.size(), 2);
        out.options = QJsonObject{{QStringLiteral("kept"), true}}; // whatever its owner puts there
        const DataFileReading in = ReadDataJson(DataJson(out));
        QVERIFY2(in.document, qPrintable(in.detail));
        // Attempts are grouped by vice, in the order in which the vices first appear: a and c are
        // both Smoking, so c moves ahead of b.
        QCOMPARE(in.document->attempts(), (QList<Attempt>{a, c, b}));
        QCOMPARE(in.document->options, out.options);
    }

    // A file that is not ours, is newer or is damaged is refused whole, saying why.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<DataFileProblem>("problem");
        QTest::addColumn<QString>("detail");

        const QByteArray good = DataJson(DataDocument::ofAttempts(
            {sample(QStringLiteral("Smoking"), at(2024, 1, 1), 3600, at(2024, 2, 1), 3600, QString())}));
        // Qt's JSON values are copies, so the changed attempt has to be put back level by level up
        // to the root. The root's "vices" is overwritten after the edit, so an edit may change
        // other root members but not that one.
        auto edited = [&good](const std::function<void(QJsonObject &attempt, QJsonObject &root)> &edit) {
            QJsonObject root = QJsonDocument::fromJson(good).object();
            QJsonArray vices = root.value(QStringLiteral("vices")).toArray();
            QJsonObject vice = vices.at(0).toObject();
            QJsonArray history = vice.value(QStringLiteral("history")).toArray();
            QJsonObject attempt = history.at(0).toObject();
            edit(attempt, root);
            history.replace(0, attempt);
            vice.insert(QStringLiteral("history"), history);
            vices.replace(0, vice);
            root.insert(QStringLiteral("vices"), vices);
            return QJsonDocument(root).toJson();
        };

        // For edits one level higher, on the vice itself, which edited() does not hand out.
        auto viceEdited = [&good](const std::function<void(QJsonObject &vice)> &edit) {
            QJsonObject root = QJsonDocument::fromJson(good).object();
            QJsonArray vices = root.value(QStringLiteral("vices")).toArray();
            QJsonObject vice = vices.at(0).toObject();
            edit(vice);
            vices.replace(0, vice);
            root.insert(QStringLiteral("vices"), vices);
            return QJsonDocument(root).toJson();
        };

        QTest::newRow("not JSON") << QByteArray("Vice,Name,Start\r\n") << DataFileProblem::NotOurs << "";
        // A version and a list of vices are not enough for a file to count as ours.
        QTest::newRow("someone else's JSON") << QByteArray(R"({"version": 1, "vices": []})") << DataFileProblem::NotOurs
                                             << "";
        QTest::newRow("a newer version") << edited([](QJsonObject &, QJsonObject &r) { r.insert(QStringLiteral("version"), 2); })
                                         << DataFileProblem::Newer << "";
        // Half a document does not parse either, yet it must be told apart from "not JSON" above:
        // what is left still shows whose file it was.
        QTest::newRow("cut short") << good.left(good.size() / 2) << DataFileProblem::Damaged << "";
        QTest::newRow("no end") << edited([](QJsonObject &a, QJsonObject &) { a.remove(QStringLiteral("end")); })
                                << DataFileProblem::Damaged
                                << "in the history of Smoking, attempt 1 has no readable \"end\"";
        QTest::newRow("a number as text")
            << edited([](QJsonObject &a, QJsonObject &) { a.insert(QStringLiteral("unitsNotConsumed"), QStringLiteral("12")); })
            << DataFileProblem::Damaged
            << "in the history of Smoking, attempt 1 has a \"unitsNotConsumed\" that is not a number";
        // The good attempt starts on 1 January 2024, so an end a year earlier is a readable date
        // that fails only the comparison of the two.
        QTest::newRow("ends before it starts")
            << edited([](QJsonObject &a, QJsonObject &) { a.insert(QStringLiteral("end"), QStringLiteral("2023-01-01T00:00:00Z")); })
            << DataFileProblem::Damaged << "in the history of Smoking, attempt 1 ends before it starts";
        QTest::newRow("no version") << edited([](QJsonObject &, QJsonObject &r) { r.remove(QStringLiteral("version")); })
                                    << DataFileProblem::Damaged << "it has no readable version";
        // Texts the settings file would keep as they came: control characters are damage.
        QTest::newRow("an escape in an amount")
            << edited([](QJsonObject &a, QJsonObject &) { a.insert(QStringLiteral("amount"), QStringLiteral("20\x1b[31m")); })
            << DataFileProblem::Damaged
            << "in the history of Smoking, attempt 1 has a \"amount\" with control characters or more than 198 characters";
        // 199 characters is one more than the limit, so this row fixes the exact border.
        QTest::newRow("a name beyond any")
            << edited([](QJsonObject &a, QJsonObject &) { a.insert(QStringLiteral("name"), QString(199, u'n')); })
            << DataFileProblem::Damaged
            << "in the history of Smoking, attempt 1 has a \"name\" with control characters or more than 198 characters";
        // Used as a section name in the settings file, this text would break its header line and
        // open a second section. The message gives the entry's position, since the name itself is
        // unusable.
        QTest::newRow("a line break in a vice's name")
            << viceEdited([](QJsonObject &v) { v.insert(QStringLiteral("vice"), QStringLiteral("Smoking\n[stubwatch]")); })
            << DataFileProblem::Damaged
            << "the name of entry 1 of \"vices\" has control characters or more than 198 characters";
        // The literal is in two pieces because "\00" would be read as one octal escape. The length
        // of 3 is needed since the text would otherwise end at the NUL.
        QTest::newRow("a NUL in quit details") << viceEdited([](QJsonObject &v) {
            v.insert(QStringLiteral("quitDetails"), QJsonObject{{QStringLiteral("Cigarettes"), QString::fromUtf8("2\0" "0", 3)}});
        }) << DataFileProblem::Damaged
           << "the quit details of Smoking have a \"Cigarettes\" with control characters or more than 198 characters";
        QTest::newRow("a bell in an option")
            << edited([](QJsonObject &, QJsonObject &r) {
                   r.insert(QStringLiteral("options"), QJsonObject{{QStringLiteral("Skin"), QStringLiteral("lagoon\a")}});
               })
            << DataFileProblem::Damaged << "the option \"Skin\" has control characters or more than 198 characters";
    }

    // A note comes in as a typed one is kept: its control characters gone (line breaks and tabs
    // stay), at most kMaxNoteLength characters.
    void notesCleaned()
    {
        Attempt a = sample(QStringLiteral("Smoking"), at(2024, 1, 1), 0, at(2024, 2, 1), 0, QString());
        const QString raw = QStringLiteral("nul:") + QChar(0) + QStringLiteral(" bell:\a esc:\x1b[31m red\r\nnext\tline ")
                            + QString(3000, u'x');
        // Set after sample() has run, so the raw text reaches the JSON whatever counting does with
        // notes.
        a.note = raw; // as another program might have written it
        const DataFileReading in = ReadDataJson(DataJson(DataDocument::ofAttempts({a})));
        QVERIFY2(in.document, qPrintable(in.detail));
        const QString note = in.document->attempts().first().note;
        QCOMPARE(note, CleanNote(raw));
        // Only the control characters themselves go: "[31m" stays when its escape is dropped, and
        // CRLF becomes LF.
        QVERIFY(note.startsWith(QStringLiteral("nul: bell: esc:[31m red\nnext\tline xxx")));
        QCOMPARE(note.size(), kMaxNoteLength);
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(DataFileProblem, problem);
        QFETCH(QString, detail);
        const DataFileReading r = ReadDataJson(bytes);
        QVERIFY(!r.document);
        QCOMPARE(r.problem, problem);
        // Rows with an empty detail leave the message unchecked; only the kind of problem counts
        // there.
        if (!detail.isEmpty())
            QCOMPARE(r.detail, detail);
        if (problem == DataFileProblem::Newer)
            QCOMPARE(r.version, 2);
    }
};

// Makes a main() without a GUI, so no display is needed. The .moc file is included because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestHistoryExport)
#include "tst_history_export.moc"
