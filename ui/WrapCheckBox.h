#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto further lines within its width, as the window's two-line
// option boxes are designed.
class WrapCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    // As wide as its longest word needs, as tall as its caption wraps to at a width.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QRect textRect() const;
};
