/*
 * Draws a check box whose caption wraps in the space right of the indicator. The size functions
 * and the painting both start from textRect() and wrap at words, so the height asked for fits the
 * lines drawn.
 */
#include "ui/WrapCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

QRect WrapCheckBox::textRect() const
{
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
    return rect().adjusted(indicator + spacing, 0, 0, 0);
}

QSize WrapCheckBox::minimumSizeHint() const
{
    // The left edge doesn't depend on the widget's current width, so it can be used before any
    // layout.
    const int textLeft = textRect().left();
    int longest = 0;
    // The ampersand only marks the shortcut letter and takes no room, so it is left out of the
    // measure.
    for (const QString &word : text().split(u' ', Qt::SkipEmptyParts))
        longest = std::max(longest, fontMetrics().horizontalAdvance(QString(word).remove(u'&')));
    return QSize(textLeft + longest + 1, heightForWidth(textLeft + longest + 1));
}

int WrapCheckBox::heightForWidth(int width) const
{
    // At least one pixel, for widths smaller than the indicator and its spacing. The height of
    // 10000 just leaves room for the lines.
    const int textWidth = std::max(1, width - textRect().left());
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, textWidth, 10000),
                                                    Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    // A short or empty caption still leaves room for the indicator.
    return std::max(needed.height(), style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this));
}

bool WrapCheckBox::hitButton(const QPoint &pos) const
{
    // The whole widget takes clicks, including every wrapped line and the space beside it.
    return rect().contains(pos);
}

void WrapCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int indicatorHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    QStyleOptionButton box = opt;
    // Centred on the full height: a 14 pixel indicator in a 34 pixel widget starts at 10.
    box.rect = QRect(0, (height() - indicatorHeight) / 2, indicatorWidth, indicatorHeight);
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QRect r = textRect();
    p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = p.boundingRect(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text()).adjusted(-1, 0, 1, 0);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
