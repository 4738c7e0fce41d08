/*
 * Runs the program in each of its languages and checks what the window then shows. The layout
 * tests install a language, start the program through ProgramRig on settings given as text, and
 * measure the controls: no text cut, every key name readable, the Edit button in its place, the
 * English layout as designed. Two more tests compare the captions themselves and check that
 * translated words stay out of the stored settings. Language and default locale outlast a single
 * test, so init and cleanup put them back, and each test sets its language before it makes its
 * rig.
 */
#include "desktop/Translations.h"
#include "support/ProgramRig.h"
#include "support/TextFit.h"
#include "ui/Twips.h"
#include "vices/ViceCaptions.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// Settings of a program that has been started before, with Smoking chosen and a quit date and time
// set.
const QByteArray kSmoking = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\ngCurrentPoison=Smoking\n"
                            "[Smoking]\nDTPicker1=2003-06-20\nDTPicker2=08:10:00\n";

// Every control the window names, where it sits in the window.
QMap<QString, QRect> placesOf(const QWidget &window)
{
    // Positions are taken relative to the window, so a control inside a frame can be compared with
    // one outside it. Unnamed widgets and the inner parts Qt names with "qt_" are left out.
    QMap<QString, QRect> places;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            places.insert(w->objectName(), QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
    }
    return places;
}

// What the window shows of its texts: each cut (TextFit), each frame caption wider than its frame,
// and each text the window's edge cuts through.
QStringList cutInWindow(const QWidget &window)
{
    // CutTexts gives the first findings; the loop adds frame captions, list entries and texts that
    // cross an edge. An empty result means that nothing is cut.
    QStringList cut = CutTexts(window);
    const QRect shown = window.rect();
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        // Controls that are hidden within the window are passed over, as nobody sees their texts.
        if (!w->isVisibleTo(&window))
            continue;
        // Stays empty for a widget that is no frame, label or button, and such a widget is left
        // out of both edge checks below.
        QString text;
        if (const auto *box = qobject_cast<const QGroupBox *>(w)) {
            text = box->title();
            // The caption sits in the frame's line, a few pixels in from each end.
            const int needed = box->fontMetrics().horizontalAdvance(text) + 16;
            // A title 100 pixels wide needs 116, so a frame of 115 is reported and one of 116 is
            // not.
            if (needed > box->width())
                cut.append(QStringLiteral("%1 \"%2\" needs %3 wide, has %4")
                               .arg(w->objectName(), text)
                               .arg(needed)
                               .arg(box->width()));
        } else if (const auto *list = qobject_cast<const QComboBox *>(w)) {
            // The chosen entry shows whole.
            QStyleOptionComboBox option;
            // The style needs the list's own state and font to work out the size below.
            option.initFrom(list);
            const QSize text(list->fontMetrics().horizontalAdvance(list->currentText()), list->fontMetrics().height());
            // The style adds its frame and arrow to the size of the entry, so the result is the
            // width of the whole control and can be compared with list->width(). The local text is
            // a size and hides the string outside, which stays empty for a list.
            const int needed = list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, list).width();
            if (needed > list->width())
                cut.append(QStringLiteral("%1 \"%2\" needs %3 wide, has %4")
                               .arg(w->objectName(), list->currentText())
                               .arg(needed)
                               .arg(list->width()));
        } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
            text = label->text();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
            text = button->text();
        }
        // A caption within a frame is clipped at the frame's edge.
        const QWidget *parent = w->parentWidget();
        // geometry() is relative to the parent, so it is held against the parent's rect(), which
        // starts at 0,0. Only direct children of a group box are checked here.
        if (!text.isEmpty() && parent && parent != &window && qobject_cast<const QGroupBox *>(parent)
            && !parent->rect().contains(w->geometry()))
            cut.append(QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 crosses its frame's edge (%7 wide)")
                           .arg(w->objectName(), text)
                           .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                           .arg(parent->width()));
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        // A control wholly outside the window is folded away and not a fault; one partly inside is
        // cut. In a window 300 wide, a label 40 wide is reported at x 290 but not at x 310.
        if (!text.isEmpty() && at.intersects(shown) && !shown.contains(at))
            cut.append(QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 crosses the window's edge")
                           .arg(w->objectName(), text).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height()));
    }
    return cut;
}

} // namespace

// Each test makes its own rig, so no test sees the settings or the window of another.
class TestWindowLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init and cleanup around every data row. The tests below change the process-wide
    // default locale, so each row starts again from US English.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { Translations::Install(QStringLiteral("en")); }

    // Each fold state in every language with every vice chosen, the custom one too, at the sizes the
    // texts leave the window.
    void nothingIsCut_data()
    {
        // English is added by hand in front of the languages that Available lists. Two other tests
        // call this function for their own rows.
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString &l : Translations::Available())
            QTest::newRow(qPrintable(l)) << l;
    }
    void nothingIsCut()
    {
        QFETCH(QString, language);
        // Both are set before the rig is made, so the program starts in the language and does not
        // have to change over to it.
        Translations::Install(language);
        QLocale::setDefault(QLocale(language));
        ProgramRig r(kSmoking);
        r.w().show();
        // The measuring waits until the window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&r.w()));
        QStringList cut;
        // Each letter is a click on one of the fold buttons: W for the width, H for the height.
        const QString clicks = QStringLiteral("WHWH"); // narrow and short first, then each other state
        auto *vices = r.find<QComboBox>("viceList");
        // One pass more than there are clicks: the state at the start, then after W, WH, WHW and
        // WHWH, which makes 5 passes.
        for (int i = 0; i <= clicks.size(); ++i) {
            for (int vice = 0; vice < vices->count(); ++vice) {
                vices->setCurrentIndex(vice);
                // Findings are collected rather than failed on at once, so one run lists them all,
                // each with the window's size and the vice it was seen with.
                for (const QString &c : cutInWindow(r.w()) + MnemonicClashes(r.w()))
                    cut.append(QStringLiteral("%1x%2 %3: ").arg(r.w().width()).arg(r.w().height()).arg(vices->currentText())
                               + c);
            }
            // No click follows the last pass, where clicks[i] would lie past the end of the
            // string.
            if (i < clicks.size())
                QTest::mouseClick(r.find<QToolButton>(clicks[i] == u'W' ? "widthButton" : "heightButton"), Qt::LeftButton);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // Every key the box takes shows its whole name in every language, beside its description with
    // all three modifiers.
    void everyKeyNameFits_data() { nothingIsCut_data(); }
    void everyKeyNameFits()
    {
        QFETCH(QString, language);
        Translations::Install(language);
        QLocale::setDefault(QLocale(language));
        ProgramRig r(kSmoking + "[stubwatch]\nCkShift=1\n");
        r.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&r.w()));
        // The hot key controls are designed to the right and low in the window (the field at
        // 369,470), so the fold is changed in both directions before they are measured.
        QTest::mouseClick(r.find<QToolButton>("widthButton"), Qt::LeftButton);
        QTest::mouseClick(r.find<QToolButton>("heightButton"), Qt::LeftButton);
        auto *field = r.find<QLineEdit>("hotKeyField");
        QStringList cut;
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Left,
                            Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Print, Qt::Key_Insert, Qt::Key_Delete,
                            Qt::Key_F16}) {
            // The field takes the key press itself and shows the key's name, which is put in front
            // of each finding to tell which key was too long.
            QTest::keyClick(field, key);
            for (const QString &c : CutTexts(r.w()))
                cut.append(field->text() + QStringLiteral(": ") + c);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // The custom vice's Edit button shows its whole caption in every language, ending where designed:
    // between the fold buttons and the window's edge where the list's entry leaves it room, else
    // above the list, right of its label.
    void editButtonFits_data() { nothingIsCut_data(); }
    void editButtonFits()
    {
        QFETCH(QString, language);
        Translations::Install(language);
        ProgramRig r("[stubwatch]\nFirstStarted=2026-01-01T00:00:00\ngCurrentPoison=Duri-r-ezare <tm>\n");
        auto *edit = r.find<QPushButton>("editButton");
        // The window is not shown in this test; isVisibleTo tells whether the button would be seen
        // if it were.
        QVERIFY(edit->isVisibleTo(&r.w()));
        // The mnemonic mark takes no room on the button, so it is removed before measuring, from a
        // copy because remove changes the string in place. The 12 pixels are the least room left
        // around the caption.
        QVERIFY2(edit->width() >= edit->fontMetrics().horizontalAdvance(QString(edit->text()).remove(u'&')) + 12,
                 qPrintable(edit->text()));
        const QRect designedEdit = twipsRect(3120, 480, 735, 300);
        // The right edge is fixed, so a longer caption can make the button grow only to the left.
        QCOMPARE(edit->geometry().right(), designedEdit.right());
        const QRect list = r.find<QComboBox>("viceList")->geometry();
        // The same top as the list means the button stands in the list's row and must begin right
        // of the height button. Otherwise it must end above the list and begin right of the list's
        // label.
        if (edit->y() == list.y())
            QVERIFY(r.find<QToolButton>("heightButton")->geometry().right() < edit->x());
        else
            QVERIFY(edit->geometry().bottom() < list.top()
                    && r.find<QLabel>("viceListLabel")->geometry().right() < edit->x());
        // Wherever the button went, the row keeps its order without overlap: list, width button,
        // height button.
        QVERIFY(r.find<QToolButton>("widthButton")->geometry().right() < r.find<QToolButton>("heightButton")->x());
        QVERIFY(list.right() < r.find<QToolButton>("widthButton")->x());
        // The English caption fits the design, so here the whole rectangle must match and not just
        // its right edge.
        if (language == u"en")
            QCOMPARE(edit->geometry(), designedEdit);
    }

    // In English the controls stay where they were designed: a caption grows a control only where
    // it needs more than the design gives it (here the modifier boxes, by a few pixels).
    void englishKeepsTheDesign()
    {
        // Left, top, width and height in pixels, relative to the window as placesOf gives them, by
        // the control's object name.
        const QMap<QString, QRect> designed = {
            {"viceListLabel", {25, 38, 80, 13}},      {"viceList", {25, 54, 129, 21}},
            {"widthButton", {161, 54, 20, 20}},       {"heightButton", {185, 54, 20, 20}},
            {"editButton", {209, 54, 49, 20}},        {"timeHeading", {25, 86, 220, 13}},
            {"timeCounter", {25, 102, 90, 37}},       {"unitsHeading", {25, 150, 220, 13}},
            {"unitsCounter", {25, 166, 90, 37}},      {"moneyHeading", {25, 222, 220, 13}},
            {"moneyCounter", {48, 238, 90, 37}},      {"currencySymbol", {25, 242, 18, 29}},
            {"milestonesHeading", {25, 310, 220, 13}}, {"lastMilestones", {25, 326, 220, 133}},
            {"quitFrame", {289, 54, 257, 81}},        {"quitDate", {297, 86, 105, 25}},
            {"quitTime", {425, 86, 105, 25}},         {"amountFrame", {289, 150, 257, 57}},
            {"amountField", {297, 174, 33, 19}},      {"firstPeriodOption", {345, 174, 89, 17}},
            {"secondPeriodOption", {441, 174, 89, 17}},    {"priceFrame", {289, 222, 257, 57}},
            {"priceField", {297, 246, 97, 19}},       {"firstPackOption", {417, 246, 57, 17}},
            {"secondPackOption", {481, 246, 49, 17}},   {"slippageFrame", {289, 310, 257, 57}},
            {"slippageField", {297, 334, 49, 19}},    {"slippageLabel", {353, 334, 188, 26}},
            {"optionsFrame", {289, 374, 257, 65}},    {"metersBox", {305, 390, 65, 41}},
            {"timeUnitList", {377, 398, 73, 21}},     {"soundEffectsBox", {465, 390, 73, 41}},
            {"hotKeyFrame", {289, 446, 257, 89}},     {"altBox", {305, 462, 41, 17}},
            {"ctrlBox", {305, 478, 41, 17}},          {"shiftBox", {305, 494, 49, 17}},
            {"hotKeyField", {369, 470, 57, 25}},      {"hotKeyDescription", {441, 470, 89, 49}},
        };
        ProgramRig r(kSmoking);
        const QMap<QString, QRect> places = placesOf(r.w());
        QStringList moved;
        for (auto d = designed.cbegin(); d != designed.cend(); ++d) {
            // A name the window does not have gives an empty rectangle at 0,0, which is far enough
            // from every designed place to be listed as moved.
            const QRect at = places.value(d.key());
            // QMargins serves only to hold the four distances, one for each edge.
            const QMargins off(std::abs(at.left() - d->left()), std::abs(at.top() - d->top()),
                               std::abs(at.right() - d->right()), std::abs(at.bottom() - d->bottom()));
            // Each edge may be off by up to 4 pixels. altBox is designed 41 wide: at the same left
            // edge a width of 45 moves its right edge by 4 and passes, while 46 is listed.
            if (std::max({off.left(), off.top(), off.right(), off.bottom()}) > 4)
                moved.append(QStringLiteral("%1 at %2,%3 %4x%5")
                                 .arg(d.key())
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(at.width())
                                 .arg(at.height()));
        }
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(u'\n')));
    }

    // A built-in vice's captions are said whole in the language; the user's own words go into the
    // language's sentence as typed.
    void captionsOfTheVicesWords_data()
    {
        // Vice, verb and container are the words as the settings hold them: English for a built-in
        // vice, whatever was typed for the user's own. Plain literals in the rows are stored as
        // QString.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("vice");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QStringList>("captions"); // consumed, not consumed, remaining, slippage, price
        QTest::newRow("en built-in") << "en" << "Cigarettes" << "smoked" << "pack"
                                     << QStringList{"Cigarettes smoked", "Cigarettes not smoked", "Cigarettes remaining",
                                                    "Additional cigarettes smoked", "Price per pack"};
        // Within the sentence the English noun loses its capital: "Cigars" becomes "Additional
        // cigars smoked".
        QTest::newRow("en own words") << "en" << "Cigars" << "smoked" << "box"
                                      << QStringList{"Cigars smoked", "Cigars not smoked", "Cigars remaining",
                                                     "Additional cigars smoked", "Price per box"};
        QTest::newRow("de built-in") << "de" << "Cigarettes" << "smoked" << "pack"
                                     << QStringList{"Gerauchte Zigaretten", "Nicht gerauchte Zigaretten",
                                                    "Verbleibende Zigaretten", "Zusätzlich gerauchte Zigaretten",
                                                    "Preis pro Packung"};
        // The typed words keep their capitals and their order inside the German sentence, unlike
        // the built-in row above, where the whole caption is a translation with its own word
        // order.
        QTest::newRow("de own words") << "de" << "Zigarren" << "geraucht" << "Kiste"
                                      << QStringList{"Zigarren geraucht", "Zigarren nicht geraucht",
                                                     "Verbleibende Zigarren", "Zusätzlich Zigarren geraucht",
                                                     "Preis pro Kiste"};
        // The name holds an ampersand, and the captions are expected to return it single, not
        // doubled as a label's text would need it.
        QTest::newRow("pl built-in") << "pl" << "M&Ms" << "eaten" << "bag"
                                     << QStringList{"Zjedzone M&Msy", "Niezjedzone M&Msy", "Pozostałe M&Msy",
                                                    "Dodatkowo zjedzone M&Msy", "Cena za torebkę"};
        QTest::newRow("fr default words") << "fr" << "Grams" << "consumed" << "gram"
                                          << QStringList{"Grammes consommés", "Grammes non consommés",
                                                         "Grammes restants", "Grammes consommés en plus",
                                                         "Prix par gramme"};
    }
    void captionsOfTheVicesWords()
    {
        QFETCH(QString, language);
        QFETCH(QString, vice);
        QFETCH(QString, verb);
        QFETCH(QString, container);
        QFETCH(QStringList, captions);
        Translations::Install(language);
        // The order is that of the captions column. The extra parentheses keep the commas of the
        // list from being taken as separators of the macro's arguments.
        QCOMPARE((QStringList{UnitsConsumedCaption(vice, verb), UnitsNotConsumedCaption(vice, verb),
                              UnitsRemainingCaption(vice), SlippageCaption(vice, verb), PriceCaption(container)}),
                 captions);
    }

    // What is shown follows the language; what is stored and compared stays English.
    void shownTranslatedStoredEnglish()
    {
        Translations::Install(QStringLiteral("de"));
        ProgramRig r(kSmoking);
        auto *vices = r.find<QComboBox>("viceList");
        // The entry's text is what the user sees, its data the English name the program works
        // with.
        QCOMPARE(vices->currentText(), QStringLiteral("Rauchen"));
        QCOMPARE(vices->currentData().toString(), QStringLiteral("Smoking"));
        QCOMPARE(r.w().windowTitle(), QStringLiteral("Stubwatch ohne Rauchen"));
        QCOMPARE(r.find<QLabel>("unitsHeading")->text(), QStringLiteral("Nicht gerauchte Zigaretten"));
        QCOMPARE(r.find<QGroupBox>("amountFrame")->title(), QStringLiteral("Gerauchte Zigaretten"));
        QCOMPARE(r.find<QRadioButton>("firstPeriodOption")->text(), QStringLiteral("pro Tag"));
        // The button above shows "pro Tag", yet the attempt keeps the English caption, and the
        // model still makes 1 day of it.
        QCOMPARE(r.parts().quitAttempts().currentAttempt()->details.periodCaption, QStringLiteral("per day"));
        QCOMPARE(r.parts().model().vice().periodDays[0], 1.0);
        QCOMPARE(r.find<QComboBox>("timeUnitList")->currentText(), QStringLiteral("Monate"));
        QCOMPARE(r.find<QLabel>("timeHeading")->text(), QStringLiteral("Vergangene Monate"));
        QCOMPARE(r.find<QLabel>("hotKeyDescription")->text(), QStringLiteral("Alt - Strg - Q"));

        // Looked up by the German text, as a user would pick it. If it were not found the index
        // would be -1 and the title check below would fail.
        vices->setCurrentIndex(vices->findText(QStringLiteral("Bier")));
        QCOMPARE(r.w().windowTitle(), QStringLiteral("Stubwatch ohne Bier"));
        QCOMPARE(r.find<QLabel>("slippageLabel")->text(), QStringLiteral("Zusätzlich getrunkene Biere"));
        // The settings are looked at after the program has been unloaded, so the checks see what
        // it leaves behind for the next start.
        r.program->unload();
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentPoison")), QStringLiteral("Beer"));
        // The raw text is searched as well, because a German name could also stand in a section
        // heading or in another key, where reading gCurrentPoison alone would miss it.
        QVERIFY(r.file.text().contains("[Beer]"));
        QVERIFY(!r.file.text().contains("Bier"));
    }
};

// Widgets need an application object, which this macro makes before it runs the tests.
QTEST_MAIN(TestWindowLanguages)
#include "tst_window_languages.moc"
