// The program's windows in their skin, offscreen. There is no window manager here: a skinned
// window is frameless, so its own size is the outer size; with the desktop's frames the offscreen
// platform reports a frame of its own, and the outer size is the window's frame geometry. The
// real window manager's frame, moves and always-on-top are tests/skin/tst_program_skin_x11.

#include "settings/ProgramSettings.h"
#include "support/FoldArrow.h"
#include "support/ProgramRig.h"
#include "ui/OdometerWidget.h"
#include "ui/skin/Skinner.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

const QByteArray kLaterStart = "[stubwatch]\nFirstStarted=2026-01-01T00:00:00\n";
const QColor kOwnBackground(237, 253, 254);
const QColor kOwnText(Qt::black);

// Runs check on the next modal dialog once it shows, then presses key in it (if any).
void onNextDialog(const std::function<void(QDialog *)> &check, Qt::Key key = Qt::Key_Escape)
{
    QTimer::singleShot(0, [check, key] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            onNextDialog(check, key);
            return;
        }
        check(d);
        if (key != Qt::Key_unknown)
            QTest::keyClick(d, key);
    });
}

QAction *actionNamed(const QMenu &menu, const QString &text)
{
    for (QAction *a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

class TestProgramSkin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The window's own drawn parts take B and T from the skin at load, and again on every change.
    void skinColoursAtLoadAndOnEveryChange_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("colour skin, scheme 0") << "harbour-blue" << QColor(16, 96, 175) << QColor(Qt::white);
        QTest::newRow("colour skin, scheme 1") << "poppy-red" << QColor(230, 49, 28) << QColor(Qt::white);
        QTest::newRow("desktop's frames") << "" << kOwnBackground << kOwnText;
    }
    void skinColoursAtLoadAndOnEveryChange()
    {
        QFETCH(QString, stored);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        ProgramRig r(kLaterStart + "Skin=" + stored.toUtf8() + "\n");
        const auto expectColours = [&r](const QColor &b, const QColor &t) {
            for (const char *name : {"timeCounter", "unitsCounter", "moneyCounter"}) {
                QCOMPARE(r.find<OdometerWidget>(name)->backColor(), b);
                QCOMPARE(r.find<OdometerWidget>(name)->digitColor(), t);
            }
            auto *label = r.find<QLabel>("currencySymbol");
            QCOMPARE(label->palette().color(QPalette::Base), b);
            QCOMPARE(label->palette().color(QPalette::Text), t);
            const auto picture = [&r](const char *button) {
                return r.find<QToolButton>(button)->icon().pixmap(17, 17).toImage().convertToFormat(QImage::Format_RGB32);
            };
            // The right arrow (the folded width button's): its base on column 2 in the ink, its
            // corner in the background.
            QCOMPARE(ShownArrow(*r.find<QToolButton>("widthButton")), 0);
            const QImage right = picture("widthButton");
            QCOMPARE(right.pixelColor(2, 2), t);
            QCOMPARE(right.pixelColor(12, 7), t);
            QCOMPARE(right.pixelColor(0, 0), b);
            // Each fold button shows its arrow, in the new colours: the background, and the ink at
            // the arrow's tip.
            static constexpr QPoint tip[4] = {{12, 7}, {7, 12}, {2, 7}, {7, 2}};
            for (const char *name : {"widthButton", "heightButton"}) {
                const int arrow = ShownArrow(*r.find<QToolButton>(name));
                QVERIFY(arrow >= 0);
                QCOMPARE(picture(name).pixelColor(0, 0), b);
                QCOMPARE(picture(name).pixelColor(tip[arrow]), t);
            }
        };
        expectColours(background, text);

        // A skin picked while running recolours at once; so does a picture skin, from its pixels.
        QVERIFY(r.parts().skinner().setSkin(QStringLiteral("lagoon")));
        const QImage picture = r.parts().skinner().currentSkin()->picture;
        expectColours(picture.pixelColor(29, 29), picture.pixelColor(34, 48));
        QVERIFY(r.parts().skinner().setSkin(QString()));
        expectColours(kOwnBackground, kOwnText);
    }

    void currencyOfTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("decimals");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "$" << 2;
        QTest::newRow("ja_JP: no decimals") << QLocale(QLocale::Japanese, QLocale::Japan) << QString::fromUtf16(u"\uFFE5") << 0;
        QTest::newRow("de_CH: three letters") << QLocale(QLocale::German, QLocale::Switzerland) << "CHF" << 2;
        QTest::newRow("pl_PL: a letter beyond Latin-1") << QLocale(QLocale::Polish, QLocale::Poland) << QString::fromUtf16(u"z\u0142")
                                                        << 2;
    }
    void currencyOfTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, symbol);
        QFETCH(int, decimals);
        QLocale::setDefault(locale);
        ProgramRig r(kLaterStart + "[Smoking]\nDTPicker1=2003-01-15\nDTPicker2=08:30:00\n");
        auto *label = r.find<QLabel>("currencySymbol");
        auto *money = r.find<OdometerWidget>("moneyCounter");
        QCOMPARE(label->text(), symbol);
        QCOMPARE(money->decimals(), decimals);
        QCOMPARE(r.parts().model().currencyDigits(), decimals);
        r.parts().engine().MeterTick();
        QCOMPARE(money->decimals(), decimals); // the tick keeps them

        // The caption fits, and the counter starts a quarter of the label's width per letter right of it.
        QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(symbol),
                 qPrintable(QStringLiteral("%1 px for %2").arg(label->contentsRect().width()).arg(symbol)));
        const int gap = money->x() - (label->x() + label->width());
        QCOMPARE(gap, qRound(label->width() / double(symbol.size()) / 4));
        QVERIFY(qAbs(label->geometry().center().y() - money->geometry().center().y()) <= 1);
        QCOMPARE(label->x(), 24); // the label keeps its designed left edge
    }

    void skinChoiceIsReadAndWritten_data()
    {
        QTest::addColumn<QByteArray>("stored"); // the line in the file, if any
        QTest::addColumn<QString>("worn");      // empty: the desktop's frames
        QTest::newRow("missing: the default skin") << QByteArray() << "harbour-blue";
        QTest::newRow("a skin") << QByteArray("Skin=fern-green\n") << "fern-green";
        QTest::newRow("empty: the desktop's frames") << QByteArray("Skin=\n") << "";
    }
    void skinChoiceIsReadAndWritten()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, worn);
        ProgramRig r(kLaterStart + stored);
        const Skin *skin = r.parts().skinner().currentSkin();
        QCOMPARE(skin ? skin->id : QString(), worn);
        QCOMPARE(r.parts().frame().isSkinned(), !worn.isEmpty());
        QCOMPARE(bool(r.w().windowFlags() & Qt::FramelessWindowHint), !worn.isEmpty());
        r.program->unload();
        QCOMPARE(r.read(kProgramSection, QStringLiteral("Skin")), worn);
    }

    // The Options menu offers the skins too: with the desktop's frames the window menu is not ours.
    void optionsMenuOffersTheSkins()
    {
        ProgramRig r(kLaterStart + "Skin=\n");
        auto *skins = named<QMenu>(r.menu(), "skinMenu");
        for (int round = 0; round < 2; ++round) { // filled afresh each time it opens
            Q_EMIT skins->aboutToShow();
            QStringList texts;
            for (QAction *a : skins->actions())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isChecked() ? "*" : ""));
            QCOMPARE(texts, QStringList({"Fern Green", "Harbour Blue", "Lagoon", "Poppy Red", "-", "&Disable Skin*"}));
        }
        actionNamed(*skins, QStringLiteral("Poppy Red"))->trigger();
        QTRY_VERIFY(r.parts().frame().isSkinned());
        QCOMPARE(r.parts().skinner().skinChoice(), QStringLiteral("poppy-red"));
        QCOMPARE(r.find<OdometerWidget>("unitsCounter")->backColor(), QColor(230, 49, 28));
        r.entry("shutdownEntry")->trigger();
        QCOMPARE(r.read(kProgramSection, QStringLiteral("Skin")), QStringLiteral("poppy-red"));
    }

    // A skin that cannot be had: the desktop's frames, the window's own colours, one line on stderr
    // saying why, and the user's choice stored again.
    void brokenSkin_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("file"); // written as <id>.skin before the start; none when empty
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "gone" << QByteArray() << "no skin \"gone\"";
        QTest::newRow("truncated") << "cut"
                                   << QByteArray("stubwatch-skin = 1\nname = Cut\nkind = 99\ncolour-scheme = 2\ntext-col")
                                   << "cut.skin: line 5";
        QTest::newRow("picture is no picture") << "fake"
                                               << QByteArray("stubwatch-skin = 1\nname = Fake\nkind = 98\n"
                                                             "picture = fake.skin\ntitle-colour = #000000\n"
                                                             "title-text-colour = #FFFFFF\n")
                                               << "fake.skin";
    }
    void brokenSkin()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        QTemporaryDir skins;
        if (!file.isEmpty()) {
            QFile f(skins.filePath(id + QStringLiteral(".skin")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        const QRegularExpression said(QRegularExpression::escape(reason) + QStringLiteral(".*desktop's frames"));
        QTest::ignoreMessage(QtWarningMsg, said);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("desktop's frames")));
        ProgramRig r(kLaterStart + "Skin=" + id.toUtf8() + "\n", true, {skins.path()});
        QVERIFY(!r.parts().frame().isSkinned());
        QVERIFY(r.w().isVisible());
        QCOMPARE(r.find<OdometerWidget>("moneyCounter")->backColor(), kOwnBackground);
        QCOMPARE(r.find<QLabel>("currencySymbol")->text(), QStringLiteral("$"));
        r.program->unload();
        QCOMPARE(r.read(kProgramSection, QStringLiteral("Skin")), id);
    }

    // The table's sizes are outer sizes: skinned, the window is that size with the controls below
    // the title bar; with the desktop's frames the frame takes its share and the controls keep
    // their places in the client area.
    void outerSizesAndControlPlaces()
    {
        ProgramRig r;
        QCOMPARE(r.w().frameGeometry().size(), QSize(569, 537));
        QCOMPARE(r.w().size(), QSize(569, 537));
        auto *hotKeyFrame = r.find<QWidget>("hotKeyFrame");
        const QPoint designed(288, 424);
        QCOMPARE(hotKeyFrame->mapTo(&r.w(), QPoint()), designed + QPoint(WindowFrame::kBorder, TitleBar::barHeight()));

        r.parts().skinner().setSkin(QString());
        QTRY_COMPARE(r.w().frameGeometry().size(), QSize(569, 537));
        QVERIFY(r.w().width() < 569 && r.w().height() < 537);
        QTRY_COMPARE(hotKeyFrame->mapTo(&r.w(), QPoint()), designed);

        QTest::mouseClick(r.find<QToolButton>("widthButton"), Qt::LeftButton);
        QTRY_COMPARE(r.w().frameGeometry().size(), QSize(268, 461));
    }

    // The drawn title bar's buttons keep the program's rules.
    void titleBarButtons()
    {
        ProgramRig r(kLaterStart);
        TitleBar *bar = r.parts().frame().titleBar();
        QVERIFY(bar->isVisible());

        QTest::mouseClick(bar->button(TitleBar::OptionsButton), Qt::LeftButton);
        QTRY_VERIFY(r.menu().isVisible());
        r.menu().hide();

        QTest::mouseClick(bar->button(TitleBar::AlwaysOnTopButton), Qt::LeftButton);
        QVERIFY(r.parts().alwaysOnTop());
        QVERIFY(r.w().windowFlags() & Qt::WindowStaysOnTopHint);

        QTest::mouseClick(bar->button(TitleBar::CloseButton), Qt::LeftButton); // hides, to the tray
        QTRY_VERIFY(!r.w().isVisible());
        QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Show Stubwatch"));
        r.tray.clickLeft();
        QVERIFY(r.w().isVisible());
        QTest::mouseClick(bar->button(TitleBar::MinimiseButton), Qt::LeftButton); // hides as well
        QTRY_VERIFY(!r.w().isVisible());
        QCOMPARE(r.entry("showHideEntry")->text(), QStringLiteral("Show Stubwatch"));

        r.program->unload();
        QCOMPARE(r.read(kProgramSection, QStringLiteral("gCurrentAlwaysOnTop")), QStringLiteral("True"));
    }

    // The editor and the about box wear the skin, with always-on-top off while they are open.
    void modalWindowsWearTheSkin_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("editor") << "customViceEntry" << false;
        QTest::newRow("about box") << "aboutEntry" << true;
    }
    void modalWindowsWearTheSkin()
    {
        QFETCH(QString, command);
        QFETCH(bool, closeButton);
        ProgramRig r(kLaterStart + "gCurrentAlwaysOnTop=True\n");
        QVERIFY(r.parts().alwaysOnTop());
        bool checked = false;
        onNextDialog([&](QDialog *d) {
            checked = true;
            QVERIFY(!r.parts().alwaysOnTop());
            QVERIFY(!(r.w().windowFlags() & Qt::WindowStaysOnTopHint));
            QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
            WindowFrame *frame = r.parts().skinner().frameOf(d);
            QVERIFY(frame && frame->titleBar()->isVisible());
            QCOMPARE(bool(frame->titleBar()->button(TitleBar::CloseButton)), closeButton);
            QVERIFY(!frame->titleBar()->button(TitleBar::AlwaysOnTopButton));
            // No button lies under the bar or past the window's edge.
            for (QPushButton *b : d->findChildren<QPushButton *>()) {
                const QRect place(b->mapTo(d, QPoint()), b->size());
                QVERIFY2(place.top() >= frame->titleBar()->height() && d->rect().contains(place),
                         qPrintable(b->text()));
            }
        });
        named<QAction>(r.menu(), command.toLatin1().constData())->trigger();
        QVERIFY(checked);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(r.parts().alwaysOnTop());
        QVERIFY(r.w().windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // Ending the program while a modal window has always-on-top suspended stores the user's setting.
    void shutdownFromAModalWindowKeepsAlwaysOnTop()
    {
        ProgramRig r(kLaterStart + "gCurrentAlwaysOnTop=True\n");
        onNextDialog([&r](QDialog *) { r.entry("shutdownEntry")->trigger(); }, Qt::Key_unknown);
        r.entry("aboutEntry")->trigger();
        QCOMPARE(r.read(kProgramSection, QStringLiteral("gCurrentAlwaysOnTop")), QStringLiteral("True"));
    }

    void aboutBoxClosesWithEnter()
    {
        ProgramRig r(kLaterStart);
        onNextDialog([](QDialog *) {}, Qt::Key_Return);
        r.entry("aboutEntry")->trigger(); // returns only once the box has closed
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestProgramSkin)
#include "tst_program_skin.moc"
