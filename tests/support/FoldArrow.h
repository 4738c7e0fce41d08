#pragma once

#include <QIcon>
#include <QImage>
#include <QToolButton>

// The arrow a fold button shows, read from its picture: 0 right, 1 down, 2 left, 3 up; -1 for a
// picture that is none of them. An arrow's base runs along one side, so two of the corners just
// inside the picture are in the ink and the other two in the background.
inline int ShownArrow(const QToolButton &button)
{
    const QImage image = button.icon().pixmap(17, 17).toImage();
    const QRgb background = image.pixel(0, 0);
    const bool topLeft = image.pixel(2, 2) != background, topRight = image.pixel(12, 2) != background,
               bottomLeft = image.pixel(2, 12) != background, bottomRight = image.pixel(12, 12) != background;
    if (topLeft && bottomLeft && !topRight && !bottomRight)
        return 0;
    if (topLeft && topRight && !bottomLeft && !bottomRight)
        return 1;
    if (topRight && bottomRight && !topLeft && !bottomLeft)
        return 2;
    if (bottomLeft && bottomRight && !topLeft && !topRight)
        return 3;
    return -1;
}
