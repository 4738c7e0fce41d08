// Switching to another program and back, under a window manager, is no LostFocus of the input
// being typed into, nor a GotFocus on the way back.

#include "support/ProgramRig.h"
#include "support/X11Probe.h"

#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QTest>

class TestInputFocusX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void switchingProgramsKeepsThePriceBeingTyped()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ProgramRig r("[stubwatch]\nFirstStarted=2026-01-01T00:00:00\n");
        QVERIFY(QTest::qWaitForWindowActive(&r.w(), 10000));
        QLineEdit *price = r.find<QLineEdit>("priceField");
        price->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(price->hasFocus());
        QCoreApplication::processEvents(); // the selection that comes with the focus
        QTest::keyClicks(price, QStringLiteral("2.7")); // typed over the whole text
        QCOMPARE(price->text(), QStringLiteral("2.7"));

        QProcess other;
        other.start(QStringLiteral(ANOTHER_PROGRAM), QStringList());
        QVERIFY(other.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!r.w().isActiveWindow(), 10000);
        QCOMPARE(price->text(), QStringLiteral("2.7"));

        r.parts().visibility().show(); // as the tray icon's click brings it back
        QTRY_VERIFY_WITH_TIMEOUT(r.w().isActiveWindow(), 10000);
        QVERIFY(price->hasFocus());
        QVERIFY(X11Probe::everythingArrived(r.w())); // a late focus event would have come by now
        QCOMPARE(price->text(), QStringLiteral("2.7"));
        QVERIFY(!price->hasSelectedText());

        QTest::keyClick(price, Qt::Key_Tab);
        QCOMPARE(price->text(), QStringLiteral("$2.70"));
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(10000));
    }
};

QTEST_MAIN(TestInputFocusX11)
#include "tst_input_focus_x11.moc"
