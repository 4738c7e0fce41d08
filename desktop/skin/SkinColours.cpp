/*
 * Works out the two colours a skin lends the main window and pushes them, with the locale's
 * currency settings, into a SkinColourView. ApplySkinColours drives the rest: SkinColoursFor picks
 * the pair, DrawArrowPictures paints arrows in it, and PlaceCurrencyLabel turns measured geometry
 * into positions. Nothing is kept between calls, so each run starts from the view's own window
 * colours.
 */
#include "desktop/skin/SkinColours.h"

#include "engine/LocaleText.h"

#include <cstdlib>

namespace {

// Compares 8-bit red, green and blue; rgb() drops alpha, so colours that differ only in
// transparency count as equal.
bool sameColour(const QColor &a, const QColor &b)
{
    return a.rgb() == b.rgb();
}

// A straight line of single pixels from `from` toward `to`, leaving out `to` itself. The minor
// coordinate steps only once the line has passed the half-way mark between two pixels, so a
// line and its mirror image cover mirrored pixels.
void lineWithoutEnd(QImage &image, QPoint from, QPoint to, QRgb ink)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = std::abs(to.y() - from.y());
    const int sx = to.x() >= from.x() ? 1 : -1;
    const int sy = to.y() >= from.y() ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int major = xMajor ? dx : dy;
    const int minor = xMajor ? dy : dx;
    int x = from.x();
    int y = from.y();
    int err = 0;
    // From (2,2) to (12,7), major is 10 and minor 5: err reaches 5, and 10 > 10 fails, so y stays;
    // then err is 10 and y steps, leaving err 0. The pixels run (2,2), (3,2), (4,3), (5,3) and so
    // on.
    for (int step = 0; step < major; ++step) {
        if (image.valid(x, y))
            image.setPixel(x, y, ink);
        err += minor;
        const bool stepMinor = 2 * err > major;
        if (stepMinor)
            err -= major;
        if (xMajor) {
            x += sx;
            if (stepMinor)
                y += sy;
        } else {
            y += sy;
            if (stepMinor)
                x += sx;
        }
    }
}

} // namespace

QColor SchemeBackground(int scheme)
{
    switch (scheme) {
    case 1: return QColor(230, 49, 28);
    case 2: return QColor(47, 133, 35);
    case 0:
    case 3: return QColor(16, 96, 175);
    default: return QColor();
    }
}

SkinColourPair SkinColoursFor(const Skin *skin, const QColor &windowBackground, const QColor &windowText)
{
    const SkinColourPair own{windowBackground, windowText};
    if (!skin)
        return own;
    QColor b;
    QColor t;
    if (skin->kind == kPictureSkinKind) {
        const QImage &p = skin->picture;
        if (!p.valid(kPictureBackgroundPixel) || !p.valid(kPictureTextPixel))
            return own;
        // Opaque: a picture's transparency has no meaning for a background.
        b = QColor(p.pixel(kPictureBackgroundPixel));
        t = QColor(p.pixel(kPictureTextPixel));
    } else {
        t = skin->textColour;
        if (skin->kind == kColourSkinKind) {
            b = SchemeBackground(skin->colourScheme);
            // An unknown scheme makes the pair equal on purpose, so the check below falls back to
            // the window's own colours.
            if (!b.isValid())
                b = t;
        } else {
            b = windowBackground;
        }
    }
    // Equal colours would make the text invisible, so neither is used.
    if (!b.isValid() || !t.isValid() || sameColour(b, t))
        return own;
    return {b, t};
}

std::array<QImage, 4> DrawArrowPictures(const QColor &background, const QColor &ink)
{
    std::array<QImage, 4> arrows;
    const QRgb t = ink.rgb();
    for (int a = 0; a < 4; ++a) {
        QImage img(17, 17, QImage::Format_RGB32);
        img.fill(background.rgb());
        for (int i = 2; i <= 12; ++i) {
            switch (a) {
            case 0: lineWithoutEnd(img, {2, i}, {12, 7}, t); break;
            case 1: lineWithoutEnd(img, {i, 2}, {7, 12}, t); break;
            case 2: lineWithoutEnd(img, {12, i}, {2, 7}, t); break;
            default: lineWithoutEnd(img, {i, 12}, {7, 2}, t); break;
            }
        }
        static constexpr QPoint apex[4] = {{12, 7}, {7, 12}, {2, 7}, {7, 2}};
        // Every line of the fan stops short of the apex, so without this the tip would stay
        // background.
        img.setPixel(apex[a], t);
        arrows[size_t(a)] = img;
    }
    return arrows;
}

CurrencyPlacement PlaceCurrencyLabel(const QRect &label, const QRect &odometer, const QString &caption)
{
    // Counts code points, so a symbol stored as a surrogate pair is one character. A label 24 wide
    // with 3 characters gives a gap of 24 / 3 / 4 = 2; an empty caption gives none.
    const qsizetype chars = caption.toUcs4().size();
    const double quarter = chars > 0 ? double(label.width()) / double(chars) / 4.0 : 0.0;
    CurrencyPlacement place;
    place.odometerLeft = label.x() + label.width() + qRound(quarter);
    place.labelTop = odometer.y() + qRound(double(odometer.height() - label.height()) / 2.0);
    return place;
}

CurrencySettings ApplySkinColours(const Skin *skin, SkinColourView &view)
{
    const SkinColourPair c = SkinColoursFor(skin, view.windowBackground(), view.windowText());
    view.setOdometerColours(c.background, c.text);

    CurrencySettings currency;
    const QString symbol = CurrencySymbol();
    if (!symbol.isEmpty())
        currency.currencySymbol = symbol;
    currency.currencyDigits = CurrencyDigits();
    view.setMoneyDecimals(currency.currencyDigits);

    // The caption goes in before the geometry is read, because the label sizes itself to it; the
    // other order would place things by the old caption's width.
    view.setCurrencyCaption(currency.currencySymbol);
    view.placeCurrency(
        PlaceCurrencyLabel(view.currencyLabelGeometry(), view.moneyOdometerGeometry(), currency.currencySymbol));
    view.setCurrencyColours(c.background, c.text);

    view.setArrowPictures(DrawArrowPictures(c.background, c.text));
    return currency;
}
