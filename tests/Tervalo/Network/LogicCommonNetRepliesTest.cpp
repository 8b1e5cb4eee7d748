// The shared replies of the server's small values and rewards on a main
// role: quest, counter and timer values and the daily reset (the quest
// counters' own), the rename, the level gift (the gift data's own), the
// advert days, box shops, hunting and traps, monster refreshes; the requests'
// bodies read back with python3's json; and the boss drop boxes placed by
// the scene's search against walls, with scripted draws.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/MonsterRefreshNet.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Messages/JasonMsgHandlers.h"
#include "Tervalo/Messages/MSG_S_C_AckSetResetTaskCount.h"
#include "Tervalo/Messages/Msg_C_S_CreateBossBox.h"
#include "Tervalo/Messages/Msg_C_S_ReqCreateBoxShop.h"
#include "Tervalo/Messages/Msg_C_S_ReqReName.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateMonster.h"
#include "Tervalo/Messages/Msg_C_S_Req_Delete_Account.h"
#include "Tervalo/Messages/Msg_C_S_Req_Delete_Role.h"
#include "Tervalo/Messages/Msg_C_S_SetQuest.h"
#include "Tervalo/Messages/Msg_S_C_AckAdsDaysEndTime.h"
#include "Tervalo/Messages/Msg_S_C_AckDeleteLevelGift.h"
#include "Tervalo/Messages/Msg_S_C_AckGetHunt.h"
#include "Tervalo/Messages/Msg_S_C_AckLevelGift.h"
#include "Tervalo/Messages/Msg_S_C_AckQuest.h"
#include "Tervalo/Messages/Msg_S_C_AckTrap.h"
#include "Tervalo/Messages/Msg_S_C_AckTrapHunt.h"
#include "Tervalo/Messages/Msg_S_C_AckUpdateHuntPos.h"
#include "Tervalo/Messages/Msg_S_C_AckUpdateMonster.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CreateBoxShop.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ReName.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/PlayerData/CNpcShopDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/World/RoleRecordNet.h"
#include "TervaloUtil/Tables/CDropItemTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "tests/Tervalo/Network/WorldNetTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

using landtest::Kind;
using worldnettest::WorldNetFixture;

// Replies are handed straight to the static handlers and requests are caught in the message queue,
// so a test looks at three things: the main role's state, the texts queued in `tips` and the
// refresh flag. Messages stay queued through a test, so Sent() counts from its start and not from
// the last call.
class LogicCommonNetRepliesTest : public WorldNetFixture {
protected:
    // The base set-up comes first because Role() and the map helpers build on it. The tips screen
    // has to be registered before a handler runs, since Tips() reads the queue of exactly this
    // object.
    void SetUp() override {
        WorldNetFixture::SetUp();
        tipsHost->registry[eUI_MessageTips] = &tips;
        logictest::Install(tipsHost);
        // Only these rows exist, and no two share a text, so comparing Tips() with a text also
        // proves which row number the handler picked.
        CStringTable::m_instance = std::make_shared<CStringTable>();
        for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
                 {282, "relogin"}, {297, "no level"}, {320, "taken"}, {323, "bad word"}, {341, "too long"},
                 {342, "too short"}, {433, "hunt up"}, {714, "bag full"}, {715, "gift late"}}) {
            auto row = std::make_shared<CStringPair>();
            row->m_nID = n;
            row->m_strInfo = text;
            CStringTable::m_instance->m_dic.Set(n, row);
        }
        // The fixture keeps its own handle to the installed table, so Drop() can add rows later
        // and the code under test sees them.
        CDropItemTable::m_instance = drops = std::make_shared<CDropItemTable>();
        role = Role();
        // Cleared last, so nothing done while setting up can make Dirty() true in a test.
        UIUpdate::Instance().NeedUpdateUI(false);
    }
    // The hub, both tables and the chance source outlive a test. The registry holds the plain
    // address of the member `tips`, so the hub is emptied here while that member still exists, and
    // leftover scripted draws are dropped so they can't steer the next test.
    void TearDown() override {
        Logic::Hub() = LogicHubRows{};
        CStringTable::ResetStatics();
        CDropItemTable::ResetStatics();
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        WorldNetFixture::TearDown();
    }
    // Returns a copy and leaves the queue as it is. Tests that run several cases must therefore
    // call ClearlstTipsInfo() between them, or the texts of earlier cases would add up.
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }
    // Without an argument NeedUpdateUI reads the flag, with one it sets it. Reading does not clear
    // it, so a loop has to reset it itself.
    static bool Dirty() { return UIUpdate::Instance().NeedUpdateUI(); }
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }

    // A drop that always rolls the item, or (item 0) one that rolls nothing.
    void Drop(std::int32_t id, std::int32_t nItemID) {
        auto row = std::make_shared<CDropItemPair>();
        row->m_nID = id;
        row->m_nMinNum = 1;
        // For item 0 the count runs from 1 to 0 and the element's item is 0 as well, so the row
        // exists but yields no box. That differs from a drop id that has no row.
        row->m_nMaxNum = nItemID > 0 ? 1 : 0;
        row->m_lstElement.push_back({0, nItemID, 100000});
        drops->m_dic.Set(id, row);
    }
    // Map nMap whose boss leaves the drops of scene map point row 70.
    void BossMap(std::int32_t nMap, Kind kind, const std::vector<std::int32_t>& lstDrop) {
        // The map row's m_nRandMonsterMaxLevel carries the number of the scene map point row, so
        // this 70 and the two below must stay equal. As the number is fixed, a second call in the
        // same test would give both maps the same drops.
        Map(nMap, nMap, kind)->m_nRandMonsterMaxLevel = 70;
        auto row = std::make_shared<CSceneMapPointPair>();
        row->m_nID = 70;
        row->m_lstBossDrop = lstDrop;
        points->m_dic.Set(70, row);
    }
    // A box that already lies on the map. The three coordinates differ so that a test can tell
    // which one ended up in which field, as the check of fPosY against 2 does.
    static SceneItemPoint KnownBox(std::int32_t nTile, std::int32_t nItem) {
        SceneItemPoint p;
        p.m_iTileIndex = nTile;
        p.m_iID = nItem;
        p.m_type = eMapPoint_MatchType::eMatchType_TreasureBoxBoss;
        p.m_vTileCenter = {1.0f, 2.0f, 3.0f};
        return p;
    }
    // Keeps the order of the request, which the tests compare along with the numbers.
    static std::vector<std::int32_t> Tiles(const Msg_C_S_CreateBossBox& msg) {
        std::vector<std::int32_t> out;
        for (const SBossBoxPoint& b : msg.lstBoxInfo) out.push_back(b.nTileIndex);
        return out;
    }
    // For tests in which exactly one box request has gone out so far. After a second request the
    // count check fails, so those tests call Sent() themselves and look at sent[1].
    const Msg_C_S_CreateBossBox& OnlyBoxRequest() {
        const auto sent = Sent<Msg_C_S_CreateBossBox>();
        EXPECT_EQ(sent.size(), 1u);
        return *sent.back();
    }

    std::shared_ptr<logictest::ScreenRows> tipsHost = std::make_shared<logictest::ScreenRows>();
    MessageTipsLogic tips;
    // The same object as CDropItemTable::m_instance, not a copy.
    std::shared_ptr<CDropItemTable> drops;
    std::shared_ptr<CMainRole> role;
};

// 4294967297 is 2^32 + 1, so its low 32 bits are 1, and 0x1FFFFFFFF has all low 32 bits set, which
// reads as -1 in a signed value. Kind 5 is none of the three kinds: it changes neither counter,
// yet the reply is still accepted and the refresh flag raised.
TEST_F(LogicCommonNetRepliesTest, ServerValuesByKindTakeTheLowHalfAndAlwaysRefresh) {
    const struct {
        std::int16_t kind;
        std::int64_t value;
        std::int32_t task;
        std::int32_t quest;
    } cases[] = {
        {LogicCommonNet::eQT_task, 4294967297LL, 1, 0},
        {LogicCommonNet::eQT_quest, 0x1FFFFFFFFLL, 0, -1},
        {LogicCommonNet::eQT_time, 4294967297LL, 0, 0},
        {5, 9, 0, 0},
    };
    for (const auto& c : cases) {
        // Both values and the flag go back to zero in each pass, so a value left by the case
        // before can't satisfy the checks for the kind that should not have written.
        GameTaskCountMgr::GetInstance().SetTask_Server(7, 0);
        GameQuestMgr::GetInstance().SetQuestCount(7, 0, false);
        UIUpdate::Instance().NeedUpdateUI(false);
        Msg_S_C_AckQuest msg;
        msg.stType = c.kind;
        msg.nTaskID = 7;
        msg.lValue = c.value;
        EXPECT_TRUE(GameTaskCountMgr::AckQuest(msg));
        EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(7), c.task) << c.kind;
        EXPECT_EQ(GameQuestMgr::GetInstance().GetQuestCount(7), c.quest) << c.kind;
        EXPECT_TRUE(Dirty()) << c.kind;
    }
    // The timer keeps all 64 bits.
    EXPECT_EQ(role->GetTime(7), 4294967297LL);
}

// The shops' side of the daily reset: MainRoleNpcShopsTest.
TEST_F(LogicCommonNetRepliesTest, TheDailyResetZeroesCountersAndTodaysTime) {
    // Both start away from zero, so the zeros checked below can only come from the reset.
    role->SetTime(39, 1234, false);
    GameTaskCountMgr::GetInstance().SetTask_Server(3, 5);
    MSG_S_C_AckSetResetTaskCount msg;
    EXPECT_TRUE(GameTaskCountMgr::AckSetResetTaskCount(msg));
    EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(3), 0);
    EXPECT_EQ(role->GetTime(39), 0);
    EXPECT_TRUE(Dirty());
    // The reset is applied locally only. Sending the zeroed values back to the server would show
    // up here as quest value requests.
    EXPECT_TRUE(Sent<Msg_C_S_SetQuest>().empty());
}

// Five results have a text of their own, while 1 and 99 share "relogin". On a failure the name in
// the reply must be ignored, so the role stays nameless although each reply carries "Wu".
TEST_F(LogicCommonNetRepliesTest, RenameResultsFollowTheirTableAndAlwaysReleaseTheLock) {
    const struct {
        std::int32_t result;
        std::vector<std::string> tips;
    } cases[] = {{13, {"no level"}}, {25, {"too short"}}, {26, {"taken"}},  {27, {"too long"}},
                 {28, {"bad word"}}, {1, {"relogin"}},    {99, {"relogin"}}};
    for (const auto& c : cases) {
        tips.ClearlstTipsInfo();
        // Taken by hand in every pass, as a pending request would hold it. If one branch forgot to
        // release it, the check below would name the result concerned.
        LogicCommonNet::IsLock(true);
        Msg_S_C_Ack_ReName msg;
        msg.nResult = c.result;
        msg.strName = "Wu";
        EXPECT_TRUE(RoleRecordNet::OnMsgAckName(msg));
        EXPECT_EQ(Tips(), c.tips) << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.result;
        EXPECT_EQ(role->Name(), "") << c.result;
    }
    tips.ClearlstTipsInfo();
    LogicCommonNet::IsLock(true);
    // nResult keeps its default here, which the handler takes as success.
    Msg_S_C_Ack_ReName ok;
    ok.strName = "Wu";
    EXPECT_TRUE(RoleRecordNet::OnMsgAckName(ok));
    EXPECT_EQ(role->Name(), "Wu");
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(Dirty());
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

// The empty name is refused, "Lin" goes out because the role has no name yet, and "Wu" is refused
// because by then it has one. The order matters: naming the role first would block all three.
TEST_F(LogicCommonNetRepliesTest, RenameRequestOnlyForANamelessRoleAndANewName) {
    RoleRecordNet::ReqReName("");
    RoleRecordNet::ReqReName("Lin");
    role->Name("Lin");
    RoleRecordNet::ReqReName("Wu");
    const auto sent = Sent<Msg_C_S_ReqReName>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->strName.Value(), "Lin");
}

TEST_F(LogicCommonNetRepliesTest, LevelGiftRecordAndRemovalByResult) {
    const LevelRewardData& data = LevelRewardData::GetInstance();
    Msg_S_C_AckLevelGift none;
    // A reply without a gift is refused and must not create a record, hence the null pointer
    // afterwards.
    none.levelGift.reset();
    EXPECT_FALSE(LevelRewardData::AckActiveLevelGift(none));
    EXPECT_EQ(data.GetLevelGiftInfo(), nullptr);
    Msg_S_C_AckLevelGift gift;
    gift.levelGift.emplace().nID = 4;
    gift.bShowUI = false;
    EXPECT_TRUE(LevelRewardData::AckActiveLevelGift(gift));
    ASSERT_NE(data.GetLevelGiftInfo(), nullptr);
    EXPECT_EQ(data.GetLevelGiftInfo()->m_nID, 4);
    EXPECT_EQ(role->GetActiveGiftID(), 4);
    EXPECT_TRUE(Dirty());

    // The gift screen's toggle on every result: LevelRewardLogicTest.
    const struct {
        std::int32_t active;
        std::int32_t result;
        std::int32_t record;  // the gift's record afterwards
        std::int32_t kept;    // the gift the role keeps
        std::vector<std::string> tips;
    } cases[] = {
        {4, 0, 0, 0, {}}, {4, 3, 0, 0, {"gift late"}}, {0, 3, 4, 0, {}},
        {0, 0, 4, 0, {}}, {4, 16, 0, 4, {"bag full"}}, {4, 2, 4, 4, {}},
    };
    // Results 0 and 3 clear the record and the role's gift only while the role has an active gift;
    // with active 0 the record stays 4. Result 16 clears the record but leaves the role its gift
    // 4, and result 2 changes nothing.
    for (const auto& c : cases) {
        // Restores record 4, which some cases set to 0. It also makes 4 the role's active gift, so
        // it has to run before SetActiveGiftID, or the cases with active 0 would really run with
        // 4.
        LevelRewardData::AckActiveLevelGift(gift);
        tips.ClearlstTipsInfo();
        role->SetActiveGiftID(c.active);
        Msg_S_C_AckDeleteLevelGift msg;
        msg.nResult = c.result;
        EXPECT_TRUE(LevelRewardData::AckDeleteLevelGift(msg));
        EXPECT_EQ(data.GetLevelGiftInfo()->m_nID, c.record) << c.active << " " << c.result;
        EXPECT_EQ(role->GetActiveGiftID(), c.kept) << c.active << " " << c.result;
        EXPECT_EQ(Tips(), c.tips) << c.active << " " << c.result;
    }
}

TEST_F(LogicCommonNetRepliesTest, AdvertDaysEndTimeIsStored) {
    Msg_S_C_AckAdsDaysEndTime msg;
    msg.lEndTime = 1900000000LL;
    EXPECT_TRUE(RoleRecordNet::OnMsgAckAdsDaysEndTime(msg));
    EXPECT_EQ(role->GetAdsDaysEndTime(), 1900000000LL);
    EXPECT_TRUE(Dirty());
}

// A second reply for the same NPC counts as handled and returns true, but its goods are dropped:
// item 501 stays and 777 never gets in. Only a reply without shop data returns false.
TEST_F(LogicCommonNetRepliesTest, ABoxShopKeepsTheFirstRecordOfAnNpc) {
    Msg_S_C_Ack_CreateBoxShop first;
    first.nResult = 5;  // not consulted
    first.sShopData.emplace().nNpcID = 31;
    first.sShopData->dicItemData.Set(501, 2);
    EXPECT_TRUE(RoleRecordNet::OnMsgAckCreateBoxShop(first));
    Msg_S_C_Ack_CreateBoxShop second;
    second.sShopData.emplace().nNpcID = 31;
    second.sShopData->dicItemData.Set(777, 9);
    EXPECT_TRUE(RoleRecordNet::OnMsgAckCreateBoxShop(second));
    Msg_S_C_Ack_CreateBoxShop empty;
    EXPECT_FALSE(RoleRecordNet::OnMsgAckCreateBoxShop(empty));

    auto& shops = role->GetCharInfo().m_otherinfo->GetBoxShopInfo();
    ASSERT_EQ(shops.Count(), 1);
    const auto* held = shops.Find(31);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE((*held)->dicItemData.ContainsKey(501));
    EXPECT_FALSE((*held)->dicItemData.ContainsKey(777));

    // The request for a box shop's goods.
    LogicCommonNet::ReqCreateBoxShop(31);
    const auto sent = Sent<Msg_C_S_ReqCreateBoxShop>();
    ASSERT_EQ(sent.size(), 1u);
    // The id leaves as text, which the quotes show.
    EXPECT_EQ(BodyPairs(*sent[0]), "1ND=\"31\"\n");
}

TEST_F(LogicCommonNetRepliesTest, HuntingAndTrapReplies) {
    // The starting level 2 and position (1, 2) differ from what the replies bring, so each check
    // below shows a real change.
    Master().m_pHuntData.AddHuntInfo(3, 100, {1.0f, 2.0f}, true, true);
    Master().m_pHuntData.SetLevel(2);
    Master().AddTrap(88, 3, 0, {0.0f, 0.0f}, 1);

    // 1239: not caught, new time, new level and experience, a tip on a level change.
    Msg_S_C_AckGetHunt get;
    get.nResult = 7;  // not consulted
    get.nHuntID = 3;
    get.lTime = 555;
    get.nTrapLv = 3;
    get.nTrapExp = 40;
    EXPECT_TRUE(RoleRecordNet::OnMsgAckGetHunt(get));
    const CHuntMapInfo* hunt = Master().GetHuntMapInfo(3);
    ASSERT_NE(hunt, nullptr);
    EXPECT_FALSE(hunt->IsBeHunt());
    EXPECT_EQ(hunt->GetTime(), 555);
    EXPECT_EQ(Master().GetHuntLevel(), 3);
    EXPECT_EQ(Master().GetHuntExp(), 40);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"hunt up"}));
    tips.ClearlstTipsInfo();
    // The level in the reply is still 3, which the role now has. Only the experience moves, from
    // 40 to 45, and that alone gives no tip.
    get.nTrapExp = 45;
    EXPECT_TRUE(RoleRecordNet::OnMsgAckGetHunt(get));
    EXPECT_TRUE(Tips().empty());
    // There is no entry 9, so the reply is refused.
    get.nHuntID = 9;
    EXPECT_FALSE(RoleRecordNet::OnMsgAckGetHunt(get));

    // 1238: only result 0 marks the entry and removes the trap.
    Msg_S_C_AckTrapHunt trap;
    // All other fields already ask for the catch, so the result alone decides. The handler returns
    // true either way, which means its return value doesn't tell whether anything changed.
    trap.nResult = 1;
    trap.nHuntID = 3;
    trap.bTrapHunt = true;
    trap.lTrapID = 88;
    EXPECT_TRUE(RoleRecordNet::OnMsgAckTrapHunt(trap));
    EXPECT_NE(Master().GetTrapInfo(88), nullptr);
    trap.nResult = 0;
    EXPECT_TRUE(RoleRecordNet::OnMsgAckTrapHunt(trap));
    EXPECT_TRUE(Master().GetHuntMapInfo(3)->IsBeHunt());
    EXPECT_EQ(Master().GetTrapInfo(88), nullptr);

    // 1328 moves an entry with a trap id above 0; it and 1196 release the
    // lock only for a present reply.
    LogicCommonNet::IsLock(true);
    // These two handlers take a pointer and must bear null. They return false and leave the lock
    // held.
    EXPECT_FALSE(RoleRecordNet::OnMsgAckUpdateHuntPos(nullptr));
    EXPECT_FALSE(LogicCommonNet::OnMsgAckTrap(nullptr));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    Msg_S_C_AckUpdateHuntPos pos;
    auto& data = pos.sData.emplace();
    // The value in nTrapID is looked up among the hunt entries: 3 moves hunt entry 3, not a trap.
    data.nTrapID = 3;
    data.fPosX = 7.5f;
    data.fPosY = -2.0f;
    EXPECT_TRUE(RoleRecordNet::OnMsgAckUpdateHuntPos(&pos));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(Master().GetHuntMapInfo(3)->GetVecPos(), (stage::Vector2{7.5f, -2.0f}));
    LogicCommonNet::IsLock(true);
    Msg_S_C_AckTrap ack;
    EXPECT_TRUE(LogicCommonNet::OnMsgAckTrap(&ack));
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

// With result 2 the listed points 12 and 4 keep waiting. With result 0 the points 12, 4 and 9 are
// removed and 30, which isn't listed, stays.
TEST_F(LogicCommonNetRepliesTest, MonsterRefreshesFollowTheListOnlyForResultZero) {
    GameState::GetInstance().SetCurMapID(5);
    // Each refreshed point leaves the main role's refresh times.
    MasterDataInfo& master = Master();
    for (const std::int64_t id : {12, 4, 9, 30}) master.AddMatRefTime(id, 0);
    // Lists the points that still have a refresh time, in the fixed order of the ids and not in
    // the order of the store.
    const auto waiting = [&master] {
        std::vector<std::int64_t> out;
        for (const std::int64_t id : {12, 4, 9, 30})
            if (master.IsHaveMatRefTime(id)) out.push_back(id);
        return out;
    };
    Msg_S_C_AckUpdateMonster msg;
    msg.nResult = 2;
    msg.lstMonsterID = {12, 4};
    EXPECT_TRUE(MonsterRefreshNet::OnMsgAckUpdateMonster(msg));
    EXPECT_EQ(waiting(), (std::vector<std::int64_t>{12, 4, 9, 30}));
    msg.nResult = 0;
    // 8589934592 is 2^33, too large for a 32-bit map point; cut down it would become 0. It is
    // logged and skipped, and it stands before 9 to show that the rest of the list is still
    // handled.
    msg.lstMonsterID = {12, 4, 8589934592LL, 9};
    stage::LogCapture capture;
    EXPECT_TRUE(MonsterRefreshNet::OnMsgAckUpdateMonster(msg));
    EXPECT_EQ(waiting(), (std::vector<std::int64_t>{30}));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "map point 8589934592 is out of range"));
}

TEST_F(LogicCommonNetRepliesTest, TheMonsterRefreshRequestCarriesTheMapPoints) {
    // An empty list sends no message at all, rather than one with ten zeros.
    LogicCommonNet::ReqUpdateMonster({});
    EXPECT_TRUE(Sent<Msg_C_S_ReqUpdateMonster>().empty());
    LogicCommonNet::ReqUpdateMonster({21, 35});
    const auto sent = Sent<Msg_C_S_ReqUpdateMonster>();
    ASSERT_EQ(sent.size(), 1u);
    // The protocol's fixed array of ten.
    EXPECT_EQ(BodyPairs(*sent[0]), "1MD=[21, 35, 0, 0, 0, 0, 0, 0, 0, 0]\n");
}

TEST_F(LogicCommonNetRepliesTest, TheQuestValueRequestCarriesTheDecimalText) {
    // The request carries all 64 bits of the value, although a counter reply keeps only the low
    // half.
    LogicCommonNet::ReqSetQuest(LogicCommonNet::eQT_task, 7, 4294967297LL);
    const auto sent = Sent<Msg_C_S_SetQuest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(BodyPairs(*sent[0]), "1TE=\"1\" 2TD=\"7\" 3VE=\"4294967297\"\n");
}

TEST_F(LogicCommonNetRepliesTest, TheOfferedRequestsCarryTheirSlotsAndNothingForEmptyLists) {
    LogicCommonNet::ReqAddCollect({});
    LogicCommonNet::ReqAddHunt({});
    LogicCommonNet::ReqDelTrap({});
    // Counts the whole queue and not one message type, so a stray message of another kind would be
    // noticed too.
    EXPECT_EQ(MsgMgrInstance::GetInstance().m_lstMsg.Count(), 0);

    LogicCommonNet::ReqResetTaskCount(18);
    LogicCommonNet::ReqTreasureReward(9);
    LogicCommonNet::ReqAddCollect({4, 5});
    LogicCommonNet::ReqAddHunt({6});
    // 9000000000 doesn't fit in 32 bits, so a trap id narrowed on its way would change the
    // expected text. Both coordinates are exact in binary and print without rounding noise.
    LogicCommonNet::ReqAddTrap(9000000000LL, {1.5f, -2.25f}, 3, 501);
    LogicCommonNet::ReqDelTrap({9000000000LL});
    // The arguments and the slots differ in order: the trap id 77 is the second argument but the
    // third slot, after the flag.
    LogicCommonNet::ReqTrapHunt(6, 77, true);
    LogicCommonNet::ReqGetHunt(6);
    LogicCommonNet::ReqUpdateHuntPos(6, 2);
    std::vector<std::string> bodies;
    const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
    // Walks the queue in sending order and puts the type number before each body, so the
    // comparison covers type, slots and order at once.
    for (int i = 0; i < queue.Count(); ++i) {
        MsgBase& msg = *queue.Get(i);
        bodies.push_back(std::to_string(msg.m_sMsgHead.m_stMsgType) + " " + BodyPairs(msg));
    }
    // Eight filler zeros. The collect list has 2 ids + 4 * 8 + 6 zeros = 40 slots; the hunt and
    // trap lists have 2 + 8 = 10 each.
    const std::string zeros8 = ", 0, 0, 0, 0, 0, 0, 0, 0";
    EXPECT_EQ(bodies, (std::vector<std::string>{
                          "58 1TD=\"18\"\n",
                          "59 1PD=\"9\"\n",
                          "90 1WE=\"0\" 2CD=[4, 5" + zeros8 + zeros8 + zeros8 + zeros8 + ", 0, 0, 0, 0, 0, 0]\n",
                          "91 1WE=\"0\" 2HD=[6, 0" + zeros8 + "]\n",
                          "92 1OD=\"9000000000\" 2PX=\"1.5\" 3PY=\"-2.25\" 4SD=\"3\" 5ID=\"501\"\n",
                          "93 1TD=[9000000000, 0" + zeros8 + "]\n",
                          "134 1HD=\"6\" 2TT=\"1\" 3TD=\"77\"\n",
                          "135 1HD=\"6\"\n",
                          "217 1HD=\"6\" 2UT=\"2\"\n",
                      }));
}

// The replies' codes reach the settings screen: SystemSettingScreenTest.
TEST_F(LogicCommonNetRepliesTest, DeletionSendsOnlyATextAndNeverLogsIt) {
    // Starts before the first request, so that each line logged while sending is searched below.
    stage::LogCapture capture;
    LogicCommonNet::ReqDeleteAccount("");
    LogicCommonNet::ReqDeleteRole("");
    EXPECT_TRUE(Sent<Msg_C_S_Req_Delete_Account>().empty());
    EXPECT_TRUE(Sent<Msg_C_S_Req_Delete_Role>().empty());
    LogicCommonNet::ReqDeleteAccount("secret-confirm");
    LogicCommonNet::ReqDeleteRole("secret-confirm");
    ASSERT_EQ(Sent<Msg_C_S_Req_Delete_Account>().size(), 1u);
    ASSERT_EQ(Sent<Msg_C_S_Req_Delete_Role>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_Req_Delete_Account>()[0]->szConfirmDelKey.Value(), "secret-confirm");
    // Shows that the send was logged by its message name, so the search through the lines has
    // something to look at.
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Info, "SendMessage Success. [Msg_C_S_Req_Delete_Account]"));
    for (const std::string& line : capture.Messages()) EXPECT_EQ(line.find("secret-confirm"), std::string::npos);
}

TEST_F(LogicCommonNetRepliesTest, RoutedRepliesReadEmptyAndNonNumericSlotsAsZero) {
    // The router finds the handler only once the replies are installed.
    GameTaskCountMgr::InstallReplies();
    // Counter 0 starts at 5, since the slot "x7" reads as id 0 and the empty slot as value 0.
    // Without the 5 a reply that did nothing would pass as well. The first slot, "1", selects the
    // task kind.
    GameTaskCountMgr::GetInstance().SetTask_Server(0, 5);
    const auto ack = bodies::Reply<Msg_S_C_AckQuest>(Msg_S_C_AckQuest::kMsgType, R"({"1TE":"1","2TD":"x7","3VE":""})");
    ASSERT_NE(ack, nullptr);
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*ack));
    EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(0), 0) << "counter 0 set to 0";
}

// ---- boss drop boxes

TEST_F(LogicCommonNetRepliesTest, BossBoxesAreNumberedFrom40001InDropOrder) {
    // Of the five entries only 11 and 13 give a box. The numbers count boxes made and not list
    // places, so item 503 gets 40002 although its drop is fourth.
    BossMap(5, Kind::Explore, {11, 0, 12, 13, 14});
    Drop(11, 501);
    Drop(12, 0);  // rolls nothing
    Drop(13, 503);
    // 14 has no row
    GameState::GetInstance().LastFlyPos({10.0f, 0.0f, 20.0f});
    // The scene's search round the last fly place, against walls: each box
    // takes its drop's two draws, then a direction and a distance; the first
    // box's first direction (-x) meets a wall nearer than the pick-up
    // distance (2) and is drawn again.
    worldnettest::WallsAround(10.0f, 20.0f, 1.5f);
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    // In pairs: 1, 0 for drop 11; -1, 0 is the direction refused at the wall; 1, 0 is the new one,
    // and distance 2 puts the box at x = 10 + 2 = 12. Then 1, 0 for drop 13, and 0, 1 with
    // distance 3 gives z = 20 + 3 = 23. Drop 12 takes no draw.
    chance.QueueDraws({1, 0, -1, 0, 1, 0, 1, 0, 0, 1});
    chance.QueueFloatDraws({2.0f, 3.0f});
    MapElementNet::ReqCreateBossDropBox(99, 5);
    const auto& msg = OnlyBoxRequest();
    // This form sends 0 whatever point it is given, here 99; the extended form sends the point
    // itself.
    EXPECT_EQ(msg.nMapPointID, 0);
    ASSERT_EQ(msg.lstBoxInfo.size(), 2u);
    EXPECT_EQ(Tiles(msg), (std::vector<std::int32_t>{40001, 40002}));
    EXPECT_EQ(msg.lstBoxInfo[0].nPointID, 40001);
    EXPECT_EQ(msg.lstBoxInfo[0].nID, 501);
    EXPECT_EQ(msg.lstBoxInfo[1].nID, 503);
    EXPECT_EQ(msg.lstBoxInfo[1].fPosZ, 23.0f);
    // No draw is left over, so the search took exactly as many as traced above. One extra or
    // missing draw would shift all later ones.
    EXPECT_EQ(chance.QueuedDraws(), 0u);
    EXPECT_EQ(BodyPairs(msg),
              "1BO=[{\"1TX\": \"40001\", \"2PX\": \"12\", \"3PY\": \"0\", \"4PZ\": \"20\", \"5ID\": \"501\", "
              "\"6PD\": \"40001\", \"7IT\": \"0\"}, {\"1TX\": \"40002\", \"2PX\": \"10\", \"3PY\": \"0\", "
              "\"4PZ\": \"23\", \"5ID\": \"503\", \"6PD\": \"40002\", \"7IT\": \"0\"}] 2MD=\"0\"\n");

    // Drawn freely, a box stands between the pick-up distance and 4 out.
    MapElementNet::ReqCreateBossDropBox(99, 5);
    const auto sent = Sent<Msg_C_S_CreateBossBox>();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& box : sent[1]->lstBoxInfo) {
        const float fOut = std::hypot(box.fPosX - 10.0f, box.fPosZ - 20.0f);
        EXPECT_GE(fOut, 2.0f);
        EXPECT_LE(fOut, 4.0f);
    }
}

TEST_F(LogicCommonNetRepliesTest, AllFailedRollsStillSendAnEmptyBoxList) {
    BossMap(5, Kind::Explore, {12});
    Drop(12, 0);
    MapElementNet::ReqCreateBossDropBox(3, 5);
    // The drop list isn't empty, only its rolls are, and the request still goes out. The two calls
    // further down differ: they have no drops to roll and send nothing, so the count stays at 1.
    const auto& msg = OnlyBoxRequest();
    EXPECT_TRUE(msg.lstBoxInfo.empty());
    EXPECT_EQ(msg.nMapPointID, 0);
    // No map row, or a row without boss drops: nothing.
    MapElementNet::ReqCreateBossDropBox(3, 404);
    // Empties the row in place, so the same map 5 that sent a request above now sends none.
    points->m_dic.Find(70)->get()->m_lstBossDrop.clear();
    MapElementNet::ReqCreateBossDropBox(3, 5);
    EXPECT_EQ(Sent<Msg_C_S_CreateBossBox>().size(), 1u);
}

TEST_F(LogicCommonNetRepliesTest, TheExtendedFormSkipsOriginPositions) {
    // The same drop may be listed more than once, and each entry is rolled for a box of its own.
    // No fly place is set, so the search goes round the origin.
    BossMap(5, Kind::Explore, {11, 11, 11});
    Drop(11, 501);
    // Round the origin with nothing to find the scene's search gives the
    // origin for every box: all are skipped.
    MapElementNet::ReqCreateBossDropBoxEx(6, 5);
    EXPECT_EQ(OnlyBoxRequest().nMapPointID, 6);
    EXPECT_TRUE(OnlyBoxRequest().lstBoxInfo.empty());
    // Against walls every box is placed off the origin, numbered in turn.
    worldnettest::WallsAround(0.0f, 0.0f);
    MapElementNet::ReqCreateBossDropBoxEx(6, 5);
    const auto sent = Sent<Msg_C_S_CreateBossBox>();
    ASSERT_EQ(sent.size(), 2u);
    // Numbering starts again at 40001 with each request; the boxes skipped before used up no
    // numbers.
    EXPECT_EQ(Tiles(*sent[1]), (std::vector<std::int32_t>{40001, 40002, 40003}));
    for (const auto& box : sent[1]->lstBoxInfo) EXPECT_GE(std::hypot(box.fPosX, box.fPosZ), 2.0f);
}

TEST_F(LogicCommonNetRepliesTest, KnownBoxesComeFirstAndNewOnesTakeTheFreeTiles) {
    BossMap(5, Kind::ExploreEx, {11, 11, 11});
    Drop(11, 501);
    GameState::GetInstance().LastFlyPos({10.0f, 0.0f, 20.0f});
    // The second box, with tile 0 and then given another type, is left out of the request. Tiles
    // 40001 and 40003 are thus taken, and the three new boxes fill the lowest free ones: 40002,
    // then 40004 and 40005.
    GameItemMgr::BossDropItemPoints() = {KnownBox(40001, 601), KnownBox(0, 602), KnownBox(40003, 603)};
    GameItemMgr::BossDropItemPoints()[1].m_type = eMapPoint_MatchType::eMatchType_BOSS;
    MapElementNet::ReqCreateBossDropBoxEx(6, 5);
    const auto& msg = OnlyBoxRequest();
    EXPECT_EQ(Tiles(msg), (std::vector<std::int32_t>{40001, 40003, 40002, 40004, 40005}));
    EXPECT_EQ(msg.lstBoxInfo[0].nID, 601);
    // A known box is sent with its stored place, here the 2 from KnownBox, and isn't placed anew.
    EXPECT_EQ(msg.lstBoxInfo[0].fPosY, 2.0f);
    // The extended map draws its own places: the scene's search, which finds
    // no wall here, would leave a new box on the fly place.
    EXPECT_GE(std::hypot(msg.lstBoxInfo[2].fPosX - 10.0f, msg.lstBoxInfo[2].fPosZ - 20.0f), 2.0f);
}

TEST_F(LogicCommonNetRepliesTest, ThirtyKnownBoxesLeaveNoRoomForANewOne) {
    BossMap(5, Kind::ExploreEx, {11});
    Drop(11, 501);
    GameState::GetInstance().LastFlyPos({10.0f, 0.0f, 20.0f});
    std::vector<SceneItemPoint> known;
    // Tiles 40001 to 40030, without a gap. Drop 11 would yield a box, but with 30 already listed
    // it is not added, so the request holds 30 and not 31.
    for (int i = 1; i <= 30; ++i) known.push_back(KnownBox(40000 + i, 600 + i));
    GameItemMgr::BossDropItemPoints() = known;
    MapElementNet::ReqCreateBossDropBoxEx(6, 5);
    EXPECT_EQ(OnlyBoxRequest().lstBoxInfo.size(), 30u);
}

}  // namespace
