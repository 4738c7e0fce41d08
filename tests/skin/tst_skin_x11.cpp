#include "support/X11Probe.h"
#include "ui/skin/Skinner.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>

// A skinned window under a real window manager (openbox, started by the test's harness).
namespace {

const QString kShipped = QStringLiteral(STUBWATCH_SOURCE_DIR "/assets/skins");
const QColor kWindowBackground(237, 253, 254);

} // namespace

using namespace X11Probe;

class TestSkinX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void skinnedWindowUnderAWindowManager()
    {
        Skinner skinner({kShipped});
        QVERIFY(skinner.setSkin(QStringLiteral("harbour-blue")));
        const Skin skin = *skinner.currentSkin();

        QWidget window;
        window.setWindowTitle(QStringLiteral("Stubwatch - Smoking"));
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, kWindowBackground);
        window.setPalette(pal);
        window.setAutoFillBackground(true);
        (new QLabel(QStringLiteral("Choose Vice:"), &window))->setGeometry(24, 16, 97, 13);
        WindowFrame *frame = skinner.addWindow(&window);
        frame->setOuterSize(QSize(569, 537));
        window.move(60, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Qt makes a new X window for the same widget when its frame or stacking hints change.
        const auto id = [&window] { return window.windowHandle()->winId(); };

        // The window manager adds no frame: the window is the table's outer size exactly.
        QTRY_COMPARE_WITH_TIMEOUT(frameExtents(id()), QList<int>({0, 0, 0, 0}), 10000);
        QCOMPARE(window.frameGeometry().size(), QSize(569, 537));
        QCOMPARE(window.size(), QSize(569, 537));

        // The drawn title bar: the skin's colour, the title and each button's glyph in its text
        // colour, and the window's own background right below it.
        TitleBar *bar = frame->titleBar();
        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT((shot = onScreen(window), pixelsLike(shot, QRect(0, 0, 569, bar->height()),
                                                                      skin.titleBar.background) > 2000),
                                 10000);
        QVERIFY(pixelsLike(shot, bar->titleRect(), skin.titleBar.text) > 20);
        for (TitleBar::Button b : {TitleBar::AlwaysOnTopButton, TitleBar::OptionsButton, TitleBar::MinimiseButton,
                                   TitleBar::CloseButton}) {
            const QRect r = bar->button(b)->geometry();
            QVERIFY2(pixelsLike(shot, r, skin.titleBar.text) >= 6, qPrintable(bar->button(b)->accessibleName()));
        }
        QCOMPARE(shot.pixelColor(8, bar->height() + 4), kWindowBackground);
        QCOMPARE(shot.pixelColor(0, 300), skin.titleBar.border);

        // Dragged by its title bar, the window follows the pointer.
        const QPoint start = window.pos();
        const QPoint grip = window.mapToGlobal(QPoint(bar->titleRect().right() - 10, bar->height() / 2));
        QVERIFY(drag(grip, grip + QPoint(120, 70), id()));
        QTRY_COMPARE_WITH_TIMEOUT(window.pos(), start + QPoint(120, 70), 10000);

        // The toggle keeps the window above others, and lets it go again.
        const auto above = [&id] { return keptAbove(id()); };
        QVERIFY(!above());
        const QPoint pin = bar->button(TitleBar::AlwaysOnTopButton)->mapToGlobal(QPoint(8, 8));
        QVERIFY(movePointer(pin));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(above(), 10000);
        QVERIFY(skinner.alwaysOnTop());
        QVERIFY(window.isVisible());
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(!above(), 10000);
        QVERIFY(!skinner.alwaysOnTop());

        // "&Disable Skin" from the window menu: the window manager's own frame comes back, the
        // outer size stays the table's, and the window is still kept on top.
        skinner.setAlwaysOnTop(true);
        QTRY_VERIFY_WITH_TIMEOUT(above(), 10000);
        const QPoint corner = window.frameGeometry().topLeft();
        QVERIFY(movePointer(window.mapToGlobal(bar->titleRect().center())));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
        QMenu *menu = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())), 10000);
        QAction *disable = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == QLatin1String("&Disable Skin"))
                disable = a;
        QVERIFY(disable);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QVERIFY(movePointer(menu->mapToGlobal(menu->actionGeometry(disable).center())));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(!frame->isSkinned(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<int> extents;
        QTRY_VERIFY_WITH_TIMEOUT((extents = frameExtents(id()), extents.size() == 4 && extents.at(2) > 0), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().size(), QSize(569, 537), 10000);
        // The window manager's move for its new frame may come a little after the frame's size.
        QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().topLeft(), corner, 10000);
        QCOMPARE(window.size(), QSize(569 - extents.at(0) - extents.at(1), 537 - extents.at(2) - extents.at(3)));
        QVERIFY(above());
    }
};

QTEST_MAIN(TestSkinX11)
#include "tst_skin_x11.moc"
