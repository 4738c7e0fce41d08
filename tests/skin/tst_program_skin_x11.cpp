// The program's main window in its skin under a real window manager (openbox, started by the
// test's harness): the table's outer size, the drawn title bar, moves, always-on-top, and the
// desktop's frame once the skin is disabled.

#include "support/FoldArrow.h"
#include "support/ProgramRig.h"
#include "support/X11Probe.h"
#include "ui/skin/Skinner.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace X11Probe;

class TestProgramSkinX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartUnderAWindowManager()
    {
        ProgramRig r;
        MainWindow &w = r.w();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Qt makes a new X window for the same widget when its frame or stacking hints change.
        const auto id = [&w] { return w.windowHandle()->winId(); };
        const Skin skin = *r.parts().skinner().currentSkin();
        QCOMPARE(skin.id, QStringLiteral("harbour-blue"));

        // Wide and tall, as every first start: exactly the table's outer size, no frame of the
        // window manager's around it.
        QTRY_COMPARE_WITH_TIMEOUT(frameExtents(id()), QList<int>({0, 0, 0, 0}), 10000);
        QCOMPARE(w.frameGeometry().size(), QSize(569, 537));
        QCOMPARE(w.size(), QSize(569, 537));
        // Centred on the screen (1024 x 768) at that size.
        QVERIFY((w.frameGeometry().center() - QPoint(512, 384)).manhattanLength() <= 2);
        QCOMPARE(ShownArrow(*r.find<QToolButton>("widthButton")), 2);

        // The drawn title bar and its four buttons, on screen.
        TitleBar *bar = r.parts().frame().titleBar();
        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT((shot = onScreen(w),
                                  pixelsLike(shot, QRect(0, 0, 569, bar->height()), skin.titleBar.background) > 2000),
                                 10000);
        QVERIFY(pixelsLike(shot, bar->titleRect(), skin.titleBar.text) > 20); // the title
        for (TitleBar::Button b : {TitleBar::AlwaysOnTopButton, TitleBar::OptionsButton, TitleBar::MinimiseButton,
                                   TitleBar::CloseButton}) {
            QVERIFY2(pixelsLike(shot, bar->button(b)->geometry(), skin.titleBar.text) >= 6,
                     qPrintable(bar->button(b)->accessibleName()));
        }
        // The controls start below the bar: the fold button's arrow, in the skin's colours.
        auto *more = r.find<QToolButton>("widthButton");
        const QRect moreOnScreen(more->mapTo(&w, QPoint()), more->size());
        QCOMPARE(moreOnScreen.topLeft(), QPoint(160 + WindowFrame::kBorder, 32 + bar->height()));
        QVERIFY(pixelsLike(shot, moreOnScreen, QColor(16, 96, 175)) > 50);

        // Dragged by its title bar, the window follows the pointer.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The press goes where the window is once the window manager has placed it and Qt knows.
        QTRY_COMPARE_WITH_TIMEOUT(outerCorner(id()), w.frameGeometry().topLeft(), 10000);
        const QPoint start = w.pos();
        const QPoint grip = w.mapToGlobal(QPoint(bar->titleRect().right() - 10, bar->height() / 2));
        QVERIFY(drag(grip, grip - QPoint(120, 70), id()));
        QTRY_COMPARE_WITH_TIMEOUT(w.pos(), start - QPoint(120, 70), 10000);

        // The toggle keeps the window above others.
        QVERIFY(!keptAbove(id()));
        QVERIFY(click(bar->button(TitleBar::AlwaysOnTopButton)->mapToGlobal(QPoint(8, 8))));
        QTRY_VERIFY_WITH_TIMEOUT(keptAbove(id()), 10000);
        QVERIFY(r.parts().alwaysOnTop());
        QVERIFY(w.isVisible());

        // The Options button drops the Options menu at the pointer.
        const QPoint options = bar->button(TitleBar::OptionsButton)->mapToGlobal(QPoint(8, 8));
        QVERIFY(click(options));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() == &r.menu(), 10000);
        QVERIFY((r.menu().geometry().topLeft() - options).manhattanLength() < 10);
        r.menu().close();

        // The skin disabled from the Options menu: the window manager's frame comes back around the
        // same outer size, still kept on top, and the controls keep their places in the client area.
        const QPoint corner = w.frameGeometry().topLeft();
        auto *skins = named<QMenu>(r.menu(), "skinMenu");
        Q_EMIT skins->aboutToShow();
        QAction *disable = nullptr;
        for (QAction *a : skins->actions())
            if (a->text() == QLatin1String("&Disable Skin"))
                disable = a;
        QVERIFY(disable);
        disable->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!r.parts().frame().isSkinned(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QList<int> extents;
        QTRY_VERIFY_WITH_TIMEOUT((extents = frameExtents(id()), extents.size() == 4 && extents.at(2) > 0), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w.frameGeometry().size(), QSize(569, 537), 10000);
        QCOMPARE(w.frameGeometry().topLeft(), corner);
        QCOMPARE(w.size(), QSize(569 - extents.at(0) - extents.at(1), 537 - extents.at(2) - extents.at(3)));
        QTRY_COMPARE_WITH_TIMEOUT(more->mapTo(&w, QPoint()), QPoint(160, 32), 10000);
        QCOMPARE(more->mapToGlobal(QPoint()), w.geometry().topLeft() + QPoint(160, 32));
        QVERIFY(keptAbove(id()));
        r.program->unload();
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("Skin")), QString());
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentAlwaysOnTop")), QStringLiteral("True"));
    }

    // The stored place is the outer corner, frame included, and a restart puts the window back
    // there: the desktop's frame, known only once the window is framed, must not push it along.
    void storedPlaceIsTheOuterCorner_data()
    {
        QTest::addColumn<QByteArray>("skin");
        QTest::newRow("skinned") << QByteArray("harbour-blue");
        QTest::newRow("desktop's frame") << QByteArray();
    }
    void storedPlaceIsTheOuterCorner()
    {
        QFETCH(QByteArray, skin);
        ProgramRig r("[stubwatch]\nFirstStarted=x\ngCurrentLeft=1500\ngCurrentTop=1800\nSkin=" + skin + "\n");
        QVERIFY(QTest::qWaitForWindowExposed(&r.w()));
        QTRY_VERIFY_WITH_TIMEOUT(!frameExtents(r.w().windowHandle()->winId()).isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(r.w().frameGeometry().topLeft(), QPoint(100, 120), 10000);
        if (skin.isEmpty())
            QVERIFY(r.w().geometry().top() > 120); // below the window manager's title bar
        r.program->unload();
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentLeft")).trimmed(), QStringLiteral("1500"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentTop")).trimmed(), QStringLiteral("1800"));
    }

    // Switching the skin off and on again leaves the window's outer corner where it was, every
    // time, as the X server has it.
    void skinSwitchesKeepThePlace()
    {
        ProgramRig r("[stubwatch]\nFirstStarted=x\ngCurrentLeft=1500\ngCurrentTop=1800\n");
        MainWindow &w = r.w();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto id = [&w] { return w.windowHandle()->winId(); };
        QTRY_COMPARE_WITH_TIMEOUT(outerCorner(id()), QPoint(100, 120), 10000);
        for (int round = 0; round < 3; ++round) {
            for (const char *skin : {"", "harbour-blue"}) {
                const bool skinned = *skin != 0;
                r.parts().skinner().setSkin(QLatin1String(skin));
                QVERIFY(QTest::qWaitForWindowExposed(&w));
                // Framed by the window manager (or not) before the corner is looked at.
                QTRY_VERIFY_WITH_TIMEOUT(skinned ? frameExtents(id()) == QList<int>({0, 0, 0, 0})
                                                 : frameExtents(id()).value(2) > 0,
                                         10000);
                QTRY_VERIFY2_WITH_TIMEOUT(outerCorner(id()) == QPoint(100, 120),
                                          qPrintable(QStringLiteral("round %1, skin \"%2\": on screen %3,%4, extents %5")
                                                         .arg(round).arg(QLatin1String(skin))
                                                         .arg(outerCorner(id()).x()).arg(outerCorner(id()).y())
                                                         .arg(X11Probe::property(id(), "_NET_FRAME_EXTENTS"))),
                                          10000);
                // The program's own idea of it, once the X server's word has reached it.
                QTRY_COMPARE_WITH_TIMEOUT(r.parts().frame().outerGeometry().topLeft(), QPoint(100, 120), 10000);
            }
        }
        // And the place stored is where the window is.
        r.program->unload();
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentLeft")).trimmed(), QStringLiteral("1500"));
        QCOMPARE(r.read(QStringLiteral("stubwatch"), QStringLiteral("gCurrentTop")).trimmed(), QStringLiteral("1800"));
    }

    // Minimising hides the window to the tray every time, however it is asked for, and the tray
    // menu follows: tried after several fresh starts, as a user meets it.
    void minimiseHidesToTheTrayEveryTime_data()
    {
        QTest::addColumn<QByteArray>("skin");
        QTest::addColumn<QString>("how");
        QTest::newRow("title bar's button") << QByteArray("harbour-blue") << "button";
        QTest::newRow("window menu") << QByteArray("harbour-blue") << "menu";
        QTest::newRow("skinned, by the window manager") << QByteArray("harbour-blue") << "wm";
        QTest::newRow("desktop's frame, by the window manager") << QByteArray() << "wm";
    }
    void minimiseHidesToTheTrayEveryTime()
    {
        QFETCH(QByteArray, skin);
        QFETCH(QString, how);
        for (int start = 0; start < 3; ++start) {
            ProgramRig r("[stubwatch]\nFirstStarted=x\nSkin=" + skin + "\n");
            MainWindow &w = r.w();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const quintptr id = w.windowHandle()->winId();
            QTRY_VERIFY_WITH_TIMEOUT(managedWindows().contains(id), 10000);
            // The pointer goes where the window is once the window manager has placed it and Qt knows.
            QTRY_COMPARE_WITH_TIMEOUT(outerCorner(id), w.frameGeometry().topLeft(), 10000);
            if (how == u"button") {
                TitleBarButton *b = r.parts().frame().titleBar()->button(TitleBar::MinimiseButton);
                QVERIFY(click(b->mapToGlobal(b->rect().center())));
            } else if (how == u"menu") {
                // A right click on the title bar (the window manager keeps Alt+Space for its own menu),
                // each start's a little aside from the one before, or the two make a double click.
                TitleBar *bar = r.parts().frame().titleBar();
                const QPoint at(bar->titleRect().right() - 10 - 40 * start, bar->height() / 2);
                QVERIFY(click(bar->mapToGlobal(at), 3));
                QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), 10000);
                QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("n")})); // Mi&nimise
            } else {
                QVERIFY(xdotool({QStringLiteral("windowminimize"), QString::number(id)}));
            }
            // Let go by the window manager: withdrawn to the tray, not just iconified.
            QTRY_VERIFY_WITH_TIMEOUT(!managedWindows().contains(id), 10000);
            QVERIFY(!w.isVisible());
            QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Show Stubwatch"));
            // Nothing the program still had in hand brings it back: a window shown after all of
            // it is managed, and the main window is still not.
            QCoreApplication::processEvents();
            QWidget probe;
            probe.setWindowTitle(QStringLiteral("probe"));
            probe.resize(50, 50);
            probe.show();
            QTRY_VERIFY_WITH_TIMEOUT(managedWindows().contains(probe.windowHandle()->winId()), 10000);
            QVERIFY2(!managedWindows().contains(id) && !viewable(id) && !w.isVisible(),
                     qPrintable(QStringLiteral("back on screen after start %1").arg(start)));
            QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Show Stubwatch"));
            probe.hide();

            r.tray.clickLeft();
            QTRY_VERIFY_WITH_TIMEOUT(viewable(w.windowHandle()->winId()), 10000);
            QVERIFY(!w.isMinimized());
            QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Hide Stubwatch"));
        }
    }

    // The dialogs, in the desktop's frames, are fixed in size and say they take no minimising or
    // maximising: their size hints give one size as both the least and the most, and their Motif
    // hints leave minimise and maximise out. The window manager then offers neither maximising nor
    // resizing them. Openbox still draws both buttons on every dialog (it lets no Motif hint take
    // them away) and minimises a dialog with its owner: neither is lost, and the dialog comes back
    // at its size.
    void fixedDialogsStayAsTheyAre_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("about box") << "aboutEntry";
        QTest::newRow("custom vice editor") << "customViceEntry";
    }
    void fixedDialogsStayAsTheyAre()
    {
        QFETCH(QString, command);
        ProgramRig r("[stubwatch]\nFirstStarted=x\nSkin=\n");
        QVERIFY(QTest::qWaitForWindowExposed(&r.w()));
        QStringList allowed;
        QString motif;
        std::pair<QSize, QSize> limits;
        QSize shown, back;
        bool cameBack = false;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            const auto closeAtEnd = qScopeGuard([d] { d->reject(); }); // also when a check fails
            QVERIFY(QTest::qWaitForWindowExposed(d));
            const quintptr id = d->windowHandle()->winId();
            QTRY_VERIFY_WITH_TIMEOUT(!(allowed = atoms(id, "_NET_WM_ALLOWED_ACTIONS")).isEmpty(), 10000);
            motif = X11Probe::property(id, "_MOTIF_WM_HINTS");
            // Once fitted to the window manager's frame: one size as both the least and the most.
            QTRY_VERIFY_WITH_TIMEOUT(!frameExtents(id).isEmpty(), 10000);
            QVERIFY(everythingArrived(*d));
            QTRY_VERIFY_WITH_TIMEOUT((limits = sizeLimits(id), shown = d->size(), limits == std::pair(shown, shown)),
                                     10000);
            QVERIFY(xdotool({QStringLiteral("windowminimize"), QString::number(id)}));
            QTRY_VERIFY_WITH_TIMEOUT(d->isMinimized() || !viewable(id), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(viewable(id) && !d->isMinimized(), 10000);
            // The window manager minimised the owner with it: that comes back too, not to the tray.
            QTRY_VERIFY_WITH_TIMEOUT(viewable(r.w().windowHandle()->winId()) && !r.w().isMinimized(), 10000);
            QVERIFY(r.w().isVisible());
            QVERIFY(everythingArrived(*d));
            back = d->size();
            limits = sizeLimits(id);
            cameBack = true;
        });
        r.entry(command.toLatin1().constData())->trigger();
        QVERIFY(cameBack);
        QVERIFY(shown.isValid());
        QCOMPARE(back, shown);
        QCOMPARE(limits, std::pair(shown, shown));
        for (const char *action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                   "_NET_WM_ACTION_RESIZE"})
            QVERIFY2(!allowed.contains(QLatin1String(action)), qPrintable(allowed.join(u' ')));
        // Motif: the functions given, without minimise (8) and maximise (16); the decorations, when
        // given, without their buttons (32, 64). A title bar without buttons leaves the decorations
        // to follow the functions.
        const QStringList hints = motif.mid(motif.indexOf(u'=') + 1).split(u',');
        QVERIFY2(hints.size() >= 3, qPrintable(motif));
        const uint flags = hints[0].trimmed().toUInt(nullptr, 16), functions = hints[1].trimmed().toUInt(nullptr, 16),
                   decorations = hints[2].trimmed().toUInt(nullptr, 16);
        QVERIFY2((flags & 1) && !(functions & (1 | 8 | 16)), qPrintable(motif));
        QVERIFY2(!(flags & 2) || !(decorations & (1 | 32 | 64)), qPrintable(motif));
    }
};

QTEST_MAIN(TestProgramSkinX11)
#include "tst_program_skin_x11.moc"
