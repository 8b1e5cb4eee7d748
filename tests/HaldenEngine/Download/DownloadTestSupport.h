#pragma once
// The frame of the client around the download helper (ClientFrame) on a
// fresh stand-in platform. Each test gets a fresh helper manager installed
// as the download slot, and a scripted HTTP client.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Download/DownLoadHelper.h"
#include "HaldenEngine/Download/DownLoadHelperManager.h"
#include "HaldenEngine/Resource/ResourceManager.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/assets/TextAsset.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/core/LogSink.h"
#include "Stage/net/FakeHttpClient.h"
#include "Stage/net/HttpClient.h"
#include "Stage/testkit/WorldFixture.h"
#include "tests/HaldenEngine/Resource/ResourceTestSupport.h"
#include "tests/Stage/net/NetTestSupport.h"

namespace dltest {

// A manager of plain resources (one asset from the bundle) for type eRT_Model.
class PlainManager : public ResourceManager {
public:
    PlainManager() : ResourceManager(eRT_Model, "PlainManager") {}
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<Resource>(descriptor);
    }
};

// The text of the asset a resource loaded.
inline std::string AssetText(const std::shared_ptr<Resource>& res) {
    auto text = std::dynamic_pointer_cast<stage::TextAsset>(res->GetLoadedAsset());
    return text ? text->Text() : std::string("<no text asset>");
}

inline std::vector<std::uint8_t> BundleOf(const std::string& entry, const std::string& text = "asset text") {
    return restest::MakeZip({{entry, text}});
}

// The client's frame on the stand-in platform (stage::WorldFixture: fresh
// shared instances, the world and the asset loader on its loop): the HTTP
// client polled in the input phase, the registry's three passes run first in
// the frame phase, as the root script runs them, and a fresh helper manager
// as the download slot. `onPass` runs before each set of passes. The
// fixture resets the persistent data folder and the stored preferences, so
// a test sets its own after making the frame. Ending the frame takes the
// HTTP client and the helper slot down before the platform.
class ClientFrame {
public:
    explicit ClientFrame(std::function<void()> onPass = {}) {
        stage::FrameLoop& loop = fx.Loop();
        stage::HttpClient::Attach(loop);
        loop.AddHandler(
            stage::FramePhase::Frame,
            [onPass = std::move(onPass)] {
                const stage::FrameClock& clock = stage::FrameClock::GetInstance();
                const float t = clock.UnscaledTime();
                const float d = clock.UnscaledDeltaTime();
                if (onPass) onPass();
                SingletonManager& registry = SingletonManager::GetInstance();
                registry.SingletonsBeforeUpdate(t, d);
                registry.SingletonsUpdate(t, d);
                registry.SingletonAfterUpdate(t, d);
            },
            -100, "root script");
        helper = DownLoadHelperManager::GetShared();
        ResourceManager::SetDownloadSlot(helper);
        SingletonManager::GetInstance().AddSingleton("DownLoadHelperManager", helper.get());
        ResourceManagerFactory::InstallFrameHooks();
    }

    ~ClientFrame() {
        stage::HttpClient::ResetInstance();
        ResourceManager::SetDownloadSlot(nullptr);
        helper.reset();
        DownLoadHelperManager::ResetInstance();
    }

    ClientFrame(const ClientFrame&) = delete;
    ClientFrame& operator=(const ClientFrame&) = delete;

    stage::FrameLoop& Loop() { return fx.Loop(); }

    stage::WorldFixture fx;
    std::shared_ptr<DownLoadHelperManager> helper;
};

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        restest::ResetResourceStatics();
        DownLoadHelperManager::ResetInstance();
        DownLoadHelper::ResetToDefaults();
        frame = std::make_unique<ClientFrame>([this] { ++passes; });
        loop = &frame->Loop();
        helper = frame->helper;
        stage::FrameClock::GetInstance().SetMaximumDeltaTime(10.0);

        stage::HttpClientOptions options;
        options.stallTimeoutSeconds = 10.0;
        options.monotonic = [] { return stage::FrameClock::GetInstance().MonotonicNow(); };
        options.packageFolder = packageFolder.Path();
        http = std::make_shared<stage::FakeHttpClient>(options);
        stage::HttpClient::SetInstance(http);

        GlobleConfig_IP::s_FileServerBasePath = "http://files.example/tervalo/Windows/V5/";
    }

    void TearDown() override {
        helper.reset();
        // Ending the helper hands an unfinished resource back, and its
        // continuation still looks at the loop.
        frame.reset();
        loop = nullptr;
        DownLoadHelper::ResetToDefaults();
        restest::ResetResourceStatics();
    }

    void Frame(double dt = 0.1) { loop->Step(dt); }
    void Frames(int n, double dt = 0.1) { loop->StepFrames(n, dt); }

    // A resource of the file server, as its manager would queue it.
    std::shared_ptr<Resource> ServerResource(const std::string& name, std::uint32_t cacheFlags = 0,
                                             std::int32_t version = 0, ResType type = eRT_Model) {
        auto info = std::make_shared<ResInfo>();
        info->nResID = ++lastId;
        info->strName = name;
        info->iType = type;
        info->strUrl = "res/" + name + ".bundle";
        info->nCacheflags = cacheFlags;
        info->iVersion = version;
        info->SetLoadFromLocal(false);
        auto res = std::make_shared<Resource>(info);
        res->m_bRequestPending = true;
        return res;
    }
    static std::string ServerUrl(const std::string& name) {
        return "http://files.example/tervalo/Windows/V5/res/" + name + ".bundle";
    }

    // Offers the resource; the continuation records what it saw.
    // A resource still queued when the test ends is handed back at tear-down,
    // after the test's outcomes are gone: its continuation then finds none.
    struct Outcome {
        int calls = 0;
        bool succeeded = false;
        std::int64_t frame = -1;
        std::shared_ptr<Outcome*> self = std::make_shared<Outcome*>(this);

        Outcome() = default;
        Outcome(const Outcome&) = delete;
        Outcome& operator=(const Outcome&) = delete;
        ~Outcome() { *self = nullptr; }
    };
    bool Offer(const std::shared_ptr<Resource>& res, Outcome& outcome) {
        return helper->HelpMe(res, [this, slot = outcome.self](const std::shared_ptr<Resource>& r) {
            Outcome* out = *slot;
            if (!out) return;
            ++out->calls;
            out->succeeded = r && r->m_bDownloadSucceed;
            out->frame = passes;
            EXPECT_TRUE(loop->InPhase(stage::FramePhase::Frame) || !inFrames) << "continuation outside a pass";
        });
    }

    // Steps frames until the continuation ran (or a generous limit).
    void RunUntil(const Outcome& out, int limit = 400, double dt = 0.1) {
        inFrames = true;
        for (int i = 0; i < limit && out.calls == 0; ++i) Frame(dt);
        inFrames = false;
    }

    nettest::TempDir packageFolder;
    std::shared_ptr<stage::FakeHttpClient> http;
    std::unique_ptr<ClientFrame> frame;
    stage::FrameLoop* loop = nullptr;
    std::shared_ptr<DownLoadHelperManager> helper;
    std::uint32_t lastId = 100;
    int passes = 0;
    bool inFrames = false;
};

}  // namespace dltest
