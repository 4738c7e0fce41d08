#include "desktop/Translations.h"
#include "desktop/x11/X11HotKeyControl.h"
#include "desktop/x11/X11SummaryOutput.h"
#include "support/ReceivingWindow.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

// Runs on a private virtual display with openbox (tests/support/with-xvfb --wm): the combination
// is pressed with xdotool while a window of another program has the focus.
namespace {

const QString kSentence = QStringLiteral("2 days, 3 hours, 4 minutes and 5 seconds. 123 cigarettes not smoked. $9.23 saved.");
const QString kMarker = QStringLiteral("|");

bool run(const QString &program, const QStringList &args)
{
    return QProcess::execute(program, args) == 0;
}

// Keys of the evdev map that every Linux X server uses.
enum : uint8_t { kcControlL = 37, kcAltL = 64, kcShiftL = 50, kcQ = 24 };

// A connection of the test's own to the X input devices: what is down on the core keyboard or on
// one device, and key presses of the virtual display's own keyboard device, which stands for the
// user's physical keyboard (XTest, which xdotool uses, is a device of its own).
class Devices
{
public:
    Devices()
        : c(xcb_connect(nullptr, nullptr))
    {
        std::free(xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 0), nullptr));
        auto *devs = xcb_input_xi_query_device_reply(c, xcb_input_xi_query_device(c, XCB_INPUT_DEVICE_ALL), nullptr);
        for (auto it = xcb_input_xi_query_device_infos_iterator(devs); it.rem; xcb_input_xi_device_info_next(&it)) {
            const QByteArray name(xcb_input_xi_device_info_name(it.data), it.data->name_len);
            if (it.data->type == XCB_INPUT_DEVICE_TYPE_SLAVE_KEYBOARD)
                (name.contains("XTEST") ? xtestKeyboard : physicalKeyboard) = uint8_t(it.data->deviceid);
        }
        std::free(devs);
        std::free(xcb_input_open_device_reply(c, xcb_input_open_device(c, physicalKeyboard), nullptr));
        eventBase = xcb_get_extension_data(c, &xcb_input_id)->first_event;
    }
    ~Devices() { xcb_disconnect(c); }

    bool down(uint8_t kc) const
    {
        std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keys(
            xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr), &std::free);
        return keys && (keys->keys[kc / 8] & (1 << (kc % 8)));
    }
    bool downOn(uint8_t device, uint8_t kc) const
    {
        bool isDown = false;
        auto *st = xcb_input_query_device_state_reply(c, xcb_input_query_device_state(c, device), nullptr);
        for (auto ci = xcb_input_query_device_state_classes_iterator(st); st && ci.rem; xcb_input_input_state_next(&ci))
            if (ci.data->class_id == XCB_INPUT_INPUT_CLASS_KEY)
                isDown = reinterpret_cast<xcb_input_key_state_t *>(ci.data)->keys[kc / 8] & (1 << (kc % 8));
        std::free(st);
        return isDown;
    }
    // DeviceKeyPress and DeviceKeyRelease of XInput 1, from the physical keyboard device.
    void physical(bool press, uint8_t kc)
    {
        xcb_test_fake_input(c, uint8_t(eventBase + (press ? 1 : 2)), kc, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            physicalKeyboard);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

    uint8_t xtestKeyboard = 0;
    uint8_t physicalKeyboard = 0;

private:
    xcb_connection_t *c;
    uint8_t eventBase = 0;
};

} // namespace

class TestHotKeyX11 : public QObject
{
    Q_OBJECT

    ReceivingWindow *receiver = new ReceivingWindow(this);
    QString &received = receiver->received;
    int &returns = receiver->returns;
    std::unique_ptr<X11HotKeyControl> control;
    std::unique_ptr<X11SummaryOutput> output;
    QString sentence = kSentence;

    void clearReceiver()
    {
        QVERIFY(receiver->clear());
    }

    // xdotool runs beside the event loop, which has to hear the key and type.
    void xdotool(const QString &commands)
    {
        auto *p = new QProcess(this);
        connect(p, &QProcess::finished, p, &QObject::deleteLater);
        p->start(QStringLiteral("xdotool"), commands.split(u' '));
    }

    void waitForXdotool()
    {
        QTRY_VERIFY(findChildren<QProcess *>().size() == 1); // the receiver alone is left
    }

    // The window holds what xdotool's keys made there and nothing more. The round trip: xdotool's
    // last request is one to the X server, so when it has ended its keys' events wait on every
    // connection, and one pass of the event loop hands the control's to it, which hands what
    // they type to the output. A marker typed through the output after that comes after all of it.
    void expectOnly(const QString &typed)
    {
        waitForXdotool();
        QCoreApplication::processEvents();
        output->deliver(kMarker);
        QTRY_VERIFY_WITH_TIMEOUT(received.endsWith(kMarker), 10000);
        QCOMPARE(received, typed + kMarker);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(receiver->start(QStringLiteral(HOTKEY_RECEIVER)));

        control = std::make_unique<X11HotKeyControl>();
        output = std::make_unique<X11SummaryOutput>();
        connect(control.get(), &HotKeyControl::keyPressed, this, [this] { output->deliver(sentence); });
        control->setEnabled(true);
    }

    void cleanupTestCase()
    {
        control.reset();
        output.reset();
        delete receiver;
    }

    void init()
    {
        clearReceiver();
        returns = 0;
        sentence = kSentence;
    }

    void pressTypesIntoTheFocusedWindow_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("press and release") << "key ctrl+alt+q";
        QTest::newRow("NumLock on") << "key Num_Lock key ctrl+alt+q key Num_Lock";
        QTest::newRow("CapsLock on") << "key Caps_Lock key ctrl+alt+q";
        QTest::newRow("Q held, then Ctrl+Alt held a second")
            << "keydown ctrl+alt+q sleep 0.3 keyup q sleep 1 keyup ctrl+alt";
    }
    void pressTypesIntoTheFocusedWindow()
    {
        QFETCH(QString, keys);
        QSignalSpy errors(control.get(), &HotKeyControl::error);
        QSignalSpy failures(output.get(), &SummaryOutput::failed);
        xdotool(keys);
        QTRY_COMPARE_WITH_TIMEOUT(received, sentence, 10000);
        waitForXdotool();
        if (keys.contains(QStringLiteral("Caps_Lock")))
            QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Caps_Lock")}));
        // Nothing else reached the window, and no modifier is left down for the next program.
        expectOnly(sentence);
        QCOMPARE(returns, 0);
        for (uint8_t kc : {kcControlL, kcAltL, kcShiftL, kcQ})
            QVERIFY(!Devices().down(kc));
        QCOMPARE(errors.count(), 0);
        QCOMPARE(failures.count(), 0);
    }

    // Ctrl+Alt held on the keyboard itself: let go for the typing, down again after it for as
    // long as the user holds them, and nothing left down anywhere once the user lets go.
    void modifiersStillHeldAreGivenBack()
    {
        Devices devices;
        QVERIFY(devices.physicalKeyboard && devices.xtestKeyboard);
        devices.physical(true, kcControlL);
        devices.physical(true, kcAltL);
        xdotool(QStringLiteral("key q"));
        QTRY_COMPARE_WITH_TIMEOUT(received, sentence, 10000);
        waitForXdotool();
        QVERIFY(devices.down(kcControlL));
        QVERIFY(devices.down(kcAltL));
        devices.physical(false, kcControlL);
        devices.physical(false, kcAltL);
        QVERIFY(!devices.down(kcControlL));
        QVERIFY(!devices.down(kcAltL));
        QTRY_VERIFY(!devices.downOn(devices.xtestKeyboard, kcControlL) && !devices.downOn(devices.xtestKeyboard, kcAltL));
        QCOMPARE(received, sentence);
    }

    void aChangedCombinationTakesEffectAtOnce()
    {
        QSignalSpy presses(control.get(), &HotKeyControl::keyPressed);
        control->setHotKey({87, true, true, true}); // Alt+Ctrl+Shift+W
        // The old combination first: were it still held, the sentence would come twice.
        xdotool(QStringLiteral("key ctrl+alt+q key ctrl+alt+shift+w"));
        QTRY_COMPARE_WITH_TIMEOUT(received, sentence, 10000);
        expectOnly(sentence);
        QCOMPARE(presses.count(), 1);
        control->setHotKey(kDefaultHotKey);
    }

    void aKeyWithoutNameIsClaimed()
    {
        QSignalSpy errors(control.get(), &HotKeyControl::error);
        control->setHotKey({13, true, true, false}); // Enter
        xdotool(QStringLiteral("key ctrl+alt+Return"));
        QTRY_COMPARE_WITH_TIMEOUT(received, sentence, 10000);
        expectOnly(sentence);
        QCOMPARE(returns, 0); // the grab took the Enter key
        control->setHotKey(kDefaultHotKey);
        QCOMPARE(errors.count(), 0);
    }

    // On a German keyboard Z and Y trade places: the grab follows the key that gives Z.
    void aLayoutChangeMovesTheGrab()
    {
        control->setHotKey({90, true, true, false});
        QVERIFY(run(QStringLiteral("setxkbmap"), {QStringLiteral("de")}));
        // setxkbmap's last request is a round trip: the new map's events wait on the control's
        // connection, and one pass of the event loop hands them to it.
        QCoreApplication::processEvents();
        xdotool(QStringLiteral("key ctrl+alt+z"));
        QTRY_COMPARE_WITH_TIMEOUT(received, sentence, 10000);
        waitForXdotool();
        QVERIFY(run(QStringLiteral("setxkbmap"), {QStringLiteral("us")}));
        QCoreApplication::processEvents();
        control->setHotKey(kDefaultHotKey);
    }

    void anEmptySentenceTypesNothing()
    {
        QSignalSpy failures(output.get(), &SummaryOutput::failed);
        output->deliver(QString());
        output->deliver(QStringLiteral("x"));
        QTRY_COMPARE(received, QStringLiteral("x"));
        QCOMPARE(failures.count(), 0);
    }

    void aKeyTheServerCannotMapIsAnError()
    {
        QSignalSpy errors(control.get(), &HotKeyControl::error);
        control->setHotKey({200, true, true, false});
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<HotKeyError>().detail,
                 QStringLiteral("Alt - Ctrl - key 200 cannot be claimed: key code 200 stands for no key of this desktop"));
        // Told in the user's language, the combination's words with it.
        control->setHotKey(kDefaultHotKey);
        Translations::Install(QStringLiteral("de"));
        control->setHotKey({200, true, true, false});
        Translations::Install(QStringLiteral("en"));
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(1).at(0).value<HotKeyError>(),
                 (HotKeyError{HotKeyError::What::Claim, kX11Session,
                              QStringLiteral("Alt - Strg - Taste 200 kann nicht belegt werden: Der Tastencode 200 steht "
                                             "für keine Taste dieser Arbeitsumgebung"),
                              QStringLiteral("Tastenkürzel-Steuerung von Stubwatch (X11)")}));
        control->setHotKey(kDefaultHotKey);
        QCOMPARE(errors.count(), 2);
    }

    // Another program holds Alt+Ctrl+G: the refusal is told. Once that program is killed, the
    // X server has dropped its grab and the combination can be had.
    void aCombinationHeldByAnotherProgramIsAnError()
    {
        QProcess grabber;
        grabber.start(QStringLiteral(HOTKEY_GRABBER), {QStringLiteral("71")});
        QVERIFY(grabber.waitForReadyRead(10000));
        QCOMPARE(grabber.readLine().trimmed(), QByteArray("GRABBED"));

        QSignalSpy errors(control.get(), &HotKeyControl::error);
        control->setHotKey({71, true, true, false});
        QCOMPARE(errors.count(), 1);
        // A failure of the moment, told each time, not one of the kind of session.
        QCOMPARE(errors.at(0).at(0).value<HotKeyError>(),
                 (HotKeyError{HotKeyError::What::Claim, kX11Session,
                              QStringLiteral("Alt - Ctrl - G is already in use by another program"),
                              X11HotKeyControl::sourceText()}));

        // The commonest error, in the user's language.
        control->setHotKey(kDefaultHotKey);
        Translations::Install(QStringLiteral("pl"));
        control->setHotKey({71, true, true, false});
        const QString polish = errors.at(errors.count() - 1).at(0).value<HotKeyError>().boxText();
        Translations::Install(QStringLiteral("en"));
        QCOMPARE(errors.count(), 2);
        QCOMPARE(polish, QStringLiteral("Błąd skrótu klawiszowego: Skrót Alt - Ctrl - G jest już używany przez inny "
                                        "program\rŹródło: Obsługa skrótu klawiszowego Stubwatch (X11)"));

        grabber.kill();
        QVERIFY(grabber.waitForFinished(5000));
        control->setEnabled(false);
        control->setEnabled(true);
        QCOMPARE(errors.count(), 2);
        xdotool(QStringLiteral("key ctrl+alt+g"));
        QTRY_COMPARE_WITH_TIMEOUT(received, sentence, 10000);
        waitForXdotool();
        control->setHotKey(kDefaultHotKey);
    }

    // Disabling and destroying let the combination go: another program can claim it at once.
    void aReleasedCombinationIsFreeForOthers()
    {
        auto claimable = [] {
            QProcess grabber;
            grabber.start(QStringLiteral(HOTKEY_GRABBER), {QStringLiteral("81")});
            grabber.waitForReadyRead(10000);
            const QByteArray answer = grabber.readLine().trimmed();
            grabber.kill();
            grabber.waitForFinished(5000);
            return answer == "GRABBED";
        };
        QVERIFY(!claimable());
        control->setEnabled(false);
        QVERIFY(claimable());
        auto second = std::make_unique<X11HotKeyControl>();
        second->setEnabled(true);
        QVERIFY(!claimable());
        second.reset();
        QVERIFY(claimable());
        control->setEnabled(true);
    }

    void sentencesArriveIntact_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("text");
        const QString de = QStringLiteral("2 Tage, 3 Stunden, 4 Minuten und 5 Sekunden. 1.234 zigaretten nicht geraucht. "
                                          "9,23 € gespart.");
        const QString signs = QStringLiteral("($1.23) + ^ % ~ { } [ ] ¥ CHF ₹ € ñ Ωλ жё ÄÖÜß `'\"|\\<>@#&*_=:;?!");
        QTest::newRow("count-down") << "us" << QStringLiteral("1 hour. 12 cigarettes remaining. $3.00 cost.");
        QTest::newRow("de_DE") << "us" << de;
        QTest::newRow("signs") << "us" << signs;
        QTest::newRow("de_DE on a German keyboard") << "de" << de;
        QTest::newRow("signs on a German keyboard") << "de" << signs;
        QTest::newRow("English on a Russian keyboard") << "ru,us" << kSentence;
        QTest::newRow("Greek and Cyrillic") << "us"
                                            << QStringLiteral("Ελληνικά ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ Русский "
                                                              "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя.");
    }
    void sentencesArriveIntact()
    {
        QFETCH(QString, layout);
        QFETCH(QString, text);
        QVERIFY(run(QStringLiteral("setxkbmap"), {layout}));
        QSignalSpy failures(output.get(), &SummaryOutput::failed);
        output->deliver(text);
        QTRY_COMPARE_WITH_TIMEOUT(received, text, 20000);
        QVERIFY(run(QStringLiteral("setxkbmap"), {QStringLiteral("us")}));
        QCOMPARE(failures.count(), 0);
    }
};

QTEST_MAIN(TestHotKeyX11)
#include "tst_hotkey_x11.moc"
