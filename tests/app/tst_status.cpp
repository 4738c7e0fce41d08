// The figures --status prints, computed from a settings file at a fixed moment, in each form a
// panel or a script reads.

#include "app/StatusCommand.h"
#include "settings/HistoryExport.h"
#include "support/ManualClock.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Each test writes settings text into a temporary folder, has ComputeStatus or ExportAttempts read
// it, and compares the resulting CommandOutput with expected text, exit codes and error messages.
// The status tests hold the clock at this moment, so every elapsed time, unit count and sum can be
// worked out by hand. Figures are formatted by the default QLocale, which is global state: a test
// that expects a money sign or digit grouping sets it first, and cleanup() puts it back. JSON
// forms go through parsed(), so key order and spacing do not matter.
const OleDate kNow = OleDate::fromDateTime(QDate(2024, 3, 10), QTime(12, 0));

// Smoking since 9 days and 4 hours before kNow: 183 cigarettes, 9.15 packs of 20.
const char kSmoking[] = "[stubwatch]\ngCurrentPoison=Smoking\n"
                        "[Smoking]\nDTPicker1=2024-03-01\nDTPicker2=08:00:00\nCigarettes=20\nPricePerPack=$10.00\n";

// Owns a temporary folder with one settings file in it. The folder is removed with the object, so
// paths taken from it are good only while it lives, and anything else a test creates through
// filePath() goes with it.
class StatusFile
{
public:
    // m_dir is built before this body runs, so path() already works here. A file that cannot be
    // opened is not reported at this point; it shows later as a missing settings file.
    explicit StatusFile(const QByteArray &text)
    {
        QFile f(path());
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
    }
    QString path() const { return m_dir.filePath(QStringLiteral("stubwatch.ini")); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Reads the file afresh on each call, so that two calls can show whether something changed it
    // in between. An unreadable file gives the same empty result as an empty one.
    QByteArray text() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};

// The file and its folder are gone once this returns; only the finished output outlives the call.
// Tests that need the file afterwards, or other files beside it, keep a StatusFile of their own.
CommandOutput statusOf(const QByteArray &ini, const QString &vice, StatusFormat format, bool following = false)
{
    const StatusFile file(ini);
    const ManualClock clock(kNow);
    return ComputeStatus(file.path(), vice, format, clock, following);
}

// QVERIFY returns without a value, so it cannot be used in a function that returns an object. A
// bad line is therefore only warned about here, and the empty object returned makes the caller's
// comparisons fail, with the warning giving the cause.
QJsonObject parsed(const QString &line)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qWarning() << "not a JSON object:" << line << error.errorString();
    return doc.object();
}

} // namespace

class TestStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, failed ones included, so no
    // row inherits the locale of the one before. Tests that set no locale run in the C locale.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Each row gives the complete output expected, so separators, plurals and trailing blanks
    // count too. An empty vice means the current one named in the file.
    void lines_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("vice");
        QTest::addColumn<StatusFormat>("format");
        QTest::addColumn<bool>("following");
        QTest::addColumn<QString>("line");

        const QString us = QStringLiteral("en_US");
        // Money follows from the whole units, not from the exact time: 9 days and 4 hours at 20 a
        // day is 183.33, shown as 183, and 183 / 20 * $10.00 is $91.50, where 183.33 would give
        // $91.67.
        QTest::newRow("counting up, text") << us << QByteArray(kSmoking) << QString() << StatusFormat::Text << false
                                           << QStringLiteral("1 week, 2 days and 4 hours. 183 cigarettes not smoked. $91.50 saved.");
        // The date lies 2 days after kNow, so the wording changes to remaining and cost: 2 * 10 is
        // 20 cigarettes, one pack of 20 at $5.00.
        QTest::newRow("counting down, text")
            << us
            << QByteArray("[stubwatch]\ngCurrentPoison=Smoking\n[Smoking]\nDTPicker1=2024-03-12\nDTPicker2=12:00:00\n"
                          "Cigarettes=10\nPricePerPack=$5.00\n")
            << QString() << StatusFormat::Text << false << QStringLiteral("2 days. 20 cigarettes remaining. $5.00 cost.");
        // A price that cannot be read empties only the money field. Time and units are still
        // printed, and the separator before the missing sum stays, hence the blank at the end of
        // the expected line.
        QTest::newRow("a bad price") << us
                                     << QByteArray("[stubwatch]\ngCurrentPoison=Smoking\n[Smoking]\nDTPicker1=2024-03-01\n"
                                                   "DTPicker2=08:00:00\nCigarettes=20\nPricePerPack=ten dollars\n")
                                     << QString() << StatusFormat::Polybar << false << QStringLiteral("1w 2d 4h. 183. ");
        // The custom vice is stored under its own section name, not under "Custom". Its period of
        // 2 days halves the amount: 4 per 2 days is 2 a day, 9.17 days make 18.33, shown as 18,
        // and with one nap to a container 18 * $1.50 is $27.00.
        QTest::newRow("custom vice")
            << us
            << QByteArray("[stubwatch]\ngCurrentPoison=Custom\n[Duri-r-ezare <tm>]\ngCurrentvice=Naps\n"
                          "gCurrentverb=taken\ngCurrentperDay=per 2 days\ngCurrentcontainer=nap\ngCurrentpackof20=1\n"
                          "gCurrentPricePerPack=$1.50\ngCurrentquantity=3\nDTPicker1=2024-03-01\nDTPicker2=08:00:00\n"
                          "Cigarettes=4\n")
            << QString() << StatusFormat::Text << false << QStringLiteral("1 week, 2 days and 4 hours. 18 naps not taken. $27.00 saved.");
        // The vice argument wins over gCurrentPoison and is matched without regard to case. No
        // price is stored for Beer, so the built-in one applies: 6 beers come to $4.00.
        QTest::newRow("another vice, named in any case")
            << us << QByteArray(kSmoking) + "[Beer]\nDTPicker1=2024-03-09\nDTPicker2=12:00:00\nCigarettes=6\n"
            << QStringLiteral("beer") << StatusFormat::Text << false << QStringLiteral("1 day. 6 beers not drunk. $4.00 saved.");
        // Covers calendar months and German number format. From 1 January 2023 to 1 March 2024 is
        // 14 months, then 9 days and 4 hours. In all that is 434.17 days, so 8683 cigarettes, or
        // 434.15 packs at 10 euros. The output has a no-break space before the euro sign, which an
        // ordinary space would not match.
        QTest::newRow("de_DE") << QStringLiteral("de_DE")
                               << QByteArray("[stubwatch]\ngCurrentPoison=Smoking\n[Smoking]\nDTPicker1=2023-01-01\n"
                                             "DTPicker2=08:00:00\nCigarettes=20\nPricePerPack=10,00 €\n")
                               << QString() << StatusFormat::Polybar << false << QStringLiteral("14m 1w 2d 4h. 8.683. 4.341,50\u00A0€");
        // i3blocks takes the first line as the full text and the second as the short text, so a
        // single run prints both, divided by a newline.
        QTest::newRow("i3blocks: full and short text") << us << QByteArray(kSmoking) << QString()
                                                       << StatusFormat::I3blocks << false << QStringLiteral("1w 2d 4h. 183. $91.50\n1w 2d 4h");
        // When following, each line counts as a new update, so a second line with the short text
        // would replace the full one; it has to be left out.
        QTest::newRow("i3blocks following: one line an update")
            << us << QByteArray(kSmoking) << QString() << StatusFormat::I3blocks << true << QStringLiteral("1w 2d 4h. 183. $91.50");
    }

    // The error is compared first, so that a failing row shows the command's own message rather
    // than just a wrong exit code or an empty line.
    void lines()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, ini);
        QFETCH(QString, vice);
        QFETCH(StatusFormat, format);
        QFETCH(bool, following);
        QFETCH(QString, line);
        QLocale::setDefault(QLocale(locale));
        const CommandOutput out = statusOf(ini, vice, format, following);
        QCOMPARE(out.error, QString());
        QCOMPARE(out.exitCode, 0);
        QCOMPARE(out.text, line);
    }

    // The documented object, as a script's JSON parser reads it.
    void json()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        const CommandOutput up = statusOf(kSmoking, QString(), StatusFormat::Json);
        // The object must stay on one line, so that a reader taking one line per update gets a
        // whole object each time.
        QVERIFY2(!up.text.contains(u'\n'), qPrintable(up.text));
        const QJsonObject o = parsed(up.text);
        QCOMPARE(o.value(u"vice").toString(), QStringLiteral("Smoking"));
        // Only the first 19 characters, date and time to the second, are compared; what may
        // follow, such as a UTC offset, would depend on the time zone of the machine.
        QCOMPARE(o.value(u"quitMoment").toString().left(19), QStringLiteral("2024-03-01T08:00:00"));
        // The fallback is true, the opposite of what is expected, so a missing key or a value of
        // another type fails instead of passing as false.
        QCOMPARE(o.value(u"countingDown").toBool(true), false);
        QCOMPARE(o.value(u"seconds").toInteger(), (9 * 24 + 4) * 3600);
        QCOMPARE(o.value(u"time").toString(), QStringLiteral("1 week, 2 days and 4 hours"));
        QCOMPARE(o.value(u"units").toInteger(), 183);
        QCOMPARE(o.value(u"money").toDouble(), 91.5);
        QCOMPARE(o.value(u"moneyText").toString(), QStringLiteral("$91.50"));
        QCOMPARE(o.value(u"currency").toString(), QStringLiteral("USD"));
        QCOMPARE(o.value(u"text").toString(),
                 QStringLiteral("1 week, 2 days and 4 hours. 183 cigarettes not smoked. $91.50 saved."));
        // Steps of 10 cigarettes and $10 at these readings; time in days below four weeks.
        const QJsonObject next = o.value(u"nextMilestones").toObject();
        // Each milestone is the next step above the present reading: 183 goes to 190, $91.50 to
        // $100, and 9 days and 4 hours to 10 full days after the quit moment, which is 11 March at
        // 08:00.
        QCOMPARE(next.value(u"units").toInteger(), 190);
        QCOMPARE(next.value(u"money").toDouble(), 100.0);
        QCOMPARE(next.value(u"time").toString().left(19), QStringLiteral("2024-03-11T08:00:00"));

        const QJsonObject badPrice = parsed(
            statusOf("[stubwatch]\ngCurrentPoison=Smoking\n[Smoking]\nDTPicker1=2024-03-01\nPricePerPack=?\n",
                     QString(), StatusFormat::Json)
                .text);
        // An unreadable price must give a key whose value is null, not leave the key out.
        // QJsonObject::value() returns an undefined value for an absent key, and isNull() is false
        // for that, so the nested check below also fails if its key is missing.
        QVERIFY(badPrice.contains(u"money"));
        QVERIFY(badPrice.value(u"money").isNull());
        QVERIFY(badPrice.value(u"nextMilestones").toObject().value(u"money").isNull());
    }

    void waybar()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // Neither amount nor price is stored, so Beer's built-in figures are used: 6 a day for 2
        // days is 12 beers, or two packs of 6 at $4.00 each.
        const QByteArray ahead("[stubwatch]\ngCurrentPoison=Beer\n[Beer]\nDTPicker1=2024-03-12\nDTPicker2=12:00:00\n");
        const QJsonObject down = parsed(statusOf(ahead, QString(), StatusFormat::Waybar).text);
        QCOMPARE(down.value(u"class").toString(), QStringLiteral("counting-down"));
        QCOMPARE(down.value(u"alt").toString(), QStringLiteral("Beer"));
        QCOMPARE(down.value(u"text").toString(), QStringLiteral("2d. 12. $8.00"));
        QCOMPARE(down.value(u"tooltip").toString(), QStringLiteral("2 days. 12 beers remaining. $8.00 cost."));
        const QJsonObject up = parsed(statusOf(kSmoking, QString(), StatusFormat::Waybar).text);
        QCOMPARE(up.value(u"class").toString(), QStringLiteral("counting-up"));
        QCOMPARE(up.value(u"text").toString(), QStringLiteral("1w 2d 4h. 183. $91.50"));
    }

    // waybar reads its text, tooltip and alt as Pango markup: the vices' own "&", "<" and ">"
    // come escaped, and the class stays plain.
    void waybarMarkup_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("tooltip");
        // The name is put in lower case for the sentence but kept as it is in alt. The escape
        // itself must stay "&amp;" in both. 5 of a pack of 20 at $1.00 make $0.25.
        QTest::newRow("M&Ms") << QByteArray("[stubwatch]\ngCurrentPoison=M&Ms\n[M&Ms]\nDTPicker1=2024-03-09\n"
                                            "DTPicker2=12:00:00\nCigarettes=5\nPricePerPack=$1.00\n")
                              << QStringLiteral("M&amp;Ms") << QStringLiteral("1 day. 5 m&amp;ms not eaten. $0.25 saved.");
        // Two names are escaped here: alt carries the section name, while the tooltip carries the
        // user's own name for the vice, in lower case. 3 a day for 1 day at one to a box and $2.00
        // a box gives $6.00.
        QTest::newRow("a custom vice") << QByteArray("[stubwatch]\ngCurrentPoison=Custom\n[Duri-r-ezare <tm>]\n"
                                                     "gCurrentvice=A & <B>\ngCurrentverb=had\ngCurrentperDay=per day\n"
                                                     "gCurrentcontainer=box\ngCurrentpackof20=1\n"
                                                     "gCurrentPricePerPack=$2.00\nDTPicker1=2024-03-09\n"
                                                     "DTPicker2=12:00:00\nCigarettes=3\n")
                                       << QStringLiteral("Duri-r-ezare &lt;tm&gt;")
                                       << QStringLiteral("1 day. 3 a &amp; &lt;b&gt; not had. $6.00 saved.");
    }
    void waybarMarkup()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, alt);
        QFETCH(QString, tooltip);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        const QJsonObject o = parsed(statusOf(ini, QString(), StatusFormat::Waybar).text);
        QCOMPARE(o.value(u"alt").toString(), alt);
        QCOMPARE(o.value(u"tooltip").toString(), tooltip);
        QCOMPARE(o.value(u"class").toString(), QStringLiteral("counting-up"));
        QVERIFY(!o.value(u"text").toString().contains(u'<'));
    }

    // Polybar would read a percent sign as the start of a format tag.
    void polybarKeepsPercentSigns()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        const CommandOutput out = statusOf("[stubwatch]\ngCurrentPoison=Smoking\n[Smoking]\nDTPicker1=2024-03-01\n"
                                           "DTPicker2=08:00:00\nPricePerPack=$10.00\n",
                                           QString(), StatusFormat::Polybar);
        QVERIFY(!out.text.contains(u'%'));
    }

    // Exit code 2 stands for a request that names something unknown, 1 for a file that cannot be
    // used. The expected errors are only parts of the messages, since the full ones may contain
    // the random path of the temporary folder or a longer list of vices.
    void mistakes_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("fileName"); // what --status is pointed at, beside the file written
        QTest::addColumn<QString>("vice");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QString ini = QStringLiteral("stubwatch.ini");
        QTest::newRow("no such vice") << QByteArray(kSmoking) << ini << QStringLiteral("Gum") << 2
                                      << QStringLiteral("There is no vice 'Gum': give one of 'Smoking', 'Beer',");
        QTest::newRow("no file") << QByteArray(kSmoking) << QStringLiteral("missing.ini") << QString() << 1
                                 << QStringLiteral("There is no settings file at ");
        // "." beside the settings file resolves to the temporary folder itself, which exists but
        // is no file, so a check for existence alone would let it through.
        QTest::newRow("a folder") << QByteArray(kSmoking) << QStringLiteral(".") << QString() << 1
                                  << QStringLiteral(" is a folder, not a settings file.");
        // Opening a FIFO would wait for a writer that never comes.
        QTest::newRow("a FIFO") << QByteArray(kSmoking) << QStringLiteral("fifo") << QString() << 1
                                << QStringLiteral("fifo is not a regular file");
    }

    void mistakes()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, fileName);
        QFETCH(QString, vice);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        const StatusFile file(ini);
        // The FIFO is made for every row, though only one row points at it. Nothing ever opens its
        // other end, so a command that tried to read it would hang the test rather than fail it.
        QCOMPARE(::mkfifo(qPrintable(file.filePath(QStringLiteral("fifo"))), 0600), 0);
        const ManualClock clock(kNow);
        const CommandOutput out = ComputeStatus(file.filePath(fileName), vice, StatusFormat::Text, clock);
        QCOMPARE(out.exitCode, exitCode);
        // On failure the text stays empty, so that a panel or script reading the output never
        // takes an error message for figures.
        QCOMPARE(out.text, QString());
        QVERIFY2(out.error.contains(error), qPrintable(out.error));
    }

    // A hand-edited file of any shape still gives figures: nothing in it is a reason to fail. A vice
    // never used starts now, which counts as ahead, as in the window.
    void oddFilesStillGiveFigures_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("line");
        // With no current vice stored, Smoking is used. Its quit moment is the present, so no time
        // has passed: the time shows as "-", and the zero counts take the counting-down wording.
        QTest::newRow("empty") << QByteArray() << QStringLiteral("-. 0 cigarettes remaining. $0.00 cost.");
        // A current vice the list lacks counts as the custom vice, as at start-up.
        QTest::newRow("an unknown current vice")
            << QByteArray("[stubwatch]\ngCurrentPoison=Knitting\n[Knitting]\nDTPicker1=2024-03-09\n"
                          "DTPicker2=12:00:00\n")
            << QStringLiteral("1 day. 1 grams not consumed. $50.00 saved.");
        // The length must be given: the data begins with a zero byte, where a plain C string would
        // end, and the row would then only repeat the empty file.
        QTest::newRow("binary") << QByteArray("\0\xff\xfe[\n=\x01", 7)
                                << QStringLiteral("-. 0 cigarettes remaining. $0.00 cost.");
    }

    void oddFilesStillGiveFigures()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, line);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        const CommandOutput out = statusOf(ini, QString(), StatusFormat::Text);
        QCOMPARE(out.exitCode, 0);
        QCOMPARE(out.text, line);
    }

    // CSV by the name's extension, JSON otherwise, for all vices or one; never over the settings file.
    void exportAttempts()
    {
        // Two finished attempts of different vices, so that an export of one vice can be told from
        // an export of all. The attempts are stored in the same file as the settings.
        const QByteArray attempts = "[Attempt 1]\nVice=Smoking\nName=Cigarettes\nStart=2024-01-01T08:00:00+01:00\n"
                                    "End=2024-02-01T08:00:00+01:00\nAmount=20\nPeriod=per day\nPeriodDays=1\n"
                                    "Price=$10.00\nPackSize=20\nSlippage=0\nEnded=started again\n"
                                    "[Attempt 2]\nVice=Beer\nName=Beers\nStart=2024-01-01T08:00:00+01:00\n"
                                    "End=2024-01-02T08:00:00+01:00\nAmount=6\nPeriod=per day\nPeriodDays=1\n"
                                    "Price=$4.00\nPackSize=6\nSlippage=0\nEnded=date typed\n";
        // The stubwatch section appears a second time here, and its option must still be found.
        // gCurrentTop is there as an option that must not be exported.
        const StatusFile file(QByteArray(kSmoking) + attempts
                              + "[Beer]\nDTPicker1=2024-03-09\n[stubwatch]\nSoundEffects=0\ngCurrentTop=1200\n");
        const QByteArray settingsBefore = file.text();

        // The extension is in upper case to show that CSV is chosen without regard to case.
        const QString csv = file.filePath(QStringLiteral("smoking.CSV"));
        QCOMPARE(ExportAttempts(file.path(), QStringLiteral("Smoking"), csv).exitCode, 0);
        QFile csvFile(csv);
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = csvFile.readAll().split('\n');
        // The size is checked before rows[1] is used, as a failed QCOMPARE leaves the function and
        // so keeps the index in range. The last element is the empty piece after the final
        // newline; the Beer attempt must not appear.
        QCOMPARE(rows.size(), 3); // the header, one attempt, the end
        QVERIFY2(rows[1].startsWith("Smoking,"), rows[1].constData());

        // An extension that is not CSV gives JSON, and the empty vice name takes in all vices.
        const QString json = file.filePath(QStringLiteral("all.backup"));
        QCOMPARE(ExportAttempts(file.path(), QString(), json).exitCode, 0);
        QFile jsonFile(json);
        QVERIFY(jsonFile.open(QIODevice::ReadOnly));
        const QJsonObject data = QJsonDocument::fromJson(jsonFile.readAll()).object();
        QCOMPARE(data.value(u"format").toString(), QStringLiteral("Stubwatch data"));
        // As the History window exports it: every vice's quit details and the options that travel.
        QMap<QString, QJsonObject> details;
        for (const QJsonValue &v : data.value(u"vices").toArray())
            details.insert(v[u"vice"].toString(), v[u"quitDetails"].toObject());
        // QMap sorts its keys, so the order of vices in the export does not matter. The exact list
        // also shows that vices with nothing in the file are left out.
        QCOMPARE(details.keys(), QStringList({"Beer", "Smoking"}));
        QCOMPARE(details["Smoking"].value(u"DTPicker1").toString(), QStringLiteral("2024-03-01"));
        QCOMPARE(details["Smoking"].value(u"PricePerPack").toString(), QStringLiteral("$10.00"));
        QCOMPARE(details["Beer"].value(u"DTPicker1").toString(), QStringLiteral("2024-03-09"));
        // Compared as a whole object, so any further option fails the test: neither the window
        // position nor the current vice may travel to another machine.
        QCOMPARE(data.value(u"options").toObject(), (QJsonObject{{QStringLiteral("SoundEffects"), QStringLiteral("0")}}));
        // The export must be readable by the program's own importer, with both attempts intact.
        // The document is checked before it is dereferenced, and the reader's detail is printed if
        // there is none.
        const DataFileReading read = ReadDataJson(QJsonDocument(data).toJson());
        QVERIFY2(read.document, qPrintable(read.detail));
        QCOMPARE(read.document->attempts().size(), 2);
        // One vice: its attempts and quit details alone.
        QCOMPARE(ExportAttempts(file.path(), QStringLiteral("beer"), json).exitCode, 0);
        // The second export went to the same name, so an existing regular file is replaced. It is
        // opened anew because jsonFile has already been read to its end and may still refer to the
        // earlier contents.
        QFile beerFile(json);
        QVERIFY(beerFile.open(QIODevice::ReadOnly));
        const QJsonArray beerOnly = QJsonDocument::fromJson(beerFile.readAll()).object().value(u"vices").toArray();
        QCOMPARE(beerOnly.size(), 1);
        QCOMPARE(beerOnly.first()[u"quitDetails"][u"DTPicker1"].toString(), QStringLiteral("2024-03-09"));
        // Exporting only reads the settings: after three exports the file must be the same byte
        // for byte.
        QCOMPARE(file.text(), settingsBefore);

        QCOMPARE(ExportAttempts(file.path(), QStringLiteral("Gum"), json).exitCode, 2);
        // Naming the settings file as the target is a mistake in the request, hence 2, as for an
        // unknown vice. A target that cannot be written, as in the cases after this, gives 1.
        const CommandOutput over = ExportAttempts(file.path(), QString(), file.path());
        QCOMPARE(over.exitCode, 2);
        QVERIFY2(over.error.contains(QStringLiteral("not over the settings file")), qPrintable(over.error));
        // The folders in the path do not exist, and the export reports that as a failed write.
        const CommandOutput nowhere = ExportAttempts(file.path(), QString(), file.filePath(QStringLiteral("no/such/dir.json")));
        QCOMPARE(nowhere.exitCode, 1);
        QVERIFY2(nowhere.error.contains(QStringLiteral("could not be written")), qPrintable(nowhere.error));

        // Something that is not a regular file is never replaced: a FIFO stays one.
        const QString fifo = file.filePath(QStringLiteral("fifo.json"));
        QCOMPARE(::mkfifo(qPrintable(fifo), 0600), 0);
        // Opening a FIFO for writing normally waits for a reader, and there is none here, so the
        // target has to be recognised before it is opened.
        const CommandOutput intoFifo = ExportAttempts(file.path(), QString(), fifo);
        QCOMPARE(intoFifo.exitCode, 1);
        QVERIFY2(intoFifo.error.contains(QStringLiteral("is not a regular file")), qPrintable(intoFifo.error));
        struct stat st;
        // The error alone would not show that the target was left in place; its type is looked up
        // again to prove that no regular file took its name.
        QCOMPARE(::stat(qPrintable(fifo), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));

        // "-" is standard output: the same bytes, for a pipe.
        const CommandOutput toStdout = ExportAttempts(file.path(), QString(), QStringLiteral("-"));
        QCOMPARE(toStdout.exitCode, 0);
        // The bytes come back in data rather than text, and the call itself writes nothing to a
        // file.
        QCOMPARE(QJsonDocument::fromJson(toStdout.data).object().value(u"vices").toArray().size(), 2);
        // A relative name would land in the working directory, so this is where a file wrongly
        // named "-" would turn up.
        QVERIFY(!QFileInfo::exists(QStringLiteral("-")));
    }
};

// Runs with a QCoreApplication only, so these tests need no display, unlike those that start the
// real program.
QTEST_GUILESS_MAIN(TestStatus)
#include "tst_status.moc"
