// The one table of the hotpaste key's keys: the names the key box shows, and the X and portal
// names of the same keys, which must name one key each.

#include "desktop/x11/VirtualKeySyms.h"
#include "desktop/Translations.h"
#include "engine/KeyTable.h"

#include <xkbcommon/xkbcommon.h>

#include <QTest>

class TestKeyTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesOfTheBox_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("space") << 32 << "Space";
        QTest::newRow("page up") << 33 << "PgUp";
        QTest::newRow("page down") << 34 << "PgDn";
        QTest::newRow("down") << 40 << "Down";
        QTest::newRow("print screen") << 42 << "PrtSc";
        QTest::newRow("insert") << 45 << "Ins";
        QTest::newRow("delete") << 46 << "Del";
        QTest::newRow("digit") << 57 << "9";
        QTest::newRow("letter") << 81 << "Q";
        QTest::newRow("F1") << 112 << "F 1";
        QTest::newRow("F16") << 127 << "F 16";
        QTest::newRow("enter: none") << 13 << "";
        QTest::newRow("41: none") << 41 << "";
        QTest::newRow("44: none") << 44 << "";
        QTest::newRow("47: none") << 47 << "";
        QTest::newRow("F17: none") << 128 << "";
        QTest::newRow("out of range") << 337 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void namesOfTheBox()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(KeyName(code), name);
    }

    // The box names a key as the keyboards of the user's language print it; the portal's and X's
    // names, and what the settings file stores, stay the same.
    void namesInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        const auto row = [](const char *language, int code, const char *name) {
            QTest::addRow("%s %d", language, code) << QString::fromLatin1(language) << code << QString::fromUtf8(name);
        };
        row("de", 32, "Leertaste");
        row("de", 33, "Bild↑");
        row("de", 34, "Bild↓");
        row("de", 35, "Ende");
        row("de", 36, "Pos1");
        row("de", 42, "Druck");
        row("de", 45, "Einfg");
        row("de", 46, "Entf");
        row("de", 81, "Q");
        row("de", 116, "F 5");
        row("fr", 46, "Suppr");
        row("es", 33, "Re Pág");
        row("it", 46, "Canc");
        row("pl", 37, "W lewo");
        row("pt_BR", 32, "Espaço");
    }
    void namesInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, code);
        QFETCH(QString, name);
        Translations::Install(language);
        const QString shown = KeyName(code);
        const KeyTableEntry *named = FindKeyNamed(QStringLiteral("Page_Down"));
        Translations::Install(QStringLiteral("en"));
        QCOMPARE(shown, name);
        QVERIFY(named && named->code == 34);
    }

    // Only Space to Down, PrtSc, Ins, Del, the digits, the letters and F1 to F16 can be chosen.
    void onlyTheseKeysHaveNames()
    {
        for (int code = 0; code < 256; ++code) {
            const bool named = (code >= 32 && code <= 40) || code == 42 || code == 45 || code == 46
                || (code >= 48 && code <= 57) || (code >= 65 && code <= 90) || (code >= 112 && code <= 127);
            QVERIFY2(KeyName(code).isEmpty() != named, qPrintable(QString::number(code)));
        }
    }

    // Each X name is one the keyboard library knows, and a portal trigger names the same key.
    void xAndPortalNamesAgree()
    {
        for (int code = 0; code < 256; ++code) {
            const KeyTableEntry *key = FindKey(code);
            if (!key)
                continue;
            const QByteArray where = QByteArray::number(code);
            const xkb_keysym_t sym = xkb_keysym_from_name(key->keysym.toLatin1().constData(), XKB_KEYSYM_NO_FLAGS);
            QVERIFY2(sym != XKB_KEY_NoSymbol, where.constData());
            if (!key->trigger.isEmpty())
                QVERIFY2(xkb_keysym_from_name(key->trigger.toLatin1().constData(), XKB_KEYSYM_NO_FLAGS) == sym,
                         where.constData());
            if (key->qtKey)
                QCOMPARE(FindKeyOfQtKey(key->qtKey), key);
        }
    }

    void keysymsOfAKey_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<uint32_t>>("keysyms");
        QTest::newRow("a letter, small and capital") << 81 << QList<uint32_t>{XKB_KEY_q, XKB_KEY_Q};
        QTest::newRow("page down") << 34 << QList<uint32_t>{XKB_KEY_Next};
        QTest::newRow("enter, without a name") << 13 << QList<uint32_t>{XKB_KEY_Return};
        QTest::newRow("none") << 200 << QList<uint32_t>();
    }
    void keysymsOfAKey()
    {
        QFETCH(int, code);
        QFETCH(QList<uint32_t>, keysyms);
        QCOMPARE(KeysymsForKey(code), keysyms);
    }

    // How desktops write a key: the portal's names, the key box's, and Qt's key sequences (KDE).
    void keysByTheirNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("portal's page down") << "Page_Down" << 34;
        QTest::newRow("KDE's page down") << "pgdown" << 34;
        QTest::newRow("the box's page down") << "PgDn" << 34;
        QTest::newRow("escape") << "Esc" << 27;
        QTest::newRow("enter") << "Enter" << 13;
        QTest::newRow("F16") << "f16" << 127;
        QTest::newRow("F17: none") << "F17" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void keysByTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        const KeyTableEntry *key = FindKeyNamed(name);
        QCOMPARE(key ? key->code : 0, code);
    }
};

QTEST_MAIN(TestKeyTable)
#include "tst_key_table.moc"
