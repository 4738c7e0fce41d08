#include "desktop/StopwatchArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace StopwatchArt {
namespace {

struct Style
{
    QColor outline;
    QColor face;
    QColor crown;
    QColor hand;
    QColor ticks;
    QColor sector; // transparent: none
};

const Style &trayStyle()
{
    static const Style s{QColor(24, 24, 24), QColor(250, 250, 250), QColor(24, 24, 24), QColor(24, 24, 24),
                         QColor(96, 96, 96), Qt::transparent};
    return s;
}

const Style &programStyle()
{
    // The face is the main window's background colour; the accent a teal that still reads when small.
    static const Style s{QColor(10, 72, 78), QColor(237, 253, 254), QColor(0, 150, 136), QColor(10, 60, 66),
                         QColor(0, 121, 107), QColor(0, 150, 136, 120)};
    return s;
}

// Where each part lies for one pixel size. Widths come in whole pixels, and the vertical axis sits
// on a pixel centre for odd widths and on a pixel edge for even ones, so that the crown and the
// hand at 12 and 6 o'clock fall on whole pixels instead of smearing over two.
struct Geometry
{
    double unit;    // outline width
    double handWidth;
    QPointF centre;
    double radius;  // outer radius of the dial, outline included
    QRectF button;
    QRectF stem;
    double handLength;
    int tickCount;  // 0, 4 or 12
};

int matchParity(int value, int unit)
{
    return (value % 2 == unit % 2) ? value : std::max(unit, value - 1);
}

Geometry geometryFor(int size)
{
    Geometry g;
    const int unit = std::max(1, qRound(size / 14.0));
    g.unit = unit;
    // A one-pixel hand at a slant all but vanishes at 16 pixels.
    g.handWidth = size < 20 ? 1.5 : unit;
    const double cx = (unit % 2 == 1) ? std::floor(size / 2.0) - 0.5 : size / 2.0;
    const int crownHeight = qRound(size * 3.0 / 16.0);
    g.radius = std::min((size - crownHeight) / 2.0, std::min(cx, size - cx));
    g.centre = QPointF(cx, size - g.radius);

    const int buttonHeight = std::max(1, qRound(crownHeight * 0.6));
    const int buttonWidth = matchParity(qRound(size * 5.0 / 16.0), unit);
    const int stemWidth = matchParity(qRound(size * 3.0 / 16.0), unit);
    const double dialTop = g.centre.y() - g.radius;
    g.button = QRectF(cx - buttonWidth / 2.0, 0, buttonWidth, buttonHeight);
    // The stem reaches into the outline so that no gap shows between crown and dial.
    g.stem = QRectF(cx - stemWidth / 2.0, buttonHeight, stemWidth, dialTop + unit - buttonHeight);
    g.handLength = (g.radius - unit) * 0.8;
    g.tickCount = size >= 32 ? 12 : size >= 24 ? 4 : 0;
    return g;
}

// Degrees clockwise from 12 o'clock to a point on the dial at the given distance from the centre.
QPointF onDial(const Geometry &g, double degreesFromTwelve, double distance)
{
    const double a = qDegreesToRadians(degreesFromTwelve);
    return g.centre + QPointF(std::sin(a) * distance, -std::cos(a) * distance);
}

void paintStopwatch(QPainter &p, int size, const Style &style, double handDegrees)
{
    const Geometry g = geometryFor(size);
    p.setRenderHint(QPainter::Antialiasing, true);

    p.setPen(Qt::NoPen);
    p.setBrush(style.crown);
    p.drawRect(g.button);
    p.drawRect(g.stem);

    const double ringRadius = g.radius - g.unit / 2.0;
    p.setPen(QPen(style.outline, g.unit));
    p.setBrush(style.face);
    p.drawEllipse(g.centre, ringRadius, ringRadius);

    const double inner = g.radius - g.unit;
    if (style.sector.alpha() > 0) {
        // The time gone by, from 12 o'clock round to the hand.
        QPainterPath sector(g.centre);
        sector.arcTo(QRectF(g.centre.x() - inner, g.centre.y() - inner, 2 * inner, 2 * inner), 90, -handDegrees);
        sector.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(style.sector);
        p.drawPath(sector);
    }

    for (int i = 0; i < g.tickCount; ++i) {
        const double degrees = i * 360.0 / g.tickCount;
        const bool quarter = (i * 4) % g.tickCount == 0;
        const double length = inner * (quarter ? 0.22 : 0.12);
        p.setPen(QPen(style.ticks, std::max(1.0, g.unit * (quarter ? 0.75 : 0.5)), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(onDial(g, degrees, inner - length), onDial(g, degrees, inner));
    }

    p.setPen(QPen(style.hand, g.handWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(g.centre, onDial(g, handDegrees, g.handLength));
    if (size >= 24) {
        p.setPen(Qt::NoPen);
        p.setBrush(style.hand);
        p.drawEllipse(g.centre, g.unit * 1.2, g.unit * 1.2);
    }
}

QImage draw(int size, const Style &style, double handDegrees)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintStopwatch(p, size, style, handDegrees);
    return image;
}

double frameDegrees(int frame)
{
    if (frame < 1 || frame > kFrameCount)
        frame = 1;
    return (frame - 1) * 60.0;
}

// The program icon shows the hand at 4 o'clock with the time gone by filled in.
constexpr double kProgramHandDegrees = 120.0;

QIcon iconFrom(const std::function<QImage(int)> &drawAt)
{
    QIcon icon;
    for (int size : iconSizes())
        icon.addPixmap(QPixmap::fromImage(drawAt(size)));
    return icon;
}

} // namespace

QList<int> iconSizes()
{
    return {16, 22, 24, 32, 48};
}

QImage frameImage(int frame, int size)
{
    return draw(size, trayStyle(), frameDegrees(frame));
}

QIcon frameIcon(int frame)
{
    return iconFrom([frame](int size) { return frameImage(frame, size); });
}

QImage programImage(int size)
{
    return draw(size, programStyle(), kProgramHandDegrees);
}

QIcon programIcon()
{
    QIcon icon = iconFrom(programImage);
    icon.addPixmap(QPixmap::fromImage(programImage(256)));
    return icon;
}

void paintProgramIcon(QPainter &painter, int size)
{
    paintStopwatch(painter, size, programStyle(), kProgramHandDegrees);
}

} // namespace StopwatchArt
