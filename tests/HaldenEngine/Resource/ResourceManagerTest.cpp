// Requests, references, callback delivery, caching and ageing of one manager,
// driven frame by frame through the registry's passes.

#include <gtest/gtest.h>

#include "HaldenEngine/Resource/MaterialResourceManager.h"
#include "HaldenEngine/Resource/ModelResourceManager.h"
#include "ResourceTestSupport.h"

using restest::CallLog;
using restest::ResourceTest;
using stage::LogCapture;
using stage::LogLevel;

namespace {

// Drives one model manager, and in the last test a second one, through whole frames and checks
// what callers may rely on. A request enters the manager's queue, the fixture's slot takes and
// reads it, and the finished resource then has its waiting callbacks delivered one per update. A
// released resource moves from the live map to the unload map, where its cache time runs down
// until it is revived or destroyed. Most checks therefore hang on how many frames have run.
class Manager : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        models = std::make_shared<ModelResourceManager>();
        ResourceManagerFactory::RegManager(eRT_Model, models);
    }
    std::shared_ptr<ModelResourceManager> models;
    CallLog log;
};

// The second request finds the resource already known, so it adds a reference and a callback but
// no queue entry: two references, one entry, and in the end one fetch.
TEST_F(Manager, TwoRequestsInOneFrameShareOneResourceAndDeliverOnePerFrame) {
    const auto info = Info(7, "mdl_a");
    auto first = models->LoadResource(info, log.Make("first"));
    auto second = models->LoadResource(info, log.Make("second"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetRef(), 2);
    EXPECT_EQ(models->RequestQueueCount(), 1u);
    EXPECT_TRUE(log.calls.empty());

    Frame();  // offered and taken
    Frame();  // read
    EXPECT_TRUE(log.calls.empty());
    Frame();  // finished: the first callback
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first:Loaded"}));
    Frame();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first:Loaded", "second:Loaded"}));
    EXPECT_EQ(slot->FetchCount("mdl_a"), 1);
    EXPECT_TRUE(first->IsLoaded());
    // The base finishing keeps the asset and lets the bundle go.
    EXPECT_EQ(first->GetBundle(), nullptr);
    EXPECT_NE(first->GetLoadedAsset(), nullptr);
}

// The caller gets the loaded object from the call itself, but the callback still goes through the
// finished queue. Code may rely on it not running before LoadResource has returned.
TEST_F(Manager, ALoadedResourceIsReturnedAtOnceButItsCallbackWaitsForAnUpdate) {
    const auto info = Info(7, "mdl_a");
    models->LoadResource(info);
    Frames(4);
    auto again = models->LoadResource(info, log.Make("again"));
    EXPECT_TRUE(again->IsLoaded());
    EXPECT_TRUE(log.calls.empty());
    Frame();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"again:Loaded"}));
    EXPECT_EQ(again->GetRef(), 2);
}

TEST_F(Manager, CallbacksMayRequestAndReleaseFromInsideTheDelivery) {
    const auto a = Info(1, "mdl_a");
    const auto b = Info(2, "mdl_b");
    std::shared_ptr<Resource> fromCallback;
    // This adds a request and drops the last reference to mdl_a while the manager is still
    // delivering, so the delivery must tolerate changes to its queues and maps during the call.
    models->LoadResource(a, ResourceLoadedCallBack([&](const std::shared_ptr<Resource>& r) {
        fromCallback = models->LoadResource(b, log.Make("b"));
        models->UnLoadResource(r);
    }));
    Frames(3);
    ASSERT_NE(fromCallback, nullptr);
    EXPECT_EQ(models->GetUnloadMap().Count(), 1);
    Frames(3);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"b:Loaded"}));
}

TEST_F(Manager, AReleasedResourceRequestedAgainInTimeIsRevivedWithoutDownload) {
    const auto info = Info(7, "mdl_a");
    auto res = models->LoadResource(info);
    Frames(4);
    EXPECT_TRUE(models->UnLoadResource(res));
    EXPECT_EQ(models->GetUnloadMap().Count(), 1);
    Frames(10);  // 5 s of the 30
    EXPECT_FLOAT_EQ(res->GetCacheTime(), 25.0f);
    // The request moves the object back to the live map and resets its cache time to the full 30
    // s, not the 25 s left. The content was never dropped, so nothing is fetched.
    auto again = models->LoadResource(info, log.Make("again"));
    EXPECT_EQ(again, res);
    EXPECT_FLOAT_EQ(res->GetCacheTime(), 30.0f);
    EXPECT_EQ(models->GetLiveMap().Count(), 1);
    EXPECT_EQ(models->GetUnloadMap().Count(), 0);
    Frame();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"again:Loaded"}));
    EXPECT_EQ(slot->FetchCount("mdl_a"), 1);
}

TEST_F(Manager, AgeingCountsScaledFrameTime) {
    const auto info = Info(7, "mdl_a");
    auto res = models->LoadResource(info);
    Frames(4);
    models->UnLoadResource(res);
    // 30 s at 0.5 s a frame: below 0 in the 61st update after the release.
    Frames(60);
    // After 60 x 0.5 s exactly 0 is left, and 0 does not count as expired.
    EXPECT_EQ(models->GetUnloadMap().Count(), 1);
    const std::uint32_t before = Resource::ms_uTotalNums;
    Frame();
    EXPECT_EQ(models->GetUnloadMap().Count(), 0);
    EXPECT_EQ(models->GetResourceRef(info), nullptr);
    EXPECT_EQ(Resource::ms_uTotalNums, before - 1);
    EXPECT_EQ(res->GetLoadedAsset(), nullptr);

    // With the game paused, nothing ages however long it stays released.
    auto paused = models->LoadResource(Info(8, "mdl_b"));
    Frames(4);
    models->UnLoadResource(paused);
    stage::FrameClock::GetInstance().SetTimeScale(0.0f);
    Frames(500);
    EXPECT_EQ(models->GetUnloadMap().Count(), 1);
    EXPECT_FLOAT_EQ(paused->GetCacheTime(), 30.0f);
    // At scale 2 a frame takes off 1 s, so 30 frames bring the untouched 30 s to 0 and the 31st
    // brings it below.
    stage::FrameClock::GetInstance().SetTimeScale(2.0f);
    Frames(30);
    EXPECT_EQ(models->GetUnloadMap().Count(), 1);
    Frame();
    EXPECT_EQ(models->GetUnloadMap().Count(), 0);
}

TEST_F(Manager, AReleasedResourceStillLoadingNeitherAgesNorIsDestroyedAtOnce) {
    const auto info = Info(7, "mdl_a");
    slot->refuseAll = true;
    auto res = models->LoadResource(info);
    models->UnLoadResource(res);
    Frames(100);
    EXPECT_TRUE(res->IsLoading());
    EXPECT_FLOAT_EQ(res->GetCacheTime(), 30.0f);
    LogCapture capture;
    // The result tells whether the unload map held entries, not whether one was destroyed: true
    // here with the loading resource kept, false at the end of the test with the map empty.
    EXPECT_TRUE(models->DestroyAllUnloadedResource());
    EXPECT_EQ(models->GetUnloadMap().Count(), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, res->GetFullUrl() + " Loading"));

    // Once loaded it is destroyed at once, whatever cache time it has left.
    slot->refuseAll = false;
    Frames(3);
    ASSERT_TRUE(res->IsLoaded());
    EXPECT_TRUE(models->DestroyAllUnloadedResource());
    EXPECT_EQ(models->GetUnloadMap().Count(), 0);
    EXPECT_FALSE(models->DestroyAllUnloadedResource());
}

TEST_F(Manager, AnEntryWaitingForDependencesLetsTheNextOneThrough) {
    auto a = models->LoadResource(Info(1, "mdl_a"));
    auto b = models->LoadResource(Info(2, "mdl_b"));
    Frames(7);
    models->LoadResource(a->GetResInfo(), log.Make("a"));
    models->LoadResource(b->GetResInfo(), log.Make("b"));
    a->m_bWaitingDependResource = true;
    // Called directly instead of through a frame, so each call shows a single delivery. The
    // waiting entry a stays queued, and b behind it is delivered.
    EXPECT_TRUE(models->DeliverFinishedCallBack());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"b:Loaded"}));
    EXPECT_FALSE(models->DeliverFinishedCallBack());
    EXPECT_EQ(models->FinishedQueueCount(), 1u);
    a->m_bWaitingDependResource = false;
    EXPECT_TRUE(models->DeliverFinishedCallBack());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"b:Loaded", "a:Loaded"}));
}

TEST_F(Manager, AManagerThatCannotUnloadKeepsItsResources) {
    auto materials = std::make_shared<MaterialResourceManager>();
    ResourceManagerFactory::RegManager(eRT_Material, materials);
    auto res = materials->LoadResource(Info(3, "shd_a", eRT_Material));
    EXPECT_EQ(res->GetResLoadPriority(), eRLP_High);
    Frames(4);
    // The release succeeds and the count drops to 0, but the resource stays in the live map.
    // Ageing and destruction work on the unload map, so neither can reach it there.
    EXPECT_TRUE(materials->UnLoadResource(res));
    EXPECT_EQ(res->GetRef(), 0);
    EXPECT_EQ(materials->GetLiveMap().Count(), 1);
    materials->UnLoadAll(false);
    EXPECT_FALSE(materials->DestroyAllUnloadedResource());
    Frames(1000);
    EXPECT_TRUE(materials->IsLoaded(3));
}

TEST_F(Manager, UnloadAllFalseMovesOnlyUnreferencedOnesAndTheyGoNextUpdate) {
    auto kept = models->LoadResource(Info(1, "mdl_a"));
    auto idle = models->LoadResource(Info(2, "mdl_b"));
    Frames(7);
    // SubRef changes the count alone; the move to the unload map belongs to the manager's
    // UnLoadResource. That leaves a live resource with 0 references for UnLoadAll(false) to find.
    idle->SubRef();  // unreferenced but still live, as after a surplus release elsewhere
    LogCapture capture;
    models->UnLoadAll(false);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "ModelResourceManager---剩余资源数量---:1"));
    EXPECT_EQ(models->GetUnloadMap().Count(), 1);
    // The moved resource gets no time to be revived: the next frame's 0.5 s takes it from 0 to
    // -0.5, and it is destroyed.
    EXPECT_FLOAT_EQ(idle->GetCacheTime(), 0.0f);
    Frame();
    EXPECT_EQ(models->GetUnloadMap().Count(), 0);
    EXPECT_TRUE(models->IsLoaded(1));
    EXPECT_FALSE(models->IsLoaded(2));
}

TEST_F(Manager, SurplusReleasesGoBelowZeroAndMoveNothing) {
    auto res = models->LoadResource(Info(1, "mdl_a"));
    EXPECT_TRUE(models->UnLoadResource(res));
    // The first release already moved the resource. The second, through the same pointer, still
    // returns true and takes the count from 0 to -1 without another move.
    EXPECT_TRUE(models->UnLoadResource(res));
    EXPECT_EQ(res->GetRef(), -1);
    EXPECT_FALSE(models->UnLoadResource(1));  // no longer live
    EXPECT_FALSE(models->UnLoadResource(std::shared_ptr<Resource>()));
    EXPECT_EQ(models->LoadResource(nullptr), nullptr);
    EXPECT_EQ(models->GetRef(99), 0);
    EXPECT_FLOAT_EQ(models->GetLoadingPercent(99), 0.0f);
    EXPECT_FALSE(models->IsLoaded(99));
}

TEST_F(Manager, AStaleHandleCannotPushOutANewerResourceOfTheSameNumber) {
    const auto info = Info(1, "mdl_a");
    auto old = models->LoadResource(info);
    models->UnLoadAll(true);
    auto fresh = models->LoadResource(info);
    ASSERT_NE(old, fresh);
    // The live entry for number 1 now belongs to fresh. The release has to compare the object and
    // not just the number, or it would throw out a resource still in use.
    EXPECT_TRUE(models->UnLoadResource(old));
    EXPECT_EQ(models->GetLiveMap().Count(), 1);
    EXPECT_EQ(models->GetResourceRef(info), fresh);
}

TEST_F(Manager, UnusableContentEndsFailedAndTheCallbacksSeeIt) {
    // A bundle without the named asset: fetched, but nothing to use.
    slot->bundles["mdl_a"] = restest::MakeZip({{"something_else", "x"}});
    LogCapture capture;
    auto res = models->LoadResource(Info(1, "mdl_a"), log.Make("a"));
    Frames(4);
    EXPECT_TRUE(res->IsFailed());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Failed"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, res->GetFullUrl() + " failed to load State:Failed"));
}

TEST_F(Manager, AWholeResourceNobodyWaitsForIsLoggedAsLoadedNotAsAFailure) {
    LogCapture capture;
    auto res = models->LoadResource(Info(7, "mdl_a"));
    Frames(4);
    EXPECT_TRUE(res->IsLoaded());
    // With no callback there is nobody to deliver to. That is normal for a loaded resource, so it
    // is reported at Info level and must add no error or warning.
    EXPECT_TRUE(capture.Contains(LogLevel::Info, res->GetFullUrl() + " loaded, State:Loaded: nothing waits for it any more"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
}

TEST_F(Manager, ContentThatCannotBeDecodedIsAlwaysLoggedAndEndsFailed) {
    struct Undecodable : Resource {
        using Resource::Resource;
        bool LoadResourceWhenDownloaded() override { return false; }
    };
    struct Maker : ResourceManager {
        Maker() : ResourceManager(eRT_Model, "Maker") {}
        std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& d) override {
            return std::make_shared<Undecodable>(d);
        }
    };
    auto maker = std::make_shared<Maker>();
    ResourceManagerFactory::UnRegManager(eRT_Model);
    ResourceManagerFactory::RegManager(eRT_Model, maker);
    // The switch for resource logging must be off here, or the error found below would not prove
    // that it is logged regardless of the switch.
    ASSERT_FALSE(GlobleConfig::m_bLogResource);
    LogCapture capture;
    auto res = maker->LoadResource(Info(1, "mdl_a"), log.Make("a"));
    Frames(4);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "OnDownLoadFinished failed load " + res->GetFullUrl()));
    EXPECT_TRUE(res->IsFailed());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Failed"}));
}

TEST_F(Manager, AFailedDownloadFailsAndAnotherRequestFetchesItAgain) {
    slot->fail.insert("mdl_a");
    const auto info = Info(1, "mdl_a");
    auto res = models->LoadResource(info, log.Make("first"));
    Frames(4);
    EXPECT_TRUE(res->IsFailed());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first:Failed"}));

    slot->fail.clear();
    // A request for a failed resource reuses the object and queues a new attempt. The next request
    // joins that attempt, which makes 1 + 2 = 3 references but one queue entry.
    auto again = models->LoadResource(info, log.Make("second"));
    auto third = models->LoadResource(info, log.Make("third"));
    EXPECT_EQ(again, res);
    EXPECT_EQ(res->GetRef(), 3);
    EXPECT_EQ(models->RequestQueueCount(), 1u);  // asked twice, fetched once
    Frame();
    EXPECT_TRUE(res->IsFailed());  // stays failed until the new attempt ends
    Frames(3);
    EXPECT_TRUE(res->IsLoaded());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"first:Failed", "second:Loaded", "third:Loaded"}));
    EXPECT_EQ(slot->FetchCount("mdl_a"), 2);
}

TEST_F(Manager, AnObjectGivenBackByItsOnlyHolderIsFetchedAgainForTheNextRequest) {
    const auto info = Info(1, "mdl_a");
    auto res = models->LoadResource(info);
    EXPECT_FALSE(res->GiveBackAsset()) << "not loaded yet";
    Frames(4);
    // With one reference and a finished load the asset can be taken away. The resource stays live
    // and Loaded without it, so IsLoaded alone does not promise content.
    ASSERT_TRUE(res->GiveBackAsset());
    EXPECT_EQ(res->GetLoadedAsset(), nullptr);
    EXPECT_TRUE(res->IsLoaded()) << "still held and counted";
    EXPECT_EQ(models->GetLiveMap().Count(), 1);

    // Finding no asset, the request sets the resource back to Loading and fetches again. A failed
    // resource, in contrast, keeps its Failed state until the new attempt ends.
    auto again = models->LoadResource(info, log.Make("again"));
    EXPECT_EQ(again, res);
    EXPECT_TRUE(res->IsLoading());
    Frames(4);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"again:Loaded"}));
    EXPECT_NE(res->GetLoadedAsset(), nullptr);
    EXPECT_EQ(slot->FetchCount("mdl_a"), 2);
    EXPECT_EQ(res->GetRef(), 2);
    EXPECT_FALSE(res->GiveBackAsset()) << "two holders: the object stays";
    EXPECT_NE(res->GetLoadedAsset(), nullptr);
}

TEST_F(Manager, FetchOnlyResourcesAlwaysEndFailedAfterTheirCallbacksAreQueued) {
    auto info = Info(1, "mdl_a");
    // With this flag the callback sees Failed although the slot was not told to fail, so a caller
    // that asks for a fetch only must not take Failed for a broken download.
    info->bOnlyDownload = true;
    auto res = models->LoadResource(info, log.Make("a"));
    Frames(4);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Failed"}));
}

TEST_F(Manager, ListingsCountByName) {
    models->LoadResource(Info(1, "a"));
    models->LoadResource(Info(2, "b"));
    models->LoadResource(Info(3, "a"));
    // An entry without a name is left out of the listing, while numbers 1 and 3 share a name and
    // are counted together. No frame has run, so resources still loading are listed too.
    models->LoadResource(Info(4, ""));
    EXPECT_EQ(models->PrintResources(), "a:2,b:1");
    EXPECT_EQ(models->PrintUnloadResources(), "");
}

TEST_F(Manager, DestroyingADependenceTakesOneReferenceAndDestroysOnTheLast) {
    const auto info = Info(1, "dep_a", eRT_Dependence);
    auto res = models->LoadResource(info);
    models->LoadResource(info);
    // Here the call gives up one reference, and the one that reaches 0 destroys at once: the
    // resource does not pass through the unload map or wait out a cache time.
    models->DestroyResource(info);
    EXPECT_EQ(res->GetRef(), 1);
    EXPECT_EQ(models->GetLiveMap().Count(), 1);
    models->DestroyResource(info);
    EXPECT_EQ(models->GetLiveMap().Count(), 0);
    EXPECT_EQ(models->GetUnloadMap().Count(), 0);
}

TEST_F(Manager, ADestroyedResourceInTheSlotIsNotFinished) {
    auto res = models->LoadResource(Info(1, "mdl_a"), log.Make("a"));
    Frame();
    ASSERT_TRUE(slot->Busy());
    // The slot is still busy with the download when its resource is destroyed. The finishing step
    // has to notice that, log a warning and leave the waiting callback uncalled.
    models->UnLoadAll(true);
    LogCapture capture;
    Frames(3);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "download finished for a destroyed resource"));
}

TEST_F(Manager, ResourceLoggingNamesEachStep) {
    GlobleConfig::m_bLogResource = true;
    LogCapture capture;
    auto res = models->LoadResource(Info(1, "mdl_a"));
    Frames(4);
    models->UnLoadResource(res);
    const std::string url = res->GetFullUrl();
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Request LoadResource res/mdl_a.bundle"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Try UnLoadResource " + url));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Push to Resource UnLoad queue " + url));
    models->DestroyAllUnloadedResource();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "do resource unload " + url));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "DestroyResource  res/mdl_a.bundle"));
}

}  // namespace

// Released resources age on the shared clock list while their manager rests;
// each is destroyed on the very frame the manager's own per-frame
// subtraction would have destroyed it, whether it was let go before the
// pass, inside it ahead of or behind its manager's slot, or in its
// manager's own delivery, over a few hundred frames of uneven length.
TEST_F(Manager, LetGoClocksFallDueOnTheFrameThePerFrameSubtractionDid) {
    auto bones = std::make_shared<ModelResourceManager>();
    // The models manager is taken out and registered again behind bones, because the cases below
    // depend on the bone manager being visited first in each pass.
    ResourceManagerFactory::UnRegManager(eRT_Model);
    ResourceManagerFactory::RegManager(eRT_Bone, bones);  // walked first
    ResourceManagerFactory::RegManager(eRT_Model, models);
    bones->SetCacheTime(3.0f);
    models->SetCacheTime(2.5f);
    const auto boneHelper = ResourceManagerFactory::LoadResource(Info(50, "skn_helper", eRT_Bone));
    const auto modelHelper = ResourceManagerFactory::LoadResource(Info(60, "mdl_helper"));

    // One resource and its schedule, counted in frames of the main loop. The loop starts at 0, so
    // -1 means the event does not happen; goneFrame is filled in by the run.
    struct Case {
        const char* how;
        std::shared_ptr<ResourceManager> owner;
        std::uint32_t id;
        int releaseFrame;
        // Released before the pass (0), from the bone manager's delivery
        // (1), or from the model manager's delivery (2).
        int from;
        int reviveFrame = -1;
        int releaseAgainFrame = -1;
        std::shared_ptr<Resource> res{};
        int goneFrame = -1;
    };
    std::vector<Case> cases = {
        {"model before the pass", models, 1, 10, 0},
        {"model from the earlier bone slot", models, 2, 12, 1},
        {"bone from the later model slot", bones, 3, 12, 2},
        {"model from its own delivery", models, 4, 15, 2},
        {"bone from its own delivery", bones, 5, 20, 1},
        {"model revived and let go again", models, 6, 11, 0, 30, 33},
        {"bone let go at once", bones, 7, 5, 0},
    };
    for (Case& c : cases) {
        const ResType type = c.owner == bones ? eRT_Bone : eRT_Model;
        c.res = ResourceManagerFactory::LoadResource(Info(c.id, "r" + std::to_string(c.id), type));
    }
    Frames(4);  // everything loaded

    // Per frame, the scaled delta the managers' visits read.
    std::vector<float> deltas;
    auto releaseFrom = [&](int from, Case& c) {
        if (from == 0) {
            c.owner->UnLoadResource(c.res);
            return;
        }
        // A re-request of a loaded helper is delivered in its manager's next
        // visit of the update pass; the callback lets the case go there.
        const auto& helper = from == 1 ? boneHelper : modelHelper;
        // The callback keeps a reference to c and runs later, inside the pass, so cases must not
        // grow or be reallocated once the loop has started.
        ResourceManagerFactory::LoadResource(helper->GetResInfo(),
                                             ResourceLoadedCallBack([&c](const std::shared_ptr<Resource>&) {
                                                 c.owner->UnLoadResource(c.res);
                                             }));
    };
    for (int frame = 0; frame < 400; ++frame) {
        for (Case& c : cases) {
            if (frame == c.releaseFrame || frame == c.releaseAgainFrame) releaseFrom(c.from, c);
            if (frame == c.reviveFrame) {
                // GetResource revives the released resource, where GetResourceRef only looks. The
                // deltas of frames 11 to 29 add up to about 0.72 s of its 2.5 s, so it is still
                // there.
                ASSERT_EQ(c.owner->GetResource(c.res->GetResInfo()), c.res) << c.how;
            }
        }
        // Steps run from 0.004 to 0.064 s: frame 1 gives 37 % 61 = 37, so 0.041 s, and frame 2
        // gives 74 % 61 = 13, so 0.017 s. Any 61 frames in a row add up to 2.074 s, so 400 frames
        // outlast every case.
        stage::FrameClock::GetInstance().Advance(0.004 + 0.001 * ((frame * 37) % 61));
        deltas.push_back(stage::FrameClock::GetInstance().DeltaTime());
        restest::RunRegistryPasses();
        for (Case& c : cases) {
            // The first miss is the one that counts. A released resource must still be found here
            // while it ages, or goneFrame would be its release frame.
            if (c.goneFrame < 0 && c.owner->GetResourceRef(c.id) == nullptr) c.goneFrame = frame;
        }
        // The last release was at frame 33 and nothing is due yet. Neither manager has work of its
        // own, but the frame hook must stay because the clocks still run.
        if (frame == 40) {
            EXPECT_FALSE(models->HasFrameWork()) << "a manager that only ages rests";
            EXPECT_FALSE(bones->HasFrameWork());
            EXPECT_TRUE(ResourceManagerFactory::FrameHookInstalled());
        }
    }

    for (const Case& c : cases) {
        // The let-go time as each visit took its frame's delta off.
        // From its own delivery the release comes before its visit's ageing,
        // from the earlier bone slot ahead of the model visit, and from the
        // later model slot after the bone visit.
        const bool ownDelivery = (c.from == 1 && c.owner == bones) || (c.from == 2 && c.owner == models);
        // A bone released from the model delivery has missed its manager's visit in that pass, so
        // ageing starts a frame later: released at 12, first subtraction at 13. The other cases
        // start in the release frame itself.
        const bool agesThatFrame = c.from == 0 || ownDelivery || (c.from == 1 && c.owner == models);
        // Revival restores the full cache time, so the count begins at the second release: frame
        // 33 for the revived model, not 11.
        const int start = c.releaseAgainFrame >= 0 ? c.releaseAgainFrame : c.releaseFrame;
        float left = c.owner->GetCacheTimeSetting();
        int expected = -1;
        for (int f = agesThatFrame ? start : start + 1; f < 400 && expected < 0; ++f) {
            // Subtracts one float at a time in frame order, because summing the deltas first could
            // round differently and shift the expiry by a frame.
            left -= deltas[static_cast<std::size_t>(f)];
            if (left < 0.0f) expected = f;
        }
        // Without a due frame inside the run, expected would be -1 and equal an unset goneFrame,
        // and the next check would pass with nothing destroyed.
        ASSERT_GE(expected, 0) << c.how;
        EXPECT_EQ(c.goneFrame, expected) << c.how;
    }
    EXPECT_TRUE(Resource::AgeClocks().Empty());
}
