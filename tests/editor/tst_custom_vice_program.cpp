// The custom vice editor as the program runs it: opened by the Edit button over the window's
// figures.

#include "support/ProgramRig.h"

#include <QApplication>
#include <QDialog>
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
    p.engine().MeterTick();
    MainWindow &w = p.window();
    return {named<QLineEdit>(w, "Cigarettes")->text(), named<QLineEdit>(w, "PricePerPack")->text(),
            named<QRadioButton>(w, "packof25")->isChecked() ? QStringLiteral("second pack") : QStringLiteral("first pack"),
            w.unitsResult(), w.moneyResult()};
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
        r.find<QLineEdit>("Cigarettes")->setText(amount);
        r.find<QLineEdit>("PricePerPack")->setText(price);
        if (secondPack)
            r.find<QRadioButton>("packof25")->setChecked(true);
        const QStringList before = shown(*r.program);

        QString editorAmount, editorPrice;
        onEditor([&](QDialog &d) {
            editorAmount = field(d, "quantity");
            editorPrice = field(d, "PricePerPack");
            named<QPushButton>(d, "OKButton")->click();
        });
        r.find<QPushButton>("Edit")->click();

        QCOMPARE(editorAmount, amount);
        QCOMPARE(editorPrice, price);
        QCOMPARE(shown(*r.program), before);
        QCOMPARE(r.read(kCustomViceName, QStringLiteral("Cigarettes")), amount);
        QCOMPARE(r.read(kCustomViceName, QStringLiteral("PricePerPack")), price);
        QCOMPARE(r.read(kCustomViceName, QStringLiteral("gCurrentquantity")), amount);
        QCOMPARE(r.read(kCustomViceName, QStringLiteral("gCurrentPricePerPack")), price);
    }
};

QTEST_MAIN(TestCustomViceProgram)
#include "tst_custom_vice_program.moc"
