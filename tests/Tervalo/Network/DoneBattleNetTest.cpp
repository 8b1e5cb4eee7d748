// The fight messages: the requests of a server-run fight, the result and the
// verified start, read back with python3's json, and the replies that feed
// the replay and verification managers, the hub's fight start and the result
// screen.

#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx1.h"
#include "Tervalo/Messages/Msg_C_S_ReqStartFight.h"
#include "Tervalo/Messages/MSG_S_C_AckBattleResult.h"
#include "Tervalo/Messages/Msg_S_C_AckFightData.h"
#include "Tervalo/Messages/Msg_S_C_AckFightResult.h"
#include "Tervalo/Messages/Msg_S_C_AckFightDataEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_FightVerify1.h"
#include "Tervalo/Messages/Msg_S_C_Ack_StartFight.h"
#include "Tervalo/Messages/Msg_S_C_FightMonsterID.h"
#include "Tervalo/Messages/Msg_S_C_FightMonsterID_Single.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateHP.h"
#include "Tervalo/Messages/Msg_S_C_Ack_FightVerify.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VersifyHeroAttr.h"
#include "Tervalo/Messages/Msg_S_C_SendFightHeroHP.h"
#include "Tervalo/Messages/Msg_S_C_Send_ServerFightResult.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Battle/FightStartNet.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/ServerFight/FightRandList.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/TestPaths.h"
#include "tests/Utilites/ExternalTool.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives each test fresh singletons, the real hub's map changes, a tips screen and two string rows.
// Replies are mostly handed straight to ProcessMsg of net() or start(), and requests are taken
// back from the message queue with msgtest::TakeQueued, which also empties it for the next step.
class DoneBattleNetTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        // Has to come before the installs below, since it resets NetworkUtility and GameMain and
        // would wipe the callback and the game state again.
        ResetWorld();
        // The result screen's map changes reach the real hub.
        GameMain::FillTransitions();
        GameMain::InstallWorldRows();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        // A state other than eFight, because the fight start requests are held during a fight.
        GameMain::GetInstance().SetGameState(GameMain::eProbe);
        tipsHost->registry[eUI_MessageTips] = &tips;
        logictest::Install(tipsHost);
        CStringTable::m_instance = std::make_shared<CStringTable>();
        // Row 282 supplies the "relogin" text that the verification cases expect to find in the
        // tips queue.
        for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{{282, "relogin"}, {768, "refused"}}) {
            auto row = std::make_shared<CStringPair>();
            row->m_nID = n;
            row->m_strInfo = text;
            CStringTable::m_instance->m_dic.Set(n, row);
        }
    }
    void TearDown() override {
        // Resets the hub while tips and done still exist, as the screen registry holds plain
        // pointers to these two fixture members.
        Logic::Hub() = LogicHubRows{};
        CStringTable::ResetStatics();
        // This manager has no ResetInstance call in ResetWorld, so its settings and fight data are
        // put back by hand; otherwise a test that chose version 2 would pass it on to the next
        // one.
        ServerFightMgrEx& fight = ServerFightMgrEx::Instance();
        fight.InitServerDataEx(stage::NullableString("1|0|0|10"));
        fight.ClearData();
        LogicCommon::GetInstance().ClearSpeedFight();
        ResetWorld();
        LogicCommonFixture::TearDown();
    }
    // Runs before and after each test, so state left in a singleton by one test reaches neither
    // the next one here nor another suite in the same program.
    static void ResetWorld() {
        GameMain::ResetInstance();
        GameLogicManager::ResetInstance();
        GameHeroMgr::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        CacheMsg::ResetInstance();
        NetworkUtility::ResetToDefaults();
        LogicCommonNet::ResetInstance();
        JasonMsgRouter::ResetInstance();
        DoneBattleNet::ResetInstance();
        FightStartNet::ResetInstance();
        ServerFightMgr::ResetInstance();
        FightVerifyMgr::Instance().ClearData(true);
        CWorldMapCfgTable::ResetStatics();
        CSceneMapPointTable::ResetStatics();
        CutSceneMgr::ResetInstance();
    }
    // Heroes of the roster in the formation (state 1).
    static void Formation(std::initializer_list<std::int64_t> ids) {
        for (const std::int64_t id : ids) {
            const S_Hero r = rostertest::Record(id, 2, eHS_Fight);
            GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
        }
    }
    // Creates the table on the first call and adds to it on later ones, so a test can build up
    // several maps. The same row goes into the dictionary and the list, and the map id doubles as
    // the scene id.
    static std::shared_ptr<CWorldMapCfgPair> MapRow(std::int32_t id, const char* type, std::int32_t fightBack) {
        if (!CWorldMapCfgTable::m_instance) {
            CWorldMapCfgTable::LoadEnumType();
            CWorldMapCfgTable::m_instance = std::make_shared<CWorldMapCfgTable>();
        }
        auto row = std::make_shared<CWorldMapCfgPair>();
        row->m_nMapId = id;
        row->m_nSceneID = id;
        row->m_strMapType = type;
        row->m_nFightBack = fightBack;
        CWorldMapCfgTable::m_instance->m_dic.Set(id, row);
        CWorldMapCfgTable::m_instance->m_lst.push_back(row);
        return row;
    }
    static DoneBattleNet& net() { return DoneBattleNet::Instance(); }
    static FightStartNet& start() { return FightStartNet::Instance(); }
    // The result screen, made without its widgets: what the fight messages
    // change on it needs none.
    void ResultScreen() { tipsHost->registry[eUI_DoneBattle] = &done; }
    // Copies the queued tips before clearing them, so a loop over cases sees just the tips of the
    // current case.
    std::vector<std::string> TakeTips() {
        std::vector<std::string> out(tips.Queue().begin(), tips.Queue().end());
        tips.ClearlstTipsInfo();
        return out;
    }
    // Takes four numbers separated by bars. The first selects the version of the fight check; the
    // third is the type that makes the verified result wait for the server's actions when set to
    // 1, as in "2|0|1|10".
    static void FightSettings(const char* text) {
        ServerFightMgrEx::Instance().InitServerDataEx(stage::NullableString(std::string(text)));
    }
    DoneBattleLogic done;
    std::shared_ptr<logictest::ScreenRows> tipsHost = std::make_shared<logictest::ScreenRows>();
    MessageTipsLogic tips;
};

TEST_F(DoneBattleNetTest, TheServerFightRequestCarriesItsFiveArgumentsOutsideFights) {
    start().ReqServerFightData(31, 402, 9, 4, 2);
    // The second argument is remembered as the current scene map point when the request is made,
    // without waiting for an answer.
    EXPECT_EQ(GameState::GetInstance().CurSceneMapPointID(), 402);
    GameMain::GetInstance().SetGameState(GameMain::eFight);
    // Different arguments from the first call, so the comparison below would also show if this
    // held request had gone out in place of the first.
    start().ReqServerFightData(32, 403, 9, 4, 2);
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1ED 2HV 3MD 4ND 5NE"), "140|1ED=31|2HV=402|3MD=9|4ND=4|5NE=2");
}

TEST_F(DoneBattleNetTest, TheServerFightResultNeedsAKeyAndWaitsOnlyForAWonSuccess) {
    // No record has been stored yet, so there is no key to report: the call returns false and
    // queues nothing.
    EXPECT_FALSE(net().ReqServerFightResult(true));
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    auto record = std::make_shared<SServerFightData>();
    record->lKey = 55;
    record->bWin = true;
    ServerFightMgr::Instance().SetServerFightData(record, std::make_shared<FightReplay::Details>());
    // The return value says whether the caller has to wait, not whether something was sent. A
    // reported loss goes out as 3WN=0 but returns false and leaves the lock free, even though the
    // stored record has bWin set.
    EXPECT_FALSE(net().ReqServerFightResult(false));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1KY 2ED 3WN"), "133|1KY=55|2ED=0|3WN=0");
    EXPECT_TRUE(net().ReqServerFightResult(true));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1KY 3WN"), "133|1KY=55|3WN=1");
}

TEST_F(DoneBattleNetTest, TheBattleResultRepeatsEachRivalByItsCountAndTakesTheLock) {
    // The team maps a monster id to its count, and the request writes the id once per monster: 7
    // with count 2 and 9 with count 1 become [7, 7, 9].
    GameState::MonsterTeam rivals;
    rivals.Set(7, 2);
    rivals.Set(9, 1);
    GameState::GetInstance().SetCurBattleRival(rivals);
    FightVerifyMgr::Instance().SetKey(77);
    // Set by hand to stand for a started fight; sending the result has to clear it again.
    net().IsReqBattle(true);
    net().ReqBatleResult(12, true);
    EXPECT_FALSE(net().IsReqBattle());
    EXPECT_TRUE(LogicCommonNet::IsLock());
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1SM 3MS 4ED 8KY 9HP"), "45|1SM=1|3MS=[7, 7, 9]|4ED=12|8KY=77|9HP=None");
}

TEST_F(DoneBattleNetTest, TheStartReplyStoresTheKeyOrUndoesTheStartByItsCode) {
    GameState& shared = GameState::GetInstance();
    ResultScreen();
    struct Case {
        std::int32_t code;
        std::int32_t removedPoint;  // the fought point the result screen marks removed
    };
    // Each of these codes refuses the start and resets the current map point to -1. Only code 3
    // also copies the fought point 601 into the result screen's removed point.
    const Case cases[] = {{2, 0}, {3, 601}, {5, 0}};
    for (const Case& c : cases) {
        done.m_nElementPointID = 601;
        // Cleared for each case, since the 601 written for code 3 would otherwise still be there
        // when code 5 expects 0.
        done.m_nDelMapPointID = 0;
        Msg_S_C_Ack_StartFight reply;
        reply.nResult = c.code;
        EXPECT_TRUE(start().ProcessMsg(reply));
        EXPECT_EQ(done.m_nDelMapPointID, c.removedPoint) << c.code;
        EXPECT_EQ(shared.CurMapPointID(), -1) << c.code;
    }
    Msg_S_C_Ack_StartFight keep;
    keep.nResult = 4;
    // The reply carries a key together with a code that does not accept the start, so the key must
    // be ignored.
    keep.lFightKey = 90;
    start().ProcessMsg(keep);
    EXPECT_NE(FightVerifyMgr::Instance().GetKey(), 90);
}

TEST_F(DoneBattleNetTest, AFailedServerFightRecordClosesTheFight) {
    // The close goes back to the map the fight started from; map 7 has no
    // row, so the close only makes it the current map.
    GameLogicManager& hub = GameLogicManager::GetInstance();
    ResultScreen();
    // Sets the map that the close returns to. It differs from map 1, which is set before the later
    // replies, so a close shows up as a change from 1 to 7.
    GameState::GetInstance().LastFlyMapID(7);
    done.m_nElementPointID = 601;
    Msg_S_C_AckFightData error;
    error.nResult = -1;
    EXPECT_TRUE(start().ProcessMsg(error));
    EXPECT_EQ(hub.CurMapID(), 7) << "closed";
    GameState::GetInstance().SetCurMapID(1);
    Msg_S_C_AckFightData gone;
    gone.nResult = 3;
    start().ProcessMsg(gone);  // no current map point: the monster stays
    EXPECT_EQ(hub.CurMapID(), 7) << "closed";
    EXPECT_EQ(done.m_nDelMapPointID, 0);
    GameState::GetInstance().SetCurMapID(1);
    // With a fight running, the same error must not move the player, so the map stays 1.
    GameMain::GetInstance().SetGameState(GameMain::eFight);
    start().ProcessMsg(error);
    EXPECT_EQ(hub.CurMapID(), 1) << "a running fight is left alone";
}

TEST_F(DoneBattleNetTest, TheServerTeamsReachTheFightLogAndOnlySuccessDropsThem) {
    SFightMonsterID team;
    // The team is looked up by this element id later, not by its place in a list.
    team.nElementID = 31;
    Msg_S_C_FightMonsterID_Single single;
    single.sMonsterID = team;
    EXPECT_TRUE(net().ProcessMsg(single));
    FightVerifyMgr& verify = FightVerifyMgr::Instance();
    ASSERT_NE(verify.GetServerFMonster(31), nullptr);
    verify.CanLoadMonster(31, 0);

    // Result 8 shows no tip but is a failure all the same, so the stored teams have to survive it.
    // The default reply after it counts as success and drops them.
    Msg_S_C_Ack_FightVerify1 quiet;
    quiet.nResult = 8;
    net().ProcessMsg(quiet);
    EXPECT_NE(verify.GetServerFMonster(31), nullptr);  // 8 still failed
    Msg_S_C_Ack_FightVerify1 ok;
    net().ProcessMsg(ok);
    EXPECT_EQ(verify.GetServerFMonster(31), nullptr);

    Msg_S_C_FightMonsterID all;
    // The key and the team's own id are both changed to 40, so the entry is consistent whichever
    // of them is used to store it.
    team.nElementID = 40;
    all.dicMonsterID.Set(40, team);
    net().ProcessMsg(all);
    EXPECT_NE(verify.GetServerFMonster(40), nullptr);
}

TEST_F(DoneBattleNetTest, TheFightLogGoesOutWithTheVerificationKey) {
    FightVerifyMgr::Instance().SetKey(91);
    net().ReqFightVerify();
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    // The fight log has a binary body, so the request is checked through its type and field rather
    // than by JSON slots.
    auto* msg = dynamic_cast<Msg_C_S_ReqFightVersifyEx1*>(sent[0].get());
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->sData.lKey, 91);
}

TEST_F(DoneBattleNetTest, TheStartRequestCarriesItsArgumentsAndIsHeldWhileFighting) {
    GameMain::GetInstance().SetGameState(GameMain::eFight);
    // A held start must leave no trace: no message is queued, and the request flag stays false as
    // well. The same call outside a fight does both.
    start().ReqStartFight(31, 402, 9, 4, 2, true);
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    EXPECT_FALSE(net().IsReqBattle());
    GameMain::GetInstance().SetGameState(GameMain::eProbe);
    start().ReqStartFight(31, 402, 9, 4, 2, true);
    EXPECT_TRUE(net().IsReqBattle());
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1ED 2HV 3MD 4ND 5NE 6NR 7HD"),
              "201|1ED=31|2HV=402|3MD=9|4ND=4|5NE=2|6NR=1|7HD=None");  // no formation hero
}

// A careless player's second press of a fight's start (the tower's
// challenge pressed twice) while the first start waits for its answer sends
// nothing; the answer, or a start that stays unanswered for the lapse, lets
// the next one go.
TEST_F(DoneBattleNetTest, AStartWaitingForItsAnswerHoldsTheNextUntilTheAnswerOrItsLapse) {
    // The clock outlives the test body; the fixture's reset restores the default.
    static std::int64_t now;
    // Assigned on each run and not just initialized, because a static keeps its value when the
    // test is repeated in one process.
    now = 5000;
    MsgMgr::SetMillisecondClock([] { return now; });
    start().ReqStartFight(31, 402, 9, 4, 2, false);
    EXPECT_EQ(msgtest::TakeQueued().size(), 1u);
    stage::LogCapture log;
    // One millisecond short of the lapse, the last moment at which the start of point 31 still
    // blocks another.
    now += FightStartNet::kStartAnswerMs - 1;
    start().ReqStartFight(32, 402, 9, 4, 2, false);
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning,
                             "FightStartNet: no fight start of point 32: the start of point 31 waits for its answer"));
    // The answer, a refusal here, ends the wait.
    Msg_S_C_Ack_StartFight refused;
    refused.nResult = 2;
    start().ProcessMsg(refused);
    EXPECT_FALSE(start().StartWaits());
    start().ReqStartFight(32, 402, 9, 4, 2, false);
    auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1ED"), "201|1ED=32");
    // Unanswered for the whole lapse, the start counts as lost.
    now += FightStartNet::kStartAnswerMs;
    // Exactly kStartAnswerMs has passed since the start of point 32, which is already enough for
    // it to count as lost. No answer was given in between, so the lapse alone lets this one
    // through.
    start().ReqStartFight(33, 402, 9, 4, 2, false);
    EXPECT_EQ(msgtest::TakeQueued().size(), 1u);
}

TEST_F(DoneBattleNetTest, TheServersHeroHpRevivesKillsOrLeavesHeroes) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    // Covers the combinations of state and reported HP: 801 is dead and gets 120, so it returns to
    // the formation; 802 is dead and gets 0, so it stays dead; 803 is alive and gets 0, so it
    // dies.
    for (auto [id, state] : {std::pair{801, eHS_Dead}, std::pair{802, eHS_Dead},
                             std::pair{803, eHS_Fight}}) {
        const S_Hero r = rostertest::Record(id, 2, state);
        roster.AddHero(&r, state);
    }
    ASSERT_NE(roster.FindHero(801, false), nullptr);
    // Starts from 500 so that the final 0 is a real change and not a default.
    roster.FindHero(803, false)->HP(500);
    Msg_S_C_SendFightHeroHP reply;
    // Id 999 is not on the roster. Its entry is passed over, and the reply still counts as
    // handled.
    for (auto [id, hp] : {std::pair{801, 120}, std::pair{802, 0}, std::pair{803, 0}, std::pair{999, 5}}) {
        CUpdateHeroHP entry;
        entry.m_lOnlyID = id;
        entry.m_nHP = hp;
        reply.vHeroHP.push_back(entry);
    }
    EXPECT_TRUE(net().ProcessMsg(reply));
    EXPECT_EQ(roster.FindHero(801, false)->State(), eHS_Fight);
    EXPECT_EQ(roster.FindHero(801, false)->HP(), 120);
    EXPECT_EQ(roster.FindHero(802, false)->State(), eHS_Dead);
    EXPECT_EQ(roster.FindHero(803, false)->State(), eHS_Dead);
    EXPECT_EQ(roster.FindHero(803, false)->HP(), 0);
}

TEST_F(DoneBattleNetTest, AnAcceptedStartWritesItsKeyIntoTheCachedRequests) {
    auto verify = std::make_shared<Msg_C_S_ReqFightVersify1>();
    // The cache files a request under the number in its header, so the number must be set before
    // the push. Pushing directly also avoids the need for a server list of cached numbers.
    verify->m_sMsgHead.m_stMsgType = Msg_C_S_ReqFightVersify1::kMsgType;
    verify->lKey = 3;
    auto result45 = std::make_shared<Msg_C_S_ReqBattleResult>();
    result45->m_sMsgHead.m_stMsgType = Msg_C_S_ReqBattleResult::kMsgType;
    CacheMsg::Instance().PushCacheMsg(verify);
    CacheMsg::Instance().PushCacheMsg(result45);
    Msg_S_C_Ack_StartFight reply;
    reply.nResult = 0;
    reply.lFightKey = 4242;
    EXPECT_TRUE(start().ProcessMsg(reply));
    EXPECT_EQ(FightVerifyMgr::Instance().GetKey(), 4242);
    // The cache shares these objects with the test, so the key is replaced in place and a later
    // re-send carries 4242 instead of the old 3.
    EXPECT_EQ(verify->lKey, 4242);
    EXPECT_EQ(result45->lKey, 4242);
}

TEST_F(DoneBattleNetTest, AComputedFightShorterThanItsRecordIsRefusedBeforeItsHandler) {
    const std::string cmd = "\"" + std::string(TERVALO_PYTHON) + "\" \"" + TERVALO_FIXTURES_DIR +
                            "/msg2_binary.py\" fight_data_ex";
    // An external Python script writes the frame as hex text, so the decoder is checked against
    // bytes that the program's own encoder did not produce.
    std::vector<std::uint8_t> frame = msgtest::FromHex(externaltool::RunCommand(cmd).out);
    ASSERT_GT(frame.size(), 1000u);
    // Decoding the full frame first proves that the refusal further down comes from the missing
    // 500 bytes and not from a bad sample.
    ASSERT_NE(msgtest::DecodeAs<Msg_S_C_AckFightDataEx>(frame), nullptr);
    frame.resize(frame.size() - 500);
    const auto length = static_cast<std::uint32_t>(frame.size());
    // Writes the new size into the first four bytes, lowest byte first. With the stated length
    // matching the frame again, what remains wrong is a body too short for its record.
    for (int i = 0; i < 4; ++i) frame[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
    EXPECT_EQ(msgtest::DecodeAs<Msg_S_C_AckFightDataEx>(frame), nullptr);
    EXPECT_EQ(ServerFightMgr::Instance().GetKey(), 0);
}

TEST_F(DoneBattleNetTest, AResultReplyFreesTheLockAlsoBeforeTheResultScreenIsMade) {
    // The lock is taken by hand, and this test does not register the result screen. Both replies
    // go through static functions, which must free the lock without a screen object.
    LogicCommonNet::IsLock(true);
    MSG_S_C_AckBattleResult battle;
    EXPECT_TRUE(DoneBattleLogic::AckBattleResult(battle));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    LogicCommonNet::IsLock(true);
    Msg_S_C_AckFightResult server;
    EXPECT_TRUE(DoneBattleLogic::AckServerFightResult(server));
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(DoneBattleNetTest, AnAcceptedServerRecordLoadsTheCutScenesEntersTheFightMapAndLoadsTheTeam) {
    Formation({801});
    // Map 2 is the single map row, so the hub can be expected to enter it once the record is
    // accepted.
    MapRow(2, "ZhanDou", 0);
    CSceneMapPointTable::m_instance = std::make_shared<CSceneMapPointTable>();
    auto point = std::make_shared<CSceneMapPointPair>();
    point->m_nID = 402;
    // The two names are made up for this test; that the cut scenes were asked for is seen from the
    // warnings in the log that contain them.
    point->m_strCutBeforeFight = "cut_before";
    point->m_strCutAfterFight = "cut_after";
    CSceneMapPointTable::m_instance->m_dic.Set(402, point);
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Builds the part shared by both reply types. It is assigned through a cast to the base type,
    // so the fields which the derived record adds are left as they were.
    auto record = [](std::int64_t key) {
        SServerFightData data;
        data.lKey = key;
        data.bCanFight = true;
        SServerFightCharData hero;
        hero.lOnlyID = 801;
        hero.nPosition = 3;
        data.vHero = std::vector<std::optional<SServerFightCharData>>{hero};
        return data;
    };
    // 1236 with result 0, then 1247 with result 1: both are accepted alike.
    for (const std::int32_t code : {0, 1}) {
        // Set again in each round, because the first accepted record has already moved the hub to
        // map 2 and cleared NeedLoadTeam; the second would otherwise pass without doing anything.
        GameState::GetInstance().CurSceneMapPointID(402);
        GameState::GetInstance().SetCurMapID(1);
        ServerFightMgr::Instance().NeedLoadTeam(true);
        stage::LogCapture log;
        if (code == 0) {
            Msg_S_C_AckFightData reply;
            reply.nResult = code;
            // Creates the record inside the optional; dereferencing it in the next statement while
            // empty would be undefined.
            reply.sFightData.emplace();
            static_cast<SServerFightData&>(*reply.sFightData) = record(61);
            reply.sFightData->sFightDetail = std::vector<std::optional<SArenaFightDetail>>{};
            EXPECT_TRUE(start().ProcessMsg(reply));
        } else {
            Msg_S_C_AckFightDataEx reply;
            reply.nResult = code;
            static_cast<SServerFightData&>(reply.sFightData) = record(62);
            EXPECT_TRUE(start().ProcessMsg(reply));
        }
        // The keys are 61 and 62, so the second round also shows that a new record replaces the
        // stored one.
        EXPECT_EQ(ServerFightMgr::Instance().GetKey(), 61 + code) << code;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "cut_before")) << code;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "cut_after")) << code;
        EXPECT_EQ(hub.CurMapID(), 2) << code;
        EXPECT_FALSE(ServerFightMgr::Instance().NeedLoadTeam()) << code;
        EXPECT_EQ(GameHeroMgr::Instance().FindHero(801, false)->PosIndex(), 3) << "the record's position";
    }
}

TEST_F(DoneBattleNetTest, TheVerificationAnswersShowTheDataErrorByVersionAndCode) {
    struct Case {
        const char* settings;
        bool v2;  // 1403, else 1267
        std::int32_t code;
        std::vector<std::string> tips;
        std::size_t errors;  // a refused fight with the kill flag stops the game
    };
    // Two things decide the outcome. The first number of the settings must match the message, 1
    // for 1267 and 2 for 1403; then the code must be a failure. With "2|0|0|10" and message 1267,
    // code 5 therefore has no effect, while "1|0|0|10" with the same code shows the tip and stops
    // the game.
    const Case cases[] = {
        {"2|0|0|10", false, 5, {}, 0},          // 1267 belongs to version 1
        {"1|0|0|10", false, 5, {"relogin"}, 1},
        {"1|0|0|10", false, 0, {}, 0},
        {"2|0|0|10", true, 8, {}, 1},           // 8: no tip, still a failure
        {"2|0|0|10", true, 3, {"relogin"}, 1},
        {"2|0|0|10", true, 0, {}, 0},
    };
    for (const Case& c : cases) {
        FightSettings(c.settings);
        // Created anew for each case, so the count of stop lines below does not include those of
        // earlier cases.
        stage::LogCapture log;
        if (c.v2) {
            Msg_S_C_Ack_FightVerify1 reply;
            reply.nResult = c.code;
            // Set in all cases, including those with code 0, which shows that the flag alone does
            // not stop the game.
            reply.bKill = true;
            EXPECT_TRUE(net().ProcessMsg(reply));
        } else {
            Msg_S_C_Ack_FightVerify reply;
            reply.nResult = c.code;
            reply.bKill = true;
            EXPECT_TRUE(net().ProcessMsg(reply));
        }
        EXPECT_EQ(TakeTips(), c.tips) << c.settings << " " << c.v2 << " " << c.code;
        const std::vector<std::string> lines = log.Messages();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "LogicCommonNet.GameError: the game is stopped"), c.errors)
            << c.settings << " " << c.v2 << " " << c.code;
    }
}

TEST_F(DoneBattleNetTest, TheServersRandomListComesBeforeItsRecord) {
    FightSettings("2|0|0|10");
    ServerFightMgrEx& fight = ServerFightMgrEx::Instance();
    // The local record gets the same key, 73, as the one the server sends below, and is marked as
    // allowed to fight, so that the two belong to one fight when they are checked.
    fight.GetFightData()->lKey = 73;
    fight.GetFightData()->bCanFight = true;
    Msg_S_C_Send_ServerFightResult reply;
    reply.strJ1 = std::vector<std::int32_t>{5, 17, 42, FightRandList::kEnd};
    // The decoder copies the list into the message's 100 entries.
    std::copy(reply.strJ1->begin(), reply.strJ1->end(), reply.vFightRandMod.begin());
    SServerFightData_v2 record;
    record.lKey = 73;
    reply.sData = record;
    EXPECT_TRUE(net().ProcessMsg(reply));
    ASSERT_GE(fight.RandList().Numbers().size(), 3u);
    EXPECT_EQ(std::vector<std::int32_t>(fight.RandList().Numbers().begin(), fight.RandList().Numbers().begin() + 3),
              (std::vector<std::int32_t>{5, 17, 42}));
    ASSERT_NE(fight.GetServerData(), nullptr);
    EXPECT_EQ(fight.GetServerData()->lKey, 73);
    // The list resets the check; only a record taken after it leaves it checked.
    EXPECT_TRUE(fight.IsCheckSucc());
}

TEST_F(DoneBattleNetTest, TheHeroCheckRecomputesTheFormationAndSendsTheStartAgain) {
    Formation({801});
    start().ReqStartFight(31, 402, 9, 4, 2, false);
    auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    const std::string keys = "1ED 2HV 3MD 4ND 5NE 6NR";
    const std::string first = msgtest::Slots(*sent[0], keys);
    EXPECT_EQ(first, "201|1ED=31|2HV=402|3MD=9|4ND=4|5NE=2|6NR=0");
    EXPECT_EQ(dynamic_cast<Msg_C_S_ReqStartFight&>(*sent[0]).lstHeroProData.size(), 1u);
    stage::LogCapture log;
    Msg_S_C_Ack_VersifyHeroAttr check;
    // The first start is still unanswered at this point, yet the repeat must go out: the hold on a
    // second start does not apply to the one the hero check triggers.
    EXPECT_TRUE(start().ProcessMsg(check));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "-------------------AckVersifyHeroAttr---------------"));
    sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], keys), first);
    // The hero data is built afresh for the repeat. A size of 2 would mean that it was appended to
    // the list of the first start.
    EXPECT_EQ(dynamic_cast<Msg_C_S_ReqStartFight&>(*sent[0]).lstHeroProData.size(), 1u);
}

TEST_F(DoneBattleNetTest, TheVerifiedResultCarriesItsItemUsesAndWaitsForTheServersActions) {
    // Over type 1 and no server actions yet: the result waits unless the
    // wait itself sends it.
    FightSettings("2|0|1|10");
    ServerFightMgrEx& fight = ServerFightMgrEx::Instance();
    // The round comes first and the item second. The message splits the pairs into two parallel
    // lists, items [9001, 9002] in 7UD and rounds [3, 5] in 8UD, so equal positions belong
    // together.
    fight.AddUseItemRound(3, 9001);
    fight.AddUseItemRound(5, 9002);
    net().ReqFightVerify_v2(false);
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    net().ReqFightVerify_v2(true);
    auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "6UM 7UD 8UD"), "328|6UM=1|7UD=[9001, 9002]|8UD=[3, 5]");
    // Drops the recorded uses. The next result still writes both slots, as empty lists, and 6UM
    // falls from 1 to 0.
    fight.ClearData();
    net().ReqFightVerify_v2(true);
    sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "6UM 7UD 8UD"), "328|6UM=0|7UD=[]|8UD=[]");
}

TEST_F(DoneBattleNetTest, TheHeroHpGoesOutOnlyForAFormation) {
    net().ReqUpdateHeroHP(12);
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    Formation({801, 802});
    // Just 801 gets HP. Hero 802 must still be listed, with 0, because the request covers the
    // formation and not merely the heroes left alive.
    GameHeroMgr::Instance().FindHero(801, false)->HP(120);
    net().ReqUpdateHeroHP(12);
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1HP 2ED"), "50|1HP=[{'1OD': '801', '2HP': '120'}, {'1OD': '802', '2HP': '0'}]|2ED=12");
}

TEST_F(DoneBattleNetTest, TheBattleResultReportsACityFightOnlyFromAMainCityOrAnUnknownMap) {
    MapRow(1, "ZhuCheng", 0);
    MapRow(3001, "TanSuo", 1);
    struct Case {
        std::int32_t startMap;
        bool quick;
        int city;
    };
    // The slot is 1 when the fight is quick and the start map is either of type "ZhuCheng" or has
    // no row, like 99. Map 3001 has another type and gives 0, and without a quick fight both 1 and
    // 99 give 0 too.
    const Case cases[] = {{1, true, 1}, {99, true, 1}, {3001, true, 0}, {1, false, 0}, {99, false, 0}};
    LogicCommon& common = LogicCommon::GetInstance();
    for (const Case& c : cases) {
        // Ends the quick fight of the case before; otherwise the two cases without one would still
        // see it running.
        common.ClearSpeedFight();
        if (c.quick) HeroBattleLogic::SpeedyFight(3, 17, 501, [](std::int32_t, bool) {}, false);
        ASSERT_EQ(common.IsSpeedFight(), c.quick);
        GameState::GetInstance().LastFlyMapID(c.startMap);
        // Empties the queue so that the single message expected below is the battle result.
        msgtest::TakeQueued();  // what the quick fight's start sent
        net().ReqBatleResult(12, false);
        const auto sent = msgtest::TakeQueued();
        ASSERT_EQ(sent.size(), 1u) << c.startMap;
        EXPECT_EQ(msgtest::Slots(*sent[0], "2CT"), "45|2CT=" + std::to_string(c.city)) << c.startMap << " " << c.quick;
    }
}

TEST_F(DoneBattleNetTest, TheFightLogRequestReadsBackWithPythonsStruct) {
    FightVerifyMgr& verify = FightVerifyMgr::Instance();
    // Larger than 32 bits can hold, so a key cut to four bytes on the way would be noticed.
    verify.SetKey(31415926535);
    verify.SetWin(true);
    auto hero = std::make_shared<SVersifyFightCharData>();
    hero->lOnlyID = 801;
    hero->nID = 302;
    hero->nPosition = 2;
    hero->nHP = 500;
    verify.FightLog()->lstHero.push_back(hero);
    net().ReqFightVerify();
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    auto& msg = dynamic_cast<Msg_C_S_ReqFightVersifyEx1&>(*sent[0]);
    std::vector<std::uint8_t> frame;
    ASSERT_TRUE(MsgCodec::Encode(msg, frame));
    // Reads the number at offset 9 and the body from 17. Key, win flag and hero count take 10
    // bytes; a hero takes 105, of which the first 15 are read. With one hero, no monsters and no
    // details the frame is 17 + 10 + 105 + 1 + 2 + 8 = 143 bytes, and the final comparison
    // confirms that nothing is left over. Entries of the details list are not stepped over, so the
    // script suits a log without them.
    const std::string script =
        "import struct,sys; b=bytes.fromhex(sys.argv[1]); n,=struct.unpack_from('<h',b,9); o=17; "
        "key,win,heroes=struct.unpack_from('<qBB',b,o); o+=10; oid,hid,pos,hp=struct.unpack_from('<qhBi',b,o); "
        "o+=105*heroes; monsters,=struct.unpack_from('<B',b,o); o+=1+105*monsters; details,=struct.unpack_from('<h',b,o); "
        "o+=2; real,game=struct.unpack_from('<ii',b,o); o+=8; "
        "print(n,key,win,heroes,oid,hid,pos,hp,monsters,details,real,game,o==len(b))";
    const std::string out = externaltool::RunCommand("\"" + std::string(TERVALO_PYTHON) + "\" -c \"" + script + "\" " +
                                                     msgtest::Hex(frame))
                                .out;
    // The two times are taken from the message itself, as they are not set by the test.
    EXPECT_EQ(out, "235 31415926535 1 1 801 302 2 500 0 0 " + std::to_string(msg.nFightRealTime) + " " +
                       std::to_string(msg.nFightTime) + " True\n");
}

TEST_F(DoneBattleNetTest, TheServersRandomListKeepsTheMessagesHundredEntriesUpToItsEndMark) {
    struct Case {
        const char* body;
        std::vector<std::int32_t> head;
        std::size_t size;
        bool logged;
    };
    const Case cases[] = {
        {R"({"1FD":[5,6,7,-1]})", {5, 6, 7}, 3, false},
        // Without the end mark the message's zeros follow the three values.
        {R"({"1FD":[5,6,7]})", {5, 6, 7, 0}, 100, true},
        // A list holding a text is refused as a whole (the reader logs it):
        // the message's 100 zeros stand, and the fight still runs on them.
        {R"({"1FD":["x","y",-1]})", {0}, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Goes through the real decoder, which is what copies the list into the message's 100
        // entries; a reply built by hand would leave that step out.
        auto msg = msgtest::DecodeAs<Msg_S_C_Send_ServerFightResult>(msgtest::JsonFrame(1402, c.body));
        ASSERT_NE(msg, nullptr);
        // Starts after the decoding, so the reader's complaint about the list of texts is not
        // captured and the check concerns ProcessMsg alone.
        stage::LogCapture log;
        EXPECT_TRUE(net().ProcessMsg(*msg));
        const std::vector<std::int32_t>& numbers = ServerFightMgrEx::Instance().RandList().Numbers();
        ASSERT_EQ(numbers.size(), c.size);
        EXPECT_EQ(std::vector<std::int32_t>(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(c.head.size())),
                  c.head);
        // Whatever follows the expected head must be zero: 96 entries in the second case, 99 in
        // the third. In the first the head is the whole list, and all_of is true for an empty
        // range.
        EXPECT_TRUE(std::all_of(numbers.begin() + static_cast<std::ptrdiff_t>(c.head.size()), numbers.end(),
                                [](std::int32_t v) { return v == 0; }));
        EXPECT_EQ(log.Contains(stage::LogLevel::Error, "3 numbers without an end mark"), c.logged);
    }
    ServerFightMgrEx::Instance().ClearData();
}

}  // namespace
