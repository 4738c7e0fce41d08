// The Options menu from the keyboard, as a user's real keys reach the program under a window
// manager: the Menu key and Shift+F10 open it from every control, at the focused control.

#include "support/ProgramRig.h"
#include "support/X11Probe.h"

#include <QComboBox>
#include <QLocale>
#include <QTest>
#include <QTimer>

class TestOptionsMenuKeysX11 : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramRig> m_rig;

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A first start: the window opens with every control shown.
        m_rig = std::make_unique<ProgramRig>();
        QVERIFY(QTest::qWaitForWindowActive(&m_rig->w(), 10000));
    }
    void cleanupTestCase() { m_rig.reset(); }

    void menuKeysOpenItAtTheFocusedControl_data()
    {
        QTest::addColumn<int>("vice"); // the vice shown: the custom one has the Edit button
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("keys");
        const char *controls[] = {"viceList",       "widthButton",    "heightButton",   "quitDate",
                                  "quitTime",       "amountField",    "firstPeriodOption",   "secondPeriodOption",
                                  "priceField",     "firstPackOption", "secondPackOption", "slippageField",
                                  "metersBox",      "timeUnitList",   "soundEffectsBox", "altBox",
                                  "ctrlBox",        "shiftBox",       "hotKeyField"};
        for (const QString &keys : {QStringLiteral("Menu"), QStringLiteral("shift+F10")}) {
            for (const char *c : controls)
                QTest::addRow("%s %s", c, qPrintable(keys)) << 0 << QByteArray(c) << keys;
            QTest::addRow("Edit %s", qPrintable(keys)) << 9 << QByteArray("editButton") << keys;
        }
    }
    void menuKeysOpenItAtTheFocusedControl()
    {
        QFETCH(int, vice);
        QFETCH(QByteArray, control);
        QFETCH(QString, keys);
        ProgramRig &r = *m_rig;
        r.find<QComboBox>("viceList")->setCurrentIndex(vice);
        QWidget *c = r.find<QWidget>(control.constData());
        QVERIFY(c->isVisible());
        c->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(c->hasFocus());
        const HotKeyText hotKey{r.find<QWidget>("hotKeyField")};

        // A control's own menu may run modally: it is closed as it shows, so that the test goes on.
        QStringList otherMenus;
        QTimer otherMenuCloser;
        connect(&otherMenuCloser, &QTimer::timeout, this, [&] {
            QWidget *popup = QApplication::activePopupWidget();
            if (popup && popup != &r.menu()) {
                otherMenus << popup->objectName();
                popup->close();
            }
        });
        otherMenuCloser.start(20);

        QVERIFY(X11Probe::xdotool({QStringLiteral("key"), keys}));
        MenuClosedAfter shown{r.menu()};
        QTRY_VERIFY(r.menu().isVisible() || !otherMenus.isEmpty());
        QVERIFY2(otherMenus.isEmpty(), qPrintable(otherMenus.join(u',')));
        QVERIFY(r.menu().isVisible());
        // It opens from the control's middle, moved only as far as the screen's edges ask.
        const QRect area(c->mapToGlobal(QPoint(0, 0)), c->size());
        const QPoint middle = area.center();
        const QRect menu = r.menu().geometry();
        QVERIFY2(menu.adjusted(-2, -2, 2, 2).contains(middle),
                 qPrintable(QStringLiteral("menu at %1,%2 for a control at %3,%4 %5x%6")
                                .arg(menu.x()).arg(menu.y()).arg(area.x()).arg(area.y()).arg(area.width())
                                .arg(area.height())));
        // The key took no part in the hot key.
        QVERIFY(hotKey.unchanged());
    }

private:
    // Hides the menu again, whatever the test's outcome.
    struct MenuClosedAfter
    {
        QMenu &menu;
        ~MenuClosedAfter()
        {
            while (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            menu.hide();
        }
    };
    // The hot key box's text, which a key taken as the hot key would change.
    struct HotKeyText
    {
        QWidget *box;
        QString text = box->property("text").toString();
        bool unchanged() const { return box->property("text").toString() == text; }
    };
};

QTEST_MAIN(TestOptionsMenuKeysX11)
#include "tst_options_menu_keys_x11.moc"
