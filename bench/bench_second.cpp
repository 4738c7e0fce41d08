// One second's computation of the meters: two elapsed texts, the two formulas, the time in the
// chosen unit and the captions. Prints the time per second's work.
#include "engine/ElapsedTime.h"
#include "engine/LocaleText.h"
#include "engine/MeterMath.h"
#include "vices/ViceCaptions.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks share this body, and unit is the one thing that differs between them: it goes to
// the two elapsed texts and, through UnitLetter, to the time in the chosen unit.
void secondOfWork(benchmark::State &state, int unit)
{
    // Set before any input is built, so that code working through a default QLocale does the same
    // work whatever the machine's own settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ViceCaptionInputs in;
    in.quitDate = OleDate::fromDate(QDate(2003, 1, 15));
    in.quitTime = OleDate::fromTime(QTime(8, 30));
    in.timeUnitText = QStringLiteral("Months");
    in.vice = QStringLiteral("Cigarettes");
    in.verb = QStringLiteral("smoked");
    const QString amount = QStringLiteral("20"), slippage = QStringLiteral("0"), price = QStringLiteral("$2.70");
    // Starts 178 days, 13 hours, 20 minutes and 29 seconds after the quit date and time above.
    OleDate now = OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29));
    OleDate quit;
    bool down = false;
    double money = 0;
    for (auto _ : state) {
        // Each pass moves one second on, so the texts are built for a new time and not for a
        // repeated one.
        now = now.addSeconds(1);
        // Must stay first among the computations: the lines below read quit, which nothing else
        // here sets.
        const ViceCaptions c = UpdateViceCaptions(in, now, quit, down);
        const QString longText = ElapsedText(now, quit, unit, false, true, nullptr);
        const QString shortText = ElapsedText(now, quit, unit, true, true, nullptr);
        const qint32 units = UnitsNotConsumed(qAbs(now - quit), amount, slippage, 1.0);
        const QString moneyText = ComputeMoneySaved(units, *ReadCurrencyAmount(price), 20.0, money);
        const double inUnit = ElapsedInUnit(UnitLetter(unit), quit, now);
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(longText);
        benchmark::DoNotOptimize(shortText);
        benchmark::DoNotOptimize(moneyText);
        benchmark::DoNotOptimize(inUnit);
    }
}

void BM_SecondInMonths(benchmark::State &s) { secondOfWork(s, Months); }
void BM_SecondInSeconds(benchmark::State &s) { secondOfWork(s, Seconds); }

} // namespace

BENCHMARK(BM_SecondInMonths);
BENCHMARK(BM_SecondInSeconds);
BENCHMARK_MAIN();
