// The factory: registry, routing, frame hooks, asynchronous delivery,
// immediate destruction with collections, and the typed managers' settings.

#include <gtest/gtest.h>

#include <utility>

#include "HaldenEngine/Resource/AnimationResourceManager.h"
#include "HaldenEngine/Resource/AnimatorControllerHelperResourceManager.h"
#include "HaldenEngine/Resource/AssetDependenceResourceManager.h"
#include "HaldenEngine/Resource/AttachCompenontResourceManager.h"
#include "HaldenEngine/Resource/BoneResourceManager.h"
#include "HaldenEngine/Resource/CutSceneResourceManager.h"
#include "HaldenEngine/Resource/EffectResourceManager.h"
#include "HaldenEngine/Resource/LightMapResourceManager.h"
#include "HaldenEngine/Resource/MaterialResourceManager.h"
#include "HaldenEngine/Resource/MeshCookResourceManager.h"
#include "HaldenEngine/Resource/ModelResourceManager.h"
#include "HaldenEngine/Resource/NavMeshDataResourceManager.h"
#include "HaldenEngine/Resource/ResInfosResourceManager.h"
#include "HaldenEngine/Resource/ResourceAsync.h"
#include "HaldenEngine/Resource/SceneAnimationResourceManager.h"
#include "HaldenEngine/Resource/SceneCfgResourceManager.h"
#include "HaldenEngine/Resource/SkinnedCompenontResourceManager.h"
#include "HaldenEngine/Resource/SoundResourceManager.h"
#include "HaldenEngine/Resource/StateMachineResourceManager.h"
#include "HaldenEngine/Resource/TerrainResourceManager.h"
#include "HaldenEngine/Resource/TextureResourceManager.h"
#include "HaldenEngine/Resource/UIResourceManager.h"
#include "ResourceTestSupport.h"
#include "Stage/assets/TextAsset.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/core/MainThreadQueue.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"

using restest::CallLog;
using restest::MakeZip;
using restest::ResourceTest;
using stage::LogCapture;
using stage::LogLevel;

namespace {

class Factory : public ResourceTest {};

TEST_F(Factory, TypedManagersCarryTheirSettings) {
    struct Row {
        std::shared_ptr<ResourceManager> manager;
        // registered is the type the descriptors carry, own is what GetResType says. They differ
        // in one row: the dependence manager serves eRT_Dependence but calls itself eRT_Model.
        ResType registered;
        ResType own;
        float cache;
        bool unload;
        bool async;
        int priority;  // -1: the descriptor's
    };
    // Changing a manager's cache time, unload flag, asynchronous flag or priority has to be
    // matched here. BoneResourceManager is the one row with async true, which the asynchronous
    // tests below rely on.
    const Row rows[] = {
        {std::make_shared<ResInfosResourceManager>(), eRT_ResInfos, eRT_ResInfos, 1, true, false, eRLP_Highest},
        {std::make_shared<AssetDependenceResourceManager>(), eRT_Dependence, eRT_Model, 30, true, false, eRLP_Highest},
        {std::make_shared<ModelResourceManager>(), eRT_Model, eRT_Model, 30, true, false, -1},
        {std::make_shared<MaterialResourceManager>(), eRT_Material, eRT_Material, 30, false, false, eRLP_High},
        {std::make_shared<TextureResourceManager>(), eRT_Tex, eRT_Tex, 60, true, false, eRLP_Normal},
        {std::make_shared<EffectResourceManager>(), eRT_Effect, eRT_Effect, 180, true, false, eRLP_High},
        {std::make_shared<AnimationResourceManager>(), eRT_AnimationClip, eRT_AnimationClip, 60, true, false, eRLP_Normal},
        {std::make_shared<SceneAnimationResourceManager>(), eRT_SceneAnim, eRT_SceneAnim, 30, false, false, -1},
        {std::make_shared<SceneCfgResourceManager>(), eRT_SceneCfg, eRT_SceneCfg, 180, true, false, eRLP_High},
        {std::make_shared<TerrainResourceManager>(), eRT_Terrain, eRT_Terrain, 180, true, false, eRLP_High},
        {std::make_shared<LightMapResourceManager>(), eRT_LightMap, eRT_LightMap, 15, true, false, eRLP_Normal},
        {std::make_shared<BoneResourceManager>(), eRT_Bone, eRT_Bone, 60, true, true, eRLP_High},
        {std::make_shared<SkinnedCompenontResourceManager>(), eRT_SkinnedCompenont, eRT_SkinnedCompenont, 60, true, false, eRLP_High},
        {std::make_shared<AttachCompenontResourceManager>(), eRT_AttachCompenont, eRT_AttachCompenont, 60, true, false, eRLP_High},
        {std::make_shared<UIResourceManager>(), eRT_UI, eRT_UI, 60, true, false, eRLP_High},
        {std::make_shared<SoundResourceManager>(), eRT_Sound, eRT_Sound, 60, true, false, eRLP_Highest},
        {std::make_shared<AnimatorControllerHelperResourceManager>(), eRT_AnimatorControlHelper, eRT_AnimatorControlHelper, 30, false, false, eRLP_Highest},
        {std::make_shared<MeshCookResourceManager>(), eRT_MeshCookData, eRT_MeshCookData, 30, true, false, eRLP_Highest},
        {std::make_shared<StateMachineResourceManager>(), eRT_StateMachineRes, eRT_StateMachineRes, 30, false, false, eRLP_Highest},
        {std::make_shared<CutSceneResourceManager>(), eRT_CutScene, eRT_CutScene, 30, false, false, eRLP_Highest},
        {std::make_shared<NavMeshDataResourceManager>(), eRT_NavMeshData, eRT_NavMeshData, 1, true, false, eRLP_Normal},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.manager->GetName());
        EXPECT_EQ(row.manager->GetResType(), row.own);
        EXPECT_FLOAT_EQ(row.manager->GetCacheTimeSetting(), row.cache);
        EXPECT_EQ(row.manager->CanUnload(), row.unload);
        EXPECT_EQ(row.manager->IsLoadAsync(), row.async);
        auto info = Info(1, "x", row.registered);
        // A priority that no row names, so a row with -1 shows that the descriptor's value came
        // through. With the texture manager the same descriptor yields eRLP_Normal instead: the
        // manager's fixed priority wins.
        info->resLoadPriority = eRLP_TimeCritical;
        const auto res = row.manager->CreateResource(info);
        ASSERT_NE(res, nullptr);
        EXPECT_EQ(res->GetResLoadPriority(), row.priority < 0 ? eRLP_TimeCritical : row.priority);
    }
}

TEST_F(Factory, TheFirstRegistrationServesAndRequestsRouteByType) {
    auto first = std::make_shared<ModelResourceManager>();
    ResourceManagerFactory::RegManager(eRT_Model, first);
    // A second registration for a type already taken changes nothing; the first manager stays.
    ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<ModelResourceManager>());
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_Model), first.get());

    auto res = ResourceManagerFactory::LoadResource(Info(1, "mdl_a"));
    EXPECT_EQ(first->GetResourceRef(1), res);

    LogCapture capture;
    // eRT_Tex has no manager here: the load gives null and an Error, and the questions below
    // answer as for something never requested: 0, 0.0 and false.
    EXPECT_EQ(ResourceManagerFactory::LoadResource(Info(2, "tex_a", eRT_Tex)), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not found right res type eRT_Tex"));
    EXPECT_EQ(ResourceManagerFactory::GetRefCount(Info(2, "tex_a", eRT_Tex)), 0);
    EXPECT_FLOAT_EQ(ResourceManagerFactory::GetLoadingPercent(Info(2, "tex_a", eRT_Tex)), 0.0f);
    EXPECT_FALSE(ResourceManagerFactory::IsLoaded(Info(2, "tex_a", eRT_Tex)));
    EXPECT_FALSE(ResourceManagerFactory::IsLoaded(nullptr));
}

TEST_F(Factory, RequestsByNumberAndNameGoThroughTheCatalogue) {
    ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<ModelResourceManager>());
    // The catalogue knows number 12, but no manager takes its type. That sets a routing miss apart
    // from a lookup miss below.
    std::vector<std::shared_ptr<ResInfo>> records = {Info(11, "mdl_a"), Info(12, "tex_b", eRT_Tex)};
    ASSERT_TRUE(ResInfosResource::ParseCatalogue(ResInfosResource::WriteCatalogue(records)));

    // The u suffix and the explicit string_view pick the overloads that look in the catalogue.
    auto byNumber = ResourceManagerFactory::LoadResource(11u);
    auto byName = ResourceManagerFactory::LoadResource(std::string_view("MDL_A"));
    ASSERT_NE(byNumber, nullptr);
    // Both requests meet in one resource, whose count is then two; each needs its own release.
    EXPECT_EQ(byNumber, byName);
    EXPECT_EQ(ResourceManagerFactory::GetRefCount(byNumber->GetResInfo()), 2);
    LogCapture capture;
    EXPECT_EQ(ResourceManagerFactory::LoadResource(12u), nullptr);  // no texture manager
    EXPECT_EQ(ResourceManagerFactory::LoadResource(99u), nullptr);
    EXPECT_EQ(ResourceManagerFactory::LoadResource(std::string_view("nothing")), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not found in res ID : 99"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not found in res: nothing"));

    ResourceManagerFactory::UnLoadResource(byNumber);
    // Releasing by descriptor counts the same as releasing by resource, so the two calls bring the
    // count from 2 to 0.
    ResourceManagerFactory::UnLoadResource(byName->GetResInfo());
    EXPECT_EQ(ResourceManagerFactory::GetRefCount(byNumber->GetResInfo()), 0);
}

TEST_F(Factory, ResourcesAdvanceInsideTheRegistrysPasses) {
    ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<ModelResourceManager>());
    CallLog log;
    auto res = ResourceManagerFactory::LoadResource(Info(1, "mdl_a"), log.Make("a"));
    // Only the registry's passes run here; the factory's hooks sit in its
    // tail slots.
    Frames(3);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Loaded"}));
    EXPECT_FLOAT_EQ(ResourceManagerFactory::GetLoadingPercent(res->GetResInfo()), 1.0f);

    // With no manager busy the hook is out of the slot; a request puts it
    // back, and the update that leaves nothing takes it out again.
    EXPECT_FALSE(ResourceManagerFactory::FrameHookInstalled());
    auto other = ResourceManagerFactory::LoadResource(Info(2, "mdl_b"), log.Make("b"));
    // Installed by the request itself, before any frame has run.
    EXPECT_TRUE(ResourceManagerFactory::FrameHookInstalled());
    Frames(3);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Loaded", "b:Loaded"}));
    EXPECT_FALSE(ResourceManagerFactory::FrameHookInstalled());
}

// A manager earlier in the update pass that asks for a resource while no
// resource manager is busy: the factory's hook, put into the slot by that
// request, is reached in the same pass, as it was when it always stood.
class AskingManager : public Singleton {
public:
    AskingManager() : Singleton(true) {}
    // The descriptor to ask for in the next update; null means there is nothing to ask.
    std::shared_ptr<ResInfo> ask;
    void SingletonUpdate(float, float) override {
        // ask is emptied before the load starts, so the request is made once and not again in the
        // next frame.
        if (ask) ResourceManagerFactory::LoadResource(std::exchange(ask, nullptr));
    }
};

TEST_F(Factory, ARequestMadeInTheUpdatePassIsOfferedInThatPass) {
    auto models = std::make_shared<ModelResourceManager>();
    ResourceManagerFactory::RegManager(eRT_Model, models);
    AskingManager asker;
    // The registry gets the address of a local object, so it has to be taken out again before the
    // test returns.
    SingletonManager::GetInstance().AddSingleton("AskingManager", &asker);
    // A frame without work, so that the hook is out of the slot and the next pass really starts
    // from that state.
    Frame();
    ASSERT_FALSE(ResourceManagerFactory::FrameHookInstalled());
    asker.ask = Info(1, "mdl_a");
    Frame();
    // An empty queue after one frame means the hook ran later in the same pass as the request. Had
    // it waited for the next pass, the count would be 1.
    EXPECT_EQ(models->RequestQueueCount(), 0u) << "offered to the slot by the pass that asked";
    EXPECT_FALSE(ResourceManagerFactory::FrameHookInstalled()) << "out again: the download holds the request now";
    SingletonManager::GetInstance().RemoveSingleton("AskingManager");
}

TEST_F(Factory, LoadingPercentIsOneOnceLoadedWhateverTheRecordedProgress) {
    ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<ModelResourceManager>());
    auto res = ResourceManagerFactory::LoadResource(Info(1, "mdl_a"));
    // Until the resource has loaded, the recorded progress is the answer; after that it is
    // ignored, and the 0.5 set below still reads as 1.
    res->SetDownLoadProcess(0.25f);
    EXPECT_FLOAT_EQ(ResourceManagerFactory::GetLoadingPercent(res->GetResInfo()), 0.25f);
    Frames(3);
    res->SetDownLoadProcess(0.5f);
    EXPECT_FLOAT_EQ(ResourceManagerFactory::GetLoadingPercent(res->GetResInfo()), 1.0f);
}

TEST_F(Factory, OneAsynchronousPassDeliversOneCallbackOfAllAsynchronousManagers) {
    auto bones = std::make_shared<BoneResourceManager>();
    struct AsyncModels : ModelResourceManager {
        // The flag is all it takes to make a manager asynchronous. ModelResourceManager has it
        // off, as the settings table shows.
        AsyncModels() { m_bLoadAsync = true; }
    };
    auto models = std::make_shared<AsyncModels>();
    ResourceManagerFactory::RegManager(eRT_Bone, bones);
    ResourceManagerFactory::RegManager(eRT_Model, models);
    CallLog log;
    ResourceManagerFactory::LoadResource(Info(1, "skn_a", eRT_Bone), log.Make("bone"));
    ResourceManagerFactory::LoadResource(Info(2, "mdl_a"), log.Make("model"));
    // Eight frames let both resources load, yet they only reach their managers' finished queues;
    // the callbacks wait for AfterResLoadeAsyc.
    Frames(8);
    EXPECT_TRUE(log.calls.empty());  // never in the update
    EXPECT_EQ(bones->FinishedQueueCount(), 1u);
    EXPECT_EQ(models->FinishedQueueCount(), 1u);
    // One callback for each call, over all managers together and not one for each manager. The
    // model needs a second call although it was ready at the first.
    ResourceManagerFactory::AfterResLoadeAsyc();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"bone:Loaded"}));
    ResourceManagerFactory::AfterResLoadeAsyc();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"bone:Loaded", "model:Loaded"}));
}

TEST_F(Factory, CollectionsAreAtLeastThreeSecondsOfRealTimeApart) {
    auto models = std::make_shared<ModelResourceManager>();
    ResourceManagerFactory::RegManager(eRT_Model, models);
    int released = 0;
    ResourceManagerFactory::SetReleaseUnusedAssetsCallBack([&] { ++released; });
    // Loads and releases at once, which leaves the manager with one unused resource for the next
    // destroy call to find.
    auto releaseOne = [&](std::uint32_t id) {
        auto res = models->LoadResource(Info(id, "mdl_" + std::to_string(id)));
        models->UnLoadResource(res);
    };

    // Nothing released: nothing destroyed, no collection.
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    EXPECT_EQ(ResourceManagerFactory::GCCount(), 0);
    // The time starts at the lowest float, so the first collection is due whatever the clock says.
    EXPECT_EQ(ResourceManagerFactory::LastDestroyTime, std::numeric_limits<float>::lowest());

    LogCapture capture;
    releaseOne(1);
    stage::FrameClock::GetInstance().Advance(1.0);
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    EXPECT_EQ(ResourceManagerFactory::GCCount(), 1);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Res GC"));
    EXPECT_FLOAT_EQ(ResourceManagerFactory::LastDestroyTime, 1.0f);

    releaseOne(2);
    // Clock at 2.0, one second after the collection: too early, so the count stays at 1.
    stage::FrameClock::GetInstance().Advance(1.0);
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    EXPECT_EQ(ResourceManagerFactory::GCCount(), 1);

    releaseOne(3);
    // Clock at 1 + 1 + 2.5 = 4.5, which is 3.5 seconds after the last collection at 1.0. The call
    // at 2.0 can't have moved the recorded time, or only 2.5 seconds would have passed and nothing
    // would be collected here.
    stage::FrameClock::GetInstance().Advance(2.5);
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    EXPECT_EQ(ResourceManagerFactory::GCCount(), 2);
    EXPECT_FLOAT_EQ(ResourceManagerFactory::LastDestroyTime, 4.5f);
}

TEST_F(Factory, UnloadingEverythingEmptiesTheRegistry) {
    auto models = std::make_shared<ModelResourceManager>();
    ResourceManagerFactory::RegManager(eRT_Model, models);
    ResourceManagerFactory::RegManager(eRT_UI, std::make_shared<UIResourceManager>());
    auto a = ResourceManagerFactory::LoadResource(Info(1, "mdl_a"));
    auto b = ResourceManagerFactory::LoadResource(Info(2, "ui_b", eRT_UI));
    // Released but not yet destroyed, ui_b leaves the one listing and appears in the other.
    ResourceManagerFactory::UnLoadResource(b);
    EXPECT_EQ(ResourceManagerFactory::PrintResources(), "mdl_a:1");
    EXPECT_EQ(ResourceManagerFactory::PrintUnLoadResources(), "ui_b:1");

    // This goes further than emptying the managers: they are also taken out of the registry, so
    // the request at the end finds none for eRT_Model.
    ResourceManagerFactory::UnLoadAll(true);
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_Model), nullptr);
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_UI), nullptr);
    EXPECT_EQ(ResourceManagerFactory::PrintUnLoadResources(), "");
    // The test's own pointer keeps the manager alive, which allows a look at its emptied map and
    // queue.
    EXPECT_EQ(models->GetLiveMap().Count(), 0);
    EXPECT_EQ(models->RequestQueueCount(), 0u);
    LogCapture capture;
    EXPECT_EQ(ResourceManagerFactory::LoadResource(Info(1, "mdl_a")), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not found right res type eRT_Model"));
}

TEST_F(Factory, UnregisteringDestroysWhatTheManagerHeld) {
    auto models = std::make_shared<ModelResourceManager>();
    ResourceManagerFactory::RegManager(eRT_Model, models);
    auto res = ResourceManagerFactory::LoadResource(Info(1, "mdl_a"));
    Frames(3);
    ASSERT_NE(res->GetLoadedAsset(), nullptr);
    ResourceManagerFactory::UnRegManager(eRT_Model);
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_Model), nullptr);
    // Holding the resource does not hold its asset: the test still owns res, but the asset went
    // with the manager.
    EXPECT_EQ(res->GetLoadedAsset(), nullptr);
    ResourceManagerFactory::UnRegManager(eRT_Model);  // unknown: nothing
}

// A load callback that unregisters another manager in the middle of the
// frame's pass: the pass goes on over the managers it found, the removed
// one stays alive until the pass ends and is gone after it.
TEST_F(Factory, AManagerUnregisteredDuringThePassLivesUntilThePassEnds) {
    ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<ModelResourceManager>());
    std::weak_ptr<ResourceManager> ui;
    {
        auto manager = std::make_shared<UIResourceManager>();
        ui = manager;
        // Moved in, and the local ends with the block: the factory is then the only owner, and
        // expiry shows exactly when it lets go.
        ResourceManagerFactory::RegManager(eRT_UI, std::move(manager));
    }
    bool aliveInThePass = false;
    auto res = ResourceManagerFactory::LoadResource(Info(1, "mdl_a"), ResourceLoadedCallBack([&](const std::shared_ptr<Resource>&) {
                                                        ResourceManagerFactory::UnRegManager(eRT_UI);
                                                        // Read after the manager has been unregistered but
                                                        // still inside the pass, where a pointer not expired
                                                        // means the pass is keeping it.
                                                        aliveInThePass = !ui.expired();
                                                    }));
    Frames(3);
    EXPECT_TRUE(aliveInThePass);
    EXPECT_TRUE(ui.expired());
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_UI), nullptr);
    EXPECT_NE(ResourceManagerFactory::GetManager(eRT_Model), nullptr);
}

// The frame pass visits only the managers with work, in the registry's
// order: work a callback gives a later manager is taken up in the same pass,
// work it gives an earlier one waits for the next.
TEST_F(Factory, WorkGivenDuringThePassIsTakenUpInRegistryOrder) {
    // Two managers that deliver in the update pass, the first under
    // another type.
    auto bones = std::make_shared<ModelResourceManager>();
    auto models = std::make_shared<ModelResourceManager>();
    // A ModelResourceManager under eRT_Bone, because BoneResourceManager is asynchronous and would
    // not call back in the update pass. Requests go by the registered type, so skn_a and skn_c
    // reach it.
    ResourceManagerFactory::RegManager(eRT_Bone, bones);
    ResourceManagerFactory::RegManager(eRT_Model, models);
    // -1 marks a callback that hasn't run; a frame number replaces it.
    int frame = 0, boneFrame = -1, modelFrame = -1;
    // 9 is a value neither queue reaches here, so the checks for 1 at the end also prove that the
    // callbacks ran.
    std::size_t modelsQueued = 9, bonesQueued = 9;
    // The chain: skn_a arrives and asks for mdl_b, then mdl_b arrives and asks for skn_c. The
    // first of these requests goes to a later manager, the second to an earlier one.
    ResourceManagerFactory::LoadResource(Info(1, "skn_a", eRT_Bone), ResourceLoadedCallBack([&](const std::shared_ptr<Resource>&) {
        boneFrame = frame;
        ResourceManagerFactory::LoadResource(Info(2, "mdl_b"), ResourceLoadedCallBack([&](const std::shared_ptr<Resource>&) {
            modelFrame = frame;
            ResourceManagerFactory::LoadResource(Info(3, "skn_c", eRT_Bone));
            bonesQueued = bones->RequestQueueCount();
        }));
        // Read inside the callback, straight after the request: it is queued, but the model
        // manager's turn in this pass has not come yet.
        modelsQueued = models->RequestQueueCount();
    }));
    // Ends with the frame in which mdl_b arrives, or after twenty frames; the check of modelFrame
    // below tells the two apart.
    for (; frame < 20 && modelFrame < 0; ++frame) {
        Frame();
        if (frame == boneFrame) {
            EXPECT_EQ(models->RequestQueueCount(), 0u) << "offered in the pass that asked";
        }
        if (frame == modelFrame) {
            // The bone manager had its turn before mdl_b's callback ran, so skn_c stays queued
            // until the next pass.
            EXPECT_EQ(bones->RequestQueueCount(), 1u) << "an earlier manager waits a pass";
        }
    }
    ASSERT_GE(modelFrame, 0);
    EXPECT_EQ(modelsQueued, 1u);
    EXPECT_EQ(bonesQueued, 1u);
    Frame();
    EXPECT_EQ(bones->RequestQueueCount(), 0u) << "taken up by the next pass";
}

// Contains zero bytes, so it is packed below with its length and not as a C string, which would
// end at the first zero.
constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13};

TEST_F(Factory, ATextureBundleYieldsItsTextureUntilDestroyed) {
    auto textures = std::make_shared<TextureResourceManager>();
    ResourceManagerFactory::RegManager(eRT_Tex, textures);
    slot->bundles["tex_sky"] = MakeZip({{"tex_sky", std::string(reinterpret_cast<const char*>(kPng), sizeof kPng)}});
    slot->bundles["tex_bad"] = MakeZip({{"tex_bad", "not an image"}});
    auto sky = std::dynamic_pointer_cast<TextureResource>(ResourceManagerFactory::LoadResource(Info(1, "tex_sky", eRT_Tex)));
    LogCapture capture;
    auto bad = std::dynamic_pointer_cast<TextureResource>(ResourceManagerFactory::LoadResource(Info(2, "tex_bad", eRT_Tex)));
    ASSERT_NE(sky, nullptr);
    Frames(6);
    ASSERT_TRUE(sky->IsLoaded());
    ASSERT_NE(sky->GetTexture(), nullptr);
    EXPECT_EQ(sky->GetTexture()->Size(), sizeof kPng);
    EXPECT_EQ(sky->GetBundle(), nullptr);

    EXPECT_TRUE(bad->IsLoaded());  // the named asset is still taken
    // So IsLoaded alone doesn't promise a texture; callers have to test the pointer as well.
    EXPECT_EQ(bad->GetTexture(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "tex_baderror type can't load"));

    textures->UnLoadAll(true);
    EXPECT_EQ(sky->GetTexture(), nullptr);
}

TEST_F(Factory, AScreenResourceInstantiatesOnlyOnceLoaded) {
    ResourceManagerFactory::RegManager(eRT_UI, std::make_shared<UIResourceManager>());
    slot->bundles["ui_bag"] = MakeZip({{"ui_bag", R"({"format": "stage.nodes/1", "root": {"name": "Bag"}})"}});
    auto ui = std::dynamic_pointer_cast<UIResource>(ResourceManagerFactory::LoadResource(Info(1, "ui_bag", eRT_UI)));
    ASSERT_NE(ui, nullptr);
    // Asked too early, it returns null rather than waiting for the load.
    EXPECT_EQ(ui->InstantiateUI(), nullptr);
    Frames(3);
    stage::SceneNode* bag = ui->InstantiateUI();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->Name(), "Bag");
}

TEST_F(Factory, RawFileModeLoadsInTheSameCall) {
    GlobleConfig::SetLoadRawResource(true);
    // Stands in for reading a raw file: the path it is given becomes the template's name, so the
    // test can see afterwards which path was asked for.
    Resource::SetReadSetLocalResourceCallBack([](const std::string& path, Resource::AssetType) {
        return std::static_pointer_cast<stage::Asset>(
            std::make_shared<stage::NodeTemplate>(stage::NodeTemplate::CreateDetachedNode(path), path));
    });
    auto models = std::make_shared<ModelResourceManager>();
    ResourceManagerFactory::RegManager(eRT_Model, models);
    CallLog log;
    auto res = models->LoadResource(Info(1, "mdl_a"), log.Make("a"));
    EXPECT_TRUE(log.calls.empty());
    // LoadResource only queued the request; this call loads it and runs the callback without any
    // frame passing.
    models->LoadResourceImmediate();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Loaded"}));
    EXPECT_EQ(std::dynamic_pointer_cast<stage::NodeTemplate>(res->GetAsset_NoPack())->Name(), "Assets/res/mdl_a.json");

    // Switched off again for the second half: the same calls now leave mdl_b in the queue.
    GlobleConfig::SetLoadRawResource(false);
    auto other = models->LoadResource(Info(2, "mdl_b"), log.Make("b"));
    models->LoadResourceImmediate();  // only in raw-file mode
    EXPECT_EQ(models->RequestQueueCount(), 1u);
}

}  // namespace

namespace {

TEST_F(Factory, TheAsynchronousPassRunsFromItsSceneComponent) {
    auto bones = std::make_shared<BoneResourceManager>();
    ResourceManagerFactory::RegManager(eRT_Bone, bones);
    CallLog log;
    ResourceManagerFactory::LoadResource(Info(1, "skn_a", eRT_Bone), log.Make("a"));
    ResourceManagerFactory::LoadResource(Info(2, "skn_b", eRT_Bone), log.Make("b"));
    // Both are loaded and wait in the finished queue; the plain update pass delivers neither.
    Frames(6);
    ASSERT_EQ(bones->FinishedQueueCount(), 2u);

    stage::MainThreadQueue queue;
    stage::FrameLoop loop(stage::FrameClock::GetInstance(), queue);
    stage::World& world = stage::World::GetInstance();
    world.Attach(loop);
    stage::SceneNode* root = world.CreateNode("Game");
    auto* async = root->AddComponent<ResourceAsync>();
    EXPECT_FLOAT_EQ(async->waitSecond, 0.05f);
    loop.StepFrames(2, 0.02);  // started in the first, 0.02 s of the wait gone
    EXPECT_TRUE(log.calls.empty());
    // Two more steps bring the wait from 0.02 to 0.06 s, past 0.05, and one callback is delivered;
    // the second needs another full wait.
    loop.StepFrames(2, 0.02);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Loaded"}));
    GlobleConfig::m_bAsyncResource = false;
    // Ten steps of 0.02 s are four waits long, so only the switch can be holding b back.
    loop.StepFrames(10, 0.02);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Loaded"}));
    GlobleConfig::m_bAsyncResource = true;
    loop.StepFrames(3, 0.02);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Loaded", "b:Loaded"}));
    // World is shared by the whole process while loop and queue are locals, so it must let go of
    // them before they are destroyed.
    world.Detach();
}

}  // namespace
