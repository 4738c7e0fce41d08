#include "ui/HistoryChart.h"

#include "engine/ElapsedTime.h"
#include "engine/LocaleText.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPolygon>

#include <algorithm>
#include <cmath>

HistoryColours HistoryColours::ofPalette(const QPalette &palette)
{
    return {palette.color(QPalette::Base), palette.color(QPalette::Text), palette.color(QPalette::Highlight)};
}

HistoryColours HistoryColours::ofSkin(const QColor &background, const QColor &text)
{
    return {background, text, text};
}

namespace {

constexpr int kPad = 4;
constexpr int kWidestBar = 48;
// However many bars share the plot, the current one keeps a slot this wide: hatched, it shows.
constexpr int kCurrentSlot = 6;
// The height of the mark between "Now" and the top of the plot.
constexpr int kMarkHeight = 5;

// The longest length, as the scale's top names it: rounded to the largest unit it reaches.
QString scaleText(qint64 seconds)
{
    struct Unit
    {
        qint64 seconds;
        TimeUnit unit;
    };
    static constexpr Unit units[] = {{86400, Days}, {3600, Hours}, {60, Minutes}};
    QString text;
    for (const Unit &u : units) {
        if (seconds >= u.seconds) {
            AppendShownTimeUnit(text, std::llround(double(seconds) / double(u.seconds)), u.unit, false);
            return text;
        }
    }
    AppendShownTimeUnit(text, std::max<qint64>(seconds, 1), Seconds, false);
    return text;
}

QString dateText(OleDate moment) { return QLocale().toString(moment.date(), ShortDateFormat()); }

} // namespace

ChartLayout LayOutChart(const QList<ChartBar> &bars, const QSize &size, const QFontMetrics &metrics)
{
    ChartLayout l;
    const QRect all(QPoint(0, 0), size);
    const int line = metrics.height();
    // A label goes in only where it fits and meets no other.
    auto place = [&l, &all](const QRect &rect, const QString &text, int flags) {
        if (!all.contains(rect))
            return;
        for (const ChartLayout::Label &other : l.labels) {
            if (other.rect.intersects(rect))
                return;
        }
        l.labels.append({rect, text, flags});
    };
    auto textRect = [&metrics, line](const QString &text) { return QRect(0, 0, metrics.horizontalAdvance(text) + 2, line); };

    if (bars.isEmpty()) {
        l.plot = all.adjusted(kPad, kPad, -kPad, -kPad);
        const QString none = QCoreApplication::translate("HistoryChart", "No attempts yet");
        QRect r = textRect(none);
        r.moveCenter(all.center());
        place(r, none, Qt::AlignCenter);
        return l;
    }

    qint64 longest = 1;
    for (const ChartBar &b : bars)
        longest = std::max(longest, b.seconds);
    const QString top = scaleText(longest);
    const QString zero = QStringLiteral("0");
    const int axisWidth = std::max(metrics.horizontalAdvance(top), metrics.horizontalAdvance(zero)) + 2 * kPad;
    const auto current = std::find_if(bars.cbegin(), bars.cend(), [](const ChartBar &b) { return b.current; });
    const bool hasCurrent = current != bars.cend();
    // Above the plot, a strip for "Now" and its mark, where no bar reaches.
    const int strip = line + kPad + (hasCurrent ? kMarkHeight : 0);
    l.plot = QRect(QPoint(axisWidth, strip), QPoint(size.width() - 1 - kPad, size.height() - 1 - line - kPad));
    if (l.plot.width() < 1 || l.plot.height() < 1)
        return l;

    const qint64 n = bars.size();
    const int w = l.plot.width();
    // The bars share the plot's width; the current one takes no less than its own slot.
    const int currentSlot = hasCurrent ? std::min<qint64>(w, std::max<qint64>(w / n, kCurrentSlot)) : 0;
    const qint64 others = n - (hasCurrent ? 1 : 0);
    const int rest = w - currentSlot;
    qint64 k = 0;    // bars laid out so far, the current one aside
    int offset = 0; // the current one's slot, once it is passed
    for (qint64 i = 0; i < n; ++i) {
        int x0, x1;
        if (hasCurrent && i == current - bars.cbegin()) {
            x0 = l.plot.left() + int(others ? k * rest / others : 0);
            x1 = x0 + currentSlot;
            offset = currentSlot;
        } else {
            x0 = l.plot.left() + offset + int(k * rest / others);
            x1 = l.plot.left() + offset + int((k + 1) * rest / others);
            ++k;
        }
        const int slot = x1 - x0;
        const int gap = slot >= 4 ? std::max(1, slot / 4) : 0;
        const int width = std::clamp(slot - gap, 1, kWidestBar);
        const int left = std::min(x0 + (slot - width) / 2, l.plot.right() + 1 - width);
        const qint64 s = bars[i].seconds;
        const int height = s <= 0 ? 0
                                  : std::max(1, int(std::llround(double(s) * l.plot.height() / double(longest))));
        l.bars.append(QRect(left, l.plot.bottom() + 1 - height, width, height));
    }

    // The current attempt's mark comes first: it matters most. It stands in the strip above the
    // plot, clear of every bar, and points down at its bar.
    if (hasCurrent) {
        const QRect &bar = l.bars[current - bars.cbegin()];
        const QString now = QCoreApplication::translate("HistoryChart", "Now");
        QRect r = textRect(now);
        r.moveCenter(QPoint(bar.center().x(), 0));
        r.moveBottom(l.plot.top() - kMarkHeight - 1);
        if (r.left() < l.plot.left())
            r.moveLeft(l.plot.left());
        if (r.right() > all.right())
            r.moveRight(all.right());
        place(r, now, Qt::AlignCenter);
        l.mark = QRect(bar.center().x() - (kMarkHeight - 1), l.plot.top() - kMarkHeight, 2 * kMarkHeight - 1, kMarkHeight);
    }
    // The scale: the longest at the top, 0 at the base line.
    place(QRect(0, l.plot.top() - line / 2, axisWidth - kPad, line), top, Qt::AlignRight | Qt::AlignVCenter);
    place(QRect(0, l.plot.bottom() - line / 2, axisWidth - kPad, line), zero, Qt::AlignRight | Qt::AlignVCenter);
    // When the first and the last attempt began.
    const int dateTop = l.plot.bottom() + 3;
    const QString first = dateText(bars.first().start);
    if (bars.size() == 1) {
        QRect r = textRect(first);
        r.moveCenter(QPoint(l.bars.first().center().x(), 0));
        r.moveTop(dateTop);
        r.moveLeft(std::clamp(r.left(), l.plot.left(), std::max(l.plot.left(), all.right() - r.width())));
        place(r, first, Qt::AlignCenter);
    } else {
        QRect r = textRect(first);
        r.moveTopLeft(QPoint(l.plot.left(), dateTop));
        place(r, first, Qt::AlignLeft | Qt::AlignVCenter);
        const QString last = dateText(bars.last().start);
        QRect s = textRect(last);
        s.moveTopLeft(QPoint(l.plot.right() - s.width() + 1, dateTop));
        place(s, last, Qt::AlignRight | Qt::AlignVCenter);
    }
    return l;
}

HistoryChart::HistoryChart(QWidget *parent) : QWidget(parent), m_colours(HistoryColours::ofPalette(palette()))
{
    setObjectName(QStringLiteral("chart"));
    setAccessibleName(tr("Lengths of the attempts"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void HistoryChart::setBars(const QList<ChartBar> &bars)
{
    m_bars = bars;
    update();
}

void HistoryChart::setColours(const HistoryColours &colours)
{
    m_colours = colours;
    update();
}

ChartLayout HistoryChart::chartLayout() const { return LayOutChart(m_bars, size(), fontMetrics()); }

void HistoryChart::paintEvent(QPaintEvent *)
{
    const ChartLayout l = chartLayout();
    QPainter p(this);
    p.fillRect(rect(), m_colours.background);
    for (qsizetype i = 0; i < l.bars.size(); ++i) {
        const QRect &bar = l.bars[i];
        if (!m_bars[i].current) {
            p.fillRect(bar, m_colours.ink);
            continue;
        }
        p.fillRect(bar, m_colours.current);
        p.fillRect(bar, QBrush(m_colours.background, Qt::BDiagPattern));
        p.setPen(m_colours.current);
        p.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    if (!l.mark.isEmpty()) {
        const QRect &m = l.mark;
        const QPoint tip(m.center().x(), m.bottom());
        const QPolygon arrow({m.topLeft(), QPoint(m.right(), m.top()), tip});
        p.setPen(Qt::NoPen);
        p.setBrush(m_colours.current);
        p.drawPolygon(arrow);
        p.setBrush(Qt::NoBrush);
    }
    p.setPen(m_colours.ink);
    if (!l.bars.isEmpty())
        p.drawLine(l.plot.left(), l.plot.bottom() + 1, l.plot.right(), l.plot.bottom() + 1);
    for (const ChartLayout::Label &label : l.labels)
        p.drawText(label.rect, label.flags, label.text);
}
