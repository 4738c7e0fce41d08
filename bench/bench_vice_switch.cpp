// One vice switch end to end on a real settings file: save the vice being left, apply the new
// one, load its section.
#include "support/FakeViceView.h"
#include "vices/ViceSwitcher.h"

#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_ViceSwitch(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir dir;
    SettingsFile file(dir.filePath(QStringLiteral("stubwatch.ini")));
    FakeViceView view;
    MeterModel meters;
    ManualClock clock(OleDate::fromDateTime(QDate(2003, 7, 12), QTime(21, 50, 29)));
    ViceSwitcher switcher(file, view, meters, clock);
    ViceReactions program;
    // Every vice has a section, as after some weeks of use.
    for (int i = 0; i < 10; ++i)
        program.choose(switcher, i);
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % 10;
        program.choose(switcher, next);
    }
}

} // namespace

BENCHMARK(BM_ViceSwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
