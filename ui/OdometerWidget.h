#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class OdometerRoll;

// A rolling counter: `digits` wheels, the last `decimals` of them drawn in inverted colours after a
// decimal mark. A value that does not fit shows its lowest digits, as a mechanical counter would; a
// negative one shows a minus on a narrow plate left of the wheels, which keep every digit. A new value rolls the wheels to it (a small step
// turns the carry wheels together like a real odometer); when the shown digits do not change,
// nothing is repainted and no timer runs. A roll wakes only when some wheel's picture will have
// moved by a whole pixel, at most every kFrameMs, and repaints only the wheels that moved.
class OdometerWidget : public QWidget
{
    Q_OBJECT

public:
    // Wheels actually drawn, whatever digit count is set.
    static constexpr int kMaxWheels = 18;
    // The shortest time between two frames of a roll: a little over 30 frames a second, so that a
    // frame the busy event loop delivers a few milliseconds late still keeps to 30.
    static constexpr int kFrameMs = 30;

    explicit OdometerWidget(QWidget *parent = nullptr);
    ~OdometerWidget() override;

    double value() const { return m_value; }
    void setValue(double value);
    // Read back as last set; the drawing keeps to 1..kMaxWheels wheels.
    int digits() const { return m_digits; }
    void setDigits(int digits);
    // Read back as last set; the drawing keeps to 0..wheels.
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    // Larger rolls slower: the roll takes three milliseconds per unit, up to 300 units; 0 or less jumps.
    int displaySetting() const { return m_displaySetting; }
    void setDisplaySetting(int setting);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);
    QColor digitColor() const { return m_digitColor; }
    void setDigitColor(const QColor &color);

    // The shown value as assistive technology reads it: in the default locale with `decimals` decimals.
    QString valueText() const;
    // What the counter shows once still, leftmost first, with "." before the decimal wheels and
    // "-" for the sign plate: "0012.34", "-2345" for -12345 on four wheels, "----" for a value
    // that is not a number.
    QString displayedText() const;
    bool isRolling() const;
    int rollDuration() const;
    // Where a wheel is drawn; wheel 0 is the rightmost.
    QRect wheelGeometry(int wheel) const;
    // Where the minus is drawn; empty while the value is not negative.
    QRect signGeometry() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The number as valueText() gives it changed; assistive technology has been told.
    void valueTextChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Symbols on a wheel: 0..9, then these.
    enum : qint8 { Minus = 10, Blank = 11, SymbolCount = 12 };

    // What the wheels show at rest; index 0 is the rightmost wheel.
    struct Face {
        QVector<qint8> symbols;
        bool finite = true;
        bool negative = false;
        qint64 magnitude = 0; // the number on the wheels
        bool operator==(const Face &o) const { return symbols == o.symbols; }
    };
    // One wheel in motion: `from` leaving, `to` coming in from below (or above when !fromBelow).
    struct WheelView {
        qint8 from = 0;
        qint8 to = 0;
        double frac = 0;
        bool fromBelow = true;
    };
    // What a wheel's pixels show: two neighbouring symbols split `offset` pixels into the cell.
    struct WheelPicture {
        qint8 top = 0, bottom = 0;
        int offset = 0;
        bool operator==(const WheelPicture &o) const = default;
    };
    struct Layout {
        int wheels = 1;
        int decimals = 0;
        int x0 = 0, cellW = 1, cellH = 1, gap = 1, border = 1, pointGap = 0;
        int sign = 0; // the width of the sign plate, left of the wheels; 0 without one
    };

    int wheelCount() const;
    int shownDecimals() const;
    Face faceFor(double value) const;
    void showFace(const Face &next, bool increasing);
    void relayout(bool sizeChanged);
    void refreshValueText();
    Layout layout() const;
    QRect wheelRect(const Layout &l, int wheel) const;
    QRect signRect(const Layout &l) const;
    QVector<WheelView> restingViews() const;
    WheelView viewAt(int wheel, double phase) const;
    static WheelPicture pictureOf(const WheelView &v, int cellH);
    int nextFrameTime(int ms, const Layout &l) const;
    void onAdvanced(int ms);
    void onRollFinished();
    void ensureStrips(const Layout &l);

    double m_value = 0;
    int m_digits = 6;
    int m_decimals = 0;
    int m_displaySetting = 100;
    QColor m_backColor;
    QColor m_digitColor;

    Face m_face; // the face the wheels are heading to (or rest on)
    QVector<WheelView> m_views; // what each wheel shows now
    QString m_valueText;

    // The roll in progress. In mechanical mode the wheels follow one counter running from
    // m_base + m_x0 by m_span; otherwise each wheel turns on its own from m_fromSymbols to m_face.
    OdometerRoll *m_roll = nullptr;
    QEasingCurve m_easing{QEasingCurve::OutCubic};
    double m_phase = 1;
    bool m_mechanical = false;
    qint64 m_base = 0;
    double m_x0 = 0;
    double m_span = 0;
    QVector<qint8> m_fromSymbols;
    int m_direction = 1;

    // Glyph strips (plain and inverted) and the wheel shading, rebuilt when the size or colours
    // change, and dropped when the font does (a font's key is too dear to build on every frame).
    struct StripKey {
        QSize cell;
        qreal dpr = 0;
        QRgb fg = 0, bg = 0;
        bool operator==(const StripKey &o) const = default;
    };
    StripKey m_stripKey;
    QPixmap m_strip;
    QPixmap m_stripInverted;
    QPixmap m_shade;
};
