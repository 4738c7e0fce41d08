#pragma once

#include "desktop/skin/SkinFile.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>

// The colours a skin lends the main window's own drawn parts.
struct SkinColourPair
{
    QColor background; // B: odometer and currency label background, arrow background
    QColor text;       // T: odometer digits, currency label text, arrows
};

// Where the recolouring samples a picture skin: the background, then the text.
inline constexpr QPoint kPictureBackgroundPixel{29, 29};
inline constexpr QPoint kPictureTextPixel{34, 48};

// The background colour scheme `scheme` of a colour skin gives; invalid for a number outside 0..3.
QColor SchemeBackground(int scheme);

// B and T for a skin (nullptr: the desktop's own frames, which lend nothing). A picture skin
// samples its picture; a colour skin takes its scheme's background and its text colour, an
// unknown scheme giving B = T. A kind other than these keeps the window's background under the
// skin's text colour. Whenever B and T come out equal (or a picture does not reach the sampled
// pixels) both are the window's own.
SkinColourPair SkinColoursFor(const Skin *skin, const QColor &windowBackground, const QColor &windowText);

// The four 17 x 17 arrow pictures of the fold buttons, index 0 right, 1 down, 2 left, 3 up: filled
// with the background, then each a fan of lines in the ink from its base to its apex, every line
// drawn without its end pixel, and the apex pixel set on its own.
std::array<QImage, 4> DrawArrowPictures(const QColor &background, const QColor &ink);

// Where the money odometer and the currency label go once the label has its caption: the
// odometer starts right of the label by a quarter of the label's width per character, and the
// label is centred on the odometer's height. Any one unit (pixels or twips) throughout.
struct CurrencyPlacement
{
    int odometerLeft = 0;
    int labelTop = 0;
};
CurrencyPlacement PlaceCurrencyLabel(const QRect &label, const QRect &odometer, const QString &caption);

// The locale's currency as the main window shows it.
struct CurrencySettings
{
    QString currencySymbol = QStringLiteral("#"); // "#" until the locale is read
    int currencyDigits = 3;                       // 3 until the locale is read
};

// The main window's parts that take the skin's colours; the window implements it.
class SkinColourView
{
public:
    virtual ~SkinColourView() = default;
    virtual QColor windowBackground() const = 0;
    virtual QColor windowText() const = 0;
    // All three odometers.
    virtual void setOdometerColours(const QColor &background, const QColor &digits) = 0;
    virtual void setMoneyDecimals(int decimals) = 0;
    // The label shows the caption and sizes itself to it.
    virtual void setCurrencyCaption(const QString &caption) = 0;
    virtual QRect currencyLabelGeometry() const = 0;
    virtual QRect moneyOdometerGeometry() const = 0;
    virtual void placeCurrency(const CurrencyPlacement &place) = 0;
    virtual void setCurrencyColours(const QColor &background, const QColor &text) = 0;
    // The fold buttons then show the picture their tag names.
    virtual void setArrowPictures(const std::array<QImage, 4> &arrows) = 0;
};

// Takes the skin's colours onto the window's drawn parts and reads the locale's currency symbol
// and decimals (the symbol stays "#" when the locale has none). Run whenever the skin changes.
CurrencySettings ApplySkinColours(const Skin *skin, SkinColourView &view);
