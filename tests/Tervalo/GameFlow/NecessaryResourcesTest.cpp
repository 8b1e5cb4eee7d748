// The load chain's necessary resources: the count, the bar, the game UI
// requested last, the dispatch by name and the mended dead ends; the script
// pack's step, the game UI's instantiation and the network warning beside
// the chain.

#include "GameFlowTestSupport.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "HaldenEngine/Animation/AnimatorControllerHelperManager.h"
#include "HaldenEngine/Animation/StateMachinesResouceManager.h"
#include "HaldenEngine/Entity/MeshCookHelperManager.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Launcher/LauncherGameFlow.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameFlow/GameLaunchHost.h"
#include "Tervalo/GameFlow/NecessaryResDispatch.h"
#include "Tervalo/GameFlow/ShowId.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Core/SingletonName.h"

namespace {

using flowtest::GameFlowTest;
using stage::LogCapture;

class FailedResource : public Resource {
public:
    explicit FailedResource(std::shared_ptr<ResInfo> info) : Resource(std::move(info)) { m_eCurState = eRS_Failed; }
};

// A loaded bundle whose main asset is a node template.
class TemplateResource : public Resource {
public:
    TemplateResource(std::shared_ptr<ResInfo> info, const std::string& name) : Resource(std::move(info)) {
        m_LoadedAsset = std::make_shared<stage::NodeTemplate>(stage::NodeTemplate::CreateDetachedNode(name), name);
        m_eCurState = eRS_Loaded;
    }
};

class RecordingLaunchHost : public GameLaunchHost {
public:
    void Load(const std::shared_ptr<ResInfo>& info, const ResourceLoadedCallBack& callback) override {
        files.emplace_back(info, callback);
    }
    // Completes the oldest file load still waiting.
    std::string CompleteFile(bool failed = false) {
        if (files.empty()) return "<no load>";
        auto [info, callback] = files.front();
        files.erase(files.begin());
        callback(failed ? std::make_shared<FailedResource>(info) : std::make_shared<Resource>(info));
        return info->strName;
    }
    std::vector<std::pair<std::shared_ptr<ResInfo>, ResourceLoadedCallBack>> files;
    void LoadNecessary(const std::shared_ptr<ResInfo>& info) override { loads.push_back(info); }
    std::optional<std::vector<std::string>> NecessaryResNames() override { return rows; }
    void CalcLoadPercent(int done, int total) override { bar.emplace_back(done, total); }
    std::optional<std::vector<std::string>> DiamondProducts() override { return diamonds; }
    bool HasPurchaseObject() override { return purchase; }
    void AddProduct(const std::string& id) override { products.push_back(id); }
    void OnNecessaryResource(eNecessaryAction action, const std::shared_ptr<Resource>&) override {
        taken.push_back(action);
    }

    std::optional<std::vector<std::string>> rows;
    std::optional<std::vector<std::string>> diamonds;
    bool purchase = false;
    std::vector<std::shared_ptr<ResInfo>> loads;
    std::vector<std::pair<int, int>> bar;
    std::vector<std::string> products;
    std::vector<eNecessaryAction> taken;
};

class NecessaryResourcesTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        ResInfosResource::ResetCatalogue();
        ShowId::ResetStatics();
        host = std::make_shared<RecordingLaunchHost>();
        GameLaunch::SetHost(host);
    }
    void TearDown() override {
        GameLaunch::SetHost(nullptr);
        ResInfosResource::ResetCatalogue();
        GameFlowTest::TearDown();
    }

    std::shared_ptr<ResInfo> Record(const std::string& name, const std::string& url, std::uint32_t number) {
        auto info = std::make_shared<ResInfo>();
        info->strName = name;
        info->strUrl = url;
        info->nResID = number;
        ResInfosResource::m_mapAllResinfoByName.Add(name, info);
        return info;
    }
    static void Complete(const std::shared_ptr<ResInfo>& info) {
        GameLaunch::Instance().OnFirstResLoadCallBack(std::make_shared<Resource>(info));
    }
    static int Count() { return GameLaunch::Instance().GetCurNecessaryFileCount(); }

    std::shared_ptr<RecordingLaunchHost> host;
};

TEST_F(NecessaryResourcesTest, ThreeRowsCountDownToTheGameUIWhichLoadsLastAndEndsTheChainOnce) {
    const auto effect = Record("vfx_guangquan01", "effect/vfx_guangquan01", 41);
    const auto model = Record("mdl_a", "model/mdl_a", 42);
    const auto ui = Record("ui_game_main", "ui/ui_game_main", 43);
    host->rows = std::vector<std::string>{"vfx_guangquan01", "mdl_a", "ui_game_main"};
    int loaded = 0;
    GameLaunch& launch = GameLaunch::Instance();
    launch.SetCallBackWhenDataLoaded([&loaded] { ++loaded; });
    LogicCommon::m_bRecvedLoginInfo = true;
    GlobleConfig::m_bLauncher = true;
    GlobleConfig::SetLoadResourceFromLocalBundle(true);
    LogCapture log;

    launch.LoadNecessaryResources();
    EXPECT_EQ(host->loads, (std::vector<std::shared_ptr<ResInfo>>{effect, model})) << "the game UI waits";
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(launch.GetTotalNecessaryFileCount(), 3);
    Complete(effect);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(ShowId::Mouse_Show_Target_Effect, 41u);
    EXPECT_EQ(GameLaunch::UILoadStep, -1);
    Complete(model);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(host->bar, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
    EXPECT_EQ(GameLaunch::UILoadStep, 0);
    ASSERT_EQ(host->loads.size(), 3u);
    EXPECT_EQ(host->loads[2], ui);
    EXPECT_TRUE(ui->m_bAsyncLoadAsset);

    Complete(ui);
    EXPECT_EQ(GameLaunch::UILoadStep, 1);
    EXPECT_EQ(Count(), 1) << "the game UI counts only once its screens exist";
    launch.OnFirstRes_UILoaded1();
    EXPECT_EQ(GameLaunch::UILoadStep, 2);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(GlobleConfig::m_bLauncher);
    launch.OnFirstRes_UILoaded2();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(GameLaunch::UILoadStep, 3);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(GlobleConfig::m_bLauncher);
    launch.RunGame();
    EXPECT_EQ(loaded, 1) << "a second end fires nothing";
    std::size_t succeeded = 0;
    for (const std::string& line : log.Messages()) succeeded += line == "Succeeded Load Game Necessary Data";
    EXPECT_GE(succeeded, 1u);
}

TEST_F(NecessaryResourcesTest, TheDispatchKnowsItsNamesAndCountsAnUnknownOneWithAnError) {
    std::vector<std::string_view> names;
    for (const NecessaryResRow& row : NecessaryResDispatch::Rows()) names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string_view>{
                         "ui_game_main", "shd_package", "anim_package", "san_package", "cut_package",
                         "vfx_playerborn", "vfx_jiantoudianji01", "vfx_guangquan01", "vfx_guangquan05",
                         "vfx_guangquan02", "vfx_task_main1", "vfx_task_main2", "vfx_wenhao02", "vfx_wenhao01",
                         "vfx_task_side1", "vfx_wenhaoex02", "vfx_wenhaoex01", "ctr_animatorcfg_package",
                         "cook_meshcook_package", "statemachines_package", "ui_editor", "mdl_scene-002", "ltm_002",
                         "ltm_100_401_time2", "mdl_scene-001", "ltm_001"}));
    struct Case {
        const char* name;
        std::uint32_t* id;
        std::optional<eNecessaryAction> taken;
    } cases[] = {
        {"vfx_playerborn", &ShowId::Player_Replace_Effect, std::nullopt},
        {"vfx_guangquan05", &ShowId::Mouse_Show_Target_Task, std::nullopt},
        {"vfx_guangquan02", &ShowId::Mouse_Show_Target_EffectEnemy, std::nullopt},
        {"vfx_task_main2", &ShowId::SlideTaskAccept_Effect, std::nullopt},
        {"vfx_wenhaoex01", &ShowId::SectsTaskReceive_Effect, std::nullopt},
        {"shd_package", nullptr, eNecessaryAction::Materials},
        {"cut_package", nullptr, eNecessaryAction::CutScene},
        {"statemachines_package", nullptr, eNecessaryAction::StateMachines},
        {"ltm_001", nullptr, std::nullopt},  // GameData's own (GameDataLightMapsTest)
        {"anim_package", nullptr, std::nullopt},
        {"mdl_other", nullptr, std::nullopt},
    };
    host->rows = std::vector<std::string>{};
    for (const Case& c : cases) host->rows->push_back(c.name);
    host->rows->push_back("ui_game_main");
    std::uint32_t number = 100;
    for (const Case& c : cases) Record(c.name, std::string("x/") + c.name, ++number);
    Record("ui_game_main", "ui/ui_game_main", 7);
    LogCapture log;
    GameLaunch::Instance().LoadNecessaryResources();
    number = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->taken.clear();
        const int before = Count();
        Complete(ResInfosResource::GetResInfo(c.name, false));
        ++number;
        EXPECT_EQ(Count(), before - 1) << "every name is counted";
        if (c.id) {
            EXPECT_EQ(*c.id, number);
        }
        EXPECT_EQ(host->taken, c.taken ? std::vector<eNecessaryAction>{*c.taken} : std::vector<eNecessaryAction>{});
    }
    EXPECT_EQ(log.Messages().back(), "not found res in necessary file mdl_other");
    EXPECT_EQ(GameLaunch::UILoadStep, 0);

    // A failed load is logged and counted like a loaded one.
    host->rows = std::vector<std::string>{"vfx_wenhao01", "mdl_x", "ui_game_main"};
    GameLaunch::ResetStatics();
    Record("vfx_wenhao01", "x/vfx_wenhao01", 9);
    GameLaunch::Instance().LoadNecessaryResources();
    GameLaunch::Instance().OnFirstResLoadCallBack(
        std::make_shared<FailedResource>(ResInfosResource::GetResInfo("vfx_wenhao01", false)));
    EXPECT_EQ(Count(), 1);
    const auto messages = log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "failed to load necessary resource vfx_wenhao01"),
              messages.end());
}

TEST_F(NecessaryResourcesTest, RowsWithoutARecordCountAsDoneAndTheGameUIRowIsPassedOver) {
    const auto fetchOnly = Record("mdl_fetch", "model/mdl_fetch", 5);
    fetchOnly->bOnlyDownload = true;
    Record("ui_game_main", "ui/ui_game_main", 6);
    host->rows = std::vector<std::string>{"mdl_gone", "mdl_fetch", "ui_game_main"};
    LogCapture log;
    GameLaunch::Instance().LoadNecessaryResources();
    EXPECT_TRUE(std::find(log.Messages().begin(), log.Messages().end(), "必备资源不存在，名字：mdl_gone") !=
                log.Messages().end());
    EXPECT_EQ(Count(), 2) << "the missing row is done";
    ASSERT_EQ(host->loads.size(), 1u);
    EXPECT_EQ(host->loads[0], fetchOnly);
    EXPECT_FALSE(fetchOnly->bOnlyDownload);
    EXPECT_EQ(fetchOnly->nCacheflags, 2u);
}

TEST_F(NecessaryResourcesTest, AnOnlyUITableOrNoTableStillRequestsTheGameUI) {
    for (const bool table : {true, false}) {
        SCOPED_TRACE(table ? "only the UI row" : "no table");
        flowtest::ResetGameFlow();
        SetUp();
        const auto ui = Record("ui_game_main", "ui/ui_game_main", 6);
        if (table) host->rows = std::vector<std::string>{"ui_game_main"};
        LogCapture log;
        GameLaunch::Instance().LoadNecessaryResources();
        ASSERT_EQ(host->loads.size(), 1u);
        EXPECT_EQ(host->loads[0], ui);
        EXPECT_EQ(GameLaunch::UILoadStep, 0);
        EXPECT_EQ(Count(), 1);
        const auto messages = log.Messages();
        const bool missing =
            std::find(messages.begin(), messages.end(), "failed to load necessary table") != messages.end();
        EXPECT_EQ(missing, !table);
    }
}

TEST_F(NecessaryResourcesTest, PurchaseProductsAreAddedInTableOrderOnlyWithTheObjectAndTheList) {
    host->diamonds = std::vector<std::string>{"tv.diamond.60", "tv.diamond.300"};
    GameLaunch::Instance().LoadPurchaseItems();
    EXPECT_TRUE(host->products.empty()) << "no purchase object";
    host->purchase = true;
    GameLaunch::Instance().LoadPurchaseItems();
    EXPECT_EQ(host->products, (std::vector<std::string>{"tv.diamond.60", "tv.diamond.300"}));
    host->diamonds.reset();
    GameLaunch::Instance().LoadPurchaseItems();
    EXPECT_EQ(host->products.size(), 2u);
}

TEST_F(NecessaryResourcesTest, TheGameUIRootLiesUnderTheUICamerasParentAndItsBundleIsLetGo) {
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* rig = world.CreateNode("UIRoot");
    stage::SceneNode* cameraNode = world.CreateNode("GameMainUICamera");
    cameraNode->SetParent(rig);
    cameraNode->AddComponent<stage::CameraView>();
    GameData::GetInstance().FindGamePersistObject();
    const auto info = Record("ui_game_main", "ui/ui_game_main", 6);
    host->rows = std::vector<std::string>{"ui_game_main"};
    std::vector<std::string> order;
    GameLaunch::Instance().SetCallbackSkin([&order] { order.push_back("skin"); });
    GameLaunch::Instance().LoadNecessaryResources();
    const auto bundle = std::make_shared<TemplateResource>(info, "ui_game_main");
    GameLaunch::Instance().OnFirstResLoadCallBack(bundle);
    GameLaunch::Instance().OnFirstRes_UILoaded1();

    stage::SceneNode* ui = GameData::GetInstance().GetGameMainUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->Name().starts_with("ui_game_main"));
    EXPECT_EQ(ui->Parent(), rig);
    EXPECT_TRUE(ui->ActiveSelf());
    EXPECT_EQ(ui->GetPlacement().LocalPosition(), stage::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(ui->GetPlacement().LocalScale(), stage::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(bundle->IsParsed()) << "the parsed bundle is unloaded";
    EXPECT_EQ(bundle->GetLoadedAsset(), nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"skin"}));
    EXPECT_EQ(GameLaunch::UILoadStep, 2);
}

// ---- the chain's files

class LaunchChainTest : public NecessaryResourcesTest {
protected:
    void SetUp() override {
        NecessaryResourcesTest::SetUp();
        Record("ui_game_main", "ui/ui_game_main", 6);
        host->rows = std::vector<std::string>{"ui_game_main"};
        LogicCommon::m_bRecvedLoginInfo = true;
        CSVListResource::ResParsed = true;
    }

    // Runs the chain's files, then the UI steps as the root script does,
    // recording the UI stage and the launcher switch at each step.
    std::vector<std::string> RunChain(std::vector<int>& steps) {
        std::vector<std::string> files;
        GameLaunch& launch = GameLaunch::Instance();
        launch.SetCallBackWhenDataLoaded([this] { ++loaded; });
        steps.push_back(GameLaunch::UILoadStep);
        launch.OnStartLauncher();
        while (!host->files.empty()) files.push_back(host->CompleteFile());
        EXPECT_TRUE(GlobleConfig::m_bLauncher);
        steps.push_back(GameLaunch::UILoadStep);
        Complete(host->loads.at(0));
        steps.push_back(GameLaunch::UILoadStep);
        launch.OnFirstRes_UILoaded1();
        steps.push_back(GameLaunch::UILoadStep);
        EXPECT_EQ(loaded, 0);
        EXPECT_TRUE(GlobleConfig::m_bLauncher) << "the launcher switch is on until the callback";
        launch.OnFirstRes_UILoaded2();
        steps.push_back(GameLaunch::UILoadStep);
        launch.RunGame();
        return files;
    }

    int loaded = 0;
};

TEST_F(LaunchChainTest, RawModeAndLocalBundlesLoadTheirFilesInOrderAndFireTheCallbackOnce) {
    for (const bool raw : {true, false}) {
        SCOPED_TRACE(raw ? "raw" : "local bundles");
        flowtest::ResetGameFlow();
        SetUp();
        loaded = 0;
        GlobleConfig::SetLoadRawResource(raw);
        LogCapture log;
        std::vector<int> steps;
        const std::vector<std::string> files = RunChain(steps);
        std::vector<std::string> expected{GlobleConfig_IP::s_ResInfoFile, GlobleConfig_IP::s_CsvPackFile,
                                          GlobleConfig_IP::s_XMLPackFile};
        if (!raw) expected.insert(expected.begin(), GlobleConfig_IP::m_strMainVerInfo);
        EXPECT_EQ(files, expected);
        EXPECT_EQ(GlobleConfig::IsLoadResourceFromLocalBundle(), !raw);
        EXPECT_EQ(steps, (std::vector<int>{-1, 0, 1, 2, 3}));
        EXPECT_EQ(loaded, 1);
        EXPECT_FALSE(GlobleConfig::m_bLauncher);
        EXPECT_TRUE(GlobleConfig::m_bInitCsvOk && GlobleConfig::m_bInitResOk);
        const auto messages = log.Messages();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), "Succeeded Load Game Necessary Data"), 1);
    }
}

// The script pack's step: the pack from the package, the load display's
// script stage, then the resource dependences and the rest of the chain; a
// failed pack stops it with one error.
TEST_F(LaunchChainTest, TheScriptPackGoesOnToTheDependencesOrStopsWithOneError) {
    struct Stages : LauncherGameFlow {
        void SetLoadInfo(eResLoadStage stage) override { shown.push_back(stage); }
        std::vector<eResLoadStage> shown;
    };
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "failed" : "loaded");
        flowtest::ResetGameFlow();
        SetUp();
        const auto stages = std::make_shared<Stages>();
        Launcher::SetGameFlow(stages);
        LogCapture log;
        GameLaunch::Instance().OnTableListLoaded_Ninth(nullptr);
        ASSERT_EQ(host->files.size(), 1u);
        EXPECT_EQ(host->files[0].first->iType, eRT_ConfigRes);
        EXPECT_EQ(stages->shown, (std::vector<eResLoadStage>{eResLoadStage_Cfg}));
        EXPECT_EQ(host->CompleteFile(failed), GlobleConfig_IP::s_LuaPackFile);
        std::vector<std::string> errors;
        for (const stage::LogEntry& e : log.Entries()) {
            if (e.level == stage::LogLevel::Error) errors.push_back(e.message);
        }
        if (failed) {
            EXPECT_TRUE(host->loads.empty());
            EXPECT_EQ(errors, (std::vector<std::string>{"GameLaunch: " + GlobleConfig_IP::s_LuaPackFile +
                                                        " did not load; the start-up stops"}));
        } else {
            ASSERT_EQ(host->loads.size(), 1u) << "the necessary resources follow";
            EXPECT_EQ(host->loads[0]->strName, "ui_game_main");
            EXPECT_EQ(stages->shown.back(), eResLoadStage_Other);
            for (const std::string& e : errors) EXPECT_EQ(e.find("did not load"), std::string::npos) << e;
        }
        Launcher::SetGameFlow(nullptr);
    }
}

TEST_F(LaunchChainTest, AFailedFileStopsTheChainWithOneErrorNamingIt) {
    for (const int failing : {1, 2, 3}) {  // the catalogue, the table pack, the XML pack
        flowtest::ResetGameFlow();
        SetUp();
        GlobleConfig::SetLoadRawResource(true);
        LogCapture log;
        GameLaunch::Instance().OnStartLauncher();
        std::string failed;
        for (int i = 1; i <= failing; ++i) failed = host->CompleteFile(i == failing);
        SCOPED_TRACE(failed);
        EXPECT_TRUE(host->files.empty()) << "nothing further is loaded";
        EXPECT_TRUE(host->loads.empty());
        std::vector<std::string> errors;
        for (const stage::LogEntry& e : log.Entries()) {
            if (e.level == stage::LogLevel::Error) errors.push_back(e.message);
        }
        EXPECT_EQ(errors, (std::vector<std::string>{"GameLaunch: " + failed + " did not load; the start-up stops"}));
    }
}

}  // namespace

namespace {

// The main UI container reports once its screens are in: the report builds
// the running game's screen registry, and a late second report leaves the
// finished chain where it is.
TEST_F(NecessaryResourcesTest, TheContainersReportBuildsTheRegistryOnceAndNeverTakesTheStepBack) {
    int skins = 0;
    GameLaunch::Instance().SetCallbackSkin([&skins] { ++skins; });
    GameLaunch& launch = GameLaunch::Instance();

    GameLaunch::UILoadStep = 1;
    launch.OnUIInstantiateComplete();
    EXPECT_EQ(GameLaunch::UILoadStep, 2);
    EXPECT_FALSE(GameLogicManager::GetInstance().IsInited()) << "a UI loaded on its own has no hub to build";

    GameLaunch::UILoadStep = 1;
    SingletonManager::GetInstance().AddSingleton(SingletonName::s_LogicMgr, &GameLogicManager::GetInstance());
    launch.OnUIInstantiateComplete();
    EXPECT_TRUE(GameLogicManager::GetInstance().IsInited());
    EXPECT_EQ(skins, 2);

    launch.OnFirstRes_UILoaded2();
    EXPECT_EQ(GameLaunch::UILoadStep, 3);
    launch.OnUIInstantiateComplete();
    EXPECT_EQ(GameLaunch::UILoadStep, 3);
    EXPECT_EQ(skins, 2);
    SingletonManager::GetInstance().RemoveSingleton(SingletonName::s_LogicMgr);
}

// The loaded game UI bundle becomes the root once; a second call, or one
// without a bundle, keeps what there is.
TEST_F(NecessaryResourcesTest, InstantiatingTheGameUIMakesTheRootOnceAndLetsTheBundleGo) {
    GameData& data = GameData::GetInstance();
    LogCapture log;
    GameLaunch::Instance().InstantiateGameMainUI();
    EXPECT_EQ(data.GetGameMainUI(), nullptr) << "no bundle yet";
    EXPECT_EQ(log.Entries().back().message, "GameLaunch: no game UI bundle to instantiate");

    const auto bundle = std::make_shared<TemplateResource>(Record("ui_game_main", "ui/ui_game_main", 6), "ui_game_main");
    GameLaunch::Instance().OnFirstResLoadCallBack(bundle);
    GameLaunch::Instance().InstantiateGameMainUI();
    stage::SceneNode* ui = data.GetGameMainUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->Name().starts_with("ui_game_main"));
    EXPECT_EQ(bundle->GetLoadedAsset(), nullptr) << "the parsed bundle is let go";
    GameLaunch::Instance().InstantiateGameMainUI();
    EXPECT_EQ(data.GetGameMainUI(), ui);
}

// Hidden at first; after more than 9 s it shows while the server's control
// reply is missing, and hides once the reply is in.
TEST_F(NecessaryResourcesTest, TheNetworkWarningShowsFromNineSecondsWhileTheControlReplyIsMissing) {
    stage::SceneNode* warning = stage::World::GetInstance().CreateNode(GameLaunch::kNetConnectName);
    stage::FrameClock::ResetInstance();
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    clock.Advance(3.0);
    GameLaunch& launch = GameLaunch::Instance();
    launch.WarnNetConnectState();
    EXPECT_FALSE(warning->ActiveSelf());
    const struct {
        double advance;
        bool received;
        bool shown;
    } steps[] = {{8.5, false, false}, {1.0, false, true}, {5.0, true, false}, {1.0, false, true}};
    for (const auto& step : steps) {
        clock.Advance(step.advance);
        LogicCommon::m_bRecvedLoginInfo = step.received;
        launch.WarnNetConnectState();
        EXPECT_EQ(warning->ActiveSelf(), step.shown) << clock.RealtimeSinceStartup();
    }
    stage::FrameClock::ResetInstance();
}

TEST_F(NecessaryResourcesTest, TheBaseHostHandsTheAnimatorStateMachineAndMeshCookPacksToTheirRegistries) {
    AnimatorControllerHelperManager::ResetInstance();
    StateMachinesResouceManager::ResetInstance();
    GameLaunchHost base;
    base.OnNecessaryResource(eNecessaryAction::CutScene, nullptr);
    EXPECT_FALSE(AnimatorControllerHelperManager::GetInstance().IsLoaded());
    base.OnNecessaryResource(eNecessaryAction::AnimatorCfg, nullptr);
    EXPECT_TRUE(AnimatorControllerHelperManager::GetInstance().IsLoaded());
    EXPECT_FALSE(StateMachinesResouceManager::GetInstance().IsLoaded());
    base.OnNecessaryResource(eNecessaryAction::StateMachines, nullptr);
    EXPECT_TRUE(StateMachinesResouceManager::GetInstance().IsLoaded());
    MeshCookHelperManager::ResetInstance();
    base.OnNecessaryResource(eNecessaryAction::MeshCook, nullptr);
    EXPECT_TRUE(MeshCookHelperManager::GetInstance().IsLoaded());
    AnimatorControllerHelperManager::ResetInstance();
    StateMachinesResouceManager::ResetInstance();
    MeshCookHelperManager::ResetInstance();
}

}  // namespace
