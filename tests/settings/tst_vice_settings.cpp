/*
 * Runs the reading and writing of one vice's settings section against real files in temporary
 * directories. Table rows pair the text of a file with the StoredVice it should give, and the
 * reads start from current() so that a kept value can be told from a default or a stored one. A
 * full read falls back on the defaults and a fixed clock, while a change read has only the
 * standing values to fall back on. The write tests compare the resulting bytes and then read them
 * back, using the same stored section as the read tests.
 */
#include "settings/ViceSettings.h"
#include "support/ManualClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Expectations take date and time back out of kNow, not from these literals, so they pass through
// the same OleDate conversion as the clock's value.
const OleDate kNow = OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29));
const ViceDefaults kSmoking{QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("$3.00")};

// The vice as it stands before a read: what unreadable values keep.
StoredVice current()
{
    // Picked to differ from the defaults: an amount of 11 in a result was kept, 20 came from
    // kSmoking and 15 from the file.
    StoredVice v;
    v.quitDate = QDate(1999, 1, 1);
    v.quitTime = QTime(1, 2, 3);
    v.amountText = QStringLiteral("11");
    v.slippageText = QStringLiteral("2");
    v.priceText = QStringLiteral("$9.99");
    v.packOption = 1;
    v.periodOption = 1;
    v.timeUnit = 4;
    v.milestones.unitsMilestones = 7;
    v.milestones.unitsMilestoneTime = QStringLiteral("then");
    return v;
}

// What a section without any key reads as, over current().
StoredVice allDefaults()
{
    // timeUnit is deliberately not reset below: a missing gAsWeeks has no default and leaves the 4
    // from current().
    StoredVice v = current();
    v.quitDate = kNow.date();
    v.quitTime = kNow.time();
    v.amountText = kSmoking.quantity;
    v.slippageText = kSmoking.slippage;
    v.priceText = kSmoking.price;
    v.packOption = 0;
    v.periodOption = 0;
    // Filled by position: three counts, three steps, three times, then the display text, each trio
    // in the order units, money, time.
    v.milestones = MilestoneState{0, 0, 0, 20, 10, 300, "0", "0", "0", "0"};
    return v;
}

struct File
{
    // Must stay declared before path, whose initializer uses it. The directory and its contents go
    // when the File does, so a File has to outlive the SettingsFile opened on it.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("stubwatch.ini"));

    explicit File(const QByteArray &text = QByteArray())
    {
        // Null and empty differ here: QByteArray() leaves no file on disk, whereas an empty but
        // non-null text would create an empty one.
        if (text.isNull())
            return;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
    }
    QByteArray bytes() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Serves both as input for the "every key" row and as the exact output expected of the writer, so
// key order, spelling and number format all matter. An edit here needs the matching edit in
// storedSection().
const QByteArray kStoredSection = "[Smoking]\n"
                                  "DTPicker1=2003-01-15\n"
                                  "DTPicker2=08:30:00\n"
                                  "Cigarettes=15\n"
                                  "Slippage=1.5\n"
                                  "packof20=False\n"
                                  "packof25=True\n"
                                  "perDay=False\n"
                                  "perWeek=True\n"
                                  "PricePerPack=$2.70\n"
                                  "gAsWeeks=6\n"
                                  "gCigaretteHuzzahs=400\n"
                                  "gMoneyHuzzahs=3\n"
                                  "gTimeHuzzahs=12\n"
                                  "gCigaretteHuzzahTime=2003-02-04 10:00:00\n"
                                  "gMoneyHuzzahTime=0\n"
                                  "gTimeHuzzahTime=0\n"
                                  "gCigaretteHuzzahIncrement=20\n"
                                  "gMoneyHuzzahIncrement=10.5\n"
                                  "gTimeHuzzahIncrement=86400\n"
                                  "gTimeHuzzahDisplay=1 day\n";

StoredVice storedSection()
{
    StoredVice v;
    v.quitDate = QDate(2003, 1, 15);
    v.quitTime = QTime(8, 30);
    v.amountText = QStringLiteral("15");
    v.slippageText = QStringLiteral("1.5");
    v.priceText = QStringLiteral("$2.70");
    // The second key of each pair is the true one (packof25, perWeek), which gives index 1; the
    // first would give 0.
    v.packOption = 1;
    v.periodOption = 1;
    v.timeUnit = 6;
    v.milestones = MilestoneState{400, 3, 12, 20, 10.5, 86400, "2003-02-04 10:00:00", "0", "0", "1 day"};
    return v;
}

} // namespace

// Lets addColumn and QFETCH carry a StoredVice. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(StoredVice)

class TestViceSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsSection_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<StoredVice>("expected");

        QTest::newRow("no file") << QByteArray() << allDefaults();
        QTest::newRow("other section") << QByteArray("[Beer]\nCigarettes=6\n") << allDefaults();
        QTest::newRow("every key") << kStoredSection << storedSection();

        StoredVice odd = allDefaults();
        odd.quitDate = QDate(2003, 1, 15);
        odd.quitTime = QTime(20, 30);
        odd.amountText = QStringLiteral("15");
        odd.packOption = 1; // both stored true: the second one wins
        QTest::newRow("older forms, case and quotes")
            << QByteArray("[SMOKING]\ncigarettes = \"15\"\nDTPicker1=1/15/2003\nDTPicker2=8:30 PM\n"
                          "packof20=1\npackof25=true\n")
            << odd;

        // Date, time and pack option are unreadable as well and stay at their defaults: the
        // clock's date and time, and 0. The 9 in gAsWeeks is not accepted, so timeUnit remains 4.
        StoredVice unreadable = allDefaults();
        unreadable.amountText = current().amountText;     // empty keeps what stood
        unreadable.slippageText = current().slippageText;
        unreadable.priceText = QString();                  // an empty price is taken
        unreadable.milestones.unitsMilestones = 7;         // empty keeps what stood
        unreadable.milestones.unitsMilestoneTime = QStringLiteral("then");
        unreadable.milestones.moneyMilestones = 0;         // unreadable takes the default
        unreadable.milestones.moneyMilestoneStep = 10;
        unreadable.milestones.timeMilestoneStep = 45;      // a leading number
        QTest::newRow("empty and unreadable")
            << QByteArray("[Smoking]\nDTPicker1=soon\nDTPicker2=25:00\nCigarettes=\nSlippage=\nPricePerPack=\n"
                          "gAsWeeks=9\ngCigaretteHuzzahs=\ngCigaretteHuzzahTime=\ngMoneyHuzzahs=many\n"
                          "gMoneyHuzzahIncrement=x\ngTimeHuzzahIncrement=45 minutes\npackof20=maybe\n")
            << unreadable;

        // Two explicit falses mean no option, written as 0 or False alike; a pair missing
        // altogether reads as option 0 instead.
        StoredVice none = allDefaults();
        none.packOption = StoredVice::kNoOption;
        none.periodOption = StoredVice::kNoOption;
        QTest::newRow("neither option")
            << QByteArray("[Smoking]\npackof20=False\npackof25=False\nperDay=0\nperWeek=False\n") << none;
    }
    void readsSection()
    {
        QFETCH(QByteArray, text);
        QFETCH(StoredVice, expected);
        const File f(text);
        const SettingsFile file(f.path);
        // Compared field by field below, so that a failure names the field that differs.
        const StoredVice read = ReadStoredVice(file, QStringLiteral("Smoking"), current(), kSmoking, ManualClock(kNow));
        QCOMPARE(read.quitDate, expected.quitDate);
        QCOMPARE(read.quitTime, expected.quitTime);
        QCOMPARE(read.amountText, expected.amountText);
        QCOMPARE(read.slippageText, expected.slippageText);
        QCOMPARE(read.priceText, expected.priceText);
        QCOMPARE(read.packOption, expected.packOption);
        QCOMPARE(read.periodOption, expected.periodOption);
        QCOMPARE(read.timeUnit, expected.timeUnit);
        QVERIFY(read.milestones == expected.milestones);
    }

    // Another program's change is read for the keys it holds: a key or section it removed, or a
    // value it left unreadable, changes nothing.
    void readsAChangeForTheKeysThere_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<StoredVice>("expected");
        QTest::newRow("section gone") << QByteArray("[Beer]\nCigarettes=4\n") << current();
        StoredVice changed = current();
        changed.amountText = QStringLiteral("33");
        // perDay=True alone is enough to move the period from 1 to 0, without a perWeek key beside
        // it.
        changed.periodOption = 0;
        QTest::newRow("two keys") << QByteArray("[Smoking]\nCigarettes=33\nperDay=True\n") << changed;
        QTest::newRow("unreadable") << QByteArray("[Smoking]\nDTPicker1=soon\ngAsWeeks=9\nperWeek=maybe\n")
                                    << current();
    }
    void readsAChangeForTheKeysThere()
    {
        QFETCH(QByteArray, text);
        QFETCH(StoredVice, expected);
        const File f(text);
        const SettingsFile file(f.path);
        QVERIFY(ReadStoredViceChange(file, QStringLiteral("Smoking"), current()) == expected);
    }

    void writesEveryKeyInOrder()
    {
        const File f;
        SettingsFile file(f.path);
        WriteStoredVice(file, QStringLiteral("Smoking"), storedSection());
        // No file existed beforehand, so the writer has to create it along with the section
        // header.
        QCOMPARE(f.bytes(), kStoredSection);
    }

    void writesNeitherOptionAsTwoFalses()
    {
        const File f;
        SettingsFile file(f.path);
        StoredVice v = storedSection();
        v.packOption = StoredVice::kNoOption;
        WriteStoredVice(file, QStringLiteral("Smoking"), v);
        QVERIFY(f.bytes().contains("packof20=False\npackof25=False\n"));
        // Reads over current(), whose packOption is 1, so getting kNoOption back shows that the
        // two falses were read, neither kept nor defaulted.
        QVERIFY(ReadStoredVice(file, QStringLiteral("Smoking"), current(), kSmoking, ManualClock(kNow)) == v);
    }
};

QTEST_GUILESS_MAIN(TestViceSettings)
#include "tst_vice_settings.moc"
