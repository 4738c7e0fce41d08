/*
 * Checks the drawn stopwatch by measuring its pixels instead of comparing with stored pictures.
 * One helper finds the dial from the opaque pixels, and another reads the brightness at a clock
 * angle, which tells where the hand is. Frames are numbered from 1, and frame 1, with the hand at
 * twelve, also serves as the outline the program icon must share. The last test compares the SVG
 * on disk with the drawing, and can write that file first.
 */
#include "desktop/StopwatchArt.h"
#include "packaging/StopwatchSvg.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QtMath>

#include <cmath>

namespace {

int opaquePixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

// The dial's centre and radius, found from the drawing's bounding box below the crown.
void findDial(const QImage &image, QPointF &centre, double &radius)
{
    // The start values are inverted, so the first solid pixel replaces all three. A blank image
    // leaves them as they are: at 16 pixels wide the radius comes out as -8.
    int x0 = image.width(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // The crown adds height only at the top, so the width gives the radius and the centre is
    // measured up from the lowest row. With x0 = 2, x1 = 13 and y1 = 14 the radius is 6 and the
    // centre (8, 9).
    radius = (x1 - x0 + 1) / 2.0;
    centre = QPointF((x0 + x1 + 1) / 2.0, y1 + 1 - radius);
}

// Lightness runs from 0 to 255 and ignores alpha, so the point must lie inside the drawing to mean
// anything.
int lightnessAt(const QImage &image, const QPointF &centre, double distance, double degreesFromTwelve)
{
    const double a = qDegreesToRadians(degreesFromTwelve);
    // Image rows count downwards, hence the minus: 0 degrees points up, and 90 degrees at distance
    // 10 adds (10, 0).
    const QPointF p = centre + QPointF(std::sin(a) * distance, -std::cos(a) * distance);
    return QColor(image.pixel(int(std::floor(p.x())), int(std::floor(p.y())))).lightness();
}

} // namespace

class TestStopwatchArt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizes_data()
    {
        QTest::addColumn<int>("size");
        for (int size : StopwatchArt::iconSizes())
            QTest::addRow("%d", size) << size;
    }

    void sizes()
    {
        QFETCH(int, size);
        QList<QImage> frames;
        for (int f = 1; f <= StopwatchArt::kFrameCount; ++f) {
            const QImage image = StopwatchArt::frameImage(f, size);
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY2(opaquePixels(image) > size * size / 3, "the drawing fills a good part of the icon");
            for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
                QCOMPARE(qAlpha(image.pixel(corner)), 0);
            // Compared with all earlier frames, not just the previous one, so no two frames of a
            // size may look alike.
            for (const QImage &earlier : frames)
                QVERIFY(image != earlier);
            frames.append(image);
        }
        QVERIFY(StopwatchArt::frameIcon(1).availableSizes().contains(QSize(size, size)));
        QVERIFY(StopwatchArt::programIcon().availableSizes().contains(QSize(size, size)));
    }

    // Frame k has its hand, and only its hand, at (k - 1) * 2 o'clock: the frames sweep clockwise.
    void handSweepsClockwise_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("48") << 48;
    }

    void handSweepsClockwise()
    {
        QFETCH(int, size);
        for (int f = 1; f <= StopwatchArt::kFrameCount; ++f) {
            const QImage image = StopwatchArt::frameImage(f, size);
            QPointF centre;
            double radius = 0;
            findDial(image, centre, radius);
            for (int hour = 0; hour < 12; hour += 2) {
                const int light = lightnessAt(image, centre, radius * 0.5, hour * 30.0);
                // Frame 3 must be dark at 4 o'clock, that is at 120 degrees, and light at the
                // other even hours. A lightness from 140 to 200 fails in both branches, so a
                // smudged hand does not pass.
                if (hour == (f - 1) * 2)
                    QVERIFY2(light < 140, qPrintable(QStringLiteral("frame %1: no hand at %2 o'clock").arg(f).arg(hour)));
                else
                    QVERIFY2(light > 200, qPrintable(QStringLiteral("frame %1: dark at %2 o'clock").arg(f).arg(hour)));
            }
        }
    }

    void programIconHasTheWindowFace()
    {
        const QImage image = StopwatchArt::programImage(48);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QPointF centre;
        double radius = 0;
        findDial(image, centre, radius);
        // Before 12 o'clock (outside the time gone by) the face shows the window's colour.
        const double a = qDegreesToRadians(-60.0);
        // Minus 60 degrees is ten o'clock: with a radius of 20 the point lies 8.7 pixels left of
        // the centre and 5 above it.
        const QPointF p = centre + QPointF(std::sin(a), -std::cos(a)) * radius * 0.5;
        QCOMPARE(QColor(image.pixel(int(p.x()), int(p.y()))), QColor(237, 253, 254));
    }

    // The program icon, and so every icon installed for the desktop, is the tray's stopwatch: the
    // same outline at every size, only coloured in (give or take the rounding of an edge pixel).
    void programIconIsTheTrayStopwatch()
    {
        for (int size : StopwatchArt::iconSizes() + QList<int>{64, 128, 256}) {
            const QImage program = StopwatchArt::programImage(size), frame = StopwatchArt::frameImage(1, size);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    QVERIFY2(std::abs(qAlpha(program.pixel(x, y)) - qAlpha(frame.pixel(x, y))) <= 8,
                             qPrintable(QStringLiteral("size %1: the outline differs at %2,%3").arg(size).arg(x).arg(y)));
        }
    }

    // assets/stubwatch.svg is this drawing. After changing the drawing, write it anew with
    // STUBWATCH_WRITE_SVG=1 ./tst_stopwatchart
    void svgMatchesTheDrawing()
    {
        const QString path = QStringLiteral(STUBWATCH_SOURCE_DIR "/assets/stubwatch.svg");
        // Only the variable's presence counts, not its value. The test then goes on, so the new
        // file is checked in the same run.
        if (qEnvironmentVariableIsSet("STUBWATCH_WRITE_SVG")) {
            // Local to this block, so the file is flushed and closed before the renderer opens the
            // same path.
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(StopwatchArt::programSvg());
        }
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QImage rendered(48, 48, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the SVG does not paint the corners.
        rendered.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter p(&rendered);
            svg.render(&p);
        }
        const QImage drawn = StopwatchArt::programImage(48);
        int differing = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                // A pixel counts once, however many of its channels are off by more than 48. Fewer
                // than 48 of the 2304 pixels may differ, about 2 percent, which leaves room for
                // edge smoothing.
                const QRgb a = rendered.pixel(x, y), b = drawn.pixel(x, y);
                differing += std::abs(qRed(a) - qRed(b)) > 48 || std::abs(qGreen(a) - qGreen(b)) > 48
                             || std::abs(qBlue(a) - qBlue(b)) > 48 || std::abs(qAlpha(a) - qAlpha(b)) > 48;
            }
        QVERIFY2(differing < 48, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }
};

QTEST_MAIN(TestStopwatchArt)
#include "tst_stopwatchart.moc"
