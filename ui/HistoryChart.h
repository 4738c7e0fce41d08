#pragma once

#include "engine/OleDate.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QWidget>

class QFontMetrics;
class QPalette;

// The colours the history's chart is drawn in.
struct HistoryColours
{
    QColor background;
    QColor ink;     // bars of the attempts kept, the labels and the base line
    QColor current; // the bar of the current attempt, which is hatched as well, so colour alone never tells it

    // The desktop's own: a view's base and text, the current attempt in the highlight.
    static HistoryColours ofPalette(const QPalette &palette);
    // A skin's two colours (its background and text): the current attempt tells by its hatching.
    static HistoryColours ofSkin(const QColor &background, const QColor &text);
};

// One bar: an attempt's length.
struct ChartBar
{
    qint64 seconds = 0;
    OleDate start;
    bool current = false;
};

// Where everything of the chart goes in a widget of a given size. Labels never overlap each other
// or a bar: one that would is left out.
struct ChartLayout
{
    struct Label
    {
        QRect rect;
        QString text;
        int flags = 0; // Qt::AlignmentFlag
    };
    QRect plot;
    QList<QRect> bars; // as the bars given, oldest first
    QList<Label> labels;
    QRect mark; // above the plot, pointing down at the current bar; empty without one
};
ChartLayout LayOutChart(const QList<ChartBar> &bars, const QSize &size, const QFontMetrics &metrics);

// The lengths of a vice's attempts as bars, oldest left, the current attempt marked "Now" above
// the plot; the longest gives the scale, named at its top. However many there are, each has a bar
// at least a pixel wide while the chart has room, and the current one a few.
class HistoryChart : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryChart(QWidget *parent = nullptr);

    void setBars(const QList<ChartBar> &bars);
    const QList<ChartBar> &bars() const { return m_bars; }
    void setColours(const HistoryColours &colours);
    const HistoryColours &colours() const { return m_colours; }

    ChartLayout chartLayout() const;

    QSize sizeHint() const override { return {480, 160}; }
    QSize minimumSizeHint() const override { return {200, 100}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<ChartBar> m_bars;
    HistoryColours m_colours;
};
