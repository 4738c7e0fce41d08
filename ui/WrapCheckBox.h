#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto further lines within its width, as the window's two-line
// option boxes are designed.
class WrapCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QRect textRect() const;
};
