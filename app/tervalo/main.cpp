// The headless client: sets up logging and the platform, reads the root
// script's settings, then runs the start scene's frames at a fixed rate.
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SceneScripts/GameComposition.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/runtime/DateTime.h"
#include "Stage/scene/World.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Utilites/Core/SeamRegistry.h"
#include "Utilites/Logging/DebugCustom.h"
#include "app/tervalo/AutoLogin.h"
#include "app/tervalo/ClientApp.h"
#include "app/tervalo/ClientStartup.h"
#include "app/tervalo/DeveloperEntries.h"
#include "app/tervalo/FrameMeter.h"
#include "app/tervalo/GameStateNames.h"
#include "app/tervalo/PlayRun.h"
#include "app/ProgramLine.h"

namespace {

// Runs in signal context, between any two instructions of the program, so it only passes the
// request on; logging, allocating or locking has no place here. C linkage is what std::signal
// portably expects of a handler.
extern "C" void OnStopSignal(int) { ClientApp::RequestStop(); }

// Not a game state: reached when the login road has brought the main role
// into the loaded scene of its map.
constexpr const char* kEnterWorldState = "enter-world";
// World entry, then the server's elements of the town's map handled.
constexpr const char* kTownState = "town";

// The seam report: the game's composition as the root script runs it at
// start-up, then one line a seam on standard output.
int PrintSeams() {
    // Configured before the composition is installed, so that whatever Install logs already meets
    // the quiet setting. The report itself bypasses the log and goes straight to standard output.
    stage::LogSinkOptions logOptions;
    logOptions.quiet = true;
    stage::LogSink::Configure(logOptions);
    GameComposition::Install();
    std::fputs(SeamRegistry::Instance().ReportText().c_str(), stdout);
    // A creature's state holds the creature: ending each one breaks that
    // ring, so nothing outlives the run unreleased.
    GamePlayerMgr::GetInstance().CleanUp(false);
    GameHeroPhotoMgr& photos = GameHeroPhotoMgr::GetInstance();
    // The loop walks a copy, so RemovePhoto may change the manager's own collection without
    // invalidating the iteration. Photos() is called twice, for the begin and the end, and must
    // give the same container both times.
    for (const auto& photo : std::vector(photos.Photos().begin(), photos.Photos().end())) photos.RemovePhoto(photo);
    GamePlayerMgr::ResetInstance();
    stage::LogSink::Flush();
    return 0;
}

// --clock: the wall clock reads the given instant at start-up and moves with
// the steady clock from there.
bool StartClockAt(const std::string& text) {
    // The text is read as UTC, to match SetUtcClock below; read as local time, the clock would
    // start off by the machine's zone offset.
    const auto start = stage::DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss", stage::DateTimeKind::Utc);
    if (!start) {
        std::fprintf(stderr, "tervalo: --clock wants \"yyyy-MM-dd HH:mm:ss\", not \"%s\"\n", text.c_str());
        return false;
    }
    // Taken once, as the zero point of all later readings. The steady clock never runs backwards,
    // so a change of the system's time during the run does not move the game's clock.
    const auto origin = std::chrono::steady_clock::now();
    // Both values are captured by copy because the function handed over is called long after this
    // one has returned.
    stage::DateTime::SetUtcClock([ticks = start->Ticks(), origin] {
        const auto elapsed = std::chrono::steady_clock::now() - origin;
        // A tick is 100 nanoseconds, hence the division: 1.5 seconds after the origin is
        // 1,500,000,000 ns, which adds 15,000,000 ticks. The integer division drops any part
        // smaller than one tick.
        return ticks + std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100;
    });
    return true;
}

}  // namespace

// Parses the options, refuses combinations that cannot work, wires the helpers into the app as
// callbacks, runs it and then tears the players down. Options refused here give exit code 2; a run
// that ended with 0 still becomes 1 when the start-up's report is negative.
int main(int argc, char** argv) {
    CLI::App cli{"tervalo: the headless game client"};
    // The options below are bound to these fields by reference and filled in only by
    // program::Parse. The defaults shown in the help are read as each option is added, so they
    // must already stand in the fields at that point.
    ClientOptions options;
    // The limits go into plain locals first and are copied into the options only when given on the
    // command line. That keeps an absent limit apart from one given as 0.
    std::int64_t frames = 0;
    double seconds = 0.0;
    bool noLauncher = false;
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
    cli.add_option("--file-server", options.fileServer,
                   "the file server: an address (http://host:port or https://...), or a folder served on the "
                   "loopback address (default: the content folder's fileserver)");
    cli.add_option("--file-server-ip", options.fileServerIP,
                   "the file server's numeric address, tried when the address fails (default: the same)");
    cli.add_option("--package", options.packageDir, "the app package folder (default: the content folder)");
    cli.add_option("--cache-dir", options.cacheDir,
                   "temporary cache folder, which holds the download cache (default $XDG_CACHE_HOME/Tervalo or "
                   "~/.cache/Tervalo)");
    cli.add_option("--settings", options.settingsFile,
                   "settings file over the content's Game.settings: the root script's settings by field name "
                   "and the ciphers' keys Cipher.GeneralKey, Cipher.FileKey, Cipher.IV (a JSON object or "
                   "key=value lines)");
    cli.add_flag("--offline", options.offline, "the network check answers that the internet is not reachable");
    cli.add_flag("--no-launcher", noLauncher,
                 "run the frame passes without the launcher and its file server: the load chain then never "
                 "gets its package, so the game stays in its first state (with --until-state, --auto-login "
                 "or --play it is refused)");
    int loginPort = 0;
    cli.add_option("--login-server", options.loginServer,
                   "the game server whose control reply starts the game (the LoginServer setting)");
    auto* loginPortOpt = cli.add_option("--login-port", loginPort, "its port, 1 to 65535 (the LoginServerPort setting)");
    cli.add_flag("--assume-control-reply", options.assumeControlReply,
                 "development: start as if the server's control reply had come (the AssumeControlReply setting)");
    cli.add_flag("--developer", options.developer,
                 "development: turn the developer tools on (the DeveloperTools setting, also settable in the "
                 "--settings file; off by default)");
    // Shared by the help of the developer options. Each help text starts as a std::string because
    // two plain character pointers cannot be joined with +.
    const char* const devRefused = " (refused with exit code 2 unless the developer setting is on)";
    cli.add_option("--dev-command", options.devCommands,
                   std::string("development: a console line (\"#...\" to the server, \"/...\" on the client), run in "
                               "order once the main role exists; repeatable") + devRefused);
    cli.add_flag("--dev-console", options.devConsole,
                 std::string("development: console lines read from standard input, one a frame") + devRefused);
    cli.add_flag("--dev-send-default", options.devSendDefault,
                 std::string("development: the main role's default developer command once it exists") + devRefused);
    cli.add_option("--dev-scene", options.devScene,
                   std::string("development: a scene document loaded into the world after the start-up") +
                       devRefused);
    cli.add_option("--dev-call", options.devCalls,
                   std::string("development: NODE:Component.Method, an operation called by name once the "
                               "development scene is loaded; repeatable") + devRefused);
    // The option's handle is kept so that an empty name given on purpose can be told from no
    // option at all. The list of states is built here, before parsing, as it is part of the help
    // text.
    auto* untilOpt = cli.add_option("--until-state", options.untilState,
                   "run until the game reaches this state (" + GameStateNames::List() +
                       ", enter-world, or town: world entry with the town's elements from the server); exit "
                       "code 0 when it does, 1 when not");
    cli.add_flag("--auto-login", options.autoLogin,
                 "development: press the consent, the minors' notice, the agreement tick, Enter and the create "
                 "button as each appears");
    cli.add_option("--play", options.play,
                   "run the play script FILE (repeatable: one after another; content/play holds examples): "
                   "exit code 0 when its last step is done, 3 when a step fails, 2 when it cannot be read");
    double playTimeout = 0.0;
    auto* playTimeoutOpt =
        cli.add_option("--play-timeout", playTimeout, "a play step's time-out in seconds of game time (default 10)");
    cli.add_option("--stay", options.stay,
                   "with --until-state: once the state is reached, keep running this many seconds");
    cli.add_flag("--measure-frames", options.measureFrames,
                 "development: with --stay, measure the frames of the stay's second half (time and the main "
                 "thread's heap allocations) and log them");
    // Unlike the frame and time limits, this range is enforced during parsing, both ends included:
    // 1000 passes, 1001 is a parse error.
    cli.add_option("--trace-allocations", options.traceAllocations,
                   "development: with --measure-frames, print the call stack of the first N allocations of the "
                   "measured frames to standard error")
        ->check(CLI::Range(0, 1000));
    cli.add_flag("--spin-wait", options.spinWait,
                 "development: with --rate, wait for each frame by spinning instead of sleeping (the frame's own "
                 "work, without the caches a sleep loses)");
    cli.add_flag("--cold-frames", options.coldFrames,
                 "development: with --measure-frames, read through a buffer larger than the caches before each "
                 "measured frame (outside its time), so every measured frame finds the caches emptied");
    cli.add_option("--extra-components", options.extraComponents,
                   "development: put this many components without per-frame hooks in the world");
    cli.add_option("--extra-frame-hooks", options.extraFrameHooks,
                   "development: put this many components with a frame hook in the world");
    bool seams = false;
    cli.add_flag("--seams", seams,
                 "print every seam of the game after the start-up has installed the game's answers: its name, "
                 "game or stand-in, and for a stand-in the part of the game that will fill it; then exit");
    std::string clockStart;
    cli.add_option("--clock", clockStart,
                   "the wall clock starts at this UTC instant, \"yyyy-MM-dd HH:mm:ss\", and runs on from there "
                   "(for runs that must not cross a day)");
    double timeout = 0.0;
    auto* timeoutOpt = cli.add_option("--timeout", timeout, "give up after this many seconds: exit code 1");
    cli.footer(
        "Without --frames or --seconds the client waits for the launcher to bring the package up to date "
        "and then runs 3 seconds' worth of frames. The launcher starts on the game server's control reply "
        "(--login-server, --login-port; app/gamepeer is a loopback one), or at once with --assume-control-reply. With both limits it stops at whichever comes first.");
    // A value here means the program ends at once with that code. Nothing has been set up yet, so
    // there is nothing to flush or tear down.
    if (const std::optional<int> code = program::Parse(cli, "tervalo", argc, argv)) return *code;
    // An option's handle tests true only when the option was on the command line, so --frames 0 is
    // handed on as 0 and not mistaken for no limit. The four lines after this work the same way.
    if (*framesOpt) options.frames = frames;
    if (*secondsOpt) options.seconds = seconds;
    if (*loginPortOpt) options.loginPort = loginPort;
    if (*timeoutOpt) options.timeout = timeout;
    if (*playTimeoutOpt) options.playTimeout = playTimeout;
    options.launcher = !noLauncher;

    // Comes before the clock and the log are set up, so --clock, --log-file and the other run
    // options have no effect together with --seams.
    if (seams) return PrintSeams();
    // The clock is set before the log and everything after it, so no later step sees the real date
    // first. As the log is not configured yet, StartClockAt writes its complaint directly to
    // standard error.
    if (!clockStart.empty() && !StartClockAt(clockStart)) return 2;

    stage::LogSinkOptions logOptions;
    logOptions.quiet = options.quiet;
    logOptions.filePath = options.logFile;
    stage::LogSink::Configure(logOptions);
    // Before anything draws: a fixed seed would send the same cache-busting
    // query on every start, and a cache in front of the file server could
    // keep answering it with an old version bundle.
    stage::ChanceSource::SeedSharedFromSystem();

    // Until these two lines a stop signal has its default effect and simply ends the process; from
    // here on it becomes a request, and main's own teardown can follow.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    std::optional<GameMain::eGameState> until;
    // The two extra goals are not game states, so until stays empty for them. The name "town" sets
    // both flags and "enter-world" only untilWorld, so the tests below can ask untilWorld for
    // either.
    const bool untilTown = options.untilState == kTownState;
    const bool untilWorld = options.untilState == kEnterWorldState || untilTown;
    if (*untilOpt && options.untilState.empty()) {
        // An empty name would silently run without a goal.
        DebugCustom::LogError(std::string("tervalo: --until-state names no state; the names are ") +
                              GameStateNames::List() + ", " + kEnterWorldState + " and " + kTownState);
        // Each early return from here on flushes first, so that the message explaining the refusal
        // is written out before the process ends.
        stage::LogSink::Flush();
        return 2;
    }
    if (!options.untilState.empty() && !untilWorld) {
        // Looked up before anything is started: a misspelt name would otherwise give a run whose
        // goal can never be met.
        until = GameStateNames::Find(options.untilState);
        if (!until) {
            DebugCustom::LogError("tervalo: no game state is named " + options.untilState + "; the names are " +
                                  GameStateNames::List() + ", " + kEnterWorldState + " and " + kTownState);
            stage::LogSink::Flush();
            return 2;
        }
    }

    // The desktop program counts as the editor: the update address opens in
    // the browser and the game-platform button takes the development identity.
    stage::AppInfo::GetInstance().SetEditor(true);
    // The callbacks set below hold references to the helpers declared after app. Locals are
    // destroyed in reverse order, so app goes last and the callbacks are usable during Run, not
    // from app's destructor.
    ClientApp app(options);
    ClientStartup startup(options);
    AutoLogin autoLogin;
    PlayRun play;
    if (!options.launcher && (!options.untilState.empty() || !options.play.empty() || options.autoLogin)) {
        // The tables, the necessary resources and the game UI come through
        // the launcher's package and file server: without them the game
        // never leaves eLoadGameFirstData, so no goal could be reached.
        DebugCustom::LogError(
            "tervalo: --no-launcher runs the frame passes only: without the launcher the load chain gets no "
            "package and the game stays in eLoadGameFirstData, so --until-state, --auto-login and --play "
            "cannot be used with it");
        stage::LogSink::Flush();
        return 2;
    }
    if (!options.launcher) {
        DebugCustom::Log("tervalo: no launcher: the frame passes run, the game stays in eLoadGameFirstData");
    }
    // The app is given a single goal, and the choice below puts the play script first; without
    // this refusal the state asked for would be silently ignored.
    if (!options.play.empty() && !options.untilState.empty()) {
        DebugCustom::LogError("tervalo: --play and --until-state do not go together; a script waits with wait state");
        stage::LogSink::Flush();
        return 2;
    }
    // Evaluated left to right, stopping at the first failure, so an unreadable script ends the run
    // before any folder is prepared. Read is also called with no script given and must return true
    // then for the run to go on.
    if (!play.Read(options.play, options.playTimeout) || !app.PrepareFolders() || !startup.Prepare()) {
        stage::LogSink::Flush();
        return 2;
    }
    DeveloperEntries developer(options);
    // Checked before Run, so a refused developer option ends the program before the first frame.
    if (!developer.Check()) {
        stage::LogSink::Flush();
        return 2;
    }
    FrameMeter meter;
    // The meter reaches the app only with --measure-frames; --cold-frames and --trace-allocations
    // do nothing without it.
    if (options.measureFrames && options.coldFrames) meter.EvictBeforeFrames();
    if (options.measureFrames) app.SetMeter(&meter);
    if (options.measureFrames) FrameMeter::TraceAllocations(options.traceAllocations);
    // The start-up is attached first, so the others join a loop that already has it. The developer
    // entries get a question, not an answer, because the start-up is not finished at this point
    // and has to be asked again later.
    app.SetAttach([&startup, &autoLogin, &play, &options, &developer](stage::FrameLoop& loop) {
        startup.Attach(loop);
        developer.Attach(loop, [&startup] { return startup.Done(); });
        FrameMeter::AddComponents(stage::World::GetInstance(), options.extraComponents, options.extraFrameHooks);
        if (options.autoLogin) autoLogin.Attach(loop);
        play.Attach(loop);
    });
    // The exit message is sent while the start-up is still attached, and the start-up is detached
    // last. The automatic login is detached even when it was never attached, so its Detach must
    // allow for that.
    app.SetDetach([&startup, &autoLogin, &play, &developer] {
        developer.Detach();
        LoginLogic::SendExitMsg();
        play.Detach();
        autoLogin.Detach();
        startup.Detach();
    });
    app.SetStartupDone([&startup] { return startup.Done(); });
    // The first branch that applies sets the goal: a script, then world entry or town, then a game
    // state. With none of them no goal is set, and the frame and time limits decide the end.
    if (play.Active()) {
        app.SetGoal([&play] { return play.Done(); });
        app.SetGiveUp([&play, &startup] { return play.Failed() || startup.Failed(); });
    } else if (untilWorld) {
        // Asked again and again until it returns true. The lambda is mutable because logged lives
        // inside it from call to call, which keeps the two lines about the main role from
        // repeating while the town is still being waited for.
        app.SetGoal([untilTown, logged = false]() mutable {
            const std::optional<std::uint32_t> scene = PlayRun::MainRoleScene();
            if (!scene) return false;
            if (!logged) {
                DebugCustom::Log("tervalo: the main role stands in scene " + std::to_string(*scene));
                // The attribute a placed skill editor's cheat would raise, for runs that check none did.
                if (const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().GetMaster()) {
                    // The 19 in the text is a literal while the value is read through the
                    // enumerator, so a change to one must be made to the other.
                    DebugCustom::Log("tervalo: the main role's attribute 19 is " +
                                     std::to_string(master->GetCharAttr(eCharAttr_UnLockMutDamage)));
                }
            }
            logged = true;
            // Entering the world is enough for "enter-world", which is met in the same call that
            // logs the scene; only "town" goes on to the checks below.
            if (!untilTown) return true;
            const std::int32_t nMap = GameLogicManager::GetInstance().CurMapID();
            // Comparing map numbers keeps elements of an earlier map from counting: with the role
            // on map 3 and the last elements from map 2 the goal stays open, and it is met once
            // both are 3 and the game is in eGame.
            if (GameMain::GetInstance().GetGameState() != GameMain::eGame || MapElementNet::LastElementMapID() != nMap)
                return false;
            const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().GetMaster();
            // Without a main role or its base data the count is logged as 0, and the goal is still
            // met; the number is information, not a condition.
            const BaseDataInfo* base = master ? master->GetCharInfo().m_baseinfo : nullptr;
            DebugCustom::Log("tervalo: the town's map " + std::to_string(nMap) + " holds " +
                             std::to_string(base ? base->GetAllMat().Count() : 0) + " elements of the server");
            return true;
        });
        app.SetGiveUp([&startup] { return startup.Failed(); });
    } else if (until) {
        // Met only if the game is in the target state at the moment of asking. The screens are
        // reported right then, before the run moves on.
        app.SetGoal([&startup, target = *until] {
            if (startup.State() != target) return false;
            startup.ReportScreens();
            return true;
        });
        app.SetGiveUp([&startup] { return startup.Failed(); });
    }
    // Run's result passes through the play script, which can turn it into its own code, such as 3
    // for a failed step.
    int code = play.ExitCode(app.Run());
    // The time-out is optional, so it is tested before it is dereferenced.
    if (app.TimedOut() && options.timeout) startup.ReportTimeOut(*options.timeout);
    // Report() stands first so that it is called whatever the code is; with the operands swapped,
    // a failed run would skip its report. Only a 0 is replaced: a 3 from a failed play step stays
    // 3.
    if (!startup.Report() && code == 0) code = 1;
    startup.Summarise(app.FramesRun(), app.SecondsRun());
    // The players go before the process's shared services: the main role
    // unhooks itself from the message router and the switches it holds.
    // A creature's state holds the creature: ending each one breaks that
    // ring, so nothing outlives the run unreleased.
    GamePlayerMgr::GetInstance().CleanUp(false);
    GameHeroPhotoMgr& photos = GameHeroPhotoMgr::GetInstance();
    // Walks a copy for the same reason as in PrintSeams: removing a photo may change the
    // collection being read.
    for (const auto& photo : std::vector(photos.Photos().begin(), photos.Photos().end())) photos.RemovePhoto(photo);
    GamePlayerMgr::ResetInstance();
    // Last of the teardown, so that anything logged while the players and photos were released is
    // written too. The helpers above are destroyed only after the return, when the player manager
    // has already been reset.
    stage::LogSink::Flush();
    return code;
}
