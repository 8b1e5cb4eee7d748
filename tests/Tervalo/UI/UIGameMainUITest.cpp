// The main UI container on the resource core: names requested in lower
// case, templates matched with their capitals, one request per name, hidden
// sub-screens until the last arrives, exactly one report (also with nothing
// or a failure to wait for), refused names, and the fight routine.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../HaldenEngine/Resource/ResourceTestSupport.h"
#include "HaldenEngine/Resource/UIResourceManager.h"
#include "Stage/core/LogSink.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/UI/UIGameMainUI.h"

namespace {

using restest::MakeZip;
using stage::LogCapture;
using stage::LogLevel;

// Builds the main UI container from small node documents and lets it fetch its sub-screens through
// the resource managers. A test first writes the catalogue and the sub-screen bundles, then calls
// MainUI, because the container works out its requests while it is being made. Frames then deliver
// the loads from the fake slot, and the container copies the templates under their regions. When
// nothing is left to wait for, it calls the report, which the fixture counts and passes on to the
// launch chain. The count in reports also ends the frame loops. The last two tests need no
// sub-screens and check the parent's physics body and the fight routine.
std::string Screen(const std::string& root) {
    return R"({"format": "stage.nodes/1", "root": {"name": ")" + root + R"(", "tag": "UI/)" + root + R"("}})";
}

class UIGameMainUITest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        GameLaunch::ResetStatics();
        GameData::ResetInstance();
        GameKinds::Register();
        // Sub-screen records carry the type eRT_UI, so this manager has to be registered before a
        // container requests them.
        ResourceManagerFactory::RegManager(eRT_UI, std::make_shared<UIResourceManager>());
        // The container's report reaches the real launch chain.
        GameMain::FillTransitions();
        GameLaunch::InstallAnswers();
        GameMain::InstallWorldRows();
        // Counted on their way to the chain.
        UIGameMainUI::LoadedReport() = [this] {
            // The assignment replaces the handler, so the chain hears of the report only because
            // this one calls it after counting.
            ++reports;
            GameLaunch::Instance().OnUIInstantiateComplete();
        };
    }
    void TearDown() override {
        // The launch state is static and outlives the fixture, so it is reset here as well as in
        // SetUp.
        GameLaunch::ResetStatics();
        GameData::ResetInstance();
        ResourceTest::TearDown();
    }

    // The catalogue: one UI record per name.
    void Catalogue(const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<ResInfo>> records;
        std::uint32_t id = 1;
        // Ids count up from 1 in the order of the names; the test with two regions relies on this
        // when it asks the manager for id 1.
        for (const std::string& n : names) records.push_back(Info(id++, n, eRT_UI, "ui/" + n + ".bundle"));
        ASSERT_TRUE(ResInfosResource::ParseCatalogue(ResInfosResource::WriteCatalogue(records)));
    }
    // A sub-screen bundle holding one template entry.
    void Bundle(const std::string& record, const std::string& entry, const std::string& root) {
        // The three names play different parts: record is the key the slot is asked for, entry the
        // template's name inside the bundle, and root the name of its top node. For one screen
        // they are ui_herodetail, ui_HeroDetail and HeroDetail.
        slot->bundles[record] = MakeZip({{entry, Screen(root)}});
    }

    // The main UI made from a document with these region settings, plus
    // further entries of its bundle.
    UIGameMainUI* MainUI(const std::string& settings,
                         std::vector<std::pair<std::string, std::string>> entries = {},
                         stage::SceneNode* parent = nullptr) {
        // The container's document goes into the same bundle as the extra entries, so an ObjPrefab
        // in its settings can name one of them. Module and Main are the nodes that m_ParentObj
        // refers to.
        entries.insert(entries.begin(), {"ui_game_main", R"({"format": "stage.nodes/1", "root": {
            "name": "ui_game_main", "components": [{"type": "UIGameMainUI", "settings": )" + settings + R"(}],
            "children": [{"name": "Module"}, {"name": "Main"}]}})"});
        // Kept in a member so that the bundle outlives this call and stays open while frames run.
        bundle = stage::BundleFile::FromBytes(MakeZip(entries), "ui_game_main");
        auto tmpl = bundle->LoadAsset<stage::NodeTemplate>("ui_game_main");
        if (!tmpl) return nullptr;
        root = stage::World::GetInstance().Instantiate(*tmpl, parent);
        // A document that fails to load or instantiate gives null, which the tests stop on with
        // ASSERT_NE.
        return root ? root->GetComponent<UIGameMainUI>() : nullptr;
    }
    // Usable only after MainUI has set root. A missing region and a missing name both give null.
    stage::SceneNode* Under(const std::string& region, const std::string& name) {
        stage::SceneNode* parent = root->FindChild(region);
        return parent ? parent->FindChild(name) : nullptr;
    }
    void Drain() {
        // Stops at the first report; after 60 frames it gives up, and the test's own expectation
        // on reports then fails.
        for (int i = 0; i < 60 && reports == 0; ++i) Frame();
    }

    std::shared_ptr<stage::BundleFile> bundle;
    stage::SceneNode* root = nullptr;
    int reports = 0;
};

TEST_F(UIGameMainUITest, LowerCaseRecordsCapitalTemplatesAndOneReport) {
    Catalogue({"ui_herodetail", "ui_shop"});
    Bundle("ui_herodetail", "ui_HeroDetail", "HeroDetail");
    Bundle("ui_shop", "ui_shop", "shop");  // the template lost its capitals
    LogCapture capture(false);
    UIGameMainUI* ui = MainUI(R"({"m_ModuleUI": {"m_ParentObj": "Module",
        "m_ChildUI": [{"ObjName": "HeroDetail"}, {"ObjName": "Shop"}]}})");
    ASSERT_NE(ui, nullptr);
    // The waiting list keeps the capitals of ObjName, while the request below turns HeroDetail
    // into ui_herodetail.
    EXPECT_EQ(ui->WaittingLoadUIs(), (std::vector<std::string>{"HeroDetail", "Shop"}));
    Frame();
    EXPECT_EQ(slot->offers.front(), "ui_herodetail");
    for (int i = 0; i < 40 && reports == 0; ++i) {
        Frame();
        // Looked at only while no report has come, because the report and the showing of the
        // screens belong to the same last step.
        if (stage::SceneNode* hero = Under("Module", "HeroDetail"); hero && reports == 0) {
            EXPECT_FALSE(hero->ActiveSelf()) << "hidden until the last has arrived";
        }
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(GameLaunch::UILoadStep, 2);
    stage::SceneNode* hero = Under("Module", "HeroDetail");
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->ActiveSelf());
    EXPECT_EQ(hero->Tag(), "UI/HeroDetail");
    // The wanted name is Shop and the template offers shop. It is placed under neither spelling,
    // yet it stops being waited for, so the report still comes.
    EXPECT_EQ(Under("Module", "Shop"), nullptr);
    EXPECT_EQ(Under("Module", "shop"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "没找到节点"));
    EXPECT_TRUE(ui->WaittingLoadUIs().empty());
    // A few more frames would bring out a second report.
    Frames(4);
    EXPECT_EQ(reports, 1);
}

TEST_F(UIGameMainUITest, ANameInTwoRegionsIsRequestedOnceAndTakesTheFirstFreeEntry) {
    Catalogue({"ui_bag"});
    Bundle("ui_bag", "ui_Bag", "Bag");
    UIGameMainUI* ui = MainUI(R"({
        "m_ModuleUI": {"m_ParentObj": "Module", "m_ChildUI": [{"ObjName": "Bag"}]},
        "m_MainUI": {"m_ParentObj": "Main", "m_ChildUI": [{"ObjName": "Bag"}]}})");
    ASSERT_NE(ui, nullptr);
    // Two entries share the name, but the list holds it once, which is why one request is enough.
    EXPECT_EQ(ui->WaittingLoadUIs().size(), 1u);
    Drain();
    EXPECT_EQ(slot->FetchCount("ui_bag"), 1);
    EXPECT_NE(Under("Module", "Bag"), nullptr);
    EXPECT_EQ(Under("Main", "Bag"), nullptr);
    // Region 0 is m_ModuleUI and region 8 is m_MainUI. The lower index is served first and the
    // single copy is used up there.
    EXPECT_TRUE(ui->Region(0)->m_ChildUI[0].Loaded);
    EXPECT_FALSE(ui->Region(8)->m_ChildUI[0].Loaded) << "the other entry stays empty";
    // Copied once, the template is not held twice.
    const std::shared_ptr<Resource> held = ResourceManagerFactory::GetManager(eRT_UI)->GetResourceRef(1u);
    ASSERT_NE(held, nullptr);
    // The record still counts as loaded while its asset is already given up, so a null asset here
    // does not mean a failed load.
    EXPECT_TRUE(held->IsLoaded());
    EXPECT_EQ(held->GetLoadedAsset(), nullptr);
    EXPECT_EQ(reports, 1);
}

TEST_F(UIGameMainUITest, TemplatesInTheAssetShowAtOnceAndNothingToWaitForReportsAtOnce) {
    // An unrelated record, so that the search for ui_notincatalogue runs on a filled catalogue and
    // misses.
    Catalogue({"ui_other"});
    LogCapture capture(false);
    UIGameMainUI* ui = MainUI(R"({"m_MainUI": {"m_ParentObj": "Main", "m_ChildUI": [
        {"ObjName": "Fixed", "ObjPrefab": "tmpl_fixed"}, {"ObjName": "NotInCatalogue"}]}})",
                              {{"tmpl_fixed", R"({"format": "stage.nodes/1", "root": {"name": "tmpl",
                                  "transform": {"position": [3, 4, 0]}}})"}});
    ASSERT_NE(ui, nullptr);
    stage::SceneNode* fixed = Under("Main", "Fixed");
    // No frame has run: a template from the container's own bundle is placed while MainUI is still
    // at work, under its ObjName and not under the template's name tmpl.
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->ActiveSelf());
    EXPECT_EQ(fixed->GetPlacement().LocalPosition(), stage::Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(ui->GetTempChildUI(), nullptr) << "emptied by the regions walked after";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not found in res: ui_notincatalogue"));
    // Fixed is already there and NotInCatalogue has no record, so the waiting list is empty from
    // the start and the report comes without a frame.
    EXPECT_EQ(reports, 1) << "no named sub-screen to wait for";
    Frames(3);
    EXPECT_EQ(reports, 1);
}

TEST_F(UIGameMainUITest, AFailedLoadDropsItsNameAndTheRestStillReportOnce) {
    Catalogue({"ui_a", "ui_b"});
    Bundle("ui_b", "ui_B", "B");
    // The slot fails this record, so A never arrives; its name has to leave the waiting list all
    // the same, or the report for B would never come.
    slot->fail.insert("ui_a");
    LogCapture capture(false);
    UIGameMainUI* ui = MainUI(R"({"m_ModuleUI": {"m_ParentObj": "Module",
        "m_ChildUI": [{"ObjName": "A"}, {"ObjName": "B"}]}})");
    ASSERT_NE(ui, nullptr);
    for (int i = 0; i < 60 && reports == 0; ++i) Frame();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "the sub-screen ui_a failed to load"));
    EXPECT_NE(Under("Module", "B"), nullptr);
    EXPECT_TRUE(ui->WaittingLoadUIs().empty());
}

TEST_F(UIGameMainUITest, UnsafeNamesAreRefusedAndNeverRequested) {
    Catalogue({"ui_ok"});
    Bundle("ui_ok", "ui_Ok", "Ok");
    LogCapture capture(false);
    // The raw string leaves the escapes to the JSON reader: the names hold a slash, one backslash,
    // two dots, a zero character and a control character. Ok is the one that passes.
    UIGameMainUI* ui = MainUI(R"({"m_ModuleUI": {"m_ParentObj": "Module", "m_ChildUI": [
        {"ObjName": "a/b"}, {"ObjName": "a\\b"}, {"ObjName": "..x"}, {"ObjName": "x\u0000y"},
        {"ObjName": "x\u0007"}, {"ObjName": "Ok"}]}})");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->WaittingLoadUIs(), (std::vector<std::string>{"Ok"}));
    // One error for each of the five refused names.
    EXPECT_EQ(capture.Count(LogLevel::Error), 5u);
    // The zero character is written as a question mark, so the logged name is not cut short at it.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"x?y\" is refused"));
    Drain();
    EXPECT_EQ(slot->offers, (std::vector<std::string>{"ui_ok"}));
    EXPECT_EQ(reports, 1);
}

TEST_F(UIGameMainUITest, APhysicsBodyOnTheParentIsDestroyed) {
    Catalogue({"ui_x"});
    stage::SceneNode* holder = stage::World::GetInstance().CreateNode("UIRoot");
    holder->AddComponent<stage::PhysicsBody>();
    ASSERT_NE(MainUI("{}", {}, holder), nullptr);
    // The destroy is deferred, so the component is looked for only after the pending destroys have
    // been carried out.
    stage::World::GetInstance().FlushDestroys();
    EXPECT_EQ(holder->GetComponent<stage::PhysicsBody>(), nullptr);
}

TEST_F(UIGameMainUITest, ANewFightRoutineStopsTheHeldOne) {
    Catalogue({"ui_x"});
    UIGameMainUI* ui = MainUI("{}");
    ASSERT_NE(ui, nullptr);
    ui->StopFightCoroutine();  // none held: nothing happens
    EXPECT_FALSE(ui->HasFightCoroutine());
    // Counts the end of a routine: the destructor runs when the routine's frame is destroyed, even
    // in the middle of its wait.
    struct Mark {
        int* gone;
        ~Mark() { ++*gone; }
    };
    int firstGone = 0;
    int secondGone = 0;
    auto fight = [](int* gone) -> stage::Routine {
        // Made inside the body, so the counter can rise only if CreateFightCoroutine has already
        // run the routine up to its first wait.
        Mark m{gone};
        // No frame is stepped in this test, so the wait cannot run out and a raised counter must
        // come from a stop.
        co_await stage::WaitSeconds{100.0f};
    };
    ui->CreateFightCoroutine(fight(&firstGone));
    EXPECT_TRUE(ui->HasFightCoroutine());
    ui->CreateFightCoroutine(fight(&secondGone));
    // Starting the second routine destroys the first at once, while the second is left waiting.
    EXPECT_EQ(firstGone, 1);
    EXPECT_EQ(secondGone, 0);
    ui->StopFightCoroutine();
    EXPECT_EQ(secondGone, 1);
    EXPECT_FALSE(ui->HasFightCoroutine());
}

}  // namespace
