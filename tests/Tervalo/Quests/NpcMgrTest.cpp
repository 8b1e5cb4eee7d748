/*
 * Drives the NPC manager through its frame pass, touches, dialogues, operations and map points,
 * and checks what comes out as queued requests, talks, tips and screens. Tests install small
 * tables, put NPCs in the registry and call the manager, then read the result through `Seen` and
 * `Tips`. Reading with `Seen` empties what it reports, so the order of calls and reads matters.
 * The tables, the common settings and the managers are shared static state, which is why a test
 * restores or clears what it changed. Removal of an NPC is in two steps: it is marked first and
 * leaves with a later pass.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/World/MapScenePoints.h"
#include "TervaloUtil/Tables/CEventSpeTable.h"
#include "TervaloUtil/Tables/CEventSpeTableFixture.h"
#include "TervaloUtil/Tables/CEventTable.h"
#include "TervaloUtil/Tables/CEventTableFixture.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CMapPointTableFixture.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Stage/core/LogSink.h"
#include "tests/Utilites/ExternalTool.h"
#include "tests/Tervalo/Quests/NpcMgrTestSupport.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/World/StationModels.h"

namespace {

using namespace npcmgrtest;
using Calls = std::vector<std::string>;
using stage::LogCapture;
using stage::LogLevel;

// NPC rows: 20 an ask NPC, 21 a story NPC of quest 50 (talks 7, 8, -1 by
// state, default 9), 22 a gamble NPC without a first talk, 23 a gamble NPC,
// 24 a constable, 25 an NPC of a type the tables do not know.
class NpcMgrTest : public NpcMgrFixture {
protected:
    void SetUp() override {
        NpcMgrFixture::SetUp();
        // The hub stands from start-up, as in the game.
        GameLogicManager::GetInstance();
        // The manager's map fights and done points reach the real hub.
        GameMain::FillTransitions();
        // Connects the world's calls to the real game hub. The tests on monster fights and
        // finished points read their results from the hub's own state, so they depend on this.
        GameMain::InstallWorldRows();
        NpcRows({
            {{"m_nID", "20"}, {"m_strNPCType", "Ask"}, {"m_strName", "Clerk"}},
            {{"m_nID", "21"}, {"m_strNPCType", "JuQing"}, {"m_nTaskID", "50"}, {"m_strBindTaskID", "7|8|-1"},
             {"m_nDefineTaskID", "9"}},
            {{"m_nID", "22"}, {"m_strNPCType", "DuBo"}, {"m_strBindTaskID", "-1|4"}},
            {{"m_nID", "23"}, {"m_strNPCType", "DuBo"}, {"m_strBindTaskID", "4"}},
            {{"m_nID", "24"}, {"m_strNPCType", "BuKuai"}},
            {{"m_nID", "25"}, {"m_strNPCType", "Juggler"}},
        });
        TalkLines({3, 4, 6, 7, 8, 9, 12, 13});
        // These texts are what the tips are compared with. A shortfall is appended by the manager,
        // so "NoSilver" becomes "NoSilverX60", and `{0}` takes an argument such as the station's
        // name.
        Strings({{"10", "NoMoney"}, {"11", "NoSilver"}, {"151", "HeroOut"}, {"595", "NoSkill"},
                 {"596", "NoWeapon"}, {"612", "Station {0} on"}, {"856", "NoFriend"}, {"857", "Owned"},
                 {"593", "Level {0}"}, {"568", "too many quests"}});
    }
    // The table instances are static and outlive the fixture, so rows left in them would be found
    // by the next test.
    void TearDown() override {
        CRefreshConsumeTable::m_instance = nullptr;
        CStationTable::m_instance = nullptr;
        CEventTable::m_instance = nullptr;
        CHeroTable::m_instance = nullptr;
        CMapPointTable::m_instance = nullptr;
        NpcMgrFixture::TearDown();
    }
    // Installs the given rows as the operation table. Tests reuse low ids such as 1, so an
    // operation id has meaning only together with the latest call.
    static void Operations(const std::vector<Cells>& rows) { Install<CNpcOperateTable, CNpcOperateTableFixture>(rows); }
    // What the player and the server have seen since the last call: the
    // requests queued, the talk the dialogue holds, the NPC the ask screen
    // shows ("ask <row>", "+npc" with the touched NPC) and the NPC the hero
    // search names ("npc uid <uid>").
    Calls Seen() {
        // Each source is emptied as it is read: the ask screen's NPC goes back to null and the
        // hero search uid to 0, which stands for no NPC. A second call therefore reports only what
        // is new. Tips are not included and must be checked and cleared separately.
        Calls out = TakeRequests();
        if (const std::string talk = TakeTalk(); !talk.empty()) out.push_back(talk);
        if (ask.CurNpc()) {
            out.push_back("ask " + N(ask.CurNpc()->m_nID));
            ask.CurNpc(nullptr);
        }
        HeroSearchData& search = HeroSearchData::GetInstance();
        if (search.CurNpcOnlyID() != 0) {
            out.push_back("npc uid " + N(static_cast<std::int64_t>(search.CurNpcOnlyID())));
            search.CurNpcOnlyID(0);
        }
        return out;
    }
    // Runs an operation through the same entry that takes quest and random event answers. By
    // default it comes from NPC row 20 with no NPC object; tests whose requests carry a uid and a
    // map point pass the object as well.
    void Ope(std::int32_t id, std::int32_t npc = 20, const std::shared_ptr<CNpc>& obj = nullptr) {
        Mgr().CheckNpcAsk({id, eEventType_Operate}, npc, obj);
    }
};

// ---- frame pass

TEST_F(NpcMgrTest, TheFramePassLightsPlatesStrictlyInsideSixUnitsAndRefreshesMarksOnce) {
    Mgr().Update(1.0f, 0.1f);
    // The flag is still raised because the pass returned before reaching it. Quest marks asked for
    // while no NPC exists are thus not lost.
    EXPECT_TRUE(Mgr().NeedsQuestRefresh()) << "an empty registry skips the whole pass";

    // The two NPCs stand 6.0 and 5.99 units from the origin, on either side of the limit. At
    // exactly 6.0 the plate stays dark.
    auto far = Registered(20, {6.0f, 0.0f, 0.0f}, 701);
    auto near = Registered(20, {0.0f, 0.0f, 5.99f}, 702);
    for (const auto& n : {far, near}) {
        n->m_bShowHUD = false;
        n->NeedShowNpcName(true);
    }
    Mgr().Update(1.0f, 0.1f);
    EXPECT_FALSE(far->m_bShowHUD);
    EXPECT_TRUE(near->m_bShowHUD);
    EXPECT_FALSE(Mgr().NeedsQuestRefresh());
    // Asking for a refresh only raises the flag. The marks are renewed by the next pass, which
    // lowers it again, so several requests between two frames cost one refresh.
    Mgr().UpdateNpcQuest();
    EXPECT_TRUE(Mgr().NeedsQuestRefresh());
    Mgr().Update(1.1f, 0.1f);
    EXPECT_FALSE(Mgr().NeedsQuestRefresh());
    EXPECT_EQ(Mgr().GetNpcCount(), 2);
}

// An NPC that kills another during its own update, and one that counts
// its destruction.
struct KillerNpc : CNpc {
    using CNpc::CNpc;
    // Marks the victim directly instead of calling the manager, so the mark appears while the pass
    // is still walking the registry.
    void Update(float, float) override {
        if (victim) victim->beKilled = true;
    }
    std::shared_ptr<CNpc> victim;
};
struct CountedNpc : CNpc {
    using CNpc::CNpc;
    // Counts before handing on to the base class, so the real destruction still takes place.
    void Destroy() override {
        ++destroyed;
        CNpc::Destroy();
    }
    int destroyed = 0;
};

TEST_F(NpcMgrTest, AnNpcKilledDuringThePassLeavesAfterItAndIsDestroyedOnce) {
    auto victim = std::make_shared<CountedNpc>(801, false);
    auto killer = std::make_shared<KillerNpc>(800, false);
    for (const std::shared_ptr<CNpc>& n : {std::shared_ptr<CNpc>(killer), std::shared_ptr<CNpc>(victim)}) {
        n->NpcID(20);
        ASSERT_TRUE(n->InitConfigureAndChangeModel());
        ASSERT_TRUE(Mgr().Register(n));
    }
    Deliver();
    killer->victim = victim;
    // The refused registration must leave the first entry alone. Replacing it would drop an NPC
    // the world still uses without destroying it.
    EXPECT_FALSE(Mgr().Register(victim)) << "a registered uid is not replaced";
    // The killer marks the victim in the middle of this pass. The victim is out of the registry
    // when the pass ends, and its destruction count stays at 1 through the following pass.
    Mgr().Update(1.0f, 0.1f);
    EXPECT_EQ(Mgr().Get(801), nullptr);
    EXPECT_EQ(Mgr().Get(800), killer);
    EXPECT_EQ(victim->destroyed, 1);
    Mgr().Update(1.1f, 0.1f);
    EXPECT_EQ(victim->destroyed, 1);
    // Removal marks the NPC; it goes on the next pass.
    Mgr().RemoveNpc(800);
    EXPECT_TRUE(killer->Killed());
    Mgr().Update(1.2f, 0.1f);
    EXPECT_EQ(Mgr().GetNpcCount(), 0);
}

// An NPC that counts its updates and, once armed, registers another one
// from its own update.
struct SpawningNpc : CNpc {
    using CNpc::CNpc;
    // The pointer is cleared after use, so one arming gives one registration. Without that, the
    // next update would register the same uid again and the assertion would fail.
    void Update(float, float) override {
        ++updates;
        if (spawn) {
            ASSERT_TRUE(GameNpcMgr::GetInstance().Register(spawn));
            spawn = nullptr;
        }
    }
    int updates = 0;
    std::shared_ptr<CNpc> spawn;
};

TEST_F(NpcMgrTest, TheKeptWalkFollowsEveryChangeOfTheRegistry) {
    const auto made = [](std::uint64_t uid) {
        auto npc = std::make_shared<SpawningNpc>(uid, false);
        npc->NpcID(20);
        EXPECT_TRUE(npc->InitConfigureAndChangeModel());
        return npc;
    };
    auto first = made(810);
    ASSERT_TRUE(Mgr().Register(first));
    Deliver();
    Mgr().Update(1.0f, 0.1f);
    EXPECT_EQ(first->updates, 1);

    // Registered between frames: walked the very next frame, after the first.
    auto second = made(811);
    ASSERT_TRUE(Mgr().Register(second));
    Deliver();
    Mgr().Update(1.1f, 0.1f);
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(second->updates, 1);

    // Registered from an update: the pass that made it does not walk it.
    auto third = made(812);
    Deliver();
    // The new NPC joins the registry while the pass is running. It must neither disturb the walk
    // in progress nor be updated by it, so its count is 0 after this pass and 1 after the next.
    first->spawn = third;
    Mgr().Update(1.2f, 0.1f);
    EXPECT_EQ(third->updates, 0);
    Mgr().Update(1.3f, 0.1f);
    EXPECT_EQ(third->updates, 1);

    // A removed NPC leaves the walk after the pass that removes it.
    Mgr().RemoveNpc(811);
    Mgr().Update(1.4f, 0.1f);
    EXPECT_EQ(second->updates, 4) << "the removing pass still walks it";
    Mgr().Update(1.5f, 0.1f);
    EXPECT_EQ(second->updates, 4);
    EXPECT_EQ(first->updates, 6);
    // Cleaning up has to empty the kept walk along with the registry. If the walk survived, the
    // pass at 1.6 would raise the counts of 6 and 3.
    Mgr().CleanUp(false);
    Mgr().Update(1.6f, 0.1f);
    EXPECT_EQ(first->updates, 6) << "nothing left to walk";
    EXPECT_EQ(third->updates, 3);
}

TEST_F(NpcMgrTest, TheHubMakesFindsAndCleansUpItsNpcsThroughTheManager) {
    GameMain& main = GameMain::GetInstance();
    const std::shared_ptr<CNpc> made = Mgr().Create(tEntity_Class_Npc, 900, true);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsAreaNpc());
    // The uid decides: a second request for 900 returns the NPC already made, even though it asks
    // for one that is not an area NPC.
    EXPECT_EQ(Mgr().Create(tEntity_Class_Npc, 900, false), made);
    EXPECT_EQ(main.FindBiology(900), made);
    made->NpcID(20);
    ASSERT_TRUE(made->InitConfigureAndChangeModel());
    Deliver();
    // The name "Clerk" comes from row 20, so the NPC can be found by name only after its row has
    // been applied.
    EXPECT_EQ(CreatureWorld::FindBiologyByName("clerk"), made) << "names compare without regard to case";
    EXPECT_TRUE(Mgr().AddMapPointNpc(made, 33));
    EXPECT_FALSE(Mgr().AddMapPointNpc(Registered(20, {}, 901), 33)) << "a map point keeps its first NPC";
    EXPECT_EQ(Mgr().FindMapPointNpc(33), made);
    Mgr().RemoveNpc(900);
    // The hub stops finding the NPC once a pass has run, because the removal call only marks it.
    Mgr().Update(1.0f, 0.1f);
    EXPECT_EQ(main.FindBiology(900), nullptr);
    // NPC 901, refused as the point's NPC, is still in the registry at this moment. Clearing the
    // models reaches the manager and removes it too.
    StationModels::GetInstance().ClearOtherModel(false);
    EXPECT_EQ(Mgr().GetNpcCount(), 0);
}

// ---- touch

TEST_F(NpcMgrTest, ATouchTalksWithinTheDialogRadiusInclusiveAndWalksUpToTheNpcBeyondIt) {
    // With a radius of 2, the NPC at 2.0 talks and the one at 2.01 does not. For the second the
    // role has to walk, so nothing is seen yet.
    CommonXML::Instance().m_nDialogRadius = 2;
    auto at = Registered(20, {2.0f, 0.0f, 0.0f}, 701);
    Mgr().TryTalkWithNpc(at);
    EXPECT_EQ(Seen(), Calls{"ask 20"});
    auto beyond = Registered(20, {0.0f, 0.0f, 2.01f}, 702);
    Mgr().TryTalkWithNpc(beyond);
    EXPECT_TRUE(Seen().empty());

    // Turned by 90 degrees the NPC faces along x, and the target lies five units in front of it at
    // a factor of 1: x goes from 1 to 1 + 5 = 6 and z stays at 1.
    const stage::Vector3 to =
        GameNpcMgr::TalkWalkTarget({1.0f, 0.0f, 1.0f}, stage::Rotation::Euler(0.0f, 90.0f, 0.0f), 1.0f);
    EXPECT_NEAR(to.x, 6.0f, 1e-5f);
    EXPECT_NEAR(to.z, 1.0f, 1e-5f);

    // Transport points and hidden-map entrances answer by their own check,
    // a visiting NPC belongs to the visits.
    auto gate = Registered(20, {1.0f, 0.0f, 0.0f}, 703);
    gate->IsTransport(true);
    Mgr().TryTalkWithNpc(gate);
    auto cave = Registered(20, {1.0f, 0.0f, 0.0f}, 704);
    cave->HideMapEnterID(900);
    Mgr().TryTalkWithNpc(cave);
    // The NPC at 2.0 would talk, but its row 20 is now named as the visiting NPC, so the touch is
    // left to the visits. The setting is put back to 0 below, or the frame check after it would
    // stay silent as well.
    CommonXML::Instance().m_nVistNpcJiuID = 20;
    Mgr().TryTalkWithNpc(at);
    EXPECT_TRUE(Seen().empty());
    CommonXML::Instance().m_nVistNpcJiuID = 0;

    // The NPC's own frame, the role within its radius, reaches the manager.
    Frame(at);
    EXPECT_EQ(Seen(), Calls{"ask 20"});
}

// ---- NPC types

TEST_F(NpcMgrTest, AStoryNpcPicksItsTalkByQuestState) {
    // One quest state with the talk expected for it and the temporary quest the manager should
    // remember afterwards.
    struct Case {
        std::int32_t state;
        std::string plot;
        std::int32_t tmp;
    };
    // The bound talks are 7, 8 and -1. States -1 and 0 take the first entry and state 1 the
    // second. State 2 meets the -1, and states 3 and 9 lie past the end, so these fall back to the
    // default talk 9. Only a bound talk leaves quest 50 as the temporary quest; the default leaves
    // 0.
    for (const Case& c : {Case{-1, "talk 7 +over", 50}, Case{0, "talk 7 +over", 50}, Case{1, "talk 8 +over", 50},
                          Case{2, "talk 9 +over", 0}, Case{3, "talk 9 +over", 0}, Case{9, "talk 9 +over", 0}}) {
        SetQuest(50, c.state);
        Mgr().CheckNpcDialog(Registered(21, {}, 701, 5));
        EXPECT_EQ(Seen(), Calls{c.plot}) << c.state;
        EXPECT_EQ(Mgr().TmpTaskID(), c.tmp) << c.state;
        EXPECT_EQ(Plots().PointIndex(), 5);
        // The plot data is shared, so it is cleared before the next state. A leftover point index
        // of 5 could otherwise satisfy the check above.
        Plots().Clear();
    }
}

TEST_F(NpcMgrTest, GamblesNeedAFirstTalkAndTheByIdCheckOpensOnlyAskBoxAndConstable) {
    // The list of row 22 is "-1|4". Its first entry means no talk, and the usable 4 behind it is
    // not searched for, so the gamble does not open.
    Mgr().CheckNpcDialog(Registered(22, {}, 701));
    EXPECT_TRUE(Seen().empty());
    Mgr().CheckNpcDialog(Registered(23, {}, 702));
    EXPECT_EQ(Seen(), Calls{"talk 4"});
    EXPECT_TRUE(Plots().IsDuBo());
    Plots().Clear();
    // The constable's task pool is the town HUD's (NpcOperationsTest).

    for (std::int32_t id : {21, 22, 23, 25, 999}) Mgr().CheckNpcDialogByID(id);
    EXPECT_TRUE(Seen().empty());
    Mgr().CheckNpcDialogByID(20);
    EXPECT_EQ(Seen(), Calls{"ask 20"});
    // An NPC of an unknown type, or without a row, starts nothing.
    Mgr().CheckNpcDialog(Registered(25, {}, 704));
    auto ghost = Registered(20, {}, 705);
    // The NPC is set up with a valid row and then pointed at 999, which gives a live NPC whose row
    // cannot be found.
    ghost->NpcID(999);
    Mgr().CheckNpcDialog(ghost);
    Mgr().CheckNpcDialog(nullptr);
    EXPECT_TRUE(Seen().empty());
}

// ---- offers and operations

TEST_F(NpcMgrTest, EveryOperationKindIsDispatchedOrListedAsDoingNothing) {
    // These kinds are meant to have no action. The loop compares both ways, so a new kind that is
    // neither dispatched nor listed fails here, and so does a listed kind that gains an action.
    const std::set<std::int32_t> nothing = {0, 3, 4, 5, 6, 7, 16, 19, 25, 28, 29, 34, 35, 36, 39, 54};
    for (std::int32_t i = 0; i < GameNpcMgr::kOperateTypeCount; ++i) {
        EXPECT_EQ(GameNpcMgr::IsOperationDispatched(static_cast<eNpcOperate_OperateType>(i)), !nothing.contains(i))
            << i;
    }
    EXPECT_FALSE(GameNpcMgr::IsOperationDispatched(static_cast<eNpcOperate_OperateType>(55)));
    EXPECT_FALSE(GameNpcMgr::IsOperationDispatched(static_cast<eNpcOperate_OperateType>(-1)));
}

// The kinds that open a screen are NpcOperationsTest's, on the shipped
// screens; these end in a request, a talk, a tip or nothing.
TEST_F(NpcMgrTest, EachOperationKindReachesItsRequestTalkOrTip) {
    // An operation kind, the cells its row needs beyond id and type, and all that should result.
    // Tips come last, each with "tip " in front, so an unexpected tip fails the case too.
    struct Case {
        const char* type;
        Cells more;
        Calls calls;
    };
    // The main hero is of sect 3; quest 90 is not taken; the main role's dice
    // event 77 belongs to NPC 40, its search event is 66.
    const std::vector<Case> cases = {
        {"AddSects", {{"m_nSectsID", "4"}}, {}},
        // Leaving and offering within the sect are the roster's rules (its tests).
        {"LeaveSects", {{"m_nSectsID", "3"}}, {}},
        {"LeaveSects", {{"m_nSectsID", "4"}, {"m_nDefineTaskID", "12"}}, {"talk 12"}},
        {"SkillSects", {{"m_nSectsID", "3"}}, {}},
        {"SkillSects", {{"m_nSectsID", "4"}, {"m_nDefineTaskID", "13"}}, {"talk 13"}},
        {"OfferSects", {{"m_nSectsID", "3"}}, {}},
        {"Slider", {{"m_strRemoveItem", "1002*1"}, {"m_strNeedWarning", "Bring wood"}}, {"tip Bring wood"}},
        {"Relive", {{"m_nStationID", "6"}}, {R"(ReqBindRelive {"1SD":"6","2ID":"1"})"}},
        {"FlyMap", {}, {R"(ReqFlyMap {"1OD":"1"})"}},
        {"DuBoBig", {}, {R"(ReqStartDuBo {"1SD":"77","2ND":"1","3BG":"1"})", R"(ReqDelMapElement {"1OD":"701","2MD":"12","3CL":"0"})"}},
        {"DuBoSmall", {}, {R"(ReqStartDuBo {"1SD":"77","2ND":"1","3BG":"0"})", R"(ReqDelMapElement {"1OD":"701","2MD":"12","3CL":"0"})"}},
        {"CloseDuBo", {}, {R"(ReqDuBoSpeEvent {"1SD":"77","2ND":"40","3CE":"1"})", R"(ReqDelMapElement {"1OD":"701","2MD":"12","3CL":"0"})"}},
        {"EventItem", {}, {R"(ReqNpcGiveMoney {"1ED":"66","2ND":"40","3ND":"1"})", "npc uid 701"}},
        {"AddItem", {{"m_nTaskID", "90"}}, {R"(ReqNpcOperation {"1OD":"1"})"}},
        {"Shop", {}, {}},
        {"Rank", {}, {}},
    };
    // The arguments matter to several cases: the 3 is the hero's sect, which decides between the
    // sect's own service and the refusing talk 12 or 13.
    MainHero(20, 3, 5, 1001);
    CommonXML::Instance().m_nReliveQuestID = 1;
    // Event 77 names NPC 40, the same row the operations are started with below. The gamble
    // operations depend on this row and on the event id set on the main role.
    Install<CEventSpeTable, CEventSpeTableFixture>(
        {{{"m_nID", "77"}, {"m_strSpeEventType", "DuBo"}, {"m_nNpcID", "40"}}});
    master->GetCharInfo().m_masterinfo->SetSpeEventID(0, 77);
    master->GetCharInfo().m_masterinfo->SetEventID(66);
    auto npc = Registered(20, {}, 701, 12);
    for (const Case& c : cases) {
        // Each case becomes row 1 of a newly installed table, so the same call runs them all. The
        // lock is released first because a request from the case before may still hold it.
        Cells row = c.more;
        row.push_back({"m_nID", "1"});
        row.push_back({"m_strOperateType", c.type});
        Operations({row});
        LogicCommonNet::IsLock(false);
        // The row passed is 40 while the object was made from row 20. The 40 in the requests
        // therefore comes from the argument, and 701 and 12 come from the object's uid and map
        // point.
        Ope(1, 40, npc);
        Calls seen = Seen();
        for (const std::string& tip : Tips().Texts()) seen.push_back("tip " + tip);
        Tips().clear();
        EXPECT_EQ(seen, c.calls) << c.type;
    }
}

TEST_F(NpcMgrTest, CostsShowTheShortfallAndStopBeforeTheRequest) {
    Operations({{{"m_nID", "1"}, {"m_strOperateType", "Sleep"}, {"m_nNeedSliver", "100"}},
                {{"m_nID", "2"}, {"m_strOperateType", "Sleep"}, {"m_nNeedMoney", "30"}, {"m_nNeedSliver", "100"}},
                {{"m_nID", "3"}, {"m_strOperateType", "Map"}, {"m_bIsGem", "True"}, {"m_nMapID", "77"}},
                {{"m_nID", "4"}, {"m_strOperateType", "Map"}, {"m_nNeedLevel", "30"}, {"m_nMapID", "77"}}});
    Install<CRefreshConsumeTable, CRefreshConsumeTableFixture>({{{"m_nid", "0"}, {"m_nAdventureMoney", "50"}}});
    // Held are 40 silver and 20 money. Row 1 lacks 100 - 40 = 60 silver. Row 2 lacks both, but
    // money is checked first and only its 30 - 20 = 10 is shown. Row 3 takes its price of 50 from
    // the refresh table and lacks 30. Row 4 fails on the level.
    master->SetSliver(40, SKW_SET, false);
    master->SetMoney(20, SKW_SET, false);
    Ope(1);
    Ope(2);
    Ope(3);
    Ope(4);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"NoSilverX60", "NoMoneyX10", "NoMoney30", "Level 30"}));
    EXPECT_TRUE(Seen().empty());
    // The amounts now equal the prices exactly, which is enough. The lock is released between the
    // two operations so that the second request can be queued.
    master->SetSliver(100, SKW_SET, false);
    master->SetMoney(50, SKW_SET, false);
    Ope(1);
    LogicCommonNet::IsLock(false);
    Ope(3);
    EXPECT_EQ(Seen(), (Calls{R"(ReqSleep {"1ED":"1"})", R"(ReqEnterEctypeMap {"1ID":"3","2MD":"77"})"}));
    // Without a main hero or a row an operation does nothing.
    GameHeroMgr::ResetInstance();
    LogicCommonNet::IsLock(false);
    Ope(1);
    MainHero(0, 0, 0, 0);
    Ope(99);
    EXPECT_TRUE(Seen().empty());
}

TEST_F(NpcMgrTest, MonsterFightsRefuseInOrderAndFightOperationsHonourTheirConditions) {
    Operations({{{"m_nID", "5"}, {"m_strOperateType", "Monster"}, {"m_nDiffLevel", "8"}},
                {{"m_nID", "6"}, {"m_strOperateType", "Fight"}, {"m_nDiffLevel", "8"},
                 {"m_strOpeCondition", "1*60*2"}}});
    Install<CSceneMapPointTable, CSceneMapPointTableFixture>({{{"m_nID", "8"}, {"m_strBossIDs", "88|89"}}});
    Install<CMapPointTable, CMapPointTableFixture>({{{"m_nID", "44"}, {"m_nNpcID", "20"}, {"m_strMatchType", "NPC"}}});
    GameLogicManager::GetInstance();  // the hub stands, as in the game
    // The refusals are met one at a time, in the order they are checked. A hero out of the
    // formation gives "HeroOut", a third argument of 0 gives "NoSkill", and a fourth of 0xFFFF or
    // 0 gives "NoWeapon", since both values stand for an empty hand.
    hero->State(eHS_Normal);  // the main hero out of the formation
    Ope(5);
    MainHero(20, 0, 0, 1001);
    Ope(5);
    MainHero(20, 0, 5, 0xFFFF);
    Ope(5);
    MainHero(20, 0, 5, 0);
    Ope(5);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"HeroOut", "NoSkill", "NoWeapon", "NoWeapon"}));
    EXPECT_EQ(MapFights::GetInstance().CurRandMonsterID(), -1) << "no fight was asked of the hub";
    MainHero(20, 0, 5, 1001);
    Ope(5);
    // The hub takes the scene row's fight on no map point.
    EXPECT_EQ(MapFights::GetInstance().CurRandMonsterID(), 8);
    EXPECT_EQ(GameState::GetInstance().CurMapPointID(), 0);

    Tips().clear();
    // Clears the fight of operation 5 and leaves -1 as the map point. The failed operation that
    // follows must keep this -1, which shows that it did not start a fight.
    MapFights::GetInstance().SetRandMonsterID(0, 0, false, false, 0, 0, false, -1);
    Ope(6);
    EXPECT_EQ(GameState::GetInstance().CurMapPointID(), -1);
    EXPECT_TRUE(Tips().empty()) << "failed show conditions give no tip";
    // Quest 60 at state 2 meets the operation's condition "1*60*2". The same operation now starts
    // the fight of scene row 8, and the point becomes 44, the row that names NPC 20.
    SetQuest(60, 2);
    Ope(6);
    EXPECT_EQ(MapFights::GetInstance().CurRandMonsterID(), 8);
    EXPECT_EQ(GameState::GetInstance().CurMapPointID(), 44) << "the condition's map point";
}

TEST_F(NpcMgrTest, AltarsStopAtTheFirstShortItemAndStationsActivateTheirQuest) {
    Operations({{{"m_nID", "7"}, {"m_strOperateType", "JiTan"}, {"m_strRemoveItem", "65637*1|1002*1"},
                 {"m_strNeedWarning", "Bring offerings"}},
                {{"m_nID", "8"}, {"m_strOperateType", "Station"}, {"m_nTaskID", "70"}, {"m_nStationID", "3"}}});
    Install<CStationTable, CStationTableFixture>({{{"m_nID", "3"}, {"m_strName", "Ferry"}}});
    auto npc = Registered(20, {}, 701, 12);
    // Both offerings are absent, yet only one warning appears, because the check stops at the
    // first short item. No request goes out, so a partly filled offering costs nothing.
    Ope(7, 20, npc);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Bring offerings"});
    EXPECT_TRUE(Seen().empty());
    // Item ids count as 16 bits: 65637 is item 101.
    for (std::int32_t id : {101, 1002}) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = id;
        item->m_nItemCount = 1;
        // Each item gets its own instance id, 1001 and 1902, so the bag holds them as two separate
        // items.
        item->nOnlyInt = 900 + id;
        master->GetBag()->AddItem(item);
    }
    Ope(7, 20, npc);
    EXPECT_EQ(Seen(), Calls{R"(ReqDelMapElement {"1OD":"701","2MD":"12","3CL":"0"})"});
    Tips().clear();

    // The station's world map is NpcOperationsTest's.
    Ope(8);
    EXPECT_EQ(GameQuestMgr::GetInstance().GetQuestCount(70), 1);
    EXPECT_EQ(Tips().back(), "Station Ferry on");
    Mgr().CheckActiveStation(3);
    EXPECT_EQ(Tips().size(), 1u) << "an active quest is left alone";
}

TEST_F(NpcMgrTest, RecruitingAnEventHeroNeedsFriendshipAndAHeroNotOwned) {
    // Only row 31 passes. Row 32 has no hero event type, id 0 has no row, and row 33 offers hero
    // 6, whose friendship need of 10 is not met. The first two end silently and the last gives the
    // tip.
    Install<CEventTable, CEventTableFixture>({{{"m_nID", "31"}, {"m_strEventType", "Hero"}, {"m_nHeroID", "5"}},
                                              {{"m_nID", "32"}, {"m_nHeroID", "5"}},
                                              {{"m_nID", "33"}, {"m_strEventType", "Hero"}, {"m_nHeroID", "6"}}});
    Install<CHeroTable, CHeroTableFixture>(
        {{{"m_nID", "5"}, {"m_nFriendMax", "0"}}, {{"m_nID", "6"}, {"m_nFriendMax", "10"}}});
    Mgr().ReqGetRandEventHero(31, 77);
    Mgr().ReqGetRandEventHero(32, 77);
    Mgr().ReqGetRandEventHero(0, 77);
    Mgr().ReqGetRandEventHero(33, 77);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"NoFriend"}));
    EXPECT_EQ(Seen(), (Calls{R"(ReqRandEventHero {"1ED":"31"})", "npc uid 77"}));
    // A hero the roster holds is not recruited again.
    S_Hero owned = rostertest::Record(2, 5);
    ASSERT_TRUE(GameHeroMgr::GetInstance().AddHero(&owned, eHS_Normal));
    Tips().clear();
    // The lock from the earlier request is released so that the silence below is caused by the
    // owned hero and not by a request still waiting.
    LogicCommonNet::IsLock(false);
    Mgr().ReqGetRandEventHero(31, 77);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Owned"}));
    EXPECT_TRUE(Seen().empty());
}

// ---- adventure price

TEST_F(NpcMgrTest, TheAdventurePriceFollowsCounterRowAndVipMultiplier) {
    Install<CRefreshConsumeTable, CRefreshConsumeTableFixture>(
        {{{"m_nid", "0"}, {"m_nAdventureSliver", "40"}}, {{"m_nid", "1"}, {"m_nAdventureMoney", "70"}}});
    // The price comes back through the argument, and the return value tells the currency: true for
    // silver, as with the 40 of row 0, and false for money, as with row 1 at the end.
    std::int32_t need = -1;
    EXPECT_TRUE(Mgr().GetMapLevelNeedMoney(need));
    EXPECT_EQ(need, 40) << "without the multiplier map the multiplier is 1";
    // The map now exists but lists only 3. At a count of 2 the price is 40 x 0 = 0, and at 3 it is
    // 40 x 1.5 = 60. An absent map and an absent entry are different cases.
    CommonXML::Instance().m_dicVipCount.Set(3, 1.5f);
    VipProducts(2);
    EXPECT_TRUE(Mgr().GetMapLevelNeedMoney(need));
    EXPECT_EQ(need, 0) << "a count missing from a present map multiplies by 0";
    VipProducts(3);
    EXPECT_TRUE(Mgr().GetMapLevelNeedMoney(need));
    EXPECT_EQ(need, 60);
    // A counter value the table does not list takes its last row.
    GameTaskCountMgr::GetInstance().SetTaskCount(14, 9, false);
    EXPECT_FALSE(Mgr().GetMapLevelNeedMoney(need));
    EXPECT_EQ(need, 105);
}

TEST_F(NpcMgrTest, AnAskOperationReopensTheAskScreenWithItsPrice) {
    Operations({{{"m_nID", "10"}, {"m_strOperateType", "Ask"}, {"m_bIsGem", "True"}, {"m_nDefineTaskID", "5"}},
                {{"m_nID", "11"}, {"m_strOperateType", "Ask"}, {"m_nNeedSliver", "30"}, {"m_nDefineTaskID", "6"}}});
    Install<CRefreshConsumeTable, CRefreshConsumeTableFixture>({{{"m_nid", "0"}, {"m_nAdventureSliver", "40"}}});
    master->SetSliver(10, SKW_SET, false);
    // Row 10 takes its price of 40 from the refresh table, and the screen opens although only 10
    // silver is held. Row 11 states its own need of 30, and that one is checked first: 30 - 10 =
    // 20 short. Exactly 30 opens it.
    Ope(10);
    EXPECT_EQ(Seen(), Calls{"ask 20"});
    Ope(11);
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"NoSilverX20"});
    master->SetSliver(30, SKW_SET, false);
    Ope(11);
    EXPECT_EQ(Seen(), Calls{"ask 20"});
}

TEST_F(NpcMgrTest, TheAdventurePriceIsTheFloat32ModelsForEveryCase) {
    // The expected values come from a separate script that prints a multiplier, a base and a price
    // per line. The multiplier is read as a float because a double could round a product
    // differently.
    const std::string command = externaltool::Python() + " " + externaltool::Fixture("item_float32.py") + " adventure";
    std::istringstream lines(externaltool::RunCommand(command).out);
    std::string mult;
    std::int32_t base = 0, expected = 0;
    int cases = 0;
    while (lines >> mult >> base >> expected) {
        EXPECT_EQ(GameNpcMgr::AdventurePrice(std::stof(mult), base), expected) << mult << " " << base;
        ++cases;
    }
    // If the script printed nothing, the loop would not run and the test would pass without a
    // single comparison. This minimum prevents that.
    EXPECT_GE(cases, 6);
}

// ---- quest callbacks

TEST_F(NpcMgrTest, QuestTalksCarryTheirCallbacksAndTheProcessRequestRespectsTheQuestLimit) {
    // Quest 40 has an ordinary row with talk 6, and quest 41 a row marked as a special requirement
    // with talk 3. The mark decides whether the requirement check at the end opens a talk.
    Install<CQuestTable, CQuestTableFixture>({{{"m_nID", "119"}, {"m_nQuestID", "40"}, {"m_nTalk", "6"}},
                                              {{"m_nID", "120"}, {"m_nQuestID", "41"}, {"m_nTalk", "3"},
                                               {"m_bSpecialRequire", "True"}}});
    const auto row = CQuestTable::Instance()->GetQuestPair(119);
    Mgr().ShowTalk(6, row);
    EXPECT_EQ(Seen(), Calls{"talk 6 quest 119 +q +over"});
    OtherDataInfo& other = *master->GetCharInfo().m_otherinfo;
    // Fills the log with ten active quests, 100 to 109. Quest 40 is not among them, so its process
    // request would start an eleventh and is held back.
    for (std::int32_t q = 100; q < 110; ++q) {
        other.m_Data_Quest[static_cast<std::size_t>(q)] = 1;
        other.AddQuest(q, {}, 0, false);
    }
    Mgr().CallQuestProcess(row);
    EXPECT_TRUE(Seen().empty()) << "a new quest past ten active sends nothing";
    // Once quest 40 is itself at state 1 it is no longer new. The limit then does not apply, and
    // the same call sends its request.
    SetQuest(40, 1);
    Mgr().CallQuestProcess(row);
    EXPECT_EQ(Seen(), Calls{R"(ReqQuestProcess {"1ID":"119"})"});

    Mgr().CallCheckRequire(CQuestTable::Instance()->GetQuestPair(120));
    EXPECT_FALSE(dialog->IsClear()) << "the dialogue keeps the quest row";
    EXPECT_EQ(Seen(), (Calls{"talk 3 quest 120 +q +over"}));
    // Row 119 lacks the special mark and the second call has no row at all. Neither opens a talk.
    Mgr().CallCheckRequire(row);
    Mgr().CallCheckRequire(nullptr);
    EXPECT_TRUE(Seen().empty());
}

// ---- map points

TEST_F(NpcMgrTest, MapPointNpcsShowOnlyInWorldStatesAndDoneNpcFinishesThePoint) {
    const std::int32_t map = GameLogicManager::GetInstance().CurMapID();
    Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>(
        {{{"m_nMapId", N(map).c_str()}, {"m_nRandMonsterMaxLevel", "8"}}});
    Install<CSceneMapPointTable, CSceneMapPointTableFixture>({{{"m_nID", "8"}}});
    Install<CMapPointTable, CMapPointTableFixture>(
        {{{"m_nID", "61"}, {"m_nFlyMapID", "4"}, {"m_strMatchType", "NPC"}, {"m_nNpcID", "20"}},
         {{"m_nID", "62"}, {"m_strMatchType", "NPC"}, {"m_nNpcID", "20"}},
         {{"m_nID", "64"}, {"m_strMatchType", "NPC"}, {"m_nNpcID", "24"}}});
    // The map points whose NPC the world has made.
    const auto Spawned = [] {
        Calls out;
        for (std::int32_t id : {61, 62, 64})
            if (Mgr().FindMapPointNpc(id)) out.push_back("npc at " + N(id));
        return out;
    };
    auto shown = Registered(20, {}, 60);
    // Point 0 has no row and is passed over, 60 is to be hidden, and 61 and 62 are to be shown.
    // The same map is used for each game state, so only the state can explain the different
    // results.
    stage::OrderedMap<std::int32_t, bool> points;
    points.Set(0, true);
    points.Set(60, false);
    points.Set(61, true);
    points.Set(62, true);
    for (std::int32_t s : {0, 6, 8, 9}) {
        GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(s));
        Mgr().UpdateMapPointNpcShow(points);
    }
    EXPECT_EQ(Mgr().GetNpcCount(), 1);
    EXPECT_FALSE(shown->Killed());
    // This is the state in which the points take effect. NPC 60 is marked for removal, and points
    // 61 and 62 get their NPCs.
    GameState::GetInstance().SetGameState(GameState::eGame);
    Mgr().UpdateMapPointNpcShow(points);
    EXPECT_TRUE(shown->Killed());
    EXPECT_EQ(Spawned(), (Calls{"npc at 61", "npc at 62"}));
    // Inside building 4 a point that does not fly into it is left alone.
    master->GetCharInfo().m_masterinfo->SetEnterBuildID(4);
    stage::OrderedMap<std::int32_t, bool> inside;
    inside.Set(64, true);
    Mgr().UpdateMapPointNpcShow(inside);
    EXPECT_EQ(Spawned(), (Calls{"npc at 61", "npc at 62"}));
    master->GetCharInfo().m_masterinfo->SetEnterBuildID(0);

    // DoneNpc: the temporary quest rises by one and the point's NPC goes.
    auto story = Registered(21, {}, 702, 9);
    // At state 1 the talk leaves quest 50 as the temporary quest, which the next step needs.
    // Finishing the point raises it from 1 to 2 and clears the temporary id, so finishing again
    // cannot raise it a second time.
    SetQuest(50, 1);
    Mgr().CheckNpcDialog(story);
    Seen();
    Mgr().DoneNpc(9, true);
    EXPECT_EQ(GameQuestMgr::GetInstance().GetQuestCount(50), 2);
    EXPECT_EQ(Mgr().TmpTaskID(), 0);
    EXPECT_FALSE(story->Killed()) << "after a fight the NPC stays";
    // Finishing a point writes into the record of the current map, so a record has to exist first,
    // with room for point 9.
    auto record = std::make_shared<CMapInfo>();
    record->m_nMaxCount = 100;
    master->UpdateMapInfo(GameLogicManager::GetInstance().CurMapID(), record, true);
    auto scenePoints = std::make_shared<SceneItemPointMap>();
    scenePoints->Add(9, SceneItemPoint{});
    AutoSceneDataInfo::SceneItemPoints() = scenePoints;
    Seen();
    // Without the fight flag the NPC is removed as well. The quest stays at 2 because the first
    // call already used up the temporary quest.
    Mgr().DoneNpc(9, false);
    EXPECT_TRUE(story->Killed());
    EXPECT_TRUE(record->IsDone(9)) << "the point is done in the current map's record";
    EXPECT_EQ(MapScenePoints::GetScenePoint(9), nullptr) << "the hub forgets the scene point";
    EXPECT_EQ(GameQuestMgr::GetInstance().GetQuestCount(50), 2);
}

TEST_F(NpcMgrTest, TransportAnswersFlyOnGoHomeOrLeaveTheHiddenMap) {
    // Neither the refusal nor the consent given before a map is set adds a request to the list
    // checked at the end. The fly request there belongs to the third call, made with map 101 set.
    Mgr().TransportCallBack(false);
    Mgr().TransportCallBack(true);
    GameState::GetInstance().SetCurMapID(101);
    Mgr().TransportCallBack(true);
    GameState::GetInstance().CurRandAdventureID(5);
    Mgr().TransportQiYuCallBack(true);
    EXPECT_EQ(GameState::GetInstance().CurRandAdventureID(), 0);
    auto exit = Registered(20, {}, 703, 14);
    // Entering remembers the NPC, and the callback names it by uid 703 and map point 14. Without
    // this call the callback would not know which map element to delete.
    Mgr().HideMapEnter(exit);
    Mgr().TransportHideCallBack(true);
    // Going home and back are the battle-end screen's (NpcOperationsTest).
    EXPECT_EQ(Seen(), (Calls{R"(ReqFlyToMap {"1MD":"101","2NP":"1"})",
                             R"(ReqDelMapElement {"1OD":"703","2MD":"14","3CL":"0"})"}));
}

TEST_F(NpcMgrTest, BadIdsChangeNothingAndABrokenFormatShowsRawWithOneError) {
    Operations({{{"m_nID", "9"}, {"m_strOperateType", "Map"}, {"m_nNeedLevel", "30"}}});
    Strings({{"593", "Level {5}"}});
    // Id 404 has no row in any of the three event kinds, and there is no NPC object either. Each
    // call must end without a request.
    Mgr().CheckNpcAsk({404, eEventType_Operate}, 20, nullptr);
    Mgr().CheckNpcAsk({404, eEventType_Quest}, 20, nullptr);
    Mgr().CheckNpcAsk({404, eEventType_RandEvent}, 20, nullptr);
    stage::OrderedMap<std::int32_t, bool> none;
    none.Set(0, true);
    // The state is the one in which points do create NPCs, so the count of 0 shows that a point
    // without a row is passed over.
    GameState::GetInstance().SetGameState(GameState::eGame);
    Mgr().UpdateMapPointNpcShow(none);
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(Mgr().GetNpcCount(), 0);
    LogCapture log;
    // The text asks for argument 5, which the level tip does not supply. The player sees the
    // unformatted text instead of nothing, and the failure is logged exactly once.
    Ope(9);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Level {5}"});
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

}  // namespace
