// Loading a generated string table of 50,000 rows through its table class
// (cells parsed, rows built, keyed and post-processed, cells dropped), in
// rows per second, against the bare CsvEx parse of the same text. The ratio
// of the two ("x_parse", the best of ten of each, taken in turns) is
// measured in the same run. A generated skill table of 5,000 rows, with its
// compound cells and state-name hashes, is loaded the same way.

#include "HaldenEngine/Config/CsvEx.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "Utilites/Logging/DebugCustom.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace {

constexpr int kRows = 50000;

const std::string& StringTableText() {
    static const std::string text = [] {
        std::string t = "编号,枚举,文本,旧文本\nm_nID,m_strEnumType,m_strInfo,m_strInfoES\nint,string,string,string\n";
        static const char* kWords[] = {"获得", "{0}", "个", "剑", "内力", "不足", "\\n", "Heal", "提示", "，"};
        std::uint32_t x = 0x9E3779B9u;
        auto next = [&x] { return x = x * 1664525u + 1013904223u; };
        for (int r = 1; r <= kRows; ++r) {
            t += std::to_string(r);
            t += r <= 1270 ? ",Quality1|名," : ",,";
            for (int w = 0, n = 3 + static_cast<int>(next() % 12); w < n; ++w) t += kWords[next() % 10];
            t += ',';
            t += kWords[next() % 10];
            t += '\n';
        }
        return t;
    }();
    return text;
}

constexpr int kSkillRows = 5000;

const std::string& SkillTableText() {
    static const std::string text = [] {
        CSkillTableFixture f;
        for (int r = 1; r <= kSkillRows; ++r) {
            const std::string id = std::to_string(r);
            const std::string actions = std::to_string(100 + r % 50) + "|" + std::to_string(200 + r % 7);
            f.Row({{"m_nID", id}, {"m_strName", "技能" + id}, {"m_strType", r % 3 ? "WaiGong" : "XinFa"},
                   {"m_strChildType", r % 2 ? "JianFa|剑法" : "DaoFa|刀法"}, {"m_strChildShow", "剑法"},
                   {"m_strBufferType", "Damage"}, {"m_strAddStatuMe", "1001*50"}, {"m_bCanLearn", "true"},
                   {"m_strLearnNeedPro1", "1*10|2*20"}, {"m_strKeZhiSkill", "7*0.5|8*2"}, {"m_strAddPro", "3*10|4*5"},
                   {"m_strStrengthenSkill", "202#3~1.5*4~2"}, {"m_nMoneyRate", "5"}, {"m_nSilverRate", "7"},
                   {"m_strSpeWeaponAddDam", "5*0*30"}, {"m_strAction", actions}, {"m_fSpeed", "1.25"}});
        }
        return f.Text();
    }();
    return text;
}

std::span<const std::uint8_t> Bytes(const std::string& s) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

void LoadTable() {
    CStringTable table;
    table.Load(Bytes(StringTableText()), stage::TextEncoding::Utf8, "csv/String");
    benchmark::DoNotOptimize(table.m_lst.size());
}

void ParseOnly() {
    CsvEx csv;
    csv.LoadBytes(Bytes(StringTableText()), stage::TextEncoding::Utf8);
    benchmark::DoNotOptimize(csv.GetRows());
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best time of each, the two taken in turns, so that a busy machine
// slows both alike and the ratio stays meaningful.
struct BestTimes {
    double parse = 1e9;
    double load = 1e9;
};

BestTimes BestOf(int reps) {
    BestTimes best;
    for (int i = 0; i < reps; ++i) {
        best.parse = std::min(best.parse, Seconds(ParseOnly));
        best.load = std::min(best.load, Seconds(LoadTable));
    }
    return best;
}

}  // namespace

static void BM_CsvExParseOnly(benchmark::State& state) {
    for (auto _ : state) ParseOnly();
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CsvExParseOnly)->Unit(benchmark::kMillisecond);

static void BM_StringTableLoad(benchmark::State& state) {
    DebugCustom::EnableLog = false;
    for (auto _ : state) LoadTable();
    state.SetItemsProcessed(state.iterations() * kRows);
    const BestTimes best = BestOf(10);
    state.counters["x_parse"] = best.load / best.parse;
    state.counters["parse_ms"] = best.parse * 1e3;
    state.counters["load_ms"] = best.load * 1e3;
    state.counters["text_MB"] = static_cast<double>(StringTableText().size()) / 1e6;
    DebugCustom::EnableLog = true;
}
BENCHMARK(BM_StringTableLoad)->Unit(benchmark::kMillisecond);

static void BM_SkillTableLoad(benchmark::State& state) {
    DebugCustom::EnableLog = false;
    for (auto _ : state) {
        CSkillTable table;
        table.Load(Bytes(SkillTableText()), stage::TextEncoding::Utf8, "csv/Skill");
        benchmark::DoNotOptimize(table.m_lst.size());
    }
    state.SetItemsProcessed(state.iterations() * kSkillRows);
    state.counters["text_MB"] = static_cast<double>(SkillTableText().size()) / 1e6;
    DebugCustom::EnableLog = true;
}
BENCHMARK(BM_SkillTableLoad)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
