#pragma once
// What the headless client sets up around the root script: the root
// script's settings (the content's settings file, then a --settings file,
// which also carries the ciphers' keys), the file server (an address, or a
// folder served on the loopback address), the app package, the HTTP client
// with its download cache in the temporary cache folder, and the start
// scene, whose root script then registers the game's modules and runs the
// frames. The launcher starts from the game's load chain, on the game
// server's control reply.

#include <cstdint>
#include <memory>
#include <string>

#include "SceneScripts/GameSettings.h"
#include "Utilites/Streams/ReadResult.h"
#include "app/tervalo/ClientOptions.h"

namespace stage {
class FrameLoop;
class LocalFileServer;
class NodeTemplate;
}  // namespace stage

class ClientStartup {
public:
    // The root script's settings in the content folder.
    static constexpr const char* kSettingsFileName = "Game.settings";
    // The start scene in the content folder.
    static constexpr const char* kStartSceneName = "scenes/StartScene.json";
    // Where a debug login parameter may come from instead of a file.
    static constexpr const char* kLoginParameterVariable = "TERVALO_LOGIN_PARAMETER";

    explicit ClientStartup(const ClientOptions& options);
    ~ClientStartup();
    ClientStartup(const ClientStartup&) = delete;
    ClientStartup& operator=(const ClientStartup&) = delete;

    // False (logged) for settings that cannot be used; the client then
    // stops with exit code 2.
    bool Prepare();
    // Reads one settings file (key=value lines or a JSON object, keys the
    // settings' field names, or the ciphers' keys) into `settings`. Refuses
    // an unknown name, a value not of its setting's kind, the login
    // parameter and unusable keys, with one logged error naming the file and
    // the setting. The developer setting is taken only from a file the
    // user names (bUserFile); the content's own file cannot turn it on.
    static ReadResult ReadSettings(const std::string& path, GameSettings& settings, bool bUserFile = false);
    const GameSettings& Settings() const { return settings_; }

    // The world, the asset loads and the downloads on the loop, the
    // application's quit, focus and pause reports to the world, then the
    // start scene. A served folder is served until the launcher has finished
    // or stopped (not while it waits at the download warning, whose retry
    // needs it).
    void Attach(stage::FrameLoop& loop);
    // The load chain has ended, or the launcher has (finished, stopped or
    // waiting at a warning), or it is off.
    bool Done() const;
    // Logs how the launcher ended; false when it stopped short of the game
    // (still running is not a stop).
    bool Report() const;
    // The launcher stopped short of the game, so no later state can come.
    bool Failed() const;
    // Reads the game's state and the game UI's load step, once the state
    // machine is registered (and so not after the game has exited); run at
    // the end of every frame.
    void Observe();
    int State() const { return state_; }
    // Logs which screen roots are active, and how many were found.
    void ReportScreens() const;
    // The one summary line: final state, UILoadStep, frames, seconds.
    void Summarise(std::int64_t frames, double seconds) const;
    // The one error line of a run that --timeout ended: the time-out and the
    // state reached.
    void ReportTimeOut(double timeout) const;
    // The game state's name, "none" before the game has one.
    std::string StateName() const;
    // Lets go of the modules before the loop goes away and stops the local
    // file server; once.
    void Detach();

    static constexpr int kMaxLoginPort = 65535;

private:
    // False (one logged error) for a start that can never succeed: a game
    // server port outside 1..65535, or no way for the control reply to come
    // in a run that waits for it.
    bool StartCanSucceed() const;
    bool PrepareFileServer();
    void ReadLoginParameter();
    bool LoadStartScene();
    void StopFileServerWhenDone();

    ClientOptions options_;
    GameSettings settings_;
    std::unique_ptr<stage::LocalFileServer> localServer_;
    // Made once the components it names are registered.
    std::shared_ptr<stage::NodeTemplate> startScene_;
    stage::FrameLoop* loop_ = nullptr;
    std::uint64_t serverWatch_ = 0;
    bool attached_ = false;
    int state_ = -1;
    int uiLoadStep_ = -1;
    // What the last reading saw: the shared state's change count, once the
    // game had been found.
    std::uint64_t seenChanges_ = 0;
    bool seenGame_ = false;
};
