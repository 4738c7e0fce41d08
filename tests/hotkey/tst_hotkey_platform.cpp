/*
 * Checks what the hot-key code says, and how often, in a session that cannot claim keys: texts are
 * compared word for word, and signal spies count the errors of the control and the failures of the
 * output. The table case checks the way back, from an error text to the session it rules out. The
 * expected message names offscreen, so the test has to run on that Qt platform.
 */
#include "desktop/HotKeyPlatform.h"
#include "desktop/wayland/PortalHotKeyControl.h"

#include <QSignalSpy>
#include <QTest>

class TestHotKeyPlatform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void errorBoxText()
    {
        QCOMPARE(HotKeyErrorText(QStringLiteral("Alt - Ctrl - Q is already in use by another program"),
                                 QStringLiteral("here")),
                 QStringLiteral("Hotkey error: Alt - Ctrl - Q is already in use by another program\rSource: here"));
    }

    // Offscreen stands for any session without X11: the key is said to be unavailable, once.
    void unavailableSessionSaysSoOnce()
    {
        QObject owner;
        const HotKeyPlatform p = CreateHotKeyPlatform(&owner);
        QCOMPARE(p.control->delivery(), HotKeyDelivery::Unavailable);
        QSignalSpy errors(p.control, &HotKeyControl::error);
        p.control->setAltKey(false); // start-up sets the flags before enabling: nothing said yet
        QCOMPARE(errors.count(), 0);
        p.control->setEnabled(true);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), HotKeyUnavailableText(QStringLiteral("offscreen")));
        // A new key and a second enabling must not bring the message again: the count stays at 1.
        p.control->setVkey(70);
        p.control->setEnabled(false);
        p.control->setEnabled(true);
        QCOMPARE(errors.count(), 1);

        QSignalSpy failures(p.output, &SummaryOutput::failed);
        // The output reports through its own failed signal, whether or not the control has already
        // said its piece.
        p.output->deliver(QStringLiteral("1 day."));
        QCOMPARE(failures.count(), 1);
    }

    // Which errors say that the key cannot be had in this kind of session at all (told once
    // across starts), and which are failures of the moment (told each time).
    void unavailableSession_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("session");
        QTest::newRow("no X11") << HotKeyUnavailableText(QStringLiteral("Wayland")) << "Wayland";
        QTest::newRow("other kind") << HotKeyUnavailableText(QStringLiteral("eglfs")) << "eglfs";
        QTest::newRow("no portal") << PortalHotKeyControl::kNoPortal << "Wayland";
        QTest::newRow("no global shortcuts") << PortalHotKeyControl::kNoGlobalShortcuts << "Wayland";
        QTest::newRow("declined") << PortalHotKeyControl::kDeclined << "";
        QTest::newRow("no answer") << PortalHotKeyControl::kNoAnswer << "";
        QTest::newRow("held by another program") << "Alt - Ctrl - Q is already in use by another program" << "";
        // A text built without a kind gives an empty name, the same answer as for a failure of the
        // moment.
        QTest::newRow("empty kind") << HotKeyUnavailableText(QString()) << "";
    }
    void unavailableSession()
    {
        QFETCH(QString, description);
        QFETCH(QString, session);
        QCOMPARE(HotKeyUnavailableSession(description), session);
    }

    void waylandText()
    {
        // Spelled out in full, as the table above builds its texts with HotKeyUnavailableText
        // itself and would not notice a change of wording.
        QCOMPARE(HotKeyUnavailableText(QStringLiteral("Wayland")),
                 QStringLiteral("The hotpaste key is not available in this kind of session (Wayland): the desktop does "
                                "not let programs claim system-wide keys or type into other programs."));
    }
};

QTEST_MAIN(TestHotKeyPlatform)
#include "tst_hotkey_platform.moc"
