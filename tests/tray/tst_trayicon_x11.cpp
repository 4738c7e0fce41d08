/*
 * Tests the tray icon from the outside: a real tray host shows it, xdotool moves and clicks the
 * pointer, and the results are read from the screen, the tooltip and the signals. All tests share
 * one icon and depend on their order, as initTestCase puts it on the screen and the last test
 * removes it.
 */
#include "desktop/StopwatchArt.h"
#include "desktop/TrayIcon.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

// Runs on a virtual X display with trayer as the tray host (tests/support/with-xvfb --tray).
class TestTrayIconX11 : public QObject
{
    Q_OBJECT

    std::unique_ptr<TrayIcon> tray;

    QRect iconRect() const { return tray->systemTrayIcon().geometry(); }

    static bool xdotool(const QStringList &args)
    {
        // Waits for the command to end. A program that cannot be started or crashes gives a
        // negative result, so it counts as a failure too.
        return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
    }

    static bool moveMouse(const QPoint &p)
    {
        return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                        QString::number(p.y())});
    }

    QImage grabIcon() const
    {
        const QRect r = iconRect();
        // Window 0 is the whole screen, so this captures what the host really shows, not what Qt
        // was asked to draw.
        return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        tray = std::make_unique<TrayIcon>();
        QVERIFY(tray->available());
        QVERIFY(tray->ShellTrayAdd(QStringLiteral(" ")));
        // The icon's own little window, embedded in the tray host, must be on screen before the
        // pointer can rest on it.
        QWidget *embedded = nullptr;
        // This widget class is private to Qt and can only be found by its name. Should Qt rename
        // it, the check below fails.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QSystemTrayIconSys"))
                embedded = w;
        QVERIFY(embedded);
        QVERIFY(QTest::qWaitForWindowExposed(embedded));
        QTRY_VERIFY(!iconRect().isEmpty() && QGuiApplication::primaryScreen()->geometry().contains(iconRect()));
    }

    void tooltipFollowsTheFigures()
    {
        QCOMPARE(tray->systemTrayIcon().toolTip(), QStringLiteral(" "));
        // 60 sevens and 14 more characters make 74; the cut at 64 leaves the sevens and " day".
        const QString longTip = QString(60, u'7') + QStringLiteral(" days and more");
        tray->ShellTrayModifyImageTip(longTip);
        QCOMPARE(tray->systemTrayIcon().toolTip(), longTip.left(64));

        // What the user sees when resting the pointer on the icon.
        QVERIFY(moveMouse(QPoint(0, 400)));
        // The pointer comes from elsewhere, so it really enters the icon, which is what brings up
        // the tooltip.
        QVERIFY(moveMouse(iconRect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 10000);
        QCOMPARE(QToolTip::text(), longTip.left(64));
        QVERIFY(moveMouse(QPoint(0, 400)));
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 10000);
    }

    void framesShowOnTheScreen()
    {
        QTRY_VERIFY(!grabIcon().isNull());
        tray->ShellTrayModifyImage(1);
        // No earlier picture is known to differ from frame 1, so a fixed wait must do before it
        // becomes the reference.
        QTest::qWait(200);
        const QImage first = grabIcon();
        // Frame 4 has its hand at six o'clock, opposite to frame 1, so the two are easy to tell
        // apart.
        tray->ShellTrayModifyImage(4);
        QTRY_VERIFY(grabIcon() != first);
        tray->ShellTrayModifyImage(1);
        QTRY_COMPARE(grabIcon(), first);

        // Each frame, drawn when it is first shown, is that frame's stopwatch.
        for (const int frame : {3, 6, 1, 3, 2, 5}) {
            // Frame 3 comes twice in the list, so showing a frame again is covered as well.
            tray->ShellTrayModifyImage(frame);
            QCOMPARE(tray->systemTrayIcon().icon().pixmap(QSize(22, 22)).toImage(),
                     StopwatchArt::frameIcon(frame).pixmap(QSize(22, 22)).toImage());
        }
    }

    void clicksReachTheProgram()
    {
        QSignalSpy left(tray.get(), &TrayService::leftClicked);
        QSignalSpy right(tray.get(), &TrayService::rightClicked);
        QVERIFY(moveMouse(iconRect().center()));

        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        // The click arrives through the event loop some time after xdotool has ended, hence the
        // waiting comparison.
        QTRY_COMPARE(left.count(), 1);
        QCOMPARE(right.count(), 0);

        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
        QTRY_COMPARE(right.count(), 1);
        QCOMPARE(left.count(), 1);
        // The signal's first argument is a point in screen coordinates, as the icon's rectangle
        // is.
        QVERIFY(iconRect().contains(right.at(0).at(0).toPoint()));
    }

    void deleteTakesTheIconAway()
    {
        tray->ShellTrayDelete();
        // The TrayIcon object outlives its icon, so its geometry can still be asked for here.
        QTRY_VERIFY(!iconRect().isValid() || iconRect().isEmpty());
    }
};

QTEST_MAIN(TestTrayIconX11)
#include "tst_trayicon_x11.moc"
