/*
 * Renders the program icon into an SVG document in memory by pointing the shared painting routine
 * at an SVG generator.
 */
#include "packaging/StopwatchSvg.h"

#include "desktop/StopwatchArt.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace StopwatchArt {

QByteArray programSvg()
{
    constexpr int size = 48;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(QStringLiteral("Stubwatch"));
    svg.setDescription(QStringLiteral("A stopwatch"));
    {
        // The painter must end before the buffer is read, as that completes the document.
        QPainter p(&svg);
        paintProgramIcon(p, size);
    }
    return buffer.data();
}

} // namespace StopwatchArt
