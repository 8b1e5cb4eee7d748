/*
 * Queues loads as jobs and runs them in later passes of the frame loop. Each Load call returns a
 * request at once and queues a closure that does the read, stores the result in the request and
 * completes it with an empty error on success or a message on failure. Attach registers Update for
 * two phases of the loop, and both handlers are put to rest or woken together as the queue empties
 * and fills.
 */
#include "Stage/assets/AssetLoader.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace stage {

namespace {
std::unique_ptr<AssetLoader>& Slot() {
    static std::unique_ptr<AssetLoader> slot;
    return slot;
}
}  // namespace

void LoadRequest::OnCompleted(std::function<void(LoadRequest&)> callback) {
    if (!callback) return;
    if (done_) {
        callback(*this);
    } else {
        callbacks_.push_back(std::move(callback));
    }
}

void LoadRequest::Complete(std::string error) {
    done_ = true;
    error_ = std::move(error);
    // The list is moved out first, so a callback may call OnCompleted on this request: done_ is
    // already set, and the new callback runs at once without touching the list being walked.
    auto callbacks = std::move(callbacks_);
    for (auto& cb : callbacks) {
        try {
            cb(*this);
        } catch (const std::exception& e) {
            spdlog::error("Load completion callback failed: {}", e.what());
        }
    }
}

AssetLoader& AssetLoader::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<AssetLoader>();
    return *s;
}

void AssetLoader::ResetInstance() { Slot().reset(); }

AssetLoader::~AssetLoader() { Detach(); }

std::shared_ptr<BundleRequest> AssetLoader::LoadBundleAsync(std::filesystem::path path) {
    auto req = std::make_shared<BundleRequest>();
    // The job holds a reference to the request, so it stays alive until the job has run even if
    // the caller drops it.
    Queue([req, path = std::move(path)] {
        req->bundle_ = BundleFile::Open(path);
        req->Complete(req->bundle_ ? std::string() : "bundle " + path.string() + " could not be loaded");
    });
    return req;
}

std::shared_ptr<BundleRequest> AssetLoader::LoadBundleFromBytesAsync(std::vector<std::uint8_t> bytes, std::string name) {
    auto req = std::make_shared<BundleRequest>();
    Queue([req, bytes = std::move(bytes), name = std::move(name)]() mutable {
        req->bundle_ = BundleFile::FromBytes(std::move(bytes), name);
        req->Complete(req->bundle_ ? std::string() : "bundle " + name + " could not be loaded");
    });
    return req;
}

std::shared_ptr<AssetRequest> AssetLoader::LoadAssetAsync(std::shared_ptr<BundleFile> bundle, std::string entry) {
    auto req = std::make_shared<AssetRequest>();
    Queue([req, bundle = std::move(bundle), entry = std::move(entry)] {
        // A null bundle still completes the request, with the error set.
        if (bundle) req->asset_ = bundle->LoadAsset(entry);
        req->Complete(req->asset_ ? std::string() : "asset " + entry + " could not be loaded");
    });
    return req;
}

std::shared_ptr<AssetRequest> AssetLoader::LoadFromFolderAsync(std::shared_ptr<const AssetFolder> folder,
                                                               std::string relative) {
    auto req = std::make_shared<AssetRequest>();
    Queue([req, folder = std::move(folder), relative = std::move(relative)] {
        if (folder) req->asset_ = folder->LoadAsset(relative);
        req->Complete(req->asset_ ? std::string() : "file " + relative + " could not be loaded");
    });
    return req;
}

void AssetLoader::Queue(std::function<void()> job) {
    pending_.push_back(std::move(job));
    SetResting(false);
}

void AssetLoader::SetResting(bool resting) {
    // Does nothing while detached, so a job queued before Attach just waits in pending_; Attach
    // then finds the queue filled and leaves the handlers awake.
    if (resting_ == resting || !loop_ || loopAlive_.expired()) return;
    resting_ = resting;
    loop_->SetResting(handler_, resting);
    loop_->SetResting(beforeRoutines_, resting);
}

void AssetLoader::Update() {
    // Jobs run from a separate batch: a load requested by a job or a completion callback goes into
    // pending_ and waits for the next pass.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& job : batch) {
        try {
            job();
        } catch (const std::exception& e) {
            spdlog::error("AssetLoader: a load failed: {}", e.what());
        }
    }
    // Both passes rest until the next request (a job may have made one).
    if (pending_.empty()) SetResting(true);
}

void AssetLoader::Attach(FrameLoop& loop) {
    Detach();
    loop_ = &loop;
    loopAlive_ = loop.AliveToken();
    handler_ = loop.AddMember<&AssetLoader::Update>(FramePhase::Input, *this, 100, "assets");
    beforeRoutines_ =
        loop.AddMember<&AssetLoader::Update>(FramePhase::Routines, *this, FrameLoop::kLoadsBeforeRoutines, "assets");
    resting_ = false;
    if (pending_.empty()) SetResting(true);
}

void AssetLoader::Detach() {
    // The loop may be gone before the loader, so its token is tested before the pointer is used.
    // Queued jobs are kept for a later Attach.
    if (loop_ && !loopAlive_.expired()) {
        loop_->RemoveHandler(handler_);
        loop_->RemoveHandler(beforeRoutines_);
    }
    loop_ = nullptr;
    resting_ = false;
}

}  // namespace stage
