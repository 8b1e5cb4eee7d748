// The download cache on a bundle-sized entry: keeping a fresh copy (digest,
// temporary file, rename) and serving it again (read and digest check), the
// work a cached download adds to one frame.

#include "Stage/net/DownloadCache.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() / ("tervalo-cache-bench-" + std::to_string(::getpid()));
}

std::vector<std::uint8_t> Body(std::size_t n) {
    std::vector<std::uint8_t> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return b;
}

void BM_CacheStore(benchmark::State& state) {
    stage::DownloadCache cache(Folder());
    const std::vector<std::uint8_t> body = Body(static_cast<std::size_t>(state.range(0)));
    std::int32_t version = 0;
    for (auto _ : state) benchmark::DoNotOptimize(cache.Store("mdl_bench.bundle", ++version, body));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    cache.Clear();
}
BENCHMARK(BM_CacheStore)->Arg(64 << 10)->Arg(4 << 20);

void BM_CacheRead(benchmark::State& state) {
    stage::DownloadCache cache(Folder());
    cache.Store("mdl_bench.bundle", 1, Body(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(cache.Read("mdl_bench.bundle", 1));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    cache.Clear();
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
}
BENCHMARK(BM_CacheRead)->Arg(64 << 10)->Arg(4 << 20);

}  // namespace
BENCHMARK_MAIN();
