// The list sort that screens use against std::sort over the same strict
// comparison, for a bag-sized list and a large one.

#include "Stage/runtime/ListSort.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Sorts the same generated items with the list sort and with std::sort, both ordering through one
// three-way comparison.
struct Item {
    int quality;
    int id;
};

// Higher quality comes first, then lower id: {7, 5} precedes {7, 9}, which precedes {3, 1}. Zero
// means both fields match.
int Compare(const Item& a, const Item& b) {
    if (a.quality != b.quality) return a.quality > b.quality ? -1 : 1;
    if (a.id != b.id) return a.id < b.id ? -1 : 1;
    return 0;
}

std::vector<Item> Items(std::size_t n) {
    // The fixed seed gives both sorts identical input of a given size.
    std::mt19937 rng(42);
    std::vector<Item> v(n);
    for (Item& it : v) it = Item{int(rng() % 7) + 1, int(rng() % 5000)};
    return v;
}

void BM_ListSort(benchmark::State& state) {
    const std::vector<Item> source = Items(std::size_t(state.range(0)));
    for (auto _ : state) {
        // Sorting works in place, so each pass needs a fresh unsorted copy; both benchmarks pay
        // for it.
        std::vector<Item> v = source;
        stage::ListSort(v, Compare);
        benchmark::DoNotOptimize(v.data());
    }
}

void BM_StdSort(benchmark::State& state) {
    const std::vector<Item> source = Items(std::size_t(state.range(0)));
    for (auto _ : state) {
        std::vector<Item> v = source;
        std::sort(v.begin(), v.end(), [](const Item& a, const Item& b) { return Compare(a, b) < 0; });
        benchmark::DoNotOptimize(v.data());
    }
}

BENCHMARK(BM_ListSort)->Arg(1000)->Arg(10000);
BENCHMARK(BM_StdSort)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
