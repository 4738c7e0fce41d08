#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

class QPainter;

// The stopwatch, drawn in code at each icon size so that the small sizes stay crisp: the six
// tray frames (dark outline, light face, so they read on light and dark panels alike) and the
// coloured program icon made from the same drawing.
namespace StopwatchArt {

inline constexpr int kFrameCount = 6;

// The sizes drawn pixel for pixel; QIcon scales from the nearest one for any other.
QList<int> iconSizes();

// Frame 1..6: the hand points to 12, 2, 4, 6, 8 and 10 o'clock, so stepping through the frames
// sweeps it clockwise. Any other number gives frame 1.
QImage frameImage(int frame, int size);
QIcon frameIcon(int frame);

QImage programImage(int size);
QIcon programIcon();

// Paints the program icon at a size in pixels on any paint device (packaging/StopwatchSvg.h makes
// the SVG document of it).
void paintProgramIcon(QPainter &painter, int size);

} // namespace StopwatchArt
