// The list sort orders like a strict comparison wants, and stays inside the
// list with comparisons that are no order at all.

#include "Stage/runtime/ListSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

int Ascending(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

std::vector<int> RandomList(std::size_t n, std::uint32_t seed, int range) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> dist(0, range);
    std::vector<int> v(n);
    for (int& x : v) x = dist(rng);
    return v;
}

TEST(ListSortTest, OrdersLikeStdSortAcrossTheInsertionQuickAndHeapPaths) {
    // Sizes below, at and past the insertion threshold, and a sorted, a
    // reversed and an organ-pipe list that push quicksort towards heapsort.
    std::vector<std::vector<int>> lists;
    for (std::size_t n : {0u, 1u, 2u, 3u, 16u, 17u, 1000u}) lists.push_back(RandomList(n, 7 + n, 50));
    std::vector<int> sorted(5000), reversed(5000), pipe(5000);
    for (int i = 0; i < 5000; ++i) {
        sorted[i] = i;
        reversed[i] = 5000 - i;
        pipe[i] = i < 2500 ? i : 5000 - i;
    }
    lists.insert(lists.end(), {sorted, reversed, pipe});
    for (std::vector<int> v : lists) {
        std::vector<int> expected = v;
        std::sort(expected.begin(), expected.end());
        stage::ListSort(v, Ascending);
        EXPECT_EQ(v, expected) << "size " << v.size();
    }
}

TEST(ListSortTest, ComparisonsThatAreNoOrderStayInsideTheListAndKeepItsElements) {
    std::mt19937 rng(99);
    const std::vector<int (*)(int, int)> noOrders = {
        [](int, int) { return 0; },
        [](int, int) { return -1; },
        [](int, int) { return 1; },
        // "Missing row" ties: every multiple of 3 equals everything.
        [](int a, int b) { return (a % 3 == 0 || b % 3 == 0) ? 0 : Ascending(a, b); },
    };
    for (std::size_t n : {3u, 17u, 200u, 10000u}) {
        const std::vector<int> original = RandomList(n, std::uint32_t(n), 1000);
        for (auto cmp : noOrders) {
            std::vector<int> v = original;
            stage::ListSort(v, cmp);
            std::vector<int> a = v, b = original;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << "size " << n;
        }
        std::vector<int> v = original;
        stage::ListSort(v, [&rng](int, int) { return int(rng() % 3) - 1; });
        std::sort(v.begin(), v.end());
        std::vector<int> b = original;
        std::sort(b.begin(), b.end());
        EXPECT_EQ(v, b) << "random answers, size " << n;
    }
}

}  // namespace
