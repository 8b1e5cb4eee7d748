// The helpers that the table, XML and resource readers call for every file
// or name: gzip unpacking, file-name normalising, the case-insensitive
// comparison, the XML reader, and a log call that is switched off.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/Helper.h"
#include "Utilites/Text/StringHelper.h"
#include "Utilites/Text/XML.h"

namespace {

std::vector<uint8_t> Gzip(const std::string& text) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // wrapper.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound is asked for after deflateInit2 because it depends on the stream's settings. With
    // that much room, a single Z_FINISH call can write the whole stream.
    std::vector<uint8_t> out(deflateBound(&zs, text.size()));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zs.avail_in = static_cast<uInt>(text.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    // The buffer was sized for the worst case; cut it to the bytes really written.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

std::string TableText(std::size_t rows) {
    std::string text = "id,name,value\n";
    for (std::size_t i = 0; i < rows; ++i) {
        // Row 13 reads 13,Item2944,1|2#3*4, since 13 * 7919 = 102947 and 102947 % 100003 = 2944.
        // The changing names keep the text from being one repeated line.
        text += std::to_string(i) + ",Item" + std::to_string(i * 7919 % 100003) + ",1|2#3*4\n";
    }
    return text;
}

void BM_DecompressData(benchmark::State& state) {
    const std::string text = TableText(static_cast<std::size_t>(state.range(0)));
    const std::vector<uint8_t> packed = Gzip(text);
    for (auto _ : state) {
        auto out = Helper::DecompressData(packed);
        benchmark::DoNotOptimize(out);
    }
    // The rate counts unpacked bytes, not the packed input, so it does not depend on how well the
    // text compresses.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DecompressData)->Arg(1000)->Arg(50000);

void BM_ConvFileName(benchmark::State& state) {
    const std::string name = "Assets\\Res\\Hero\\Mdl_Hero_Sword_01.bundle";
    for (auto _ : state) {
        benchmark::DoNotOptimize(StringHelper::ConvFileName(name));
    }
}
BENCHMARK(BM_ConvFileName);

void BM_Strncmp(benchmark::State& state) {
    // The two names differ only in case, so a case-insensitive comparison finds no early mismatch
    // and has to go through all 21 characters.
    const stage::NullableString a("ComboAttack1.Attack02"), b("comboattack1.attack02");
    for (auto _ : state) {
        benchmark::DoNotOptimize(StringHelper::EngineFunc_Strncmp(a, b));
    }
}
BENCHMARK(BM_Strncmp);

void BM_XmlRead(benchmark::State& state) {
    std::string doc = "<root>";
    // An argument of 1000 gives 2001 elements: the root, and 1000 scenes with one file each. The
    // text is built before the timed loop.
    for (int i = 0; i < state.range(0); ++i) {
        doc += "<scene name=\"s" + std::to_string(i) + "\"><file path=\"a/b/c" + std::to_string(i) +
               ".bundle\"/></scene>";
    }
    doc += "</root>";
    for (auto _ : state) {
        auto r = XML::Read(doc);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_XmlRead)->Arg(1000);

void BM_LogSwitchedOff(benchmark::State& state) {
    DebugCustom::EnableLog = false;
    for (auto _ : state) {
        DebugCustom::Log("a message nobody sees");
    }
    // EnableLog is static and outlives this function, so the defaults are put back for whatever
    // runs next.
    DebugCustom::ResetToDefaults();
}
BENCHMARK(BM_LogSwitchedOff);

}  // namespace

BENCHMARK_MAIN();
