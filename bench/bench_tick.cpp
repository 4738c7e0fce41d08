// One full meter tick through a fake window: a quiet second, where only the time moves, and a busy
// one, where units, money and time all change and two milestones are recorded.

#include "support/FakeMeterView.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kDay = 86400;

void BM_TickQuietSecond(benchmark::State &st)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MeterRig rig;
    rig.model.setAmountText(QStringLiteral("1")); // the units move once a day
    rig.quitSecondsAgo(100 * kDay + 7);
    rig.engine.MeterTick();
    for (auto _ : st) {
        rig.clock.advanceSeconds(1);
        rig.engine.MeterTick();
    }
    benchmark::DoNotOptimize(rig.view.tooltip);
}
BENCHMARK(BM_TickQuietSecond);

void BM_TickBusySecond(benchmark::State &st)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MeterRig rig;
    rig.quitSecondsAgo(kDay);
    rig.engine.MeterTick();
    const QString amounts[2] = {QStringLiteral("45"), QStringLiteral("20")};
    int flip = 0;
    for (auto _ : st) {
        // The amount differs each second: 45 and 20 units, $11.25 and $5.00. The edit goes into
        // the model before the tick, as the window's change handling takes it.
        rig.model.setAmountText(amounts[flip]);
        flip ^= 1;
        rig.clock.advanceSeconds(1);
        rig.engine.MeterTick();
        rig.sounds.played.clear();
    }
    benchmark::DoNotOptimize(rig.model.milestones().unitsMilestones);
}
BENCHMARK(BM_TickBusySecond);

} // namespace

BENCHMARK_MAIN();
