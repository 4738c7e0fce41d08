#include "ui/HistoryChart.h"

#include <QImage>
#include <QLocale>
#include <QTest>

namespace {

// n bars of growing, then falling, lengths; the last one the current attempt.
QList<ChartBar> bars(int n)
{
    QList<ChartBar> list;
    OleDate start = OleDate::fromDate(QDate(2020, 1, 1));
    for (int i = 0; i < n; ++i) {
        const qint64 seconds = 3600 + qint64((i * 37) % 101) * 86400;
        list.append({seconds, start, i == n - 1});
        start = start.addSeconds(seconds + 86400);
    }
    return list;
}

QStringList texts(const ChartLayout &l)
{
    QStringList list;
    for (const ChartLayout::Label &label : l.labels)
        list.append(label.text);
    return list;
}

} // namespace

class TestHistoryChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Drawn for any number of attempts: its labels apart and inside, a bar for each, the current one marked.
    void drawn_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("labels");
        const QSize usual(480, 160);
        QTest::newRow("none") << 0 << usual << QStringList{QStringLiteral("No attempts yet")};
        QTest::newRow("one") << 1 << usual << QStringList{"Now", "1 hour", "0", "1/1/2020"};
        QTest::newRow("ten") << 10 << usual << QStringList{"Now", "94 days", "0", "1/1/2020", "3/8/2021"};
        QTest::newRow("three hundred") << 300 << usual << QStringList{"Now", "100 days", "0", "1/1/2020", "9/7/2061"};
        QTest::newRow("three hundred, narrow") << 300 << QSize(320, 120)
                                               << QStringList{"Now", "100 days", "0", "1/1/2020", "9/7/2061"};
        // Too short for the date of the last one beside the first: it gives way.
        QTest::newRow("ten, tiny") << 10 << QSize(150, 80) << QStringList{"Now", "94 days", "0", "1/1/2020"};
    }
    void drawn()
    {
        QFETCH(int, count);
        QFETCH(QSize, size);
        QFETCH(QStringList, labels);
        HistoryChart chart;
        chart.resize(size);
        const HistoryColours colours{Qt::white, Qt::black, QColor(200, 0, 0)};
        chart.setColours(colours);
        chart.setBars(bars(count));
        const ChartLayout l = chart.chartLayout();

        QCOMPARE(texts(l), labels);
        const QRect all(QPoint(0, 0), size);
        for (qsizetype i = 0; i < l.labels.size(); ++i) {
            QVERIFY2(all.contains(l.labels[i].rect), qPrintable(l.labels[i].text));
            QVERIFY(chart.fontMetrics().horizontalAdvance(l.labels[i].text) <= l.labels[i].rect.width());
            for (qsizetype j = i + 1; j < l.labels.size(); ++j)
                QVERIFY2(!l.labels[i].rect.intersects(l.labels[j].rect),
                         qPrintable(l.labels[i].text + QStringLiteral(" / ") + l.labels[j].text));
        }
        QCOMPARE(l.bars.size(), count);
        // No label, and not the current one's mark, meets a bar: each can be read.
        for (const QRect &bar : l.bars) {
            for (const ChartLayout::Label &label : l.labels)
                QVERIFY2(!label.rect.intersects(bar), qPrintable(label.text));
            QVERIFY(!l.mark.intersects(bar));
        }
        if (count > 0) {
            QVERIFY(all.contains(l.mark));
            // However many share the plot, the current one is a few pixels wide, below its mark.
            QVERIFY2(l.bars.last().width() >= 4, qPrintable(QString::number(l.bars.last().width())));
            QVERIFY(l.mark.left() <= l.bars.last().center().x() && l.bars.last().center().x() <= l.mark.right());
            QVERIFY(l.mark.bottom() < l.bars.last().top());
        }
        for (qsizetype i = 0; i < l.bars.size(); ++i) {
            QVERIFY(l.bars[i].width() >= 1 && l.bars[i].height() >= 1);
            QVERIFY(l.plot.contains(l.bars[i]));
            // In order; each in a place of its own while the plot has a pixel for each.
            if (i > 0 && l.plot.width() >= count)
                QVERIFY(l.bars[i].left() > l.bars[i - 1].left());
            else if (i > 0)
                QVERIFY(l.bars[i].left() >= l.bars[i - 1].left());
        }

        QImage image(size, QImage::Format_RGB32);
        chart.render(&image);
        QCOMPARE(image.pixelColor(0, 0), colours.background);
        if (count == 0)
            return;
        // The longest fills the plot's height; the current one shows its own colour.
        auto shows = [&image](const QRect &r, const QColor &c) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (image.pixelColor(x, y) == c)
                        return true;
            return false;
        };
        QVERIFY(shows(l.bars.last(), colours.current));
        for (qsizetype i = 0; i + 1 < l.bars.size(); ++i) {
            QVERIFY(shows(l.bars[i], colours.ink));
            QVERIFY(!shows(l.bars[i], colours.current));
        }
    }
};

QTEST_MAIN(TestHistoryChart)
#include "tst_history_chart.moc"
