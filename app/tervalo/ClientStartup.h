#pragma once
// What the headless client sets up before its first frame so the launcher
// can run: the ciphers' keys from a settings file, the file server (an
// address, or a folder served on the loopback address), the app package, the
// HTTP client with its download cache in the temporary cache folder, the
// download helper and the resource managers.

#include <cstdint>
#include <memory>

#include "app/tervalo/ClientOptions.h"

namespace stage {
class FrameLoop;
class LocalFileServer;
}  // namespace stage
class ClientGameFlow;
class DownLoadHelperManager;

class ClientStartup {
public:
    explicit ClientStartup(const ClientOptions& options);
    ~ClientStartup();
    ClientStartup(const ClientStartup&) = delete;
    ClientStartup& operator=(const ClientStartup&) = delete;

    // False (logged) for settings that cannot be used; the client then
    // stops.
    bool Prepare();
    // The world, the asset loads and the downloads on the loop; a served
    // folder is served until the launcher has finished or stopped (not while
    // it waits at the download warning, whose retry needs it).
    void Attach(stage::FrameLoop& loop);
    // The start-up chain's call into the launcher; nothing when the
    // launcher is off.
    void StartLauncher();
    // The launcher has ended (finished, stopped or waiting at a warning), or
    // is off.
    bool Done() const;
    // Logs how the launcher ended; false when it stopped short of the game
    // (still running is not a stop).
    bool Report() const;
    // Lets go of the modules before the loop goes away and stops the local
    // file server; once.
    void Detach();

private:
    void StopFileServerWhenDone();

    ClientOptions options_;
    std::unique_ptr<stage::LocalFileServer> localServer_;
    stage::FrameLoop* loop_ = nullptr;
    std::uint64_t serverWatch_ = 0;
    std::shared_ptr<ClientGameFlow> flow_;
    std::shared_ptr<DownLoadHelperManager> helper_;
    bool started_ = false;
    bool attached_ = false;
};
