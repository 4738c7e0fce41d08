// Focus leaving an input for another program, a hidden window or a popup menu is no LostFocus,
// and its return no GotFocus: only focus moving between the window's own controls counts.

#include "support/ProgramRig.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {

const QByteArray kLaterStart = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\n";
const QString kPaused = QStringLiteral("Sound Effects (paused)");

void focus(QWidget *w, QEvent::Type type, Qt::FocusReason reason)
{
    QFocusEvent e(type, reason);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestInputFocus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void focusOutsideTheWindowIsNoLostFocus_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("another program") << int(Qt::ActiveWindowFocusReason);
        QTest::newRow("context menu") << int(Qt::PopupFocusReason);
    }
    void focusOutsideTheWindowIsNoLostFocus()
    {
        QFETCH(int, reason);
        ProgramRig r(kLaterStart);
        QLineEdit *price = r.find<QLineEdit>("priceField");
        QCheckBox *sounds = r.find<QCheckBox>("soundEffectsBox");
        focus(price, QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::processEvents(); // the selection that comes with the focus
        price->deselect();
        QTest::keyClick(price, Qt::Key_End);
        QTest::keyClick(price, Qt::Key_Backspace);
        QCOMPARE(price->text(), QStringLiteral("$3.0"));

        focus(price, QEvent::FocusOut, Qt::FocusReason(reason));
        QCOMPARE(price->text(), QStringLiteral("$3.0")); // still being typed
        QCOMPARE(sounds->text(), kPaused);
        for (int i = 0; i < 5; ++i)
            r.parts().engine().MeterTick();
        focus(price, QEvent::FocusIn, Qt::FocusReason(reason));
        QCoreApplication::processEvents();
        QVERIFY(!price->hasSelectedText()); // the cursor stays where the user left it
        for (int i = 0; i < 6; ++i)         // the pause was not restarted on the way back
            r.parts().engine().MeterTick();
        QCOMPARE(sounds->text(), QStringLiteral("Sound Effects"));

        focus(price, QEvent::FocusOut, Qt::TabFocusReason);
        QCOMPARE(price->text(), QStringLiteral("$3.00"));
    }

    // Coming back onto another input of the window: the input left behind gets its LostFocus then.
    void returningElsewhereEndsTheLeftInput()
    {
        ProgramRig r(kLaterStart);
        QLineEdit *price = r.find<QLineEdit>("priceField");
        focus(price, QEvent::FocusIn, Qt::TabFocusReason);
        price->setText(QStringLiteral("2.7"));
        focus(price, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCOMPARE(price->text(), QStringLiteral("2.7"));
        focus(r.find<QLineEdit>("amountField"), QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QCOMPARE(price->text(), QStringLiteral("$2.70"));
    }

    // The window hidden to the tray with a price half typed: the price waits as typed.
    void hidingIsNoLostFocus()
    {
        ProgramRig r(kLaterStart);
        QLineEdit *price = r.find<QLineEdit>("priceField");
        r.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&r.w()));
        price->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(price->hasFocus());
        QCoreApplication::processEvents(); // the selection that comes with the focus
        QTest::keyClicks(price, QStringLiteral("2.7"));
        r.entry("showHideEntry")->trigger();
        QVERIFY(!r.w().isVisible());
        QCOMPARE(price->text(), QStringLiteral("2.7"));
        QCOMPARE(r.find<QCheckBox>("soundEffectsBox")->text(), kPaused);
    }
};

QTEST_MAIN(TestInputFocus)
#include "tst_input_focus.moc"
