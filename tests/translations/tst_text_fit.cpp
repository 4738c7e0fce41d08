/*
 * Tests CutTexts, which reports the widgets in a window whose text does not fit or which overlap
 * another. Each test builds a small window, mostly with geometry set by hand, and waits until it
 * is exposed before measuring. The tests then compare the number or the wording of the reports, so
 * both missed faults and false alarms fail.
 */
#include "support/TextFit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

class TestTextFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLaidOutFormFits()
    {
        QWidget w;
        auto *form = new QFormLayout(&w);
        form->addRow(QStringLiteral("A rather long caption for a field:"), new QPushButton(QStringLiteral("&Choose...")));
        form->addRow(new QCheckBox(QStringLiteral("A check box with a caption of some length")));
        auto *wrapped = new QLabel(QStringLiteral("A label whose words wrap when the window is narrower than they "
                                                  "are long, as a dialog's introduction does."));
        wrapped->setWordWrap(true);
        form->addRow(wrapped);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList problems = CutTexts(w);
        // The joined reports become the failure message, naming each widget that did not fit.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void aCutTextIsFound()
    {
        QWidget w;
        auto *button = new QPushButton(QStringLiteral("Schwarzwälder Kirschtorte bestellen"), &w);
        button->setObjectName(QStringLiteral("order"));
        button->setGeometry(0, 0, 40, button->sizeHint().height());
        auto *label = new QLabel(QStringLiteral("Wrapped words that need several lines"), &w);
        label->setWordWrap(true);
        // The label is one text line high but only 60 pixels wide, so its words wrap and the later
        // lines have no room.
        label->setGeometry(0, 100, 60, label->fontMetrics().height());
        auto *hidden = new QLabel(QStringLiteral("Hidden, so never cut"), &w);
        // Five pixels would be far too small if the label were measured; the count of two below
        // shows that it is skipped.
        hidden->setGeometry(0, 200, 5, 5);
        hidden->hide();
        w.resize(300, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList problems = CutTexts(w);
        QCOMPARE(problems.size(), 2);
        // Either order of the two reports is accepted.
        QVERIFY2(problems[0].startsWith(u"order \"Schwarzwälder") || problems[1].startsWith(u"order \"Schwarzwälder"),
                 qPrintable(problems.join(u'\n')));
    }

    // A push button is measured by its caption, not by the style's least width for buttons: one
    // narrower than that fits while its caption does, and is cut once it is narrower than that.
    void aNarrowButtonFitsItsCaption()
    {
        QWidget w;
        auto *button = new QPushButton(QStringLiteral("&Edit..."), &w);
        button->setObjectName(QStringLiteral("edit"));
        // Measured without the ampersand, which is not drawn.
        const int caption = button->fontMetrics().horizontalAdvance(QStringLiteral("Edit..."));
        button->setGeometry(0, 0, caption + 12, 20);
        // Guards the test's premise: a check against the size hint would report this button.
        QVERIFY(button->width() < button->sizeHint().width());
        w.resize(300, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY2(CutTexts(w).isEmpty(), qPrintable(CutTexts(w).join(u'\n')));
        // Exactly the caption's width is already too narrow, so a button needs some pixels beyond
        // its text, though no more than the 12 given above.
        button->resize(caption, button->height());
        QCOMPARE(CutTexts(w).size(), 1);
    }

    // A check box draws its caption on one line beside its mark: a column of them as tall as
    // their text fits, one too narrow for its caption does not.
    void checkBoxesAtTheirTextHeight()
    {
        QWidget w;
        auto *first = new QCheckBox(QStringLiteral("Alt"), &w);
        auto *second = new QCheckBox(QStringLiteral("Umschalt"), &w);
        second->setObjectName(QStringLiteral("second"));
        // A row must hold the taller of the text and the check mark.
        const int line = std::max(first->fontMetrics().height(), first->style()->pixelMetric(QStyle::PM_IndicatorHeight));
        first->setGeometry(0, 0, first->sizeHint().width(), line + 2);
        // The second box gets the width that suits "Alt", too little for "Umschalt". It also
        // starts two pixels above the first one's lower edge: with a line of 16, the first covers
        // rows 0 to 17 and the second begins at 16. The single report expected below shows that so
        // slight an overlap is tolerated.
        second->setGeometry(0, line, first->sizeHint().width(), line + 2);
        w.resize(300, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList problems = CutTexts(w);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].startsWith(u"second \"Umschalt\" needs"), qPrintable(problems.join(u'\n')));
    }

    void anOverlapIsFound()
    {
        QWidget w;
        auto *a = new QCheckBox(QStringLiteral("First"), &w);
        auto *b = new QLabel(QStringLiteral("Second"), &w);
        a->setGeometry(QRect(QPoint(0, 0), a->sizeHint()));
        // Starting at half the check box's width makes the overlap plain.
        b->setGeometry(QRect(QPoint(a->width() / 2, 0), b->sizeHint()));
        w.resize(300, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Without an object name a widget is reported by its class, and the pair is reported once.
        QCOMPARE(CutTexts(w), QStringList{QStringLiteral("QCheckBox \"First\" overlaps QLabel \"Second\"")});
    }

    // A field overlaps a caption even while it is empty, and a field's text must fit it too.
    void anOverlappingFieldIsFound()
    {
        QWidget w;
        auto *field = new QLineEdit(&w);
        field->setObjectName(QStringLiteral("key"));
        field->setGeometry(0, 0, 60, 24);
        auto *label = new QLabel(QStringLiteral("Alt - Ctrl - Q"), &w);
        // The field covers columns 0 to 59, so a label starting at 57 shares three of them.
        label->setGeometry(QRect(QPoint(57, 0), label->sizeHint()));
        w.resize(300, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(CutTexts(w), QStringList{QStringLiteral("key \"\" overlaps QLabel \"Alt - Ctrl - Q\"")});
        // From 64 the label leaves four columns free after the field.
        label->move(64, 0);
        QVERIFY(CutTexts(w).isEmpty());
        // Only the text changes here, so the one report must come from its width.
        field->setText(QStringLiteral("Schwarzwälder Kirschtorte"));
        QCOMPARE(CutTexts(w).size(), 1);
        QVERIFY2(CutTexts(w)[0].startsWith(u"key \"Schwarzwälder Kirschtorte\" needs"), qPrintable(CutTexts(w)[0]));
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_text_fit.moc"
