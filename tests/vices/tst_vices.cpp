#include "settings/ValueForms.h"
#include "support/FakeViceView.h"
#include "vices/PeriodLength.h"
#include "vices/ViceSwitcher.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

OleDate at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return OleDate::fromDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// One program's worth of vice logic over a settings file in a temporary folder.
struct Rig
{
    QTemporaryDir dir;
    SettingsFile file{dir.filePath(QStringLiteral("stubwatch.ini"))};
    FakeViceView view;
    ViceReactions hooks;
    MeterState state;
    ManualClock clock{at(2003, 7, 12, 21, 50, 29)};
    ViceSwitcher switcher{file, view, state, clock};

    Rig() { view.model = &state; }
    void pick(int index)
    {
        view.index = index;
        hooks.choose(switcher);
    }
    QByteArray fileBytes() const
    {
        QFile f(file.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

class TestVices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void catalogueRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("unitsFrame");
        QTest::addColumn<QString>("slippageCaption");
        QTest::addColumn<QString>("priceFrame");
        QTest::addColumn<QString>("periods");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("packs");     // captions, "" when the pack options are hidden
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("amount");
        QTest::newRow("Smoking") << 0 << "Cigarettes smoked" << "Additional cigarettes smoked" << "Price per pack"
                                 << "per day|per week" << "1|7" << "20|25" << "$3.00" << "No Smoking Stubwatch" << "20";
        QTest::newRow("Beer") << 1 << "Beers drunk" << "Additional beers drunk" << "Price per "
                              << "per day|per week" << "1|7" << "6|24" << "$4.00" << "No Beer Stubwatch" << "6";
        QTest::newRow("Drinking") << 2 << "Drinks consumed" << "Additional drinks consumed" << "Price per bottle"
                                  << "per day|per week" << "1|7" << "10|15" << "$10.00" << "No Drinking Stubwatch"
                                  << "10";
        QTest::newRow("eBay") << 3 << "Auctions won" << "Additional auctions won" << "Price per auction"
                              << "per week|per month" << "7|30" << "" << "$25.00" << "No eBay Stubwatch" << "2";
        QTest::newRow("Lottery tickets") << 4 << "Tickets bought" << "Additional tickets bought" << "Price per ticket"
                                         << "per week|per month" << "7|30" << "1|5" << "$1.00"
                                         << "No Lottery tickets Stubwatch" << "5";
        QTest::newRow("M&Ms") << 5 << "M&&Ms eaten" << "Additional m&&ms eaten" << "Price per bag"
                              << "per day|per week" << "1|7" << "20|40" << "$0.75" << "No M&Ms Stubwatch" << "40";
        QTest::newRow("Nicorette") << 6 << "Pieces chewed" << "Additional pieces chewed" << "Price per box"
                                   << "per day|per week" << "1|7" << "48|108" << "$40.00" << "No Nicorette Stubwatch"
                                   << "10";
        QTest::newRow("Snickers") << 7 << "Bars eaten" << "Additional bars eaten" << "Price per bar"
                                  << "per day|per week" << "1|7" << "1|6" << "$0.75" << "No Snickers Stubwatch" << "2";
        QTest::newRow("Starbucks") << 8 << "Coffees drunk" << "Additional coffees drunk" << "Price per cup"
                                   << "per day|per week" << "1|7" << "" << "$2.50" << "No Starbucks Stubwatch" << "2";
    }
    void catalogueRows()
    {
        QFETCH(int, index);
        QFETCH(QString, unitsFrame);
        QFETCH(QString, slippageCaption);
        QFETCH(QString, priceFrame);
        QFETCH(QString, periods);
        QFETCH(QString, tags);
        QFETCH(QString, packs);
        QFETCH(QString, price);
        QFETCH(QString, window);
        QFETCH(QString, amount);
        Rig r;
        r.switcher.setViceName(kCustomViceName); // the vice being left
        r.pick(index);
        QCOMPARE(r.view.unitsFrame, unitsFrame);
        QCOMPARE(r.view.unitsHeading, QString(ViceCatalogue()[size_t(index)].vice).replace(u'&', QStringLiteral("&&"))
                                          + QStringLiteral(" not ") + ViceCatalogue()[size_t(index)].verb);
        QCOMPARE(r.view.slippageCaption, slippageCaption);
        QCOMPARE(r.view.priceFrame, priceFrame);
        QCOMPARE(r.view.periodCaptions[0] + u'|' + r.view.periodCaptions[1], periods);
        QCOMPARE(r.view.periodTags[0] + u'|' + r.view.periodTags[1], tags);
        QVERIFY(r.view.secondPeriodVisible);
        if (packs.isEmpty()) {
            QVERIFY(!r.view.packVisible[0] && !r.view.packVisible[1]);
        } else {
            QVERIFY(r.view.packVisible[0] && r.view.packVisible[1]);
            QCOMPARE(r.view.packCaptions[0] + u'|' + r.view.packCaptions[1], packs);
        }
        QCOMPARE(r.view.price, price);
        QCOMPARE(r.view.amount, amount);
        QCOMPARE(r.view.slippage, QStringLiteral("0"));
        QCOMPARE(r.view.windowCaption, window);
        QVERIFY(!r.view.editAvailable);
    }

    void switchingBackRestoresTheVice()
    {
        Rig r;
        r.switcher.setViceName(QStringLiteral("Smoking"));
        r.view.date = QDate(2003, 1, 15);
        r.view.time = QTime(8, 30);
        r.view.amount = QStringLiteral("25");
        r.view.slippage = QStringLiteral("3");
        r.view.price = QStringLiteral("$4.10");
        r.view.edited();
        r.view.setPackSelected(1, true);
        r.view.setPeriodSelected(1, true);
        r.state.timeUnit = 3;
        r.state.milestones.unitsMilestones = 35;
        r.state.milestones.unitsMilestoneTime = QStringLiteral("7/12/2003 9:50:29 PM");

        r.pick(1); // Beer, never used: its defaults and a quit moment of now
        QCOMPARE(r.switcher.viceName(), QStringLiteral("Beer"));
        QCOMPARE(r.view.date, QDate(2003, 7, 12));
        QCOMPARE(r.view.time, QTime(21, 50, 29));
        QCOMPARE(r.view.amount, QStringLiteral("6"));
        QCOMPARE(r.view.price, QStringLiteral("$4.00"));
        QVERIFY(r.view.pack[0] && r.view.period[0]);
        QCOMPARE(r.state.milestones.unitsMilestones, 0);
        QCOMPARE(r.state.milestones.unitsMilestoneStep, 20.0);
        QCOMPARE(r.state.milestones.timeMilestoneStep, 300.0);
        QCOMPARE(r.view.timeUnit, 3); // the unit stays what it was when the section has none

        r.pick(0);
        QCOMPARE(r.view.date, QDate(2003, 1, 15));
        QCOMPARE(r.view.time, QTime(8, 30));
        QCOMPARE(r.view.amount, QStringLiteral("25"));
        QCOMPARE(r.view.slippage, QStringLiteral("3"));
        QCOMPARE(r.view.price, QStringLiteral("$4.10"));
        QVERIFY(r.view.pack[1] && !r.view.pack[0]);
        QVERIFY(r.view.period[1] && !r.view.period[0]);
        QCOMPARE(r.state.milestones.unitsMilestones, 35);
        QCOMPARE(r.state.milestones.unitsMilestoneTime, QStringLiteral("7/12/2003 9:50:29 PM"));
        QCOMPARE(r.view.timeUnit, 3);
        QCOMPARE(r.hooks.loads, 2);
    }

    void switchDuringStartUpOnlySetsTheCaption()
    {
        Rig r;
        r.hooks.starting = true;
        r.pick(kCustomViceIndex);
        QCOMPARE(r.view.windowCaption, QStringLiteral("Duri-r-ezare <tm> Stubwatch"));
        QVERIFY(r.view.editAvailable);
        QVERIFY(r.fileBytes().isEmpty());
        QCOMPARE(r.hooks.loads, 0);
    }

    void storedVicesAreReadWhateverTheCase()
    {
        Rig r;
        QFile f(r.file.path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[SMOKING]\ncigarettes = \"15\"\nDTPicker1=1/15/2003\nDTPicker2=8:30:00 AM\ngAsWeeks=9\n"
                "PricePerPack='$2.70'\npackof20=false\npackof25=-1\n");
        f.close();
        r.switcher.setViceName(QStringLiteral("Smoking"));
        r.state.timeUnit = 2;
        r.switcher.ApplyVicePreset(0);
        r.switcher.LoadViceSettings(QString());
        QCOMPARE(r.view.amount, QStringLiteral("15"));
        QCOMPARE(r.view.date, QDate(2003, 1, 15));
        QCOMPARE(r.view.time, QTime(8, 30));
        QCOMPARE(r.view.price, QStringLiteral("$2.70"));
        QVERIFY(!r.view.pack[0] && r.view.pack[1]);
        QCOMPARE(r.state.timeUnit, qint16(2)); // 9 is no unit: the default stands
        QCOMPARE(r.view.timeUnit, 2);
    }

    void emptyValuesKeepOrEmpty()
    {
        Rig r;
        QFile f(r.file.path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Smoking]\nCigarettes=\nPricePerPack=\ngAsWeeks=\ngCigaretteHuzzahs=\ngMoneyHuzzahIncrement=x\n");
        f.close();
        r.switcher.setViceName(QStringLiteral("Smoking"));
        r.state.timeUnit = 4;
        r.state.milestones.unitsMilestones = 7;
        r.switcher.ApplyVicePreset(0);
        r.switcher.LoadViceSettings(QString());
        QCOMPARE(r.view.amount, QStringLiteral("20")); // kept the vice's default put there by the preset
        QCOMPARE(r.view.price, QString());             // applied always
        QCOMPARE(r.view.timeUnit, 4);
        QCOMPARE(r.state.milestones.unitsMilestones, 7);
        QCOMPARE(r.state.milestones.moneyMilestoneStep, 10.0);
    }

    void earlierCustomNamesServeTheCustomVice()
    {
        Rig r;
        r.file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("gCurrentPoison"), QStringLiteral("Custom"));
        r.file.WriteValue(kCustomViceName, QStringLiteral("Cigarettes"), QStringLiteral("7"));
        r.switcher.ApplyVicePreset(-1);
        QCOMPARE(r.switcher.viceName(), kCustomViceName);
        r.switcher.LoadViceSettings(QString());
        QCOMPARE(r.view.amount, QStringLiteral("7"));
        QVERIFY(!r.view.secondPeriodVisible);
    }

    void emptyStoredViceStopsThePreset()
    {
        Rig r;
        r.file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("gCurrentPoison"), QString());
        r.view.unitsFrame = QStringLiteral("before");
        r.switcher.ApplyVicePreset(1);
        QCOMPARE(r.switcher.currentVice().vice, QStringLiteral("Beers"));
        QCOMPARE(r.view.unitsFrame, QStringLiteral("before"));
    }

    void customVice_data()
    {
        QTest::addColumn<QString>("stored");   // key=value lines of the custom section
        QTest::addColumn<QString>("unitsFrame");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("periodTag");
        QTest::addColumn<QString>("packs");
        QTest::addColumn<QString>("price");
        QTest::newRow("defaults") << "" << "Grams consumed" << "per day" << "1" << "" << "50.00";
        QTest::newRow("per week") << "gCurrentperDay=per week" << "Grams consumed" << "per week" << "7" << ""
                                  << "50.00";
        QTest::newRow("a period in words") << "gCurrentperDay=per 2 weeks" << "Grams consumed" << "per 2 weeks"
                                           << "14" << "" << "50.00";
        QTest::newRow("unknown period keeps the tag") << "gCurrentperDay=per moon" << "Grams consumed" << "per moon"
                                                      << "30" << "" << "50.00";
        QTest::newRow("unknown period with its kept length") << "gCurrentperDay=per moon\nPeriodDays=3"
                                                             << "Grams consumed" << "per moon" << "3" << "" << "50.00";
        QTest::newRow("a kept length that is none") << "gCurrentperDay=per moon\nPeriodDays=-2" << "Grams consumed"
                                                    << "per moon" << "30" << "" << "50.00";
        QTest::newRow("the words beat a kept length") << "gCurrentperDay=per year\nPeriodDays=3" << "Grams consumed"
                                                      << "per year" << "365" << "" << "50.00";
        QTest::newRow("twenty a purchase shows two packs") << "gCurrentpackof20=20" << "Grams consumed" << "per day"
                                                           << "1" << "20|1" << "50.00";
        QTest::newRow("cleared noun") << "gCurrentvice=\ngCurrentverb=sniffed & snorted" << "Grams sniffed && snorted"
                                      << "per day" << "1" << "" << "50.00";
        QTest::newRow("price as typed") << "gCurrentPricePerPack=12,5" << "Grams consumed" << "per day" << "1" << ""
                                        << "12,5";
    }
    void customVice()
    {
        QFETCH(QString, stored);
        QFETCH(QString, unitsFrame);
        QFETCH(QString, period);
        QFETCH(QString, periodTag);
        QFETCH(QString, packs);
        QFETCH(QString, price);
        Rig r;
        QFile f(r.file.path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(("[Duri-r-ezare <tm>]\n" + stored + "\n").toUtf8());
        f.close();
        r.pick(kCustomViceIndex);
        QCOMPARE(r.view.unitsFrame, unitsFrame);
        QCOMPARE(r.view.periodCaptions[0], period);
        QCOMPARE(r.view.periodTags[0], periodTag);
        QVERIFY(!r.view.secondPeriodVisible);
        if (packs.isEmpty())
            QVERIFY(!r.view.packVisible[0] && !r.view.packVisible[1]);
        else
            QCOMPARE(r.view.packCaptions[0] + u'|' + r.view.packCaptions[1], packs);
        QCOMPARE(r.view.price, price);
        QCOMPARE(r.view.windowCaption, QStringLiteral("Duri-r-ezare <tm> Stubwatch"));
        QVERIFY(r.view.editAvailable);
    }

    void periodLengths_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("days"); // 0: not understood
        QTest::newRow("listed") << "per week" << 7.0;
        QTest::newRow("an hour") << "per hour" << 1.0 / 24.0;
        QTest::newRow("any case") << "Per Month" << 30.0;
        QTest::newRow("a number of weeks") << "per 2 weeks" << 14.0;
        QTest::newRow("every") << "every 3 days" << 3.0;
        QTest::newRow("a fortnight") << "a fortnight" << 14.0;
        QTest::newRow("months") << "per 6 months" << 180.0;
        QTest::newRow("a fraction") << "per 1.5 days" << 1.5;
        QTest::newRow("blanks") << "  per   2  years " << 730.0;
        QTest::newRow("said alone") << "weekly" << 7.0;
        QTest::newRow("unknown unit") << "per moon" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("zero") << "per 0 days" << 0.0;
        QTest::newRow("signed") << "per -2 days" << 0.0;
        QTest::newRow("no unit") << "per 2" << 0.0;
        QTest::newRow("exponent") << "per 1e3 days" << 0.0;
        QTest::newRow("more words") << "per 2 weeks or so" << 0.0;
    }
    void periodLengths()
    {
        QFETCH(QString, caption);
        QFETCH(double, days);
        const std::optional<double> length = PeriodLengthInDays(caption);
        QCOMPARE(length.value_or(0.0), days);
    }

    void periodLengthInWords_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<QString>("words");
        QTest::newRow("an hour") << 1.0 / 24.0 << "1 hour";
        QTest::newRow("hours") << 0.25 << "6 hours";
        QTest::newRow("a day") << 1.0 << "1 day";
        QTest::newRow("days") << 14.0 << "14 days";
        QTest::newRow("part of a day") << 1.5 << "1.5 days";
        QTest::newRow("a year") << 365.0 << "365 days";
    }
    void periodLengthInWords()
    {
        QFETCH(double, days);
        QFETCH(QString, words);
        QCOMPARE(DescribePeriodLength(days), words);
    }

    void editorOpensWithTheStoredDefinition()
    {
        Rig r;
        CustomViceEditorLogic editor(r.switcher, r.file, r.view);
        r.hooks.listenTo(editor);
        r.switcher.setViceName(kCustomViceName);
        const CustomViceFields f = editor.open();
        QCOMPARE(QStringList({f.vice, f.verb, f.quantity, f.period, f.container, f.packSize, f.price}),
                 QStringList({"Grams", "consumed", "1", "per day", "gram", "1", "50.00"}));
        QCOMPARE(CustomViceEditorLogic::quantityLabel(f.container), QStringLiteral("Quantity per gram"));
        QVERIFY(r.fileBytes().isEmpty()); // opening (and so Cancel) stores nothing
    }

    void editorOkStoresAndReloadsTheCustomVice()
    {
        Rig r;
        // The last shutdown left Smoking current; this run switched to the custom vice.
        r.file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("gCurrentPoison"), QStringLiteral("Smoking"));
        r.pick(kCustomViceIndex);
        r.view.date = QDate(2003, 1, 15);
        r.view.time = QTime(8, 30);
        r.view.edited();
        CustomViceEditorLogic editor(r.switcher, r.file, r.view);
        r.hooks.listenTo(editor);
        CustomViceFields f = editor.open();
        f.vice = QStringLiteral("Bottles");
        f.verb = QStringLiteral("drunk");
        f.period = QStringLiteral("per week");
        f.quantity = QStringLiteral("3");
        f.price = QStringLiteral("$10.00");
        editor.ok(f);
        QCOMPARE(r.switcher.viceName(), kCustomViceName);
        QCOMPARE(r.view.unitsFrame, QStringLiteral("Bottles drunk"));
        QCOMPARE(r.view.periodCaptions[0], QStringLiteral("per week"));
        QCOMPARE(r.view.periodTags[0], QStringLiteral("7"));
        QVERIFY(r.view.period[0]);
        QCOMPARE(r.view.amount, QStringLiteral("3"));
        QCOMPARE(r.view.price, QStringLiteral("$10.00"));
        QCOMPARE(r.view.date, QDate(2003, 1, 15)); // its own quit moment, saved and reloaded
        QCOMPARE(r.view.time, QTime(8, 30));
        QCOMPARE(r.hooks.loads, 2); // the pick, then OK
        QCOMPARE(r.hooks.soundsPaused, std::optional<bool>(false));
        QCOMPARE(r.file.ReadValue(kCustomViceName, QStringLiteral("gCurrentquantity"), QString()), QStringLiteral("3"));
        QCOMPARE(r.file.ReadValue(kCustomViceName, QStringLiteral("gCurrentperWeek"), QStringLiteral("absent")),
                 QStringLiteral("absent"));
    }

    void saveWritesEveryKeyInOrder()
    {
        Rig r;
        r.view.date = QDate(2003, 1, 15);
        r.view.time = QTime(8, 30);
        r.view.amount = QStringLiteral("20");
        r.view.slippage = QStringLiteral("0");
        r.view.price = QStringLiteral("$2.70");
        r.view.edited();
        r.state.milestones.timeMilestoneStep = 86400;
        r.switcher.SaveViceSettings();
        const QString text = QString::fromUtf8(r.fileBytes());
        const QStringList keys = {"DTPicker1=2003-01-15", "DTPicker2=08:30:00", "Cigarettes=20", "Slippage=0",
                                  "packof20=True", "packof25=False", "perDay=True", "perWeek=False",
                                  "PricePerPack=$2.70", "gAsWeeks=1", "gCigaretteHuzzahs=0", "gMoneyHuzzahs=0",
                                  "gTimeHuzzahs=0", "gCigaretteHuzzahTime=", "gMoneyHuzzahTime=", "gTimeHuzzahTime=",
                                  "gCigaretteHuzzahIncrement=0", "gMoneyHuzzahIncrement=0",
                                  "gTimeHuzzahIncrement=86400", "gTimeHuzzahDisplay="};
        qsizetype at = text.indexOf(QStringLiteral("[Smoking]"));
        QVERIFY(at >= 0);
        for (const QString &k : keys) {
            const qsizetype next = text.indexOf(u'\n' + k, at);
            QVERIFY2(next > at, qPrintable(k));
            at = next;
        }
    }
};

QTEST_GUILESS_MAIN(TestVices)
#include "tst_vices.moc"
