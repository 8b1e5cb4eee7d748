// The trigger volumes of the world scenes on scripted trigger events: the
// travel volume's request and its refusals (the volumes offered to the main
// town HUD: TownButtonsTest), the passage gate with its barrier, tip and
// pending re-check, the named place, the bridge's poses and a scene document
// that carries them.

#include "Tervalo/World/TriggerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/net/LoopbackTransport.h"
#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyBuild.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/BridgeController.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/FlyColliderCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/ManWangColliderCtrl.h"
#include "Tervalo/World/WorldKinds.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CMapColliderTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "tests/Tervalo/GameFlow/LandChangeTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Quests/GuideTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

// Answers the table code's questions about the player from two plain fields. QuestCount ignores
// the quest id, so a condition on quest 300 is judged by `state` alone, whatever id a row names.
struct Quests : TableCommonPlayer {
    std::int32_t QuestCount(std::int32_t) const override { return state; }
    std::int64_t GameClock() const override { return clock; }
    std::int32_t state = 0;
    // The time conditions read this in units of 600 per window step: a window starting at 5 opens
    // at 5 * 600 = 3000, and 2999 is still before it.
    std::int64_t clock = 0;
};

// Sets up a connected client with a running guide, a tips screen, a town HUD and a role whose node
// can be handed to the volumes. The tests call OnTriggerEnter, OnTriggerLeave and OnFrame by hand,
// so the order of events is exactly the order of the lines.
class TriggerVolumesTest : public landtest::LandFixture {
protected:
    void SetUp() override {
        LandFixture::SetUp();
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        // The HUD must be in the registry before the caches are reset on the next line, so that a
        // cached lookup from an earlier test cannot hide it.
        logic->registry[eUI_GameMain] = &hudLogic;
        LogicInstanceCaches::ResetCaches();
        // A guide is left running on purpose: an accepted flight must end it and a refused one
        // must leave it alone, so IsGuiding tells the two apart.
        guidetest::RunGuide(7, 2);
        tips = std::make_unique<logiccommontest::TipsScreen>();
        // The row's id is the enum value the refusal looks up, so the tip's text can be compared
        // as "no network".
        tablefixture::Install<CStringTable, CStringTableFixture>(
            {{{"m_nID", std::to_string(eEnumType_NoNetConnected)}, {"m_strInfo", "no network"}}});
        auto player = std::make_unique<Quests>();
        // The raw pointer is taken before the move hands the player to TableCommon. It stays
        // usable until TableCommon::ResetInstance in TearDown.
        quests = player.get();
        TableCommon::Instance().SetPlayer(std::move(player));
        transport = std::make_shared<stage::LoopbackTransport>();
        // The outcome has to be chosen before ConnectServer runs, otherwise the connection that
        // the travel tests rely on would not be accepted.
        transport->SetConnectOutcome(stage::LoopbackTransport::ConnectOutcome::AcceptMain);
        CNetworkDLL::SetTransport(transport);
        NetworkUtility::ConnectServer("10.0.0.1", 9000, 0);
        role = Role();
        roleObj = role->GetEntity()->GetObject();
        // The volumes look at the tag, and at whether the node is the role's own model. The name
        // "Hero" matters too, since the passage logs begin with it.
        roleObj->SetTag("Player");
        roleObj->SetName("Hero");
    }
    // Undoes the process-wide state that SetUp and the tests changed. The connection is closed
    // while its transport is still installed, and the role is released before the base fixture
    // tears down.
    void TearDown() override {
        NetworkUtility::Close(0);
        CNetworkDLL::SetTransport(nullptr);
        CMapColliderTable::ResetStatics();
        TableCommon::ResetInstance();
        CStringTable::m_instance = nullptr;
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        // One test switches the network off. Restoring it here keeps the singleton from carrying
        // that into the next test, even if an assertion ends the test early.
        stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::ViaLocalAreaNetwork);
        role.reset();
        LandFixture::TearDown();
    }
    // Makes a new node with the given name and adds the component to it. The node keeps the
    // component, so the returned pointer is borrowed, and the name is the one that shows up in the
    // volume's logs.
    template <class T>
    T* Volume(const std::string& name) {
        stage::SceneNode* node = stage::World::GetInstance().CreateNode(name);
        return node->AddComponent<T>();
    }
    std::vector<const Msg_C_S_ReqFlyBuild*> Flights() { return Sent<Msg_C_S_ReqFlyBuild>(); }
    // Installs a collider table with a single row, entered in both the dictionary and the list as
    // the same shared object. The row is returned so that the caller can add a condition after the
    // table is in place: the table sees the change because it holds the same row.
    static std::shared_ptr<CMapColliderPair> InstallGate(std::int32_t id, const char* desc) {
        auto table = std::make_shared<CMapColliderTable>();
        auto row = std::make_shared<CMapColliderPair>();
        row->m_nID = id;
        row->m_strDesc = desc;
        table->m_dic.Set(id, row);
        table->m_lst.push_back(row);
        CMapColliderTable::m_instance = table;
        return row;
    }
    // Collider row 9: shut until quest 300 reaches state 2.
    static void InstallQuestGate() { InstallGate(9, "closed by quest")->m_pConTask = CMapColliderCondition{1, 300, 2}; }

    std::shared_ptr<logictest::ScreenRows> logic;
    GameMainLogic hudLogic;
    std::unique_ptr<logiccommontest::TipsScreen> tips;
    Quests* quests = nullptr;
    std::shared_ptr<stage::LoopbackTransport> transport;
    std::shared_ptr<CMainRole> role;
    // Borrowed from the role's entity, so it must not be used after the role is released.
    stage::SceneNode* roleObj = nullptr;
};

TEST_F(TriggerVolumesTest, ATravelVolumeSendsItsRequestAtHeightTenAndLogsItsPassage) {
    ASSERT_TRUE(NetworkUtility::IsConnected(0));
    auto* fly = Volume<FlyColliderCtrl>("Fly_12");
    fly->m_FlyMapID = 12;
    fly->m_vecPos = {4.0f, 3.0f, 5.0f};
    // The frame, not the trigger, raises the placement: y goes from 3 to 10 here, and the request
    // sent on entry then carries the 10.
    fly->OnFrame();
    EXPECT_EQ(fly->m_vecPos.y, 10.0f) << "the placement is raised";
    stage::LogCapture log;
    fly->OnTriggerEnter(*roleObj);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Hero进入碰撞Fly_12"));
    const auto sent = Flights();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nFlyMapID, 12);
    EXPECT_EQ(sent[0]->fPosY, 10.0f);
    EXPECT_FALSE(GuideData::GetInstance().IsGuiding()) << "the flight ends the running guide";
    EXPECT_TRUE(role->FlyStopMove()) << "the flight holds the role";

    // A flight under way ignores a second entry.
    fly->OnTriggerEnter(*roleObj);
    // FlyStopMove is still set from the first entry, so the count stays at 1 instead of becoming
    // 2.
    EXPECT_EQ(Flights().size(), 1u);
    fly->OnTriggerLeave(*roleObj);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Hero离开碰撞Fly_12"));
}

TEST_F(TriggerVolumesTest, TheEntranceOfTheBuildingTheRoleStandsInAsksForNoSecondEntry) {
    auto* fly = Volume<FlyColliderCtrl>("Fly_7");
    fly->m_FlyMapID = 7;
    // The building id equals the volume's m_FlyMapID, which is what makes the volume hold back its
    // request. With 3 against 7 further down the same entry goes through.
    role->SetEnterBuildID(7, false);
    stage::LogCapture log;
    fly->OnTriggerEnter(*roleObj);
    EXPECT_TRUE(Flights().empty()) << "a second entry's grant would clear the map's NPCs";
    EXPECT_FALSE(role->FlyStopMove()) << "the walk goes on";
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "the role is inside building 7 already"));
    // Another building's entrance still asks.
    role->SetEnterBuildID(3, false);
    fly->OnTriggerEnter(*roleObj);
    EXPECT_EQ(Flights().size(), 1u);
}

TEST_F(TriggerVolumesTest, ATravelVolumeRefusesWithoutNetworkDuringAFightOrALoad) {
    auto* fly = Volume<FlyColliderCtrl>("Fly_3");
    fly->m_FlyMapID = 3;
    stage::LogCapture log;
    // Two different causes lead to the same tip: first the device has no network, then the network
    // is back but the server connection is closed.
    stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::NotReachable);
    fly->OnTriggerEnter(*roleObj);
    stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::ViaLocalAreaNetwork);
    NetworkUtility::Close(0);
    fly->OnTriggerEnter(*roleObj);
    EXPECT_EQ(tips->tips, (std::vector<std::string>{"no network", "no network"})) << "the no-network tip, twice";
    // The connection is restored so that the refusals below can come from the fight and the load,
    // not from the network.
    NetworkUtility::ConnectServer("10.0.0.1", 9000, 0);
    ASSERT_TRUE(NetworkUtility::IsConnected(0));
    role->m_lTrigMonster = 77;
    fly->OnTriggerEnter(*roleObj);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "FlyColliderCtrl-------TrigMonsterID > 0"));
    // The fight is cleared before the loading flag is raised, so that each refusal has one cause.
    role->m_lTrigMonster = 0;
    role->m_bIsLoadingMap = true;
    fly->OnTriggerEnter(*roleObj);
    role->m_bIsLoadingMap = false;
    EXPECT_TRUE(Flights().empty());
    // The guide still runs after four refused entries, so a refusal must come before the step that
    // ends the guide.
    EXPECT_TRUE(GuideData::GetInstance().IsGuiding());

    // A pet, or a "Player" collider that is not the role's model, does nothing.
    stage::SceneNode* pet = stage::World::GetInstance().CreateNode("Pet");
    pet->SetTag("Pet");
    fly->OnTriggerEnter(*pet);
    // With the tag now matching, what still sets this node apart is that it is not the role's
    // model. A check of the tag alone would send a request here.
    pet->SetTag("Player");
    fly->OnTriggerEnter(*pet);
    EXPECT_TRUE(Flights().empty());

    // Without the main town HUD the volume only logs.
    logic->registry.erase(eUI_GameMain);
    // The HUD lookup is cached, so erasing the registry row has no effect until the caches are
    // dropped.
    LogicInstanceCaches::ResetCaches();
    fly->OnTriggerEnter(*roleObj);
    EXPECT_TRUE(Flights().empty());
}

TEST_F(TriggerVolumesTest, AGateRefusesShowsItsTipOncePerEntryAndOpensAtThePendingReCheck) {
    InstallQuestGate();

    auto* gate = Volume<TriggerController>("Gate");
    stage::SceneNode* barrier = stage::World::GetInstance().CreateNode("Barrier");
    gate->Appliiance = stage::NodeRef(barrier);
    gate->m_nMapColliderID = 9;
    gate->OnFrame();
    EXPECT_TRUE(barrier->ActiveSelf()) << "refused until its first check";

    // Without auto-hide and with the role outside nothing re-checks.
    quests->state = 2;
    gate->OnFrame();
    EXPECT_FALSE(gate->m_bCanPass);

    // Shut the condition again before the entry, so that the entry meets a refusing gate.
    quests->state = 0;
    gate->OnTriggerEnter(*roleObj);
    gate->OnFrame();
    EXPECT_EQ(tips->tips, (std::vector<std::string>{"closed by quest"}));
    EXPECT_TRUE(role->m_bColliderStopMove);
    gate->OnFrame();
    EXPECT_EQ(tips->tips.size(), 1u) << "once per entry";

    quests->state = 2;
    gate->OnFrame();
    EXPECT_FALSE(gate->m_bCanPass) << "no re-check pending";
    // With an argument this overload raises the pending flag, without one it reads it. The gate's
    // next frame uses up the flag, checks the condition again and opens, which is why the flag
    // reads false afterwards.
    UIUpdate::Instance().NeedMapCollider(true);
    gate->OnFrame();
    EXPECT_TRUE(gate->m_bCanPass);
    EXPECT_FALSE(UIUpdate::Instance().NeedMapCollider());
    EXPECT_FALSE(barrier->ActiveSelf());

    // A pet leaving changes nothing; the role leaving ends the stay.
    stage::SceneNode* pet = stage::World::GetInstance().CreateNode("Pet");
    pet->SetTag("Pet");
    gate->OnTriggerLeave(*pet);
    EXPECT_TRUE(gate->IsIn);
    gate->OnTriggerLeave(*roleObj);
    EXPECT_FALSE(gate->IsIn);
    EXPECT_FALSE(gate->m_bShowTips);
}

// The town's east gate: shut outside the clock's window 5..6, checked each
// frame while shut, it opens on the frame the clock reaches the window.
TEST_F(TriggerVolumesTest, AnAutoHideGateOpensOnTheFrameTheClockEntersItsWindow) {
    InstallGate(10, "opens at the ninth hour")->m_pConTime = CMapColliderCondition{0, 5, 6};
    auto* gate = Volume<TriggerController>("Gate");
    stage::SceneNode* barrier = stage::World::GetInstance().CreateNode("Barrier");
    gate->Appliiance = stage::NodeRef(barrier);
    gate->m_nMapColliderID = 10;
    // Auto-hide makes the gate check its row on its own frames, with no role inside and no pending
    // flag.
    gate->m_bAutoHide = true;
    // Both clock values, 2400 and 2999, lie before the window, the second by a single unit, so an
    // early opening by rounding would show.
    for (const std::int64_t clock : {4 * 600, 5 * 600 - 1}) {
        quests->clock = clock;
        gate->OnFrame();
        EXPECT_FALSE(gate->m_bCanPass) << clock;
        EXPECT_TRUE(barrier->ActiveSelf()) << clock;
    }
    quests->clock = 5 * 600;
    gate->OnFrame();
    EXPECT_TRUE(gate->m_bCanPass);
    EXPECT_FALSE(barrier->ActiveSelf());

    // A shut gate entered tells the row's text, its kept verdict's.
    quests->clock = 7 * 600;
    // The gate opened at 3000, so its verdict is put back by hand. The frame at 7 * 600 = 4200 is
    // past the window 5..6 and keeps it shut, ready for the entry.
    gate->m_bCanPass = false;
    gate->OnFrame();
    gate->OnTriggerEnter(*roleObj);
    gate->OnFrame();
    EXPECT_EQ(tips->tips, (std::vector<std::string>{"opens at the ninth hour"}));
}

TEST_F(TriggerVolumesTest, AShutGatePutsTheRoleBackWhereItStoodBeforeItsLastStep) {
    InstallQuestGate();
    auto* gate = Volume<TriggerController>("Gate");
    // No barrier is assigned in this test, so the gate has to work with an empty Appliiance.
    gate->m_nMapColliderID = 9;
    // The second argument of SetPos is read back as GetPos().z, which is why 4.0 is expected there
    // at the end.
    role->SetPos(1.0f, 4.0f, 0.0f);
    gate->OnFrame();
    role->SetPos(2.0f, 4.0f, 0.0f);
    gate->OnFrame();
    role->SetPos(3.0f, 4.0f, 0.0f);
    gate->OnFrame();  // the step that reaches into the volume, before its entry is told
    role->SetPos(3.5f, 4.0f, 0.0f);
    gate->OnTriggerEnter(*roleObj);
    gate->OnFrame();
    EXPECT_TRUE(role->m_bColliderStopMove);
    // The gate remembers earlier positions from its frames. It saw 1, 2 and 3 before the entry at
    // 3.5. Going back to 3 would leave the role touching the volume, so it returns to 2, the
    // position before that.
    EXPECT_EQ(role->GetPos().x, 2.0f) << "back where it stood a step before";
    EXPECT_EQ(role->GetPos().z, 4.0f);

    // A second try from there is refused and put back the same way.
    gate->OnTriggerLeave(*roleObj);
    // This frame lets the gate see the role at 2 again, so the next refusal has a position to
    // return to that lies outside the volume.
    gate->OnFrame();
    role->SetPos(3.5f, 4.0f, 0.0f);
    gate->OnTriggerEnter(*roleObj);
    gate->OnFrame();
    EXPECT_EQ(role->GetPos().x, 2.0f);
}

TEST_F(TriggerVolumesTest, TheNamedPlaceLogsAndTheBridgeTakesItsTwoPoses) {
    auto* place = Volume<ManWangColliderCtrl>("Cave");
    stage::LogCapture log;
    place->OnTriggerEnter(*roleObj);
    place->OnTriggerLeave(*roleObj);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Hero进入蛮王洞碰撞Cave"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Hero离开蛮王洞碰撞Cave"));

    auto* bridge = Volume<BridgeController>("Bridge");
    // A reference to the live placement, so it shows the pose set by IsOff and later the one set
    // by IsOn.
    const stage::Placement& p = bridge->Node()->GetPlacement();
    bridge->IsOff();
    EXPECT_EQ(p.LocalPosition(), (stage::Vector3{1.98f, -0.83f, 0.0f}));
    // Rotations are compared by their dot product, which is 1 for equal ones, because the computed
    // components may differ in the last digits.
    EXPECT_NEAR(stage::Rotation::Dot(p.LocalRotation(), stage::Rotation::Euler({0.0f, 0.0f, -90.0f})), 1.0f, 1e-6f);
    bridge->IsOn();
    EXPECT_EQ(p.LocalPosition(), (stage::Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(stage::Rotation::Dot(p.LocalRotation(), stage::Rotation::Identity()), 1.0f, 1e-6f);
}

// The volumes come from a node-tree document; a setting of the wrong kind is
// logged with the component and the field and the default kept.
TEST_F(TriggerVolumesTest, ASceneDocumentCarriesTheVolumesAndRefusesABadSetting) {
    // A factory local to the test: the component types in the document resolve only because
    // WorldKinds registers them here.
    stage::ComponentFactory factory;
    WorldKinds::Register(factory);
    const std::string doc = R"({"format": "stage.nodes/1", "root": {"name": "Town", "children": [
        {"name": "Fly_5", "components": [{"type": "FlyColliderCtrl",
            "settings": {"m_FlyMapID": 5, "m_vecPos": [1, 3, 2]}}]},
        {"name": "Gate", "components": [{"type": "TriggerController",
            "settings": {"m_nMapColliderID": "nine", "m_bAutoHide": true, "Appliiance": "Barrier"}}]},
        {"name": "Barrier"},
        {"name": "Build_2", "components": [{"type": "BuildColliderCtrl", "settings": {"m_nBuildID": 2}}]}]}})";
    // The capture is opened before loading and instantiating, so that the complaint about the bad
    // setting is caught whichever step logs it.
    stage::LogCapture log;
    const auto tmpl =
        stage::NodeDocumentLoader(nullptr, &factory).Load(std::vector<std::uint8_t>(doc.begin(), doc.end()), "Town");
    ASSERT_NE(tmpl, nullptr);
    stage::SceneNode* scene = stage::World::GetInstance().Instantiate(tmpl->Root());
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Gate TriggerController: setting \"m_nMapColliderID\""));
    auto* fly = scene->FindChild("Fly_5")->GetComponent<FlyColliderCtrl>();
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->m_FlyMapID, 5);
    EXPECT_EQ(fly->m_vecPos, (stage::Vector3{1.0f, 3.0f, 2.0f}));
    auto* gate = scene->FindChild("Gate")->GetComponent<TriggerController>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->m_nMapColliderID, 0) << "the default kept";
    // The bad collider id sits in the same settings block, so this shows that one refused field
    // does not drop its neighbours.
    EXPECT_TRUE(gate->m_bAutoHide);
    // The document names the barrier by a plain string, and the reference must lead to the
    // instantiated sibling in this scene, not to a node of the template.
    EXPECT_EQ(gate->Appliiance.Get(), scene->FindChild("Barrier"));
    EXPECT_EQ(scene->FindChild("Build_2")->GetComponent<BuildColliderCtrl>()->m_nBuildID, 2);

    // The loaded gate with no collider row passes at once and hides its barrier.
    gate->OnFrame();
    EXPECT_TRUE(gate->m_bCanPass);
    EXPECT_FALSE(scene->FindChild("Barrier")->ActiveSelf());
    fly->m_FlyMapID = 5;
    fly->OnTriggerEnter(*roleObj);
    ASSERT_EQ(Flights().size(), 1u);
    EXPECT_EQ(Flights()[0]->nFlyMapID, 5);
}

}  // namespace
