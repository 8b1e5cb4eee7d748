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
    pending_.push_back([req, path = std::move(path)] {
        req->bundle_ = BundleFile::Open(path);
        req->Complete(req->bundle_ ? std::string() : "bundle " + path.string() + " could not be loaded");
    });
    return req;
}

std::shared_ptr<BundleRequest> AssetLoader::LoadBundleFromBytesAsync(std::vector<std::uint8_t> bytes, std::string name) {
    auto req = std::make_shared<BundleRequest>();
    pending_.push_back([req, bytes = std::move(bytes), name = std::move(name)]() mutable {
        req->bundle_ = BundleFile::FromBytes(std::move(bytes), name);
        req->Complete(req->bundle_ ? std::string() : "bundle " + name + " could not be loaded");
    });
    return req;
}

std::shared_ptr<AssetRequest> AssetLoader::LoadAssetAsync(std::shared_ptr<BundleFile> bundle, std::string entry) {
    auto req = std::make_shared<AssetRequest>();
    pending_.push_back([req, bundle = std::move(bundle), entry = std::move(entry)] {
        if (bundle) req->asset_ = bundle->LoadAsset(entry);
        req->Complete(req->asset_ ? std::string() : "asset " + entry + " could not be loaded");
    });
    return req;
}

std::shared_ptr<AssetRequest> AssetLoader::LoadFromFolderAsync(std::shared_ptr<const AssetFolder> folder,
                                                               std::string relative) {
    auto req = std::make_shared<AssetRequest>();
    pending_.push_back([req, folder = std::move(folder), relative = std::move(relative)] {
        if (folder) req->asset_ = folder->LoadAsset(relative);
        req->Complete(req->asset_ ? std::string() : "file " + relative + " could not be loaded");
    });
    return req;
}

void AssetLoader::Update() {
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& job : batch) {
        try {
            job();
        } catch (const std::exception& e) {
            spdlog::error("AssetLoader: a load failed: {}", e.what());
        }
    }
}

void AssetLoader::Attach(FrameLoop& loop) {
    Detach();
    loop_ = &loop;
    loopAlive_ = loop.AliveToken();
    handler_ = loop.AddHandler(FramePhase::Input, [this] { Update(); }, 100, "assets");
    beforeRoutines_ =
        loop.AddHandler(FramePhase::Routines, [this] { Update(); }, FrameLoop::kLoadsBeforeRoutines, "assets");
}

void AssetLoader::Detach() {
    if (loop_ && !loopAlive_.expired()) {
        loop_->RemoveHandler(handler_);
        loop_->RemoveHandler(beforeRoutines_);
    }
    loop_ = nullptr;
}

}  // namespace stage
