// A login-sized character from its chunks to the applied blocks (quest,
// task-count and time arrays of 6,000, 1,200 and 500, 200 heroes, 500 items),
// beside the floor under it: zlib inflate and a plain nlohmann parse of the
// same bytes.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CharInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/RoleDataTransfer.h"
#include "Tervalo/Records/CClientData.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

// Builds one character document as JSON text, compresses it and times two ways of taking it in.
// The first cuts the packed bytes into messages of at most kChunk bytes and feeds them in order to
// the receiver until the blocks are applied. The second inflates the same packed bytes in one call
// and only parses them. Building, packing and cutting happen before the timed loops.
constexpr std::size_t kChunk = 60000;

std::string Text() {
    nlohmann::json quests = nlohmann::json::array(), counts = nlohmann::json::array(),
                   times = nlohmann::json::array(), heroes = nlohmann::json::array(),
                   items = nlohmann::json::array();
    for (int k = 0; k < 6000; ++k) quests.push_back(k % 7);
    for (int k = 0; k < 1200; ++k) counts.push_back(k % 5);
    for (int k = 0; k < 500; ++k) times.push_back(std::to_string(1700000000000LL + k));
    for (int k = 0; k < 200; ++k) {
        heroes.push_back({{"10OD", std::to_string(77000 + k)}, {"15LL", std::to_string(k % 90)}});
    }
    for (int k = 0; k < 500; ++k) {
        // The first member repeats after 300 items, so k = 300 gives 1001 again, while the last
        // one stays distinct from 90000 to 90499.
        items.push_back({{"1ID", std::to_string(1001 + k % 300)}, {"2IT", "3"}, {"7OT", std::to_string(90000 + k)}});
    }
    // nlohmann turns a brace list of string-led pairs into an object. The empty members need an
    // explicit object() because bare braces would become null.
    const nlohmann::json document = {
        {"1BO", {{"2IA", "idfa-0001"}, {"10PX", "1.5"}, {"11PY", "2.5"}, {"12PZ", "-3"}}},
        {"2IO", {{"1PK", {{"1CE", "1"}, {"2PM", items}}}}},
        {"3HO", {{"1HO", heroes}}},
        {"4OO", {{"1QT", quests}, {"2TT", counts}, {"3TE", times}}},
        {"5WO", nlohmann::json::object()},
        {"6AO", nlohmann::json::object()},
        {"7MO", {{"17ED", "31"}}}};
    return document.dump();
}

std::vector<std::uint8_t> Packed(const std::string& text) {
    // compressBound gives the worst-case size for the buffer. compress then overwrites size with
    // the length really used, and the resize cuts the vector to it.
    uLongf size = compressBound(text.size());
    std::vector<std::uint8_t> out(size);
    compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    out.resize(size);
    return out;
}

std::vector<std::unique_ptr<Msg_S_C_Ack_CharInfo>> Chunks(const std::vector<std::uint8_t>& packed) {
    std::vector<std::unique_ptr<Msg_S_C_Ack_CharInfo>> chunks;
    for (std::size_t at = 0; at < packed.size(); at += kChunk) {
        auto msg = std::make_unique<Msg_S_C_Ack_CharInfo>();
        const std::size_t n = std::min(kChunk, packed.size() - at);
        SDBCharInfo& head = msg->sRoleData.m_charData;
        // Taken before the push, so indexes start at 0. Each head also carries its own piece
        // length and the full packed length: 150000 packed bytes would give pieces of 60000, 60000
        // and 30000.
        head.m_nIndex = static_cast<int32_t>(chunks.size());
        head.m_nDataLength = static_cast<uint32_t>(n);
        head.m_nMAXDataLength = static_cast<uint32_t>(packed.size());
        msg->sRoleData.m_nDataInfo.assign(packed.begin() + static_cast<std::ptrdiff_t>(at),
                                          packed.begin() + static_cast<std::ptrdiff_t>(at + n));
        chunks.push_back(std::move(msg));
    }
    return chunks;
}

void BM_ChunksToAppliedBlocks(benchmark::State& state) {
    stage::LogCapture quiet;
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    // The 200 heroes are made as the game makes them.
    CHero::InstallHeroDataRows();
    CharInfo info;
    const std::string text = Text();
    const auto chunks = Chunks(Packed(text));
    CClientData data;
    for (auto _ : state) {
        // Overwritten by each chunk, so only the result of the last one decides. data and info
        // outlive the pass, so every pass begins a new transfer on the state the previous one
        // left.
        bool applied = false;
        for (const auto& chunk : chunks) applied = RoleDataTransfer::Receive(data, *chunk, &info) == RoleDataTransfer::Result::Applied;
        if (!applied) state.SkipWithError("the character was not applied");
        benchmark::DoNotOptimize(info.m_baseinfo);
    }
    // Counts the uncompressed text, as the plain parse below does, so the two rates can be
    // compared directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ChunksToAppliedBlocks)->Unit(benchmark::kMillisecond);

void BM_InflateAndPlainParse(benchmark::State& state) {
    const std::string text = Text();
    const std::vector<std::uint8_t> packed = Packed(text);
    std::vector<std::uint8_t> out(text.size());
    for (auto _ : state) {
        // uncompress reads size as the room available and replaces it with the length produced, so
        // it must be set again in each pass. The parse then stops at that length.
        uLongf size = out.size();
        uncompress(out.data(), &size, packed.data(), packed.size());
        nlohmann::json parsed = nlohmann::json::parse(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(size));
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_InflateAndPlainParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
