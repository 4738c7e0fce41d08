/*
 * Feeds hand-made key presses to VirtualKeyForKeyEvent and compares the key code it returns, where
 * 0 means that the key cannot be used. Each row combines a list of layouts, the active one among
 * them, the Qt key with its modifiers and the X key code. Together the rows fix the order of
 * precedence: the active layout first, then another layout or US, and the Qt key alone when there
 * is no X key code.
 */
#include "desktop/VirtualKey.h"

#include <QKeyEvent>
#include <QTest>

// X key codes of the evdev keyboard map that every Linux X server uses.
enum : quint32 { kcEscape = 9, kc1 = 10, kc5 = 14, kcBackSpace = 22, kcTab = 23, kcQ = 24, kcW = 25,
                 kcReturn = 36, kcShiftL = 50, kcComma = 59, kcF5 = 71, kcKP5 = 84 };

class TestVirtualKey : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyOfTheBox_data()
    {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<int>("group"); // the active layout, 0-based
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<int>("vkey");
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Q") << "us" << 0 << int(Qt::Key_Q) << 0 << quint32(kcQ) << 81;
        QTest::newRow("Shift+Q is Q") << "us" << 0 << int(Qt::Key_Q) << shift << quint32(kcQ) << 81;
        // Qt reports the percent sign here, but key code 14 leads back to the unshifted 5, which
        // is 53.
        QTest::newRow("Shift+5 is 5") << "us" << 0 << int(Qt::Key_Percent) << shift << quint32(kc5) << 53;
        QTest::newRow("F5") << "us" << 0 << int(Qt::Key_F5) << 0 << quint32(kcF5) << 116;
        // 0x419 is the Cyrillic letter on this key. It has no code of its own, so the Latin letter
        // comes from the second layout.
        QTest::newRow("Russian Q key") << "ru,us" << 0 << 0x419 << 0 << quint32(kcQ) << 81;
        QTest::newRow("Russian alone falls back to US") << "ru" << 0 << 0x419 << 0 << quint32(kcQ) << 81;
        QTest::newRow("Greek W key") << "gr" << 0 << 0x3a3 << 0 << quint32(kcW) << 87;
        QTest::newRow("second layout active") << "ru,us" << 1 << int(Qt::Key_Q) << 0 << quint32(kcQ) << 81;
        // The French layout gives an ampersand without Shift and 1 with it, so the digit is found
        // on the shifted level: 49.
        QTest::newRow("AZERTY digit on the second level") << "fr" << 0 << int(Qt::Key_Ampersand) << 0 << quint32(kc1)
                                                          << 49;
        // The active layout already has a Latin letter here, so A (65) wins over the Q of the US
        // position.
        QTest::newRow("AZERTY A where US has Q") << "fr" << 0 << int(Qt::Key_A) << 0 << quint32(kcQ) << 65;
        QTest::newRow("Enter") << "us" << 0 << int(Qt::Key_Return) << 0 << quint32(kcReturn) << 0;
        QTest::newRow("Tab") << "us" << 0 << int(Qt::Key_Tab) << 0 << quint32(kcTab) << 0;
        QTest::newRow("Escape") << "us" << 0 << int(Qt::Key_Escape) << 0 << quint32(kcEscape) << 0;
        QTest::newRow("Backspace") << "us" << 0 << int(Qt::Key_Backspace) << 0 << quint32(kcBackSpace) << 0;
        QTest::newRow("Shift alone") << "us" << 0 << int(Qt::Key_Shift) << shift << quint32(kcShiftL) << 0;
        QTest::newRow("comma") << "us" << 0 << int(Qt::Key_Comma) << 0 << quint32(kcComma) << 0;
        QTest::newRow("Russian comma key stays punctuation") << "ru,us" << 0 << int(Qt::Key_Period) << 0
                                                             << quint32(59 + 2) << 0;
        // The Qt key is the same as for the 5 of the top row, yet the keypad key gives 0, not 53.
        QTest::newRow("keypad 5") << "us" << 0 << int(Qt::Key_5) << int(Qt::KeypadModifier) << quint32(kcKP5) << 0;
        // Without a key code only the Qt key is left: enough for a letter, but a percent sign does
        // not tell which key made it.
        QTest::newRow("no scan code: letter") << "us" << 0 << int(Qt::Key_Q) << shift << quint32(0) << 81;
        QTest::newRow("no scan code: punctuation") << "us" << 0 << int(Qt::Key_Percent) << shift << quint32(0) << 0;
    }
    void keyOfTheBox()
    {
        QFETCH(QString, layouts);
        QFETCH(int, group);
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(quint32, scanCode);
        QFETCH(int, vkey);
        // X keeps the active layout in the bits from 13 up of the native modifiers, so group 1
        // becomes 8192. The native virtual key stays 0, so the result cannot come from there.
        const QKeyEvent event(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers), scanCode, 0,
                              quint32(group) << 13);
        QCOMPARE(VirtualKeyForKeyEvent(event, layouts), vkey);
    }
};

QTEST_MAIN(TestVirtualKey)
#include "tst_virtualkey.moc"
