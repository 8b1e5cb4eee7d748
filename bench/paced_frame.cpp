// The paced frame beside the unpaced one: what a frame costs when the client
// sleeps between frames (30 and 200 a second, as a running game and a load
// test pace it) against the same frame run back to back (--rate 0).
//
// The client cases start `tervalo` as bench_client_frame does (the bundled
// content, the scripted game server beside it, a fresh data folder), at the
// login state, in the world, in the town with its elements from the server
// and in the woods among their monsters (played to as the steady run plays
// them, on the fight character), and report the client's microseconds per steady frame;
// `times_unpaced` is the paced figure over the unpaced one of the same state
// (run first). The in-process frames of the woods with 1 to 300 monsters and
// of the town, paced and unpaced, are in paced_woods and town_buttons.
//
// A paced frame's time after a sleep is the frame's work plus the reload of
// every line the sleep lost: on a shared or virtual machine 33 ms away from
// the core leaves even a 64 KB working set cold (see the walk cases), so the
// slept figure measures the machine's caches as much as the frame. The
// `_spin` cases run the same rate waiting by spinning (--spin-wait): the same
// clock deltas and fixed steps a frame, the caches as the last frame left
// them, so their `times_unpaced` is the frame's own work at the game's rate
// over the unpaced frame's.
//
// The walk cases say what a paced frame's working set costs on this machine:
// one pass over a working set of the given size (from 2 KB, the 32 lines a
// slept frame could reload at five times an idle frame's unpaced cost),
// scattered as the frame's
// objects are (one cache line in each, visited in a shuffled order), run
// back to back, after a 33 ms sleep (the pause of a 30 Hz frame), and after
// the caches were evicted by a sweep over 64 MB. `ns_per_line` is the pass
// over the lines it touched. A client frame's paced minus unpaced time over
// the cold `ns_per_line` gives the scattered lines it reloads each frame:
// `cold_lines` in the paced client cases, taken from the 4 MB walk: the
// distinct lines (code and data) a frame touches, which the frame's work
// cannot make fewer than. tools/frame_lines.py counts the same lines
// exactly, code and data apart, in a cache simulation of the real client
// whose caches are emptied in every sleep: the estimate's check.

#include "ClientRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <numeric>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The client's steady frame in microseconds at a state and rate, or a
// negative number when it reported none.
double ClientFrameUs(const std::string& until, const std::string& rate) {
    // The woods are played to on a character of their own.
    const bool woods = until.find("steady_woods.play") != std::string::npos;
    const std::string log = clientrun::RunClient(until + " --rate " + rate + " --stay 4 --measure-frames",
                                                 woods ? clientrun::WoodsFolder() : clientrun::PeerFolder());
    const std::regex steady("steady frames: ([0-9]+) frames, [^,]+, ([0-9.]+) us a frame");
    std::smatch m;
    if (!std::regex_search(log, m, steady)) return -1.0;
    return std::stod(m[2]);
}

// The unpaced figure of each state, measured once.
std::map<std::string, double>& Unpaced() {
    static std::map<std::string, double> figures;
    return figures;
}

// The cold cost of one scattered line, from the 4 MB walk after eviction.
double& ColdNsPerLine() {
    static double ns = 0.0;
    return ns;
}

void ClientFrame(benchmark::State& state, const std::string& until, const char* rate) {
    for (auto _ : state) {
        const double us = ClientFrameUs(until, rate);
        if (us < 0.0) {
            state.SkipWithError("the client did not report its steady frames (a sanitizer build counts nothing)");
            return;
        }
        state.SetIterationTime(us * 1.0e-6);
        if (std::string_view(rate) == "0") {
            Unpaced()[until] = us;
            continue;
        }
        const auto unpaced = Unpaced().find(until);
        if (unpaced == Unpaced().end() || unpaced->second <= 0.0) continue;
        // The unpaced time beside the paced one, so that each line of the
        // report holds both figures and the lines estimate from them.
        state.counters["unpaced_us"] = unpaced->second;
        state.counters["times_unpaced"] = us / unpaced->second;
        // Only a slept frame reloads what it touches; a spinning one finds
        // its lines where the last frame left them.
        const bool slept = std::string_view(rate).find("--spin-wait") == std::string_view::npos;
        if (slept && ColdNsPerLine() > 0.0) {
            state.counters["cold_lines"] = std::max(0.0, us - unpaced->second) * 1000.0 / ColdNsPerLine();
        }
    }
}

constexpr std::size_t kLine = 64;

// A working set of scattered lines: each line holds the index of the next
// in a shuffled cycle, so every step is a dependent load the prefetcher
// cannot guess.
class Walk {
public:
    explicit Walk(std::size_t bytes) : lines_(std::max<std::size_t>(bytes / kLine, 2)) {
        std::vector<std::uint32_t> order(lines_.size());
        std::iota(order.begin(), order.end(), 0u);
        std::shuffle(order.begin() + 1, order.end(), std::mt19937(203));
        for (std::size_t k = 0; k < order.size(); ++k) lines_[order[k]].next = order[(k + 1) % order.size()];
    }

    std::uint32_t Pass() const {
        std::uint32_t at = 0;
        for (std::size_t k = 0; k < lines_.size(); ++k) at = lines_[at].next;
        return at;
    }

    std::size_t Lines() const { return lines_.size(); }

private:
    struct alignas(kLine) Line {
        std::uint32_t next = 0;
    };
    std::vector<Line> lines_;
};

// A sweep over more than any cache holds, writing so that the walk's lines
// are evicted from every level.
void EvictCaches() {
    static std::vector<std::uint8_t> sweep(64u << 20);
    for (std::size_t i = 0; i < sweep.size(); i += kLine) sweep[i] = static_cast<std::uint8_t>(sweep[i] + 1);
    benchmark::DoNotOptimize(sweep.data());
}

// One pass as the iteration's time; its seconds.
double TimedPass(benchmark::State& state, const Walk& walk) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(walk.Pass());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    return took.count();
}

enum class Before { Nothing = 0, Sleep = 1, Eviction = 2 };

void BM_WorkingSetWalk(benchmark::State& state) {
    const Walk walk(static_cast<std::size_t>(state.range(0)) * 1024);
    const auto before = static_cast<Before>(state.range(1));
    benchmark::DoNotOptimize(walk.Pass());
    double total = 0.0;
    for (auto _ : state) {
        if (before == Before::Sleep) {
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        } else if (before == Before::Eviction) {
            EvictCaches();
        }
        total += TimedPass(state, walk);
    }
    state.counters["lines"] = static_cast<double>(walk.Lines());
    state.counters["ns_per_line"] =
        total * 1.0e9 / static_cast<double>(state.iterations()) / static_cast<double>(walk.Lines());
}

// The cold cost per line that the client cases divide by, measured once
// before them (the registered walks run after the client cases).
void BM_ColdLineCost(benchmark::State& state) {
    const Walk walk(4u << 20);
    double total = 0.0;
    for (auto _ : state) {
        EvictCaches();
        total += TimedPass(state, walk);
    }
    ColdNsPerLine() = total * 1.0e9 / static_cast<double>(state.iterations()) / static_cast<double>(walk.Lines());
    state.counters["ns_per_line"] = ColdNsPerLine();
}

constexpr const char* kLogin = "--until-state login";
constexpr const char* kWorld = "--auto-login --until-state enter-world";
constexpr const char* kTown = "--auto-login --until-state town";
// The woods as the steady run plays them: the road to the exploration map,
// then the stay among its monsters.
const std::string kWoods = "--play " + clientrun::Quoted((clientrun::kSource / "tests/fixtures/steady_woods.play").string());

}  // namespace

BENCHMARK(BM_ColdLineCost)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
// Each state unpaced first: the paced cases compare with it.
BENCHMARK_CAPTURE(ClientFrame, login_unpaced, kLogin, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, login_200hz, kLogin, "200")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, login_30hz, kLogin, "30")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, login_30hz_spin, kLogin, "30 --spin-wait")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, world_unpaced, kWorld, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, world_200hz, kWorld, "200")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, world_30hz, kWorld, "30")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, world_30hz_spin, kWorld, "30 --spin-wait")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, town_unpaced, kTown, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, town_30hz, kTown, "30")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, town_30hz_spin, kTown, "30 --spin-wait")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, woods_unpaced, kWoods, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, woods_30hz, kWoods, "30")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, woods_30hz_spin, kWoods, "30 --spin-wait")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);
// before: 0 back to back, 1 after a 33 ms sleep, 2 after the caches' eviction.
BENCHMARK(BM_WorkingSetWalk)
    ->ArgNames({"kb", "before"})
    ->ArgsProduct({{2, 64, 512, 4096}, {0, 1, 2}})
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    clientrun::RemoveFolders();
    return 0;
}
