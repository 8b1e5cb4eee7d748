#pragma once
// What the command line of the headless client sets.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

    // The launcher: brings the package's files up to date from the file
    // server before the game runs.
    bool launcher = true;
    // An address (http:// or https://) used as is, or a folder served on the
    // loopback address; empty: the content folder's "fileserver".
    std::string fileServer;
    // The file server's numeric address, tried when the name fails; empty:
    // the same as fileServer.
    std::string fileServerIP;
    // The app package (the "file://" addresses); empty: the content folder.
    std::string packageDir;
    // The temporary cache folder, which holds the download cache; empty:
    // stage::AppFolders' default.
    std::string cacheDir;
    // Settings file over the content's Game.settings: the root script's
    // settings by field name and the ciphers' keys (Cipher.GeneralKey,
    // Cipher.FileKey, Cipher.IV); a JSON object or key=value lines.
    std::string settingsFile;
    // The network check answers "not reachable".
    bool offline = false;
    // The game server connected at start-up, over the settings' LoginServer
    // and LoginServerPort; empty and unset: the settings'.
    std::string loginServer;
    std::optional<int> loginPort;
    // Over the settings' AssumeControlReply when given.
    bool assumeControlReply = false;
    // The developer setting (DeveloperTools), off by default.
    bool developer = false;
    // Developer entries (DeveloperEntries), each refused unless the
    // developer setting is on: console lines run once the main role exists,
    // console lines read from standard input, the configured default
    // command, a development scene loaded after the start-up and component
    // operations called by name ("NODE:Component.Method").
    std::vector<std::string> devCommands;
    bool devConsole = false;
    bool devSendDefault = false;
    std::string devScene;
    std::vector<std::string> devCalls;
    // Run until the game reaches this state (a name of GameStateNames); the
    // exit code then says whether it did.
    std::string untilState;
    // Development: press the login road's buttons as they appear (AutoLogin).
    bool autoLogin = false;
    // Play scripts run one after another (PlayRun); a step's default
    // time-out in seconds of game time, over PlayRunner's.
    std::vector<std::string> play;
    std::optional<double> playTimeout;
    // Give up after this many seconds of real time: exit code 1.
    std::optional<double> timeout;
    // Once the state is reached, keep running this many seconds (the game
    // idles in it; the time-out no longer applies).
    double stay = 0.0;
    // Development: measure the frames of the second half of the stay (their
    // time and the main thread's heap allocations, FrameMeter), and put
    // extra components without hooks or with a frame hook in the world.
    bool measureFrames = false;
    // Development: the call stacks of the first this many allocations of
    // the measured frames, on standard error.
    int traceAllocations = 0;
    // Development: at a frame rate, wait for each frame by spinning instead
    // of sleeping, so the frames keep the rate's clock and fixed steps but
    // find the caches as the last frame left them.
    bool spinWait = false;
    // Development: with measureFrames, read through a buffer larger than
    // the caches before each measured frame, so that every one finds them
    // as a busy machine leaves them (FrameMeter::EvictCaches).
    bool coldFrames = false;
    int extraComponents = 0;
    int extraFrameHooks = 0;
    static constexpr int kMaxExtraComponents = 1000000;

    static constexpr double kDefaultSeconds = 3.0;
    // Without limits the client first waits for the launcher, at most this long.
    static constexpr double kMaxStartupSeconds = 120.0;
    static constexpr double kMinRate = 0.001;
    static constexpr double kMaxRate = 100000.0;
    static constexpr double kMaxSeconds = 1.0e9;
};
