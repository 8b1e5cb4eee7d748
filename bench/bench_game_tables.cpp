// Loading the game's configuration tables through their classes (_Load with
// every derived field, index and hook) against the bare CsvEx parse of the
// same texts. Sizes are those of the shipped tables: Item 5,000 rows,
// SkillInfo 3,000, Quest 6,000, Monster 3,000, the others 200. Both report
// MB/s of CSV text; "x_parse" is how many times the parse's time the load
// takes, measured in the same run.

#include "HaldenEngine/Config/CsvEx.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "TervaloUtil/TableCore/TableFixture.h"
#include "TervaloUtil/Tables/AllTableDefines.h"
#include "Utilites/Logging/DebugCustom.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

int RowsOf(std::string_view csvName) {
    if (csvName == "csv/Item") return 5000;
    if (csvName == "csv/SkillInfo") return 3000;
    if (csvName == "csv/Quest") return 6000;
    if (csvName == "csv/Monster") return 3000;
    return 200;
}

struct Text {
    const TableSchema* schema;
    std::vector<std::uint8_t> bytes;
};

// Every game table of a number this build describes, its samples in every row.
const std::vector<Text>& Texts() {
    static const std::vector<Text> texts = [] {
        std::vector<Text> out;
        for (const TableSchema* s : AllTableDefines::DescribedSchemas()) {
            TableFixture f(*s);
            std::vector<std::string> keys;
            const int rows = RowsOf(s->csvName);
            for (int r = 0; r < rows; ++r) {
                std::vector<std::pair<std::string_view, std::string_view>> row;
                keys.push_back(std::to_string(r + 1));
                for (const TableColumn& c : s->columns) {
                    row.emplace_back(c.field, c.index == s->keyColumn ? std::string_view(keys.back()) : c.sample);
                }
                f.Row(row);
            }
            out.push_back({s, f.Bytes()});
        }
        return out;
    }();
    return texts;
}

double Megabytes() {
    std::size_t bytes = 0;
    for (const Text& t : Texts()) bytes += t.bytes.size();
    return static_cast<double>(bytes) / 1e6;
}

void LoadAll() {
    for (const Text& t : Texts()) {
        const auto table = t.schema->create();
        benchmark::DoNotOptimize(table->Load(t.bytes, stage::TextEncoding::Utf8, t.schema->csvName));
    }
}

void ParseAll() {
    for (const Text& t : Texts()) {
        CsvEx csv;
        benchmark::DoNotOptimize(csv.LoadBytes(t.bytes, stage::TextEncoding::Utf8));
    }
}

double Seconds(void (*run)()) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_GameTablesLoad(benchmark::State& state) {
    DebugCustom::EnableLogError = false;  // text samples in hand-parsed columns
    const double mb = Megabytes();
    double load = 0, parse = 0;
    for (auto _ : state) {
        load += Seconds(LoadAll);
        state.PauseTiming();
        parse += Seconds(ParseAll);
        state.ResumeTiming();
    }
    state.counters["MB/s"] = benchmark::Counter(mb * static_cast<double>(state.iterations()) / load);
    state.counters["parse_MB/s"] = benchmark::Counter(mb * static_cast<double>(state.iterations()) / parse);
    state.counters["x_parse"] = load / parse;
    state.counters["tables"] = static_cast<double>(Texts().size());
}
BENCHMARK(BM_GameTablesLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
