/*
 * Checks how a tip text is cut to the tray's field: at most 64 UTF-16 units, ending before an
 * embedded NUL. A second test runs TrayIcon where no tray exists and expects addIcon to report
 * failure while the later calls still work.
 */
#include "desktop/TrayIcon.h"
#include "support/Named.h"

#include <QSystemTrayIcon>
#include <QTest>

class TestTrayTip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString s63(63, u'a');
        // Exactly 64 units, with a different last letter so that losing it would show.
        const QString s64 = QString(63, u'b') + u'c';
        const QString s70 = QString(64, u'd') + QStringLiteral("efghij");
        QTest::newRow("3") << "abc" << "abc";
        QTest::newRow("63") << s63 << s63;
        QTest::newRow("64") << s64 << s64;
        QTest::newRow("70") << s70 << QString(64, u'd');
        QTest::newRow("empty") << "" << "";
        QTest::newRow("NUL inside") << QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd") << "ab";
        // A character outside the basic plane cut at the field's edge goes whole.
        QTest::newRow("split pair") << QString(63, u'x') + QString::fromUtf8("\xF0\x9F\x9A\xAD") << QString(63, u'x');
    }

    void layOut()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(LayOutTrayTip(text), shown);
    }

    // Without a tray (here the offscreen platform) the add says so, and the rest still works.
    void noTrayOnTheDesktop()
    {
        TrayIcon tray;
        QVERIFY(!tray.available());
        QVERIFY(!tray.addIcon(QStringLiteral(" ")));
        tray.setToolTip(QString(70, u'x'));
        QCOMPARE(named<QSystemTrayIcon>(tray, "systemTrayIcon")->toolTip(), QString(64, u'x'));
        tray.showFrame(3);
        tray.showFrame(0);
        tray.removeIcon();
    }
};

QTEST_MAIN(TestTrayTip)
#include "tst_traytip.moc"
