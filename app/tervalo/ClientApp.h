#pragma once
// The headless client's frame loop: runs frames at a fixed rate until the
// frame or time limit (the root scene script runs the game in each), and
// keeps going when a frame fails. Without limits it runs until the start-up
// is done and then the default run time; at the end the quit hooks run.

#include <csignal>
#include <cstdint>
#include <functional>

#include "app/tervalo/ClientOptions.h"

class FrameMeter;

namespace stage {
class FrameLoop;
}

class ClientApp {
public:
    // The file in the data folder whose advisory lock the client holds
    // from PrepareFolders to its end: one client per data folder.
    static constexpr const char* kLockFileName = "tervalo.lock";

    explicit ClientApp(ClientOptions options);
    ~ClientApp();
    ClientApp(const ClientApp&) = delete;
    ClientApp& operator=(const ClientApp&) = delete;

    // Hangs the platform's modules (world, asset loads, downloads) and the
    // start scene on the frame loop once it exists.
    void SetAttach(std::function<void(stage::FrameLoop&)> attach) { attach_ = std::move(attach); }
    // Takes them off again at the end of Run, while the loop still exists.
    void SetDetach(std::function<void()> detach) { detach_ = std::move(detach); }
    // Without frame or time limits, the default run time is counted from the
    // first frame after which this answers true (the start-up is done).
    void SetStartupDone(std::function<bool()> done) { startupDone_ = std::move(done); }
    // With a goal the run ends once it answers true (exit code 0) or once
    // giving up answers true, a limit or the time-out passes (exit code 1);
    // the default run time does not apply.
    void SetGoal(std::function<bool()> reached) { goal_ = std::move(reached); }
    void SetGiveUp(std::function<bool()> failed) { giveUp_ = std::move(failed); }
    // Measures the frames of the second half of the stay once the goal is
    // reached, and reports them at the end.
    void SetMeter(FrameMeter* meter) { meter_ = meter; }

    // Runs to the end and returns the process exit code; the game's own
    // quit request ends it after its frame with 0.
    int Run();

    // Safe from a signal handler: the loop ends after the current frame.
    static void RequestStop() { s_stop = 1; }

    std::int64_t FramesRun() const { return framesRun_; }
    std::int64_t FramesFailed() const { return framesFailed_; }
    double SecondsRun() const { return secondsRun_; }
    // The run ended because --timeout passed first.
    bool TimedOut() const { return timedOut_; }

    // Sets the content and persistent data folders from the options (Run
    // does it too); what the start-up reads and writes lives there. False
    // (logged) when the content folder is missing or the data or cache
    // folder cannot be made, or another client holds the data folder.
    bool PrepareFolders();

private:
    // False (logged) for a rate, limit, time-out or stay out of range.
    bool OptionsUsable() const;
    void RunFrame(stage::FrameLoop& loop);
    bool LockDataFolder();

    ClientOptions options_;
    std::function<void(stage::FrameLoop&)> attach_;
    std::function<void()> detach_;
    std::function<bool()> startupDone_;
    std::function<bool()> goal_;
    std::function<bool()> giveUp_;
    FrameMeter* meter_ = nullptr;
    std::int64_t framesRun_ = 0;
    std::int64_t framesFailed_ = 0;
    double secondsRun_ = 0.0;
    bool timedOut_ = false;
    int dataLock_ = -1;

    static inline volatile std::sig_atomic_t s_stop = 0;
};
