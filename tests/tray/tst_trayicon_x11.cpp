#include "desktop/StopwatchArt.h"
#include "desktop/TrayIcon.h"
#include "support/Named.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolTip>

#include <memory>

// Runs on a virtual X display with trayer as the tray host (tests/support/with-xvfb --tray).
class TestTrayIconX11 : public QObject
{
    Q_OBJECT

    std::unique_ptr<TrayIcon> tray;
    QPointer<QWidget> embedded; // the icon's own little window in the tray host

    QSystemTrayIcon &icon() const { return *named<QSystemTrayIcon>(*tray, "systemTrayIcon"); }
    QRect iconRect() const { return icon().geometry(); }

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
        QVERIFY(tray->addIcon(QStringLiteral(" ")));
        // The icon's own little window, embedded in the tray host, must be on screen before the
        // pointer can rest on it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QSystemTrayIconSys"))
                embedded = w;
        QVERIFY(embedded);
        QVERIFY(QTest::qWaitForWindowExposed(embedded));
        QTRY_VERIFY(!iconRect().isEmpty() && QGuiApplication::primaryScreen()->geometry().contains(iconRect()));
    }

    void tooltipFollowsTheFigures()
    {
        QCOMPARE(icon().toolTip(), QStringLiteral(" "));
        const QString longTip = QString(60, u'7') + QStringLiteral(" days and more");
        tray->setToolTip(longTip);
        QCOMPARE(icon().toolTip(), longTip.left(64));

        // What the user sees when resting the pointer on the icon.
        QVERIFY(moveMouse(QPoint(0, 400)));
        QVERIFY(moveMouse(iconRect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 10000);
        QCOMPARE(QToolTip::text(), longTip.left(64));
        QVERIFY(moveMouse(QPoint(0, 400)));
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 10000);
    }

    void framesShowOnTheScreen()
    {
        QTRY_VERIFY(!grabIcon().isNull());
        tray->showFrame(1);
        // Painted and sent to the X server now: the grab, a later request on the same connection,
        // sees it.
        embedded->repaint();
        const QImage first = grabIcon();
        tray->showFrame(4);
        QTRY_VERIFY(grabIcon() != first);
        tray->showFrame(1);
        QTRY_COMPARE(grabIcon(), first);

        // Each frame, drawn when it is first shown, is that frame's stopwatch.
        for (const int frame : {3, 6, 1, 3, 2, 5}) {
            tray->showFrame(frame);
            QCOMPARE(icon().icon().pixmap(QSize(22, 22)).toImage(),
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
        tray->removeIcon();
        QTRY_VERIFY(!iconRect().isValid() || iconRect().isEmpty());
    }
};

QTEST_MAIN(TestTrayIconX11)
#include "tst_trayicon_x11.moc"
