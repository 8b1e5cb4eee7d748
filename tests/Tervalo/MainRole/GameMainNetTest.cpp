// The server's player-state pushes applied to the game's main role (the
// player manager's master, through its net view) via the router, and the
// position, last-position and water requests.

#include "Tervalo/MainRole/GameMainNet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/nav/PathFollower.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleNetRole.h"
#include "Tervalo/Messages/MSG_S_C_AckAddItem.h"
#include "Tervalo/Messages/MSG_S_C_AckMoneyChange.h"
#include "Tervalo/Messages/MSG_S_C_AckRemoveItem.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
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
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CNpcVisitData.h"
#include "Tervalo/PlayerData/CSkillSecret.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "TervaloUtil/Tables/enumPartId.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Creatures/CreatureTestSupport.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"
#include "tests/Tervalo/GameFlow/HubTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

using GS = GameMain::eGameState;
using Tips = std::vector<std::string>;

// Maps: 10 the main city, 20 an exploration map, both born at (3, 4), 1 a fight map.
constexpr int kCity = 10;
constexpr int kExplore = 20;
constexpr int kFight = 1;
// LoadMaps gives this number no row, so it stands for a map the table doesn't know.
constexpr int kNoRow = 99;
// An item of the bag (the table's "Herb") and an equipment piece.
constexpr int kHerb = 1001;
constexpr int kAxe = 2001;
// 2030-01-01 00:00:00 in ticks, the device clock of the position reports.
constexpr std::int64_t kWallTicks = 640290528000000000;

// Both fixtures load these rows. The birth point (3, 4) of maps 10 and 20 is also used as a role
// position in the report test, so the two have to change together.
void LoadMaps() {
    CWorldMapCfgTableFixture maps;
    maps.Row({{"m_nMapId", "1"}, {"m_fFightTitleSize", "5"}, {"m_fTitleRow", "8"}, {"m_fTitleCol", "1.5"}});
    maps.Row({{"m_nMapId", "10"}, {"m_nFightBack", "0"}, {"m_fBronPointX", "3"}, {"m_fBronPointY", "4"}});
    maps.Row({{"m_nMapId", "20"}, {"m_nFightBack", "5"}, {"m_fBronPointX", "3"}, {"m_fBronPointY", "4"}});
    flowtest::LoadTable<CWorldMapCfgTable>(maps);
}

// Makes a message with Init already run, so the fields a test sets afterwards stand. The caller
// owns it and has to keep it alive during the handler call, which gets a plain pointer or
// reference.
template <class T>
std::unique_ptr<T> Reply() {
    auto msg = std::make_unique<T>();
    msg->Init(0);
    return msg;
}

// Runs the handlers against a role that has its data but no model. It holds the role, three
// screens the handlers look up, and the tables for names and tips; results are read from the role,
// the tip queue, the refresh mark and the queue of outgoing messages.
class GameMainNetTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        ResetNet();
        role = mainroletest::MasterWithData();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a null role; TearDown still runs.
        ASSERT_NE(role, nullptr);
        // The registry takes the addresses of members of this fixture, which are new for every
        // test. That is why the caches are reset after the host is installed: a pointer kept from
        // an earlier test would point to a destroyed screen.
        tipsHost->registry[eUI_MessageTips] = &tips;
        tipsHost->registry[eUI_DoneBattle] = &done;
        tipsHost->registry[eUI_TenConSkill] = &draw;
        logictest::Install(tipsHost);
        LogicInstanceCaches::ResetCaches();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        // The water counts used in these tests, 12 at the highest, stay well below this maximum.
        CommonXML::Instance().m_nWaterMax = 1000;

        LoadMaps();
        // The handlers build their tips from these rows, so the expected texts below are these
        // with the number put in: row 736 with 5 gives "背包格子+5".
        CStringTableFixture strings;
        strings.Row({{"m_nID", "255"}, {"m_strInfo", "gain {0} x{1}"}});
        strings.Row({{"m_nID", "292"}, {"m_strInfo", "没有道具"}});
        strings.Row({{"m_nID", "622"}, {"m_strInfo", "门派积分+{0}"}});
        strings.Row({{"m_nID", "736"}, {"m_strInfo", "背包格子+{0}"}});
        strings.Row({{"m_nID", "766"}, {"m_strInfo", "体力+{0}"}});
        strings.Row({{"m_nID", "896"}, {"m_strInfo", "没有水了"}});
        strings.Row({{"m_nID", "1101"}, {"m_strInfo", "秘银"}});
        LoadTable<CStringTable>(strings);
        CItemTableFixture items;
        // Rows 1 to 3 supply the names in the money tips and match the money types: a change of
        // type 2 reads "Silver+20" and one of type 3 "LiLian+20".
        items.Row({{"m_nID", "1"}, {"m_strName", "Gold"}, {"m_strType", "Gold"}});
        items.Row({{"m_nID", "2"}, {"m_strName", "Silver"}, {"m_strType", "Gold"}});
        items.Row({{"m_nID", "3"}, {"m_strName", "LiLian"}, {"m_strType", "Gold"}});
        items.Row({{"m_nID", "1001"}, {"m_strName", "Herb"}, {"m_strType", "Prop"}});
        items.Row({{"m_nID", "2001"}, {"m_strName", "Axe"}, {"m_strType", "Equip"}});
        LoadTable<CItemTable>(items);
        Enter(GameMain::eGame, kCity);
        // Comes last so that whatever the set-up steps left behind is dropped: a test starts with
        // no tips, no refresh mark and an empty message queue.
        Clear();
    }
    void TearDown() override {
        // The fixture's own pointer goes before the player manager's, and both before the data
        // block factory is reset.
        role.reset();
        mainroletest::Forget();
        ResetNet();
        DataBlockFactoryManager::ResetInstance();
        HubTest::TearDown();
    }
    // Run at both ends of a test, so a refresh mark, a request lock or a replaced tick source
    // doesn't pass from one test to another.
    static void ResetNet() {
        GameMainNet::ResetInstance();
        UIUpdate::ResetInstance();
        LogicCommonNet::ResetInstance();
        UnManagedHelper::ResetToDefaults();
    }

    static void Enter(GS state, int mapId) {
        GameMain::GetInstance().SetGameState(state);
        GameState::GetInstance().SetCurMapID(mapId);
    }
    static GameMainNet& Net() { return GameMainNet::Instance(); }
    // The call without an argument reads the mark and the one with a bool sets it. A test has to
    // clear the mark before a handler call if it wants to know that this call raised it.
    static bool Refresh() { return UIUpdate::Instance().NeedUpdateUI(); }
    static void ClearRefresh() { UIUpdate::Instance().NeedUpdateUI(false); }
    Tips Shown() const { return {tips.Queue().begin(), tips.Queue().end()}; }
    void Clear() {
        tips.ClearlstTipsInfo();
        ClearRefresh();
        Queue().Clear();
    }
    static ListView<std::shared_ptr<MsgBase>>& Queue() { return MsgMgrInstance::GetInstance().m_lstMsg; }
    template <class T>
    static const T* Queued(int index) {
        // Null means either that there is no such entry or that it is a message of another type,
        // so one null check in a test covers both.
        return index < Queue().Count() ? dynamic_cast<const T*>(Queue().Get(index).get()) : nullptr;
    }
    // The position log requests (205) queued, as "text x y".
    static std::vector<std::string> PositionLogs() {
        // Other messages in the queue are passed over. std::to_string writes six decimals, hence
        // "1.500000" in the expected texts.
        std::vector<std::string> logs;
        for (int i = 0; i < Queue().Count(); ++i) {
            if (const auto* log = dynamic_cast<const Msg_C_S_ReqChangeMainRolePos*>(Queue().Get(i).get())) {
                logs.push_back(std::string(log->strInfo) + " " + std::to_string(log->fPosX) + " " +
                               std::to_string(log->fPosY));
            }
        }
        return logs;
    }
    // An item held in the role's pack of that type.
    CCharItem& Hold(ePackType eType, std::int32_t nItemID, std::int64_t lOnlyID, std::int32_t nCount) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = nItemID;
        item->nOnlyInt = lOnlyID;
        item->m_nItemCount = nCount;
        role->GetBagByType(eType)->AddItem(item);
        // The item is looked up again by its only id, so the reference is to what the pack holds
        // and later changes show through it. The id must be new to the pack and the add must have
        // worked.
        return *role->GetBagByType(eType)->GetItemByOnlyeID(lOnlyID);
    }
    CCharItem* Held(ePackType eType, std::int64_t lOnlyID) const {
        // Null when the pack has no item with that only id, which the tests use as proof of
        // removal.
        return role->GetBagByType(eType)->GetItemByOnlyeID(lOnlyID);
    }
    // The money kinds' totals: gold, silver and experience.
    std::vector<std::int64_t> Money() const {
        // The order is the same as in the expected lists of the money test, so {0, 500, 0} means
        // 500 silver.
        return {role->GetMoney(), role->GetSliver(), role->GetLiLianExp()};
    }
    // Takes the role from the player manager while the fixture's pointer keeps the object alive.
    // Tests can therefore still read the old role and see that a handler left it alone.
    static void NoMainRole() { mainroletest::Forget(); }
    // The role as the handlers find it; null after NoMainRole.
    static IGameMainNetRole* View() { return MainRoleNetRole::Master(); }

    std::shared_ptr<CMainRole> role;
    std::shared_ptr<logictest::ScreenRows> tipsHost = std::make_shared<logictest::ScreenRows>();
    MessageTipsLogic tips;
    // The battle-result screen, waiting for the fight's result or not.
    DoneBattleLogic done;
    // The ten-draw screen, waiting for a draw's answer or not.
    TenConSkillLogic draw;
};

// ---- routing

TEST_F(GameMainNetTest, TheRouterReachesTheHandlerOnceInstalled) {
    auto water = Reply<Msg_S_C_Ack_GetWater>();
    water->nCount = 7;
    // The lock is set by hand so that its release shows whether the handler ran.
    LogicCommonNet::IsLock(true);
    {
        stage::LogCapture capture;
        // The message itself is fine, but nothing is registered for it yet, so the router answers
        // false and the role keeps 0 water.
        EXPECT_FALSE(JasonMsgRouter::Instance().ProcessJasonMsg(*water));
        EXPECT_TRUE(LogicCommonNet::IsLock()) << "no handler yet: the reply is logged as not handled";
        EXPECT_EQ(role->GetWater(), 0);
    }
    GameMainNet::Install();
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*water));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(role->GetWater(), 7);
}

TEST_F(GameMainNetTest, ReceivedFramesOfPythonsStructAndJsonReachTheRole) {
    NetworkWiring::Install();
    GameMainNet::Install();
    // The position log is sent only with this switch on, and the last check below needs it.
    role->IsOpenRolePosLog(true);
    for (const char* name : {"money_change", "verify_move_pos"}) {
        // The bytes are packed by Python and not by this program's own encoder, so an error shared
        // by encoder and decoder can't hide. Decoding gives the message, and ProcessMsg takes it
        // through the router to the handler.
        std::unique_ptr<MsgBase> msg = MsgCodec::Decode(msgtest::FromHex(msgtest::Python(std::string("frame ") + name)));
        ASSERT_NE(msg, nullptr) << name;
        EXPECT_TRUE(msg->ProcessMsg()) << name;
    }
    EXPECT_EQ(role->GetSliver(), 500);
    EXPECT_EQ(Shown(), (Tips{"Silver+20"}));
    // Two of the three coordinates are logged, those of the ground; the height is left out.
    EXPECT_EQ(PositionLogs(), (std::vector<std::string>{"GameMainNet-AckServerMovePos 1.500000 4.000000"}));
}

TEST_F(GameMainNetTest, AnAbsentMessageIsFalseAnyOtherTrueHandledOrNot) {
    // The cast picks the overload, as a bare nullptr would fit more than one message type.
    EXPECT_FALSE(Net().ProcessMsg(static_cast<MSG_S_C_AckMoneyChange*>(nullptr)));
    auto unlisted = Reply<Msg_S_C_AckValueChange>();
    unlisted->m_eType = 9;
    unlisted->m_nTotalValue = 30;
    EXPECT_TRUE(Net().ProcessMsg(unlisted.get()));
    EXPECT_FALSE(Refresh()) << "an unlisted value changes nothing";
    NoMainRole();
    auto money = Reply<MSG_S_C_AckMoneyChange>();
    money->m_eType = 2;
    money->m_nTotalValue = 500;
    // True tells that a message was there, not that it changed something: with no main role the
    // value goes nowhere and no refresh is asked for.
    EXPECT_TRUE(Net().ProcessMsg(*money)) << "nothing done without a main role";
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(Refresh());
}

TEST_F(GameMainNetTest, WithoutAMainRoleMoneyShowsNoGainTip) {
    NoMainRole();
    auto money = Reply<MSG_S_C_AckMoneyChange>();
    money->m_eType = 2;
    money->m_nTotalValue = 500;
    money->m_nValue = 20;
    money->m_bShowTips = true;
    Net().AckMoneyChange(money.get());
    // The old role is still reachable through the fixture, and its silver shows that the push
    // didn't get to it.
    EXPECT_EQ(role->GetSliver(), 0);
    EXPECT_TRUE(Shown().empty());
}

// ---- money and values

TEST_F(GameMainNetTest, MoneySetsTheTotalAndShowsTheGainTipOnlyForAGain) {
    struct Case {
        int type, ope, value;
        bool showTips, waitResult;
        std::vector<std::int64_t> money;
        Tips tips;
    };
    // A tip needs the show flag, operation 1, a change above zero and no battle result being
    // waited for. The second to fourth rows each break one of these conditions, and the total is
    // still set in all three.
    const std::vector<Case> cases = {
        {2, 1, 20, true, false, {0, 500, 0}, {"Silver+20"}},
        {2, 2, 20, true, false, {0, 500, 0}, {}},
        {2, 1, 20, true, true, {0, 500, 0}, {}},
        {2, 1, 0, true, false, {0, 500, 0}, {}},
        {1, 0, 20, false, false, {500, 0, 0}, {}},
        {3, 1, 20, true, false, {0, 0, 500}, {"LiLian+20"}},
        {4, 1, 20, false, false, {0, 0, 0}, {}},
        {5, 1, 20, false, false, {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        Clear();
        // All three kinds go back to zero, so a total written to the wrong kind shows up in the
        // comparison.
        for (enumCharAttr kind : {eCharAttr_Money, eCharAttr_Sliver, eCharAttr_Exp}) role->SetCharAttr(kind, 0);
        done.m_bWaitServerResult = c.waitResult;
        auto msg = Reply<MSG_S_C_AckMoneyChange>();
        msg->m_eType = c.type;
        msg->m_eOpeType = c.ope;
        msg->m_nValue = c.value;
        // The total differs from the change on purpose: silver ends at 500 and not at 20, because
        // the server's total is stored and not added up here, while the tip shows the change.
        msg->m_nTotalValue = 500;
        msg->m_bShowTips = c.showTips;
        Net().AckMoneyChange(msg.get());
        EXPECT_EQ(Money(), c.money) << "type " << c.type << " operation " << c.ope;
        EXPECT_EQ(Shown(), c.tips) << "type " << c.type << " operation " << c.ope;
    }
}

TEST_F(GameMainNetTest, ValuesSetTheTotalAndTheirTipsFollowTheirOwnRules) {
    // Every kind listed is checked after every push. Money is not among them, so it can serve in
    // the cases as the mark for "no kind changes".
    const std::vector<enumCharAttr> kinds = {
        eCharAttr_Prestige, eCharAttr_SumPoints, eCharAttr_GoodEvil, eCharAttr_BagCount, eCharAttr_TP,
        eCharAttr_Luck,     eCharAttr_Charm,     eCharAttr_Spirit,   eCharAttr_Knowledge, eCharAttr_Wisdom,
        eCharAttr_Wine,     eCharAttr_Water,     eCharAttr_CartMoney, eCharAttr_SecretMoney};
    struct Case {
        int type;
        bool showTips;
        enumCharAttr kind;  // the one that takes the total; eCharAttr_Money for none
        Tips tips;
    };
    // The tips follow three rules: type 11 shows one even without the flag, types 12 and 21 need
    // the flag, and the others here show none even with it.
    const std::vector<Case> cases = {
        {5, true, eCharAttr_Prestige, {}},
        {7, true, eCharAttr_SumPoints, {}},
        {8, true, eCharAttr_GoodEvil, {}},
        {11, false, eCharAttr_BagCount, {"背包格子+5"}},
        {12, false, eCharAttr_TP, {}},
        {12, true, eCharAttr_TP, {"体力+5"}},
        {13, true, eCharAttr_Luck, {}},
        {14, true, eCharAttr_Charm, {}},
        {15, true, eCharAttr_Spirit, {}},
        {16, true, eCharAttr_Knowledge, {}},
        {17, true, eCharAttr_Wisdom, {}},
        {18, true, eCharAttr_Wine, {}},
        {19, true, eCharAttr_Water, {}},
        {20, false, eCharAttr_CartMoney, {}},
        {21, false, eCharAttr_SecretMoney, {}},
        {21, true, eCharAttr_SecretMoney, {"秘银 +5"}},
        {4, true, eCharAttr_Money, {}},
        {9, true, eCharAttr_Money, {}},
        {10, true, eCharAttr_Money, {}},
        {22, true, eCharAttr_Money, {}},
    };
    for (const Case& c : cases) {
        Clear();
        for (enumCharAttr kind : kinds) role->SetCharAttr(kind, 0);
        auto msg = Reply<Msg_S_C_AckValueChange>();
        msg->m_eType = c.type;
        msg->m_nValue = 5;
        msg->m_nTotalValue = 30;
        msg->m_bShowTips = c.showTips;
        Net().AckValueChange(msg.get());
        for (enumCharAttr kind : kinds) {
            // One kind has to hold 30 and the rest 0. A row marked with eCharAttr_Money matches no
            // kind in the list, so there all of them must stay at 0.
            EXPECT_EQ(role->GetCharAttr(kind), kind == c.kind ? 30 : 0) << "type " << c.type << " kind " << kind;
        }
        EXPECT_EQ(Shown(), c.tips) << "type " << c.type;
    }
}

TEST_F(GameMainNetTest, TheSecretMoneyTakesTheWholeSixtyFourBitTotal) {
    auto msg = Reply<Msg_S_C_AckValueChange>();
    msg->m_eType = 21;
    // The low 32 bits of this number are all zero, so a total cut to 32 bits on its way would
    // arrive as 0.
    msg->m_nTotalValue = std::int64_t{1} << 40;
    Net().AckValueChange(msg.get());
    EXPECT_EQ(role->GetCharAttr(eCharAttr_SecretMoney), std::int64_t{1} << 40);
}

TEST_F(GameMainNetTest, SectPointsShowTheirTipOnlyWhenTheyRise) {
    auto msg = Reply<Msg_S_C_AckValueChange>();
    msg->m_eType = 6;
    msg->m_nValue = 5;
    msg->m_nTotalValue = 30;
    // The role starts at 25 and the push brings 30, so the points rise and the tip appears. The
    // old total has to be compared before the new one is stored.
    role->SetSectsPoints(25, SKW_SET);
    Net().AckValueChange(msg.get());
    EXPECT_EQ(role->GetSectsPoints(), 30);
    EXPECT_EQ(Shown(), (Tips{"门派积分+5"}));
    Clear();
    // The same message again still carries a change of 5, but the total stays at 30. The rise of
    // the total decides, not the change in the message.
    Net().AckValueChange(msg.get());
    EXPECT_EQ(role->GetSectsPoints(), 30);
    EXPECT_TRUE(Shown().empty()) << "no rise from 30";
}

// ---- items

TEST_F(GameMainNetTest, AddedItemsShowTipsOutsideAFightAndADrawAndAlwaysRefresh) {
    auto add = [&](std::int64_t onlyID) {
        Clear();
        // The bag is emptied so that the item found afterwards can have come only from this push.
        role->GetBag()->Clear();
        auto msg = Reply<MSG_S_C_AckAddItem>();
        msg->m_ePackType = eType_Pack;
        S_CharItem& record = msg->m_sItem.emplace();
        record.ustItemID = kHerb;
        record.ustItemCount = 2;
        record.nOnlyInt = onlyID;
        Net().AckAddItem(msg.get());
        // Inside a lambda a failed ASSERT leaves just the lambda, and the test goes on with the
        // next step.
        ASSERT_NE(Held(eType_Pack, onlyID), nullptr) << onlyID;
        EXPECT_EQ(Held(eType_Pack, onlyID)->m_nItemCount, 2);
        EXPECT_TRUE(Refresh());
    };
    add(77);
    ASSERT_EQ(Shown().size(), 1u);
    // The name in the tip is coloured, so the check looks for its end, the closing mark and the
    // count, and leaves the colour number open.
    EXPECT_NE(Shown()[0].find("Herb[-] x2"), std::string::npos) << Shown()[0];
    // The item is stored and the refresh asked for as before; the wait for the draw holds back the
    // tip alone.
    draw.IsReqTenConSkill(true);
    add(78);
    EXPECT_TRUE(Shown().empty()) << "a ten-draw waits for its answer";
    draw.IsReqTenConSkill(false);
    Enter(GameMain::eFight, kFight);
    add(79);
    EXPECT_TRUE(Shown().empty()) << "in a fight";
}

TEST_F(GameMainNetTest, RemovalGoesByOnlyIdThenByItemNumberAndAlwaysRefreshes) {
    // byOnlyID tells whether the axe with only id 55 should be gone, and stackLeft how many of the
    // five herbs should remain. Most rows take the default count of 3, so a hit leaves 5 - 3 = 2.
    struct Case {
        std::int64_t onlyID;
        int itemID;
        GS state;
        bool byOnlyID;
        int stackLeft;
        int count = 3;
    };
    // The first row names the axe by only id and the herb by number, and just the axe goes: the
    // only id wins. With an only id of 0 the item number is used, and with both 0 nothing is
    // removed.
    const std::vector<Case> cases = {
        {55, kHerb, GameMain::eGame, true, 5},
        {0, kHerb, GameMain::eGame, false, 2},
        {0, kHerb, GameMain::eFight, false, 2},
        {0, 0, GameMain::eGame, false, 5},
        // Read whole: an id 65536 above the herb's names no item, and a
        // count below 1 takes nothing.
        {0, kHerb + 65536, GameMain::eGame, false, 5},
        {0, kHerb, GameMain::eGame, false, 5, -1},
        {0, kHerb, GameMain::eGame, false, 5, 0},
        {0, kHerb, GameMain::eGame, false, 5, -65533},
    };
    for (const Case& c : cases) {
        Clear();
        // The same two only ids are put in for each row, so what the row before left behind has to
        // go first.
        role->GetBagByType(eType_Shop)->Clear();
        Hold(eType_Shop, kAxe, 55, 1);
        Hold(eType_Shop, kHerb, 56, 5);
        Enter(c.state, kCity);
        auto msg = Reply<MSG_S_C_AckRemoveItem>();
        msg->m_lOnlyID = c.onlyID;
        msg->m_nItemID = c.itemID;
        msg->m_nItemCnt = c.count;
        msg->m_ePackType = eType_Shop;
        Net().AckRemoveItem(msg.get());
        EXPECT_EQ(Held(eType_Shop, 55) == nullptr, c.byOnlyID) << c.onlyID << " " << c.itemID;
        ASSERT_NE(Held(eType_Shop, 56), nullptr);
        EXPECT_EQ(Held(eType_Shop, 56)->m_nItemCount, c.stackLeft) << c.onlyID << " " << c.itemID;
        EXPECT_TRUE(Refresh());
    }
}

TEST_F(GameMainNetTest, AnItemChangeReachesOnlyAHeldItem) {
    CCharItem& inBag = Hold(eType_Pack, kHerb, 77, 1);
    const S_Hero record = rostertest::Record(5);
    GameHeroMgr::Instance().AddHero(&record, record.bState);
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(5, false);
    ASSERT_NE(hero, nullptr);
    // Wearing the axe takes it out of the bag, so from here only id 88 is found on the hero and no
    // longer in the pack.
    ASSERT_TRUE(hero->AddEquip(eWeaponItemPart, &Hold(eType_Pack, kAxe, 88, 1)));
    ASSERT_NE(hero->GetEquipByOnlyID(88), nullptr);
    // A hero id of 0 addresses the bag, and another value the hero of that id. Clear runs first,
    // so the refresh mark read afterwards belongs to this one push.
    auto update = [&](std::int64_t heroID, std::int64_t item) {
        Clear();
        auto msg = Reply<Msg_S_C_UpdateItem>();
        msg->lHeroOnlyID = heroID;
        S_CharItem& changed = msg->m_sItem.emplace();
        changed.ustItemID = item == 88 ? kAxe : kHerb;
        changed.nOnlyInt = item;
        changed.ustItemCount = 9;
        Net().AckUpdateItem(msg.get());
    };
    update(6, 88);
    EXPECT_FALSE(Refresh()) << "a hero the roster lacks";
    update(5, 77);
    EXPECT_FALSE(Refresh()) << "an item the hero does not wear";
    ASSERT_EQ(Held(eType_Pack, 88), nullptr) << "the worn piece left the bag";
    update(0, 88);
    EXPECT_FALSE(Refresh()) << "an item the bag does not hold";
    // The three misses all carried a count of 9, so counts still at 1 show that none of them
    // reached an item by another way.
    EXPECT_EQ(inBag.m_nItemCount, 1);
    EXPECT_EQ(hero->GetEquipByOnlyID(88)->m_nItemCount, 1);

    update(0, 77);
    EXPECT_EQ(inBag.m_nItemCount, 9);
    EXPECT_TRUE(Refresh());
    update(5, 88);
    EXPECT_EQ(hero->GetEquipByOnlyID(88)->m_nItemCount, 9);
    EXPECT_TRUE(Refresh());
}

TEST_F(GameMainNetTest, ACountChangeSetsAHeldItemAndCreatesNone) {
    CCharItem& held = Hold(eType_Market, kHerb, 40, 2);
    auto count = [&](int pack, std::int64_t onlyID) {
        ClearRefresh();
        auto msg = Reply<Msg_S_C_UpdateItemCnt>();
        msg->m_ePackType = pack;
        msg->nOnlyID = onlyID;
        msg->nNewCount = 6;
        Net().AckUpdateItemCount(msg.get());
        // The refresh is asked for even when no item matched, which differs from a change of the
        // whole item, where a miss leaves the mark down.
        EXPECT_TRUE(Refresh()) << pack << " " << onlyID;
    };
    // First the right pack with a wrong id, then the right id in a wrong pack. Both parts have to
    // match before a count changes.
    count(eType_Market, 41);
    count(eType_Pack, 40);
    EXPECT_EQ(held.m_nItemCount, 2);
    EXPECT_EQ(role->GetBagByType(eType_Market)->m_dicPackItem.Count(), 1);
    EXPECT_EQ(role->GetBag()->m_dicPackItem.Count(), 0);
    count(eType_Market, 40);
    EXPECT_EQ(held.m_nItemCount, 6);
}

TEST_F(GameMainNetTest, WithoutAMainRoleTheItemPushesChangeNothing) {
    NoMainRole();
    auto add = Reply<MSG_S_C_AckAddItem>();
    // The record is filled in, so the missing role is the one reason the item isn't added. The
    // other three messages stay as Init left them.
    add->m_sItem.emplace().nOnlyInt = 77;
    Net().AckAddItem(add.get());
    Net().AckRemoveItem(Reply<MSG_S_C_AckRemoveItem>().get());
    Net().AckUpdateItem(Reply<Msg_S_C_UpdateItem>().get());
    Net().AckUpdateItemCount(Reply<Msg_S_C_UpdateItemCnt>().get());
    EXPECT_FALSE(Refresh());
    EXPECT_TRUE(Shown().empty());
}

// ---- position and speed

TEST_F(GameMainNetTest, TheBaseMoveSpeedNeedsNeitherAnAgentNorAMainRole) {
    auto msg = Reply<Msg_S_C_MoveBaseRate>();
    msg->fMoveBase = 6.5f;
    Net().AckMoveBaseRate(msg.get());
    EXPECT_EQ(CommonXML::Instance().m_fRoleMoveSpeed, 6.5f);
    EXPECT_FALSE(View()->HasNav()) << "a role without a model has no agent, and none is made";
    NoMainRole();
    // A second, different speed, so the check can't pass on the value the first call left.
    msg->fMoveBase = 7.25f;
    Net().AckMoveBaseRate(msg.get());
    EXPECT_EQ(CommonXML::Instance().m_fRoleMoveSpeed, 7.25f) << "the base speed needs no main role";
}

// ---- the replies that release the request lock

TEST_F(GameMainNetTest, WaterSetsOnSuccessTipsOnTwoFailuresAndAlwaysUnlocks) {
    struct Case {
        int result;
        int water;
        Tips tips;
    };
    // Result 0 stores the count, 1 and 4 show rows 292 and 896, and 2 fails silently. All of them
    // send a count of 12, so the 3 left on failure shows that the count was ignored.
    const std::vector<Case> cases = {
        {0, 12, {}},
        {1, 3, {"没有道具"}},
        {4, 3, {"没有水了"}},
        {2, 3, {}},
    };
    for (const Case& c : cases) {
        Clear();
        role->SetWater(3, SKW_SET);
        // Locked again for each row, since the reply before has released the lock.
        LogicCommonNet::IsLock(true);
        auto msg = Reply<Msg_S_C_Ack_GetWater>();
        msg->nResult = c.result;
        msg->nCount = 12;
        Net().AckGetWater(msg.get());
        EXPECT_EQ(role->GetWater(), c.water) << c.result;
        EXPECT_EQ(Shown(), c.tips) << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.result;
    }
}

TEST_F(GameMainNetTest, VisitDataAndSecretsApplyOnlyOnSuccessAndAlwaysUnlock) {
    auto visit = Reply<Msg_S_C_Ack_NpcVisitData>();
    visit->m_visitData.emplace().nVisitType = 2;
    auto secret = Reply<Msg_S_C_Ack_AddSecret>();
    S_SkillSecret& record = secret->sSkillSecret.emplace();
    record.nSkillSecretID = 3;
    record.nCount = 2;
    // One result goes into both replies, and the lock is set before each call so that each handler
    // has to release it on its own.
    const auto run = [&](int result) {
        visit->m_nResult = result;
        secret->nResult = result;
        LogicCommonNet::IsLock(true);
        Net().AckNpcVisitData(visit.get());
        EXPECT_FALSE(LogicCommonNet::IsLock());
        LogicCommonNet::IsLock(true);
        Net().AckAddSecret(secret.get());
        EXPECT_FALSE(LogicCommonNet::IsLock());
    };
    // The failure has to run first: after a success the role would already hold the records, and
    // the checks for untouched data would mean nothing.
    run(3);
    EXPECT_EQ(role->GetNpcVisitData()->m_nVisitType, 0);
    EXPECT_EQ(role->GetSkillSecretByID(3), nullptr);
    run(0);
    EXPECT_EQ(role->GetNpcVisitData()->m_nVisitType, 2);
    ASSERT_NE(role->GetSkillSecretByID(3), nullptr);
    EXPECT_EQ(role->GetSkillSecretByID(3)->GetCount(), 2);

    LogicCommonNet::IsLock(true);
    // An absent reply releases the lock as well; otherwise the lock would stay on with no reply
    // left to take it off.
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
    // Set to 4 so that a handler writing an empty record over it would be noticed.
    role->GetNpcVisitData()->m_nVisitType = 4;
    // Has to exist before the handlers run, as the checks at the end look for their error lines in
    // it.
    stage::LogCapture capture;
    Net().AckNpcVisitData(Reply<Msg_S_C_Ack_NpcVisitData>().get());
    Net().AckAddSecret(Reply<Msg_S_C_Ack_AddSecret>().get());
    Net().AckAddItem(Reply<MSG_S_C_AckAddItem>().get());
    EXPECT_EQ(role->GetNpcVisitData()->m_nVisitType, 4);
    EXPECT_EQ(role->GetBag()->m_dicPackItem.Count(), 0);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "GameMainNet.AckNpcVisitData: the reply has no visit record"));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "GameMainNet.AckAddSecret: the reply has no secret record"));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "GameMainNet.AckAddItem: the reply has no item record"));
}

// ---- the requests

TEST_F(GameMainNetTest, TheWalkingReportGoesOutOnlyInPlayAndNotAfterAFlyMapJump) {
    struct Case {
        GS state;
        bool flyStop, flying, hasRole;
        bool sent;
    };
    // The first four rows give the states in which the report goes out. The rest change one thing
    // at a time: a state outside those four, the stop after a jump, the flying flag and the
    // missing role.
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
        role->FlyStopMove(c.flyStop);
        role->m_bIsFlyMap = c.flying;
        // The role isn't put back within the loop, so a row without a role has to be the last one.
        if (!c.hasRole) NoMainRole();
        Net().ReqSynCharPos(true);
        ASSERT_EQ(Queue().Count(), c.sent ? 1 : 0) << "state " << c.state;
        if (c.sent) {
            EXPECT_EQ(Queued<Msg_C_S_ReqMove>(0)->m_szInfo, "");
        }
    }
}

TEST_F(GameMainNetTest, LastPositionAndWaterRequestsNeedAMainRole) {
    // Three different numbers, so swapped coordinates in the request would be noticed.
    role->GetCharInfo().m_baseinfo->SetSaveLastPos(1.0f, 2.0f, 3.0f);
    Net().ReqSynCharLastPos();
    Net().ReqGetWater(8);
    // The count is asserted first, and the places matter: the last position is entry 0 and the
    // water request entry 1, in the order of the calls.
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
    NoMainRole();
    Net().ReqSynCharLastPos();
    Net().ReqGetWater(8);
    EXPECT_EQ(Queue().Count(), 0);
}

// ---- the role on its model: its position and its navigation agent

constexpr std::uint32_t kRoleModel = 220;

// Gives the role a model with a navigation agent, which the other fixture lacks, so that moves and
// speeds can be checked on the agent as well. It keeps to the state, the map and the message queue
// and installs no screens, strings or items.
class GameMainNetWalkTest : public crttest::CreatureTest {
protected:
    void SetUp() override {
        ResetRegistry::ResetAll();
        CreatureTest::SetUp();
        DataBlockFactoryManager::ResetInstance();
        // The data blocks are registered before the role is made, since the tests read and write
        // its base info.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        DynModel(kRoleModel, R"([{"type": "nav.follower"}])");
        role = mainroletest::Master();
        ASSERT_NE(role, nullptr);
        // The model is attached by hand. The agent comes from the follower component listed for
        // it, and the next line makes sure that the role finds it.
        role->m_ent = Shared(Make(kRoleModel));
        ASSERT_NE(role->GetNav(), nullptr);
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        LoadMaps();
        Enter(GameState::eGame, kCity);
    }
    void TearDown() override {
        // The role is taken apart while the world it stands in still exists: its state goes first,
        // then the role, then the manager's hold on it, and the base fixture after that.
        role->CurStateSlot().reset();
        role->Destroy();
        role.reset();
        mainroletest::Forget();
        DataBlockFactoryManager::ResetInstance();
        CreatureTest::TearDown();
        ResetRegistry::ResetAll();
    }
    static void Enter(GameState::eGameState state, int mapId) {
        GameState::GetInstance().SetGameState(state);
        GameState::GetInstance().SetCurMapID(mapId);
    }
    static GameMainNet& Net() { return GameMainNet::Instance(); }
    static ListView<std::shared_ptr<MsgBase>>& Queue() { return MsgMgrInstance::GetInstance().m_lstMsg; }
    template <class T>
    static const T* Queued(int index) {
        return index < Queue().Count() ? dynamic_cast<const T*>(Queue().Get(index).get()) : nullptr;
    }
    // Puts all three coordinates into one text, so a single comparison covers them and a failure
    // prints the whole position.
    static std::string Text(const stage::Vector3& v) {
        return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
    }

    std::shared_ptr<CMainRole> role;
};

TEST_F(GameMainNetWalkTest, ThePositionCorrectionMovesTheRoleOnlyOnAWalkingMapInPlay) {
    struct Case {
        GameState::eGameState state;
        int map;
        bool flying;
        bool moves;
    };
    // The correction needs three things at once: one of the four play states, a map whose row
    // isn't a fight map's, and no flying. Each later row breaks one of them; a map without a row
    // counts as not walkable.
    const std::vector<Case> cases = {
        {GameState::eGame, kCity, false, true},
        {GameState::eProbe, kExplore, false, true},
        {GameState::eTreasureHouse, kCity, false, true},
        {GameState::ePetProbe, kCity, false, true},
        {GameState::eFight, kCity, false, false},
        {GameState::eLoading, kCity, false, false},
        {GameState::eGame, kFight, false, false},
        {GameState::eGame, kNoRow, false, false},
        {GameState::eGame, kCity, true, false},
    };
    role->IsOpenRolePosLog(true);
    auto msg = Reply<Msg_S_C_VerifyMovePos>();
    msg->fPosX = 1.5f;
    msg->fPosY = 2.0f;
    msg->fPosZ = 4.0f;
    const std::string moved = "1.500000 2.000000 4.000000";
    for (const Case& c : cases) {
        Queue().Clear();
        // SetPos takes the two ground axes first and the height last, while the saved position
        // below is given as x, height, z. Both lines therefore describe the same place.
        role->SetPos(7.0f, 8.0f, 0.0f);
        // Read back from the role and not written out, so the check for "not moved" doesn't depend
        // on how the role places itself.
        const std::string before = Text(role->GetPos());
        role->GetCharInfo().m_baseinfo->SetSavePos(7.0f, 0.0f, 8.0f);
        Enter(c.state, c.map);
        role->m_bIsFlyMap = c.flying;
        Net().AckServerMovePos(msg.get());
        EXPECT_EQ(Text(role->GetPos()), c.moves ? moved : before) << "state " << c.state << " map " << c.map;
        EXPECT_EQ(Text(role->GetCharInfo().m_baseinfo->m_vecPos), c.moves ? moved : "7.000000 0.000000 8.000000")
            << "the saved position, state " << c.state << " map " << c.map;
        // A correction that isn't applied isn't logged either, so the queue has to be empty in
        // those rows.
        ASSERT_EQ(Queue().Count(), c.moves ? 1 : 0) << "state " << c.state << " map " << c.map;
        if (!c.moves) continue;
        const auto* log = Queued<Msg_C_S_ReqChangeMainRolePos>(0);
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(std::string(log->strInfo), GameMainNet::kServerMovePosInfo);
        EXPECT_EQ(log->fPosX, 1.5f);
        EXPECT_EQ(log->fPosY, 4.0f) << "the ground's second axis";
    }
    // The log goes out only while the server's switch is on; the role moves all the same.
    Queue().Clear();
    role->m_bIsFlyMap = false;
    Enter(GameState::eGame, kCity);
    // With the switch off the position still changes to the server's, and just the log request is
    // missing from the queue.
    role->IsOpenRolePosLog(false);
    role->SetPos(7.0f, 8.0f, 0.0f);
    Net().AckServerMovePos(msg.get());
    EXPECT_EQ(Text(role->GetPos()), moved);
    EXPECT_EQ(Queue().Count(), 0);
}

TEST_F(GameMainNetWalkTest, TheBaseMoveSpeedReachesTheAgent) {
    // Starts at another speed, so 7.25 on the agent can have come only from the push.
    role->GetNav()->speed = 3.0f;
    auto msg = Reply<Msg_S_C_MoveBaseRate>();
    msg->fMoveBase = 7.25f;
    Net().AckMoveBaseRate(msg.get());
    EXPECT_EQ(CommonXML::Instance().m_fRoleMoveSpeed, 7.25f);
    EXPECT_EQ(role->GetNav()->speed, 7.25f);
}

TEST_F(GameMainNetWalkTest, ThePositionReportIsTheFrameOfPythonsStruct) {
    // The frame holds times, so the device clock, the server time and the frame clock are all
    // given fixed values. Without that the bytes would differ from run to run and could not match
    // Python's.
    UnManagedHelper::SetLocalTicksSource([] { return kWallTicks; });
    ASSERT_TRUE(CServerTime::Instance().OnAckServerTime("Sun Feb 29 23:58:30 2032", 1700000000000));
    stage::FrameClock::GetInstance().Advance(0.25);
    Enter(GameState::eProbe, kExplore);
    role->SetPos(4.0f, 4.0f, 2.5f);
    role->GetNav()->speed = 3.5f;
    // The Chinese character takes three bytes after the 63 letters, so a cut at 64 bytes would
    // fall in the middle of it. The whole frame is compared, including how such a text is
    // shortened.
    Net().SendReqMovePos(true, std::string(63, 'a') + "中bbbb");
    const auto* move = Queued<Msg_C_S_ReqMove>(0);
    ASSERT_NE(move, nullptr);
    // The queued message is reached through a const pointer, so a copy is encoded.
    Msg_C_S_ReqMove copy = *move;
    std::vector<std::uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(copy, frame));
    EXPECT_EQ(msgtest::Hex(frame), msgtest::Python("frame position_report"));
}

TEST_F(GameMainNetWalkTest, ThePositionReportSkipsTheBirthPointAndMapsItDoesNotReport) {
    struct Case {
        int map;
        float x, z;
        bool sent;
    };
    // On the exploration map the report is held back only when both coordinates are those of the
    // birth point; being off in one is enough to send it. The city reports even from that point,
    // and the fight map and the unknown map don't report.
    const std::vector<Case> cases = {
        {kExplore, 3.0f, 4.0f, false}, {kExplore, 4.0f, 4.0f, true}, {kExplore, 3.0f, 5.0f, true},
        {kCity, 3.0f, 4.0f, true},     {kFight, 0.0f, 0.0f, false},  {kNoRow, 0.0f, 0.0f, false},
    };
    role->GetNav()->speed = 2.0f;
    for (const Case& c : cases) {
        Queue().Clear();
        Enter(GameState::eProbe, c.map);
        // The height of 9 equals none of the ground coordinates, so the checks below can tell
        // whether the axes were mixed up: it must arrive as fPosY, and z as fPosZ.
        role->SetPos(c.x, c.z, 9.0f);
        Net().SendReqMovePos(false, "OnMsgAckFlyBuild");
        ASSERT_EQ(Queue().Count(), c.sent ? 1 : 0) << "map " << c.map << " x " << c.x << " z " << c.z;
        if (!c.sent) continue;
        const auto* move = Queued<Msg_C_S_ReqMove>(0);
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->nMapID, c.map);
        EXPECT_EQ(move->fPosX, c.x);
        EXPECT_EQ(move->fPosY, 9.0f);
        EXPECT_EQ(move->fPosZ, c.z);
        EXPECT_EQ(move->fSpeed, 2.0f) << "the agent's speed";
        EXPECT_FALSE(move->bMove);
        EXPECT_EQ(move->m_szInfo, "OnMsgAckFlyBuild");
    }
}

}  // namespace
