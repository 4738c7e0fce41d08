#include "support/X11Probe.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <X11/Xlib.h>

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
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                    QString::number(global.y())});
}

bool click(const QPoint &global, int button)
{
    return movePointer(global) && xdotool({QStringLiteral("click"), QString::number(button)});
}

namespace {

// Whether another client holds the keyboard: the window manager does while it moves a window, so
// that the arrow keys and Escape steer the move. A window only ever holds the pointer.
bool keyboardHeldElsewhere()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const int result = XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync,
                                     CurrentTime);
    if (result == GrabSuccess)
        XUngrabKeyboard(display, CurrentTime);
    XCloseDisplay(display);
    return result == AlreadyGrabbed;
}

} // namespace

bool drag(const QPoint &from, const QPoint &to)
{
    if (!movePointer(from) || !xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}))
        return false;
    // Motion before the window manager has taken the move is lost.
    bool ok = QTest::qWaitFor(keyboardHeldElsewhere, 10000);
    ok = movePointer(from + (to - from) / 2) && ok;
    ok = movePointer(to) && ok;
    return xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}) && ok;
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
