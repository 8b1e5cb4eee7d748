// The real client's frame: `tervalo` itself, started as the run command
// starts it (the bundled content, the scripted game server of
// app/gamepeer/world_peer.txt beside it, a fresh data folder), staying in
// the login state or, with --auto-login, in the world. The client measures
// the frames of the stay's second half (--measure-frames: the main thread's
// heap allocations and the time of each frame) and the benchmark reports
// its figures: the time is the client's microseconds per steady frame,
// `allocs_per_frame` must be 0. The extra-component cases add components
// without hooks (the frame must not grow) and with a frame hook (it grows
// linearly). The start-up cases report the seconds from the start to the
// login state (the client's summary) at the default rate and unlimited.
//
// `reference_us` beside each frame figure is the frame before the passes
// followed the work (210 us at the login state, 242 us in the world);
// `bound_us` is what it must stay within (30 and 40 us). The frames are
// paced at 200 a second, as a running game's are, except the unpaced cases.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <regex>
#include <string>

#include "ClientRun.h"

namespace {

namespace fs = std::filesystem;
using clientrun::PeerFolder;
using clientrun::RunClient;

// The client's frame at a state, with extra components.
void ClientFrame(benchmark::State& state, const char* until, int idle, int hooked, double referenceUs, double boundUs,
                 const char* rate = "200") {
    const std::regex steady("steady frames: ([0-9]+) frames, ([0-9]+) allocations, ([0-9.]+) us a frame");
    for (auto _ : state) {
        const std::string log = RunClient(std::string(until) + " --rate " + rate + " --stay 3 --measure-frames" +
                                          " --extra-components " + std::to_string(idle) + " --extra-frame-hooks " +
                                          std::to_string(hooked));
        std::smatch m;
        if (!std::regex_search(log, m, steady)) {
            state.SkipWithError("the client did not report its steady frames (a sanitizer build counts nothing)");
            return;
        }
        const double frames = std::stod(m[1]);
        state.SetIterationTime(std::stod(m[3]) * 1.0e-6);
        state.counters["frames"] = frames;
        state.counters["allocs_per_frame"] = std::stod(m[2]) / frames;
        state.counters["reference_us"] = referenceUs;
        state.counters["bound_us"] = boundUs;
    }
}

void StartupToLogin(benchmark::State& state, const char* rate) {
    const std::regex summary("summary: state eLogin, UILoadStep 3, ([0-9]+) frames, ([0-9.]+) s");
    for (auto _ : state) {
        std::smatch m;
        const std::string log = RunClient(std::string("--until-state login --rate ") + rate);
        if (!std::regex_search(log, m, summary)) {
            state.SkipWithError("the client did not reach the login state");
            return;
        }
        state.SetIterationTime(std::stod(m[2]));
        state.counters["frames"] = std::stod(m[1]);
    }
}

constexpr const char* kLogin = "--until-state login";
constexpr const char* kWorld = "--auto-login --until-state enter-world";

}  // namespace

BENCHMARK_CAPTURE(ClientFrame, login, kLogin, 0, 0, 210.0, 30.0)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, login_100_idle, kLogin, 100, 0, 210.0, 30.0)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, login_1000_idle, kLogin, 1000, 0, 210.0, 30.0)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, login_100_hooked, kLogin, 0, 100, 210.0, 30.0)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, world, kWorld, 0, 0, 242.0, 40.0)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, world_100_idle, kWorld, 100, 0, 242.0, 40.0)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, world_1000_idle, kWorld, 1000, 0, 242.0, 40.0)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, world_100_hooked, kWorld, 0, 100, 242.0, 40.0)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
// Unpaced (--rate 0): the frame's own work, without the caches that the
// pause between paced frames lets the machine's other processes empty.
BENCHMARK_CAPTURE(ClientFrame, login_unpaced, kLogin, 0, 0, 210.0, 30.0, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, world_unpaced, kWorld, 0, 0, 242.0, 40.0, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, login_unpaced_100_idle, kLogin, 100, 0, 210.0, 30.0, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, login_unpaced_1000_idle, kLogin, 1000, 0, 210.0, 30.0, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, login_unpaced_100_hooked, kLogin, 0, 100, 210.0, 30.0, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, world_unpaced_100_idle, kWorld, 100, 0, 242.0, 40.0, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, world_unpaced_1000_idle, kWorld, 1000, 0, 242.0, 40.0, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClientFrame, world_unpaced_100_hooked, kWorld, 0, 100, 242.0, 40.0, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
// The start-up to the login state: the reference is 7.7 s at the default
// rate (30 frames a second) and 0.24 s unlimited. At the default rate the
// frames set the pace: a resource manager hands over one load callback a
// frame, so the game UI's 101 screens take 101 frames (3.4 s at 30 a
// second), and the launcher's files, each asked for when the one before it
// has come back, two or three frames each.
BENCHMARK_CAPTURE(StartupToLogin, default_rate, "30")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupToLogin, unlimited, "0")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(PeerFolder(), ec);
    return 0;
}
