// The container's lookups on a full warehouse of 300 entries (100 item ids,
// three stacks each), against a plain std::vector scan of the same items:
// the summed count of an id, the item of an only id and the push of one
// more unit onto a stack (the stack's count is set back after each push).
// The ratio of each pair is the cost of the ordered map's walk and lookups
// over a bare scan.

#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CPack.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kIds = 100;
constexpr int kEntries = 300;

void InstallTable() {
    static const bool done = [] {
        CItemTableFixture f;
        std::vector<std::string> ids;
        ids.reserve(kIds);
        for (int r = 1; r <= kIds; ++r) {
            ids.push_back(std::to_string(r));
            f.Row({{"m_nID", ids.back()}, {"m_strType", "Material"}});
        }
        const std::string text = f.Text();
        auto t = std::static_pointer_cast<CItemTable>(CItemTable::CreateTable());
        t->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                stage::TextEncoding::Utf8, CItemTable::kCsvName);
        CItemTable::m_instance = t;
        return true;
    }();
    benchmark::DoNotOptimize(done);
}

std::shared_ptr<CCharItem> Item(std::int32_t id, std::int64_t onlyId, std::int32_t count) {
    auto item = std::make_shared<CCharItem>();
    item->m_nItemID = id;
    item->nOnlyInt = onlyId;
    item->m_nItemCount = count;
    return item;
}

// Entry e holds item 1 + e % 100, 500 of it, under only id 1000 + 7e.
std::int64_t OnlyID(int e) { return 1000 + 7 * e; }

CPack FullPack() {
    InstallTable();
    CPack pack(eType_Spoil);
    for (int e = 0; e < kEntries; ++e) pack.InitBag(Item(1 + e % kIds, OnlyID(e), 500));
    return pack;
}

std::vector<std::shared_ptr<CCharItem>> FullVector() {
    std::vector<std::shared_ptr<CCharItem>> items;
    for (int e = 0; e < kEntries; ++e) items.push_back(Item(1 + e % kIds, OnlyID(e), 500));
    return items;
}

void BM_PackGetItemCount(benchmark::State& state) {
    const CPack pack = FullPack();
    std::int32_t id = 0;
    for (auto _ : state) {
        id = id % kIds + 1;
        benchmark::DoNotOptimize(pack.GetItemCount(id));
    }
}

void BM_VectorGetItemCount(benchmark::State& state) {
    const auto items = FullVector();
    std::int32_t id = 0;
    for (auto _ : state) {
        id = id % kIds + 1;
        std::int32_t count = 0;
        for (const auto& item : items) {
            if (item->m_nItemID == id) count += item->m_nItemCount;
        }
        benchmark::DoNotOptimize(count);
    }
}

void BM_PackGetItemByOnlyeID(benchmark::State& state) {
    const CPack pack = FullPack();
    int e = 0;
    for (auto _ : state) {
        e = (e + 37) % kEntries;
        benchmark::DoNotOptimize(pack.GetItemByOnlyeID(OnlyID(e)));
    }
}

void BM_VectorGetItemByOnlyeID(benchmark::State& state) {
    const auto items = FullVector();
    int e = 0;
    for (auto _ : state) {
        e = (e + 37) % kEntries;
        const std::int64_t onlyId = OnlyID(e);
        const auto it = std::find_if(items.begin(), items.end(), [onlyId](const auto& item) { return item->nOnlyInt == onlyId; });
        benchmark::DoNotOptimize(it == items.end() ? nullptr : it->get());
    }
}

void BM_PackPushItem(benchmark::State& state) {
    CPack pack = FullPack();
    std::int32_t id = 0;
    std::int64_t onlyId = 1;
    for (auto _ : state) {
        id = id % kIds + 1;
        benchmark::DoNotOptimize(ItemLogicCommon::PushItem(pack, Item(id, ++onlyId, 1)));
        pack.GetItemByItemID(id)->m_nItemCount = 500;
    }
}

void BM_VectorPushItem(benchmark::State& state) {
    auto items = FullVector();
    std::int32_t id = 0;
    std::int64_t onlyId = 1;
    for (auto _ : state) {
        id = id % kIds + 1;
        auto pushed = Item(id, ++onlyId, 1);
        const auto it = std::find_if(items.begin(), items.end(), [&pushed](const auto& item) {
            return item->m_nItemID == pushed->m_nItemID && item->m_nItemCount + pushed->m_nItemCount <= 999;
        });
        if (it != items.end()) (*it)->m_nItemCount += pushed->m_nItemCount;
        benchmark::DoNotOptimize(it);
        (*it)->m_nItemCount = 500;
    }
}

}  // namespace

BENCHMARK(BM_PackGetItemCount);
BENCHMARK(BM_VectorGetItemCount);
BENCHMARK(BM_PackGetItemByOnlyeID);
BENCHMARK(BM_VectorGetItemByOnlyeID);
BENCHMARK(BM_PackPushItem);
BENCHMARK(BM_VectorPushItem);
BENCHMARK_MAIN();
