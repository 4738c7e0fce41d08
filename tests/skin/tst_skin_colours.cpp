/*
 * Checks how a skin becomes a pair of colours, four arrow pictures and a place for the currency
 * label, without opening a window. SkinColoursFor, DrawArrowPictures and PlaceCurrencyLabel are
 * tested on plain values first. ApplySkinColours is then run against a fake view that records what
 * it is told, which covers the joining of those parts with the currency of the default locale. The
 * two window colours below are the fallback pair that a skin without usable colours must give
 * back.
 */
#include "desktop/skin/SkinColours.h"

#include <QLocale>
#include <QTest>

namespace {

const QColor kWindowBack(237, 253, 254);
const QColor kWindowText(0, 0, 0);

// A picture of some decoy colour with B and T only at the two sampled pixels, so a sample taken
// one pixel off, or with x and y swapped, sees the decoy.
QImage fixturePicture(QSize size, const QColor &atBackground, const QColor &atText)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(QColor(1, 2, 3));
    // A picture too small for a sample point goes without that pixel: 40 x 40 holds (29, 29) but
    // has no row 48.
    if (img.valid(29, 29))
        img.setPixelColor(29, 29, atBackground);
    if (img.valid(34, 48))
        img.setPixelColor(34, 48, atText);
    return img;
}

// The money odometer and currency label of a window, the label sizing itself to its caption.
class FakeSkinColourView : public SkinColourView
{
public:
    QColor windowBackground() const override { return kWindowBack; }
    QColor windowText() const override { return kWindowText; }
    void setOdometerColours(const QColor &b, const QColor &t) override { odometerBack = b, odometerDigits = t; }
    void setMoneyDecimals(int d) override { decimals = d; }
    // The label grows at once, because its geometry is read back later: "$" makes it 10 + 12 = 22
    // wide and "CHF" 46.
    void setCurrencyCaption(const QString &c) override
    {
        caption = c;
        label.setWidth(10 + 12 * int(c.size()));
    }
    QRect currencyLabelGeometry() const override { return label; }
    QRect moneyOdometerGeometry() const override { return odometer; }
    void placeCurrency(const CurrencyPlacement &p) override { place = p; }
    void setCurrencyColours(const QColor &b, const QColor &t) override { labelBack = b, labelText = t; }
    void setArrowPictures(const std::array<QImage, 4> &a) override { arrows = a; }

    QColor odometerBack, odometerDigits, labelBack, labelText;
    int decimals = -1;
    QString caption;
    QRect label{24, 216, 19, 29};
    QRect odometer{48, 216, 90, 37};
    CurrencyPlacement place;
    std::array<QImage, 4> arrows;
};

} // namespace

// Qt Test runs the private slots as cases and takes the rows of a case from the slot of the same
// name ending in _data, so the two must be renamed together.
class TestSkinColours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourRules_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("ink");

        const QColor white(255, 255, 255);
        const QColor yellow(250, 240, 60);
        const QColor teal(0, 86, 99);
        const QColor aqua(214, 250, 244);
        const QColor blue(16, 96, 175);
        // For kind 99 the scheme number picks the background, and the skin's text colour is the
        // ink.
        QTest::newRow("99, scheme 0: blue") << 99 << 0 << white << QImage() << blue << white;
        QTest::newRow("99, scheme 1: red") << 99 << 1 << white << QImage() << QColor(230, 49, 28) << white;
        QTest::newRow("99, scheme 2: green") << 99 << 2 << yellow << QImage() << QColor(47, 133, 35) << yellow;
        QTest::newRow("99, scheme 3: blue") << 99 << 3 << white << QImage() << blue << white;
        QTest::newRow("99, scheme 7: B = T, the window's own") << 99 << 7 << yellow << QImage() << kWindowBack << kWindowText;
        // Blue on blue could not be read. Both colours then come from the window, not just one of
        // them.
        QTest::newRow("99, text as the scheme: the window's own") << 99 << 0 << blue << QImage() << kWindowBack << kWindowText;
        QTest::newRow("98 samples its picture, not its text colour")
            << 98 << 0 << white << fixturePicture({50, 50}, teal, aqua) << teal << aqua;
        QTest::newRow("98, equal pixels: the window's own")
            << 98 << 0 << white << fixturePicture({50, 50}, teal, teal) << kWindowBack << kWindowText;
        QTest::newRow("98, transparent pixels count as opaque")
            << 98 << 0 << white << fixturePicture({50, 50}, QColor(0, 86, 99, 0), aqua) << teal << aqua;
        QTest::newRow("98, picture short of (34, 48): the window's own")
            << 98 << 0 << white << fixturePicture({40, 40}, teal, aqua) << kWindowBack << kWindowText;
        QTest::newRow("another kind keeps the window's background") << 5 << 1 << yellow << QImage() << kWindowBack << yellow;
        QTest::newRow("another kind, text as the window's background")
            << 5 << 1 << kWindowBack << QImage() << kWindowBack << kWindowText;
    }

    void colourRules()
    {
        QFETCH(int, kind);
        QFETCH(int, scheme);
        QFETCH(QColor, text);
        QFETCH(QImage, picture);
        QFETCH(QColor, background);
        QFETCH(QColor, ink);
        Skin skin;
        skin.kind = kind;
        skin.colourScheme = scheme;
        skin.textColour = text;
        skin.picture = picture;
        const SkinColourPair c = SkinColoursFor(&skin, kWindowBack, kWindowText);
        // rgb() reports full alpha, so the teal sampled with alpha 0 compares equal to opaque
        // teal.
        QCOMPARE(c.background.rgb(), background.rgb());
        QCOMPARE(c.text.rgb(), ink.rgb());
    }

    void noSkinLendsTheWindowsOwnColours()
    {
        const SkinColourPair c = SkinColoursFor(nullptr, kWindowBack, kWindowText);
        QCOMPARE(c.background, kWindowBack);
        QCOMPARE(c.text, kWindowText);
    }

    void rightArrowIsASolidTriangle()
    {
        const QColor back(10, 20, 30);
        const QColor ink(200, 100, 50);
        const QImage right = DrawArrowPictures(back, ink)[0];
        QCOMPARE(right.size(), QSize(17, 17));
        // The base on column 2 from row 2 to row 12, narrowing by a row each side every second
        // column, and the apex alone at (12, 7).
        for (int y = 0; y < 17; ++y) {
            for (int x = 0; x < 17; ++x) {
                // Columns come in pairs: 2 and 3 have inset 0 and rows 2 to 12, while 10 and 11
                // have inset 4 and rows 6 to 8. Left of column 2 the inset would be 0 or -1, so x
                // is tested as well.
                const int inset = (x - 2) / 2;
                const bool inTriangle = x >= 2 && x <= 11 && y >= 2 + inset && y <= 12 - inset;
                const bool expected = inTriangle || (x == 12 && y == 7);
                QVERIFY2(right.pixel(x, y) == (expected ? ink.rgb() : back.rgb()),
                         qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void otherArrowsAreTheRightArrowTurned()
    {
        const auto arrows = DrawArrowPictures(Qt::white, Qt::black);
        // The loops further down do not look at rows and columns 15 and 16; an equal count of
        // black pixels is what shows that no ink strayed there.
        const auto inkCount = [](const QImage &img) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += img.pixel(x, y) == QColor(Qt::black).rgb();
            return n;
        };
        // Every arrow has as much ink as the right one, all of it within the 15 x 15 square that
        // mirrors about (7, 7).
        for (const QImage &a : arrows)
            QCOMPARE(inkCount(a), inkCount(arrows[0]));
        // The apex shows the turns: from (12, 7) it must move to (7, 12) in the down arrow, (2, 7)
        // in the left one and (7, 2) in the up one.
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                const QRgb right = arrows[0].pixel(x, y);
                QCOMPARE(arrows[1].pixel(y, x), right);           // down: the right arrow transposed
                QCOMPARE(arrows[2].pixel(14 - x, y), right);      // left: mirrored about column 7
                QCOMPARE(arrows[3].pixel(y, 14 - x), right);      // up: the down arrow mirrored about row 7
            }
        }
    }

    void currencyPlacement_data()
    {
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QRect>("odometer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("odometerLeft");
        QTest::addColumn<int>("labelTop");
        // The designed places, in twips.
        const QRect odometer(720, 3240, 1350, 555);
        // The odometer starts at the label's right end plus a quarter of the width per character,
        // rounded: 360 + 285 + 71 = 716. The label is centred on the odometer's height: 3240 +
        // (555 - 435) / 2 = 3300.
        QTest::newRow("$: a quarter of the label's width") << QRect(360, 3240, 285, 435) << odometer << "$" << 716 << 3300;
        QTest::newRow("CHF: a quarter of a character's width") << QRect(360, 3240, 600, 435) << odometer << "CHF" << 1010 << 3300;
        // The gap is 400 / 2 / 4 = 50. Counting the three UTF-8 bytes of the caption would give 33
        // and put the odometer at 793.
        QTest::newRow("zł: two characters") << QRect(360, 3240, 400, 435) << odometer << QStringLiteral("zł") << 810 << 3300;
        // Half the difference in height is negative, (555 - 655) / 2 = -50, so the label starts
        // above the odometer.
        QTest::newRow("label taller than the odometer") << QRect(360, 3240, 285, 655) << odometer << "$" << 716 << 3190;
        // There is no width per character to divide by, and the odometer touches the label at 360
        // + 285 = 645.
        QTest::newRow("empty caption: no gap") << QRect(360, 3240, 285, 435) << odometer << "" << 645 << 3300;
    }

    void currencyPlacement()
    {
        QFETCH(QRect, label);
        QFETCH(QRect, odometer);
        QFETCH(QString, caption);
        QFETCH(int, odometerLeft);
        QFETCH(int, labelTop);
        const CurrencyPlacement p = PlaceCurrencyLabel(label, odometer, caption);
        QCOMPARE(p.odometerLeft, odometerLeft);
        QCOMPARE(p.labelTop, labelTop);
    }

    void applySkinColours_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("digits");
        QTest::newRow("en_US") << "en_US" << "$" << 2;
        QTest::newRow("ja_JP: no decimals") << "ja_JP" << QStringLiteral("￥") << 0;
        QTest::newRow("de_CH: three letters") << "de_CH" << "CHF" << 2;
        QTest::newRow("C: no symbol keeps #") << "C" << "#" << 2;
    }

    void applySkinColours()
    {
        QFETCH(QString, locale);
        QFETCH(QString, symbol);
        QFETCH(int, digits);
        // ApplySkinColours is given no locale, so the row's locale has to be the default one
        // before the call.
        QLocale::setDefault(QLocale(locale));
        Skin skin;
        skin.kind = 99;
        skin.colourScheme = 2;
        skin.textColour = QColor(255, 255, 255);
        FakeSkinColourView view;
        const CurrencySettings currency = ApplySkinColours(&skin, view);
        // Put back before the checks, because a failing QCOMPARE returns at once and would leave
        // this locale to the cases that follow.
        QLocale::setDefault(QLocale::c());

        QCOMPARE(currency.currencySymbol, symbol);
        QCOMPARE(currency.currencyDigits, digits);
        QCOMPARE(view.decimals, digits);
        QCOMPARE(view.caption, symbol);
        QCOMPARE(view.odometerBack, QColor(47, 133, 35));
        QCOMPARE(view.odometerDigits, QColor(255, 255, 255));
        QCOMPARE(view.labelBack, QColor(47, 133, 35));
        QCOMPARE(view.labelText, QColor(255, 255, 255));
        // Placed by the label as sized to its new caption.
        const int width = 10 + 12 * int(symbol.size());
        // For "$" this is 24 + 22 + 6 = 52. With the label still at its first width of 19 it would
        // be 48, so the caption has to be set before the geometry is read.
        QCOMPARE(view.place.odometerLeft, 24 + width + qRound(width / double(symbol.size()) / 4));
        QCOMPARE(view.place.labelTop, 216 + 4);
        // (2, 2) is a corner of the triangle's base and (0, 0) lies outside it, so the pair shows
        // that ink and background were not swapped.
        QCOMPARE(view.arrows[0].pixel(2, 2), QColor(255, 255, 255).rgb());
        QCOMPARE(view.arrows[0].pixel(0, 0), QColor(47, 133, 35).rgb());
    }
};

QTEST_GUILESS_MAIN(TestSkinColours)
#include "tst_skin_colours.moc"
