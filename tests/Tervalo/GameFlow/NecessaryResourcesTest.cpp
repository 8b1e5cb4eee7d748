// The load chain's necessary resources: the count, the bar, the game UI
// requested last, the dispatch by name and the mended dead ends; the script
// pack's step, the game UI's instantiation and the network warning beside
// the chain.

#include "LaunchLoadSupport.h"

#include <algorithm>

#include "Tervalo/UI/Skin.h"
#include <filesystem>
#include <optional>
#include <utility>

#include "HaldenEngine/Animation/AnimatorControllerHelperManager.h"
#include "HaldenEngine/Animation/StateMachinesResouceManager.h"
#include "HaldenEngine/Config/ConfigPackManager.h"
#include "HaldenEngine/Config/CsvListResourceManager.h"
#include "HaldenEngine/Config/XMLResourceManager.h"
#include "HaldenEngine/Launcher/MainVersionResourceManager.h"
#include "HaldenEngine/Resource/ResInfosResourceManager.h"
#include "Stage/assets/TextAsset.h"
#include "HaldenEngine/Entity/MeshCookHelperManager.h"
#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Launcher/LauncherGameFlow.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameFlow/NecessaryResDispatch.h"
#include "Tervalo/GameState/ShowId.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Core/SingletonName.h"

namespace {

using stage::LogCapture;

// A loaded bundle whose main asset is a node template.
class TemplateResource : public Resource {
public:
    // Installs the asset and sets the loaded state by hand, so the object passes for a finished
    // load without any fetch. The template and its detached node share one name, which the tests
    // later look for at the start of the instantiated root's name.
    TemplateResource(std::shared_ptr<ResInfo> info, const std::string& name) : Resource(std::move(info)) {
        m_LoadedAsset = std::make_shared<stage::NodeTemplate>(stage::NodeTemplate::CreateDetachedNode(name), name);
        m_eCurState = eRS_Loaded;
    }
};

// Shared by the tests of the necessary resources, and the base of the fixture that adds the
// chain's files.
class NecessaryResourcesTest : public flowtest::LaunchLoadTest {
protected:
    void SetUp() override {
        LaunchLoadTest::SetUp();
        // The effect numbers are static and would outlive a test. Resetting them here keeps a
        // number left by one test from satisfying a check in the next.
        ShowId::ResetStatics();
    }
};

// Traces the count through the chain: 3 rows, 2 and 1 after the two ordinary loads, still 1 when
// the game UI's bundle arrives and is instantiated, and 0 after the second UI step. The end of the
// chain is the hand-over, which must appear in the log exactly once.
TEST_F(NecessaryResourcesTest, ThreeRowsCountDownToTheGameUIWhichLoadsLastAndEndsTheChainOnce) {
    // The last argument is the record's number. It comes back below as the kept effect id, 41.
    Record("vfx_guangquan01", "effect/vfx_guangquan01", 41);
    Record("mdl_a", "model/mdl_a", 42);
    const auto ui = Record("ui_game_main", "ui/ui_game_main", 43);
    LoadNecessaryTable({"vfx_guangquan01", "mdl_a", "ui_game_main"});
    // The running game's machine, which the chain's end opens the login on.
    SingletonManager::GetInstance().AddSingleton(GameMain::kRegistryName, &GameMain::GetInstance());
    GameLaunch& launch = GameLaunch::Instance();
    LogicCommon::m_bRecvedLoginInfo = true;
    GlobleConfig::m_bLauncher = true;
    GlobleConfig::SetLoadResourceFromLocalBundle(true);
    // Made before the chain starts, since the hand-overs are counted from the messages captured
    // here.
    LogCapture log;

    launch.LoadNecessaryResources();
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(launch.GetTotalNecessaryFileCount(), 3);
    ASSERT_TRUE(DeliverOne());
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(ShowId::Mouse_Show_Target_Effect, 41u);
    // One ordinary row is still outstanding, so the UI stage has not left its starting value of
    // -1.
    EXPECT_EQ(GameLaunch::UILoadStep, -1);
    ASSERT_TRUE(DeliverOne());
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(slot->fetched, (std::vector<std::string>{"vfx_guangquan01", "mdl_a"})) << "the game UI waits";
    // Step 0 means that the game UI has been requested but has not arrived. It is reached by the
    // delivery of the last ordinary row, not by a call of its own.
    EXPECT_EQ(GameLaunch::UILoadStep, 0);
    // The request itself marks the record for asynchronous loading, so the flag is already set
    // before the bundle is delivered.
    EXPECT_TRUE(ui->m_bAsyncLoadAsset);

    ASSERT_TRUE(DeliverGameUI());
    EXPECT_EQ(slot->fetched.back(), "ui_game_main");
    EXPECT_EQ(Count(), 1) << "the game UI counts only once its screens exist";
    // The first UI step moves the stage from 1 to 2 and leaves the count alone. The launcher
    // switch must also stay on until the second step.
    launch.OnFirstRes_UILoaded1();
    EXPECT_EQ(GameLaunch::UILoadStep, 2);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(GlobleConfig::m_bLauncher);
    // Takes the last count away, 1 to 0, and with it ends the chain: stage 3, the login opened and
    // the launcher switch off.
    launch.OnFirstRes_UILoaded2();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(GameLaunch::UILoadStep, 3);
    EXPECT_EQ(flowtest::Handovers(log), 1u);
    EXPECT_TRUE(flowtest::AtLogin());
    EXPECT_FALSE(GlobleConfig::m_bLauncher);
    launch.RunGame();
    EXPECT_EQ(flowtest::Handovers(log), 1u) << "a second end hands over nothing";
}

// Checks the dispatch table twice: first its names in their exact order, then a sample of them run
// through a real load, with one name the table does not hold.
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
    // The ids of the effects are kept; the shader and state-machine packs
    // reach their registries, and only they.
    struct Case {
        const char* name;
        // Where the number of the record must be kept. Null for a name that keeps none, which
        // makes the loop below skip that check.
        std::uint32_t* id;
    } cases[] = {
        {"vfx_playerborn", &ShowId::Player_Replace_Effect},
        {"vfx_guangquan05", &ShowId::Mouse_Show_Target_Task},
        {"vfx_guangquan02", &ShowId::Mouse_Show_Target_EffectEnemy},
        {"vfx_task_main2", &ShowId::SlideTaskAccept_Effect},
        {"vfx_wenhaoex01", &ShowId::SectsTaskReceive_Effect},
        {"shd_package", nullptr},
        {"cut_package", nullptr},
        {"statemachines_package", nullptr},
        {"ltm_001", nullptr},  // GameData's own (GameDataLightMapsTest)
        {"anim_package", nullptr},
        {"mdl_other", nullptr},
    };
    std::vector<std::string> rows;
    for (const Case& c : cases) rows.push_back(c.name);
    // The game UI is a twelfth row behind the eleven cases. It stays outstanding through the loop,
    // so each case can be seen to take exactly one off the count.
    rows.push_back("ui_game_main");
    LoadNecessaryTable(rows);
    // Numbers rise from 101 in the order of the cases: vfx_playerborn gets 101, vfx_guangquan05
    // gets 102 and mdl_other, the eleventh, gets 111. The loop below counts up again from 100 in
    // the same way, which works only while the loads are delivered in table order.
    std::uint32_t number = 100;
    for (const Case& c : cases) Record(c.name, std::string("x/") + c.name, ++number);
    Record("ui_game_main", "ui/ui_game_main", 7);
    // Both registries are reset before the load, because a pack left over from another test would
    // make the checks for not yet loaded fail.
    StateMachinesResouceManager::ResetInstance();
    ShaderManager::ResetInstance();
    LogCapture log;
    GameLaunch::Instance().LoadNecessaryResources();
    number = 100;
    bool materials = false;
    bool stateMachines = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the delivery so that the check is on the difference, whichever case is
        // running.
        const int before = Count();
        ASSERT_TRUE(DeliverOne());
        ++number;
        EXPECT_EQ(Count(), before - 1) << "every name is counted";
        if (c.id) {
            EXPECT_EQ(*c.id, number);
        }
        // Stays true from the pack's own turn onwards. Comparing after each delivery therefore
        // shows both that shd_package fills the shader registry and that none of the five names
        // before it does. The state-machine flag works alike, from the eighth case on.
        materials = materials || std::string_view(c.name) == "shd_package";
        stateMachines = stateMachines || std::string_view(c.name) == "statemachines_package";
        EXPECT_EQ(ShaderManager::GetInstance().IsLoaded(), materials);
        EXPECT_EQ(StateMachinesResouceManager::GetInstance().IsLoaded(), stateMachines);
    }
    // mdl_other has a record and loads, but it has no row in the dispatch. As the last case, its
    // message must also be the last one logged.
    EXPECT_EQ(log.Messages().back(), "not found res in necessary file mdl_other");
    // The unknown name was counted too, so it did not hold back the request for the game UI.
    EXPECT_EQ(GameLaunch::UILoadStep, 0);
    StateMachinesResouceManager::ResetInstance();
}

TEST_F(NecessaryResourcesTest, AFailedLoadIsLoggedAndCountedLikeALoadedOne) {
    // mdl_x gets no record, so it is counted as done when the chain starts: 3 rows become 2. The
    // failed delivery of vfx_wenhao01 then brings the count to 1, which leaves the game UI.
    LoadNecessaryTable({"vfx_wenhao01", "mdl_x", "ui_game_main"});
    Record("vfx_wenhao01", "x/vfx_wenhao01", 9);
    Record("ui_game_main", "ui/ui_game_main", 10);
    // The record exists and the fetch is made, but it brings nothing. This is a different path
    // from a row without a record, which is never fetched.
    slot->fail.insert("vfx_wenhao01");
    LogCapture log;
    GameLaunch::Instance().LoadNecessaryResources();
    ASSERT_TRUE(DeliverOne());
    EXPECT_EQ(Count(), 1);
    // The number comes from the record and not from the loaded asset, so a failed load can still
    // supply it.
    EXPECT_EQ(ShowId::TaskReceive_Effect, 9u) << "the failed effect's number is still kept";
    const auto messages = log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "failed to load necessary resource vfx_wenhao01"),
              messages.end());
}

TEST_F(NecessaryResourcesTest, RowsWithoutARecordCountAsDoneAndTheGameUIRowIsPassedOver) {
    const auto fetchOnly = Record("mdl_fetch", "model/mdl_fetch", 5);
    // Marks the record as one to download without loading. The chain must clear the flag, as
    // checked below, since a necessary resource has to be loaded as well.
    fetchOnly->bOnlyDownload = true;
    Record("ui_game_main", "ui/ui_game_main", 6);
    LoadNecessaryTable({"mdl_gone", "mdl_fetch", "ui_game_main"});
    LogCapture log;
    GameLaunch::Instance().LoadNecessaryResources();
    EXPECT_TRUE(std::find(log.Messages().begin(), log.Messages().end(), "必备资源不存在，名字：mdl_gone") !=
                log.Messages().end());
    // No delivery has taken place yet. The count falls from 3 to 2 inside the call that starts the
    // chain, so a missing record cannot leave the start-up waiting.
    EXPECT_EQ(Count(), 2) << "the missing row is done";
    EXPECT_FALSE(fetchOnly->bOnlyDownload);
    EXPECT_EQ(fetchOnly->nCacheflags, 2u);
    ASSERT_TRUE(DeliverOne());
    // The row without a record never reaches the fetch, and the game UI's row is not fetched in
    // its turn among the ordinary ones.
    EXPECT_EQ(slot->fetched, (std::vector<std::string>{"mdl_fetch"}));
}

TEST_F(NecessaryResourcesTest, AnOnlyUITableOrNoTableStillRequestsTheGameUI) {
    for (const bool table : {true, false}) {
        SCOPED_TRACE(table ? "only the UI row" : "no table");
        // Starts each turn from a fresh fixture. The pairing with the framework's own calls still
        // holds: the first TearDown closes its SetUp, and its final TearDown closes the SetUp of
        // the last turn.
        TearDown();
        SetUp();
        Record("ui_game_main", "ui/ui_game_main", 6);
        if (table) LoadNecessaryTable({"ui_game_main"});
        LogCapture log;
        GameLaunch::Instance().LoadNecessaryResources();
        // With no ordinary row to wait for, the game UI is requested within the call itself, so
        // the stage is 0 before anything is delivered.
        EXPECT_EQ(GameLaunch::UILoadStep, 0);
        // The count is 1 even without a table, so the game UI's share of it does not depend on its
        // row.
        EXPECT_EQ(Count(), 1);
        const auto messages = log.Messages();
        const bool missing =
            std::find(messages.begin(), messages.end(), "failed to load necessary table") != messages.end();
        // The error must appear without a table and must be absent with one.
        EXPECT_EQ(missing, !table);
        ASSERT_TRUE(DeliverGameUI());
        EXPECT_EQ(slot->fetched, (std::vector<std::string>{"ui_game_main"}));
    }
}

// Goes through the combinations in turn: an object without a list, a list without an object, then
// both. Only the last may add products.
TEST_F(NecessaryResourcesTest, PurchaseProductsAreAddedInTableOrderOnlyWithTheObjectAndTheList) {
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* first = world.CreateNode(Purchase::kObjectName);
    // The component belongs to its node. The pointer is dead once that node is destroyed below,
    // and must not be read again until it is set to the new component.
    Purchase* purchase = first->AddComponent<Purchase>();
    GameLaunch::Instance().LoadPurchaseItems();
    EXPECT_TRUE(purchase->productInfo.empty()) << "no recharge table";

    LoadDiamondTable({{"1", "tv.diamond.60"}, {"2", "tv.diamond.300"}});
    world.DestroyImmediate(first);
    GameLaunch::Instance().LoadPurchaseItems();  // no purchase object: nothing to add to
    purchase = world.CreateNode(Purchase::kObjectName)->AddComponent<Purchase>();
    // The call made without an object must not have kept its products for an object created later.
    EXPECT_TRUE(purchase->productInfo.empty());
    GameLaunch::Instance().LoadPurchaseItems();
    EXPECT_EQ(purchase->productInfo, (std::vector<std::string>{"tv.diamond.60", "tv.diamond.300"}));
}

TEST_F(NecessaryResourcesTest, TheGameUIRootLiesUnderTheUICamerasParentAndItsBundleIsLetGo) {
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* rig = world.CreateNode("UIRoot");
    stage::SceneNode* cameraNode = world.CreateNode("GameMainUICamera");
    cameraNode->SetParent(rig);
    cameraNode->AddComponent<stage::CameraView>();
    // Called once the camera stands under its rig, because the game UI's root is expected beneath
    // that camera's parent.
    GameData::GetInstance().FindGamePersistObject();
    Record("ui_game_main", "ui/ui_game_main", 6);
    LoadNecessaryTable({"ui_game_main"});
    Skin* skin = world.CreateNode("Skin")->AddComponent<Skin>();
    GameLaunch::Instance().LoadNecessaryResources();
    ASSERT_TRUE(DeliverGameUI());
    // Looks the bundle up by its record's number, 6, before the UI step lets it go. The shared
    // pointer keeps the object alive, so its parsed flag and its emptied asset can still be read
    // afterwards.
    const std::shared_ptr<Resource> bundle = ResourceManagerFactory::GetManager(eRT_Model)->GetResourceRef(6);
    ASSERT_NE(bundle, nullptr);
    GameLaunch::Instance().OnFirstRes_UILoaded1();

    stage::SceneNode* ui = GameData::GetInstance().GetGameMainUI();
    ASSERT_NE(ui, nullptr);
    // Compares the beginning alone, so a suffix that instantiation adds to the name does no harm.
    EXPECT_TRUE(ui->Name().starts_with("ui_game_main"));
    EXPECT_EQ(ui->Parent(), rig);
    EXPECT_TRUE(ui->ActiveSelf());
    // The root must sit at the rig's own origin with unit scale, so that hanging it under the
    // parent adds no offset or stretch.
    EXPECT_EQ(ui->GetPlacement().LocalPosition(), stage::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(ui->GetPlacement().LocalScale(), stage::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(bundle->IsParsed()) << "the parsed bundle is unloaded";
    EXPECT_EQ(bundle->GetLoadedAsset(), nullptr);
    EXPECT_EQ(Skin::Started(), skin) << "the created skin is set up";
    EXPECT_EQ(GameLaunch::UILoadStep, 2);
}

// ---- the chain's files

class LaunchChainTest : public NecessaryResourcesTest {
protected:
    // Builds the whole set of files the chain reads, in two forms with the same bytes: zipped
    // bundles in the slot, and raw files behind the reader callback. A test can then switch modes
    // and compare the same chain.
    void SetUp() override {
        NecessaryResourcesTest::SetUp();
        ResourceManagerFactory::RegManager(eRT_MainVersionInfo, std::make_shared<MainVersionResourceManager>());
        ResourceManagerFactory::RegManager(eRT_ResInfos, std::make_shared<ResInfosResourceManager>());
        ResourceManagerFactory::RegManager(eRT_CsvList, std::make_shared<CsvListResourceManager>());
        ResourceManagerFactory::RegManager(eRT_XMLRes, std::make_shared<XMLResourceManager>());
        ResourceManagerFactory::RegManager(eRT_ConfigRes, std::make_shared<ConfigPackManager>());
        const std::shared_ptr<ResInfo> ui = Record("ui_game_main", "ui/ui_game_main", 6);
        LoadNecessaryTable({"ui_game_main"});
        LogicCommon::m_bRecvedLoginInfo = true;
        CSVListResource::ResParsed = true;
        // The chain's files: a main version of two zero versions, a
        // catalogue of the game UI alone, and packs of no entries.
        const std::vector<std::shared_ptr<ResInfo>> records{ui};
        // Writes the catalogue from the same record the fixture registered, so loading it names
        // the game UI under the number already in use.
        const std::vector<std::uint8_t> catalogue = ResInfosResource::WriteCatalogue(records);
        const std::string emptyPack(4, '\0');
        files = {{GlobleConfig_IP::m_strMainVerInfo, std::string(8, '\0')},
                 {GlobleConfig_IP::s_ResInfoFile, std::string(catalogue.begin(), catalogue.end())},
                 {GlobleConfig_IP::s_CsvPackFile, emptyPack},
                 {GlobleConfig_IP::s_XMLPackFile, emptyPack},
                 {GlobleConfig_IP::s_LuaPackFile, emptyPack}};
        // Each bundle is an archive with a single entry, the file's name with .bytes added.
        for (const auto& [name, bytes] : files) slot->bundles[name] = restest::MakeZip({{name + ".bytes", bytes}});
        // Raw files are read through the project's raw-asset reader; a name
        // in the slot's fail list reads nothing there too.
        Resource::SetReadSetLocalResourceCallBack(
            [this](const std::string& path, Resource::AssetType type) -> std::shared_ptr<stage::Asset> {
                // Drops folders and the extension, so a path such as data/pack.bytes is matched as
                // pack. The names in the list are reduced in the same way before the comparison.
                const std::string stem = std::filesystem::path(path).stem().string();
                // A template is made for whatever name is asked for, so the game UI can be loaded
                // in raw mode without an entry among the files.
                if (type == Resource::AssetType::ObjectTemplate) {
                    return std::make_shared<stage::NodeTemplate>(stage::NodeTemplate::CreateDetachedNode(stem), stem);
                }
                for (const auto& [name, bytes] : files) {
                    // The fail list holds full names, not stems, so it is searched with the name
                    // as listed.
                    if (std::filesystem::path(name).stem() != stem || slot->fail.count(name) != 0) continue;
                    return std::make_shared<stage::TextAsset>(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
                }
                // Null stands for a file that could not be read, whether it is unknown or on the
                // fail list.
                return nullptr;
            });
    }
    void TearDown() override {
        // The raw reader holds a pointer to this fixture and must not outlive it, so the resource
        // statics are reset before the base is torn down.
        Resource::ResetStatics();
        NecessaryResourcesTest::TearDown();
    }

    // The chain's files fetched so far, in order.
    std::vector<std::string> FetchedFiles() const {
        std::vector<std::string> fetched;
        for (const std::string& name : slot->fetched) {
            // The game UI goes through the same slot but is not one of the chain's files. Leaving
            // it out lets the tests compare the file order alone.
            if (name != "ui_game_main") fetched.push_back(name);
        }
        return fetched;
    }
    static std::vector<std::string> Errors(const LogCapture& log) {
        std::vector<std::string> errors;
        for (const stage::LogEntry& e : log.Entries()) {
            // Both conditions are needed: other errors may be logged, and the tests count the
            // reports of a file that stopped the chain.
            if (e.level == stage::LogLevel::Error && e.message.find("did not load") != std::string::npos) {
                errors.push_back(e.message);
            }
        }
        return errors;
    }

    // Runs the chain's files, then the UI steps as the root script does,
    // recording the UI stage and the launcher switch at each step.
    std::vector<std::string> RunChain(std::vector<int>& steps, const LogCapture& log) {
        GameLaunch& launch = GameLaunch::Instance();
        // Taken before the chain starts. A full run then collects -1, 0, 1, 2, 3.
        steps.push_back(GameLaunch::UILoadStep);
        launch.OnStartLauncher();
        // Stage 0 is the sign that the files are done and the game UI has been requested, so the
        // wait ends there instead of after a fixed number of frames.
        EXPECT_TRUE(FramesUntil([] { return GameLaunch::UILoadStep == 0; }));
        EXPECT_TRUE(GlobleConfig::m_bLauncher);
        steps.push_back(GameLaunch::UILoadStep);
        EXPECT_TRUE(DeliverGameUI());
        steps.push_back(GameLaunch::UILoadStep);
        launch.OnFirstRes_UILoaded1();
        steps.push_back(GameLaunch::UILoadStep);
        EXPECT_EQ(flowtest::Handovers(log), 0u);
        EXPECT_TRUE(GlobleConfig::m_bLauncher) << "the launcher switch is on until the hand-over";
        launch.OnFirstRes_UILoaded2();
        steps.push_back(GameLaunch::UILoadStep);
        // The chain has already ended at this point. The extra call gives the caller's count of
        // hand-overs the chance to show a second one.
        launch.RunGame();
        return FetchedFiles();
    }

    // Name and raw content of each file. SetUp assigns the list anew, so running it again by hand
    // does not pile up entries.
    std::vector<std::pair<std::string, std::string>> files;
};

TEST_F(LaunchChainTest, RawModeAndLocalBundlesLoadTheirFilesInOrderAndHandOverOnce) {
    for (const bool raw : {true, false}) {
        SCOPED_TRACE(raw ? "raw" : "local bundles");
        TearDown();
        SetUp();
        // Set after SetUp and before the chain starts, because the mode decides which files the
        // chain asks for.
        GlobleConfig::SetLoadRawResource(raw);
        LogCapture log;
        std::vector<int> steps;
        const std::vector<std::string> fetched = RunChain(steps, log);
        // The script pack is not expected here, although the fixture provides it: this path goes
        // from the catalogue through the two packs to the necessary resources.
        std::vector<std::string> expected{GlobleConfig_IP::s_ResInfoFile, GlobleConfig_IP::s_CsvPackFile,
                                          GlobleConfig_IP::s_XMLPackFile};
        // The main version is the first file with local bundles and is not read at all in raw
        // mode.
        if (!raw) expected.insert(expected.begin(), GlobleConfig_IP::m_strMainVerInfo);
        EXPECT_EQ(fetched, expected);
        // The test sets the raw switch alone. The local-bundle switch must end up as its opposite.
        EXPECT_EQ(GlobleConfig::IsLoadResourceFromLocalBundle(), !raw);
        EXPECT_EQ(steps, (std::vector<int>{-1, 0, 1, 2, 3}));
        EXPECT_FALSE(GlobleConfig::m_bLauncher);
        EXPECT_TRUE(GlobleConfig::m_bInitCsvOk && GlobleConfig::m_bInitResOk);
        EXPECT_EQ(flowtest::Handovers(log), 1u);
        EXPECT_EQ(Errors(log), std::vector<std::string>{});
    }
}

// The script pack's step: the pack from the package, the load display's
// script stage, then the resource dependences and the rest of the chain; a
// failed pack stops it with one error.
TEST_F(LaunchChainTest, TheScriptPackGoesOnToTheDependencesOrStopsWithOneError) {
    struct Stages : LauncherGameFlow {
        // Records the stages in the order they are shown, in place of a real load display.
        void SetLoadInfo(eResLoadStage stage) override { shown.push_back(stage); }
        std::vector<eResLoadStage> shown;
    };
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "failed" : "loaded");
        TearDown();
        SetUp();
        // Read from the raw files, where a missing pack fails its load (a
        // configuration bundle takes whatever its fetch brought).
        GlobleConfig::SetLoadRawResource(true);
        if (failed) slot->fail.insert(GlobleConfig_IP::s_LuaPackFile);
        const auto stages = std::make_shared<Stages>();
        // The launcher keeps this flow beyond the test's scope, so it is taken out again at the
        // end of the turn.
        Launcher::SetGameFlow(stages);
        LogCapture log;
        // Enters the chain at the script pack's step, which is why no earlier file appears among
        // the fetched ones below.
        GameLaunch::Instance().OnTableListLoaded_Ninth(nullptr);
        // The stage is shown within the call, before a single frame has run and so before the pack
        // can have arrived.
        EXPECT_EQ(stages->shown, (std::vector<eResLoadStage>{eResLoadStage_Cfg}));
        // The result is not checked here because the failed turn never reaches stage 1. The checks
        // below tell the two outcomes apart.
        FramesUntil([] { return GameLaunch::UILoadStep == 1; }, 12);
        EXPECT_EQ(FetchedFiles(), std::vector<std::string>{GlobleConfig_IP::s_LuaPackFile});
        if (failed) {
            EXPECT_EQ(GameLaunch::UILoadStep, -1) << "no necessary resource follows";
            EXPECT_EQ(Errors(log), (std::vector<std::string>{"GameLaunch: " + GlobleConfig_IP::s_LuaPackFile +
                                                             " did not load; the start-up stops"}));
        } else {
            EXPECT_EQ(GameLaunch::UILoadStep, 1) << "the necessary resources follow";
            EXPECT_EQ(slot->fetched.back(), "ui_game_main");
            EXPECT_EQ(stages->shown.back(), eResLoadStage_Other);
            EXPECT_EQ(Errors(log), std::vector<std::string>{});
        }
        Launcher::SetGameFlow(nullptr);
    }
}

// Fails one file at a time in both modes, three in raw mode and four with local bundles, so seven
// chains are run, each with a fresh fixture.
TEST_F(LaunchChainTest, AFailedFileStopsTheChainWithOneErrorNamingIt) {
    for (const bool raw : {true, false}) {
        std::vector<std::string> chain{GlobleConfig_IP::s_ResInfoFile, GlobleConfig_IP::s_CsvPackFile,
                                       GlobleConfig_IP::s_XMLPackFile};
        if (!raw) chain.insert(chain.begin(), GlobleConfig_IP::m_strMainVerInfo);
        for (std::size_t failing = 0; failing < chain.size(); ++failing) {
            const std::string& failed = chain[failing];
            SCOPED_TRACE((raw ? "raw " : "local ") + failed);
            TearDown();
            SetUp();
            GlobleConfig::SetLoadRawResource(raw);
            slot->fail.insert(failed);
            LogCapture log;
            GameLaunch::Instance().OnStartLauncher();
            // Runs on well past the failure, so that a file wrongly requested afterwards would
            // show up in the list.
            Frames(24);
            // The failed file is itself in the list, since its fetch was attempted. In raw mode
            // with the second file failing, the catalogue and the CSV pack are expected and the
            // XML pack is not.
            EXPECT_EQ(FetchedFiles(), std::vector<std::string>(chain.begin(), chain.begin() + failing + 1))
                << "nothing further is loaded";
            // The necessary resources were not started, so the UI stage keeps its starting value.
            EXPECT_EQ(GameLaunch::UILoadStep, -1);
            EXPECT_EQ(Errors(log), (std::vector<std::string>{"GameLaunch: " + failed + " did not load; the start-up stops"}));
        }
    }
}

}  // namespace

namespace {

// The main UI container reports once its screens are in: the report builds
// the running game's screen registry, and a late second report leaves the
// finished chain where it is.
TEST_F(NecessaryResourcesTest, TheContainersReportBuildsTheRegistryOnceAndNeverTakesTheStepBack) {
    stage::World& world = stage::World::GetInstance();
    Skin* first = world.CreateNode("Skin")->AddComponent<Skin>();
    GameLaunch& launch = GameLaunch::Instance();

    // Puts the stage by hand where the arrival of the game UI's bundle would leave it, so the
    // report can be tested without running the chain.
    GameLaunch::UILoadStep = 1;
    launch.OnUIInstantiateComplete();
    EXPECT_EQ(GameLaunch::UILoadStep, 2);
    EXPECT_FALSE(GameLogicManager::GetInstance().IsInited()) << "a UI loaded on its own has no hub to build";
    EXPECT_EQ(Skin::Started(), first);

    Skin* second = world.CreateNode("Skin")->AddComponent<Skin>();
    // The first report moved the stage to 2. It is set back so that the second one is taken as a
    // first report again, this time with the hub registered.
    GameLaunch::UILoadStep = 1;
    SingletonManager::GetInstance().AddSingleton(SingletonName::s_LogicMgr, &GameLogicManager::GetInstance());
    launch.OnUIInstantiateComplete();
    EXPECT_TRUE(GameLogicManager::GetInstance().IsInited());
    EXPECT_EQ(Skin::Started(), second) << "the last created skin";

    launch.OnFirstRes_UILoaded2();
    EXPECT_EQ(GameLaunch::UILoadStep, 3);
    // A third skin is now the newest. If the late report were acted on, this one would be started
    // instead of the second.
    world.CreateNode("Skin")->AddComponent<Skin>();
    launch.OnUIInstantiateComplete();
    EXPECT_EQ(GameLaunch::UILoadStep, 3);
    EXPECT_EQ(Skin::Started(), second) << "a late report sets up no skin";
    // The singleton table is shared between tests, and a hub left in it would change what a later
    // report builds.
    SingletonManager::GetInstance().RemoveSingleton(SingletonName::s_LogicMgr);
}

// The loaded game UI bundle becomes the root once; a second call, or one
// without a bundle, keeps what there is.
TEST_F(NecessaryResourcesTest, InstantiatingTheGameUIMakesTheRootOnceAndLetsTheBundleGo) {
    GameData& data = GameData::GetInstance();
    LogCapture log;
    // Without a bundle the call must leave the root null and log a message, and the chain may
    // still deliver the bundle afterwards.
    GameLaunch::Instance().InstantiateGameMainUI();
    EXPECT_EQ(data.GetGameMainUI(), nullptr) << "no bundle yet";
    EXPECT_EQ(log.Entries().back().message, "GameLaunch: no game UI bundle to instantiate");

    const auto bundle = std::make_shared<TemplateResource>(Record("ui_game_main", "ui/ui_game_main", 6), "ui_game_main");
    // Hands the bundle over through the load callback directly, so no table or delivery is needed.
    GameLaunch::Instance().OnFirstResLoadCallBack(bundle);
    GameLaunch::Instance().InstantiateGameMainUI();
    stage::SceneNode* ui = data.GetGameMainUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->Name().starts_with("ui_game_main"));
    EXPECT_EQ(bundle->GetLoadedAsset(), nullptr) << "the parsed bundle is let go";
    // The bundle's asset is already gone, so a second root could not be built from it. The call
    // has to return with the first one in place.
    GameLaunch::Instance().InstantiateGameMainUI();
    EXPECT_EQ(data.GetGameMainUI(), ui);
}

// Hidden at first; after more than 9 s it shows while the server's control
// reply is missing, and hides once the reply is in.
TEST_F(NecessaryResourcesTest, TheNetworkWarningShowsFromNineSecondsWhileTheControlReplyIsMissing) {
    stage::SceneNode* warning = stage::World::GetInstance().CreateNode(GameLaunch::kNetConnectName);
    // The reset comes before the reference is taken, as a reference to the old instance would be
    // left dangling. For the same reason the closing reset comes after the last use of the clock.
    stage::FrameClock::ResetInstance();
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    clock.Advance(3.0);
    GameLaunch& launch = GameLaunch::Instance();
    // The first call hides the node. It is made at 3.0 s on the clock, not at zero, so the steps
    // below can tell a wait counted from here from one counted from the start-up.
    launch.WarnNetConnectState();
    EXPECT_FALSE(warning->ActiveSelf());
    // The clock reads 11.5, 12.5, 17.5 and 18.5 in the four steps. At 11.5 only 8.5 s have passed
    // since the first call, so the warning stays hidden; at 12.5 it is 9.5 s and it shows. The
    // reply hides it at 17.5, and with the reply missing again at 18.5 it returns without a new
    // wait.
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

// Checks a registry as empty just before its own pack is delivered and as loaded just after, so a
// pack sent to the wrong registry is noticed.
TEST_F(NecessaryResourcesTest, TheChainHandsTheAnimatorStateMachineAndMeshCookPacksToTheirRegistries) {
    AnimatorControllerHelperManager::ResetInstance();
    StateMachinesResouceManager::ResetInstance();
    MeshCookHelperManager::ResetInstance();
    // The order matters: it is the order of delivery, and the checks below rely on it step by
    // step. The cut scenes come first to show that they do not fill the animator registry.
    const char* packs[] = {"cut_package", "ctr_animatorcfg_package", "statemachines_package", "cook_meshcook_package"};
    std::vector<std::string> rows(std::begin(packs), std::end(packs));
    rows.push_back("ui_game_main");
    LoadNecessaryTable(rows);
    std::uint32_t number = 200;
    for (const std::string& name : rows) Record(name, "x/" + name, ++number);
    stage::LogCapture quiet;
    GameLaunch::Instance().LoadNecessaryResources();
    ASSERT_TRUE(DeliverOne());  // the cut scenes
    EXPECT_FALSE(AnimatorControllerHelperManager::GetInstance().IsLoaded());
    ASSERT_TRUE(DeliverOne());
    EXPECT_TRUE(AnimatorControllerHelperManager::GetInstance().IsLoaded());
    EXPECT_FALSE(StateMachinesResouceManager::GetInstance().IsLoaded());
    ASSERT_TRUE(DeliverOne());
    EXPECT_TRUE(StateMachinesResouceManager::GetInstance().IsLoaded());
    EXPECT_FALSE(MeshCookHelperManager::GetInstance().IsLoaded());
    ASSERT_TRUE(DeliverOne());
    EXPECT_TRUE(MeshCookHelperManager::GetInstance().IsLoaded());
    // The registries outlive the test, so they are emptied again for the tests that expect them
    // unloaded.
    AnimatorControllerHelperManager::ResetInstance();
    StateMachinesResouceManager::ResetInstance();
    MeshCookHelperManager::ResetInstance();
}

}  // namespace
