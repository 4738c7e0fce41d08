#include "desktop/HotKeyPlatform.h"
#include "desktop/Translations.h"

#include <QSignalSpy>
#include <QTest>

class TestHotKeyPlatform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void errorBoxText()
    {
        const HotKeyError error{HotKeyError::What::Claim, kX11Session,
                                QStringLiteral("Alt - Ctrl - Q is already in use by another program"),
                                QStringLiteral("here")};
        QCOMPARE(error.boxText(),
                 QStringLiteral("Hotkey error: Alt - Ctrl - Q is already in use by another program\rSource: here"));
    }

    // Offscreen stands for any session without X11: the key is said to be unavailable, once, as a
    // failure of this kind of session (told once across starts), not of the moment.
    void unavailableSessionSaysSoOnce()
    {
        QObject owner;
        const HotKeyPlatform p = CreateHotKeyPlatform(&owner);
        QCOMPARE(p.control->delivery(), HotKeyDelivery::Unavailable);
        QSignalSpy errors(p.control, &HotKeyControl::error);
        p.control->setHotKey({81, false, true, false}); // start-up sets the key before enabling: nothing said yet
        QCOMPARE(errors.count(), 0);
        p.control->setEnabled(true);
        QCOMPARE(errors.count(), 1);
        const HotKeyError unavailable{HotKeyError::What::NoKeyInSession, QStringLiteral("offscreen"),
                                      HotKeyUnavailableText(QStringLiteral("offscreen")),
                                      QStringLiteral("Stubwatch hot-key control")};
        QCOMPARE(errors.at(0).at(0).value<HotKeyError>(), unavailable);
        p.control->setHotKey({70, false, true, false});
        p.control->setEnabled(false);
        p.control->setEnabled(true);
        QCOMPARE(errors.count(), 1);

        QSignalSpy failures(p.output, &SummaryOutput::failed);
        p.output->deliver(QStringLiteral("1 day."));
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.at(0).at(0).value<HotKeyError>(), unavailable);
    }

    // The whole error box in the user's language: its frame, what went wrong and the source.
    void unavailableInTheUsersLanguage()
    {
        Translations::Install(QStringLiteral("de"));
        const QString box = HotKeyUnavailableError(QStringLiteral("Wayland")).boxText();
        Translations::Install(QStringLiteral("en"));
        QCOMPARE(box,
                 QStringLiteral("Tastenkürzel-Fehler: Die Hotpaste-Taste ist in dieser Art von Sitzung (Wayland) nicht "
                                "verfügbar: Die Arbeitsumgebung lässt Programme weder systemweite Tasten belegen noch in "
                                "andere Programme tippen.\rQuelle: Tastenkürzel-Steuerung von Stubwatch"));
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
