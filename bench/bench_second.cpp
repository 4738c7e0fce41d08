// One second's computation of the meters: two elapsed texts, the two formulas and the time in the
// chosen unit. Prints the time per second's work.
#include "engine/ElapsedTime.h"
#include "engine/LocaleText.h"
#include "engine/MeterMath.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks run this same work and differ only in the unit, which sets the two elapsed
// texts, the count of units and the letter behind the last figure.
void secondOfWork(benchmark::State &state, int unit)
{
    // Fixed, so the result does not depend on the locale of the machine it runs on.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const OleDate quit = OleDate::fromDateTime(QDate(2003, 1, 15), QTime(8, 30));
    const QString amount = QStringLiteral("20"), slippage = QStringLiteral("0"), price = QStringLiteral("$2.70");
    OleDate now = OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29));
    double money = 0;
    for (auto _ : state) {
        // The time moves on in each pass, so the work is done for a new second and not repeated
        // for the same one.
        now = now.addSeconds(1);
        const QString longText = ElapsedText(now, quit, unit, false);
        const QString shortText = ElapsedText(now, quit, unit, true);
        const qint32 units = UnitsNotConsumed(qAbs(now - quit), amount, slippage, 1.0);
        // The price is read from its text again in each pass, so that reading is part of the time
        // measured.
        const QString moneyText = ComputeMoneySaved(units, *ReadCurrencyAmount(price), 20.0, money);
        const double inUnit = ElapsedInUnit(UnitLetter(unit), quit, now);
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
