// The program's main window in its skin under a real window manager (openbox, started by the
// test's harness): the table's outer size, the drawn title bar, moves, always-on-top, and the
// desktop's frame once the skin is disabled.

#include "support/ProgramRig.h"
#include "support/X11Probe.h"
#include "ui/skin/Skinner.h"

#include <QApplication>
#include <QMenu>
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
        const Skin skin = *r.program->skinner().currentSkin();
        QCOMPARE(skin.id, QStringLiteral("harbour-blue"));

        // Wide and tall, as every first start: exactly the table's outer size, no frame of the
        // window manager's around it.
        QTRY_COMPARE_WITH_TIMEOUT(frameExtents(id()), QList<int>({0, 0, 0, 0}), 10000);
        QCOMPARE(w.frameGeometry().size(), QSize(569, 537));
        QCOMPARE(w.size(), QSize(569, 537));
        // Centred on the screen (1024 x 768) at that size.
        QVERIFY((w.frameGeometry().center() - QPoint(512, 384)).manhattanLength() <= 2);
        QCOMPARE(r.find<QToolButton>("More")->property("tag").toString(), QStringLiteral("2"));

        // The drawn title bar and its four buttons, on screen.
        TitleBar *bar = r.program->frame().titleBar();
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
        auto *more = r.find<QToolButton>("More");
        const QRect moreOnScreen(more->mapTo(&w, QPoint()), more->size());
        QCOMPARE(moreOnScreen.topLeft(), QPoint(160 + WindowFrame::kBorder, 32 + bar->height()));
        QVERIFY(pixelsLike(shot, moreOnScreen, QColor(16, 96, 175)) > 50);

        // Dragged by its title bar, the window follows the pointer.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::qWait(500); // a press while the new window is still being placed may go astray
        const QPoint start = w.pos();
        const QPoint grip = w.mapToGlobal(QPoint(bar->titleRect().right() - 10, bar->height() / 2));
        QVERIFY(drag(grip, grip - QPoint(120, 70)));
        QTRY_COMPARE_WITH_TIMEOUT(w.pos(), start - QPoint(120, 70), 10000);

        // The toggle keeps the window above others.
        QVERIFY(!keptAbove(id()));
        QVERIFY(click(bar->button(TitleBar::AlwaysOnTopButton)->mapToGlobal(QPoint(8, 8))));
        QTRY_VERIFY_WITH_TIMEOUT(keptAbove(id()), 10000);
        QVERIFY(r.program->alwaysOnTop());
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
        auto *skins = named<QMenu>(r.menu(), "mOptsSkin");
        Q_EMIT skins->aboutToShow();
        QAction *disable = nullptr;
        for (QAction *a : skins->actions())
            if (a->text() == QLatin1String("&Disable Skin"))
                disable = a;
        QVERIFY(disable);
        disable->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!r.program->frame().isSkinned(), 10000);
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
};

QTEST_MAIN(TestProgramSkinX11)
#include "tst_program_skin_x11.moc"
