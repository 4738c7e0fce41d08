/*
 * Runs the logic for switching between vices with a fake view and a clock set by hand, so that
 * stored text, model and shown values can be compared directly. Picking a vice stores the values
 * of the one being left under a section with its name, applies the chosen vice's preset, and then
 * loads what its own section holds over those defaults. The model keeps what is counted and the
 * view records what would be shown. Further tests cover the wording of periods, the custom vice's
 * editor and the order of the saved keys.
 */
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
    // Members are built in the order they stand: file needs the folder's path, and switcher is
    // made from four members above it, so it stays last. Destruction runs the other way, and the
    // folder is removed after everything that used it.
    QTemporaryDir dir;
    SettingsFile file{dir.filePath(QStringLiteral("stubwatch.ini"))};
    FakeViceView view;
    ViceReactions hooks;
    MeterModel model;
    // The moment a vice without a stored quit date takes as its own; tests compare against
    // 2003-07-12 21:50:29.
    ManualClock clock{at(2003, 7, 12, 21, 50, 29)};
    ViceSwitcher switcher{file, view, model, clock};

    void pick(int index) { hooks.choose(switcher, index); }
    // The days the two periods count, as "1|7".
    QString periodDays() const
    {
        const auto &d = model.vice().periodDays;
        return QString::number(d[0]) + u'|' + QString::number(d[1]);
    }
    // The user's edits, as the window takes them into the model.
    void enter(const QDate &date, const QTime &time, const QString &amount = QStringLiteral("20"),
               const QString &slippage = QStringLiteral("0"), const QString &price = QStringLiteral("$2.70"))
    {
        // Starts from a copy of the entries already held, so that whatever the five fields below
        // do not cover is kept.
        QuitEntries e = model.quit().entered;
        e.quitDate = date;
        e.quitTime = time;
        e.amountText = amount;
        e.slippageText = slippage;
        e.priceText = price;
        model.setEntries(e);
    }
    QByteArray fileBytes() const
    {
        // A file that does not exist gives empty bytes, which the tests read as nothing stored.
        QFile f(file.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

class TestVices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Values that are formatted or read by the default locale would otherwise follow the machine's
    // settings.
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
        // Here the two periods are a week and a month, 7 and 30 days, and the empty packs text
        // expects the pack options hidden.
        QTest::newRow("eBay") << 3 << "Auctions won" << "Additional auctions won" << "Price per auction"
                              << "per week|per month" << "7|30" << "" << "$25.00" << "No eBay Stubwatch" << "2";
        QTest::newRow("Lottery tickets") << 4 << "Tickets bought" << "Additional tickets bought" << "Price per ticket"
                                         << "per week|per month" << "7|30" << "1|5" << "$1.00"
                                         << "No Lottery tickets Stubwatch" << "5";
        // A single & in a Qt caption marks a shortcut letter and is not drawn, so the captions
        // double it; the window title takes it as it is.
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
        // With the custom vice as the one being left, its values go to the custom section and the
        // picked vice has no section yet. Row 0 would otherwise leave and enter the same vice,
        // since a new switcher stands on Smoking.
        r.switcher.setViceName(kCustomViceName); // the vice being left
        r.pick(index);
        const ViceLook &look = r.view.vice;
        QCOMPARE(look.unitsFrameCaption, unitsFrame);
        // The heading is put together from the catalogue as noun, "not" and verb, for Beer "Beers
        // not drunk", with an ampersand in the noun doubled.
        QCOMPARE(r.model.vice().unitsHeading,
                 QString(ViceCatalogue()[size_t(index)].vice).replace(u'&', QStringLiteral("&&"))
                     + QStringLiteral(" not ") + ViceCatalogue()[size_t(index)].verb);
        QCOMPARE(look.slippageCaption, slippageCaption);
        QCOMPARE(look.priceFrameCaption, priceFrame);
        QCOMPARE(look.periodCaptions[0] + u'|' + look.periodCaptions[1], periods);
        QCOMPARE(r.periodDays(), tags);
        QVERIFY(look.secondPeriodVisible);
        if (packs.isEmpty()) {
            QVERIFY(!look.packsVisible);
        } else {
            QVERIFY(look.packsVisible);
            QCOMPARE(look.packCaptions[0] + u'|' + look.packCaptions[1], packs);
        }
        QCOMPARE(r.view.details.priceText, price);
        QCOMPARE(r.view.details.amountText, amount);
        QCOMPARE(r.view.details.slippageText, QStringLiteral("0"));
        QCOMPARE(look.windowCaption, window);
        QVERIFY(!look.editAvailable);
    }

    void switchingBackRestoresTheVice()
    {
        Rig r;
        r.switcher.setViceName(QStringLiteral("Smoking"));
        r.enter(QDate(2003, 1, 15), QTime(8, 30), QStringLiteral("25"), QStringLiteral("3"), QStringLiteral("$4.10"));
        // The second pack and the second period differ from the first options that Beer shows, so
        // their return after two switches proves that they were stored.
        r.model.choosePack(1);
        r.model.choosePeriod(1);
        r.model.setTimeUnit(3);
        MilestoneState records;
        records.unitsMilestones = 35;
        records.unitsMilestoneTime = QStringLiteral("7/12/2003 9:50:29 PM");
        r.model.recordMilestones(records);

        r.pick(1); // Beer, never used: its defaults and a quit moment of now
        // A reference into the view, so it follows every later pick: after pick(0) the same name
        // gives Smoking's values.
        const StoredVice &shown = r.view.details;
        QCOMPARE(r.switcher.viceName(), QStringLiteral("Beer"));
        QCOMPARE(shown.quitDate, QDate(2003, 7, 12));
        QCOMPARE(shown.quitTime, QTime(21, 50, 29));
        QCOMPARE(shown.amountText, QStringLiteral("6"));
        QCOMPARE(shown.priceText, QStringLiteral("$4.00"));
        QVERIFY(shown.packOption == 0 && shown.periodOption == 0);
        // Records belong to a vice: Smoking's 35 must not show up under Beer, which starts at 0
        // with the default steps 20 and 300.
        QCOMPARE(r.model.milestones().unitsMilestones, 0);
        QCOMPARE(r.model.milestones().unitsMilestoneStep, 20.0);
        QCOMPARE(r.model.milestones().timeMilestoneStep, 300.0);
        QCOMPARE(shown.timeUnit, 3); // the unit stays what it was when the section has none

        r.pick(0);
        QCOMPARE(shown.quitDate, QDate(2003, 1, 15));
        QCOMPARE(shown.quitTime, QTime(8, 30));
        QCOMPARE(shown.amountText, QStringLiteral("25"));
        QCOMPARE(shown.slippageText, QStringLiteral("3"));
        QCOMPARE(shown.priceText, QStringLiteral("$4.10"));
        QCOMPARE(shown.packOption, 1);
        QCOMPARE(shown.periodOption, 1);
        QCOMPARE(r.model.milestones().unitsMilestones, 35);
        QCOMPARE(r.model.milestones().unitsMilestoneTime, QStringLiteral("7/12/2003 9:50:29 PM"));
        QCOMPARE(shown.timeUnit, 3);
        QVERIFY(r.model.quit().entered == static_cast<const QuitEntries &>(shown)); // the model holds what is shown
        QCOMPARE(r.hooks.loads, 2);
    }

    void switchDuringStartUpOnlySetsTheCaption()
    {
        Rig r;
        // While starting is set, a choice changes the captions but neither stores the vice being
        // left nor loads the new one. A store at this point would write the model's initial values
        // before the user's have been read.
        r.hooks.starting = true;
        r.pick(kCustomViceIndex);
        QCOMPARE(r.view.vice.windowCaption, QStringLiteral("Duri-r-ezare <tm> Stubwatch"));
        QVERIFY(r.view.vice.editAvailable);
        QVERIFY(r.fileBytes().isEmpty());
        QCOMPARE(r.hooks.loads, 0);
    }

    void storedVicesAreReadWhateverTheCase()
    {
        Rig r;
        QFile f(r.file.path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Section and key names are matched without regard to case, single or double quotes around
        // a value are dropped, and the date and time are in US form, although saving writes them
        // as 2003-01-15 and 08:30:00.
        f.write("[SMOKING]\ncigarettes = \"15\"\nDTPicker1=1/15/2003\nDTPicker2=8:30:00 AM\ngAsWeeks=9\n"
                "PricePerPack='$2.70'\npackof20=false\npackof25=-1\n");
        f.close();
        r.switcher.setViceName(QStringLiteral("Smoking"));
        // Set to something other than 1, the unit a new model has, so that keeping it can be told
        // from falling back to 1 when the stored 9 is refused.
        r.model.setTimeUnit(2);
        r.switcher.ApplyVicePreset(0);
        r.switcher.LoadViceSettings(QString());
        const StoredVice &shown = r.view.details;
        QCOMPARE(shown.amountText, QStringLiteral("15"));
        QCOMPARE(shown.quitDate, QDate(2003, 1, 15));
        QCOMPARE(shown.quitTime, QTime(8, 30));
        QCOMPARE(shown.priceText, QStringLiteral("$2.70"));
        // packof20 is false and packof25 is -1, which counts as true: option 1, the second pack,
        // and a size of 25.
        QCOMPARE(shown.packOption, 1);
        QCOMPARE(r.model.quit().packSize, 25.0);
        QCOMPARE(r.model.timeUnit(), qint16(2)); // 9 is no unit: the default stands
        QCOMPARE(shown.timeUnit, 2);
    }

    void emptyValuesKeepOrEmpty()
    {
        Rig r;
        QFile f(r.file.path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Smoking]\nCigarettes=\nPricePerPack=\ngAsWeeks=\ngCigaretteHuzzahs=\ngMoneyHuzzahIncrement=x\n");
        f.close();
        r.switcher.setViceName(QStringLiteral("Smoking"));
        r.model.setTimeUnit(4);
        MilestoneState records;
        records.unitsMilestones = 7;
        r.model.recordMilestones(records);
        // The preset has to run before the load: it puts 20 in the amount, and the load leaves
        // that in place because the stored value is empty.
        r.switcher.ApplyVicePreset(0);
        r.switcher.LoadViceSettings(QString());
        QCOMPARE(r.view.details.amountText, QStringLiteral("20")); // kept the vice's default put there by the preset
        QCOMPARE(r.view.details.priceText, QString());             // applied always
        QCOMPARE(r.view.details.timeUnit, 4);
        QCOMPARE(r.model.milestones().unitsMilestones, 7);
        // The empty count above leaves the 7 in place, but a step that is no number is set to the
        // default 10.
        QCOMPARE(r.model.milestones().moneyMilestoneStep, 10.0);
    }

    void earlierCustomNamesServeTheCustomVice()
    {
        Rig r;
        r.file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("gCurrentPoison"), QStringLiteral("Custom"));
        r.file.WriteValue(kCustomViceName, QStringLiteral("Cigarettes"), QStringLiteral("7"));
        // Index -1 names no row, so the vice comes from gCurrentPoison in the file, where "Custom"
        // is taken as an earlier name of the custom vice.
        r.switcher.ApplyVicePreset(-1);
        QCOMPARE(r.switcher.viceName(), kCustomViceName);
        r.switcher.LoadViceSettings(QString());
        QCOMPARE(r.view.details.amountText, QStringLiteral("7"));
        QVERIFY(!r.view.vice.secondPeriodVisible);
    }

    void emptyStoredViceStopsThePreset()
    {
        Rig r;
        r.file.WriteValue(QStringLiteral("stubwatch"), QStringLiteral("gCurrentPoison"), QString());
        r.view.vice.unitsFrameCaption = QStringLiteral("before");
        // With an empty stored name the preset takes over row 1 as the current vice and then stops
        // before the captions are shown, so the marker text stays.
        r.switcher.ApplyVicePreset(1);
        QCOMPARE(r.switcher.currentVice().vice, QStringLiteral("Beers"));
        QCOMPARE(r.view.vice.unitsFrameCaption, QStringLiteral("before"));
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
        // The caption's own words decide first, then a positive PeriodDays, and without either the
        // expected length is 30: "per year" gives 365 in spite of a 3, and -2 is refused.
        QTest::newRow("unknown period with its kept length") << "gCurrentperDay=per moon\nPeriodDays=3"
                                                             << "Grams consumed" << "per moon" << "3" << "" << "50.00";
        QTest::newRow("a kept length that is none") << "gCurrentperDay=per moon\nPeriodDays=-2" << "Grams consumed"
                                                    << "per moon" << "30" << "" << "50.00";
        QTest::newRow("the words beat a kept length") << "gCurrentperDay=per year\nPeriodDays=3" << "Grams consumed"
                                                      << "per year" << "365" << "" << "50.00";
        // A stored 20 makes the pack options visible, captioned 20 and 1; without a stored size
        // they stay hidden.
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
        // The vice being left is Smoking, so storing it leaves the custom section written above
        // untouched.
        r.pick(kCustomViceIndex);
        const ViceLook &look = r.view.vice;
        QCOMPARE(look.unitsFrameCaption, unitsFrame);
        QCOMPARE(look.periodCaptions[0], period);
        QCOMPARE(QString::number(r.model.vice().periodDays[0]), periodTag);
        QVERIFY(!look.secondPeriodVisible);
        if (packs.isEmpty())
            QVERIFY(!look.packsVisible);
        else
            QCOMPARE(look.packCaptions[0] + u'|' + look.packCaptions[1], packs);
        QCOMPARE(r.view.details.priceText, price);
        QCOMPARE(look.windowCaption, QStringLiteral("Duri-r-ezare <tm> Stubwatch"));
        QVERIFY(look.editAvailable);
    }

    void periodLengths_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("days"); // 0: not understood
        QTest::newRow("listed") << "per week" << 7.0;
        QTest::newRow("an hour") << "per hour" << 1.0 / 24.0;
        QTest::newRow("any case") << "Per Month" << 30.0;
        // The number multiplies the unit: 2 x 7 days here, 6 x 30 for months, 2 x 365 for years.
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
        // A caption that is not understood gives no value, which value_or turns into the 0 of the
        // table; no accepted period has length 0.
        QCOMPARE(length.value_or(0.0), days);
    }

    void periodLengthInWords_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<QString>("words");
        // Lengths below a day are told in hours, 0.25 x 24 = 6, and from a day on in days, with
        // the singular for exactly 1.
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
        CustomViceEditorLogic editor(r.switcher, r.file);
        r.hooks.listenTo(editor);
        // Only the name is set, with no load and no save, so the file check at the end sees what
        // opening alone does.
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
        // Put in the model only; OK has to save them before it reloads the vice, or the reload
        // would not bring them back.
        r.model.setQuitDate(QDate(2003, 1, 15));
        r.model.setQuitTime(QTime(8, 30));
        CustomViceEditorLogic editor(r.switcher, r.file);
        r.hooks.listenTo(editor);
        CustomViceFields f = editor.open();
        f.vice = QStringLiteral("Bottles");
        f.verb = QStringLiteral("drunk");
        f.period = QStringLiteral("per week");
        f.quantity = QStringLiteral("3");
        f.price = QStringLiteral("$10.00");
        editor.ok(f);
        // The stored gCurrentPoison still says Smoking, and a reload that took the name from there
        // would leave the custom vice.
        QCOMPARE(r.switcher.viceName(), kCustomViceName);
        QCOMPARE(r.view.vice.unitsFrameCaption, QStringLiteral("Bottles drunk"));
        QCOMPARE(r.view.vice.periodCaptions[0], QStringLiteral("per week"));
        QCOMPARE(r.model.vice().periodDays[0], 7.0);
        QCOMPARE(r.model.quit().periodDays, 7.0);
        const StoredVice &shown = r.view.details;
        QCOMPARE(shown.periodOption, 0);
        QCOMPARE(shown.amountText, QStringLiteral("3"));
        QCOMPARE(shown.priceText, QStringLiteral("$10.00"));
        QCOMPARE(shown.quitDate, QDate(2003, 1, 15)); // its own quit moment, saved and reloaded
        QCOMPARE(shown.quitTime, QTime(8, 30));
        QCOMPARE(r.hooks.loads, 2); // the pick, then OK
        // An optional that is still empty would fail too: a sound state must have been reported,
        // and the last one is not paused.
        QCOMPARE(r.hooks.soundsPaused, std::optional<bool>(false));
        QCOMPARE(r.file.ReadValue(kCustomViceName, QStringLiteral("gCurrentquantity"), QString()), QStringLiteral("3"));
        // The fallback text tells a missing key from one that is stored empty.
        QCOMPARE(r.file.ReadValue(kCustomViceName, QStringLiteral("gCurrentperWeek"), QStringLiteral("absent")),
                 QStringLiteral("absent"));
    }

    void saveWritesEveryKeyInOrder()
    {
        Rig r;
        r.enter(QDate(2003, 1, 15), QTime(8, 30));
        MilestoneState records;
        // A step is saved as it was recorded: the other two are written as 0, the value in a new
        // MilestoneState, and saving does not put the default steps in their place.
        records.timeMilestoneStep = 86400;
        r.model.recordMilestones(records);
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
            // The line feed in front ties the match to the start of a line, and searching from the
            // last hit enforces the order. A missing key gives -1, which fails the check that next
            // lies beyond at.
            const qsizetype next = text.indexOf(u'\n' + k, at);
            QVERIFY2(next > at, qPrintable(k));
            at = next;
        }
    }
};

QTEST_GUILESS_MAIN(TestVices)
#include "tst_vices.moc"
