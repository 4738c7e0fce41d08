/*
 * Paints a number as a row of odometer wheels and rolls them when it changes. A new value becomes
 * a face, the digits the wheels must end on; showFace either sets it at once or starts the roll,
 * whose advanced signal moves m_phase and repaints the wheels that look different. Wheel 0 is the
 * rightmost one throughout. m_face holds the target even during a roll, while m_views holds what
 * each wheel shows now, and painting reads only m_views for the wheels. Text and accessibility
 * events follow the value at once, without waiting for the roll.
 */
#include "ui/OdometerWidget.h"

#include "ui/OdometerRoll.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLinearGradient>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A step of up to this many units of the last wheel rolls as one counter (carries turning with
// it); a larger jump turns each wheel straight to its new digit.
constexpr qint64 kMechanicalSpan = 20;
constexpr int kMsPerSettingUnit = 3;
constexpr int kMaxSettingUnits = 300;
// How finely a roll looks ahead for its next visible change.
constexpr int kProbeMs = 4;

// Powers from 10^0 to 10^18, the largest that fits a qint64. The code also indexes this with the
// number of wheels to get the counter's modulus, so there may be no more than 18 wheels.
constexpr std::array<qint64, 19> kPow10 = [] {
    std::array<qint64, 19> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

bool isDigit(qint8 s) { return s >= 0 && s <= 9; }

class OdometerAccessible final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit OdometerAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    // The value interface is a second base class at its own address, so the cast must adjust the
    // pointer before it becomes a void pointer.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = widget()->accessibleName();
            // Without a name of its own the widget is announced by its value, which is why
            // refreshValueText also reports a name change in that case.
            return name.isEmpty() ? odometer()->valueText() : name;
        }
        case QAccessible::Value:
            return odometer()->valueText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QVariant currentValue() const override { return odometer()->value(); }
    // The odometer is read-only to assistive tools: a value set from there is dropped, and the
    // limits and step are reported as invalid variants, meaning none.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    OdometerWidget *odometer() const { return static_cast<OdometerWidget *>(widget()); }
};

// The cast in odometer() rests on this comparison with the class name, so the string must follow
// if the class is renamed or moved into a namespace. Returning null leaves the object to other
// factories.
QAccessibleInterface *odometerAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("OdometerWidget") && object && object->isWidgetType())
        return new OdometerAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

OdometerWidget::OdometerWidget(QWidget *parent)
    : QWidget(parent), m_backColor(20, 20, 20), m_digitColor(Qt::white), m_roll(new OdometerRoll(this))
{
    // A static local runs its initializer once, so the factory is installed with the first
    // odometer and not again for later ones.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(odometerAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_roll, &OdometerRoll::advanced, this, &OdometerWidget::onAdvanced);
    connect(m_roll, &OdometerRoll::finished, this, &OdometerWidget::onRollFinished);
    // The order matters: valueText takes its sign from m_face, and restingViews takes its symbols
    // from there.
    m_face = faceFor(m_value);
    m_valueText = valueText();
    m_views = restingViews();
}

OdometerWidget::~OdometerWidget() = default;

int OdometerWidget::wheelCount() const { return qBound(1, m_digits, kMaxWheels); }

// Limited by the wheels in use, while m_decimals keeps what was asked for. With 4 decimals set, 3
// wheels show 3 decimals, and going to 6 wheels brings back all 4.
int OdometerWidget::shownDecimals() const { return qBound(0, m_decimals, wheelCount()); }

void OdometerWidget::setValue(double value)
{
    if (value == m_value || (std::isnan(value) && std::isnan(m_value)))
        return;
    // Comparisons with NaN are false, so a change to or from NaN counts as increasing.
    const bool increasing = !(value < m_value);
    m_value = value;
    // The face goes first because the text built by refreshValueText reads the new face's sign.
    showFace(faceFor(value), increasing);
    refreshValueText();
}

void OdometerWidget::setDigits(int digits)
{
    if (digits == m_digits)
        return;
    const int wheels = wheelCount();
    m_digits = digits;
    // Two settings that are clamped to the same wheel count leave the size hint alone.
    relayout(wheels != wheelCount());
}

void OdometerWidget::setDecimals(int decimals)
{
    if (decimals == m_decimals)
        return;
    m_decimals = decimals;
    relayout(false);
}

void OdometerWidget::setDisplaySetting(int setting) { m_displaySetting = qint16(setting); }

void OdometerWidget::setBackColor(const QColor &color)
{
    if (!color.isValid() || color == m_backColor)
        return;
    // No pixmap is dropped here: both colours are part of the strip key, so the next paint
    // rebuilds the strips.
    m_backColor = color;
    update();
}

void OdometerWidget::setDigitColor(const QColor &color)
{
    if (!color.isValid() || color == m_digitColor)
        return;
    m_digitColor = color;
    update();
}

// A setting of 100 rolls for 300 ms and anything from 300 up for 900 ms. Zero or less gives 0,
// which showFace takes as no roll.
int OdometerWidget::rollDuration() const { return qBound(0, m_displaySetting, kMaxSettingUnits) * kMsPerSettingUnit; }

// A paused roll counts as rolling too.
bool OdometerWidget::isRolling() const { return m_roll->state() != QAbstractAnimation::Stopped; }

QString OdometerWidget::valueText() const
{
    const QLocale locale;
    if (std::isnan(m_value))
        return locale.toString(m_value);
    const QString magnitude = locale.toString(std::fabs(m_value), 'f', shownDecimals());
    // The face decides on the sign, so a value that rounds to zero, such as -0.001 at two
    // decimals, gets none.
    return m_face.negative ? locale.negativeSign() + magnitude : magnitude;
}

QString OdometerWidget::displayedText() const
{
    const int n = m_face.symbols.size();
    const int dec = shownDecimals();
    QString out;
    if (m_face.negative)
        out += QLatin1Char('-');
    for (int k = n - 1; k >= 0; --k) {
        // The point goes before the highest decimal wheel. With 5 wheels and 2 decimals, 12.34
        // reads 012.34; when every wheel is a decimal there is no point.
        if (k == dec - 1 && dec < n)
            out += QLatin1Char('.');
        const qint8 s = m_face.symbols[k];
        out += isDigit(s) ? QChar(QLatin1Char('0' + s)) : s == Minus ? QChar(QLatin1Char('-')) : QChar(QLatin1Char(' '));
    }
    return out;
}

// Writes the magnitude as plain digits without the point and deals them out from the right.
// Missing leading digits become 0 and digits beyond the last wheel are lost, so 1234 on 3 wheels
// without decimals shows 234. NaN puts a minus on every wheel.
OdometerWidget::Face OdometerWidget::faceFor(double value) const
{
    const int n = wheelCount();
    Face f;
    f.symbols.fill(0, n);
    if (std::isnan(value)) {
        f.finite = false;
        f.symbols.fill(Minus);
        return f;
    }
    QString digits;
    if (std::isinf(value)) {
        // Off the scale: every wheel at its highest digit.
        f.finite = false;
        digits = QString(n, QLatin1Char('9'));
    } else {
        digits = QString::number(std::fabs(value), 'f', shownDecimals()).remove(QLatin1Char('.'));
    }
    // Looks at all the digits, including those that do not fit: -1000 on 3 wheels shows 000 but
    // keeps its sign.
    f.negative = value < 0 && std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c != QLatin1Char('0'); });
    for (int k = 0; k < n; ++k) {
        const int i = int(digits.size()) - 1 - k;
        const qint8 d = i >= 0 ? qint8(digits.at(i).digitValue()) : 0;
        f.symbols[k] = d;
        f.magnitude += d * kPow10[k];
    }
    return f;
}

QVector<OdometerWidget::WheelView> OdometerWidget::restingViews() const
{
    QVector<WheelView> views(m_face.symbols.size());
    for (int k = 0; k < views.size(); ++k)
        views[k].from = views[k].to = m_face.symbols[k];
    return views;
}

// Works out what wheel k shows at an eased phase, without changing anything, so nextFrameTime can
// use it to look ahead. From phase 1 on, it is the target symbol at rest.
OdometerWidget::WheelView OdometerWidget::viewAt(int k, double phase) const
{
    WheelView v;
    v.from = v.to = m_face.symbols[k];
    if (phase >= 1)
        return v;
    if (m_mechanical) {
        const qint64 M = kPow10[m_face.symbols.size()];
        const double off = m_x0 + m_span * phase;
        const double whole = std::floor(off);
        // The % operator keeps the sign of its left side, hence the second step. On 3 wheels, base
        // 3 moved by -5 gives -2 and then 998.
        const qint64 x = (((m_base + qint64(whole)) % M) + M) % M;
        const qint64 w = kPow10[k];
        const double r = double(x % w) + (off - whole);
        v.from = qint8((x / w) % 10);
        v.to = qint8((v.from + 1) % 10);
        // A wheel moves only during the last unit before its carry. At 199.25 the tens wheel has r
        // = 9.25 and w = 10, so it is 0.25 of the way from 9 to 0, in step with the units wheel;
        // at 195.5 it stands still on 9.
        v.frac = qBound(0.0, r - double(w - 1), 1.0);
        return v;
    }
    const qint8 from = m_fromSymbols.value(k, v.to);
    const qint8 to = m_face.symbols[k];
    if (from == to)
        return v;
    const bool digits = isDigit(from) && isDigit(to);
    // Each wheel spreads its own steps over the whole roll, so all arrive together. From 8 to 2
    // takes 4 steps upwards (9, 0, 1, 2) or 6 downwards; at phase 0.6 of the 4 steps, s is 2.4 and
    // the wheel is between 0 and 1. A change to or from a minus is a single step.
    const int steps = !digits ? 1 : m_direction > 0 ? (to - from + 10) % 10 : (from - to + 10) % 10;
    const double s = phase * steps;
    const int i = int(std::floor(s));
    if (i >= steps)
        return v;
    v.from = digits ? qint8(((from + m_direction * i) % 10 + 10) % 10) : from;
    v.to = digits ? qint8(((from + m_direction * (i + 1)) % 10 + 10) % 10) : to;
    v.frac = s - i;
    v.fromBelow = m_direction > 0;
    return v;
}

void OdometerWidget::showFace(const Face &next, bool increasing)
{
    // A roll already heading for this face carries on undisturbed, for instance when the value
    // changes only beyond the shown decimals.
    if (next == m_face && next.finite == m_face.finite && next.negative == m_face.negative)
        return;
    // Wheels cannot be matched one to one if their number changed, and a hidden widget has nothing
    // to animate.
    const bool animate = isVisible() && rollDuration() > 0 && next.symbols.size() == m_face.symbols.size();
    if (!animate) {
        if (next.negative != m_face.negative)
            updateGeometry();
        m_roll->stop();
        m_face = next;
        m_phase = 1;
        m_views = restingViews();
        update();
        return;
    }

    // Where the wheels stand right now.
    const bool rolling = isRolling();
    // At rest the counter stands at the old magnitude. During a mechanical roll it is read back
    // from the phase, split into whole units and a fraction, so that a new roll starts where the
    // wheels are.
    qint64 base = m_face.magnitude;
    double frac = 0;
    if (rolling && m_mechanical) {
        const double off = m_x0 + m_span * m_phase;
        const double whole = std::floor(off);
        const qint64 M = kPow10[m_face.symbols.size()];
        base = (((m_base + qint64(whole)) % M) + M) % M;
        frac = off - whole;
    }
    QVector<qint8> from(m_views.size());
    // A wheel caught between two symbols counts as the nearer one. This matters only when the
    // wheels then turn separately, as they have to start on a whole symbol.
    for (int k = 0; k < from.size(); ++k)
        from[k] = m_views[k].frac < 0.5 ? m_views[k].from : m_views[k].to;

    // On a negative face the wheels count the magnitude, which falls as the value rises.
    const bool up = increasing != next.negative;
    bool mechanical = false;
    double span = 0;
    // Interrupted wheels that were turning separately form no common counter position, so such a
    // roll cannot go on as a mechanical one. Neither can a change of sign or a face that is not
    // finite.
    if ((!rolling || m_mechanical) && m_face.finite && next.finite && m_face.negative == next.negative) {
        const qint64 M = kPow10[next.symbols.size()];
        // Distances wrap at the modulus. On 3 wheels, rising from 998 to 3 is 5 units forward, and
        // falling from 3 to 998 is 995 forward or 5 backward. Turning back to 12 from 12.4 makes
        // forward -0.4, wrapped to 999.6, and leaves 0.4 backward.
        double forward = double(((next.magnitude - base) % M + M) % M) - frac;
        if (forward < 0)
            forward += double(M);
        const double backward = forward == 0 ? 0 : double(M) - forward;
        span = up ? forward : -backward;
        mechanical = std::fabs(span) <= double(kMechanicalSpan);
    }

    // The sign plate coming or going moves every wheel.
    if (next.negative != m_face.negative) {
        updateGeometry();
        update();
    }
    m_mechanical = mechanical;
    m_base = base;
    m_x0 = frac;
    m_span = span;
    m_fromSymbols = from;
    m_direction = up ? 1 : -1;
    m_face = next;
    m_phase = 0;
    m_roll->stop();
    // Comes last because start() emits advanced(0) at once, and onAdvanced already needs the new
    // face, phase and roll data.
    m_roll->start(rollDuration());
}

// Reduces a view to what it looks like in whole pixels, so two views with equal pictures need no
// repaint or wake-up between them. With 30 pixel cells, a fraction of 0.01 rounds to no offset and
// equals the wheel at rest.
OdometerWidget::WheelPicture OdometerWidget::pictureOf(const WheelView &v, int cellH)
{
    const int off = qBound(0, qRound(v.frac * cellH), cellH);
    if (off == 0)
        return {v.from, v.from, 0};
    if (off == cellH)
        return {v.to, v.to, 0};
    // The symbol on top and the split line, whichever way the wheel turns.
    return v.fromBelow ? WheelPicture{v.from, v.to, cellH - off} : WheelPicture{v.to, v.from, off};
}

void OdometerWidget::onAdvanced(int ms)
{
    m_phase = m_easing.valueForProgress(double(ms) / m_roll->duration());
    const Layout l = layout();
    // A region, not a bounding rectangle: a wheel at rest between two turning ones stays as it is.
    QRegion dirty;
    for (int k = 0; k < m_views.size(); ++k) {
        const WheelView nv = viewAt(k, m_phase);
        if (pictureOf(nv, l.cellH) != pictureOf(m_views[k], l.cellH))
            dirty += wheelRect(l, k);
        // Stored even if nothing is repainted; nextFrameTime below compares later moments with
        // these views.
        m_views[k] = nv;
    }
    if (!dirty.isEmpty())
        update(dirty);
    // The roll's time can also be moved while it is paused or stopped, and then no wake-up is
    // wanted.
    if (m_roll->state() == QAbstractAnimation::Running)
        m_roll->requestFrameAt(nextFrameTime(ms, l));
}

// Tries later moments until some wheel would look different and returns the first such time, or
// the end of the roll if none does. It may pass over a change shorter than kProbeMs.
int OdometerWidget::nextFrameTime(int ms, const Layout &l) const
{
    // Towards the end of the roll the wheels creep: most of its time moves no wheel by a pixel.
    const int duration = m_roll->duration();
    for (int t = ms + kFrameMs; t < duration; t += kProbeMs) {
        const double phase = m_easing.valueForProgress(double(t) / duration);
        for (int k = 0; k < m_views.size(); ++k)
            if (pictureOf(viewAt(k, phase), l.cellH) != pictureOf(m_views[k], l.cellH))
                return t;
    }
    return duration;
}

void OdometerWidget::onRollFinished()
{
    m_phase = 1;
    const QVector<WheelView> rest = restingViews();
    const Layout l = layout();
    QRegion dirty;
    for (int k = 0; k < rest.size(); ++k)
        if (k >= m_views.size() || pictureOf(rest[k], l.cellH) != pictureOf(m_views[k], l.cellH))
            dirty += wheelRect(l, k);
    m_views = rest;
    if (!dirty.isEmpty())
        update(dirty);
}

void OdometerWidget::relayout(bool sizeChanged)
{
    // stop() does not emit finished(), so the phase and the resting views are set here by hand.
    m_roll->stop();
    m_phase = 1;
    m_face = faceFor(m_value);
    m_views = restingViews();
    refreshValueText();
    if (sizeChanged)
        updateGeometry();
    update();
}

void OdometerWidget::refreshValueText()
{
    const QString text = valueText();
    if (text == m_valueText)
        return;
    // Stored before anything is told, so a slot that sets the same value again finds no change and
    // does not notify twice.
    m_valueText = text;
    QAccessibleValueChangeEvent valueEvent(this, m_value);
    QAccessible::updateAccessibility(&valueEvent);
    if (accessibleName().isEmpty()) {
        QAccessibleEvent nameEvent(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameEvent);
    }
    Q_EMIT valueTextChanged(text);
}

OdometerWidget::Layout OdometerWidget::layout() const
{
    Layout l;
    l.wheels = wheelCount();
    l.decimals = shownDecimals();
    l.border = 1;
    l.gap = 1;
    l.pointGap = (l.decimals > 0 && l.decimals < l.wheels) ? 3 : 0;
    int inner = width() - 2 * l.border - (l.wheels - 1) * l.gap - l.pointGap;
    if (m_face.negative) {
        // The plate is two thirds of a wheel wide, one gap before the wheels.
        inner -= l.gap;
        // The wheels plus a plate of two thirds share the width, so inner = cellW * (n + 2/3). For
        // a negative value on 4 wheels in 60 pixels without decimals, 54 are left after border and
        // gaps, giving cells of 54 * 3 / 14 = 11 and a plate of 7.
        l.cellW = qMax(1, inner * 3 / (3 * l.wheels + 2));
        l.sign = qMax(1, l.cellW * 2 / 3);
        inner -= l.sign;
    } else {
        l.cellW = qMax(1, inner / l.wheels);
    }
    l.cellH = qMax(1, height() - 2 * l.border);
    // Pixels lost to rounding are split between both sides; x0 is the left edge of the leftmost
    // wheel, after any sign plate.
    l.x0 = l.border + qMax(0, inner - l.cellW * l.wheels) / 2 + (l.sign > 0 ? l.sign + l.gap : 0);
    return l;
}

QRect OdometerWidget::signRect(const Layout &l) const
{
    if (l.sign == 0)
        return {};
    return QRect(l.x0 - l.gap - l.sign, l.border, l.sign, l.cellH);
}

QRect OdometerWidget::wheelRect(const Layout &l, int k) const
{
    const int fromLeft = l.wheels - 1 - k;
    int x = l.x0 + fromLeft * (l.cellW + l.gap);
    if (k < l.decimals)
        x += l.pointGap;
    return QRect(x, l.border, l.cellW, l.cellH);
}

QRect OdometerWidget::wheelGeometry(int wheel) const
{
    const Layout l = layout();
    return wheel >= 0 && wheel < l.wheels ? wheelRect(l, wheel) : QRect();
}

QRect OdometerWidget::signGeometry() const { return signRect(layout()); }

QSize OdometerWidget::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const int wheels = wheelCount();
    const int decimals = shownDecimals();
    const int cellW = fm.horizontalAdvance(QLatin1Char('0')) + 6;
    const int cellH = fm.height() + 6;
    const int pointGap = (decimals > 0 && decimals < wheels) ? 3 : 0;
    // Must agree with layout(): the plate is two thirds of a cell plus one gap, so at the hinted
    // width layout() arrives at the same cell width.
    const int sign = m_face.negative ? cellW * 2 / 3 + 1 : 0;
    return QSize(2 + wheels * cellW + (wheels - 1) + pointGap + sign, 2 + cellH);
}

QSize OdometerWidget::minimumSizeHint() const
{
    const int wheels = wheelCount();
    // Allows for the point gap whether or not there is a point, so the minimum depends on the
    // wheel count alone.
    return QSize(2 + wheels * 5 + (wheels - 1) + 3, 12);
}

void OdometerWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The font is not part of the strip key, so dropping the strip is what forces a rebuild.
        m_strip = QPixmap();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

// Draws the symbols once into tall pixmaps, one cell below the other, and rebuilds them only when
// cell size, pixel ratio or a colour changes. Symbol s starts at s * cellH, so symbol values
// double as cell positions.
void OdometerWidget::ensureStrips(const Layout &l)
{
    const StripKey key{QSize(l.cellW, l.cellH), devicePixelRatioF(), m_digitColor.rgba(), m_backColor.rgba()};
    if (key == m_stripKey && !m_strip.isNull())
        return;
    m_stripKey = key;

    QFont glyphFont = font();
    glyphFont.setPixelSize(qMax(1, int(l.cellH * 0.72)));
    // Keep the widest digit inside its wheel.
    const QFontMetricsF fm(glyphFont);
    double widest = 1;
    for (char c = '0'; c <= '9'; ++c)
        widest = qMax(widest, fm.horizontalAdvance(QLatin1Char(c)));
    // Scales the size by the excess: a 20 pixel font whose widest digit takes 12 in a cell of 10
    // becomes 20 * 9 / 12 = 15.
    if (widest > l.cellW * 0.9)
        glyphFont.setPixelSize(qMax(1, int(glyphFont.pixelSize() * l.cellW * 0.9 / widest)));

    const qreal dpr = key.dpr;
    auto makeStrip = [&](const QColor &fg, const QColor &bg) {
        QPixmap pm(QSize(l.cellW, l.cellH * SymbolCount) * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(bg);
        QPainter p(&pm);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(glyphFont);
        p.setPen(fg);
        for (int s = 0; s < SymbolCount; ++s) {
            const QRect cell(0, s * l.cellH, l.cellW, l.cellH);
            if (isDigit(qint8(s)))
                p.drawText(cell, Qt::AlignCenter, QString(QLatin1Char('0' + s)));
            else if (s == Minus)
                p.fillRect(QRectF(l.cellW * 0.22, s * l.cellH + l.cellH * 0.47, l.cellW * 0.56, qMax(1.0, l.cellH * 0.08)), fg);
        }
        return pm;
    };
    m_strip = makeStrip(m_digitColor, m_backColor);
    // The decimal wheels use the swapped colours.
    m_stripInverted = makeStrip(m_backColor, m_digitColor);

    // The curve of the wheel: darker towards its top and bottom edges.
    m_shade = QPixmap(QSize(l.cellW, l.cellH) * dpr);
    m_shade.setDevicePixelRatio(dpr);
    m_shade.fill(Qt::transparent);
    QPainter p(&m_shade);
    QLinearGradient g(0, 0, 0, l.cellH);
    g.setColorAt(0.0, QColor(0, 0, 0, 110));
    g.setColorAt(0.28, QColor(0, 0, 0, 0));
    g.setColorAt(0.72, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.fillRect(QRect(0, 0, l.cellW, l.cellH), g);
}

void OdometerWidget::paintEvent(QPaintEvent *event)
{
    const Layout l = layout();
    ensureStrips(l);
    QPainter p(this);
    const QColor frame = mix(m_backColor, m_digitColor, 0.35);
    // WA_OpaquePaintEvent makes the widget responsible for every pixel; this fill covers the
    // border and the gaps that no wheel paints.
    p.fillRect(event->rect(), frame);

    const qreal dpr = m_stripKey.dpr;
    for (int k = 0; k < m_views.size(); ++k) {
        const QRect r = wheelRect(l, k);
        if (!event->region().intersects(r))
            continue;
        const QPixmap &strip = k < l.decimals ? m_stripInverted : m_strip;
        const WheelView &v = m_views[k];
        // Must round just as pictureOf does, or a visible change could go without a repaint.
        const int off = qBound(0, qRound(v.frac * l.cellH), l.cellH);
        auto source = [&](qint8 symbol, int top, int height) {
            // Source rectangles are in the pixmap's device pixels, targets in widget coordinates,
            // hence the scaling here only.
            return QRectF(0, (symbol * l.cellH + top) * dpr, l.cellW * dpr, height * dpr);
        };
        if (off == 0) {
            p.drawPixmap(QRectF(r), strip, source(v.from, 0, l.cellH));
        } else if (v.fromBelow) {
            // With 30 pixel cells and an offset of 10, the upper 20 rows show rows 10 to 29 of the
            // old symbol and the lower 10 show the top of the new one.
            p.drawPixmap(QRectF(r.x(), r.y(), l.cellW, l.cellH - off), strip, source(v.from, off, l.cellH - off));
            p.drawPixmap(QRectF(r.x(), r.y() + l.cellH - off, l.cellW, off), strip, source(v.to, 0, off));
        } else {
            // The reverse: the old symbol is pushed down by the offset, and the bottom rows of the
            // new one appear above it.
            p.drawPixmap(QRectF(r.x(), r.y() + off, l.cellW, l.cellH - off), strip, source(v.from, 0, l.cellH - off));
            p.drawPixmap(QRectF(r.x(), r.y(), l.cellW, off), strip, source(v.to, l.cellH - off, off));
        }
        p.drawPixmap(r.topLeft(), m_shade);
    }
    if (const QRect sign = signRect(l); sign.isValid() && event->region().intersects(sign)) {
        p.fillRect(sign, m_backColor);
        p.fillRect(QRectF(sign.x() + sign.width() * 0.12, sign.y() + l.cellH * 0.47, sign.width() * 0.76,
                          qMax(1.0, l.cellH * 0.06)),
                   m_digitColor);
        p.drawPixmap(sign.topLeft(), m_shade, QRectF(0, 0, sign.width() * m_stripKey.dpr, l.cellH * m_stripKey.dpr));
    }
    if (l.pointGap > 0) {
        const QRect first = wheelRect(l, l.decimals - 1);
        const int dot = qMax(1, l.pointGap - 1);
        // Centres the dot in the space left of the first decimal wheel. A point gap of 3 and a gap
        // of 1 leave 4 pixels, so a dot of 2 has one free on each side.
        p.fillRect(QRect(first.x() - l.pointGap - l.gap + (l.pointGap + l.gap - dot) / 2, first.bottom() - l.cellH / 5, dot, dot),
                   m_digitColor);
    }
}
