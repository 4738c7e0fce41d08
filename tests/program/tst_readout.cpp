// What the window shows of the meters is what a screen reader reads, and text the user typed is
// shown as typed.

#include "support/ProgramRig.h"
#include "ui/OdometerWidget.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QLabel>
#include <QLocale>
#include <QTest>

namespace {

const QByteArray kPastQuit = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\n"
                             "[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\n";

QAccessibleInterface *reader(QObject *o) { return QAccessible::queryAccessibleInterface(o); }
QString readName(QObject *o) { return reader(o)->text(QAccessible::Name); }

// Whether a relation of this kind joins from to to.
bool related(QObject *from, QAccessible::Relation kind, QObject *to)
{
    const auto relations = reader(from)->relations(kind);
    return std::any_of(relations.begin(), relations.end(), [to](const auto &r) { return r.first->object() == to; });
}

} // namespace

class TestReadout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each figure is read as shown, named by its heading, and read anew as it changes.
    void figuresAreReadAsShown_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("heading");
        QTest::newRow("time") << "timeResult" << "timeHeading";
        QTest::newRow("units") << "unitsResult" << "unitsHeading";
        QTest::newRow("money") << "moneyResult" << "moneyHeading";
        QTest::newRow("milestones") << "lastMilestones" << "milestonesHeading";
    }
    void figuresAreReadAsShown()
    {
        QFETCH(QString, reading);
        QFETCH(QString, heading);
        ProgramRig r(kPastQuit);
        r.find<QCheckBox>("metersBox")->click(); // the figures in words
        QLabel *label = r.find<QLabel>(reading.toLatin1().constData());
        QLabel *title = r.find<QLabel>(heading.toLatin1().constData());
        r.parts().engine().MeterTick();
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(readName(label), label->text());
        QVERIFY(related(label, QAccessible::Label, title));
        QVERIFY(related(title, QAccessible::Labelled, label));
        const QString before = label->text();
        r.clock.advanceSeconds(40 * 86400);
        r.parts().engine().MeterTick();
        QVERIFY(label->text() != before);
        QCOMPARE(readName(label), label->text());
    }

    // The counters are read as their figure too, named by the heading while they are shown.
    void countersAreReadAsTheirFigure_data()
    {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("words");
        QTest::newRow("time") << "timeCounter" << "timeHeading" << "timeResult";
        QTest::newRow("units") << "unitsCounter" << "unitsHeading" << "unitsResult";
        QTest::newRow("money") << "moneyCounter" << "moneyHeading" << "moneyResult";
    }
    void countersAreReadAsTheirFigure()
    {
        QFETCH(QString, counter);
        QFETCH(QString, heading);
        QFETCH(QString, words);
        ProgramRig r(kPastQuit);
        r.parts().engine().MeterTick();
        auto *odometer = r.find<OdometerWidget>(counter.toLatin1().constData());
        QLabel *title = r.find<QLabel>(heading.toLatin1().constData());
        QCOMPARE(readName(odometer), odometer->valueText());
        QVERIFY(related(odometer, QAccessible::Label, title));
        QVERIFY(related(title, QAccessible::Labelled, odometer));
        r.find<QCheckBox>("metersBox")->click();
        QVERIFY(related(title, QAccessible::Labelled, r.find<QLabel>(words.toLatin1().constData())));
        QVERIFY(!related(title, QAccessible::Labelled, odometer));
    }

    // A noun of the user's own shows, and is read, exactly as typed.
    void userTextShowsAsTyped_data()
    {
        QTest::addColumn<QString>("noun");
        QTest::newRow("markup") << "<b>Grams";
        QTest::newRow("less than") << "a <b";
        QTest::newRow("entity") << "&lt;3";
        QTest::newRow("ampersand") << "M&Ms";
    }
    void userTextShowsAsTyped()
    {
        QFETCH(QString, noun);
        const QByteArray n = noun.toUtf8();
        ProgramRig r("[stubwatch]\nFirstStarted=x\ngCurrentPoison=Duri-r-ezare <tm>\n[Duri-r-ezare <tm>]\ngCurrentvice="
                     + n + "\ngCurrentcontainer=" + n + "\ngCurrentpackof20=" + n + "\ngCurrentperDay=" + n
                     + "\nDTPicker1=2003-01-15\n");
        r.find<QCheckBox>("metersBox")->click();
        r.parts().engine().MeterTick();
        const std::pair<const char *, QString> shown[] = {
            {"unitsHeading", noun + QStringLiteral(" not consumed")},
            {"lastMilestones", noun + QStringLiteral(" not consumed: ")},
            {"slippageLabel", QStringLiteral("Additional ") + noun.toLower() + QStringLiteral(" consumed")},
        };
        for (const auto &[name, text] : shown) {
            QLabel *label = r.find<QLabel>(name);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY2(readName(label).startsWith(text), qPrintable(QStringLiteral("%1: %2").arg(name, readName(label))));
        }
        // The buttons and the frame show the words too, never an "&" taken for a mnemonic mark.
        const std::pair<const char *, QString> buttons[] = {
            {"firstPackOption", noun}, {"firstPeriodOption", noun}, {"priceFrame", QStringLiteral("Price per ") + noun},
            {"priceField", QStringLiteral("Price per ") + noun}};
        for (const auto &[name, text] : buttons)
            QCOMPARE(readName(r.find<QWidget>(name)), text);
    }

    // The quit details' fields are named by the frames they sit in, as the frames read for the
    // vice chosen now.
    void fieldsAreNamedByTheirFrames()
    {
        ProgramRig r(kPastQuit);
        auto *vices = r.find<QComboBox>("viceList");
        const std::tuple<QString, QString, QString> rows[] = {
            {QStringLiteral("Smoking"), QStringLiteral("Cigarettes smoked"), QStringLiteral("Price per pack")},
            {QStringLiteral("Beer"), QStringLiteral("Beers drunk"), QStringLiteral("Price per ")},
            {QStringLiteral("M&Ms"), QStringLiteral("M&Ms eaten"), QStringLiteral("Price per bag")},
        };
        for (const auto &[vice, amount, price] : rows) {
            vices->setCurrentIndex(vices->findText(vice));
            QCOMPARE(readName(r.find<QWidget>("amountField")), amount);
            QCOMPARE(readName(r.find<QWidget>("priceField")), price);
        }
    }

    // Each fold button tells what a press does now, the two of them alike in no state.
    void foldButtonsSayWhatTheyDo()
    {
        ProgramRig r(kPastQuit); // narrow and short
        auto *width = r.find<QToolButton>("widthButton");
        auto *height = r.find<QToolButton>("heightButton");
        auto said = [&] {
            return QStringList{reader(width)->text(QAccessible::Description), reader(height)->text(QAccessible::Description)};
        };
        QCOMPARE(said(), QStringList({"Shows the quit details.", "Shows the milestones, options and hotpaste key."}));
        width->click();
        height->click();
        QCOMPARE(said(), QStringList({"Hides the quit details.", "Hides the milestones, options and hotpaste key."}));
        width->click();
        QCOMPARE(said(), QStringList({"Shows the quit details.", "Hides the milestones, options and hotpaste key."}));
    }

    // A drop-down list is read as the entry it shows; a label tells what the list is for.
    void listsAreNamedForTheirPurpose_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("purpose");
        QTest::newRow("time unit") << "timeUnitList" << "Show time as";
        QTest::newRow("vice") << "viceList" << "Choose Vice:";
    }
    void listsAreNamedForTheirPurpose()
    {
        QFETCH(QString, list);
        QFETCH(QString, purpose);
        ProgramRig r(kPastQuit);
        auto *box = r.find<QComboBox>(list.toLatin1().constData());
        const auto labels = reader(box)->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), purpose);
        QVERIFY(related(labels.first().first->object(), QAccessible::Labelled, box));
    }
};

QTEST_MAIN(TestReadout)
#include "tst_readout.moc"
