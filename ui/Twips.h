#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QRect>

// The window layouts and the stored window place are in twips, 15 to a logical pixel; Qt scales
// logical pixels for high-density screens.
inline constexpr int kTwipsPerPixel = 15;

// A designed length in whole pixels, to the nearest.
constexpr int twips(int t) { return (t + kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// A length in pixels as twips, and back; the way back keeps the fraction for the caller to round.
constexpr int pixelsInTwips(int pixels) { return pixels * kTwipsPerPixel; }
constexpr double twipsInPixels(double twips) { return twips / kTwipsPerPixel; }

// Verdana where it is installed, otherwise a close sans-serif.
inline QFont programFont(double points = 8.25, bool bold = false)
{
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Verdana")) ? QStringLiteral("Verdana")
                                                                                         : QStringLiteral("DejaVu Sans");
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
