#include "desktop/TrayIcon.h"
#include "support/Named.h"
#include "support/ProgramParts.h"
#include "ui/OptionsMenu.h"
#include "ui/Program.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

// The whole program with the real tray icon, on a virtual display whose tray host the harness started.
class TestProgramTray : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void iconTooltipAndClick()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTemporaryDir dir;
        SettingsFile file(dir.filePath(QStringLiteral("stubwatch.ini")));
        file.WriteValues(QStringLiteral("stubwatch"), {{QStringLiteral("FirstStarted"), QStringLiteral("x")},
                                                       {QStringLiteral("gCurrentVisible"), QStringLiteral("False")}});
        file.WriteValues(QStringLiteral("Smoking"), {{QStringLiteral("DTPicker1"), QStringLiteral("2003-01-15")},
                                                     {QStringLiteral("DTPicker2"), QStringLiteral("08:30:00")}});
        SystemClock clock;
        TrayIcon tray;
        Program program(ProgramServices{&file, &clock, nullptr, &tray});
        program.startUp();
        QVERIFY(!program.window().isVisible());

        const QSystemTrayIcon &icon = *named<QSystemTrayIcon>(tray, "systemTrayIcon");
        QTRY_VERIFY_WITH_TIMEOUT(!icon.geometry().isEmpty(), 10000);
        // Each tick hands the figures to the tooltip: the short time, the units, the money.
        QTRY_VERIFY_WITH_TIMEOUT(icon.toolTip().contains(QStringLiteral("s. ")), 5000);
        const QString first = icon.toolTip();
        QTRY_VERIFY_WITH_TIMEOUT(icon.toolTip() != first, 5000);
        QVERIFY(icon.toolTip().contains(QStringLiteral("$")));

        // Clicked where the X server has the icon's window now: the tray host lays its icons out
        // anew as they dock, and the place Qt last heard of may be behind.
        QWidget *iconWindow = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QSystemTrayIconSys"))
                iconWindow = w;
        QVERIFY(iconWindow);
        const QSize size = icon.geometry().size();
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                    QString::number(iconWindow->winId()), QString::number(size.width() / 2),
                                    QString::number(size.height() / 2), QStringLiteral("click"), QStringLiteral("1")}),
                 0);
        QTRY_VERIFY_WITH_TIMEOUT(program.window().isVisible(), 10000);
        QCOMPARE(named<QAction>(ProgramParts{program}.menu(), "showHideEntry")->text(), QStringLiteral("Hide Stubwatch"));
        // In the tray: the close box hides the window there again.
        program.window().close();
        QVERIFY(!program.window().isVisible());
        program.unload();
    }
};

QTEST_MAIN(TestProgramTray)
#include "tst_program_tray_x11.moc"
