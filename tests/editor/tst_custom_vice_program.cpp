// The custom vice editor as the program runs it: opened by the Edit button over the window's
// figures, and what its OK leaves behind for the next start.

#include "support/ProgramRig.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QByteArray kCustomCurrent = "[stubwatch]\nFirstStarted=x\ngCurrentPoison=Duri-r-ezare <tm>\n"
                                  "[Duri-r-ezare <tm>]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\n";

// Runs act on the editor once it shows; act closes it.
void onEditor(const std::function<void(QDialog &)> &act)
{
    QTimer::singleShot(0, [act] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d) {
            onEditor(act);
            return;
        }
        act(*d);
    });
}

QString field(QDialog &d, const char *name) { return named<QLineEdit>(d, name)->text(); }

// What a user sees of the custom vice: the inputs and the figures.
QStringList shown(Program &p)
{
    ProgramParts{p}.engine().MeterTick();
    MainWindow &w = p.window();
    return {named<QLineEdit>(w, "amountField")->text(), named<QLineEdit>(w, "priceField")->text(),
            named<QRadioButton>(w, "secondPackOption")->isChecked() ? QStringLiteral("second pack")
                                                                   : QStringLiteral("first pack"),
            named<QLabel>(w, "unitsResult")->text(), named<QLabel>(w, "moneyResult")->text()};
}

} // namespace

class TestCustomViceProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Amount and price typed in the window, then Edit... and OK untouched: the editor shows them,
    // and neither the window, its figures nor the file change.
    void okWithoutAnEditChangesNoFigure_data()
    {
        QTest::addColumn<QByteArray>("definition"); // the custom vice's stored words
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("secondPack");
        QTest::newRow("defaults stored") << QByteArray() << "7" << "2.50" << false;
        QTest::newRow("other figures stored") << QByteArray("gCurrentquantity=12\ngCurrentPricePerPack=$7.25\n")
                                              << "3" << "$10.00" << false;
        QTest::newRow("the stored ones typed again") << QByteArray("gCurrentquantity=12\ngCurrentPricePerPack=$7.25\n")
                                                     << "12" << "$7.25" << false;
        QTest::newRow("the second pack chosen") << QByteArray("gCurrentpackof20=20\n") << "5" << "4.00" << true;
    }
    void okWithoutAnEditChangesNoFigure()
    {
        QFETCH(QByteArray, definition);
        QFETCH(QString, amount);
        QFETCH(QString, price);
        QFETCH(bool, secondPack);
        ProgramRig r(kCustomCurrent + definition);
        r.find<QLineEdit>("amountField")->setText(amount);
        r.find<QLineEdit>("priceField")->setText(price);
        if (secondPack)
            r.find<QRadioButton>("secondPackOption")->setChecked(true);
        const QStringList before = shown(*r.program);

        QString editorAmount, editorPrice;
        onEditor([&](QDialog &d) {
            editorAmount = field(d, "quantityField");
            editorPrice = field(d, "priceField");
            named<QPushButton>(d, "okButton")->click();
        });
        r.find<QPushButton>("editButton")->click();

        QCOMPARE(editorAmount, amount);
        QCOMPARE(editorPrice, price);
        QCOMPARE(shown(*r.program), before);
        QCOMPARE(r.read(kCustomViceName, QStringLiteral("Cigarettes")), amount);
        QCOMPARE(r.read(kCustomViceName, QStringLiteral("PricePerPack")), price);
        QCOMPARE(r.read(kCustomViceName, QStringLiteral("gCurrentquantity")), amount);
        QCOMPARE(r.read(kCustomViceName, QStringLiteral("gCurrentPricePerPack")), price);
    }

    // A period typed in the editor counts the same after a restart as right after OK, and one
    // the program does not understand is said so in the editor, with the length it counts.
    void aTypedPeriodCountsTheSameAfterARestart_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("note");
        QTest::newRow("listed") << "per week" << "";
        QTest::newRow("a fortnight") << "per fortnight" << "";
        QTest::newRow("per 2 weeks") << "per 2 weeks" << "";
        QTest::newRow("not understood") << "per moon" << "Unknown period: counts as 1 day";
    }
    void aTypedPeriodCountsTheSameAfterARestart()
    {
        QFETCH(QString, period);
        QFETCH(QString, note);
        ProgramRig r(kCustomCurrent);
        QString noteShown = QStringLiteral("(not looked at)");
        onEditor([&](QDialog &d) {
            QComboBox *list = named<QComboBox>(d, "periodList");
            list->setFocus();
            list->lineEdit()->selectAll();
            QTest::keyClicks(list->lineEdit(), period);
            auto *shownNote = named<QLabel>(d, "periodNote");
            noteShown = shownNote->isHidden() ? QString() : shownNote->text();
            named<QPushButton>(d, "okButton")->click();
        });
        r.find<QPushButton>("editButton")->click();
        QCOMPARE(noteShown, note);
        QCOMPARE(r.find<QRadioButton>("firstPeriodOption")->text(), period);
        const QStringList afterOk = shown(*r.program);
        QVERIFY2(afterOk.at(3) != QLatin1String("0"), qPrintable(afterOk.join(u'|')));
        r.program->unload();

        ProgramServices services{&r.file, &r.clock, nullptr, nullptr};
        services.skinFolders = {ShippedSkinsFolder()};
        Program again(services);
        again.startUp();
        QCOMPARE(shown(again), afterOk);
    }

    // A period not understood, in a file without its length (written by hand, or before lengths
    // were kept), counts the same after a switch from another vice as after a start, and the
    // editor says what it counts.
    void aPeriodWithoutALengthCountsTheSameAfterASwitchAndARestart()
    {
        const QByteArray custom = "[Duri-r-ezare <tm>]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\n"
                                  "gCurrentperDay=per moon\nCigarettes=3\n";
        ProgramRig r("[stubwatch]\nFirstStarted=x\ngCurrentPoison=Smoking\n" + custom);
        auto *vices = r.find<QComboBox>("viceList");
        QCOMPARE(vices->currentText(), QStringLiteral("Smoking"));
        vices->setCurrentIndex(kCustomViceIndex);
        const QStringList afterSwitch = shown(*r.program);
        QString note;
        onEditor([&](QDialog &d) {
            note = named<QLabel>(d, "periodNote")->text();
            d.reject();
        });
        r.find<QPushButton>("editButton")->click();
        QCOMPARE(note, QStringLiteral("Unknown period: counts as 30 days"));
        r.program->unload();

        ProgramServices services{&r.file, &r.clock, nullptr, nullptr};
        services.skinFolders = {ShippedSkinsFolder()};
        Program again(services);
        again.startUp();
        QCOMPARE(named<QComboBox>(again.window(), "viceList")->currentIndex(), kCustomViceIndex);
        QCOMPARE(shown(again), afterSwitch);
        // 3 every 30 days, for 178.6 days.
        QCOMPARE(afterSwitch.at(3), QStringLiteral("18"));
    }

    // The editor's note follows the period as it is typed.
    void theNoteFollowsTheTypedPeriod()
    {
        ProgramRig r(kCustomCurrent + "gCurrentperDay=per week\n");
        QStringList notes;
        onEditor([&](QDialog &d) {
            QComboBox *list = named<QComboBox>(d, "periodList");
            auto *note = named<QLabel>(d, "periodNote");
            auto now = [&] { notes << (note->isHidden() ? QStringLiteral("-") : note->text()); };
            now();
            list->setEditText(QStringLiteral("per blue moon"));
            now();
            QCOMPARE(list->accessibleDescription(), note->text());
            list->setEditText(QStringLiteral("every 3 days"));
            now();
            d.reject();
        });
        r.find<QPushButton>("editButton")->click();
        QCOMPARE(notes, QStringList({"-", "Unknown period: counts as 7 days", "-"}));
    }
};

QTEST_MAIN(TestCustomViceProgram)
#include "tst_custom_vice_program.moc"
