/*
 * Tests the About box through its widgets: captions and look, closing by key or link, and the
 * system information button. Child widgets are found by object name, a fake browser records opened
 * links, and small shell scripts in a temporary folder stand in for system tools. initTestCase()
 * puts that folder at the front of PATH before the tests run, and cleanupTestCase() restores it.
 * Message boxes block their caller, so a timer started beforehand answers them.
 */
#include "support/FakeWebBrowser.h"
#include "ui/AboutBox.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestAboutBox : public QObject
{
    Q_OBJECT

    QTemporaryDir tools;
    QByteArray originalPath;

    template<class T>
    static T *child(QWidget &box, const char *name)
    {
        // A missing name ends the whole run through qFatal(), so callers can use the pointer
        // unchecked.
        T *w = box.findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }

    void writeTool(const QString &name, const QByteArray &script)
    {
        QFile f(tools.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(script);
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Runs StartSysInfo and answers the message box it may raise; returns the box's title and text.
    static QStringList startSysInfoAndCatchMessage(AboutBox &box)
    {
        QStringList seen;
        QTimer poll;
        // The message box runs its own event loop inside StartSysInfo(), where this timer still
        // fires; clicking OK ends that loop and lets the call return. Without a message box the
        // list stays empty.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *msg = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen = {msg->windowTitle(), msg->text()};
                QCOMPARE(msg->standardButtons(), QMessageBox::Ok);
                msg->button(QMessageBox::Ok)->click();
            }
        });
        poll.start(20);
        box.StartSysInfo();
        return seen;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(tools.isValid());
        // A tool on PATH that leaves its first argument in a file when it runs, and one that cannot run.
        writeTool(QStringLiteral("stubwatch-test-sysinfo"), "#!/bin/sh\necho \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\"\n");
        // The file exists and is executable, but its interpreter does not exist, so starting it
        // fails.
        writeTool(QStringLiteral("stubwatch-test-broken"), "#!/nonexistent/interpreter\n");
        originalPath = qgetenv("PATH");
        // The old PATH stays behind the new folder, because the script still needs to find mv
        // there.
        qputenv("PATH", tools.path().toLocal8Bit() + ':' + originalPath);
    }

    void cleanupTestCase() { qputenv("PATH", originalPath); }

    void captions()
    {
        AboutBox box(nullptr);
        QCOMPARE(box.objectName(), QStringLiteral("aboutBox"));
        QCOMPARE(box.windowTitle(), QStringLiteral("About Stubwatch Ridovoz"));
        QCOMPARE(child<QLabel>(box, "productName")->text(), QStringLiteral("Stubwatch Ridovoz"));
        QVERIFY(child<QLabel>(box, "productName")->font().bold());
        QCOMPARE(child<QLabel>(box, "version")->text(), QStringLiteral("Version 1.0.7"));
        QCOMPARE(child<QLabel>(box, "description")->text(),
                 QStringLiteral("Calculate the amount of time to the second since stopping smoking, along with the "
                                "number of cigarettes not smoked and the amount of money saved."));
        const QString address = QStringLiteral("https://www.stubwatch.com"); // the maker's site
        QLabel *link = child<QLabel>(box, "updateLink");
        QVERIFY(link->text().contains(QStringLiteral("href=\"%1\"").arg(address)));
        QVERIFY(link->text().contains(QStringLiteral("See %1 for updates and a free online version. ").arg(address)));
        const QString notice = child<QLabel>(box, "legalNotice")->text();
        QVERIFY(notice.startsWith(QString::fromUtf8(ProgramInfo::kLegalNotice) + u' '));
        QVERIFY2(notice.contains(QStringLiteral("GNU General Public License")) && notice.contains(QStringLiteral("version 3"))
                     && notice.contains(QStringLiteral("any later version")),
                 qPrintable(notice));
        QCOMPARE(child<QPushButton>(box, "okButton")->text(), QStringLiteral("OK"));
        QVERIFY(child<QPushButton>(box, "okButton")->isDefault());
        QCOMPARE(child<QPushButton>(box, "sysInfoButton")->text(), QStringLiteral("&System Info..."));
        QVERIFY(!child<QLabel>(box, "programIcon")->pixmap().isNull());
        QCOMPARE(box.palette().color(QPalette::Window), QColor(237, 253, 254));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.minimumSize(), box.maximumSize());
    }

    // Qt Test runs keysClose() once per row, pairing the two by the _data suffix. Both Enter keys
    // are listed because Qt gives the main and keypad ones different codes.
    void keysClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    void keysClose()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        AboutBox box(nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The key goes to the widget with the focus, as a real key press would; the box itself
        // takes it when none has.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box, Qt::Key(key));
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), result);
    }

    void linkOpensTheUpdatePageAndCloses()
    {
        FakeWebBrowser web;
        AboutBox box(&web);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QLabel *link = child<QLabel>(box, "updateLink");
        // The click lands 4 pixels in and half a line down, on the start of the first line: (4, 8)
        // for a line height of 16. The link has to reach that spot.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->fontMetrics().height() / 2));
        QCOMPARE(web.opened, (QList<QUrl>{QUrl(QStringLiteral("https://www.stubwatch.com"))}));
        QVERIFY(!box.isVisible());
    }

    // Three ways to end without a running tool: nothing to try, a name found nowhere, and a tool
    // that is there but cannot start. Each must lead to the same message.
    void sysInfoUnavailable_data()
    {
        QTest::addColumn<QList<SysInfoTool>>("list");
        QTest::newRow("empty list") << QList<SysInfoTool>{};
        QTest::newRow("none installed") << QList<SysInfoTool>{{QStringLiteral("stubwatch-no-such-tool"), {}}};
        QTest::newRow("fails to start") << QList<SysInfoTool>{{QStringLiteral("stubwatch-test-broken"), {}}};
    }

    void sysInfoUnavailable()
    {
        QFETCH(QList<SysInfoTool>, list);
        AboutBox box(nullptr, nullptr, list);
        box.show();
        QCOMPARE(startSysInfoAndCatchMessage(box),
                 (QStringList{QStringLiteral("Stubwatch"), QStringLiteral("System Information Is Unavailable At This Time")}));
        QVERIFY(box.isVisible());
    }

    void sysInfoStartsTheFirstInstalledTool()
    {
        const QString marker = tools.filePath(QStringLiteral("ran"));
        // Both working entries write the same marker, so its content tells which one ran: the
        // absent tool has to be skipped, and "second" would mean the list was followed too far.
        AboutBox box(nullptr, nullptr,
                     {{QStringLiteral("stubwatch-no-such-tool"), {}},
                      {QStringLiteral("stubwatch-test-sysinfo"), {QStringLiteral("first"), marker}},
                      {QStringLiteral("stubwatch-test-sysinfo"), {QStringLiteral("second"), marker}}});
        box.show();
        QVERIFY(startSysInfoAndCatchMessage(box).isEmpty());
        // The tool runs on its own, so the test waits. The script renames a finished .part file to
        // the marker, so once the marker exists its text is complete.
        QTRY_VERIFY(QFile::exists(marker));
        QFile f(marker);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("first\n"));
    }

    void buttonRunsSysInfo()
    {
        // The empty list makes the outcome the same on every machine, whatever tools it has.
        AboutBox box(nullptr, nullptr, {});
        box.show();
        QStringList seen;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto *msg = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen = {msg->text()};
                msg->button(QMessageBox::Ok)->click();
            }
        });
        poll.start(20);
        QTest::mouseClick(child<QPushButton>(box, "sysInfoButton"), Qt::LeftButton);
        QCOMPARE(seen, QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
    }
};

// Makes main() with a QApplication, which widgets need; the .moc include follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
