// The server's player-state pushes applied to the main role through the
// router, and the position, last-position and water requests.

#include "Tervalo/PlayerData/GameMainNet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/MSG_S_C_AckAddItem.h"
#include "Tervalo/Messages/MSG_S_C_AckMoneyChange.h"
#include "Tervalo/Messages/MSG_S_C_AckRemoveItem.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/Msg_C_S_ReqGetWater.h"
#include "Tervalo/Messages/Msg_C_S_ReqMove.h"
#include "Tervalo/Messages/Msg_C_S_ReqSynLastPos.h"
#include "Tervalo/Messages/Msg_S_C_AckValueChange.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AddSecret.h"
#include "Tervalo/Messages/Msg_S_C_Ack_GetWater.h"
#include "Tervalo/Messages/Msg_S_C_Ack_NpcVisitData.h"
#include "Tervalo/Messages/Msg_S_C_MoveBaseRate.h"
#include "Tervalo/Messages/Msg_S_C_UpdateItem.h"
#include "Tervalo/Messages/Msg_S_C_UpdateItemCnt.h"
#include "Tervalo/Messages/Msg_S_C_VerifyMovePos.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/GameFlow/HubTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/PlayerData/GameMainNetDoubles.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

using mainnettest::Log;
using GS = GameMain::eGameState;

// Maps: 10 the main city, 20 an exploration map born at (3, 4), 1 a fight map.
constexpr int kCity = 10;
constexpr int kExplore = 20;
constexpr int kFight = 1;
constexpr int kNoRow = 99;
// 2030-01-01 00:00:00 in ticks, the device clock of the position reports.
constexpr std::int64_t kWallTicks = 640290528000000000;

// Builds a message on the heap and runs Init(0) before a test fills it. Tests that set no fields
// rely on what Init leaves: an untouched water reply counts as a success with a count of 0.
template <class T>
std::unique_ptr<T> Reply() {
    auto msg = std::make_unique<T>();
    msg->Init(0);
    return msg;
}

// Puts the recording role and host behind GameMainNet, a real tips queue behind the logic host,
// and small map and string tables under both. A test starts in eGame on the city map, with the
// role present, not flying and without an agent, and sets whatever it needs otherwise.
class GameMainNetTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        ResetNet();
        GameMainNet::SetHost(host);
        host->role = &role;
        tipsHost->registry[eUI_MessageTips] = &tips;
        Logic::SetHost(tipsHost);
        // The tips logic is a member of this fixture, so a cached lookup kept from an earlier test
        // would point at a destroyed object.
        LogicInstanceCaches::ResetCaches();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);

        CWorldMapCfgTableFixture maps;
        maps.Row({{"m_nMapId", "1"}, {"m_fFightTitleSize", "5"}, {"m_fTitleRow", "8"}, {"m_fTitleCol", "1.5"}});
        // The city and the exploration map share the birth point (3, 4) and differ in
        // m_nFightBack, so the birth-point test can compare the two kinds of map at the same
        // coordinates.
        maps.Row({{"m_nMapId", "10"}, {"m_nFightBack", "0"}, {"m_fBronPointX", "3"}, {"m_fBronPointY", "4"}});
        maps.Row({{"m_nMapId", "20"}, {"m_nFightBack", "5"}, {"m_fBronPointX", "3"}, {"m_fBronPointY", "4"}});
        LoadTable<CWorldMapCfgTable>(maps);
        CStringTableFixture strings;
        strings.Row({{"m_nID", "292"}, {"m_strInfo", "没有道具"}});
        // Texts with {0} get the gain put in, so a gain of 5 turns this one into "门派积分+5". Text
        // 1101 has no placeholder and serves as a bare name: its tip reads "秘银 +5".
        strings.Row({{"m_nID", "622"}, {"m_strInfo", "门派积分+{0}"}});
        strings.Row({{"m_nID", "736"}, {"m_strInfo", "背包格子+{0}"}});
        strings.Row({{"m_nID", "766"}, {"m_strInfo", "体力+{0}"}});
        strings.Row({{"m_nID", "896"}, {"m_strInfo", "没有水了"}});
        strings.Row({{"m_nID", "1101"}, {"m_strInfo", "秘银"}});
        LoadTable<CStringTable>(strings);
        Enter(GameMain::eGame, kCity);
    }
    void TearDown() override {
        ResetNet();
        HubTest::TearDown();
    }
    // These singletons outlive a test, so the reset runs both before and after each one. The last
    // call also takes back the fixed clock that the position report test installs.
    static void ResetNet() {
        GameMainNet::ResetInstance();
        UIUpdate::ResetInstance();
        LogicCommonNet::ResetInstance();
        UnManagedHelper::ResetToDefaults();
    }

    static void Enter(GS state, int mapId) {
        GameMain::GetInstance().SetGameState(state);
        GameLogicManager::GetInstance().SetCurMapID(mapId);
    }
    static GameMainNet& Net() { return GameMainNet::Instance(); }
    static bool Refresh() { return UIUpdate::Instance().NeedUpdateUI(); }
    static void ClearRefresh() { UIUpdate::Instance().NeedUpdateUI(false); }
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }
    // Clears what the checks read between cases. The message queue, the request lock, the game
    // state and the role's fields are left as they are.
    void Clear() {
        log.clear();
        tips.ClearlstTipsInfo();
        ClearRefresh();
    }
    static ListView<std::shared_ptr<MsgBase>>& Queue() { return MsgMgrInstance::GetInstance().m_lstMsg; }
    template <class T>
    static const T* Queued(int index) {
        // Gives null both past the end of the queue and for a message of another type, so one null
        // check covers both. The queue holds the message, so the pointer must not be used after
        // Queue().Clear().
        return index < Queue().Count() ? dynamic_cast<const T*>(Queue().Get(index).get()) : nullptr;
    }

    // Has to stay above role and host: members are built in this order and destroyed in reverse,
    // and both hold a reference to the log.
    Log log;
    mainnettest::RecordingRole role{log};
    std::shared_ptr<mainnettest::RecordingNetHost> host = std::make_shared<mainnettest::RecordingNetHost>(log);
    std::shared_ptr<logictest::RecordingLogicHost> tipsHost = std::make_shared<logictest::RecordingLogicHost>();
    MessageTipsLogic tips;
};

// ---- routing

TEST_F(GameMainNetTest, TheRouterReachesTheHandlerOnceInstalled) {
    auto water = Reply<Msg_S_C_Ack_GetWater>();
    // The lock shows whether the handler ran: an unhandled reply leaves it on, the installed
    // handler takes it off. The first half needs a router that has no handler for the water reply
    // yet.
    LogicCommonNet::IsLock(true);
    {
        stage::LogCapture capture;
        EXPECT_FALSE(JasonMsgRouter::Instance().ProcessJasonMsg(*water));
        EXPECT_TRUE(LogicCommonNet::IsLock()) << "no handler yet: the reply is logged as not handled";
    }
    GameMainNet::Install();
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*water));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(log, (Log{"SetWater 0 mode 0"}));
}

TEST_F(GameMainNetTest, ReceivedFramesOfPythonsStructAndJsonReachTheRole) {
    NetworkWiring::Install();
    GameMainNet::Install();
    // The expected bytes come from Python, so the layout is checked against a second writer and
    // not against the C++ encoder. Decode yields the message and ProcessMsg takes it through the
    // router to the handler, which is why both Install calls come first.
    for (const char* name : {"money_change", "verify_move_pos"}) {
        std::unique_ptr<MsgBase> msg = MsgCodec::Decode(msgtest::FromHex(msgtest::Python(std::string("frame ") + name)));
        ASSERT_NE(msg, nullptr) << name;
        EXPECT_TRUE(msg->ProcessMsg()) << name;
    }
    EXPECT_EQ(log, (Log{"SetSliver 500 mode 0 tips", "ShowGetItem 2 20 refresh -1 -1",
                        "SetPos 1.500000 4.000000 2.000000", "SavePos",
                        "ReqChangeMainRolePos GameMainNet-AckServerMovePos 1.500000 4.000000 0.000000"}));
}

TEST_F(GameMainNetTest, AnAbsentMessageIsFalseAnyOtherTrueHandledOrNot) {
    EXPECT_FALSE(Net().ProcessMsg(static_cast<MSG_S_C_AckMoneyChange*>(nullptr)));
    auto unlisted = Reply<Msg_S_C_AckValueChange>();
    // Type 9 has no setter, yet the message counts as processed: the return value says that a
    // message was there, not that something changed.
    unlisted->m_eType = 9;
    EXPECT_TRUE(Net().ProcessMsg(unlisted.get()));
    host->role = nullptr;
    auto money = Reply<MSG_S_C_AckMoneyChange>();
    EXPECT_TRUE(Net().ProcessMsg(*money)) << "nothing done without a main role";
    EXPECT_TRUE(log.empty());
}

// ---- money and values

TEST_F(GameMainNetTest, MoneySetsTheTotalAndShowsTheGainTipOnlyForAGain) {
    // The type picks the setter, which gets the total of 500 and not the change of 20. The gain
    // display needs operation 1, a change above 0 and a host that is not waiting for a server
    // result; the second, third and fourth cases each break one of these. Types 4 and 5 set
    // nothing.
    struct Case {
        int type, ope, value;
        bool showTips, waitResult;
        Log expected;
    };
    const std::string gain = "ShowGetItem 2 20 refresh -1 -1";
    const std::vector<Case> cases = {
        {2, 1, 20, true, false, {"SetSliver 500 mode 0 tips", gain}},
        {2, 2, 20, true, false, {"SetSliver 500 mode 0 tips"}},
        {2, 1, 20, true, true, {"SetSliver 500 mode 0 tips"}},
        {2, 1, 0, true, false, {"SetSliver 500 mode 0 tips"}},
        {1, 0, 20, false, false, {"SetMoney 500 mode 0 quiet"}},
        {3, 1, 20, true, false, {"SetLiLian 500 mode 0", "ShowGetItem 3 20 refresh -1 -1"}},
        {4, 1, 20, false, false, {}},
        {5, 1, 20, false, false, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        host->waitServerResult = c.waitResult;
        auto msg = Reply<MSG_S_C_AckMoneyChange>();
        msg->m_eType = c.type;
        msg->m_eOpeType = c.ope;
        msg->m_nValue = c.value;
        msg->m_nTotalValue = 500;
        msg->m_bShowTips = c.showTips;
        Net().AckMoneyChange(msg.get());
        EXPECT_EQ(log, c.expected) << "type " << c.type << " operation " << c.ope;
    }
}

// A listed type hands the total of 30 to its setter, while a tip quotes the change of 5. Type 11
// gives a tip even with the message's flag off, types 12 and 21 only with it on, and types 5 and
// 19 give none even then. Types 20 and 21 pass tips as true to their setter even when the flag is
// off. Types 4, 9, 10 and 22 do nothing.
TEST_F(GameMainNetTest, ValuesSetTheTotalAndTheirTipsFollowTheirOwnRules) {
    struct Case {
        int type;
        bool showTips;
        Log expected;
        std::vector<std::string> tips;
    };
    const std::vector<Case> cases = {
        {5, true, {"SetPrestige 30 mode 0"}, {}},
        {11, false, {"SetBagCount 30 mode 0"}, {"背包格子+5"}},
        {12, false, {"SetTP 30 mode 0"}, {}},
        {12, true, {"SetTP 30 mode 0"}, {"体力+5"}},
        {19, true, {"SetWater 30 mode 0"}, {}},
        {20, false, {"SetCartMoney 30 mode 0 tips"}, {}},
        {21, false, {"SetSecretMoney 30 mode 0 tips"}, {}},
        {21, true, {"SetSecretMoney 30 mode 0 tips"}, {"秘银 +5"}},
        {4, true, {}, {}},
        {9, true, {}, {}},
        {10, true, {}, {}},
        {22, true, {}, {}},
    };
    for (const Case& c : cases) {
        Clear();
        auto msg = Reply<Msg_S_C_AckValueChange>();
        msg->m_eType = c.type;
        msg->m_nValue = 5;
        msg->m_nTotalValue = 30;
        msg->m_bShowTips = c.showTips;
        Net().AckValueChange(msg.get());
        EXPECT_EQ(log, c.expected) << "type " << c.type;
        EXPECT_EQ(Tips(), c.tips) << "type " << c.type;
    }
}

TEST_F(GameMainNetTest, SectPointsShowTheirTipOnlyWhenTheyRise) {
    auto msg = Reply<Msg_S_C_AckValueChange>();
    msg->m_eType = 6;
    msg->m_nValue = 5;
    msg->m_nTotalValue = 30;
    // The handler compares the role's current points with the new total: 25 against 30 is a rise
    // and gives a tip, 30 against 30 is not, although the message still carries a change of 5.
    role.sectsPoints = 25;
    Net().AckValueChange(msg.get());
    EXPECT_EQ(log, (Log{"SetSectsPoints 30 mode 0"}));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"门派积分+5"}));
    Clear();
    role.sectsPoints = 30;
    Net().AckValueChange(msg.get());
    EXPECT_EQ(log, (Log{"SetSectsPoints 30 mode 0"}));
    EXPECT_TRUE(Tips().empty());
}

// ---- items

TEST_F(GameMainNetTest, AddedItemsShowTipsOutsideAFightAndADrawAndAlwaysRefresh) {
    auto msg = Reply<MSG_S_C_AckAddItem>();
    msg->m_ePackType = eType_Spoil;
    msg->m_sItem.emplace().nOnlyInt = 77;
    Net().AckAddItem(msg.get());
    EXPECT_EQ(log, (Log{"AddServerItem 77 pack 1 tips"}));
    EXPECT_TRUE(Refresh());
    Clear();
    // With this flag up the item is still added and the refresh still asked for; just the tips
    // argument turns false. The fight further down has the same effect.
    host->reqTenConSkill = true;
    Net().AckAddItem(msg.get());
    EXPECT_EQ(log, (Log{"AddServerItem 77 pack 1"}));
    EXPECT_TRUE(Refresh());
    Clear();
    host->reqTenConSkill = false;
    Enter(GameMain::eFight, kFight);
    Net().AckAddItem(msg.get());
    EXPECT_EQ(log, (Log{"AddServerItem 77 pack 1"}));
    EXPECT_TRUE(Refresh());
}

TEST_F(GameMainNetTest, RemovalGoesByOnlyIdThenByItemNumberAndAlwaysRefreshes) {
    struct Case {
        std::int64_t onlyID;
        int itemID;
        GS state;
        Log expected;
    };
    // An only id other than 0 wins even when an item number is given, 55 over 7 here. With 0 the
    // item number is used, with tips except in a fight, and with both at 0 nothing is removed,
    // though a refresh is still asked for. The map stays the city throughout, so the state alone
    // turns the tips off.
    const std::vector<Case> cases = {
        {55, 7, GameMain::eGame, {"RemoveItemByOnlyID 55 x3 pack 2"}},
        {0, 7, GameMain::eGame, {"RemoveItem 7 x3 pack 2 tips"}},
        {0, 7, GameMain::eFight, {"RemoveItem 7 x3 pack 2"}},
        {0, 0, GameMain::eGame, {}},
    };
    for (const Case& c : cases) {
        Clear();
        Enter(c.state, kCity);
        auto msg = Reply<MSG_S_C_AckRemoveItem>();
        msg->m_lOnlyID = c.onlyID;
        msg->m_nItemID = c.itemID;
        msg->m_nItemCnt = 3;
        msg->m_ePackType = eType_Shop;
        Net().AckRemoveItem(msg.get());
        EXPECT_EQ(log, c.expected) << c.onlyID << " " << c.itemID;
        EXPECT_TRUE(Refresh());
    }
}

TEST_F(GameMainNetTest, AnItemChangeReachesOnlyAHeldItem) {
    CCharItem& inBag = role.Hold(eType_Pack, 77, 1);
    auto worn = std::make_shared<CCharItem>();
    worn->nOnlyInt = 88;
    host->heroes[5].AddItem(worn);
    // Hero 0 means the main role's bag, another number a hero's worn items. The new count is 9 in
    // each call, against a bag item that starts at 1.
    auto update = [&](std::int64_t hero, std::int64_t item) {
        Clear();
        auto msg = Reply<Msg_S_C_UpdateItem>();
        msg->lHeroOnlyID = hero;
        S_CharItem& record = msg->m_sItem.emplace();
        record.nOnlyInt = item;
        record.ustItemCount = 9;
        Net().AckUpdateItem(msg.get());
    };
    update(6, 88);
    EXPECT_TRUE(log.empty() && !Refresh()) << "a hero the roster lacks";
    update(5, 77);
    EXPECT_TRUE(log.empty() && !Refresh()) << "an item the hero does not wear";
    update(0, 88);
    EXPECT_TRUE(log.empty() && !Refresh()) << "an item the bag does not hold";
    EXPECT_EQ(inBag.m_nItemCount, 1);

    // A hit changes the held object itself, so the references taken at the start see the 9. A worn
    // item also makes the host update its hero; a bag item does not.
    update(0, 77);
    EXPECT_EQ(inBag.m_nItemCount, 9);
    EXPECT_TRUE(log.empty() && Refresh());
    update(5, 88);
    EXPECT_EQ(worn->m_nItemCount, 9);
    EXPECT_EQ(log, (Log{"UpdateHero 5"}));
    EXPECT_TRUE(Refresh());
}

TEST_F(GameMainNetTest, ACountChangeSetsAHeldItemAndCreatesNone) {
    CCharItem& held = role.Hold(eType_Market, 40, 2);
    // Unlike the item push above, this one asks for a refresh even when no item matches, so the
    // check sits in the lambda for hits and misses alike.
    auto count = [&](int pack, std::int64_t onlyID) {
        ClearRefresh();
        auto msg = Reply<Msg_S_C_UpdateItemCnt>();
        msg->m_ePackType = pack;
        msg->nOnlyID = onlyID;
        msg->nNewCount = 6;
        Net().AckUpdateItemCount(msg.get());
        EXPECT_TRUE(Refresh()) << pack << " " << onlyID;
    };
    // One miss has an unknown id in the right pack, the other the right id in a pack type the role
    // does not have, where GetBagByType gives null.
    count(eType_Market, 41);
    count(eType_Pack, 40);
    EXPECT_EQ(held.m_nItemCount, 2);
    EXPECT_EQ(role.GetBagByType(eType_Market)->m_dicPackItem.Count(), 1);
    count(eType_Market, 40);
    EXPECT_EQ(held.m_nItemCount, 6);
}

TEST_F(GameMainNetTest, WithoutAMainRoleTheItemPushesChangeNothing) {
    role.Hold(eType_Pack, 77, 1);
    host->role = nullptr;
    // The refresh flag must stay down without a role, even for removal, which otherwise raises it
    // when nothing is removed. The messages are temporaries that last until the end of their
    // statement, so the raw pointers are valid while the handler runs.
    Net().AckAddItem(Reply<MSG_S_C_AckAddItem>().get());
    Net().AckRemoveItem(Reply<MSG_S_C_AckRemoveItem>().get());
    Net().AckUpdateItem(Reply<Msg_S_C_UpdateItem>().get());
    Net().AckUpdateItemCount(Reply<Msg_S_C_UpdateItemCnt>().get());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Refresh());
}

// ---- position and speed

TEST_F(GameMainNetTest, ThePositionCorrectionMovesTheRoleOnlyOnAWalkingMapInPlay) {
    struct Case {
        GS state;
        int map;
        bool flying;
        bool moves;
    };
    // Four states count as in play. The map must have a row and not be the fight map, and the role
    // must not be on a fly map; each failing case breaks a single one of these conditions.
    const std::vector<Case> cases = {
        {GameMain::eGame, kCity, false, true},
        {GameMain::eProbe, kExplore, false, true},
        {GameMain::eTreasureHouse, kCity, false, true},
        {GameMain::ePetProbe, kCity, false, true},
        {GameMain::eFight, kCity, false, false},
        {GameMain::eLoading, kCity, false, false},
        {GameMain::eGame, kFight, false, false},
        {GameMain::eGame, kNoRow, false, false},
        {GameMain::eGame, kCity, true, false},
    };
    auto msg = Reply<Msg_S_C_VerifyMovePos>();
    // The message's Y is the height: (1.5, 2, 4) becomes SetPos with x 1.5, z 4 and height 2. The
    // host's request follows the move and the save, and gets x and z in its first two places and 0
    // in the third.
    msg->fPosX = 1.5f;
    msg->fPosY = 2.0f;
    msg->fPosZ = 4.0f;
    for (const Case& c : cases) {
        log.clear();
        Enter(c.state, c.map);
        role.flyMap = c.flying;
        Net().AckServerMovePos(msg.get());
        const Log moved = {"SetPos 1.500000 4.000000 2.000000", "SavePos",
                           "ReqChangeMainRolePos GameMainNet-AckServerMovePos 1.500000 4.000000 0.000000"};
        EXPECT_EQ(log, c.moves ? moved : Log{}) << "state " << c.state << " map " << c.map;
    }
}

TEST_F(GameMainNetTest, TheBaseMoveSpeedReachesTheAgentWhenThereIsOne) {
    // The speed is kept in CommonXML in both cases and goes to the agent if one exists. The
    // numbers used have exact float values, so plain equality works.
    auto msg = Reply<Msg_S_C_MoveBaseRate>();
    msg->fMoveBase = 6.5f;
    Net().AckMoveBaseRate(msg.get());
    EXPECT_EQ(CommonXML::Instance().m_fRoleMoveSpeed, 6.5f);
    EXPECT_FALSE(role.HasNav()) << "no agent is made";
    role.navSpeed = 3.0f;
    msg->fMoveBase = 7.25f;
    Net().AckMoveBaseRate(msg.get());
    EXPECT_EQ(CommonXML::Instance().m_fRoleMoveSpeed, 7.25f);
    EXPECT_EQ(role.navSpeed, 7.25f);
}

// ---- the replies that release the request lock

TEST_F(GameMainNetTest, WaterSetsOnSuccessTipsOnTwoFailuresAndAlwaysUnlocks) {
    struct Case {
        int result;
        Log expected;
        std::vector<std::string> tips;
    };
    // Result 0 sets the count, 1 and 4 give the texts of rows 292 and 896, and 2 is a failure
    // without a tip. The count of 12 is filled in for failures too, so the result alone keeps it
    // from being applied.
    const std::vector<Case> cases = {
        {0, {"SetWater 12 mode 0"}, {}},
        {1, {}, {"没有道具"}},
        {4, {}, {"没有水了"}},
        {2, {}, {}},
    };
    for (const Case& c : cases) {
        Clear();
        LogicCommonNet::IsLock(true);
        auto msg = Reply<Msg_S_C_Ack_GetWater>();
        msg->nResult = c.result;
        msg->nCount = 12;
        Net().AckGetWater(msg.get());
        EXPECT_EQ(log, c.expected) << c.result;
        EXPECT_EQ(Tips(), c.tips) << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.result;
    }
}

TEST_F(GameMainNetTest, VisitDataAndSecretsApplyOnlyOnSuccessAndAlwaysUnlock) {
    auto visit = Reply<Msg_S_C_Ack_NpcVisitData>();
    visit->m_visitData.emplace();
    auto secret = Reply<Msg_S_C_Ack_AddSecret>();
    secret->sSkillSecret.emplace();
    const auto run = [&](int result) {
        log.clear();
        visit->m_nResult = result;
        secret->nResult = result;
        LogicCommonNet::IsLock(true);
        Net().AckNpcVisitData(visit.get());
        EXPECT_FALSE(LogicCommonNet::IsLock());
        // The first handler has already released the lock, so it is taken again; one lock for both
        // calls would hide a second handler that leaves it on.
        LogicCommonNet::IsLock(true);
        Net().AckAddSecret(secret.get());
        EXPECT_FALSE(LogicCommonNet::IsLock());
    };
    run(0);
    EXPECT_EQ(log, (Log{"SetNpcVisitData", "RefreshNpcVisit", "AddServerSkillSecret tips"}));
    run(3);
    EXPECT_TRUE(log.empty());

    LogicCommonNet::IsLock(true);
    // The unlock has to happen on the null path too, or the lock would stay on with no reply left
    // to release it.
    Net().AckGetWater(nullptr);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "an absent water reply";
    LogicCommonNet::IsLock(true);
    Net().AckNpcVisitData(nullptr);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "an absent visit reply";
    LogicCommonNet::IsLock(true);
    Net().AckAddSecret(nullptr);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "an absent secret reply";
}

TEST_F(GameMainNetTest, ARecordMissingFromASuccessIsLoggedAndAppliesNothing) {
    stage::LogCapture capture;
    // The result is left as Init set it, which the handlers take as success, so they get as far as
    // the absent record. They then log an error and make no call on the role or the host.
    Net().AckNpcVisitData(Reply<Msg_S_C_Ack_NpcVisitData>().get());
    Net().AckAddSecret(Reply<Msg_S_C_Ack_AddSecret>().get());
    Net().AckAddItem(Reply<MSG_S_C_AckAddItem>().get());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "GameMainNet.AckNpcVisitData: the reply has no visit record"));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "GameMainNet.AckAddSecret: the reply has no secret record"));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "GameMainNet.AckAddItem: the reply has no item record"));
}

// ---- the requests

TEST_F(GameMainNetTest, ThePositionReportIsTheFrameOfPythonsStruct) {
    // The frame is compared byte for byte, so what feeds it is pinned first: device ticks, server
    // time, frame clock, map, position and speed.
    UnManagedHelper::SetLocalTicksSource([] { return kWallTicks; });
    ASSERT_TRUE(CServerTime::Instance().OnAckServerTime("Sun Feb 29 23:58:30 2032", 1700000000000));
    stage::FrameClock::GetInstance().Advance(0.25);
    Enter(GameMain::eProbe, kExplore);
    // Must differ from the birth point (3, 4) in x or z, or no report would be queued on this map.
    role.pos = stage::Vector3{4.0f, 2.5f, 4.0f};
    role.navSpeed = 3.5f;
    // In UTF-8 the 63 letters put the three bytes of 中 at offsets 63 to 65, across the 64-byte
    // mark, with more letters behind it, so the frame shows how the text field treats a character
    // lying there.
    Net().SendReqMovePos(true, std::string(63, 'a') + "中bbbb");
    const auto* move = Queued<Msg_C_S_ReqMove>(0);
    ASSERT_NE(move, nullptr);
    Msg_C_S_ReqMove copy = *move;
    std::vector<std::uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(copy, frame));
    EXPECT_EQ(msgtest::Hex(frame), msgtest::Python("frame position_report"));
}

TEST_F(GameMainNetTest, ThePositionReportSkipsTheBirthPointAndMapsItDoesNotReport) {
    struct Case {
        int map;
        stage::Vector3 pos;
        bool sent;
    };
    // At the birth point, x 3 and z 4, the exploration map sends nothing; the height of 9 plays no
    // part, and a step in x or z is enough to send. The city reports even from that point. The
    // fight map and a map without a row send nothing.
    const std::vector<Case> cases = {
        {kExplore, {3.0f, 9.0f, 4.0f}, false},
        {kExplore, {4.0f, 9.0f, 4.0f}, true},
        {kExplore, {3.0f, 9.0f, 5.0f}, true},
        {kCity, {3.0f, 9.0f, 4.0f}, true},
        {kFight, {0.0f, 0.0f, 0.0f}, false},
        {kNoRow, {0.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        Queue().Clear();
        Enter(GameMain::eProbe, c.map);
        role.pos = c.pos;
        Net().SendReqMovePos(false, "OnMsgAckFlyBuild");
        ASSERT_EQ(Queue().Count(), c.sent ? 1 : 0) << "map " << c.map << " x " << c.pos.x << " z " << c.pos.z;
        if (!c.sent) continue;
        const auto* move = Queued<Msg_C_S_ReqMove>(0);
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->nMapID, c.map);
        // The recording role answers -1 for the speed when it has no agent, so this 0 comes from
        // the request and not from the role.
        EXPECT_EQ(move->fSpeed, 0.0f) << "no agent";
        EXPECT_FALSE(move->bMove);
        EXPECT_EQ(move->m_szInfo, "OnMsgAckFlyBuild");
    }
}

TEST_F(GameMainNetTest, TheWalkingReportGoesOutOnlyInPlayAndNotAfterAFlyMapJump) {
    struct Case {
        GS state;
        bool flyStop, flying, hasRole;
        bool sent;
    };
    // In play means the same four states as for the position correction. The last three cases keep
    // such a state and fail on one other condition each: FlyStopMove being true, a fly map, no
    // main role.
    const std::vector<Case> cases = {
        {GameMain::eGame, false, false, true, true},
        {GameMain::eProbe, false, false, true, true},
        {GameMain::eTreasureHouse, false, false, true, true},
        {GameMain::ePetProbe, false, false, true, true},
        {GameMain::eFight, false, false, true, false},
        {GameMain::eArena, false, false, true, false},
        {GameMain::eGame, true, false, true, false},
        {GameMain::eGame, false, true, true, false},
        {GameMain::eGame, false, false, false, false},
    };
    for (const Case& c : cases) {
        Queue().Clear();
        Enter(c.state, kCity);
        role.flyStop = c.flyStop;
        role.flyMap = c.flying;
        host->role = c.hasRole ? &role : nullptr;
        Net().ReqSynCharPos(true);
        ASSERT_EQ(Queue().Count(), c.sent ? 1 : 0) << "state " << c.state;
        if (c.sent) {
            EXPECT_EQ(Queued<Msg_C_S_ReqMove>(0)->m_szInfo, "");
        }
    }
}

TEST_F(GameMainNetTest, LastPositionAndWaterRequestsNeedAMainRole) {
    // Three different numbers, so swapped axes would show; this request sends them in the vector's
    // own order.
    role.lastPos = stage::Vector3{1.0f, 2.0f, 3.0f};
    Net().ReqSynCharLastPos();
    Net().ReqGetWater(8);
    ASSERT_EQ(Queue().Count(), 2);
    const auto* last = Queued<Msg_C_S_ReqSynLastPos>(0);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->fPosX, 1.0f);
    EXPECT_EQ(last->fPosY, 2.0f);
    EXPECT_EQ(last->fPosZ, 3.0f);
    const auto* water = Queued<Msg_C_S_ReqGetWater>(1);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->nCount, 8);

    Queue().Clear();
    host->role = nullptr;
    Net().ReqSynCharLastPos();
    Net().ReqGetWater(8);
    EXPECT_EQ(Queue().Count(), 0);
}

}  // namespace
