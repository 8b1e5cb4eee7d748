#pragma once
// The headless client's frame driver: runs the registry's three passes once
// per frame at a fixed rate until the frame or time limit, and keeps going
// when a frame fails.

#include <csignal>
#include <cstdint>
#include <functional>

#include "app/tervalo/ClientOptions.h"

class ClientApp {
public:
    // Every pass takes the current time first and the elapsed time second,
    // in seconds of the unscaled clock.
    using Pass = std::function<void(float fTime, float fDTime)>;
    struct FramePasses {
        Pass beforeUpdate;
        Pass update;
        Pass afterUpdate;
    };

    ClientApp(ClientOptions options, FramePasses passes);

    // Runs to the end and returns the process exit code.
    int Run();

    // Safe from a signal handler: the loop ends after the current frame.
    static void RequestStop() { s_stop = 1; }

    std::int64_t FramesRun() const { return framesRun_; }
    std::int64_t FramesFailed() const { return framesFailed_; }

private:
    void RunFrame(float now, float elapsed);
    void PrepareFolders();

    ClientOptions options_;
    FramePasses passes_;
    std::int64_t framesRun_ = 0;
    std::int64_t framesFailed_ = 0;

    static inline volatile std::sig_atomic_t s_stop = 0;
};
