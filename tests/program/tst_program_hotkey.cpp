// The hotpaste key wired into the whole program: what start-up claims, what the boxes change, the
// sentence a press hands on, the error box and the tooltip, and what the end stores.

#include "desktop/HotKeyDeliveryTip.h"
#include "desktop/HotKeyPlatform.h"
#include "engine/CaptionText.h"
#include "support/ProgramRig.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

namespace {

using Rig = ProgramRig;

const QByteArray kLaterStart = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\n";

// The error boxes on screen now, by their text.
QStringList errorBoxes()
{
    QStringList texts;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            texts << box->text();
    return texts;
}

void closeErrorBoxes()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w))
            box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the work queued so far: a box that would come has come.
void settle()
{
    QCoreApplication::processEvents();
}

} // namespace

Q_DECLARE_METATYPE(HeldHotKey)

class TestProgramHotKey : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { closeErrorBoxes(); }

    // Start-up claims the stored combination once, at its end: a claim made while the stored
    // values were still coming in would show as an earlier one.
    void startUpClaimsTheStoredCombinationOnce_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<HotKey>("claim");
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<QString>("label");
        QTest::newRow("first start") << QByteArray() << HotKey{81, true, true, false} << "Q" << "Alt - Ctrl - Q";
        QTest::newRow("stored") << kLaterStart + "CkAlt=0\nCkShift=1\nVBHotKey1=116\n" << HotKey{116, false, true, true}
                                << "F 5" << "Ctrl - Shift - F 5";
        QTest::newRow("a key without a name") << kLaterStart + "VBHotKey1=13\n" << HotKey{13, true, true, false} << ""
                                              << "";
        QTest::newRow("unreadable key") << kLaterStart + "VBHotKey1=300\n" << HotKey{81, true, true, false} << "Q"
                                        << "Alt - Ctrl - Q";
    }
    void startUpClaimsTheStoredCombinationOnce()
    {
        QFETCH(QByteArray, stored);
        QFETCH(HotKey, claim);
        QFETCH(QString, keyName);
        QFETCH(QString, label);
        Rig r(stored);
        QCOMPARE(r.hotKey.claims, QList<HotKey>{claim});
        QCOMPARE(r.hotKey.releases, 0);
        QVERIFY(r.hotKey.claimed);
        QCOMPARE(r.find<QLineEdit>("hotKeyField")->text(), keyName);
        QCOMPARE(r.find<QLabel>("hotKeyDescription")->text(), label);
    }

    // Every change of the boxes and the key box is claimed at once, the old combination let go
    // first; a key without a name changes nothing. The end stores the key and lets it go.
    void changesReachTheControlAtOnce()
    {
        Rig r(kLaterStart);
        QLineEdit *keyBox = r.find<QLineEdit>("hotKeyField");
        r.find<QCheckBox>("altBox")->click();
        QCOMPARE(r.hotKey.claims.last(), (HotKey{81, false, true, false}));
        QTest::keyClick(keyBox, Qt::Key_F5);
        QCOMPARE(r.hotKey.claims.last(), (HotKey{116, false, true, false}));
        QTest::keyClick(keyBox, Qt::Key_Percent, Qt::ShiftModifier); // no name
        QTest::keyClick(keyBox, Qt::Key_Return);
        r.find<QCheckBox>("shiftBox")->click();
        r.find<QCheckBox>("ctrlBox")->click();
        QCOMPARE(r.hotKey.claims.last(), (HotKey{116, false, false, true}));
        QCOMPARE(r.hotKey.claims.size(), 5);
        QCOMPARE(r.hotKey.releases, 4);
        QCOMPARE(keyBox->text(), QStringLiteral("F 5"));

        r.program->unload();
        QVERIFY(!r.hotKey.claimed);
        QVERIFY(!r.hotKey.isEnabled());
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("VBHotKey1")), QStringLiteral("116"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("CkShift")), QStringLiteral("1"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("CkCtrl")), QStringLiteral("0"));
    }

    // The key box takes every key, also one the window has a shortcut for (Alt+Space opens the
    // skin's window menu elsewhere), and no text by any other way.
    void keyBoxTakesEveryKeyAndNoText()
    {
        Rig r(kLaterStart);
        QLineEdit *keyBox = r.find<QLineEdit>("hotKeyField");
        r.w().show();
        r.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&r.w()));
        keyBox->setFocus();
        QTest::keyClick(keyBox, Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(r.hotKey.claims.last().key, 32);
        QCOMPARE(keyBox->text(), QStringLiteral("Space"));
        QVERIFY(!QApplication::activePopupWidget());
        // Neither the box's context menu nor an input method can put text there.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        std::unique_ptr<QMenu> menu(keyBox->createStandardContextMenu());
        for (QAction *a : menu->actions())
            if (a->objectName() == QLatin1String("edit-paste"))
                QVERIFY(!a->isEnabled());
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("typed"));
        QApplication::sendEvent(keyBox, &composed);
        QCOMPARE(keyBox->text(), QStringLiteral("Space"));
    }

    // A press hands on the sentence built from the labels as the last tick left them.
    void pressHandsOnTheSentence_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("sentence");
        // The clock stands at 2003-07-12 21:50:29.
        QTest::newRow("the example") << kLaterStart + "[Smoking]\nDTPicker1=2003-07-10\nDTPicker2=18:46:24\n"
                                                      "Cigarettes=58\n"
                                     << "2 days, 3 hours, 4 minutes and 5 seconds. 123 cigarettes not smoked. "
                                        "$18.45 saved.";
        QTest::newRow("count-down") << kLaterStart + "[Smoking]\nDTPicker1=2003-07-13\nDTPicker2=12:14:29\n"
                                                     "PricePerPack=$5.00\n"
                                    << "14 hours and 24 minutes. 12 cigarettes remaining. $3.00 cost.";
        QTest::newRow("M&Ms") << kLaterStart + "gCurrentPoison=M&Ms\n[M&Ms]\nDTPicker1=2003-07-10\n"
                                               "DTPicker2=21:50:29\n"
                              << "2 days. 80 m&ms not eaten. $3.00 saved.";
    }
    void pressHandsOnTheSentence()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, sentence);
        Rig r(stored);
        r.parts().engine().MeterTick();
        r.hotKey.press();
        QCOMPARE(r.typed.delivered, QStringList{sentence});
        if (sentence.contains(u'&'))
            QCOMPARE(ShownCaptionText(r.find<QLabel>("unitsHeading")->text()), QStringLiteral("M&Ms not eaten"));
    }

    // The figures are there from the start, before the timer's first second: a press at once hands
    // on a whole sentence, and the window and the tooltip show the units even while there are none.
    void figuresAreThereFromTheStart_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("sentence");
        // The clock stands at 2003-07-12 21:50:29.
        QTest::newRow("no unit yet") << kLaterStart + "[Smoking]\nDTPicker1=2003-07-12\nDTPicker2=21:50:04\n"
                                     << "0" << "25s. 0. $0.00"
                                     << "25 seconds. 0 cigarettes not smoked. $0.00 saved.";
        QTest::newRow("a day") << kLaterStart + "[Smoking]\nDTPicker1=2003-07-11\nDTPicker2=21:50:29\n"
                                                "PricePerPack=$5.00\n"
                               << "20" << "1d. 20. $5.00" << "1 day. 20 cigarettes not smoked. $5.00 saved.";
    }
    void figuresAreThereFromTheStart()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, units);
        QFETCH(QString, tooltip);
        QFETCH(QString, sentence);
        Rig r(stored);
        r.hotKey.press();
        QCOMPARE(r.typed.delivered, QStringList{sentence});
        QCOMPARE(r.find<QLabel>("unitsResult")->text(), units);
        QCOMPARE(r.tray.tip, tooltip);
    }

    // A failure of the control or of the output is shown in the error box, after the setter that
    // raised it has returned, and again each time it happens.
    void failuresShowTheErrorBox()
    {
        Rig r(kLaterStart);
        r.hotKey.refusal = QStringLiteral("Alt - Ctrl - Shift - Q is held by another program.");
        r.find<QCheckBox>("shiftBox")->click();
        QVERIFY(errorBoxes().isEmpty()); // not yet: the click's handling has not waited for the user
        const QString refused =
            HotKeyError{HotKeyError::What::Claim, QString(), r.hotKey.refusal, QStringLiteral("FakeHotKeyControl")}
                .boxText();
        QTRY_COMPARE(errorBoxes(), QStringList{refused});
        QCOMPARE(refused, QStringLiteral("Hotkey error: Alt - Ctrl - Shift - Q is held by another program.\r"
                                         "Source: FakeHotKeyControl"));
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                QCOMPARE(box->windowTitle(), QStringLiteral("Stubwatch"));
                QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            }
        }
        // The program goes on with the combination as the boxes say.
        QCOMPARE(r.parts().hotKeyBox().hotKey().shift, true);

        r.find<QCheckBox>("shiftBox")->click();
        r.typed.fail(QStringLiteral("The figures could not be typed."));
        QTRY_COMPARE(errorBoxes().size(), 3);
        QVERIFY(errorBoxes().contains(
            QStringLiteral("Hotkey error: The figures could not be typed.\rSource: FakeSummaryOutput")));
    }

    // The label's tooltip says how the key works now: at start-up, when the control says another
    // way, and with the reason of the last error when it does not work.
    void tooltipTellsHowTheKeyWorks()
    {
        Rig r(kLaterStart);
        QLabel *label = r.find<QLabel>("hotKeyDescription");
        QCOMPARE(label->toolTip(), HotKeyDeliveryTip(HotKeyDelivery::Typed));
        r.hotKey.deliveryKind = HotKeyDelivery::Copied;
        Q_EMIT r.hotKey.deliveryChanged();
        QCOMPARE(label->toolTip(), HotKeyDeliveryTip(HotKeyDelivery::Copied));
        r.hotKey.deliveryKind = HotKeyDelivery::Unavailable;
        r.hotKey.refusal = QStringLiteral("The desktop ended the shortcut.");
        r.find<QCheckBox>("altBox")->click();
        QCOMPARE(label->toolTip(), HotKeyDeliveryTip(HotKeyDelivery::Unavailable, r.hotKey.refusal));
        QVERIFY(label->toolTip().contains(r.hotKey.refusal));
    }

    // Where the desktop decides the key (a portal), the key box and the words beside it show the
    // key the desktop holds, in the window's words where they have a name for it; the boxes and
    // what is stored stay the user's choice, which is what a change asks the desktop for.
    void theKeyTheDesktopHoldsIsShown_data()
    {
        QTest::addColumn<HeldHotKey>("held");
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<QString>("label");
        QTest::newRow("a key of the box") << HeldHotKey{QStringLiteral("Ctrl+Shift+F5"), HotKey{116, false, true, true}}
                                          << "F 5" << "Ctrl - Shift - F 5";
        QTest::newRow("the desktop's words") << HeldHotKey{QStringLiteral("Meta+X"), std::nullopt} << "" << "Meta+X";
        QTest::newRow("a key without a name") << HeldHotKey{QStringLiteral("Ctrl+Return"), HotKey{13, false, true, false}}
                                              << "" << "Ctrl+Return";
    }
    void theKeyTheDesktopHoldsIsShown()
    {
        QFETCH(HeldHotKey, held);
        QFETCH(QString, keyName);
        QFETCH(QString, label);
        Rig r(kLaterStart);
        QLineEdit *keyBox = r.find<QLineEdit>("hotKeyField");
        QLabel *description = r.find<QLabel>("hotKeyDescription");
        r.hotKey.hold(held);
        QCOMPARE(keyBox->text(), keyName);
        QCOMPARE(description->text(), label);
        QVERIFY(r.find<QCheckBox>("altBox")->isChecked());

        // A change shows what is asked for until the desktop answers.
        r.find<QCheckBox>("shiftBox")->click();
        QCOMPARE(description->text(), QStringLiteral("Alt - Ctrl - Shift - Q"));
        QCOMPARE(r.hotKey.claims.last(), (HotKey{81, true, true, true}));
        r.hotKey.hold(held);
        QCOMPARE(description->text(), label);
        // Held no more: the chosen combination again.
        r.hotKey.hold(std::nullopt);
        QCOMPARE(keyBox->text(), QStringLiteral("Q"));
        QCOMPARE(description->text(), QStringLiteral("Alt - Ctrl - Shift - Q"));

        r.hotKey.hold(held);
        r.program->unload();
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("VBHotKey1")), QStringLiteral("81"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("CkShift")), QStringLiteral("1"));
    }

    // That no key can be had in this kind of session is told at the first start, and not again
    // at later starts in the same kind of session; another kind of session is told anew.
    void unavailableIsToldOnce()
    {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath(QStringLiteral("stubwatch.ini")));
        ManualClock clock;
        // A start in this kind of session, to its end: the boxes it showed and the label's tooltip.
        auto start = [&](const QString &session) {
            QObject owner;
            const HotKeyPlatform p = CreateUnavailableHotKeyPlatform(session, &owner);
            Program program(ProgramServices{&file, &clock, nullptr, nullptr, nullptr, nullptr, p.control, p.output});
            program.startUp();
            settle();
            const std::pair shown(errorBoxes(), named<QLabel>(program.window(), "hotKeyDescription")->toolTip());
            program.unload();
            closeErrorBoxes();
            return shown;
        };
        auto told = [&] {
            return file.ReadValue(QStringLiteral("stubwatch"), QStringLiteral("HotKeyUnavailableTold"), QString());
        };
        const QString wayland = HotKeyUnavailableText(QStringLiteral("Wayland"));
        const QString tip = HotKeyDeliveryTip(HotKeyDelivery::Unavailable, wayland);
        const QString box = HotKeyUnavailableError(QStringLiteral("Wayland")).boxText();
        QCOMPARE(start(QStringLiteral("Wayland")), std::pair(QStringList{box}, tip));
        QCOMPARE(told(), QStringLiteral("Wayland"));
        QCOMPARE(start(QStringLiteral("Wayland")), std::pair(QStringList(), tip)); // the tooltip still says why
        QCOMPARE(start(QStringLiteral("eglfs")).first.size(), 1);
        QCOMPARE(told(), QStringLiteral("eglfs"));
    }

    // That the desktop holds no key for the shortcut is told once, not at every start, until the
    // desktop holds a key again; taken away once more, it is told anew.
    void noKeyHeldIsToldOnce()
    {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath(QStringLiteral("stubwatch.ini")));
        ManualClock clock;
        const QString detail = QStringLiteral("The desktop holds no key.");
        // A start to its end, the desktop holding no key, or giving one once started: the boxes shown.
        auto start = [&](bool keyGiven) {
            FakeHotKeyControl control;
            control.deliveryKind = HotKeyDelivery::Copied;
            control.refusal = detail;
            control.refusalKind = HotKeyError::What::NoKeyHeld;
            FakeSummaryOutput output;
            Program program(ProgramServices{&file, &clock, nullptr, nullptr, nullptr, nullptr, &control, &output});
            program.startUp();
            if (keyGiven)
                control.hold(HeldHotKey{QStringLiteral("Ctrl+Alt+W"), HotKey{87, true, true, false}});
            settle();
            const QStringList shown = errorBoxes();
            program.unload();
            closeErrorBoxes();
            return shown.size();
        };
        auto told = [&] { return file.ReadValue(QStringLiteral("stubwatch"), QStringLiteral("HotKeyNotHeldTold"), QString()); };
        QCOMPARE(start(false), 1);
        QCOMPARE(told(), QStringLiteral("True"));
        QCOMPARE(start(false), 0);
        QCOMPARE(start(true), 0);
        QCOMPARE(told(), QStringLiteral("False"));
        QCOMPARE(start(false), 1);
    }
};

QTEST_MAIN(TestProgramHotKey)
#include "tst_program_hotkey.moc"
