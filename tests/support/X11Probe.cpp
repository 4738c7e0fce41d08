#include "support/X11Probe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>


namespace X11Probe {

QString property(quintptr windowId, const char *name)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(windowId), QLatin1String(name)});
    p.waitForFinished(5000);
    const QString text = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return text.contains(QLatin1Char('=')) ? text : QString();
}

QList<int> frameExtents(quintptr windowId)
{
    const QString text = property(windowId, "_NET_FRAME_EXTENTS");
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    QList<int> out;
    if (eq < 0)
        return out;
    for (const QString &n : text.mid(eq + 1).split(QLatin1Char(','))) {
        bool ok = false;
        out.append(n.trimmed().toInt(&ok));
        if (!ok)
            return {};
    }
    return out.size() == 4 ? out : QList<int>();
}

bool keptAbove(quintptr windowId)
{
    return property(windowId, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_ABOVE"));
}

QStringList atoms(quintptr windowId, const char *name)
{
    const QString text = property(windowId, name);
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    QStringList out;
    if (eq >= 0)
        for (const QString &a : text.mid(eq + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            out << a.trimmed();
    return out;
}

namespace {

// A line of xwininfo about the window ("Absolute upper-left X:  100"), as its value.
QString windowInfo(quintptr windowId, const QString &label)
{
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(windowId)});
    p.waitForFinished(5000);
    for (const QString &line : QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString l = line.trimmed();
        if (l.startsWith(label + QLatin1Char(':')))
            return l.mid(label.size() + 1).trimmed();
    }
    return QString();
}

} // namespace

QPoint outerCorner(quintptr windowId)
{
    const QList<int> extents = frameExtents(windowId);
    const int left = extents.value(0), top = extents.value(2);
    return QPoint(windowInfo(windowId, QStringLiteral("Absolute upper-left X")).toInt() - left,
                  windowInfo(windowId, QStringLiteral("Absolute upper-left Y")).toInt() - top);
}

bool viewable(quintptr windowId)
{
    return windowInfo(windowId, QStringLiteral("Map State")) == QLatin1String("IsViewable");
}

QList<quintptr> managedWindows()
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    p.waitForFinished(5000);
    const QString text = QString::fromLocal8Bit(p.readAllStandardOutput());
    QList<quintptr> out;
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return out;
    for (const QString &id : text.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << id.trimmed().toULongLong(nullptr, 16);
    return out;
}

bool xdotool(const QStringList &args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

bool movePointer(const QPoint &global)
{
    // xdotool's wait for the motion runs out only after seconds when there is none to make; a
    // step off and back gives the window under it the motion a hand would.
    if (QCursor::pos() == global && !movePointer(global + QPoint(1, 1)))
        return false;
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                    QString::number(global.y())});
}

bool click(const QPoint &global, int button)
{
    return movePointer(global) && xdotool({QStringLiteral("click"), QString::number(button)});
}

bool drag(const QPoint &from, const QPoint &to, quintptr windowId)
{
    if (!movePointer(from) || !xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}))
        return false;
    // The window hands its move over from where the pointer is when the press reaches it; motion
    // before the window manager has taken the move is lost, so the pointer then trembles a step
    // off the press until the window follows it.
    if (!QTest::qWaitFor([] { return QGuiApplication::mouseButtons() & Qt::LeftButton; }, 10000)) {
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        return false;
    }
    const QPoint corner = outerCorner(windowId);
    const QPoint step = (to - from) / 10;
    bool off = false;
    const bool taken = QTest::qWaitFor(
        [&] {
            off = !off;
            return movePointer(off ? from + step : from + 2 * step) && outerCorner(windowId) != corner;
        },
        10000);
    const bool moved = movePointer(from + (to - from) / 2) && movePointer(to);
    return xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}) && taken && moved;
}

QImage onScreen(const QWidget &window)
{
    const QRect r = window.frameGeometry();
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

int pixelsLike(const QImage &image, const QRect &area, const QColor &colour)
{
    int n = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                     + std::abs(c.blue() - colour.blue()) < 60;
        }
    }
    return n;
}

} // namespace X11Probe
