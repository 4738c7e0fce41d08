#include "engine/Clock.h"
#include "engine/ElapsedTime.h"
#include "engine/LocaleText.h"
#include "engine/MeterMath.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

// Until the main window exists: the engine's figures for a quit moment one week ago, 20 a day at $3.00 a pack of 20.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stubwatch"));
    SystemClock clock;
    const OleDate quit = clock.now().addSeconds(-7 * 86400 - 3723);
    QLabel label;
    label.setWindowTitle(QStringLiteral("Stubwatch"));
    label.setMargin(16);
    auto refresh = [&] {
        const OleDate now = clock.now();
        double money = 0;
        const qint32 units = UnitsNotConsumed(now - quit, QStringLiteral("20"), QStringLiteral("0"), 1.0);
        const QString moneyText = ComputeMoneySaved(units, *ReadCurrencyAmount(FormatCurrency(3.0)), 20, money);
        label.setText(QStringLiteral("Time passed: %1\nCigarettes not smoked: %2\nSaved: %3")
                          .arg(ElapsedText(now, quit, Months, false, true, nullptr), FormatGrouped(units), moneyText));
    };
    refresh();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, refresh);
    timer.start(1000);
    label.show();
    return app.exec();
}
