// Throughput of the per-entry work of the pack readers and the message layer:
// deciphering a pack body with the kept transforms, digesting a save body and
// checking a received JSON body.

#include "Utilites/Crypto/AESHelper.h"
#include "Utilites/Crypto/HashHelper.h"
#include "Utilites/Json/JsonHelper.h"

#include <benchmark/benchmark.h>

#include <vector>

// Times decryption, an MD5 digest and a JSON syntax check over bodies prepared before each timed
// loop. The cipher text comes from the matching encrypt call with the same flag, so only the
// decrypt side is measured. Decryption and digest take their body size from the benchmark
// argument, and decryption counts plain bytes rather than cipher bytes.
static void BM_AESDecrypToBytes(benchmark::State& state) {
    const std::vector<std::uint8_t> plain(static_cast<std::size_t>(state.range(0)), 0x5A);
    const std::vector<std::uint8_t> cipher = AESHelper::AESEncryptBytes(plain, true);
    for (auto _ : state) {
        auto out = AESHelper::AESDecrypToBytes(cipher, static_cast<int>(cipher.size()), true, "");
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AESDecrypToBytes)->Arg(256)->Arg(64 * 1024);

static void BM_GetMD5(benchmark::State& state) {
    const std::vector<std::uint8_t> body(static_cast<std::size_t>(state.range(0)), 0x33);
    for (auto _ : state) {
        benchmark::DoNotOptimize(HashHelper::GetMD5(std::span<const std::uint8_t>(body)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_GetMD5)->Arg(64 * 1024);

static void BM_IsJson(benchmark::State& state) {
    std::string body = "{\"1MD\":\"404\",\"2LT\":[";
    for (int i = 0; i < 200; ++i) {
        body += "{\"1ID\":\"" + std::to_string(i) + "\",\"2NE\":\"name\"},";
    }
    // Each of the 200 records ends in a comma, so the empty object closes the list validly as
    // element 201.
    body += "{}]}";
    // A refused body could end the scan early and give a meaningless rate, so it is tested once
    // before timing.
    if (!JsonHelper::IsJson(body)) {
        state.SkipWithError("the sample body is refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonHelper::IsJson(body));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_IsJson);

BENCHMARK_MAIN();
