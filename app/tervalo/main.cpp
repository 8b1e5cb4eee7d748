// The headless client: sets up logging and the singleton registry, then runs
// the frame passes at a fixed rate.
#include <CLI/CLI.hpp>

#include <csignal>

#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/core/LogSink.h"
#include "Utilites/SingletonManager.h"
#include "app/tervalo/ClientApp.h"

namespace {

extern "C" void OnStopSignal(int) { ClientApp::RequestStop(); }

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"tervalo: the headless game client"};
    ClientOptions options;
    std::int64_t frames = 0;
    double seconds = 0.0;
    cli.add_option("--content", options.contentDir, "folder of the bundled content")->capture_default_str();
    // The ranges are checked by ClientApp::Run, which says what is wrong.
    auto* framesOpt = cli.add_option("--frames", frames, "stop after this many frames");
    auto* secondsOpt = cli.add_option("--seconds", seconds, "stop after this many seconds of real time");
    cli.add_option("--rate", options.rate, "frames per second; 0 runs frames without pause")
        ->capture_default_str();
    cli.add_option("--data-dir", options.dataDir,
                   "persistent data folder (default $XDG_DATA_HOME/Tervalo or ~/.local/share/Tervalo)");
    cli.add_option("--log-file", options.logFile, "also write the log to this file");
    cli.add_flag("--quiet", options.quiet, "only errors on standard error");
    cli.footer(
        "Without --frames or --seconds the client runs 3 seconds' worth of frames. "
        "With both it stops at whichever comes first.");
    CLI11_PARSE(cli, argc, argv);
    if (*framesOpt) options.frames = frames;
    if (*secondsOpt) options.seconds = seconds;

    stage::LogSinkOptions logOptions;
    logOptions.quiet = options.quiet;
    logOptions.filePath = options.logFile;
    stage::LogSink::Configure(logOptions);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    // The resources advance in the registry's tail slots of every pass; the
    // managers register as the game's start-up comes to exist.
    SingletonManager& registry = SingletonManager::GetInstance();
    ResourceManagerFactory::InstallFrameHooks();
    ClientApp::FramePasses passes{
        [&registry](float t, float dt) { registry.SingletonsBeforeUpdate(t, dt); },
        [&registry](float t, float dt) { registry.SingletonsUpdate(t, dt); },
        [&registry](float t, float dt) { registry.SingletonAfterUpdate(t, dt); },
    };
    ClientApp app(options, std::move(passes));
    int code = app.Run();
    stage::LogSink::Flush();
    return code;
}
