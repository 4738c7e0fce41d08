/*
 * Drives the custom vice's caption dialog with simulated keys and clicks, then reads the outcome
 * back from the settings file, a fake view and the meter model. The tests build a fresh Rig, which
 * can write a stored definition before it selects the custom vice, and then construct the dialog
 * over the rig's logic object. Controls are looked up by object name, so renaming one in the
 * dialog breaks these tests. An edit has to reach both the file and the view on OK, and neither on
 * Cancel or Escape. The remaining tests pin the look, geometry, tab order and position of the
 * window.
 */
#include "support/FakeViceView.h"
#include "ui/CustomizeDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// The custom vice current over a settings file in a temporary folder, and a main window to own the
// editor.
struct Rig
{
    // Members are constructed from top to bottom and destroyed in reverse, so their order matters.
    // The file needs the folder's path, the switcher takes the file, view, model and clock, and
    // the logic takes the switcher. Moving one above something it uses would pass on an object not
    // yet constructed.
    QTemporaryDir dir;
    SettingsFile file{dir.filePath(QStringLiteral("stubwatch.ini"))};
    FakeViceView view;
    ViceReactions hooks;
    MeterModel model;
    ManualClock clock{OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29))};
    ViceSwitcher switcher{file, view, model, clock};
    CustomViceEditorLogic logic{switcher, file};
    QWidget owner;

    // The stored bytes go to disk before the custom vice is chosen, so that the definition is in
    // place when the switcher takes the vice up. The hooks are attached first and can record
    // whatever the logic reports from then on. With the default empty argument nothing is written
    // here and the defaults apply.
    explicit Rig(const QByteArray &stored = {})
    {
        hooks.listenTo(logic);
        if (!stored.isEmpty()) {
            // The QFile ends with this block, which closes it and flushes its bytes before
            // choose() runs.
            QFile f(file.path());
            if (f.open(QIODevice::WriteOnly))
                f.write(stored);
        }
        hooks.choose(switcher, kCustomViceIndex);
    }
    // A file that cannot be opened gives an empty array, so a missing file and an empty one
    // compare equal.
    QByteArray fileBytes() const
    {
        QFile f(file.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The fallback text tells a missing key from one stored with an empty value.
    // okStoresAndAppliesTheFields uses it to show that gCurrentperWeek is not written.
    QString stored(const char *key) const
    {
        return file.ReadValue(kCustomViceName, QLatin1String(key), QStringLiteral("(absent)"));
    }
};

// Searches the dialog's whole widget tree. A missing name aborts the run through qFatal, so
// callers can use the result without a null check.
template <typename T> T *child(QDialog &d, const char *name)
{
    auto *w = d.findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

QLineEdit *box(QDialog &d, const char *name) { return child<QLineEdit>(d, name); }

// Sends real key events, so length limits and the textEdited signal act as they do for a user. The
// text is emptied first, which means that handlers see an empty field and then one change per
// character.
void retype(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The order is fixed: units, verb, quantity, period, container, pack size, price, label. Expected
// lists must follow it, and it differs from the tab order, where price comes before pack size.
QStringList shown(QDialog &d)
{
    return {box(d, "unitsField")->text(), box(d, "verbField")->text(), box(d, "quantityField")->text(),
            child<QComboBox>(d, "periodList")->currentText(), box(d, "containerField")->text(),
            box(d, "packSizeField")->text(), box(d, "priceField")->text(), child<QLabel>(d, "quantityLabel")->text()};
}

// Each value differs from the default that opensWithTheDefaults expects, so a key that was not
// read shows up as a mismatch.
const QByteArray kStoredDefinition = "[Duri-r-ezare <tm>]\n"
                                     "gCurrentvice=Bottles\n"
                                     "gCurrentverb=drunk\n"
                                     "gCurrentperDay=per fortnight\n"
                                     "gCurrentcontainer=crate\n"
                                     "gCurrentpackof20=24\n"
                                     "gCurrentPricePerPack=$7.25\n"
                                     "gCurrentquantity=12\n";

} // namespace

// Qt Test runs the private slots as tests, takes the rows for a slot from its _data twin, and
// calls initTestCase once before them. The tests share nothing but the default locale set there.
class TestCustomizeDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Fixes how prices and grouped numbers such as "$1,234.56" are read and written, whatever the
    // machine's own settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void opensWithTheDefaults()
    {
        Rig r;
        // Taken after the rig has chosen the vice, so the comparison below covers just what
        // opening the dialog does to the file.
        const QByteArray before = r.fileBytes();
        // The dialog is a stack object with a parent, so it must be declared after the rig. It is
        // then destroyed first and detaches from the owner, which would otherwise try to delete
        // it.
        CustomizeDialog d(r.logic, &r.owner);
        QCOMPARE(shown(d), QStringList({"Grams", "consumed", "1", "per day", "gram", "1", "50.00",
                                        "Quantity per gram"}));
        QCOMPARE(r.fileBytes(), before);
    }

    // The stored price and an unlisted period are shown as stored; OK without an edit keeps them.
    void untouchedOkStoresTheSameDefinition()
    {
        Rig r(kStoredDefinition);
        CustomizeDialog d(r.logic, &r.owner);
        QCOMPARE(shown(d), QStringList({"Bottles", "drunk", "12", "per fortnight", "crate", "24", "$7.25",
                                        "Quantity per crate"}));
        QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(r.stored("gCurrentPricePerPack"), QStringLiteral("$7.25"));
        QCOMPARE(r.stored("gCurrentperDay"), QStringLiteral("per fortnight"));
        // OK has to carry the price text through unchanged to the view as well as to the file,
        // with its dollar sign and without reformatting.
        QCOMPARE(r.view.details.priceText, QStringLiteral("$7.25"));
        QCOMPARE(r.view.vice.periodCaptions[0], QStringLiteral("per fortnight"));
    }

    void labelFollowsContainer()
    {
        Rig r;
        CustomizeDialog d(r.logic, &r.owner);
        auto *label = child<QLabel>(d, "quantityLabel");
        retype(box(d, "containerField"), QStringLiteral("bott"));
        QCOMPARE(label->text(), QStringLiteral("Quantity per bott"));
        // Typing without retype() continues at the cursor, which the last key left at the end, so
        // "bott" becomes "bottle".
        QTest::keyClicks(box(d, "containerField"), QStringLiteral("le"));
        QCOMPARE(label->text(), QStringLiteral("Quantity per bottle"));
        QCOMPARE(box(d, "packSizeField")->accessibleName(), QStringLiteral("Quantity per bottle"));
        // clear() emits textChanged but not textEdited, so the label has to follow changes made by
        // code too. The fixed words and their trailing space remain.
        box(d, "containerField")->clear();
        QCOMPARE(label->text(), QStringLiteral("Quantity per "));
    }

    void okStoresAndAppliesTheFields()
    {
        Rig r;
        CustomizeDialog d(r.logic, &r.owner);
        retype(box(d, "unitsField"), QStringLiteral("Bottles"));
        retype(box(d, "verbField"), QStringLiteral("drunk"));
        retype(box(d, "quantityField"), QStringLiteral("3"));
        // An editable combo box takes its typing through an inner line edit, so the keys go there.
        retype(child<QComboBox>(d, "periodList")->lineEdit(), QStringLiteral("per week"));
        retype(box(d, "containerField"), QStringLiteral("crate"));
        retype(box(d, "packSizeField"), QStringLiteral("20"));
        retype(box(d, "priceField"), QStringLiteral("$10.00"));
        QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);

        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        const QStringList keys = {"gCurrentvice", "gCurrentverb", "gCurrentquantity", "gCurrentperDay",
                                  "gCurrentcontainer", "gCurrentpackof20", "gCurrentPricePerPack", "gCurrentperWeek"};
        QStringList values;
        // The temporary byte array lives until the end of the full statement, so its pointer stays
        // valid during the call.
        for (const QString &k : keys)
            values << r.stored(k.toLatin1().constData());
        QCOMPARE(values, QStringList({"Bottles", "drunk", "3", "per week", "crate", "20", "$10.00", "(absent)"}));
        QCOMPARE(r.view.vice.periodCaptions[0], QStringLiteral("per week"));
        // The typed caption also sets the length counted with: "per week" becomes 7 days in the
        // first period.
        QCOMPARE(r.model.vice().periodDays[0], 7.0);
        QCOMPARE(r.view.details.periodOption, 0);
        QVERIFY(!r.view.vice.secondPeriodVisible);
        // Joining the captions checks both in one comparison: the typed size 20 comes first and 1
        // second.
        QCOMPARE(r.view.vice.packCaptions[0] + u'|' + r.view.vice.packCaptions[1], QStringLiteral("20|1"));
        QCOMPARE(r.view.details.amountText, QStringLiteral("3"));
        QCOMPARE(r.view.details.priceText, QStringLiteral("$10.00"));
        QCOMPARE(r.view.vice.unitsFrameCaption, QStringLiteral("Bottles drunk"));
        // The optional must hold false, which shows that the hook was called. An empty optional
        // would mean it never was, and that is what the cancel test checks for.
        QCOMPARE(r.hooks.soundsPaused, std::optional<bool>(false));
    }

    // One row for each way out that discards the edits.
    void closingWithoutOkStoresNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void closingWithoutOkStoresNothing()
    {
        QFETCH(bool, escape);
        Rig r(kStoredDefinition);
        const QByteArray before = r.fileBytes();
        const QString priceBefore = r.view.details.priceText, periodBefore = r.view.vice.periodCaptions[0];
        CustomizeDialog d(r.logic, &r.owner);
        // The dialog has to be visible first, or the check below that it is hidden would prove
        // nothing.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        retype(box(d, "priceField"), QStringLiteral("$99.99"));
        retype(child<QComboBox>(d, "periodList")->lineEdit(), QStringLiteral("per year"));
        retype(box(d, "unitsField"), QStringLiteral("Crisps"));
        // The key goes to a field and not to the dialog: a line edit leaves Escape unhandled, so
        // it passes up to QDialog, which rejects.
        if (escape)
            QTest::keyClick(box(d, "unitsField"), Qt::Key_Escape);
        else
            QTest::mouseClick(child<QPushButton>(d, "cancelButton"), Qt::LeftButton);

        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!d.isVisible());
        QCOMPARE(r.fileBytes(), before);
        QCOMPARE(r.view.details.priceText, priceBefore);
        QCOMPARE(r.view.vice.periodCaptions[0], periodBefore);
        // This tests that the optional is empty, not that its value is false.
        QVERIFY(!r.hooks.soundsPaused);
    }

    void fieldLengthsAreLimited_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Quantity keeps three characters and price eight, counting the sign and separators:
        // "$1,234.5678" stops at "$1,234.5". The last row types 21 characters to show that the
        // units field does not cut them.
        QTest::newRow("quantityField") << "quantityField" << "12345" << "123";
        QTest::newRow("priceField") << "priceField" << "$1,234.5678" << "$1,234.5";
        QTest::newRow("vice is free") << "unitsField" << "Cigarillos and cigars" << "Cigarillos and cigars";
    }
    void fieldLengthsAreLimited()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Rig r;
        CustomizeDialog d(r.logic, &r.owner);
        QLineEdit *edit = box(d, name.toLatin1().constData());
        retype(edit, typed);
        QCOMPARE(edit->text(), kept);
    }

    // The limits are on typing: stored longer values show whole, never grow, and OK keeps them.
    void storedLongValuesStayWhole()
    {
        Rig r("[Duri-r-ezare <tm>]\ngCurrentPricePerPack=$1,234.56\ngCurrentquantity=1000\n");
        CustomizeDialog d(r.logic, &r.owner);
        QLineEdit *price = box(d, "priceField");
        QCOMPARE(price->text(), QStringLiteral("$1,234.56"));
        QCOMPARE(box(d, "quantityField")->text(), QStringLiteral("1000"));
        // Moves the cursor to the end without selecting. With a selection the typed 9 would
        // replace text instead of trying to lengthen it.
        price->end(false);
        QTest::keyClicks(price, QStringLiteral("9"));
        QCOMPARE(price->text(), QStringLiteral("$1,234.56"));
        child<QPushButton>(d, "okButton")->click();
        QCOMPARE(r.stored("gCurrentPricePerPack"), QStringLiteral("$1,234.56"));
        QCOMPARE(r.stored("gCurrentquantity"), QStringLiteral("1000"));
        QCOMPARE(r.view.details.priceText, QStringLiteral("$1,234.56"));
    }

    void windowChrome()
    {
        Rig r;
        CustomizeDialog d(r.logic, &r.owner);
        QCOMPARE(d.objectName(), QStringLiteral("captionEditor"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Duri-r-ezare [tm] Caption Editor"));
        const Qt::WindowFlags flags = d.windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        // The title bar offers no buttons or system menu, which leaves OK, Cancel and Escape as
        // the ways out tested here.
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                           | Qt::WindowSystemMenuHint)));
        QVERIFY(d.isModal());
        // Equal minimum and maximum sizes make the window fixed, which the absolute positions in
        // layoutFitsTheWindow depend on.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(d.palette().color(QPalette::Window), QColor(237, 253, 254));
        QCOMPARE(child<QGroupBox>(d, "priceFrame")->palette().color(QPalette::Window), QColor(237, 253, 254));
        QVERIFY(QStringList({"Verdana", "DejaVu Sans"}).contains(d.font().family()));
        // 8.25 is exact in binary, and pointSizeF is needed because pointSize gives a whole
        // number.
        QCOMPARE(d.font().pointSizeF(), 8.25);
        QVERIFY(child<QLabel>(d, "heading")->font().bold());
        QCOMPARE(child<QLabel>(d, "heading")->text(), QStringLiteral("Custom captions"));
        QCOMPARE(child<QGroupBox>(d, "priceFrame")->title(), QStringLiteral("Price per"));
        QVERIFY(child<QGroupBox>(d, "viceWordsFrame")->title().isEmpty());
        QCOMPARE(box(d, "quantityField")->toolTip(), QStringLiteral("Enter number"));
        QCOMPARE(box(d, "priceField")->toolTip(), QStringLiteral("Enter price"));
        QCOMPARE(child<QComboBox>(d, "periodList")->count(), 5);
        QVERIFY(child<QComboBox>(d, "periodList")->isEditable());
    }

    // Every control is whole inside its frame or the window, where the twips put it.
    void layoutFitsTheWindow()
    {
        Rig r;
        CustomizeDialog d(r.logic, &r.owner);
        for (const char *name : {"heading", "viceWordsFrame", "unitsField", "verbField", "quantityField", "periodList",
                                 "priceFrame", "containerField", "priceField", "quantityLabel", "packSizeField",
                                 "okButton", "cancelButton"}) {
            auto *w = child<QWidget>(d, name);
            // A widget's geometry is in its parent's coordinates, so it is held against the
            // parent's rect and not the dialog's.
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), name);
        }
        // The buttons stand where designed (65 wide at 40 and 120), each widened to its caption
        // about their common centre.
        const QRect ok = child<QPushButton>(d, "okButton")->geometry();
        const QRect cancel = child<QPushButton>(d, "cancelButton")->geometry();
        QCOMPARE(ok.y(), 248);
        QCOMPARE(ok.height(), 25);
        QCOMPARE(cancel.y(), 248);
        QVERIFY(ok.width() >= std::max(65, child<QPushButton>(d, "okButton")->sizeHint().width()));
        QVERIFY(cancel.width() >= std::max(65, child<QPushButton>(d, "cancelButton")->sizeHint().width()));
        QVERIFY(ok.right() < cancel.left());
        // QRect::right() is left + width - 1, so the designed pair runs from 40 to 120 + 65 - 1 =
        // 184, with its middle at 112. Widening both outer edges by 10 gives 30 and 194, still
        // 112. The tolerance of 1 absorbs integer halving.
        QVERIFY(std::abs((ok.left() + cancel.right()) / 2 - (40 + 184) / 2) <= 1);
        QCOMPARE(box(d, "containerField")->geometry(), QRect(72, 0, 81, 19));
        auto *label = child<QLabel>(d, "quantityLabel");
        QVERIFY(label->geometry().right() < box(d, "packSizeField")->geometry().left());
        // A container name of 160 characters must not push the label out of its frame.
        retype(box(d, "containerField"), QStringLiteral("big ").repeated(40));
        QVERIFY(label->parentWidget()->rect().contains(label->geometry()));

        // The note on a period not understood fits its one line between the frames.
        MeteredVice counted = r.model.vice();
        // The note takes its number of days from the model, so the model gets a distinctive length
        // before the unknown period is entered.
        counted.periodDays[0] = 365;
        r.model.applyVice(counted);
        child<QComboBox>(d, "periodList")->setEditText(QStringLiteral("per blue moon"));
        auto *note = child<QLabel>(d, "periodNote");
        QCOMPARE(note->text(), QStringLiteral("Unknown period: counts as 365 days"));
        QVERIFY(d.rect().contains(note->geometry()));
        QVERIFY(note->geometry().bottom() < child<QGroupBox>(d, "priceFrame")->geometry().top());
        QVERIFY(note->geometry().top() > child<QGroupBox>(d, "viceWordsFrame")->geometry().bottom());
        QVERIFY2(note->sizeHint().width() <= note->width(), qPrintable(QString::number(note->sizeHint().width())));
    }

    void tabOrderAndFocusSelection()
    {
        Rig r(kStoredDefinition);
        CustomizeDialog d(r.logic, &r.owner);
        d.show();
        // Without an active window there is no focus widget, and the loop below dereferences it.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        box(d, "unitsField")->setFocus(Qt::OtherFocusReason);
        QStringList order;
        // The name is recorded before Tab is pressed, so nine rounds give nine stops and the place
        // reached by the last Tab is not looked at.
        for (int i = 0; i < 9; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The combo box's own line edit takes the focus for it.
        order.replaceInStrings(QRegularExpression(QStringLiteral("^$")), QStringLiteral("periodList"));
        QCOMPARE(order, QStringList({"unitsField", "verbField", "quantityField", "periodList", "containerField",
                                     "priceField", "packSizeField", "okButton", "cancelButton"}));

        for (const char *name :
             {"unitsField", "verbField", "quantityField", "containerField", "packSizeField", "priceField"}) {
            QLineEdit *edit = box(d, name);
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
            // Retries while events are processed, so a selection made shortly after the click
            // still counts. A plain click would just place the cursor near the left edge.
            QTRY_COMPARE(edit->selectedText(), edit->text());
            // An empty field would pass the comparison above, as its selection and text are both
            // empty.
            QVERIFY2(!edit->text().isEmpty(), name);
        }
    }

    void centredOnItsOwner()
    {
        Rig r;
        r.owner.setGeometry(200, 150, 640, 480);
        r.owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r.owner));
        CustomizeDialog d(r.logic, &r.owner);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QPoint delta = d.frameGeometry().center() - r.owner.frameGeometry().center();
        // The horizontal and vertical offsets are added together: 2 and 2 pass, 3 and 2 fail.
        QVERIFY2(delta.manhattanLength() <= 4, qPrintable(QStringLiteral("off by %1,%2").arg(delta.x()).arg(delta.y())));
    }
};

// Widgets need a full QApplication, which this macro creates. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCustomizeDialog)
#include "tst_customize_dialog.moc"
