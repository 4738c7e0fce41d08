#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QRect>

// The window layouts are designed in twips, 15 to a logical pixel; Qt scales logical pixels for
// high-density screens.
constexpr int twips(int t) { return (t + 7) / 15; }
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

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
