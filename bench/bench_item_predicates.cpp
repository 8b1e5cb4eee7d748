// Sorting 2,000 bag items by their codex kind, the order the bag's sorters
// use. "Predicates" asks the rows' type predicates at every comparison: each
// converts the kept type name through the table's name map, as the rows do by
// design. "CachedType" reads an integer kind once per item (inside the timed
// loop) and compares only that. Both
// report the time per comparison (cmp); their ratio is the cost of the
// conversion at each call.

#include "TervaloUtil/Tables/CItemTableFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 2000;

std::shared_ptr<CItemTable> Table() {
    static const std::shared_ptr<CItemTable> table = [] {
        static const char* kTypes[] = {"Skill", "Equip", "HeJiu", "Food", "DanYao", "Material", "Prop", "Gold"};
        CItemTableFixture f;
        std::vector<std::string> ids;
        ids.reserve(kItems);
        for (int r = 1; r <= kItems; ++r) {
            ids.push_back(std::to_string(r));
            f.Row({{"m_nID", ids.back()}, {"m_strType", kTypes[(r * 7) % 8]}, {"m_strChildType", "AddPro"}});
        }
        const std::string text = f.Text();
        auto t = std::static_pointer_cast<CItemTable>(CItemTable::CreateTable());
        t->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                stage::TextEncoding::Utf8, CItemTable::kCsvName);
        return t;
    }();
    return table;
}

struct Cached {
    std::int32_t kind;
    const CItemPair* row;
};

void BM_SortByPredicates(benchmark::State& state) {
    const auto table = Table();
    std::int64_t compares = 0;
    for (auto _ : state) {
        std::vector<const CItemPair*> bag;
        bag.reserve(table->m_lst.size());
        for (const auto& r : table->m_lst) bag.push_back(r.get());
        std::sort(bag.begin(), bag.end(), [&compares](const CItemPair* a, const CItemPair* b) {
            ++compares;
            return a->GetTuJianType() < b->GetTuJianType();
        });
        benchmark::DoNotOptimize(bag.data());
    }
    state.counters["cmp"] = benchmark::Counter(static_cast<double>(compares),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SortByCachedType(benchmark::State& state) {
    const auto table = Table();
    std::int64_t compares = 0;
    for (auto _ : state) {
        std::vector<Cached> bag;
        bag.reserve(table->m_lst.size());
        for (const auto& r : table->m_lst) bag.push_back({r->GetTuJianType(), r.get()});
        std::sort(bag.begin(), bag.end(), [&compares](const Cached& a, const Cached& b) {
            ++compares;
            return a.kind < b.kind;
        });
        benchmark::DoNotOptimize(bag.data());
    }
    state.counters["cmp"] = benchmark::Counter(static_cast<double>(compares),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_SortByPredicates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortByCachedType)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
