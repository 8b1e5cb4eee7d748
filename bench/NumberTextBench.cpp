// Table cells and message slots go through these on every load and every
// frame that builds a text, so their cost per call is tracked here.

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/runtime/TextFormat.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Times number parsing, number writing, pattern formatting and splitting, one call per pass.
// Inputs are built before the loop, and most benchmarks step through a small set with a running
// index, so the reported time is an average over that set. The writers append to a string that is
// reused between passes. The random-value writers and the std::to_chars baselines share the same
// value lists, which makes their times comparable.
const std::vector<std::string>& IntCells() {
    static const std::vector<std::string> cells = {"0", "12", "-345", "100001", " 2147483647 ",
                                                   "77", "-1", "65535"};
    return cells;
}

// The cells mix plain decimals, a whole number and an exponent form, so the average covers several
// shapes of text.
const std::vector<std::string>& FloatCells() {
    static const std::vector<std::string> cells = {"0.5", "1.25", "-3.75", "100", "0.001",
                                                   "12345.678", "1e-5", "0.3333333"};
    return cells;
}

void BM_TryParseInt32(benchmark::State& state) {
    const auto& cells = IntCells();
    std::size_t i = 0;
    for (auto _ : state) {
        std::int32_t v = 0;
        // The index wraps over the eight cells. Both the success flag and the parsed value are
        // kept observable, so the compiler cannot drop the work.
        benchmark::DoNotOptimize(stage::TryParseInt32(cells[i++ % cells.size()], v));
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_TryParseInt32);

void BM_TryParseFloat(benchmark::State& state) {
    const auto& cells = FloatCells();
    std::size_t i = 0;
    for (auto _ : state) {
        float v = 0;
        benchmark::DoNotOptimize(stage::TryParseFloat(cells[i++ % cells.size()], v));
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_TryParseFloat);

void BM_AppendFloat(benchmark::State& state) {
    const float values[] = {0.5f, 1.0f / 3.0f, 12345678.0f, 1e-5f, 100.0f, -2.25f};
    std::string out;
    std::size_t i = 0;
    for (auto _ : state) {
        // AppendFloat adds to the end, so without this the text would grow with each pass. clear()
        // in practice keeps the buffer, which spares later passes an allocation.
        out.clear();
        // The 6 here is the length of the array above and has to change with it.
        stage::AppendFloat(out, values[i++ % 6]);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_AppendFloat);

// Values with all their digits, as positions and ratios are: the common case
// of the message writers, against std::to_chars' shortest text of the same
// values (the fastest writer of the library, the floor for ours).
template <class T>
const std::vector<T>& RandomValues() {
    // Built once for each type T on first use. The seed is fixed, so the writers and the baseline
    // see the same 4096 values from -5000 up to 5000.
    static const std::vector<T> values = [] {
        std::mt19937 random(2026);
        std::uniform_real_distribution<T> range(T(-5000), T(5000));
        std::vector<T> v(4096);
        for (T& x : v) x = range(random);
        return v;
    }();
    return values;
}

void BM_AppendRandomFloat(benchmark::State& state) {
    const auto& values = RandomValues<float>();
    std::string out;
    std::size_t i = 0;
    for (auto _ : state) {
        out.clear();
        stage::AppendFloat(out, values[i++ % values.size()]);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_AppendRandomFloat);

void BM_AppendRandomDouble(benchmark::State& state) {
    const auto& values = RandomValues<double>();
    std::string out;
    std::size_t i = 0;
    for (auto _ : state) {
        out.clear();
        stage::AppendDouble(out, values[i++ % values.size()]);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_AppendRandomDouble);

template <class T>
void ToCharsShortest(benchmark::State& state) {
    const auto& values = RandomValues<T>();
    char buf[64];
    std::size_t i = 0;
    for (auto _ : state) {
        // Without a format or precision, std::to_chars writes the shortest text that reads back as
        // the same value. That is at most 24 characters for a double, so 64 bytes suffice. No
        // terminator is written; r.ptr marks the end.
        const auto r = std::to_chars(buf, buf + sizeof buf, values[i++ % values.size()]);
        benchmark::DoNotOptimize(r.ptr);
        benchmark::DoNotOptimize(buf);
    }
}
void BM_ToCharsShortestFloat(benchmark::State& state) { ToCharsShortest<float>(state); }
BENCHMARK(BM_ToCharsShortestFloat);
void BM_ToCharsShortestDouble(benchmark::State& state) { ToCharsShortest<double>(state); }
BENCHMARK(BM_ToCharsShortestDouble);

// The screens' custom patterns: money with groups, a trimmed ratio, a percentage.
void BM_FormatCustomPattern(benchmark::State& state) {
    const double values[] = {1234567.891, 0.5, -1234.5, 33.333333, 0.256, 12.0};
    const char* patterns[] = {"#,##0.00", "0.##", "#,##0.0;(#,##0.0)", "0.##", "0%", "0.00E+00"};
    std::string out;
    std::size_t i = 0;
    for (auto _ : state) {
        out.clear();
        // One index picks both the value and its pattern, so the two arrays must stay the same
        // length and in step. For k = 2, -1234.5 meets the pattern with a second, parenthesised
        // section.
        const std::size_t k = i++ % 6;
        stage::AppendFormattedDouble(out, values[k], patterns[k]);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FormatCustomPattern);

void BM_FormatCountdown(benchmark::State& state) {
    int s = 0;
    for (auto _ : state) {
        ++s;
        // At s = 3661 the arguments are 1, 1 and 1. Hours wrap after a day, so s = 86400 gives 0,
        // 0 and 0.
        std::string t = stage::Format("{0:d2}:{1:d2}:{2:d2}", s / 3600 % 24, s / 60 % 60, s % 60);
        benchmark::DoNotOptimize(t.data());
    }
}
BENCHMARK(BM_FormatCountdown);

void BM_FormatTip(benchmark::State& state) {
    const std::string name = "\xE9\x93\xB6\xE4\xB8\xA4";
    for (auto _ : state) {
        std::string t = stage::Format("{0} X {1} ({2:F2}%)", name, 120, 12.5f);
        benchmark::DoNotOptimize(t.data());
    }
}
BENCHMARK(BM_FormatTip);

void BM_SplitViewCell(benchmark::State& state) {
    const std::string cell = "1001*5|1002*3|1003*1|1004*20|1005*7";
    for (auto _ : state) {
        // Only the bar separates here, giving five parts such as 1001*5 with the star still
        // inside.
        auto parts = stage::SplitView(cell, '|');
        benchmark::DoNotOptimize(parts.data());
    }
}
BENCHMARK(BM_SplitViewCell);

}  // namespace

BENCHMARK_MAIN();
