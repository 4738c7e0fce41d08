// The settings file's costs: the reads of a start-up and the save of a vice's section.
#include "settings/SettingsFile.h"

#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

// Ten sections of twenty keys, like a file after a while of use.
QString makeRealisticFile(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("stubwatch.ini"));
    SettingsFile file(path);
    for (int s = 0; s < 10; ++s) {
        SettingsFile::KeyValues values;
        for (int k = 0; k < 20; ++k)
            values.append({QStringLiteral("gKey%1").arg(k), QStringLiteral("value %1 of section %2").arg(k).arg(s)});
        file.WriteValues(QStringLiteral("Vice %1").arg(s), values);
    }
    return path;
}

// The reads of a start-up: a file last written a while ago, so its contents need not be read
// again while the file system shows it unchanged.
void BM_ReadValue(benchmark::State &state)
{
    QTemporaryDir dir;
    const SettingsFile file(makeRealisticFile(dir));
    QThread::msleep(3100);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.ReadValue(QStringLiteral("vice 9"), QStringLiteral("GKEY19"), QString()));
}
BENCHMARK(BM_ReadValue);

// A reader of its own for every read: the file opened, read and searched each time.
void BM_ReadValueFirstRead(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = makeRealisticFile(dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(SettingsFile(path).ReadValue(QStringLiteral("vice 9"), QStringLiteral("GKEY19"), QString()));
}
BENCHMARK(BM_ReadValueFirstRead);

// A vice's section saved: twenty keys, one replacement of the file, flushed to the disk.
void BM_WriteValues20(benchmark::State &state)
{
    QTemporaryDir dir;
    SettingsFile file(makeRealisticFile(dir));
    SettingsFile::KeyValues values[2];
    for (int k = 0; k < 20; ++k) {
        values[0].append({QStringLiteral("gKey%1").arg(k), QStringLiteral("first %1").arg(k)});
        values[1].append({QStringLiteral("gKey%1").arg(k), QStringLiteral("second %1").arg(k)});
    }
    int i = 0;
    for (auto _ : state)
        file.WriteValues(QStringLiteral("Vice 5"), values[i++ & 1]);
    if (file.lastWriteFailed())
        state.SkipWithError("the file could not be written");
}
BENCHMARK(BM_WriteValues20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
