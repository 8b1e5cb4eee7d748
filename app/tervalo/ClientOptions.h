#pragma once
// What the command line of the headless client sets.

#include <cstdint>
#include <optional>
#include <string>

struct ClientOptions {
    std::string contentDir = "content";
    // Stop after this many frames; when neither limit is given, the client
    // runs kDefaultSeconds' worth of frames.
    std::optional<std::int64_t> frames;
    // Stop after this many seconds of real time.
    std::optional<double> seconds;
    // Frames per second; 0 runs frames back to back without sleeping.
    double rate = 30.0;
    std::string dataDir;  // empty: stage::AppFolders' default
    std::string logFile;  // empty: standard error only
    bool quiet = false;

    static constexpr double kDefaultSeconds = 3.0;
    static constexpr double kMinRate = 0.001;
    static constexpr double kMaxRate = 100000.0;
    static constexpr double kMaxSeconds = 1.0e9;
};
