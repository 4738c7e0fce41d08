#pragma once

#include <QByteArray>

// The program icon as an SVG document, painted by the program's own drawing: what
// assets/stubwatch.svg holds. Kept out of the program, so that it starts without Qt Svg.
namespace StopwatchArt {
QByteArray programSvg();
} // namespace StopwatchArt
