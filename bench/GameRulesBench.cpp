// Start-up cost of the game rules: reading the complete Common.xml fixture,
// and checking a player-chosen name against a banned-word list of the size
// such lists reach (a few thousand entries, a few with invisible characters).

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/UndueWordXML.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string FixtureText() {
    // The build passes absolute source paths, so the fixture is found beside this file's folder.
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/Common.xml";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_CommonXMLLoadFixture(benchmark::State& state) {
    const stage::NullableString text(FixtureText());
    for (auto _ : state) {
        CommonXML rules;
        rules.LoadXML(text);
        benchmark::DoNotOptimize(rules.m_nReliveDiamond);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.Value().size()));
}
BENCHMARK(BM_CommonXMLLoadFixture);

void BM_BannedWordCheck(benchmark::State& state) {
    std::string xml = "<words>";
    for (int i = 0; i < 3000; ++i) {
        xml += "<word str=\"w" + std::to_string(i) + (i % 100 == 0 ? "&#x200B;x" : "") + "\"/>";
    }
    xml += "</words>";
    UndueWordXML words;
    words.LoadXML(xml);
    const std::string name = "\xE6\x9D\x8E\xE7\x99\xBD\xE2\x80\x8B" "hero";
    for (auto _ : state) benchmark::DoNotOptimize(words.CheckCharInLow(name));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 3000);
}
BENCHMARK(BM_BannedWordCheck);

}  // namespace

BENCHMARK_MAIN();
