/*
 * Takes the client from its options to an exit code. Run checks the options, prepares and locks
 * the folders, attaches the modules, then alternates one frame with one wait until something ends
 * the loop. The goal, give-up, time-out and limits are tested between frames, so a frame is never
 * cut short. Times inside Run are seconds since one steady-clock start. The code is 2 when the run
 * is refused before its first frame and 1 when it ends short of its goal.
 */
#include "app/tervalo/ClientApp.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Stage/core/FrameClock.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/input/AppInfo.h"
#include "Stage/prefs/AppFolders.h"
#include "Utilites/Logging/DebugCustom.h"
#include "app/ProgramLine.h"
#include "app/tervalo/FrameMeter.h"

ClientApp::ClientApp(ClientOptions options) : options_(std::move(options)) {}

// Closing the descriptor gives up the advisory lock; the file itself stays, and its mere presence
// blocks nobody.
ClientApp::~ClientApp() {
    if (dataLock_ >= 0) ::close(dataLock_);
}

bool ClientApp::LockDataFolder() {
    // PrepareFolders may run before Run and again inside it. A second open would get its own
    // descriptor, and flock on that would be refused by the lock this process already holds.
    if (dataLock_ >= 0) return true;
    const std::filesystem::path file = stage::AppFolders::PersistentDataPath() / kLockFileName;
    // O_CLOEXEC keeps the descriptor out of programs started from here, which would otherwise go
    // on holding the lock after the client ended.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        DebugCustom::LogError(fmt::format("tervalo: the data folder's lock {} cannot be opened: {}", file.string(),
                                          std::strerror(errno)));
        return false;
    }
    // The lock goes with the process: one a killed client held is free.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno before the message is built.
        const int error = errno;
        ::close(fd);
        DebugCustom::LogError(error == EWOULDBLOCK
                                  ? fmt::format("tervalo: the data folder {} is in use by another client",
                                                options_.dataDir)
                                  : fmt::format("tervalo: the data folder's lock {} cannot be taken: {}",
                                                file.string(), std::strerror(error)));
        return false;
    }
    dataLock_ = fd;
    return true;
}

// The paths are set before anything is checked, since the checks and the lock work on the
// resulting paths. The lock comes last because its file is created inside the data folder, which
// Ensure must have made by then.
bool ClientApp::PrepareFolders() {
    stage::AppFolders::SetDataPath(options_.contentDir);
    if (!options_.dataDir.empty()) {
        stage::AppFolders::SetPersistentDataPath(options_.dataDir);
    }
    // Read back so that the log names the folder really in use when the option was empty; a second
    // call then sets the same path again.
    options_.dataDir = stage::AppFolders::PersistentDataPath().string();
    if (!options_.cacheDir.empty()) {
        stage::AppFolders::SetTemporaryCachePath(options_.cacheDir);
    }
    if (const std::optional<std::string> problem = program::InputFolderProblem(options_.contentDir)) {
        DebugCustom::LogError("tervalo: the content folder " + *problem);
        return false;
    }
    // Ensure logs the one error itself. The download cache lives in the
    // temporary folder: one that cannot be made would fail every download
    // later, so it is refused now as the data folder is.
    return stage::AppFolders::Ensure(stage::AppFolders::PersistentDataPath()) &&
           stage::AppFolders::Ensure(stage::AppFolders::TemporaryCachePath()) && LockDataFolder();
}

// A frame that throws still counts as run, because Run adds to framesRun_ after this returns. A
// client whose frames all fail therefore still reaches its frame limit. The messages use
// framesRun_ + 1, so the first frame is number 1.
void ClientApp::RunFrame(stage::FrameLoop& loop) {
    // The loop and the world keep a failing hook to itself; whatever still
    // escapes ends this frame, and the next one runs normally.
    try {
        loop.StepMeasured();
    } catch (const std::exception& e) {
        ++framesFailed_;
        DebugCustom::LogError(fmt::format("tervalo: frame {} failed: {}", framesRun_ + 1, e.what()));
    } catch (...) {
        ++framesFailed_;
        DebugCustom::LogError(fmt::format("tervalo: frame {} failed with an unknown error", framesRun_ + 1));
    }
}

// The floating-point tests ask whether the value is in range and negate the answer. Each
// comparison with NaN is false, so NaN is refused too; testing for below or above the range would
// let it through.
bool ClientApp::OptionsUsable() const {
    // Bounded so that every period and deadline fits the steady clock.
    if (!(options_.rate == 0.0 || (options_.rate >= ClientOptions::kMinRate && options_.rate <= ClientOptions::kMaxRate))) {
        DebugCustom::LogError(fmt::format("tervalo: the frame rate must be 0 or from {} to {} Hz, not {}",
                                          ClientOptions::kMinRate, ClientOptions::kMaxRate, options_.rate));
        return false;
    }
    // Zero is allowed here, unlike for the time-out: a run time of 0 ends the loop before its
    // first frame.
    if (options_.seconds && !(*options_.seconds >= 0.0 && *options_.seconds <= ClientOptions::kMaxSeconds)) {
        DebugCustom::LogError(fmt::format("tervalo: the run time must be from 0 to {} seconds, not {}",
                                          ClientOptions::kMaxSeconds, *options_.seconds));
        return false;
    }
    if (options_.timeout && !(*options_.timeout > 0.0 && *options_.timeout <= ClientOptions::kMaxSeconds)) {
        DebugCustom::LogError(fmt::format("tervalo: the time-out must be above 0 and at most {} seconds, not {}",
                                          ClientOptions::kMaxSeconds, *options_.timeout));
        return false;
    }
    if (!(options_.stay >= 0.0 && options_.stay <= ClientOptions::kMaxSeconds)) {
        DebugCustom::LogError(fmt::format("tervalo: the stay must be from 0 to {} seconds, not {}",
                                          ClientOptions::kMaxSeconds, options_.stay));
        return false;
    }
    if (options_.extraComponents < 0 || options_.extraComponents > ClientOptions::kMaxExtraComponents ||
        options_.extraFrameHooks < 0 || options_.extraFrameHooks > ClientOptions::kMaxExtraComponents) {
        DebugCustom::LogError(fmt::format("tervalo: the extra components must be from 0 to {}, not {} and {}",
                                          ClientOptions::kMaxExtraComponents, options_.extraComponents,
                                          options_.extraFrameHooks));
        return false;
    }
    if (options_.frames && *options_.frames < 0) {
        DebugCustom::LogError(fmt::format("tervalo: the frame count must be 0 or more, not {}", *options_.frames));
        return false;
    }
    return true;
}

int ClientApp::Run() {
    if (!OptionsUsable()) return 2;

    std::optional<std::int64_t> frameLimit = options_.frames;
    std::optional<double> secondLimit = options_.seconds;
    const bool defaultLimits = !frameLimit && !secondLimit && !goal_;
    // At a fixed rate the default run time becomes a frame count, for example 30 frames for each
    // default second at 30 Hz, so slow frames lengthen the run instead of reducing its frames. At
    // rate 0 there is no such relation and the clock decides.
    if (defaultLimits) {
        if (options_.rate > 0.0) {
            frameLimit = static_cast<std::int64_t>(std::llround(ClientOptions::kDefaultSeconds * options_.rate));
        } else {
            secondLimit = ClientOptions::kDefaultSeconds;
        }
    }

    // Has to precede the log line, which prints the data folder filled in here, and the attaching
    // of modules.
    if (!PrepareFolders()) return 2;
    DebugCustom::Log(fmt::format("tervalo: starting; content {}, data {}, rate {} Hz, {}{}", options_.contentDir,
                                 options_.dataDir, options_.rate,
                                 frameLimit && secondLimit ? fmt::format("{} frames or {} s", *frameLimit, *secondLimit)
                                 : frameLimit              ? fmt::format("{} frames", *frameLimit)
                                 : secondLimit             ? fmt::format("{} s", *secondLimit)
                                                           : std::string("until the goal"),
                                 defaultLimits && startupDone_ ? " after the start-up" : ""));

    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    clock.UseSystemSources();
    stage::FrameLoop loop(clock);
    if (attach_) attach_(loop);

    using SteadyClock = std::chrono::steady_clock;
    // Taken after attach_, so the time spent attaching counts toward neither the limits nor the
    // time-out.
    const auto start = SteadyClock::now();
    // 50 Hz gives 20 ms; rate 0 gives a zero period, which skips the wait after each frame.
    const auto period = options_.rate > 0.0
                            ? std::chrono::duration_cast<SteadyClock::duration>(
                                  std::chrono::duration<double>(1.0 / options_.rate))
                            : SteadyClock::duration::zero();
    auto deadline = start;
    auto secondsSince = [&start](SteadyClock::time_point t) {
        return std::chrono::duration<double>(t - start).count();
    };

    // The default limits count from the end of the start-up.
    bool waitingForStartup = defaultLimits && static_cast<bool>(startupDone_);
    // The frame and second counts at which the limits begin. They stay 0 for limits given in the
    // options. With default limits and a start-up that ends after 120 frames, a limit of 300
    // frames stops the run at frame 420.
    std::int64_t limitFrom = 0;
    double limitFromSeconds = 0.0;
    int code = 0;
    // Once the goal is reached: until when the run stays.
    std::optional<double> stayUntil;
    while (s_stop == 0) {
        // Tested before the give-up and the time-out, so a goal reached in the same pass as either
        // of them still wins.
        if (goal_ && !stayUntil && goal_()) {
            if (options_.stay <= 0.0) break;
            stayUntil = secondsSince(SteadyClock::now()) + options_.stay;
            DebugCustom::Log(fmt::format("tervalo: the goal is reached; staying {} s", options_.stay));
        }
        // During the stay neither the give-up nor the time-out is looked at any more; the frame
        // and time limits below still are.
        if (stayUntil) {
            if (secondsSince(SteadyClock::now()) >= *stayUntil) break;
        } else if (giveUp_ && giveUp_()) {
            code = 1;
            break;
        } else if (options_.timeout && secondsSince(SteadyClock::now()) >= *options_.timeout) {
            timedOut_ = true;
            code = 1;
            break;
        }
        if (waitingForStartup) {
            const double now = secondsSince(SteadyClock::now());
            if (startupDone_()) {
                waitingForStartup = false;
                DebugCustom::Log(fmt::format("tervalo: start-up done after {} frames", framesRun_));
            } else if (now > ClientOptions::kMaxStartupSeconds) {
                waitingForStartup = false;
                DebugCustom::LogError(
                    fmt::format("tervalo: the start-up did not end within {} s", ClientOptions::kMaxStartupSeconds));
            }
            if (!waitingForStartup) {
                limitFrom = framesRun_;
                limitFromSeconds = now;
            }
        }
        if (!waitingForStartup && ((frameLimit && framesRun_ - limitFrom >= *frameLimit) ||
                                   (secondLimit && secondsSince(SteadyClock::now()) - limitFromSeconds >= *secondLimit))) {
            // A limit that passes during the stay leaves the code at 0, because the goal was
            // already reached.
            if (goal_ && !stayUntil) code = 1;
            break;
        }

        // The steady frames: the second half of the stay.
        const bool measured = meter_ != nullptr && stayUntil &&
                              secondsSince(SteadyClock::now()) >= *stayUntil - options_.stay / 2.0;
        // With a stay of 10 s and the goal reached at 20 s, frames are measured from 25 s on. The
        // eviction comes before Start, so it falls outside the measured interval.
        if (measured) meter_->EvictCaches();
        if (measured) meter_->Start();
        RunFrame(loop);
        if (measured) meter_->Stop();
        ++framesRun_;
        if (const stage::AppInfo& app = stage::AppInfo::GetInstance(); app.QuitRequested()) {
            DebugCustom::Log("tervalo: the game quits, asked by " + app.QuitRequestedBy());
            // A quit asked for by the game counts as a normal end even when a goal is set and not
            // yet reached.
            code = 0;
            break;
        }

        if (period > SteadyClock::duration::zero()) {
            // An absolute schedule keeps the rate without drift; after a long
            // hitch the schedule restarts instead of running a burst of frames.
            deadline += period;
            const auto now = SteadyClock::now();
            // With a 20 ms period, a frame ending 15 ms past its deadline keeps the schedule, and
            // the next wait is shorter to catch up. One ending 50 ms past it moves the deadline to
            // now.
            if (deadline < now - period) {
                deadline = now;
            }
            // Cuts the last wait short at the time limit; at a low rate the run would otherwise
            // overshoot it by up to a whole period.
            if (secondLimit && !waitingForStartup) {
                deadline = std::min(deadline, start + std::chrono::duration_cast<SteadyClock::duration>(
                                                          std::chrono::duration<double>(limitFromSeconds + *secondLimit)));
            }
            // The same cut for the time-out, dropped during the stay because the time-out no
            // longer applies then.
            if (options_.timeout && !stayUntil) {
                deadline = std::min(deadline, start + std::chrono::duration_cast<SteadyClock::duration>(
                                                          std::chrono::duration<double>(*options_.timeout)));
            }
            // Spinning keeps a core busy but sees a stop request at once; the sleep sees it only
            // after the deadline, at the loop's next test.
            if (options_.spinWait) {
                while (s_stop == 0 && SteadyClock::now() < deadline) {
                }
            } else {
                std::this_thread::sleep_until(deadline);
            }
        }
    }

    // The quit handlers run while the modules are still attached, and detach_ runs while the loop
    // still exists.
    loop.RunQuitHandlers();
    if (detach_) detach_();
    if (meter_) meter_->Report();
    secondsRun_ = secondsSince(SteadyClock::now());
    // A requested stop is a failure only when a goal was set and not reached; without a goal it
    // ends with 0.
    if (s_stop != 0) {
        DebugCustom::Log("tervalo: stop requested");
        if (goal_ && !stayUntil) code = 1;
    }
    DebugCustom::Log(fmt::format("tervalo: ran {} frames in {:.3f} s ({} failed)", framesRun_, secondsRun_, framesFailed_));
    return code;
}
