/*
 * Checks how a Skinner dresses windows in a skin and takes it off again, mostly through widget
 * state and a few rendered pixels. A typical test builds a Skinner over the shipped skins, hands
 * it a window with addWindow, then switches skins or the always-on-top state and looks at the
 * WindowFrame and TitleBar that result. Skin and window may come in either order, and both orders
 * are used here. Signals are counted with spies. The installed language is the one thing that
 * outlasts a test, so tests that change it set English again before their comparisons.
 */
#include "desktop/Translations.h"
#include "ui/skin/Skinner.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Read straight from the source tree, so the tests need no installed skins. STUBWATCH_SOURCE_DIR
// has to be a string literal from the build, since it is joined to the rest of the path at compile
// time.
const QString kShipped = QStringLiteral(STUBWATCH_SOURCE_DIR "/assets/skins");

// A window like the program's: controls at fixed places, closing only when its owner agrees.
class PlacedWindow : public QWidget
{
public:
    // Everything is placed by hand, without a layout, so that the frame has to move the controls
    // into a client area of its own. The box in windowWithALayoutStartsItBelowTheTitleBar is the
    // opposite case.
    PlacedWindow()
    {
        setWindowTitle(QStringLiteral("Stubwatch - Smoking"));
        // The hints are spelled out so that a test can tell whether they return after a skin has
        // replaced them with a frameless window.
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowCloseButtonHint);
        label = new QLabel(QStringLiteral("Choose Vice:"), this);
        label->setGeometry(24, 16, 97, 13);
        hidden = new QLabel(QStringLiteral("words"), this);
        hidden->setGeometry(24, 80, 220, 37);
        // Hidden explicitly, unlike the label, which is merely not shown yet. Moving children to
        // another parent hides them in Qt, so the frame must tell the two cases apart when it
        // shows them again.
        hidden->hide();
        // The geometry tests count on this size: a skinned title bar is 265 wide, and the client
        // area 263 once a 1 pixel border is taken off each side.
        setFixedSize(265, 266);
    }
    QLabel *label;
    QLabel *hidden;
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Counted before the refusal, so a test can see that a request arrived even though the
        // window stays open.
        ++closeRequests;
        event->ignore();
    }
};

// The text must match in full, including the "&" of a mnemonic and the current language: "&Close"
// is found, "Close" is not. The first match wins, and the result is null when there is none.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

// Within a test the Skinner is declared before its windows, and a menu after both. Locals are
// destroyed in reverse order, so the Skinner outlives the windows and menus that it serves. Keep
// that order when adding a test.
class TestSkinner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void skinChangedOnFirstApplyAndOnEveryChange()
    {
        Skinner skinner({kShipped});
        QSignalSpy changed(&skinner, &Skinner::skinChanged);
        // An empty id means no skin and counts as success, not as a skin that could not be found.
        QVERIFY(skinner.setSkin(QString()));
        QCOMPARE(changed.size(), 1); // the first, even without a skin
        QVERIFY(skinner.setSkin(QStringLiteral("poppy-red")));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(skinner.currentSkin()->kind, 99);
        QCOMPARE(skinner.currentSkin()->colourScheme, 1);
        QCOMPARE(skinner.currentSkin()->textColour, QColor(255, 255, 255));
        // Choosing the current skin again still returns true, but sends no signal: the count stays
        // at 2.
        QVERIFY(skinner.setSkin(QStringLiteral("poppy-red")));
        QCOMPARE(changed.size(), 2); // nothing changed
        QVERIFY(skinner.setSkin(QStringLiteral("lagoon")));
        QCOMPARE(changed.size(), 3);
        QCOMPARE(skinner.currentSkin()->kind, 98);
        QCOMPARE(skinner.currentSkin()->picture.size(), QSize(96, 64));
        QVERIFY(skinner.setSkin(QString()));
        QCOMPARE(changed.size(), 4);
        QVERIFY(!skinner.currentSkin());
    }

    // Each reason is only a part of the warning. The first stops before the directories searched,
    // because the temporary one has a different name on every run.
    void aSkinThatCannotBeHadSaysWhyOnceAndKeepsTheChoice_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such skin") << "gone" << "no skin \"gone\" in ";
        QTest::newRow("picture missing") << "nopicture" << "picture \"lost.png\" is missing";
        QTest::newRow("truncated") << "truncated" << "truncated.skin: line 6: expected \"key = value\"";
    }

    void aSkinThatCannotBeHadSaysWhyOnceAndKeepsTheChoice()
    {
        QFETCH(QString, id);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QFile nopicture(dir.filePath(QStringLiteral("nopicture.skin")));
        QVERIFY(nopicture.open(QIODevice::WriteOnly));
        // Complete but for the picture: lost.png is never written to the directory, so the missing
        // file is the only thing wrong.
        nopicture.write("stubwatch-skin = 1\nname = N\nkind = 98\npicture = lost.png\n"
                        "title-colour = #000000\ntitle-text-colour = #FFFFFF\n");
        nopicture.close();
        QFile truncated(dir.filePath(QStringLiteral("truncated.skin")));
        QVERIFY(truncated.open(QIODevice::WriteOnly));
        // Five whole lines, then "tit" with no "=" and no line end. That makes the sixth line the
        // one the expected warning names.
        truncated.write("stubwatch-skin = 1\nname = T\nkind = 99\ncolour-scheme = 1\ntext-colour = #FFFFFF\ntit");
        truncated.close();

        // The temporary directory is searched along with the shipped skins, so one Skinner can
        // load harbour-blue and then fail on the broken id.
        Skinner skinner({dir.path(), kShipped});
        PlacedWindow window;
        skinner.addWindow(&window);
        // Starts from a working skin, so that the failure has something to take away. The spy
        // comes after this call and therefore counts only the change from harbour-blue to no skin.
        QVERIFY(skinner.setSkin(QStringLiteral("harbour-blue")));
        QSignalSpy changed(&skinner, &Skinner::skinChanged);
        // The reason is escaped because it holds dots and quotes that must match literally. An
        // expected message that never comes fails the test too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
        // Together with the line above this proves "once": the first matching warning is
        // swallowed, and a second one, or any other with text in it, fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(!skinner.setSkin(id));
        QVERIFY(!skinner.currentSkin());
        // The failed id stays as the choice although no skin is in use. A skin that is only
        // missing for now is thus not forgotten.
        QCOMPARE(skinner.skinChoice(), id); // stored again at shutdown
        QCOMPARE(changed.size(), 1);
        QVERIFY(!skinner.frameOf(&window)->isSkinned());
        // Broken skins are not offered.
        for (const SkinInfo &s : skinner.installedSkins())
            QVERIFY(s.id != QLatin1String("nopicture") && s.id != QLatin1String("truncated"));
    }

    void skinnedWindowKeepsItsControlsBelowTheTitleBar()
    {
        Skinner skinner({kShipped});
        PlacedWindow window;
        WindowFrame *frame = skinner.addWindow(&window);
        // Adding a window twice gives back its existing frame, so the controls are not wrapped a
        // second time.
        QCOMPARE(skinner.addWindow(&window), frame);
        QWidget *client = frame->clientArea();
        QCOMPARE(window.label->parentWidget(), client);
        // The client area starts at the window's corner while there is no skin, so the label keeps
        // its numbers under its new parent.
        QCOMPARE(window.label->geometry(), QRect(24, 16, 97, 13));
        QVERIFY(window.hidden->isHidden()); // hidden on purpose stays hidden
        QVERIFY(!window.label->isHidden());

        skinner.setSkin(QStringLiteral("harbour-blue"));
        const int bar = TitleBar::barHeight();
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!frame->titleBar()->isHidden());
        QCOMPARE(frame->titleBar()->geometry(), QRect(0, 0, 265, bar));
        // The skin takes 1 pixel at the left, right and bottom, and the bar's height at the top:
        // 265 - 2 = 263 wide, 266 - bar - 1 high. The window itself keeps its size.
        QCOMPARE(client->geometry(), QRect(1, bar, 263, 266 - bar - 1));
        // Unchanged because it is relative to the client area; on the window the label has moved
        // right by 1 and down by the bar's height.
        QCOMPARE(window.label->geometry(), QRect(24, 16, 97, 13));

        skinner.setSkin(QString());
        QVERIFY(!(window.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(frame->titleBar()->isHidden());
        QCOMPARE(client->geometry(), QRect(0, 0, 265, 266));
        // The window's own hints come back with the desktop's frame.
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    // A window with a layout is its own client area. Its children stay where they are, and the
    // layout makes room for the bar above its own margin of 9.
    void windowWithALayoutStartsItBelowTheTitleBar()
    {
        Skinner skinner({kShipped});
        QWidget box;
        auto *layout = new QVBoxLayout(&box);
        layout->setContentsMargins(9, 9, 9, 9);
        auto *ok = new QPushButton(QStringLiteral("OK"), &box);
        layout->addWidget(ok);
        layout->addStretch();
        WindowFrame *frame = skinner.addWindow(&box, TitleBar::CloseButton);
        QCOMPARE(frame->clientArea(), &box);
        skinner.setSkin(QStringLiteral("fern-green"));
        // Shown so that the layout really runs; before that the button's position would say
        // nothing.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(ok->parentWidget(), &box);
        QCOMPARE(ok->y(), TitleBar::barHeight() + 9);
        skinner.setSkin(QString());
        // Waits, because the layout may place the button again only when later events are handled.
        QTRY_COMPARE(ok->y(), 9);
    }

    void outerSizeGivesTheClientSize_data()
    {
        QTest::addColumn<bool>("skinned");
        QTest::addColumn<QMargins>("desktopFrame");
        QTest::addColumn<QSize>("client");
        const int bar = TitleBar::barHeight();
        // The bar's height is asked for rather than written as a number, so these rows hold when
        // it changes.
        QTest::newRow("skinned: below the title bar, within the border")
            << true << QMargins() << QSize(569 - 2, 537 - bar - 1);
        QTest::newRow("skinned: the desktop's frame does not count") << true << QMargins(4, 30, 4, 4)
                                                                     << QSize(569 - 2, 537 - bar - 1);
        // With empty margins a standard frame of 6 by 25 in all is assumed: 569 - 6 = 563 and 537
        // - 25 = 512.
        QTest::newRow("desktop frame not known yet: the standard one") << false << QMargins() << QSize(563, 512);
        // Known margins replace the standard ones: 569 - 1 - 1 = 567 and 537 - 20 - 4 = 513.
        QTest::newRow("desktop frame as the window manager tells it") << false << QMargins(1, 20, 1, 4)
                                                                      << QSize(567, 513);
    }

    void outerSizeGivesTheClientSize()
    {
        QFETCH(bool, skinned);
        QFETCH(QMargins, desktopFrame);
        QFETCH(QSize, client);
        QCOMPARE(WindowFrame::clientSizeFor(QSize(569, 537), skinned, desktopFrame), client);
    }

    // The window is never shown here, so no real frame is known and the unskinned sizes come from
    // the standard one. What is kept is the outer size, while the widget's own size changes with
    // each switch.
    void outerSizeIsKeptAcrossSwitches()
    {
        Skinner skinner({kShipped});
        PlacedWindow window;
        WindowFrame *frame = skinner.addWindow(&window);
        frame->setOuterSize(QSize(569, 537));
        QCOMPARE(window.size(), QSize(563, 512));
        skinner.setSkin(QStringLiteral("lagoon"));
        QCOMPARE(window.size(), QSize(569, 537));
        // Equal limits mean that the window is still fixed in size after the switch, at the new
        // size.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // An outer size given while skinned must also survive the switch back: 268 - 6 = 262 and
        // 281 - 25 = 256.
        frame->setOuterSize(QSize(268, 281));
        QCOMPARE(window.size(), QSize(268, 281));
        skinner.setSkin(QString());
        QCOMPARE(window.size(), QSize(262, 256));
    }

    void titleBarButtons()
    {
        Skinner skinner({kShipped});
        skinner.setSkin(QStringLiteral("harbour-blue"));
        PlacedWindow window;
        TitleBar *bar = skinner.addWindow(&window)->titleBar();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The toggle is a check box to assistive technology, which then tells its state.
        struct Expected { TitleBar::Button which; const char *name; const char *tip; QAccessible::Role role; };
        const Expected expected[] = {
            {TitleBar::AlwaysOnTopButton, "Always on top", "Set as always on top", QAccessible::CheckBox},
            {TitleBar::OptionsButton, "Options", "Options", QAccessible::Button},
            {TitleBar::MinimiseButton, "Minimise", "Minimise", QAccessible::Button},
            {TitleBar::CloseButton, "Close", "Close", QAccessible::Button},
        };
        // Holds the previous button's left edge, so each button must start strictly further right
        // than the one before it.
        int left = 0;
        for (const Expected &e : expected) {
            TitleBarButton *b = bar->button(e.which);
            QVERIFY(b);
            QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name), QLatin1String(e.name));
            QCOMPARE(QAccessible::queryAccessibleInterface(b)->role(), e.role);
            QCOMPARE(b->toolTip(), QLatin1String(e.tip));
            QVERIFY(b->isVisible());
            QVERIFY(b->x() > left); // left to right in this order, right of the title
            left = b->x();
        }
        QVERIFY(bar->titleRect().right() < bar->button(TitleBar::AlwaysOnTopButton)->x());

        // The toggle: pressed and "Unset" while on, for every window.
        QSignalSpy onTop(&skinner, &Skinner::alwaysOnTopChanged);
        // A real click runs the whole path from the button through the Skinner to the window's
        // flags. Turning it off below goes through setAlwaysOnTop instead, and the button has to
        // follow.
        QTest::mouseClick(bar->button(TitleBar::AlwaysOnTopButton), Qt::LeftButton);
        QCOMPARE(onTop.size(), 1);
        QVERIFY(skinner.alwaysOnTop());
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(QAccessible::queryAccessibleInterface(bar->button(TitleBar::AlwaysOnTopButton))->state().checked);
        QCOMPARE(bar->button(TitleBar::AlwaysOnTopButton)->toolTip(), QStringLiteral("Unset as always on top"));
        skinner.setAlwaysOnTop(false);
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!bar->button(TitleBar::AlwaysOnTopButton)->isChecked());
        QCOMPARE(bar->button(TitleBar::AlwaysOnTopButton)->toolTip(), QStringLiteral("Set as always on top"));

        QSignalSpy options(&skinner, &Skinner::optionsRequested);
        QTest::mouseClick(bar->button(TitleBar::OptionsButton), Qt::LeftButton);
        QCOMPARE(options.size(), 1);

        // Close goes through the window's own close handling.
        QTest::mouseClick(bar->button(TitleBar::CloseButton), Qt::LeftButton);
        QCOMPARE(window.closeRequests, 1);
        // PlacedWindow refuses to close, so a bar that hid or closed the window by itself would be
        // caught here.
        QVERIFY(window.isVisible());
    }

    // A title picture's lines never run through the buttons' glyphs: under each button every row
    // of the bar is one colour, active or not.
    void titlePictureLeavesTheButtonsPlain()
    {
        Skinner skinner({kShipped});
        QVERIFY(skinner.setSkin(QStringLiteral("lagoon")));
        PlacedWindow window;
        TitleBar *bar = skinner.addWindow(&window)->titleBar();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QImage ground(bar->size(), QImage::Format_RGB32);
        // DrawChildren is left out of the flags, since the glyphs would otherwise count as extra
        // colours under the buttons.
        bar->render(&ground, QPoint(), QRegion(), QWidget::DrawWindowBackground); // the bar without its buttons
        // The picture itself still shows left of them.
        QSet<QRgb> titleColours;
        for (int x = 0; x < bar->titleRect().right(); ++x)
            titleColours.insert(ground.pixel(x, 10));
        // Guards the check below: a bar painted in one plain colour would pass that without
        // showing any picture.
        QVERIFY(titleColours.size() > 5);
        for (TitleBar::Button which : {TitleBar::AlwaysOnTopButton, TitleBar::OptionsButton, TitleBar::MinimiseButton,
                                       TitleBar::CloseButton}) {
            const QRect under = bar->button(which)->geometry();
            // Each pixel is compared with the leftmost one of its own row, so colours may change
            // from row to row but not along one.
            for (int y = under.top(); y <= under.bottom(); ++y)
                for (int x = under.left(); x <= under.right(); ++x)
                    QVERIFY2(ground.pixel(x, y) == ground.pixel(under.left(), y),
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(bar->button(which)->accessibleName()).arg(x).arg(y)));
        }
    }

    void dialogsGetOnlyTheButtonsAskedFor()
    {
        Skinner skinner({kShipped});
        skinner.setSkin(QStringLiteral("harbour-blue"));
        // Skin and always-on-top are both set before the dialog exists, so addWindow alone has to
        // bring it up to date.
        skinner.setAlwaysOnTop(true);
        // As the about box and the editor: a dialog that picks its own frame buttons.
        const Qt::WindowFlags own = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        QDialog about(nullptr, own);
        WindowFrame *frame = skinner.addWindow(&about, TitleBar::CloseButton);
        QVERIFY(frame->titleBar()->button(TitleBar::CloseButton));
        QVERIFY(!frame->titleBar()->button(TitleBar::AlwaysOnTopButton));
        QVERIFY(!frame->titleBar()->button(TitleBar::OptionsButton));
        QVERIFY(!frame->titleBar()->button(TitleBar::MinimiseButton));
        // A window handed in later takes the state at once.
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(about.windowFlags() & Qt::WindowStaysOnTopHint);
        // Adding hints must not turn the dialog into a plain window; the type bits are compared
        // apart from the hints.
        QCOMPARE(about.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The native window must have the hint as well, not just the widget's own record of it.
        QVERIFY(about.windowHandle()->flags() & Qt::FramelessWindowHint);

        skinner.setSkin(QString());
        // The dialog's own flags return, and always-on-top stays because it does not depend on a
        // skin. The system menu hint is masked out, so it may be present or not.
        QCOMPARE(about.windowFlags() & ~Qt::WindowSystemMenuHint, own | Qt::WindowStaysOnTopHint);
    }

    void windowMenu()
    {
        Skinner skinner({kShipped});
        skinner.setSkin(QStringLiteral("fern-green"));
        PlacedWindow window;
        WindowFrame *frame = skinner.addWindow(&window);
        // The caller owns the menu, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(skinner.createWindowMenu(frame));
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(texts, QStringList({"Always on &Top", "&Options...", "Mi&nimise", "&Close", "-", "Fern Green",
                                     "Harbour Blue", "Lagoon", "Poppy Red", "-", "&Disable Skin"}));
        QVERIFY(actionNamed(menu.get(), QStringLiteral("Fern Green"))->isChecked());
        QVERIFY(!actionNamed(menu.get(), QStringLiteral("&Disable Skin"))->isChecked());

        QSignalSpy changed(&skinner, &Skinner::skinChanged);
        actionNamed(menu.get(), QStringLiteral("Lagoon"))->trigger();
        // Waited for, so the test holds whether the skin changes during trigger() or a little
        // later.
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(skinner.skinChoice(), QStringLiteral("lagoon"));
        actionNamed(menu.get(), QStringLiteral("&Disable Skin"))->trigger();
        QTRY_COMPARE(changed.size(), 2);
        QVERIFY(!skinner.currentSkin());
        QCOMPARE(skinner.skinChoice(), QString());
        QVERIFY(!frame->isSkinned());

        // A new menu is built to see the check marks for the present choice: with no skin, the
        // disabling entry is the checked one.
        std::unique_ptr<QMenu> again(skinner.createWindowMenu(frame));
        QVERIFY(actionNamed(again.get(), QStringLiteral("&Disable Skin"))->isChecked());
        actionNamed(again.get(), QStringLiteral("&Close"))->trigger();
        QTRY_COMPARE(window.closeRequests, 1);
    }

    // The title bar and the window menu speak the user's language; a skin is still chosen by its id.
    void inTheUsersLanguage()
    {
        // The language goes in before the Skinner, window and menu are made, so that their texts
        // are German from the start.
        Translations::Install(QStringLiteral("de"));
        Skinner skinner({kShipped});
        skinner.setSkin(QStringLiteral("fern-green"));
        PlacedWindow window;
        WindowFrame *frame = skinner.addWindow(&window);
        TitleBar *bar = frame->titleBar();
        // Texts are gathered first and compared after English is back. A failing QCOMPARE returns
        // from the test at once and would leave German to the tests that follow.
        QStringList shown;
        for (TitleBar::Button which : {TitleBar::AlwaysOnTopButton, TitleBar::OptionsButton, TitleBar::MinimiseButton,
                                       TitleBar::CloseButton})
            shown << bar->button(which)->accessibleName() << bar->button(which)->toolTip();
        skinner.setAlwaysOnTop(true);
        shown << bar->button(TitleBar::AlwaysOnTopButton)->toolTip();
        skinner.setAlwaysOnTop(false);
        std::unique_ptr<QMenu> menu(skinner.createWindowMenu(frame));
        for (QAction *a : menu->actions())
            shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // Picked by its German name, yet the choice stored must be the id "poppy-red".
        actionNamed(menu.get(), QStringLiteral("Mohnrot"))->trigger();
        Translations::Install(QStringLiteral("en"));

        QCOMPARE(shown, QStringList({"Immer im Vordergrund", "Immer im Vordergrund halten", "Optionen", "Optionen",
                                     "Minimieren", "Minimieren", "Schließen", "Schließen",
                                     "Nicht mehr im Vordergrund halten", "Immer im &Vordergrund", "&Optionen...",
                                     "&Minimieren", "&Schließen", "-", "Farngrün", "Hafenblau", "Lagune", "Mohnrot",
                                     "-", "Skin &ausschalten"}));
        QTRY_COMPARE(skinner.skinChoice(), QStringLiteral("poppy-red"));
    }

    // In every language each entry of the window menu has a mnemonic of its own.
    void windowMenuMnemonicsDiffer_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &l : Translations::Available())
            QTest::newRow(qPrintable(l)) << l;
    }
    void windowMenuMnemonicsDiffer()
    {
        QFETCH(QString, language);
        Translations::Install(language);
        Skinner skinner({kShipped});
        skinner.setSkin(QStringLiteral("lagoon"));
        PlacedWindow window;
        std::unique_ptr<QMenu> menu(skinner.createWindowMenu(skinner.addWindow(&window)));
        // Set back as soon as the menu has its texts, ahead of any check that could end the test
        // early.
        Translations::Install(QStringLiteral("en"));
        QStringList keys;
        for (QAction *a : menu->actions()) {
            // A doubled "&&" stands for a plain ampersand, so it is removed before the mnemonic is
            // looked for.
            const QString text = QString(a->text()).replace(QStringLiteral("&&"), QString());
            const qsizetype at = text.indexOf(u'&');
            // Separators and skin names have no "&" and are passed over. Letters are lowered
            // because mnemonics ignore case: "Always on &Top" gives "t".
            if (at >= 0 && at + 1 < text.size())
                keys << text.mid(at + 1, 1).toLower();
        }
        // Four window commands and the disabling entry. Without this count a lost mnemonic would
        // go unnoticed, since the set below only shows repeated ones.
        QCOMPARE(keys.size(), 5);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }

    void windowMenuByRightClickAndAltSpace()
    {
        Skinner skinner({kShipped});
        skinner.setSkin(QStringLiteral("poppy-red"));
        PlacedWindow window;
        WindowFrame *frame = skinner.addWindow(&window);
        window.show();
        // Waits for the window to be active, as the key press below is meant for a window that has
        // the focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        const auto popup = [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); };
        QTest::keyClick(&window, Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(popup());
        QCOMPARE(popup()->objectName(), QStringLiteral("windowMenu"));
        popup()->close();
        // The first menu must be gone before the right click, or the next wait would be met by the
        // old popup.
        QTRY_VERIFY(!popup());

        TitleBar *bar = frame->titleBar();
        const QPoint inTitle(bar->titleRect().center());
        // Sent as a ready-made event because a simulated mouse click in QTest does not produce a
        // context menu event by itself. It carries both the place within the bar and the one on
        // screen.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inTitle, bar->mapToGlobal(inTitle));
        QApplication::sendEvent(bar, &rightClick);
        QTRY_VERIFY(popup());
        QVERIFY(actionNamed(popup(), QStringLiteral("Poppy Red"))->isChecked());
        popup()->close();
    }
};

QTEST_MAIN(TestSkinner)
#include "tst_skinner.moc"
