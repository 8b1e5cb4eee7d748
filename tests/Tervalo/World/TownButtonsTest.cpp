// The main town HUD's floating buttons over the town's buildings and travel
// points, what a building opens, the wine-house hero models, the town NPCs
// and the guide arrow, on the shipped HUD document with a main role that
// stands in the world.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/net/LoopbackTransport.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/GameMainNet.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyBuild.h"
#include "Tervalo/Messages/Msg_S_C_Ack_NpcVisitData.h"
#include "Tervalo/PlayerData/CNpcVisitData.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Heroes/HeroCommonData.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "HaldenEngine/Scene/Scene.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/ButtonBuildCtrl.h"
#include "Tervalo/World/FlyColliderCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/GrowColliderCtrl.h"
#include "Tervalo/World/GuildArrowCtrl.h"
#include "Tervalo/World/TriggerController.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CBuildTableFixture.h"
#include "TervaloUtil/Tables/CFlyMapTable.h"
#include "TervaloUtil/Tables/CFlyMapTableFixture.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CMapColliderTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Creatures/SceneStandSupport.h"
#include "tests/Tervalo/GameFlow/LandChangeTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Quests/GuideTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Tervalo/UI/ScreenProbeSupport.h"

namespace {

using Calls = std::vector<std::string>;

// The game's answers to the main role.

class TownButtonsTest : public landtest::LandFixture {
protected:
    // The order matters: hub rows and fresh caches come first, then the HUD document with its
    // template, then the HUD logic, and the tables, role and connection after that. The map and
    // visibility are set near the end, so the HUD is first shown with the role, the tables and the
    // network in place.
    void SetUp() override {
        LandFixture::SetUp();
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        LogicInstanceCaches::ResetCaches();
        // The roster's main hero, at level 30.
        GameHeroMgr::ResetInstance();
        // This hero is not the one the tests run with: the later call seats hero 11 at level 20.
        // The level gates below count on 20, for instance the wine house at 25 and the tower at 30
        // both refuse.
        rostertest::AddMainHero(1, 2, 30, 1, 0);
        tips = std::make_unique<logiccommontest::TipsScreen>();
        // The view components are registered with the factory before the document is loaded, so
        // they are known by the time its nodes are built.
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        root = screendoc::LoadScreen("GameMain");
        ASSERT_NE(root, nullptr);
        // The art gives the template its three children and a box.
        stage::World& world = stage::World::GetInstance();
        stage::SceneNode* templ = root->FindChild("Button_Build");
        world.CreateNode("Sprite_BtnBg", templ)->AddComponent<stage::ImageSprite>();
        world.CreateNode("tishi", templ)->AddComponent<stage::ImageSprite>();
        world.CreateNode("Label_Name", templ)->AddComponent<stage::TextLabel>();
        // The odd sizes are there to be recognised later: the wine-house test finds a width of 100
        // on a slot's button while 20 and 30 survive from this box, which shows that only the
        // width was rewritten.
        templ->AddComponent<stage::BoxCollider>()->SetSize({10.0f, 20.0f, 30.0f});
        uiCamera = world.CreateNode("GameMainUICamera")->AddComponent<stage::CameraView>();
        uiCamera->SetOrthographic(true);
        GameData::GetInstance().InitData();
        // The registry keeps a plain address, so whatever is entered must live as long as anything
        // can look it up. hudLogic is a fixture member; several tests enter screens that are
        // locals of the test body in the same way.
        logic->registry[eUI_GameMain] = &hudLogic;
        // The screens the buildings switch to, recorded with the rest.
        switched.Add(*logic, calls, {eUI_CangKu, eUI_TenConSkill, eUI_Secret, eUI_NpcVisit, eUI_NpcVisitItem, eUI_PaTa});
        hudLogic.InitLogic("GameMain");
        hudLogic.SetRootVisible(true);
        GameData::GetInstance().SetGameMainUI(root);
        // Map 1 plays the main town, map 2 is a second city that must count as outside it, and map
        // 7 is the wine house. The tests move between them by number with OnMap.
        Map(1, 404, landtest::Kind::City);
        Map(2, 405, landtest::Kind::City);
        Map(7, 406, landtest::Kind::Build);
        // The texts are short stand-alone markers, so a tip or label tells which row was used.
        // Rows with {0} also show the argument: row 678 with 25 reads "wine house at 25", and row
        // 1029 with an area name reads "pass Valley first".
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "267"}, {"m_strInfo", "tower at {0}"}},
            {{"m_nID", "675"}, {"m_strInfo", "closed"}},
            {{"m_nID", "678"}, {"m_strInfo", "wine house at {0}"}},
            {{"m_nID", "694"}, {"m_strInfo", "no net"}},
            {{"m_nID", "1018"}, {"m_strInfo", "Jiu visitor"}},
            {{"m_nID", "1019"}, {"m_strInfo", "Dan visitor"}},
            {{"m_nID", "1029"}, {"m_strInfo", "pass {0} first"}},
        });
        tablefixture::Install<CFlyMapTable, CFlyMapTableFixture>({{{"m_nID", "5"}, {"m_strName", "Inn"}}});
        // Heroes 21 and 22 share model resource 7 while 23 has 8. The wine-house tests rest on
        // this: swapping 21 for 22 may keep the model, swapping in 23 may not.
        tablefixture::Install<CHeroTable, CHeroTableFixture>({
            {{"m_nID", "11"}, {"m_strName", "Main"}, {"m_nResID", "1"}},
            {{"m_nID", "21"}, {"m_strName", "Ace"}, {"m_nResID", "7"}},
            {{"m_nID", "22"}, {"m_strName", "Bo"}, {"m_nResID", "7"}},
            {{"m_nID", "23"}, {"m_strName", "Cy"}, {"m_nResID", "8"}},
        });
        // The role stands at the origin, away from the travel volume at 3, 4, so a position sent
        // in a message can be told apart as the volume's or the role's.
        role = Role(0.0f, 0.0f);
        // Seats hero 11, the "Main" row of the table above, at level 20. A test that sets an
        // opening level picks it on either side of 20.
        rostertest::AddMainHero(1, 11, 20, 2, 0);
        transport = std::make_shared<stage::LoopbackTransport>();
        // The outcome and the transport must be set before the connect call, because the
        // connection is made through whatever transport is installed then. Nothing leaves the
        // process.
        transport->SetConnectOutcome(stage::LoopbackTransport::ConnectOutcome::AcceptMain);
        CNetworkDLL::SetTransport(transport);
        NetworkUtility::ConnectServer("10.0.0.1", 9000, 0);
        // The visit features need a tool level of 0 here.
        CommonXML::Instance().m_nNpcVisitToolLv = 0;
        CommonXML::Instance().m_nVisitItemToolLv = 0;
        Main().SetGameState(GameMain::eGame);
        OnMap(1);
        hudLogic.SetVisible(true);
        // Showing the HUD during set-up may already have been recorded, so the list is emptied and
        // a test compares only the screens it caused itself.
        calls.clear();
    }
    // Undoes what outlives a test. The connection is closed while its transport is still
    // installed, and reachability goes back to the local network because the travel-click test
    // cuts it. The table instances are static, so they are nulled here or the next test would read
    // these rows. The role is let go before the base fixture tears down its world.
    void TearDown() override {
        NetworkUtility::Close(0);
        CNetworkDLL::SetTransport(nullptr);
        stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::ViaLocalAreaNetwork);
        GameHeroMgr::ResetInstance();
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        CBuildTable::m_instance = nullptr;
        CFlyMapTable::m_instance = nullptr;
        CHeroTable::m_instance = nullptr;
        CStringTable::m_instance = nullptr;
        CNpcTable::m_instance = nullptr;
        CTaskTable::m_instance = nullptr;
        GameHeroPhotoMgr::ResetInstance();
        role.reset();
        LandFixture::TearDown();
    }

    // Changes the current map number and nothing else: no volume is removed and no button is
    // touched. The HUD finds out at its next UpdateUI, list refresh or volume frame, and several
    // tests depend on that delay.
    static void OnMap(std::int32_t n) { GameState::GetInstance().SetCurMapID(n); }
    // The guide's overlay, shown for a while.
    void ShowOverlay() {
        // Started once only: a test that shows the overlay again reuses the running instance and
        // just gets a new show time.
        if (!GuideLogic::GetInstance()) guidetest::StartOverlay(overlay, *logic);
        overlay.SetShowTime(5);
        overlay.SetVisible(true);
    }
    using Rows = std::vector<std::vector<std::pair<std::string_view, std::string_view>>>;
    void Builds(const Rows& rows) {
        // Installs a whole new table from the rows, so a second call replaces the first set
        // instead of adding to it. Call it before Building(), since the HUD looks the row up when
        // a volume is added. Columns left out of a row stay at the fixture's defaults.
        tablefixture::Install<CBuildTable, CBuildTableFixture>(rows);
    }
    template <class T>
    T* Volume(const std::string& name, float x = 0.0f, float z = 0.0f) {
        // The node lies on the ground plane at height 0. The component is returned without a
        // number and without being offered to the HUD, so the caller has to set its ID before any
        // frame or Add call reads it.
        stage::SceneNode* node = stage::World::GetInstance().CreateNode(name);
        node->GetPlacement().SetLocalPosition({x, 0.0f, z});
        return node->AddComponent<T>();
    }
    // Buildings 31 and 32 of the town, their volumes made in that order and
    // not yet visited.
    std::pair<BuildColliderCtrl*, BuildColliderCtrl*> TwoBuildings() {
        // Both rows belong to map 1, so the HUD accepts both volumes. Unlike Building(), nothing
        // is offered to the HUD here: the buttons come into being on the volumes' first frames,
        // which is what the stand-check tests want to drive themselves.
        Builds({{{"m_nID", "31"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}},
                {{"m_nID", "32"}, {"m_strBuildType", "Kitchen"}, {"m_nMapID", "1"}}});
        // Creation order decides which volume the world's pass visits first, and the first visited
        // is the one that checks the whole set. Swapping these two would turn the expectations on
        // HasFrameWork around.
        auto* first = Volume<BuildColliderCtrl>("Build_31", 6.0f, 2.0f);
        first->m_nBuildID = 31;
        auto* second = Volume<BuildColliderCtrl>("Build_32", -4.0f, 1.0f);
        second->m_nBuildID = 32;
        return {first, second};
    }
    // Makes the volume, numbers it and offers it to the HUD in one go. The volume is returned even
    // when the HUD turned it down, as with a building of another map, so a test has to look at
    // Button() or GetBuildColliderCtrl() to learn what happened.
    BuildColliderCtrl* Building(std::int32_t n, float x = 0.0f, float z = 0.0f) {
        auto* v = Volume<BuildColliderCtrl>("Build_" + std::to_string(n), x, z);
        v->m_nBuildID = n;
        hudLogic.AddBuildName(*v);
        return v;
    }
    FlyColliderCtrl* Travel(std::int32_t n) {
        // The place is fixed at x 3, z 4. The flight request and the arrival test compare against
        // these numbers, so moving it means changing them too.
        auto* v = Volume<FlyColliderCtrl>("Fly_" + std::to_string(n), 3.0f, 4.0f);
        v->m_FlyMapID = n;
        hudLogic.AddFlyName(*v);
        return v;
    }
    // Buttons are named by kind and number, such as "build31" or "fly5". The result is null when
    // no button was made, which is different from a button that exists but is hidden; tests use
    // both.
    stage::SceneNode* Button(const std::string& name) { return root->FindChild("Panel_BuildBtn/" + name); }
    // Each thing a button's placement is worked out from, moved.
    std::vector<std::pair<const char*, std::function<void()>>> Moves(BuildColliderCtrl& volume, stage::SceneNode& eye,
                                                                     stage::Placement& button) {
        // The lambdas hold references, so the volume, the camera node and the button must outlive
        // the list. The moves are meant to run once each and in order, and their effects add up:
        // the camera steps one unit along world x, while the others set fixed values, so a second
        // run of those would change nothing.
        return {
            {"the volume", [&volume] { volume.Node()->GetPlacement().SetLocalPosition({-3.0f, 0.0f, 5.0f}); }},
            {"the main camera", [&eye] { eye.GetPlacement().Translate({1.0f, 0.0f, 0.0f}, stage::Space::World); }},
            {"the UI camera", [this] { uiCamera->SetOrthographicSize(2.0f); }},
            {"the button itself", [&button] { button.SetLocalPosition({99.0f, 99.0f, 0.0f}); }},
        };
    }
    std::string Label(const std::string& name) {
        // Goes through the button, its label child and the text component without checking, so the
        // button must exist. Tests that doubt it assert on Button() first.
        return Button(name)->FindChild("Label_Name")->GetComponent<stage::TextLabel>()->Text();
    }
    // Follows the button pointer unchecked, like Label(), so it is for buttons known to exist.
    ButtonBuildCtrl* Ctrl(const std::string& name) { return Button(name)->GetComponent<ButtonBuildCtrl>(); }
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }
    // The NPC manager's NPC of the number, and its NPC row (0 without one).
    static std::shared_ptr<CNpc> Npc(std::uint64_t uId) { return GameNpcMgr::GetInstance().Get(uId); }
    static std::int32_t NpcID(std::uint64_t uId) {
        const std::shared_ptr<CNpc> npc = Npc(uId);
        return npc ? npc->NpcID() : 0;
    }
    // True only for an NPC the manager still holds and that is marked killed. A number the manager
    // does not know gives false, so "not removed" alone does not prove that the NPC is there.
    static bool Removed(std::uint64_t uId) { return Npc(uId) && Npc(uId)->Killed(); }

    std::shared_ptr<logictest::ScreenRows> logic;
    // The screens shown, in order.
    Calls calls;
    // Stands in for the screens given to it in SetUp and writes their shows into calls. A test
    // that needs more detail from a screen enters its own probe under the same registry key.
    logictest::ScreenProbes switched;
    std::unique_ptr<logiccommontest::TipsScreen> tips;
    std::shared_ptr<stage::LoopbackTransport> transport;
    stage::CameraView* uiCamera = nullptr;
    stage::SceneNode* root = nullptr;
    std::shared_ptr<CMainRole> role;
    GameMainLogic hudLogic;
    GuideLogic overlay;
};

// ---- the buttons

TEST_F(TownButtonsTest, ATravelButtonShowsOnlyInTheTownWithTheRoleOutside) {
    // Number 5 has a row named "Inn" in the travel table and 0 has none. Both get a button, but
    // the one for 0 is kept hidden, so "made" and "shown" have to be checked apart.
    Travel(5);
    Travel(0);
    stage::SceneNode* fly = Button("fly5");
    ASSERT_NE(fly, nullptr);
    EXPECT_TRUE(fly->ActiveSelf());
    EXPECT_EQ(Label("fly5"), "Inn");
    EXPECT_FALSE(fly->FindChild("tishi")->ActiveSelf());
    EXPECT_TRUE(Ctrl("fly5")->IsFly());
    EXPECT_FALSE(Button("fly0")->ActiveSelf()) << "a travel number of 0 never shows";
    EXPECT_FALSE(root->FindChild("Button_Build")->ActiveSelf()) << "the template stays hidden";
    EXPECT_TRUE(hudLogic.IsInitFly());

    // A building number other than 0 means the role is inside. Setting it does not redraw
    // anything, so the list is refreshed by hand before looking.
    role->SetEnterBuildID(3, false);
    hudLogic.RereshFlyList();
    EXPECT_FALSE(fly->ActiveSelf()) << "inside a building";
    // The role is put outside again first, so that the other map is the only reason left for the
    // button to hide.
    role->SetEnterBuildID(0, false);
    OnMap(2);
    hudLogic.RereshFlyList();
    EXPECT_FALSE(fly->ActiveSelf()) << "outside the main town";
}

// Three cases side by side. A row of the current map gives a button and a registered volume; a row
// of map 2 gives neither; number 99 has no row at all and still gets a visible button, with an
// empty label. GetBuildObject answers null for 99 all the same, because it goes by the map's rows.
TEST_F(TownButtonsTest, BuildingsOfOtherMapsAreIgnoredAndAMissingRowGetsAnEmptyLabel) {
    Builds({{{"m_nID", "31"}, {"m_strName", "Forge"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}},
            {{"m_nID", "32"}, {"m_strName", "Far"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "2"}}});
    Building(31);
    Building(32);
    Building(99);
    EXPECT_EQ(Label("build31"), "Forge");
    EXPECT_EQ(Button("build32"), nullptr) << "another map's building";
    EXPECT_EQ(hudLogic.GetBuildColliderCtrl(32), nullptr);
    ASSERT_NE(Button("build99"), nullptr);
    EXPECT_TRUE(Button("build99")->ActiveSelf());
    EXPECT_EQ(Label("build99"), "");
    EXPECT_EQ(hudLogic.GetBuildObject(99), nullptr) << "no row: not a building of this map";
    EXPECT_EQ(hudLogic.GetBuildObject(31), Button("build31"));
}

// A number belongs to the first volume that claimed it for as long as that volume lives. After its
// destruction the entry reads as empty, and the next volume with the number takes it over together
// with the existing button.
TEST_F(TownButtonsTest, ASecondVolumeOfALiveNumberIsIgnoredUntilTheFirstIsDestroyed) {
    Builds({{{"m_nID", "31"}, {"m_strName", "Forge"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}}});
    BuildColliderCtrl* first = Building(31);
    auto* second = Volume<BuildColliderCtrl>("Second", 9.0f, 9.0f);
    second->m_nBuildID = 31;
    // Offered while the first volume is alive, so this must leave the entry as it was.
    hudLogic.AddBuildName(*second);
    EXPECT_EQ(hudLogic.GetBuildColliderCtrl(31), first);
    Label("build31");
    // A false text is planted so that a reused button can be told from a freshly initialised one:
    // reading "Forge" afterwards means the row was applied again.
    Button("build31")->FindChild("Label_Name")->GetComponent<stage::TextLabel>()->SetText("stale");
    stage::World::GetInstance().Destroy(first->Node());
    // The destruction takes effect with the flush; without it the first volume could still count
    // as alive in the next check.
    stage::World::GetInstance().FlushDestroys();
    EXPECT_EQ(hudLogic.GetBuildColliderCtrl(31), nullptr) << "the entry reads as empty";
    hudLogic.AddBuildName(*second);
    EXPECT_EQ(hudLogic.GetBuildColliderCtrl(31), second);
    EXPECT_EQ(Label("build31"), "Forge") << "the button was initialised again";
    EXPECT_EQ(Button("build31")->Parent()->ChildCount(), 1u) << "one button, reused";
}

// The HUD compares the buttons it made with the map's rows: with four rows, three buttons leave
// IsInitBuild false and the fourth turns it true. That moment also ends a running guide and starts
// the check for the town's own guides, so it must not come early.
TEST_F(TownButtonsTest, TheBuildingsAreCompleteWithTheLastButtonOfTheMapAndTheGuideRestarts) {
    Builds({{{"m_nID", "1"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}},
            {{"m_nID", "2"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}},
            {{"m_nID", "3"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}},
            {{"m_nID", "4"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}}});
    GuideData& guide = GuideData::GetInstance();
    guidetest::RunGuide(9, 2);
    // Set to another type than the one expected at the end, so the change to eGuideType_GameMain
    // can be seen to come from the fourth building.
    guide.CurGuideType(eGuide_GuideType::eGuideType_Fight);
    for (std::int32_t n : {1, 2, 3}) Building(n);
    EXPECT_FALSE(hudLogic.IsInitBuild());
    EXPECT_TRUE(guide.IsGuiding());
    // Capturing starts after the first three buildings, so the warning found below can only have
    // been written while the fourth was added.
    stage::LogCapture log;
    Building(4);
    EXPECT_TRUE(hudLogic.IsInitBuild());
    EXPECT_FALSE(guide.IsGuiding()) << "the running guide ends";
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "CheckGuide-------------------------"));
    EXPECT_EQ(guide.CurGuideType(), eGuide_GuideType::eGuideType_GameMain) << "and the town's guides are checked";
}

// The label comes from the kind of visit, not from the building's row: type 1 gives text 1018,
// type 2 gives 1019, and type 3 names no visitor here, so the button hides.
TEST_F(TownButtonsTest, TheVisitButtonShowsTheVisitorsNameOrHides) {
    Builds({{{"m_nID", "40"}, {"m_strBuildType", "NpcVisit"}, {"m_nMapID", "1"}}});
    role->m_bOpenNpcVisit = true;
    Master().m_pNiangJiuData.SetLevel(1);
    struct Case {
        std::int32_t type;
        bool shown;
        const char* label;
    };
    for (const Case& c : {Case{1, true, "Jiu visitor"}, Case{2, true, "Dan visitor"}, Case{3, false, ""}}) {
        Master().m_pNpcVisitData.m_nVisitType = c.type;
        // The volume is added on the first pass only. Later passes change the visit type and call
        // the refresh, which has to update the label and visibility of a button that already
        // exists.
        if (!hudLogic.GetBuildColliderCtrl(40)) Building(40);
        hudLogic.RefreshBuildList(40);
        EXPECT_EQ(Button("build40")->ActiveSelf(), c.shown) << c.type;
        if (c.shown) {
            EXPECT_EQ(Label("build40"), c.label);
        }
    }
}

// The three volumes share one place, so any difference between their buttons is exactly the offset
// of their kind: none for a plain building in the town, m_vecModelCartPos for the cart and
// m_vecModelNamePos for the visit item.
TEST_F(TownButtonsTest, ButtonsHangOverTheirVolumesWithTheNameOffsetsOfTheirKind) {
    CommonXML::Instance().m_vecModelNamePos = {0.0f, 50.0f, 0.0f};
    CommonXML::Instance().m_vecModelCartPos = {0.0f, 80.0f, 0.0f};
    Builds({{{"m_nID", "31"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}},
            {{"m_nID", "32"}, {"m_strBuildType", "Cart"}, {"m_nMapID", "1"}},
            {{"m_nID", "33"}, {"m_strBuildType", "VisitItem"}, {"m_nMapID", "1"}}});
    // These switches open the visit item and the cart. They are set before the volumes are added,
    // because visibility is decided then and the test needs the buttons showing.
    role->m_bOpenVisitItem = true;
    role->m_bIsOpenCart = true;
    BuildColliderCtrl* plain = Building(31, 6.0f, 2.0f);
    BuildColliderCtrl* cart = Building(32, 6.0f, 2.0f);
    BuildColliderCtrl* item = Building(33, 6.0f, 2.0f);
    ASSERT_TRUE(Button("build33")->ActiveSelf());
    // Adding a volume the HUD already knows acts as its per-frame placement. Building() has placed
    // each button once, so this is at least the second time. The cart must still read base plus
    // 80, not 160: the offset is applied to a fresh position and does not pile up.
    auto placed = [&](BuildColliderCtrl* v, const std::string& name) {
        hudLogic.AddBuildName(*v);
        return Button(name)->GetPlacement().LocalPosition();
    };
    const stage::Vector3 base = placed(plain, "build31");
    const stage::Vector3 expected = role->WorldToUI({6.0f, 0.0f, 2.0f});
    EXPECT_EQ(Button("build31")->GetPlacement().WorldPosition(), expected);
    EXPECT_EQ(placed(cart, "build32"), base + stage::Vector3(0.0f, 80.0f, 0.0f));
    EXPECT_EQ(placed(item, "build33"), base + stage::Vector3(0.0f, 50.0f, 0.0f));
    EXPECT_EQ(placed(plain, "build31"), base) << "placed again each frame, not moved on";

    // Without the UI camera the buttons stay where they are.
    uiCamera->SetOrthographic(false);
    EXPECT_EQ(placed(item, "build33"), base + stage::Vector3(0.0f, 50.0f, 0.0f));
}

// A frame writes a button only when its volume, a camera or the button's
// own placement moved; otherwise the button keeps what it was given.
TEST_F(TownButtonsTest, AButtonIsWrittenAgainOnlyWhenItsVolumeACameraOrItselfMoved) {
    Builds({{{"m_nID", "31"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}}});
    // Two cameras take part in the placement: this one looks at the world, uiCamera maps the
    // result into the HUD. A change to either makes the old button position wrong.
    stage::CameraView* main = GameData::GetInstance().GetGameMainCamera();
    ASSERT_NE(main, nullptr);
    stage::SceneNode* eye = main->Node();
    BuildColliderCtrl* volume = Building(31, 6.0f, 2.0f);
    stage::Placement& button = Button("build31")->GetPlacement();
    // The placement's change counter tells whether a write took place, which comparing positions
    // could not: writing the same position again would look the same. Equal counters before and
    // after a pass mean the button was left alone.
    const auto frame = [&] {
        hudLogic.AddBuildName(*volume);
        return button.Changes();
    };
    const auto over = [&] { return role->WorldToUI(volume->Node()->GetPlacement().WorldPosition()); };
    const std::uint64_t placed = frame();
    EXPECT_EQ(frame(), placed) << "nothing moved";
    EXPECT_EQ(button.WorldPosition(), over());

    for (const auto& [what, move] : Moves(*volume, *eye, button)) {
        move();
        // Read after the move, because moving the button itself raises the same counter. Taken
        // earlier, the check would pass on the test's own write.
        const std::uint64_t before = button.Changes();
        EXPECT_NE(frame(), before) << what;
        EXPECT_EQ(button.WorldPosition(), over()) << what;
        const std::uint64_t after = button.Changes();
        // The second pass has to see its own write as the new resting state. If it did not, the
        // button would be written on every frame from then on.
        EXPECT_EQ(frame(), after) << what << ": and then stands";
    }
}

// The volumes' frames skip a button that stands; whatever the pass reads
// brings it back: a move, or the gate that kept the button still opening.
TEST_F(TownButtonsTest, AVolumesFrameCatchesEveryChangeItsSkippedPassWouldRead) {
    Builds({{{"m_nID", "31"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}}});
    stage::SceneNode* eye = GameData::GetInstance().GetGameMainCamera()->Node();
    auto* volume = Volume<BuildColliderCtrl>("Build_31", 6.0f, 2.0f);
    volume->m_nBuildID = 31;
    // Goes through the volume's own frame instead of AddBuildName, so the main role offers the
    // volume to the HUD. This first call creates the button.
    volume->OnFrame();
    stage::Placement& button = Button("build31")->GetPlacement();
    const auto over = [&] { return role->WorldToUI(volume->Node()->GetPlacement().WorldPosition()); };
    // The frames move the shared clock: the next test starts on a fresh one.
    struct FreshClock {
        ~FreshClock() { stage::FrameClock::ResetInstance(); }
    } freshClock;
    // The clock is advanced before every visit, since visits at the same clock frame would share
    // one check. Three frames give the skipping time to set in, so that the next change really
    // meets a volume that is being skipped.
    const auto frames = [&] {
        for (int i = 0; i < 3; ++i) {
            stage::FrameClock::GetInstance().Advance(1.0 / 30.0);
            volume->OnFrame();
        }
    };
    frames();
    ASSERT_EQ(button.WorldPosition(), over());

    for (const auto& [what, move] : Moves(*volume, *eye, button)) {
        move();
        frames();
        EXPECT_EQ(button.WorldPosition(), over()) << what;
    }

    struct Gate {
        const char* what;
        std::function<void()> close, open;
    };
    // Each pair closes and reopens one condition that stops placement: the map, the game state or
    // the visible HUD. The last action of every pair restores the state the next one starts from.
    const Gate gates[] = {
        {"another map", [] { OnMap(2); }, [] { OnMap(1); }},
        {"out of the game", [&] { Main().SetGameState(GameMain::eProbe); }, [&] { Main().SetGameState(GameMain::eGame); }},
        {"the HUD hidden", [&] { hudLogic.SetRootVisible(false); }, [&] { hudLogic.SetRootVisible(true); }},
    };
    // Grows by 2 per gate, giving x of 2, 4 and 6. Every gate thus sees a real move; with a
    // repeated place the final check would hold even if the button had never followed.
    float x = 0.0f;
    for (const Gate& g : gates) {
        g.close();
        // Taken after the gate closed and before the volume moves, so it is the place the button
        // must hold while it waits.
        const stage::Vector3 kept = button.WorldPosition();
        volume->Node()->GetPlacement().SetLocalPosition({x += 2.0f, 0.0f, 1.0f});
        frames();
        EXPECT_EQ(button.WorldPosition(), kept) << g.what << ": the button waits";
        g.open();
        // The volume does not move again after the gate opens. The button can catch up only if the
        // opening itself ends the skipping.
        frames();
        EXPECT_EQ(button.WorldPosition(), over()) << g.what << ": and follows once open";
    }
}

// The volumes of a frame share one stand check: a frame in which they all
// stood lets the next skip them all, yet a change made between two visits
// of the same frame reaches the later volume in that frame, and the frame
// after checks each volume again.
TEST_F(TownButtonsTest, OneStandCheckForAllVolumesStillSeesAChangeBetweenTwoVisits) {
    const auto both = TwoBuildings();
    BuildColliderCtrl* first = both.first;
    BuildColliderCtrl* second = both.second;
    struct FreshClock {
        ~FreshClock() { stage::FrameClock::ResetInstance(); }
    } freshClock;
    // Between the two visits of each frame: nothing, or the change given.
    const auto frame = [&](const std::function<void()>& between) {
        stage::FrameClock::GetInstance().Advance(1.0 / 30.0);
        first->OnFrame();
        if (between) between();
        second->OnFrame();
    };
    // Three quiet frames let the set come to rest, so that the changes below arrive while the
    // volumes are being skipped.
    for (int i = 0; i < 3; ++i) frame(nullptr);
    const auto over = [&](BuildColliderCtrl* v) { return role->WorldToUI(v->Node()->GetPlacement().WorldPosition()); };
    stage::Placement& firstButton = Button("build31")->GetPlacement();
    stage::Placement& secondButton = Button("build32")->GetPlacement();
    ASSERT_EQ(secondButton.WorldPosition(), over(second));

    frame([&] { second->Node()->GetPlacement().SetLocalPosition({-2.0f, 0.0f, 3.0f}); });
    EXPECT_EQ(secondButton.WorldPosition(), over(second)) << "moved between the visits: followed that frame";
    // The first volume moves after its own visit, so its button is one frame behind by design. The
    // next frame has to check it anew and must not trust the result of this one.
    frame([&] { first->Node()->GetPlacement().SetLocalPosition({8.0f, 0.0f, 4.0f}); });
    EXPECT_NE(firstButton.WorldPosition(), over(first)) << "its visit of this frame came before the move";
    frame(nullptr);
    EXPECT_EQ(firstButton.WorldPosition(), over(first)) << "and the next frame's visit follows it";

    const stage::Vector3 kept = secondButton.WorldPosition();
    // Hiding and moving happen together after the first volume's visit. The second must notice the
    // closed HUD within the same frame; a stale check would have let it follow the move.
    frame([&] {
        hudLogic.SetRootVisible(false);
        second->Node()->GetPlacement().SetLocalPosition({-6.0f, 0.0f, 2.0f});
    });
    EXPECT_EQ(secondButton.WorldPosition(), kept) << "the HUD hidden between the visits: the button waits";
    hudLogic.SetRootVisible(true);
    frame(nullptr);
    EXPECT_EQ(secondButton.WorldPosition(), over(second));
}

// In the world's pass, while the set stands only the first volume is
// visited; whatever its check sees move brings the others back in the same
// pass, and a volume going hands the check to the next.
TEST_F(TownButtonsTest, WhileTheSetStandsOnlyTheFirstVolumeIsVisitedAndAChangeBringsTheRestBack) {
    const auto both = TwoBuildings();
    BuildColliderCtrl* first = both.first;
    BuildColliderCtrl* second = both.second;
    // A travel volume joins the set, so the rest and the wake-up are tested across both kinds of
    // volume.
    FlyColliderCtrl* travel = Travel(5);
    struct FreshClock {
        ~FreshClock() { stage::FrameClock::ResetInstance(); }
    } freshClock;
    stage::World& world = stage::World::GetInstance();
    const auto frame = [&] {
        stage::FrameClock::GetInstance().Advance(1.0 / 30.0);
        // Runs the world's own pass, which leaves out components that report no frame work.
        // Calling OnFrame directly, as the tests above do, would hide whether a volume is visited
        // at all.
        world.RunFrame();
    };
    for (int i = 0; i < 3; ++i) frame();
    stage::Placement& button = Button("build32")->GetPlacement();
    const auto over = [&] { return role->WorldToUI(second->Node()->GetPlacement().WorldPosition()); };
    ASSERT_EQ(button.WorldPosition(), over());
    // The first volume keeps its frame work while everything else rests, because it checks on
    // behalf of the whole set. If it rested too, no later move would be noticed.
    EXPECT_TRUE(first->HasFrameWork());
    EXPECT_FALSE(second->HasFrameWork()) << "the set stands";
    EXPECT_FALSE(travel->HasFrameWork()) << "and so does the travel volume";
    stage::Placement& flyButton = Button("fly5")->GetPlacement();
    travel->Node()->GetPlacement().SetLocalPosition({5.0f, 0.0f, -3.0f});
    frame();
    EXPECT_EQ(flyButton.WorldPosition(), role->WorldToUI({5.0f, 0.0f, -3.0f})) << "a moved travel volume is followed";
    // After following a move the volume needs quiet frames before it drops out again, hence two
    // frames before the next check.
    frame();
    frame();
    ASSERT_FALSE(travel->HasFrameWork());
    ASSERT_NE(hudLogic.GetGuildArrowCtrl(), nullptr);
    // With a target set, the travel volume's frame also measures the arrival, which depends on the
    // role and not on a moved volume. It therefore has to stay in the pass until the target is
    // cleared, even though its button stands still.
    hudLogic.ShowGuildArrowObj(first->Node());
    EXPECT_TRUE(travel->HasFrameWork()) << "the guide arrow has a target to measure";
    frame();
    frame();
    EXPECT_TRUE(travel->HasFrameWork());
    hudLogic.ShowGuildArrowObj(nullptr);
    frame();
    frame();
    EXPECT_FALSE(travel->HasFrameWork());

    stage::SceneNode* eye = GameData::GetInstance().GetGameMainCamera()->Node();
    for (const auto& [what, move] : Moves(*second, *eye, button)) {
        // Applied between passes to a resting second volume. One frame must be enough: the first
        // volume's check sees the change, and the second is brought back and placed within that
        // same pass.
        move();
        frame();
        EXPECT_EQ(button.WorldPosition(), over()) << what << ": followed in the frame of the change";
        frame();
        frame();
        EXPECT_FALSE(second->HasFrameWork()) << what << ": and out again once all stands";
    }
    const stage::Vector3 kept = button.WorldPosition();
    hudLogic.SetRootVisible(false);
    second->Node()->GetPlacement().SetLocalPosition({-6.0f, 0.0f, 2.0f});
    frame();
    frame();
    EXPECT_EQ(button.WorldPosition(), kept) << "the HUD hidden: the button waits";
    hudLogic.SetRootVisible(true);
    frame();
    EXPECT_EQ(button.WorldPosition(), over()) << "shown again: it follows that frame";

    frame();
    frame();
    ASSERT_FALSE(second->HasFrameWork());
    // Deactivating the first volume takes the checker out of the pass. The second has to take over
    // at once, before any further frame, or the set would stay asleep.
    first->Node()->SetActive(false);
    EXPECT_TRUE(second->HasFrameWork()) << "the checking volume went";
    second->Node()->GetPlacement().SetLocalPosition({-1.0f, 0.0f, 1.0f});
    frame();
    frame();
    // Two quiet frames would normally send it to rest. It stays in the pass because it now holds
    // the role the first volume had.
    EXPECT_TRUE(second->HasFrameWork()) << "now the first visited, it checks the set";
    EXPECT_EQ(button.WorldPosition(), over());
}

// A passage gate made after the town's buildings rests with them while
// the role stands outside; the set's check brings it back on the frame its
// clock window opens, its role steps or its tree changes, and a shut gate
// still puts the role back where it stood a step before.
TEST_F(TownButtonsTest, AGateRestsWithTheSetAndComesBackOnTheFrameItWouldAct) {
    // Gives the test the game clock by hand. One unit of the gate's window is 600 clock units
    // here, so the start value 4 * 600 = 2400 lies one unit before the window that begins at 5.
    struct Clock : TableCommonPlayer {
        std::int64_t GameClock() const override { return clock; }
        std::int64_t clock = 4 * 600;
    };
    auto player = std::make_unique<Clock>();
    // The table object takes ownership of the player, so this plain pointer is kept to change the
    // clock later. It is valid until TableCommon is reset, which the guard below does when the
    // test ends.
    Clock* clock = player.get();
    TableCommon::Instance().SetPlayer(std::move(player));
    auto table = std::make_shared<CMapColliderTable>();
    auto row = std::make_shared<CMapColliderPair>();
    row->m_nID = 10;
    row->m_strDesc = "opens at the ninth hour";
    // The window runs from 5, so the gate may open from a clock of 5 * 600 = 3000 on.
    row->m_pConTime = CMapColliderCondition{0, 5, 6};
    table->m_dic.Set(10, row);
    CMapColliderTable::m_instance = table;
    // A destructor does the clean-up so that it also runs when an ASSERT leaves the test early.
    // The frame clock, the collider table and the table helper are shared between tests.
    struct Reset {
        ~Reset() {
            stage::FrameClock::ResetInstance();
            CMapColliderTable::ResetStatics();
            TableCommon::ResetInstance();
        }
    } reset;
    // The buildings come before the gate, so a building is visited first and carries the set's
    // check. The gate can then rest and be woken by it.
    TwoBuildings();
    stage::World& world = stage::World::GetInstance();
    auto* gate = Volume<TriggerController>("Gate", 0.0f, 9.0f);
    stage::SceneNode* barrier = world.CreateNode("Barrier", gate->Node());
    // The barrier is the node the gate switches: hidden while passage is open, shown while it is
    // shut. With m_bAutoHide set below, its active state shows what the gate last decided.
    gate->Appliiance = stage::NodeRef(barrier);
    gate->m_nMapColliderID = 10;
    gate->m_bAutoHide = true;
    stage::SceneNode* body = role->GetEntity()->GetObject();
    body->SetTag("Player");
    const auto frame = [&] {
        stage::FrameClock::GetInstance().Advance(1.0 / 30.0);
        world.RunFrame();
    };
    const auto settle = [&] {
        for (int i = 0; i < 3; ++i) frame();
    };
    settle();
    ASSERT_FALSE(gate->HasFrameWork()) << "a shut gate whose window is ahead rests";
    // 5 * 600 - 1 = 2999, the last moment before the window. Time has passed but the answer is the
    // same, so the gate must not be woken for it.
    clock->clock = 5 * 600 - 1;
    frame();
    EXPECT_FALSE(gate->HasFrameWork()) << "the same window";
    // 3000 is the first moment of the window. The gate is resting, so the set's check has to wake
    // it and the gate has to open within this one frame.
    clock->clock = 5 * 600;
    frame();
    EXPECT_TRUE(gate->m_bCanPass) << "opened on the frame its window came";
    EXPECT_FALSE(barrier->ActiveSelf());
    settle();
    EXPECT_FALSE(gate->HasFrameWork()) << "an open gate rests too";

    // Shut again, for the role's steps.
    clock->clock = 7 * 600;
    gate->m_bCanPass = false;
    // The flag was written directly, so the resting gate is put back into the pass by hand; its
    // next visit then brings the barrier back. The clock at 4200 is past the window, so it does
    // not open again.
    gate->SetFrameWork(true);
    settle();
    ASSERT_FALSE(gate->HasFrameWork());
    EXPECT_TRUE(barrier->ActiveSelf());
    // Each step is followed by a frame, so the gate sees x at 1, 2 and 3 in turn. It needs this
    // trail to know where the role stood before it touched the gate.
    role->SetPos(1.0f, 4.0f, 0.0f);
    frame();
    EXPECT_TRUE(gate->HasFrameWork()) << "a step wakes it";
    role->SetPos(2.0f, 4.0f, 0.0f);
    frame();
    role->SetPos(3.0f, 4.0f, 0.0f);
    frame();
    // This last step has no frame of its own before the entry. The gate then sends the role back
    // to 2, one step before the last place it recorded, not to 3, which may already touch the
    // barrier.
    role->SetPos(3.5f, 4.0f, 0.0f);
    gate->OnTriggerEnter(*body);
    frame();
    EXPECT_EQ(role->GetPos().x, 2.0f) << "back where it stood a step before";
    gate->OnTriggerLeave(*body);
    settle();
    EXPECT_FALSE(gate->HasFrameWork());
    // No frame runs between the entry and the check: the trigger callback itself has to put the
    // gate back into the pass.
    gate->OnTriggerEnter(*body);
    EXPECT_TRUE(gate->HasFrameWork()) << "an entry wakes it";
    gate->OnTriggerLeave(*body);
    settle();

    // The barrier shown by anything else is set back that frame.
    barrier->SetActive(false);
    frame();
    EXPECT_TRUE(barrier->ActiveSelf());
    // A new table (its index moved) is asked again.
    settle();
    row->m_pConTime = CMapColliderCondition{0, 7, 8};
    // The row object is the one already in the table, and changing its fields alone would go
    // unseen. Setting it again moves the table's index, which is what the check watches. The clock
    // still stands at 7 * 600 = 4200, the start of the new window, so the gate opens on the next
    // frame.
    table->m_dic.Set(10, row);
    frame();
    EXPECT_TRUE(gate->m_bCanPass);
}

// Until the guide named by m_nFlyGuideID is finished, the volume's box is sunk to y -100 and its
// button is disabled, so the travel point can be neither walked into nor clicked. Finishing the
// guide restores both at the next refresh.
TEST_F(TownButtonsTest, TheTravelBoxShowsOnceTheTravelGuideIsDone) {
    CommonXML::Instance().m_nFlyGuideID = 8;
    FlyColliderCtrl* fly = Travel(5);
    // The box goes on the volume's node after Travel() has registered it, so the refresh is called
    // explicitly to apply the state to it.
    auto* box = fly->Node()->AddComponent<stage::BoxCollider>();
    auto* push = Button("fly5")->GetComponent<stage::PushButton>();
    hudLogic.RefreshFlyBoxShow(fly);
    EXPECT_EQ(box->Center(), stage::Vector3(0.0f, -100.0f, 0.0f));
    EXPECT_FALSE(push->IsEnabledState());
    ASSERT_TRUE(GuideData::GetInstance().SetGuideFinish(8));
    hudLogic.RefreshFlyBoxShow(fly);
    EXPECT_EQ(box->Center(), stage::Vector3(0.0f));
    EXPECT_TRUE(push->IsEnabledState());
}

// The map number can change without any call to the HUD. The HUD compares it on its own frame,
// rebuilds the travel and building lists, and then clears the need, so the rebuild does not repeat
// every frame.
TEST_F(TownButtonsTest, AChangedMapRebuildsBothListsOnTheNextFrame) {
    Builds({{{"m_nID", "31"}, {"m_strName", "Forge"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}}});
    Travel(5);
    Building(31);
    // Settles the lists on map 1 first, so the need reported below comes from the change of map
    // and not from the set-up.
    hudLogic.UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(Button("fly5")->ActiveSelf());
    OnMap(2);
    EXPECT_TRUE(hudLogic.IsNeedRefreshBuildBtn());
    hudLogic.UpdateUI(0.0f, 0.0f);
    EXPECT_FALSE(Button("fly5")->ActiveSelf());
    EXPECT_FALSE(Button("build31")->ActiveSelf());
    EXPECT_FALSE(hudLogic.IsNeedRefreshBuildBtn());
}

// A scene's volume reaches its button through the main role and the game's
// main-role host.
TEST_F(TownButtonsTest, AVolumeOfTheSceneReachesItsButtonThroughTheMainRole) {
    Builds({{{"m_nID", "31"}, {"m_strName", "Forge"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}}});
    auto* build = Volume<BuildColliderCtrl>("Build_31");
    build->m_nBuildID = 31;
    auto* fly = Volume<FlyColliderCtrl>("Fly_5");
    fly->m_FlyMapID = 5;
    // No call to hudLogic is made in this test: the volume's frame has to find the HUD through the
    // main role. If that link were broken, no button would appear.
    build->OnFrame();
    fly->OnFrame();
    ASSERT_NE(Button("build31"), nullptr);
    EXPECT_EQ(Label("build31"), "Forge");
    ASSERT_NE(Button("fly5"), nullptr);
    EXPECT_EQ(Label("fly5"), "Inn");
}

// ---- the clicks

TEST_F(TownButtonsTest, ATravelClickNeedsTheNetworkAndAStillRoleAndSendsTheFlight) {
    FlyColliderCtrl* fly = Travel(5);
    ButtonBuildCtrl* ctrl = Ctrl("fly5");
    // The checks are broken one at a time: first the device has no network, then the network is
    // back but the server connection is closed. Both end in the same tip, which is why it is
    // expected twice.
    stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::NotReachable);
    ctrl->OnBuildButtonClick(nullptr);
    stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::ViaLocalAreaNetwork);
    NetworkUtility::Close(0);
    ctrl->OnBuildButtonClick(nullptr);
    EXPECT_EQ(tips->tips, (std::vector<std::string>{"no net", "no net"}));
    NetworkUtility::ConnectServer("10.0.0.1", 9000, 0);
    // The role is barred from moving while the connection is up again, so the missing flight
    // request is due to the role alone.
    role->FlyStopMove(true);
    ctrl->OnBuildButtonClick(nullptr);
    EXPECT_TRUE(Sent<Msg_C_S_ReqFlyBuild>().empty());
    role->FlyStopMove(false);
    // Turns on the position log, so an accepted click sends a second message next to the flight.
    // One log and one flight in total also show that the refused clicks sent neither.
    role->IsOpenRolePosLog(true);
    ctrl->OnBuildButtonClick(nullptr);
    const auto logged = Sent<Msg_C_S_ReqChangeMainRolePos>();
    ASSERT_EQ(logged.size(), 1u);
    // The number at the end is the travel number 5, although the text calls it EnterBuildID.
    EXPECT_EQ(logged[0]->strInfo.Value(), "OnBuildButtonClick-EnterBuildID:5");
    const auto flights = Sent<Msg_C_S_ReqFlyBuild>();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->nFlyMapID, 5);
    // 3 and 4 are the volume's place; the role still stands at the origin. The request carries
    // where the flight starts from on the map, not the role's position.
    EXPECT_EQ(flights[0]->fPosX, 3.0f);
    EXPECT_EQ(flights[0]->fPosZ, 4.0f);
    EXPECT_EQ(logged[0]->fPosX, fly->Node()->GetPlacement().WorldPosition().x);
}

// Sends one building of each type through OpeBuildUI and compares the screens and tips it caused.
// The branch is picked by m_strBuildType, and other columns refine it: the two LiveRoom rows part
// ways because one has a travel map and the other a bound NPC.
TEST_F(TownButtonsTest, EachBuildingTypeOpensWhatItStandsFor) {
    Builds({
        {{"m_nID", "1"}, {"m_strBuildType", "Kitchen"}, {"m_nMapID", "1"}},
        {{"m_nID", "2"}, {"m_strBuildType", "Intensify"}, {"m_nMapID", "1"}},
        {{"m_nID", "4"}, {"m_strBuildType", "LiveRoom"}, {"m_nMapID", "1"}, {"m_nFlyMapID", "7"}},
        {{"m_nID", "41"}, {"m_strBuildType", "LiveRoom"}, {"m_nMapID", "1"}, {"m_nBingNpcID", "300"}},
        {{"m_nID", "5"}, {"m_strBuildType", "LianDan"}, {"m_nMapID", "1"}},
        {{"m_nID", "8"}, {"m_strBuildType", "Chuang"}, {"m_nMapID", "1"}, {"m_nBingNpcID", "301"}},
        {{"m_nID", "10"}, {"m_strBuildType", "ShuJia"}, {"m_nMapID", "1"}},
        {{"m_nID", "11"}, {"m_strBuildType", "CangKu"}, {"m_nMapID", "1"}, {"m_nBingNpcID", "0"}},
        {{"m_nID", "14"}, {"m_strBuildType", "CangShuGe"}, {"m_nMapID", "1"}},
        {{"m_nID", "16"}, {"m_strBuildType", "Hero"}, {"m_nMapID", "1"}, {"m_nEnterBuildID", "2"}},
        {{"m_nID", "17"}, {"m_strBuildType", "NpcVisit"}, {"m_nMapID", "1"}},
        {{"m_nID", "19"}, {"m_strBuildType", "Cart"}, {"m_nMapID", "1"}},
        {{"m_nID", "20"}, {"m_strBuildType", "PaTa"}, {"m_nMapID", "1"}},
        {{"m_nID", "21"}, {"m_strBuildType", "PetMap"}, {"m_nMapID", "1"}, {"m_nBingNpcID", "302"}},
    });
    CommonXML& xml = CommonXML::Instance();
    // Chosen around the main hero's level of 20: 25 and 30 refuse, 10 lets through. The arena
    // number 0 leaves the tower without a required area until the end of the test.
    xml.m_nOpenWineHouseLv = 25;
    xml.m_nOpenTenConLv = 10;
    xml.m_nOpenPaTaLv = 30;
    xml.m_nPaTaMapArenaID = 0;
    role->m_bIsOpenCart = true;
    role->m_bOpenPet = false;
    // The making and forging screens, and the draw screen noting its page.
    LiveSkillExLogic making;
    EquipLogic forge;
    logictest::OwnerProbe<TenConSkillLogic> draw(calls, [](const TenConSkillLogic& d) {
        return "page " + std::to_string(d.CurShowType());
    });
    logic->registry[eUI_LiveSkillEx] = &making;
    logic->registry[eUI_Equip] = &forge;
    logic->registry[eUI_TenConSkill] = &draw;
    // Starts on page 0, so the "page 1" noted below must have been set by opening the building,
    // before the screen was shown.
    draw.CurShowType(0);
    // The bound NPCs' screens: the ask screen on its NPC, the dialogue on the
    // bed's talk (NPC 301's plot), and the hero panel noting its tavern slot.
    tablefixture::Install<CNpcTable, CNpcTableFixture>({{{"m_nID", "300"}, {"m_strName", "Wu"}}});
    tablefixture::Install<CTaskTable, CTaskTableFixture>(
        {{{"m_nID", "1"}, {"m_nPlotID", "301"}, {"m_nIndex", "1"}, {"m_strQuest", "Sleep well"}}});
    // The seated heroes fill slots 0 to 2. Building 16 carries m_nEnterBuildID 2, so the hero
    // panel has to open on the third of them.
    rostertest::SeatTavern({{21, 501, 1}, {22, 502, 2}, {23, 503, 3}});
    NpcAskLogic ask;
    logictest::OwnerProbe<NpcChatDialogLogic> dialog(calls);
    logictest::OwnerProbe<HeroCommonLogic> heroPanel(calls, [](const HeroCommonLogic&) {
        return "slot " + std::to_string(HeroCommonData::GetInstance().CurSelIndex());
    });
    logic->registry[eUI_NpcAsk] = &ask;
    logic->registry[eUI_NpcChatDialog] = &dialog;
    logic->registry[eUI_HeroCommon] = &heroPanel;
    const auto shown = [](eAllUIs screen, const std::string& note = "") {
        return "show " + std::to_string(screen) + (note.empty() ? "" : " " + note);
    };
    // The making screen itself is not a probe, so its opening is checked by the kind left in
    // LiveSkillExData: 3 after the kitchen, 2 after LianDan.
    const auto makes = [](std::int32_t kind) {
        return [kind] { EXPECT_EQ(static_cast<std::int32_t>(LiveSkillExData::GetInstance().CurLiveSkillType()), kind); };
    };
    struct Case {
        std::int32_t build;
        Calls calls;
        std::vector<std::string> tips;
        std::function<void()> check = {};
    };
    // The tips tell why nothing opened. Building 4 asks for level 25 and the hero has 20. The
    // visit, tower and pet buildings read "closed" because their switches are off. The cart is
    // switched on and still opens no screen here, and number 99 has no row, so nothing happens.
    const std::vector<Case> cases{
        {1, {}, {}, makes(3)},
        {2, {}, {}, [&forge] { EXPECT_EQ(forge.CurShowType(), 1) << "the intensify tab"; }},
        {4, {}, {"wine house at 25"}},
        {41, {}, {}, [&ask] { EXPECT_EQ(ask.CurNpc() ? ask.CurNpc()->m_nID : 0, 300) << "the bound NPC's ask"; }},
        {5, {}, {}, makes(2)},
        {8, {shown(eUI_NpcChatDialog)}, {}, [&dialog] { EXPECT_EQ(dialog.CurTaskID(), 301); }},
        {10, {}, {"closed"}},
        {11, {"show 28"}, {}},
        {14, {"show 56 page 1"}, {}},
        {16, {shown(eUI_HeroCommon, "slot 2")}, {}},
        {17, {}, {"closed"}},
        {19, {}, {}},
        {20, {}, {"closed"}},
        {21, {}, {"closed"}},
        {99, {}, {}},
    };
    for (const Case& c : cases) {
        // Both records are emptied before each building, so a screen or tip is charged to the
        // building that caused it.
        calls.clear();
        tips->tips.clear();
        hudLogic.OpeBuildUI(c.build);
        EXPECT_EQ(calls, c.calls) << c.build;
        EXPECT_EQ(tips->tips, c.tips) << c.build;
        if (c.check) c.check();
    }
    EXPECT_FALSE(root->FindChild("Panel_GameMain")->ActiveSelf()) << "the kitchen hides the HUD panel";

    // The tower's gates in their order.
    role->m_bOpenPaTa = true;
    calls.clear();
    tips->tips.clear();
    // The tower is switched on now, so the next gate speaks: level 20 is below 30. Lowering the
    // limit to 10 afterwards lets the level pass and uncovers the third gate, the area that must
    // be won first.
    hudLogic.OpeBuildUI(20);
    xml.m_nOpenPaTaLv = 10;
    xml.m_nPaTaMapArenaID = 3;
    // The area is entered with a name because the tip prints the name, not the number 3.
    areas->m_dic.Set(3, std::make_shared<CWorldMapAreaCfgPair>());
    areas->m_dic.Get(3)->m_strName = "Valley";
    hudLogic.OpeBuildUI(20);
    EXPECT_EQ(tips->tips, (std::vector<std::string>{"tower at 30", "pass Valley first"}));
}

// A field's number is taken from the name of its node when the building is opened, not from
// m_nBuildID. A name that is not a number logs an error and opens nothing.
TEST_F(TownButtonsTest, AGrowingFieldOpensItsListOnlyWhenItsNameIsANumber) {
    Builds({{{"m_nID", "3"}, {"m_strBuildType", "Grow"}, {"m_nMapID", "1"}}});
    auto* field = Volume<BuildColliderCtrl>("Field");
    // Added before the volume is offered to the HUD, so that the HUD can take this node as its
    // growing field.
    field->Node()->AddComponent<GrowColliderCtrl>();
    field->m_nBuildID = 3;
    hudLogic.AddBuildName(*field);
    ASSERT_EQ(hudLogic.GrowObj(), field->Node());
    // The life-skill screen notes the field it opens on.
    logictest::OwnerProbe<LiveSkillLogic> skills(calls, [](const LiveSkillLogic& s) {
        return "field " + std::to_string(s.LiveSkillID());
    });
    logic->registry[eUI_LiveSkill] = &skills;
    stage::LogCapture log;
    hudLogic.OpeBuildUI(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "growing field \"Field\" is not numbered"));
    // Renaming is enough, without adding the volume again, because the name is read at the moment
    // of opening.
    field->Node()->SetName("12");
    hudLogic.OpeBuildUI(3);
    // The registry's switch from the HUD shows the page, then the page shows
    // itself while the probe reads as hidden.
    const std::string shown = "show " + std::to_string(eUI_LiveSkill) + " field 12";
    EXPECT_EQ(calls, (Calls{shown, shown}));
}

// ---- the wine house

class WineHouseTest : public TownButtonsTest {
protected:
    // The server's new offer in a slot: the slot's hero takes the other's values.
    static void Offer(CHero& slot, const rostertest::TavernHero& h) {
        // Writes into the hero object already sitting in the slot, so the slot and its order stay
        // the same and only the offer changes. The HUD does not notice until RefreshWineHouse
        // runs.
        HeroInfo& info = slot.GetHeroInfo();
        info.m_nID = h.nHeroID;
        info.m_dwOnlyID = h.lOnlyID;
        info.m_nQuality = h.nQuality;
    }
    void SetUp() override {
        // The base set-up ends on map 1 with the HUD shown. The wine-house rows then replace the
        // table, and the map is changed last.
        TownButtonsTest::SetUp();
        Builds({
            {{"m_nID", "61"}, {"m_strBuildType", "Hero"}, {"m_nMapID", "7"}, {"m_nEnterBuildID", "0"}},
            {{"m_nID", "62"}, {"m_strBuildType", "Hero"}, {"m_nMapID", "7"}, {"m_nEnterBuildID", "1"}},
            {{"m_nID", "63"}, {"m_strBuildType", "Hero"}, {"m_nMapID", "7"}, {"m_nEnterBuildID", "2"}},
            {{"m_nID", "64"}, {"m_strBuildType", "Hero"}, {"m_nMapID", "7"}, {"m_nEnterBuildID", "3"}},
        });
        // Four offers for the four buildings, matched through m_nEnterBuildID 0 to 3. Hero 21 sits
        // in the first and the last slot under different unique numbers, so a slot cannot be
        // recognised by its hero number alone.
        rostertest::SeatTavern({{21, 501, 1}, {22, 502, 2}, {23, 503, 3}, {21, 504, 1}});
        OnMap(7);
    }
};

// The models wait until the volumes of all four slots are known, since each model stands at its
// slot. The count to wait for is m_nHeroCount, which the table takes from its Hero rows.
TEST_F(WineHouseTest, TheModelsAppearWithTheLastSlotAndTheSlotButtonsNameTheirHeroes) {
    ASSERT_EQ(CBuildTable::Instance()->m_nHeroCount, 4);
    for (std::int32_t n : {61, 62, 63}) Building(n);
    EXPECT_TRUE(hudLogic.IsWineHouseMap());
    EXPECT_EQ(hudLogic.WineHouseHeroModel(61), nullptr) << "not before the fourth slot";
    Building(64);
    for (std::int32_t n : {61, 62, 63, 64}) ASSERT_NE(hudLogic.WineHouseHeroModel(n), nullptr) << n;
    // Building 62 has m_nEnterBuildID 1, so it shows the second offer, hero 22. The building
    // number, slot and hero number are three different things here.
    EXPECT_EQ(hudLogic.WineHouseHeroModel(62)->HeroID(), 22);
    EXPECT_EQ(hudLogic.WineHouseHeroModel(62)->WineHouseHeroPos(), 1);
    auto* box = Button("build62")->GetComponent<stage::BoxCollider>();
    EXPECT_EQ(box->Center(), stage::Vector3(30.0f, -40.0f, 0.0f));
    EXPECT_EQ(box->Size(), stage::Vector3(100.0f, 20.0f, 30.0f));
    // The name's colour is the hero's quality plus 18: Bo has quality 2, which gives colour 20.
    const std::string colour = CColor_Configure::Instance().getColorString(2 + 18);
    EXPECT_EQ(Label("build62"), colour + "Bo[-]");

    // In the wine house every button takes the name offset.
    CommonXML::Instance().m_vecModelNamePos = {0.0f, 50.0f, 0.0f};
    BuildColliderCtrl* slot = hudLogic.GetBuildColliderCtrl(62);
    slot->Node()->GetPlacement().SetLocalPosition({4.0f, 1.0f, 2.0f});
    hudLogic.AddBuildName(*slot);
    EXPECT_EQ(Button("build62")->GetPlacement().LocalPosition(),
              role->WorldToUI({4.0f, 1.0f, 2.0f}) + stage::Vector3(0.0f, 50.0f, 0.0f));
}

// The guide may wait for the building of one slot. The wait ends when exactly that slot is added,
// without needing the others: 62 and 64 are still missing when 63 lets go. Without a running guide
// the waiting number is left untouched.
TEST_F(WineHouseTest, TheGuideWaitingForASlotsBuildingLetsGoOnceThatSlotStands) {
    GuideData& guide = GuideData::GetInstance();
    guidetest::RunGuide(9, 2);
    guide.GuideBuildHeroID(63);
    Building(61);
    EXPECT_EQ(guide.GuideBuildHeroID(), 63) << "another slot";
    Building(63);
    EXPECT_EQ(guide.GuideBuildHeroID(), 0);
    // Ends the guide first, so the second half runs the same steps with no guide active.
    guide.ClearGuild();
    guide.GuideBuildHeroID(64);
    Building(64);
    EXPECT_EQ(guide.GuideBuildHeroID(), 64) << "no guide runs";
}

// On a refresh the HUD compares model resources, not hero numbers. An offer with the same resource
// keeps the model and only takes over the new hero's data; another resource gets a new model; an
// emptied slot loses its model and hides its button.
TEST_F(WineHouseTest, ARecruitedHeroGoesAndAHeroOfTheSameLooksKeepsTheModel) {
    for (std::int32_t n : {61, 62, 63, 64}) Building(n);
    // The addresses are kept to tell a model that was reused from one that was built again. Values
    // alone could not show this.
    CPhotoPlayer* first = hudLogic.WineHouseHeroModel(61);
    CPhotoPlayer* third = hudLogic.WineHouseHeroModel(63);
    GameHeroMgr& roster = GameHeroMgr::Instance();
    Offer(*roster.GetShopHeroByIndex(0), {22, 601, 2});  // same model resource as hero 21
    roster.ClearShopHero(roster.GetShopHeroByIndex(2).get());  // recruited
    hudLogic.RefreshWineHouse();
    EXPECT_EQ(hudLogic.WineHouseHeroModel(61), first) << "kept";
    EXPECT_EQ(first->HeroID(), 22);
    EXPECT_EQ(Label("build61"), CColor_Configure::Instance().getColorString(20) + "Bo[-]");
    EXPECT_EQ(hudLogic.WineHouseHeroModel(63), nullptr);
    EXPECT_FALSE(Button("build63")->ActiveSelf());
    (void)third;
    Offer(*roster.GetShopHeroByIndex(0), {23, 602, 3});  // other looks
    hudLogic.RefreshWineHouse();
    ASSERT_NE(hudLogic.WineHouseHeroModel(61), nullptr);
    EXPECT_NE(hudLogic.WineHouseHeroModel(61), first);
}

// Leaving drops the models, the buttons' visibility and the registered volumes together, and then
// blocks new slots. The block matters because the volumes of the house may still run frames while
// the role leaves, and would otherwise fill the lists again.
TEST_F(WineHouseTest, LeavingClearsTheModelsAndNoSlotRegistersUntilTheHudIsShown) {
    for (std::int32_t n : {61, 62, 63, 64}) Building(n);
    hudLogic.ClearWineHouse();
    EXPECT_TRUE(GameHeroPhotoMgr::GetInstance().Photos().empty());
    for (std::int32_t n : {61, 62, 63, 64}) {
        EXPECT_EQ(hudLogic.WineHouseHeroModel(n), nullptr);
        EXPECT_FALSE(Button("build" + std::to_string(n))->ActiveSelf());
        EXPECT_EQ(hudLogic.GetBuildColliderCtrl(n), nullptr);
    }
    EXPECT_TRUE(hudLogic.WineBuildIDs().empty());
    Building(61);
    EXPECT_EQ(hudLogic.GetBuildColliderCtrl(61), nullptr) << "cleared: no slot registers";
    // Showing the HUD is what lifts the block. The slot must still be offered again afterwards; it
    // does not come back by itself.
    hudLogic.SetVisible(true);
    EXPECT_FALSE(hudLogic.IsClearWineHouse());
    Building(61);
    EXPECT_NE(hudLogic.GetBuildColliderCtrl(61), nullptr);
}

// ---- the town NPCs

TEST_F(TownButtonsTest, TheVisitorChangesWithTheVisitAndAllGoOutsideTheTown) {
    CommonXML& xml = CommonXML::Instance();
    // Visit type 2 brings NPC 201 and type 1 brings NPC 202, so the visitor's row number shows
    // which type was applied.
    xml.m_nVistNpcDanID = 201;
    xml.m_nVistNpcJiuID = 202;
    xml.m_nNpcVistLevel = 0;
    xml.m_nNpcVisitToolLv = 0;
    Builds({{{"m_nID", "40"}, {"m_strBuildType", "NpcVisit"}, {"m_nMapID", "1"}},
            {{"m_nID", "41"}, {"m_strBuildType", "PetMap"}, {"m_nMapID", "1"}, {"m_nBingNpcID", "210"}}});
    role->m_bOpenNpcVisit = true;
    role->m_bOpenPet = true;
    Master().m_pNiangJiuData.SetLevel(1);
    Master().m_pNpcVisitData.m_nVisitType = 2;
    Building(40, 5.0f, 6.0f);
    Building(41, 10.0f, 3.0f);
    const std::uint64_t dan = hudLogic.CurNpcVisitOnlyID();
    ASSERT_NE(dan, 0u);
    EXPECT_EQ(NpcID(dan), 201);
    const std::uint64_t pet = hudLogic.CurNpcPetMapOnlyID();
    ASSERT_NE(pet, 0u);
    ASSERT_TRUE(Npc(pet));
    // The NPC gets a model so that moving it can be read back through its position.
    Npc(pet)->m_ent = Shared(Make(kRoleModel));
    // The pet already exists, so the refresh must keep its unique number and only place it: its
    // volume is at x 10, and the NPC ends at 8.
    hudLogic.RefreshPetNpcModel();  // a kept NPC is moved to its place
    EXPECT_EQ(hudLogic.CurNpcPetMapOnlyID(), pet);
    EXPECT_EQ(Npc(pet)->GetPos().x, 8.0f) << "two units left of its volume";
    EXPECT_EQ(Npc(pet)->GetPos().z, 3.0f);

    Master().m_pNpcVisitData.m_nVisitType = 1;
    // The type alone changes nothing; this call compares it with the visitor standing there,
    // removes that one and makes the other. The pet belongs to another building and must stay.
    hudLogic.CheckVisitModel();
    EXPECT_TRUE(Removed(dan));
    const std::uint64_t other = hudLogic.CurNpcVisitOnlyID();
    EXPECT_EQ(NpcID(other), 202);
    EXPECT_FALSE(Removed(other));
    EXPECT_FALSE(Removed(pet));
    // The role's cleared visit takes the visitor away at once; the pet stays.
    role->ClearNpcVisitData(2000);
    EXPECT_TRUE(Removed(other));
    EXPECT_EQ(hudLogic.CurNpcVisitOnlyID(), 0u);
    EXPECT_FALSE(Removed(pet));

    // Outside the town neither NPC may remain. The visitor is gone already, so the pet shows that
    // this check clears both kinds, along with their numbers and buttons.
    OnMap(2);
    hudLogic.CheckVisitModel();
    EXPECT_TRUE(Removed(other));
    EXPECT_TRUE(Removed(pet));
    EXPECT_EQ(hudLogic.CurNpcVisitOnlyID(), 0u);
    EXPECT_EQ(hudLogic.CurNpcPetMapOnlyID(), 0u);
    EXPECT_FALSE(Button("build40")->ActiveSelf());
    EXPECT_FALSE(Button("build41")->ActiveSelf());
}

// A pushed record is always stored in the master's data, but the NPC is made only while the HUD is
// showing. Storing and showing are therefore checked apart.
TEST_F(TownButtonsTest, APushedVisitRefreshesTheVisitorWhileTheHudShows) {
    CommonXML::Instance().m_nVistNpcDanID = 201;
    CommonXML::Instance().m_nNpcVistLevel = 0;
    CommonXML::Instance().m_nNpcVisitToolLv = 0;
    Builds({{{"m_nID", "40"}, {"m_strBuildType", "NpcVisit"}, {"m_nMapID", "1"}}});
    role->m_bOpenNpcVisit = true;
    Master().m_pNiangJiuData.SetLevel(1);
    Building(40);
    EXPECT_EQ(hudLogic.CurNpcVisitOnlyID(), 0u) << "no visit yet";
    // The pushed visit record (reply 2320) of a visitor at home.
    const auto push = [] {
        Msg_S_C_Ack_NpcVisitData msg;
        msg.Init(0);
        msg.m_visitData.emplace().nVisitType = 2;
        GameMainNet::Instance().AckNpcVisitData(&msg);
    };
    hudLogic.SetRootVisible(false);
    push();
    EXPECT_EQ(Master().m_pNpcVisitData.m_nVisitType, 2) << "the record is the master's";
    EXPECT_EQ(hudLogic.CurNpcVisitOnlyID(), 0u) << "not while the HUD is hidden";
    hudLogic.SetRootVisible(true);
    // The record already holds type 2, so this push brings no new value. The visitor must come all
    // the same, so the handler may not skip a record for being unchanged.
    push();
    EXPECT_EQ(NpcID(hudLogic.CurNpcVisitOnlyID()), 201);
}

// The switch may come after the town made its buttons: the list brings the
// visitor.
TEST_F(TownButtonsTest, TheServersSwitchListBringsTheVisitorToTheTown) {
    CommonXML::Instance().m_nVistNpcDanID = 201;
    CommonXML::Instance().m_nNpcVistLevel = 0;
    Builds({{{"m_nID", "40"}, {"m_strBuildType", "NpcVisit"}, {"m_nMapID", "1"}}});
    Master().m_pNiangJiuData.SetLevel(1);
    Master().m_pNpcVisitData.m_nVisitType = 2;
    Building(40);
    EXPECT_EQ(hudLogic.CurNpcVisitOnlyID(), 0u) << "the switch is off";
    // The entry pairs a switch number with its value: 26 with 1 turns m_bOpenNpcVisit on. Parsing
    // it must also refresh the town, since the building was added while the switch was off and
    // nothing else would bring the visitor.
    CMainRole::ParseVersionByServerContorl("26*1");
    EXPECT_TRUE(role->m_bOpenNpcVisit);
    EXPECT_EQ(NpcID(hudLogic.CurNpcVisitOnlyID()), 201);
}

// ---- the guide arrow

TEST_F(TownButtonsTest, TheArrowHidesWithinTheGuideRadiusAndShowsOutsideIt) {
    CommonXML::Instance().m_nGuideRadius = 3;
    ShowOverlay();
    guidetest::RunGuide(9, 2);
    // Calls the base class's setter directly, passing by the main role's own SetPos. From 11, 11
    // to the target at 10, 10 is about 1.4 units, inside the radius of 3.
    role->CBiology::SetPos(stage::Vector3{11.0f, 0.0f, 11.0f});
    EXPECT_FALSE(hudLogic.ShowGuildArrow(10.0f, 0.0f, 10.0f, true)) << "a plain position";
    EXPECT_FALSE(hudLogic.IsShowGuildArrow());
    EXPECT_FALSE(overlay.IsShow()) << "the overlay's timed show ends";
    EXPECT_EQ(overlay.TotalTime(), 0.0f);
    EXPECT_EQ(GuideData::GetInstance().CurStepIndex(), 0) << "the guide does not move on";
    role->CBiology::SetPos(stage::Vector3{20.0f, 0.0f, 20.0f});
    // The target is remembered although the arrow was hidden on arrival. From 20, 20 the distance
    // is about 14, so measuring again brings the arrow back without a new target.
    EXPECT_FALSE(hudLogic.CheckDistance());
    EXPECT_TRUE(hudLogic.IsShowGuildArrow());
}

// A target that is a volume counts as a step of the guide, unlike a plain position: arriving
// releases the volume, moves the guide on by one step, stops the role and hides the arrow.
TEST_F(TownButtonsTest, ArrivingAtAVolumeTargetMovesTheGuideOnAndStopsTheRole) {
    CommonXML::Instance().m_nGuideRadius = 3;
    FlyColliderCtrl* fly = Travel(5);
    GuideData& guide = GuideData::GetInstance();
    guidetest::RunGuide(9, 2, fly->Node());
    // About 37 units from the travel volume at 3, 4, far outside the radius, so the arrow starts
    // out shown and the arrival is a real change.
    role->CBiology::SetPos(stage::Vector3{30.0f, 0.0f, 30.0f});
    EXPECT_FALSE(hudLogic.ShowGuildArrowObj(fly->Node()));
    EXPECT_TRUE(hudLogic.IsShowGuildArrow());
    role->CBiology::SetPos(stage::Vector3{3.0f, 0.0f, 4.0f});
    ShowOverlay();
    overlay.SetShowTime(0);  // shown without a time: the arrival itself hides it
    hudLogic.AddFlyName(*fly);  // the volume's frame checks the arrival
    EXPECT_EQ(guide.GuideColliderObj(), nullptr) << "the guide lets go of the volume";
    EXPECT_FALSE(overlay.IsShow());
    EXPECT_EQ(guide.CurStepIndex(), 1) << "the guide moves on";
    EXPECT_TRUE(role->m_bColliderStopMove);
    EXPECT_FALSE(hudLogic.IsShowGuildArrow());

    // A null target clears the node and the stored position as well, so a later distance check has
    // nothing left to measure against.
    EXPECT_FALSE(hudLogic.ShowGuildArrowObj(nullptr));
    EXPECT_FALSE(hudLogic.IsShowGuildArrow());
    EXPECT_EQ(hudLogic.GetGuildArrowCtrl()->target.Get(), nullptr);
    EXPECT_EQ(hudLogic.GetGuildArrowCtrl()->vecTarget, stage::Vector3(0.0f));
}

// While the role is inside, the wanted target lies outside and cannot be pointed at. The arrow
// turns to the exit volume of the building entered, and stays hidden when the scene has none.
TEST_F(TownButtonsTest, InsideABuildingTheArrowPointsAtItsExit) {
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* scene = world.CreateNode("Scene");
    // The fixture may or may not have left a scene current, so one is made only if needed; the
    // model has to be attached to a current scene.
    if (SceneManager::GetInstance().GetCurScene() == nullptr) {
        Scene(12, "town");
        StandInScene(12);
    }
    ASSERT_NE(SceneManager::GetInstance().GetCurScene(), nullptr);
    // The model is a local of this test and the scene keeps only its address. That is why
    // CurSceneModel is set back to null at the end, before the model goes.
    scenestand::SceneModel model(scene);
    SceneManager::GetInstance().GetCurScene()->CurSceneModel = &model;
    role->SetEnterBuildID(4, false);
    hudLogic.ShowGuildArrow(50.0f, 0.0f, 50.0f, true);
    EXPECT_FALSE(hudLogic.IsShowGuildArrow()) << "no exit volume";
    // The exit is looked up by the building's number: the role entered 4, so the node path is
    // EnterBuild, then EnterBuild_4, then a travel volume below it.
    stage::SceneNode* enter = world.CreateNode("EnterBuild_4", world.CreateNode("EnterBuild", scene));
    stage::SceneNode* exit = world.CreateNode("Exit", enter);
    exit->AddComponent<FlyColliderCtrl>();
    exit->GetPlacement().SetLocalPosition({7.0f, 0.0f, 8.0f});
    // Only the distance is checked again; the target of 50, 50 is not passed a second time. The
    // arrow now takes the exit at 7, 8 in its place.
    hudLogic.CheckDistance();
    EXPECT_TRUE(hudLogic.IsShowGuildArrow());
    EXPECT_EQ(hudLogic.GetGuildArrowCtrl()->vecTarget, stage::Vector3(7.0f, 0.0f, 8.0f));
    SceneManager::GetInstance().GetCurScene()->CurSceneModel = nullptr;
}

// The volumes offer themselves to the HUD through the main role, in the
// game only: a travel number of 0 is offered (its button stays hidden), a
// building number of 0, a negative travel number and a hidden volume are
// not.
TEST_F(TownButtonsTest, TheVolumesOfferThemselvesThroughTheMainRoleInTheGameOnly) {
    auto* build2 = Volume<BuildColliderCtrl>("Build_2");
    build2->m_nBuildID = 2;
    // Its number is left unset, which stands for 0 here, and a building without a number is not
    // offered.
    auto* build0 = Volume<BuildColliderCtrl>("Build_0");
    auto* fly0 = Volume<FlyColliderCtrl>("Fly_0");
    fly0->m_FlyMapID = 0;
    auto* flyNone = Volume<FlyColliderCtrl>("Fly_None");
    flyNone->m_FlyMapID = -1;
    auto* hidden = Volume<FlyColliderCtrl>("Fly_6");
    hidden->m_FlyMapID = 6;
    hidden->Node()->SetActive(false);
    // Calls the volumes' frames directly, so even the hidden one is visited. What keeps it from
    // the HUD must then be its own check and not the world's pass.
    const auto frame = [&] {
        build2->OnFrame();
        build0->OnFrame();
        fly0->OnFrame();
        flyNone->OnFrame();
        hidden->OnFrame();
    };
    // The same volumes run once outside the game and once inside it. Nothing may be remembered
    // from the refused frame: the offer has to succeed as soon as the state is right.
    Main().SetGameState(GameMain::eProbe);
    frame();
    EXPECT_EQ(Button("build2"), nullptr);
    EXPECT_EQ(Button("fly0"), nullptr);
    Main().SetGameState(GameMain::eGame);
    frame();
    EXPECT_NE(Button("build2"), nullptr);
    ASSERT_NE(Button("fly0"), nullptr);
    EXPECT_FALSE(Button("fly0")->ActiveSelf());
    EXPECT_EQ(Button("build0"), nullptr);
    EXPECT_EQ(Button("fly-1"), nullptr);
    EXPECT_EQ(Button("fly6"), nullptr);
}

}  // namespace
