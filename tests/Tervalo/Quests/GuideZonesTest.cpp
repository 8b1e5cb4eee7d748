// The trigger zones on scripted trigger events with the main role's body:
// the quest zone's area event and its offline tip, leaving a zone closes the
// dialogue, and the guide's waypoints and chains with the stored progress.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/net/LoopbackTransport.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/World.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GuideColliderCtrl.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Quests/QuestColliderCtrl.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CRequirementTable.h"
#include "TervaloUtil/Tables/CRequirementTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/GameFlow/LandChangeTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

// Shared ground for the zone tests. The guide, dialogue and town screens are members, and the
// registry holds their plain addresses. TearDown therefore replaces the hub rows while those
// members still live, and a test must not let the registry outlast the fixture.
class GuideZonesTest : public landtest::LandFixture {
protected:
    void SetUp() override {
        LandFixture::SetUp();
        GuideData::ResetInstance();
        GameQuestMgr::ResetInstance();
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        LogicInstanceCaches::ResetCaches();
        tips = std::make_unique<logiccommontest::TipsScreen>();
        transport = std::make_shared<stage::LoopbackTransport>();
        transport->SetConnectOutcome(stage::LoopbackTransport::ConnectOutcome::AcceptMain);
        CNetworkDLL::SetTransport(transport);
        NetworkUtility::ConnectServer("10.0.0.1", 9000, 0);
        role = Role();
        body = role->GetEntity()->GetObject();
        // Tag and name both matter to the tests: "Hero" begins each expected log text for this
        // body, while the tag alone does not make a body the main role, as a second node tagged
        // "Player" shows further down.
        body->SetTag("Player");
        body->SetName("Hero");
        ASSERT_NE(screendoc::LoadScreen("Guide"), nullptr);
        guide.InitLogic("Guide");
        logic->registry[eUI_Guide] = &guide;
        ASSERT_NE(screendoc::LoadScreen("NpcChatDialog"), nullptr);
        dialog.InitLogic("NpcChatDialog");
        logic->registry[eUI_NpcChatDialog] = &dialog;
        // The dialogue starts hidden, so a test that checks its closing has to show it first.
        dialog.SetVisible(false);
    }
    void TearDown() override {
        NetworkUtility::Close(0);
        CNetworkDLL::SetTransport(nullptr);
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GuideData::ResetInstance();
        GameQuestMgr::ResetInstance();
        CRequirementTable::ResetStatics();
        CQuestTable::ResetStatics();
        CStringTable::ResetStatics();
        TableCommon::ResetInstance();
        // One test sets the network to not reachable. AppInfo is a singleton, so without this line
        // the tests after it would run offline.
        stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::ViaLocalAreaNetwork);
        role.reset();
        LandFixture::TearDown();
    }
    // Makes a new node with one component on it. The node's name is the tail of the zone's log
    // text, so tests choose names they can look for.
    template <class T>
    T* Zone(const std::string& name) {
        return stage::World::GetInstance().CreateNode(name)->AddComponent<T>();
    }
    OtherDataInfo& Other() { return *role->GetCharInfo().m_otherinfo; }
    // Returns a reference into the role's quest array, indexed by quest id, so `State(9) = 2`
    // writes the state that the zones compare with.
    std::int32_t& State(std::int32_t nQuestID) { return Other().m_Data_Quest[static_cast<std::size_t>(nQuestID)]; }
    void ShowGuide() {
        guide.SetVisible(true);
        ASSERT_TRUE(guide.IsShow());
    }
    // Registers the town as the main screen. It is not part of SetUp because one test needs zones
    // in a world without that screen.
    void WithTown() { logic->registry[eUI_GameMain] = &town; }

    std::shared_ptr<logictest::ScreenRows> logic;
    std::unique_ptr<logiccommontest::TipsScreen> tips;
    std::shared_ptr<stage::LoopbackTransport> transport;
    std::shared_ptr<CMainRole> role;
    stage::SceneNode* body = nullptr;
    GuideLogic guide;
    NpcChatDialogLogic dialog;
    GameMainLogic town;
};

TEST_F(GuideZonesTest, EnteringTheQuestZoneReportsTheAreaAndHidesTheGuideWhenAQuestStepIsDone) {
    CRequirementTable::LoadEnumType();
    CQuestTable::LoadEnumType();
    tablefixture::Install<CQuestTable, CQuestTableFixture>(
        {{{"m_nID", "80"}, {"m_nQuestID", "8"}, {"m_strQuestType", "Main"}, {"m_nStateID", "1"}}});
    // The quests are sorted by type from the installed quest table, so the table has to be in
    // place first.
    GameQuestMgr::GetInstance().InitQuestByType();
    tablefixture::Install<CRequirementTable, CRequirementTableFixture>(
        {{{"m_nID", "705"}, {"m_strType", "Area"}, {"m_nTargetID", "0"}, {"m_strArea", "0*0*5"}}});
    auto* zone = Zone<QuestColliderCtrl>("Zone_Well");
    ShowGuide();
    stage::LogCapture log;
    // The first entry happens with no quest taken. It is logged all the same, but the guide stays
    // up, so walking into a zone does not hide it by itself.
    zone->OnTriggerEnter(*body);
    // The log texts are the zone's own bytes.
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info,
                             "Hero\xE8\xBF\x9B\xE5\x85\xA5\xE4\xBB\xBB\xE5\x8A\xA1\xE7\xA2\xB0\xE6\x92\x9EZone_Well"));
    EXPECT_TRUE(guide.IsShow()) << "no quest waits for the area";

    // Quest 8 now stands at state 1 and waits for requirement 705 with a count of 0. Entering the
    // same zone again completes that step, and only this second entry hides the guide. No tip
    // appears because the connection is up.
    stage::OrderedMap<std::int32_t, std::int32_t> req;
    req.Set(705, 0);
    State(8) = 1;
    Other().AddQuest(8, req, 0, false);
    zone->OnTriggerEnter(*body);
    EXPECT_FALSE(guide.IsShow());
    EXPECT_TRUE(tips->tips.empty());
}

TEST_F(GuideZonesTest, OfflineTheQuestZoneShowsTheNoConnectionTipAndReportsNothing) {
    tablefixture::Install<CStringTable, CStringTableFixture>({{{"m_nID", "694"}, {"m_strInfo", "no connection"}}});
    auto* zone = Zone<QuestColliderCtrl>("Zone_Well");
    ShowGuide();
    // Offline has two causes and each is tried alone: first a closed connection on a reachable
    // network, then an open connection with no reachable network. Reconnecting in between keeps
    // the causes apart, and one tip from each entry makes the expected two.
    NetworkUtility::Close(0);
    zone->OnTriggerEnter(*body);
    NetworkUtility::ConnectServer("10.0.0.1", 9000, 0);
    stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::NotReachable);
    zone->OnTriggerEnter(*body);
    ASSERT_EQ(tips->tips.size(), 2u);
    EXPECT_EQ(tips->tips[0], LogicCommon::TableString(eEnumType_NoNetConnected));
    EXPECT_TRUE(guide.IsShow());
}

TEST_F(GuideZonesTest, LeavingAQuestOrAreaZoneClosesAShownDialogueOnlyForTheMainRole) {
    auto* quest = Zone<QuestColliderCtrl>("Zone_Well");
    auto* area = Zone<AreaColliderCtrl>("Area_Gate");
    // The pet carries the same "Player" tag as the role's body, so a zone that checked only the
    // tag would wrongly close the dialogue here.
    stage::SceneNode* pet = stage::World::GetInstance().CreateNode("Pet");
    pet->SetTag("Player");
    for (stage::NodeComponent* zone : std::vector<stage::NodeComponent*>{quest, area}) {
        // The dialogue is shown anew in each round because the round before closed it. The log
        // capture is new as well, so the text found belongs to the zone under test.
        dialog.SetVisible(true);
        ASSERT_TRUE(dialog.IsShow());
        stage::LogCapture log;
        zone->OnTriggerLeave(*pet);
        EXPECT_TRUE(dialog.IsShow()) << "not the main role's body";
        zone->OnTriggerLeave(*body);
        EXPECT_FALSE(dialog.IsShow());
        EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Hero\xE7\xA6\xBB\xE5\xBC\x80\xE4\xBB\xBB\xE5\x8A\xA1\xE7"
                                                        "\xA2\xB0\xE6\x92\x9E" + zone->Node()->Name()));
    }
    stage::LogCapture log;
    area->OnTriggerEnter(*body);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Hero" + std::string(QuestZoneText::kEnterQuest) + "Area_Gate"));
}

TEST_F(GuideZonesTest, AWaypointShowsWhileItsQuestMatchesAndHidesForGoodOnceLeft) {
    WithTown();
    stage::SceneNode* node = stage::World::GetInstance().CreateNode("Point_1");
    auto* eff = node->AddComponent<UIEffectCtrl>();
    // The effect is switched off by hand so that finding it on later proves the waypoint's frame
    // did it.
    eff->SetEnabled(false);
    auto* point = node->AddComponent<GuideColliderCtrl>();
    // The waypoint wants quest 9 at state 2. At state 1 its frame hides its own node, and at state
    // 2 the same call brings the node back.
    point->m_QuestID = 9;
    point->m_QuestState = 2;
    State(9) = 1;
    point->OnFrame();
    EXPECT_FALSE(node->ActiveSelf());
    State(9) = 2;
    point->OnFrame();
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_TRUE(eff->Enabled()) << "the effect comes on the first time";
    // The flag is used up by the first showing. That is why the effect, switched off by hand next,
    // stays off on the following frame although the waypoint is still shown.
    EXPECT_FALSE(point->m_bShowEff);
    eff->SetEnabled(false);
    point->OnFrame();
    EXPECT_FALSE(eff->Enabled()) << "only once";

    eff->SetEnabled(true);
    point->OnTriggerEnter(*body);
    EXPECT_FALSE(eff->Enabled()) << "entering stops the effect";
    // Leaving clears the waypoint's own shown mark as well as hiding the node. The mark outranks
    // the quest match: reactivated by hand with the quest still at state 2, the node is hidden
    // again by the next frame.
    point->OnTriggerLeave(*body);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_FALSE(point->IsShow());
    node->SetActive(true);
    point->OnFrame();
    EXPECT_FALSE(node->ActiveSelf()) << "hidden although the quest state still matches";
}

TEST_F(GuideZonesTest, WaypointsIgnoreOtherBodiesAndAWorldWithoutTheMainScreen) {
    stage::SceneNode* node = stage::World::GetInstance().CreateNode("Point_1");
    auto* point = node->AddComponent<GuideColliderCtrl>();
    stage::LogCapture log;
    // The leave is logged both here, where the main screen is absent, and for the cart below, yet
    // neither retires the waypoint. That takes the main role's body and a registered main screen
    // together.
    point->OnTriggerLeave(*body);
    EXPECT_TRUE(point->IsShow()) << "no main screen";
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Hero" + std::string(QuestZoneText::kLeave) + "Point_1"));
    WithTown();
    stage::SceneNode* other = stage::World::GetInstance().CreateNode("Cart");
    point->OnTriggerLeave(*other);
    EXPECT_TRUE(point->IsShow());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Cart" + std::string(QuestZoneText::kLeave) + "Point_1"));
}

// Adds a chain of waypoints to the zone fixture. The pointers in `points` are plain references to
// components that belong to their nodes, kept in chain order.
class GuideChainTest : public GuideZonesTest {
protected:
    // Builds a chain whose quest condition already holds, with quest 9 at state 2. The nodes start
    // hidden, so a waypoint seen later was shown by the chain's frame. Guide ids start at 40 to
    // keep them distinct from the positions 0, 1, 2.
    void Chain(int count) {
        WithTown();
        chain = Zone<GuideColliderList>("Chain");
        chain->m_QuestID = 9;
        chain->m_QuestState = 2;
        State(9) = 2;
        for (int i = 0; i < count; ++i) {
            stage::SceneNode* n = stage::World::GetInstance().CreateNode("Point_" + std::to_string(i));
            points.push_back(n->AddComponent<GuideColliderCtrl>());
            points.back()->m_nGuideID = 40 + i;
            n->SetActive(false);
            chain->m_lstGuideObj.emplace_back(n);
        }
    }
    std::vector<bool> Shown() {
        std::vector<bool> out;
        for (GuideColliderCtrl* p : points) out.push_back(p->Node()->ActiveSelf());
        return out;
    }
    std::vector<bool> Started() {
        std::vector<bool> out;
        for (GuideColliderCtrl* p : points) out.push_back(p->m_bStartGuide);
        return out;
    }
    GuideColliderList* chain = nullptr;
    std::vector<GuideColliderCtrl*> points;
};

TEST_F(GuideChainTest, WithNothingStoredTheGuideStartsOnTheFirstWaypoint) {
    Chain(3);
    chain->OnFrame();
    EXPECT_EQ(chain->CurIndex(), -1);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Started(), (std::vector<bool>{true, false, false}));
    // The frame also gives each waypoint its position and its parent chain, which a waypoint needs
    // to report an entry back to the chain.
    EXPECT_EQ(points[1]->m_nIndex, 1);
    EXPECT_EQ(points[1]->guideParentObj.Get(), chain);
}

TEST_F(GuideChainTest, AStoredIndexHidesTheWaypointsBeforeItAndStartsTheOneAfter) {
    Chain(5);
    // With 2 stored, waypoints 0 and 1 are hidden, waypoint 2 stays visible as the one reached,
    // and the guide starts on 2 + 1 = 3.
    Other().m_dicGuide.Set(GuideColliderList::kProgressKey, 2);
    chain->OnFrame();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(Started(), (std::vector<bool>{false, false, false, true, false}));
    // Another quest state shows nothing new.
    State(9) = 3;
    points[4]->Node()->SetActive(false);
    chain->OnFrame();
    EXPECT_FALSE(points[4]->Node()->ActiveSelf());
}

TEST_F(GuideChainTest, TheReachedIndexOnlyGrowsAndIsStoredUnderOneKey) {
    Chain(0);
    // Going from -7 to -5 counts as growth, so the index moves, but the stored step still reads
    // -1: a negative index is not kept as progress. After that 3 is taken and stored, and the
    // smaller 1 changes neither value.
    chain->m_nIndex = -7;
    chain->SetCurIndex(-5);
    EXPECT_EQ(chain->CurIndex(), -5);
    EXPECT_EQ(GuideData::GetInstance().GetGuideStepIndex(GuideColliderList::kProgressKey), -1);
    chain->SetCurIndex(3);
    chain->SetCurIndex(1);
    EXPECT_EQ(chain->CurIndex(), 3);
    EXPECT_EQ(*Other().m_dicGuide.Find(GuideColliderList::kProgressKey), 3);
}

TEST_F(GuideChainTest, EnteringTheFirstWaypointOrTheOneAfterTheReachedOneAdvancesTheChain) {
    Chain(4);
    chain->OnFrame();
    // An entry counts only for position reached + 1. At -1 that is waypoint 0, so waypoint 1 is
    // refused; at 0 it is waypoint 1, so waypoint 2 is refused. The refused entries leave the
    // index as it was, which keeps the order of the chain.
    points[1]->OnTriggerEnter(*body);
    EXPECT_EQ(chain->CurIndex(), -1) << "nothing reached: only the first counts";
    points[0]->OnTriggerEnter(*body);
    EXPECT_EQ(chain->CurIndex(), 0);
    points[2]->OnTriggerEnter(*body);
    EXPECT_EQ(chain->CurIndex(), 0) << "not the next one";
    points[1]->OnTriggerEnter(*body);
    EXPECT_EQ(chain->CurIndex(), 1);
    EXPECT_EQ(*Other().m_dicGuide.Find(GuideColliderList::kProgressKey), 1);
    chain->OnFrame();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, true}));
    EXPECT_TRUE(points[2]->m_bStartGuide);
}

// A walk that changed nothing is not repeated, yet each thing it reads
// brings it back on the next frame: a waypoint shown or hidden by another,
// the reached index, the quest's count.
TEST_F(GuideChainTest, AStandingChainWalksAgainOnceAWaypointTheIndexOrTheCountChanges) {
    Chain(3);
    chain->OnFrame();
    // The second frame finds nothing changed and may skip its walk. Hiding a waypoint from outside
    // has to end that rest, or the waypoint would stay lost.
    chain->OnFrame();
    ASSERT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    points[2]->Node()->SetActive(false);
    chain->OnFrame();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true})) << "a waypoint hidden by another is shown again";

    chain->SetCurIndex(1);
    chain->OnFrame();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
    // Waypoint 0 keeps the start flag it got on the first walk although it is now hidden. The walk
    // sets the flag on the next waypoint, here 1 + 1 = 2, and does not clear older ones.
    EXPECT_EQ(Started(), (std::vector<bool>{true, false, true}));

    State(9) = 3;
    // This frame lets the chain see count 3 before the waypoint is hidden, so the next frame tests
    // a chain at rest under a count that does not match.
    chain->OnFrame();
    points[2]->Node()->SetActive(false);
    chain->OnFrame();
    EXPECT_FALSE(points[2]->Node()->ActiveSelf()) << "another count: the waypoint stays hidden";
    State(9) = 2;
    chain->OnFrame();
    EXPECT_TRUE(points[2]->Node()->ActiveSelf()) << "the quest's count back: shown again";
}

TEST_F(GuideChainTest, TheZonesAreSceneComponents) {
    // Scene data names components by kind, so these strings have to match the registered names
    // exactly. Without registration the factory would not know them.
    GameKinds::Register();
    auto& factory = stage::ComponentFactory::GetInstance();
    for (const char* kind : {"QuestColliderCtrl", "AreaColliderCtrl", "GuideColliderCtrl", "GuideColliderList",
                             "GuildArrowCtrl"}) {
        EXPECT_TRUE(factory.Has(kind)) << kind;
    }
}

}  // namespace
