#pragma once
// Asynchronous loads: a request completes in the loader's next pass, never
// inside the call that made it, as the game's loading code expects. The
// loader passes twice a frame: at its start (the Input phase) and just before
// the routines resume, so a request made by a frame hook completes in time
// for a routine waiting on it to go on in the same frame. Reads happen on the main thread when the
// request completes, so results are the same on every run.

#include "Stage/assets/AssetFolder.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/routine/AsyncTask.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class LoadRequest : public AsyncTask {
public:
    bool IsDone() const override { return done_; }
    float Progress() const override { return done_ ? 1.0f : 0.0f; }
    bool Succeeded() const { return done_ && error_.empty(); }
    const std::string& Error() const { return error_; }
    // Runs when the request completes (at once when it already has).
    void OnCompleted(std::function<void(LoadRequest&)> callback);

protected:
    friend class AssetLoader;
    void Complete(std::string error);

private:
    bool done_ = false;
    std::string error_;
    std::vector<std::function<void(LoadRequest&)>> callbacks_;
};

class BundleRequest : public LoadRequest {
public:
    const std::shared_ptr<BundleFile>& Bundle() const { return bundle_; }

private:
    friend class AssetLoader;
    std::shared_ptr<BundleFile> bundle_;
};

class AssetRequest : public LoadRequest {
public:
    const std::shared_ptr<Asset>& GetAsset() const { return asset_; }
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

private:
    friend class AssetLoader;
    std::shared_ptr<Asset> asset_;
};

class AssetLoader {
public:
    static AssetLoader& GetInstance();
    static void ResetInstance();

    std::shared_ptr<BundleRequest> LoadBundleAsync(std::filesystem::path path);
    std::shared_ptr<BundleRequest> LoadBundleFromBytesAsync(std::vector<std::uint8_t> bytes, std::string name);
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::shared_ptr<BundleFile> bundle, std::string entry);
    std::shared_ptr<AssetRequest> LoadFromFolderAsync(std::shared_ptr<const AssetFolder> folder, std::string relative);

    // Completes every request made before this call. Its two frame passes
    // (after the input, before the routines) rest while nothing is queued;
    // a request wakes them in the call that queues it.
    void Update();
    void Attach(FrameLoop& loop);
    void Detach();
    std::size_t PendingCount() const { return pending_.size(); }

    ~AssetLoader();

private:
    void Queue(std::function<void()> job);
    void SetResting(bool resting);
    std::vector<std::function<void()>> pending_;
    FrameLoop* loop_ = nullptr;
    std::weak_ptr<const void> loopAlive_;
    FrameLoop::HandlerId handler_ = 0;
    FrameLoop::HandlerId beforeRoutines_ = 0;
    bool resting_ = false;
};

}  // namespace stage
