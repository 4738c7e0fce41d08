/*
 * Tests the odometer widget by the text it shows, the pictures it draws and the way it moves.
 * Setting a new value on a visible widget starts an OdometerRoll, while a hidden one jumps to the
 * value at once; so the rolling tests first show the window and wait for its exposure, and hidden
 * widgets serve as reference pictures. Wheels are numbered from the right, wheel 0 being the
 * lowest digit, but the tables describe them from the left, which is why the tests read position 3
 * - k. Pictures are compared pixel by pixel, so compared widgets need the same size, colours and
 * settings.
 */
#include "support/EventMarker.h"
#include "ui/OdometerRoll.h"
#include "ui/OdometerWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QAbstractAnimation>

#include <cmath>
#include <limits>

namespace {

// Counts the paint events a widget receives and gathers what they repainted.
class PaintCounter : public QObject
{
public:
    // Only watches the widget. Declared after it in the tests, the counter goes first and Qt drops
    // the filter with it.
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    int count = 0;
    // Gathers until the counter goes; setting count back to 0 does not clear it.
    QRegion region;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++count;
            // The cast is valid only for paint events, hence the check of the type before it.
            region += static_cast<QPaintEvent *>(e)->region();
        }
        // Passes the event on. Returning true would swallow it and the widget would not be drawn.
        return false;
    }
};

// Looks for both kinds of motion: animations run on a clock Qt shares among them, so a search for
// child timers alone would miss a running roll. A paused animation counts as active too.
bool anyTimerActive(const QObject *o)
{
    for (const QTimer *t : o->findChildren<QTimer *>())
        if (t->isActive())
            return true;
    for (const QAbstractAnimation *a : o->findChildren<QAbstractAnimation *>())
        if (a->state() != QAbstractAnimation::Stopped)
            return true;
    return false;
}

// The size is set last because the hint depends on the number of wheels set before it.
void setUp(OdometerWidget &w, int digits, int decimals, int pace = 50)
{
    w.setDigits(digits);
    w.setDecimals(decimals);
    w.setDisplaySetting(pace);
    w.resize(w.sizeHint());
}

} // namespace

class TestOdometer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void propertiesReadBack();
    void showsDigits_data();
    void showsDigits();
    void signSitsBesideTheWheels();
    void exposesValueToAccessibility();
    void rollEndsStill();
    void hiddenWidgetJumps();
    void carryWheelsRollTogether_data();
    void carryWheelsRollTogether();
    void rollRepaintsOnlyTurningWheels_data();
    void rollRepaintsOnlyTurningWheels();
    void rolledPictureMatchesRestingPicture_data();
    void rolledPictureMatchesRestingPicture();
    void extremeValuesDoNotBreakIt();
    void sizeFollowsDigitsAndFont();
    void newFontRedrawsDigits();
};

void TestOdometer::initTestCase()
{
    // The accessible texts group thousands, as in "1,234.50", so the locale must be fixed.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Each setting reads back as set, also where the drawing keeps to fewer wheels; the pace of the
// roll is a 16-bit number.
void TestOdometer::propertiesReadBack()
{
    OdometerWidget w;
    w.setValue(1234.56);
    QCOMPARE(w.value(), 1234.56);
    w.setDigits(9);
    QCOMPARE(w.digits(), 9);
    w.setDigits(40);
    QCOMPARE(w.digits(), 40);
    w.setDigits(-3);
    QCOMPARE(w.digits(), -3);
    w.setDecimals(7);
    QCOMPARE(w.decimals(), 7);
    w.setDisplaySetting(200);
    QCOMPARE(w.displaySetting(), 200);
    w.setDisplaySetting(70000);
    // Only the low 16 bits are kept: 70000 reads back as 4464.
    QCOMPARE(w.displaySetting(), 70000 - 65536);
    w.setDigitColor(QColor(Qt::yellow));
    QCOMPARE(w.digitColor(), QColor(Qt::yellow));
    w.setBackColor(QColor(47, 133, 35));
    QCOMPARE(w.backColor(), QColor(47, 133, 35));
}

void TestOdometer::showsDigits_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("leading zeros") << 6 << 0 << 42.0 << "000042";
    // Six wheels with two decimals leave four before the point, and the third decimal is rounded
    // away.
    QTest::newRow("decimals rounded") << 6 << 2 << 12.346 << "0012.35";
    QTest::newRow("time in years") << 8 << 7 << 0.0000317 << "0.0000317";
    // The excess digits at the front are dropped, as on a real counter: 12345 on four wheels
    // leaves 2345.
    QTest::newRow("too big keeps lowest digits") << 4 << 0 << 12345.0 << "2345";
    QTest::newRow("negative") << 4 << 0 << -12.0 << "-0012";
    // The sign takes no wheel: -129.20 keeps every digit.
    QTest::newRow("negative money") << 6 << 2 << -129.2 << "-0129.20";
    // On four wheels with one decimal, 1234.5 keeps its last four digits, 2345, shown as 234.5;
    // the minus is kept beside them.
    QTest::newRow("negative too big") << 4 << 1 << -1234.5 << "-234.5";
    // The sign is that of the rounded number, so -0.001 at two decimals has none.
    QTest::newRow("rounds to zero: no minus") << 4 << 2 << -0.001 << "00.00";
    // With more decimals than wheels, every wheel is a decimal and no point is shown. The three
    // wheels hold the first three decimals: 0.1234 gives 123.
    QTest::newRow("only decimal wheels") << 3 << 5 << 0.1234 << "123";
    QTest::newRow("one wheel negative") << 1 << 0 << -7.0 << "-7";
    // One dash for each wheel.
    QTest::newRow("not a number") << 4 << 0 << std::nan("") << "----";
    // Infinity fills the wheels with nines, while a finite number that is too big keeps its lowest
    // digits.
    QTest::newRow("infinity") << 4 << 0 << inf << "9999";
    QTest::newRow("minus infinity") << 4 << 1 << -inf << "-999.9";
}

void TestOdometer::showsDigits()
{
    QFETCH(int, digits);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, shown);
    OdometerWidget w;
    setUp(w, digits, decimals);
    // The widget is never shown, so the value is in place at once and there is no roll to wait
    // for.
    w.setValue(value);
    QCOMPARE(w.displayedText(), shown);
}

// The minus sits on a plate of its own left of the wheels, all of them inside the counter, and
// goes again with the sign.
void TestOdometer::signSitsBesideTheWheels()
{
    OdometerWidget w;
    setUp(w, 6, 2, 0);
    w.resize(90, 37); // the main window's money counter
    w.setBackColor(QColor(Qt::black));
    w.setDigitColor(QColor(Qt::white));
    w.setValue(-129.2);
    const QRect sign = w.signGeometry();
    QVERIFY(sign.isValid());
    QVERIFY(w.rect().contains(sign));
    for (int k = 0; k < 6; ++k) {
        QVERIFY(w.rect().contains(w.wheelGeometry(k)));
        // All six wheels must start right of the plate, so the minus covers no digit even at this
        // narrow size.
        QVERIFY(w.wheelGeometry(k).left() > sign.right());
    }
    const QImage shown = w.grab().toImage();
    int lit = 0;
    // Counts the near-white pixels on the plate; with white digits on black, the minus is what is
    // bright there.
    for (int y = sign.top(); y <= sign.bottom(); ++y)
        for (int x = sign.left(); x <= sign.right(); ++x)
            lit += qGray(shown.pixel(x, y)) > 200;
    QVERIFY(lit > 0); // the minus is drawn there

    // The same amount without the sign: the plate is gone and the digits are unchanged.
    w.setValue(129.2);
    QVERIFY(w.signGeometry().isNull());
    QCOMPARE(w.displayedText(), QStringLiteral("0129.20"));
}

void TestOdometer::exposesValueToAccessibility()
{
    OdometerWidget w;
    setUp(w, 8, 2);
    QSignalSpy told(&w, &OdometerWidget::valueTextChanged);

    w.setValue(1234.5);
    // Qt owns the interface and keeps it for the widget, so it is not deleted here.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&w);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("1,234.50"));
    // No name has been set yet, so the number stands in for it.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("1,234.50"));
    QVERIFY(iface->valueInterface());
    QCOMPARE(iface->valueInterface()->currentValue().toDouble(), 1234.5);
    QCOMPARE(told.size(), 1);

    // A change that does not reach the shown decimals tells nobody.
    w.setValue(1234.501);
    QCOMPARE(told.size(), 1);
    // Fewer decimals change the text too.
    w.setDecimals(0);
    // The text is made anew from the exact value, 1234.501, which rounds up to 1,235.
    QCOMPARE(told.size(), 2);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("1,235"));

    // A name given by the window wins; the number stays the value.
    w.setAccessibleName(QStringLiteral("Money saved"));
    w.setValue(-3);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Money saved"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("-3"));
}

void TestOdometer::rollEndsStill()
{
    OdometerWidget w;
    setUp(w, 6, 0);
    // Set before the widget is shown, so it jumps to 198 and the only roll is the one to 199.
    w.setValue(198);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    PaintCounter paints(&w);

    w.setValue(199);
    QVERIFY(w.isRolling());
    QTRY_VERIFY_WITH_TIMEOUT(!w.isRolling(), 10000);
    QTRY_VERIFY(paints.count > 1); // it moved through frames, not one jump
    QCOMPARE(w.displayedText(), QStringLiteral("000199"));

    // Still: nothing runs, nothing paints, not even an update already asked for.
    QVERIFY(!anyTimerActive(&w));
    paints.count = 0;
    // Handles the events already queued, so a repaint still waiting would be counted before the
    // check.
    QVERIFY(ProcessEventsUpToMarker());
    QCOMPARE(paints.count, 0);

    // The same value, or one that rounds to the same digits, starts nothing.
    w.setValue(199);
    // With no decimals 199.2 is still 199, so there is nothing to turn.
    w.setValue(199.2);
    QVERIFY(!w.isRolling());
    QVERIFY(!anyTimerActive(&w));
    QVERIFY(ProcessEventsUpToMarker());
    QCOMPARE(paints.count, 0);
}

void TestOdometer::hiddenWidgetJumps()
{
    OdometerWidget w;
    setUp(w, 6, 0, 200);
    w.setValue(5);
    // Checked with no event handled in between: the jump happens inside setValue().
    QVERIFY(!w.isRolling());
    QVERIFY(!anyTimerActive(&w));
    QCOMPARE(w.displayedText(), QStringLiteral("000005"));
}

// The roll is stopped half-way; each wheel's picture then tells whether it is turning.
void TestOdometer::carryWheelsRollTogether_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QString>("turning"); // per wheel, leftmost first: 'x' turning, '.' at rest
    QTest::newRow("no carry") << 120.0 << 121.0 << "...x";
    // 199 to 200 changes three digits, so three wheels move together; the thousands wheel stays at
    // 0.
    QTest::newRow("carry over two wheels") << 199.0 << 200.0 << ".xxx";
    QTest::newRow("carry back") << 200.0 << 199.0 << ".xxx";
    // The units wheel passes 8 on its way from 7 to 9 without reaching a carry.
    QTest::newRow("step of two rolls one wheel") << 107.0 << 109.0 << "...x";
    // A third of the time in, the fast wheel has carried already: the tens wheel rests on its new digit.
    QTest::newRow("carry done early") << 1.0 << 19.0 << "...x";
    // Only the thousands (1 to 3) and the tens (0 to 5) change. The hundreds and units end on the
    // digit they began with and stay still, though counting through would turn them.
    QTest::newRow("big jump turns changed wheels") << 1000.0 << 3050.0 << "x.x.";
}

void TestOdometer::carryWheelsRollTogether()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QString, turning);

    // The first widget rolls; the other two are never shown and give the resting pictures of the
    // start and the end.
    OdometerWidget w, before, after;
    for (OdometerWidget *o : {&w, &before, &after}) {
        setUp(*o, 4, 0, 300);
        o->resize(160, 40);
    }
    before.setValue(from);
    after.setValue(to);
    w.setValue(from);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    w.setValue(to);
    // The roll is a child of the widget, which lets the test take hold of it.
    auto *roll = w.findChild<OdometerRoll *>();
    QVERIFY(roll);
    QCOMPARE(roll->state(), QAbstractAnimation::Running);
    // Paused before the time is set, so the picture cannot move on between the grab and the
    // comparisons.
    roll->pause();
    roll->setCurrentTime(roll->duration() / 3);

    const QImage mid = w.grab().toImage();
    const QImage a = before.grab().toImage();
    const QImage b = after.grab().toImage();
    for (int k = 0; k < 4; ++k) {
        const QRect r = w.wheelGeometry(k);
        // A wheel at rest matches its picture at the start or at the end; one that is between
        // digits matches neither.
        const bool moving = mid.copy(r) != a.copy(r) && mid.copy(r) != b.copy(r);
        QVERIFY2(moving == (turning.at(3 - k) == QLatin1Char('x')), qPrintable(QStringLiteral("wheel %1").arg(k)));
    }
    roll->resume();
    QTRY_VERIFY_WITH_TIMEOUT(!w.isRolling(), 10000);
    // The whole picture is compared, so a wheel stopped slightly off its digit would show.
    QCOMPARE(w.grab().toImage(), b);
}

void TestOdometer::rollRepaintsOnlyTurningWheels_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QString>("turning"); // per wheel, leftmost first: 'x' turns at some time in the roll
    QTest::newRow("no carry") << 120.0 << 121.0 << "...x";
    QTest::newRow("carry over two wheels") << 199.0 << 200.0 << ".xxx";
    QTest::newRow("carry back") << 200.0 << 199.0 << ".xxx";
    // This table covers the whole roll: the tens wheel turns once as the units pass from 9 to 0,
    // so it is marked here although it is at rest a third of the way through.
    QTest::newRow("one carry on the way") << 1.0 << 19.0 << "..xx";
    QTest::newRow("big jump: a still wheel between turning ones") << 1000.0 << 3050.0 << "x.x.";
}

void TestOdometer::rollRepaintsOnlyTurningWheels()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QString, turning);

    OdometerWidget w;
    setUp(w, 4, 0, 100);
    w.resize(160, 40);
    w.setValue(from);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(ProcessEventsUpToMarker()); // the first exposure's paint is over
    // Installed only now, so the painting of the whole widget on exposure does not count against
    // the still wheels.
    PaintCounter paints(&w);

    w.setValue(to);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isRolling(), 10000);
    QTRY_VERIFY(paints.count > 0);
    QRegion turningWheels;
    for (int k = 0; k < 4; ++k)
        if (turning.at(3 - k) == QLatin1Char('x'))
            turningWheels += w.wheelGeometry(k);
    // What is left after taking away the turning wheels was repainted needlessly: still wheels, or
    // the frame around them.
    QVERIFY((paints.region - turningWheels).isEmpty());
    // Each turning wheel was drawn on its way, not only at the end.
    for (const QRect &r : turningWheels)
        QVERIFY(paints.region.intersects(r));
}

void TestOdometer::rolledPictureMatchesRestingPicture_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("units") << 5 << 0 << 0.0 << 4321.0;
    // The carry runs through both decimals and the units into the tens: 0019.99 becomes 0020.00.
    QTest::newRow("money") << 6 << 2 << 19.99 << 20.0;
    // Passes zero on the way, so the minus has to appear as well.
    QTest::newRow("to negative") << 5 << 0 << 15.0 << -3.0;
    // Four wheels show 9999 and then 0001: the roll goes past the highest number they can show.
    QTest::newRow("wrapping round") << 4 << 0 << 9999.0 << 10001.0;
}

void TestOdometer::rolledPictureMatchesRestingPicture()
{
    QFETCH(int, digits);
    QFETCH(int, decimals);
    QFETCH(double, from);
    QFETCH(double, to);
    OdometerWidget w, reference;
    for (OdometerWidget *o : {&w, &reference}) {
        setUp(*o, digits, decimals);
        o->setBackColor(QColor(16, 96, 175));
        o->setDigitColor(QColor(Qt::white));
    }
    // Never shown, so it jumps to the value and gives the picture a finished roll must match.
    reference.setValue(to);
    w.setValue(from);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setValue(to);
    // Without a roll the comparison below would only set one jump against another.
    QVERIFY(w.isRolling());
    QTRY_VERIFY_WITH_TIMEOUT(!w.isRolling(), 10000);
    QCOMPARE(w.displayedText(), reference.displayedText());
    QCOMPARE(w.grab().toImage(), reference.grab().toImage());
}

void TestOdometer::extremeValuesDoNotBreakIt()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {std::nan(""), inf, -inf, 1e308, -1e308, std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(), -4e18, 9.2e18, 0, 123456789012.0};
    OdometerWidget w;
    setUp(w, 12, 7, 1);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (double v : values) {
        // No event is handled within this loop, so each value after the first can meet a roll that
        // is still under way.
        w.setValue(v);
        // The comparison is false for NaN, which shows no minus.
        const int sign = v < 0 ? 1 : 0;
        // Twelve wheels and the decimal point make 13 characters, plus the minus.
        QCOMPARE(w.displayedText().size(), 13 + sign);
        QVERIFY(!w.valueText().isEmpty());
        QVERIFY(!w.grab().isNull());
        w.setDigits(40);
        // Digits beyond the limit are accepted, but no more than kMaxWheels are drawn; the 1 is
        // the point again.
        QCOMPARE(w.displayedText().size(), OdometerWidget::kMaxWheels + 1 + sign);
        // Back to twelve wheels, which the next value's length check counts on.
        w.setDigits(12);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!w.isRolling(), 10000);
    // The last value is 123456789012. Seven of the twelve wheels are decimals, so the five left
    // show its lowest digits, 89012.
    QCOMPARE(w.displayedText(), QStringLiteral("89012.0000000"));
}

void TestOdometer::sizeFollowsDigitsAndFont()
{
    OdometerWidget w;
    setUp(w, 4, 0);
    const QSize four = w.sizeHint();
    w.setDigits(8);
    // Twice the wheels must widen it by more than half. Asking for double would leave no room for
    // parts of the width that do not grow with the digits.
    QVERIFY(w.sizeHint().width() > four.width() * 3 / 2);
    QCOMPARE(w.sizeHint().height(), four.height());
    QFont big = w.font();
    big.setPixelSize(40);
    w.setFont(big);
    QVERIFY(w.sizeHint().height() > four.height());
}

void TestOdometer::newFontRedrawsDigits()
{
    OdometerWidget w;
    setUp(w, 4, 0);
    // A fixed size, so that a difference between the pictures comes from the digits and not from a
    // new size.
    w.resize(160, 40);
    w.setValue(1234);
    // This grab has the digits drawn once in the old font; if those drawings were kept after
    // setFont(), the second picture would be the same.
    const QImage before = w.grab().toImage();
    QFont bold = w.font();
    bold.setBold(true);
    w.setFont(bold);
    QVERIFY(w.grab().toImage() != before);
}

// Widgets need a full application object, and grabbing and showing them needs a display platform,
// even an offscreen one.
QTEST_MAIN(TestOdometer)
#include "tst_odometer.moc"
