// The device-zone conversions run on every millisecond timer read (the local
// clock of the network layer and the save timer) and the text forms on every
// countdown refresh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "Stage/runtime/DateTime.h"
#include "Utilites/Time/CServerTime.h"

using stage::DateTime;
using stage::DateTimeKind;

namespace {

void UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

void BM_UtcToLocal(benchmark::State& state) {
    UseZone("Europe/Berlin");
    DateTime t(2024, 10, 27, 0, 30, 0, DateTimeKind::Utc);
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.ToLocalTime());
        t = t.AddTicks(1);
    }
}
BENCHMARK(BM_UtcToLocal);

// Arg 0: an ordinary day; arg 1: the night the clocks go back.
void BM_LocalToUtc(benchmark::State& state) {
    UseZone("Europe/Berlin");
    DateTime t = state.range(0) == 0 ? DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Local)
                                     : DateTime(2024, 10, 27, 2, 30, 0, DateTimeKind::Local);
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.ToUniversalTime());
        t = t.AddTicks(1);
    }
}
BENCHMARK(BM_LocalToUtc)->Arg(0)->Arg(1);

void BM_Now(benchmark::State& state) {
    UseZone("Europe/Berlin");
    for (auto _ : state) benchmark::DoNotOptimize(DateTime::Now());
}
BENCHMARK(BM_Now);

void BM_FormatFull(benchmark::State& state) {
    const DateTime t(2032, 2, 29, 23, 58, 30);
    for (auto _ : state) benchmark::DoNotOptimize(t.ToString("yyyy-MM-dd HH:mm:ss"));
}
BENCHMARK(BM_FormatFull);

void BM_ParseServerText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CServerTime::ParseTimeText("Sun Feb 29 23:58:30 2032"));
}
BENCHMARK(BM_ParseServerText);

}  // namespace

BENCHMARK_MAIN();
