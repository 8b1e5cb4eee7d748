// The checks every received body passes before it is parsed: the JSON syntax
// scan and the UTF-8 validity check, over bodies shaped like the server's
// (short keys, many small records), in ASCII and with CJK member texts.

#include <benchmark/benchmark.h>

#include <string>

#include "Stage/runtime/Utf8.h"
#include "Utilites/Json/JsonHelper.h"

namespace {

// A reply of 40 records of nine members; `text` is the value of the name
// member of each record.
std::string Body(const std::string& text) {
    std::string body = R"({"1MD":"404","2NP":"0","3LS":[)";
    for (int i = 0; i < 40; ++i) {
        if (i > 0) body += ',';
        body += R"({"J1":"12.5","J2":"0","J3":"-7.25","J4":")" + std::to_string(i) + R"(","J5":")" + text +
                R"(","J6":"0","J7":")" + std::to_string(1000 + i) + R"(","J8":"1","J9":"90"})";
    }
    body += "]}";
    return body;
}

const std::string& AsciiBody() {
    static const std::string body = Body("Wandering swordsman of the east");
    return body;
}

const std::string& CjkBody() {
    // Seven CJK ideographs and one supplementary character.
    static const std::string body =
        Body("\xE4\xB8\x9C\xE6\x96\xB9\xE7\x9A\x84\xE6\xB5\xAA\xE5\xAE\xA2\xE5\x89\x91\xE5\xAE\xA2\xF0\xA0\x80\x80");
    return body;
}

void Run(benchmark::State& state, const std::string& body, bool (*check)(std::string_view)) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(check(body));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

bool IsJson(std::string_view text) { return JsonHelper::IsJson(text); }

void BM_IsJsonAscii(benchmark::State& state) { Run(state, AsciiBody(), IsJson); }
void BM_IsJsonCjk(benchmark::State& state) { Run(state, CjkBody(), IsJson); }
void BM_IsValidUtf8Ascii(benchmark::State& state) { Run(state, AsciiBody(), stage::IsValidUtf8); }
void BM_IsValidUtf8Cjk(benchmark::State& state) { Run(state, CjkBody(), stage::IsValidUtf8); }

BENCHMARK(BM_IsJsonAscii);
BENCHMARK(BM_IsJsonCjk);
BENCHMARK(BM_IsValidUtf8Ascii);
BENCHMARK(BM_IsValidUtf8Cjk);

}  // namespace

BENCHMARK_MAIN();
