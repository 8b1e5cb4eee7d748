// The fight messages: the requests of a server-run fight, the result and the
// verified start, read back with python3's json, and the replies that feed
// the replay and verification managers and the result screen.

#include "Stage/core/LogSink.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/MapFightHost.h"
#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx1.h"
#include "Tervalo/Messages/MSG_S_C_AckBattleResult.h"
#include "Tervalo/Messages/Msg_S_C_AckFightData.h"
#include "Tervalo/Messages/Msg_S_C_AckFightResult.h"
#include "Tervalo/Messages/Msg_S_C_AckFightDataEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_FightVerify1.h"
#include "Tervalo/Messages/Msg_S_C_Ack_StartFight.h"
#include "Tervalo/Messages/Msg_S_C_FightMonsterID.h"
#include "Tervalo/Messages/Msg_S_C_FightMonsterID_Single.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Messages/Msg_S_C_SendFightHeroHP.h"
#include "Tervalo/Messages/Msg_S_C_Send_ServerFightResult.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/DoneBattleHost.h"
#include "Tervalo/Network/DoneBattleNet.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/TestPaths.h"
#include "tests/Utilites/ExternalTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct RecordingResult : DoneBattleHost {
    void DoneFight() override { log.push_back("done fight"); }
    void DelMonsterMapPoint(std::int32_t n) override { log.push_back("del point " + std::to_string(n)); }
    void WaitServerResult(bool b) override { log.push_back(b ? "wait" : "stop wait"); }
    void AddBattleResult(const MSG_S_C_AckBattleResult&) override { log.push_back("battle result"); }
    void AddServerFightResult(const Msg_S_C_AckFightResult&) override { log.push_back("server result"); }
    void ClearElement() override { log.push_back("clear element"); }
    bool NeedDone() override { return needDone; }
    std::vector<std::string> log;
    bool needDone = false;
};

class DoneBattleNetTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        ResetWorld();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        result = std::make_shared<RecordingResult>();
        DoneBattleHostSlot::Set(result);
        GameMain::GetInstance().SetGameState(GameMain::eProbe);
    }
    void TearDown() override {
        DoneBattleHostSlot::Set(nullptr);
        ResetWorld();
        LogicCommonFixture::TearDown();
    }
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
        ServerFightMgr::ResetInstance();
        FightVerifyMgr::Instance().ClearData(true);
    }
    static DoneBattleNet& net() { return DoneBattleNet::Instance(); }
    std::shared_ptr<RecordingResult> result;
};

TEST_F(DoneBattleNetTest, TheServerFightRequestCarriesItsFiveArgumentsOutsideFights) {
    net().ReqServerFightData(31, 402, 9, 4, 2);
    EXPECT_EQ(GameLogicManager::GetInstance().CurSceneMapPointID(), 402);
    GameMain::GetInstance().SetGameState(GameMain::eFight);
    net().ReqServerFightData(32, 403, 9, 4, 2);
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1ED 2HV 3MD 4ND 5NE"), "140|1ED=31|2HV=402|3MD=9|4ND=4|5NE=2");
}

TEST_F(DoneBattleNetTest, TheServerFightResultNeedsAKeyAndWaitsOnlyForAWonSuccess) {
    net().ReqServerFightResult(true);
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    auto record = std::make_shared<SServerFightData>();
    record->lKey = 55;
    record->bWin = true;
    ServerFightMgr::Instance().SetServerFightData(record, std::make_shared<FightReplay::Details>());
    net().ReqServerFightResult(false);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1KY 2ED 3WN"), "133|1KY=55|2ED=0|3WN=0");
    net().ReqServerFightResult(true);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_EQ(result->log, std::vector<std::string>{"wait"});
    sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1KY 3WN"), "133|1KY=55|3WN=1");
}

TEST_F(DoneBattleNetTest, TheBattleResultRepeatsEachRivalByItsCountAndTakesTheLock) {
    GameLogicManager::MonsterTeam rivals;
    rivals.Set(7, 2);
    rivals.Set(9, 1);
    GameLogicManager::GetInstance().SetCurBattleRival(rivals);
    FightVerifyMgr::Instance().SetKey(77);
    net().IsReqBattle(true);
    net().ReqBatleResult(12, true);
    EXPECT_FALSE(net().IsReqBattle());
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_EQ(result->log, std::vector<std::string>{"wait"});
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1SM 3MS 4ED 8KY 9HP"), "45|1SM=1|3MS=[7, 7, 9]|4ED=12|8KY=77|9HP=None");
}

TEST_F(DoneBattleNetTest, TheStartReplyStoresTheKeyOrUndoesTheStartByItsCode) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    struct Case {
        std::int32_t code;
        std::vector<std::string> log;
    };
    const Case cases[] = {{2, {}}, {3, {"del point 0"}}, {5, {}}};
    for (const Case& c : cases) {
        result->log.clear();
        Msg_S_C_Ack_StartFight reply;
        reply.nResult = c.code;
        EXPECT_TRUE(net().ProcessMsg(reply));
        EXPECT_EQ(result->log, c.log) << c.code;
        EXPECT_EQ(hub.CurMapPointID(), -1) << c.code;
    }
    Msg_S_C_Ack_StartFight keep;
    keep.nResult = 4;
    keep.lFightKey = 90;
    net().ProcessMsg(keep);
    EXPECT_NE(FightVerifyMgr::Instance().GetKey(), 90);
}

TEST_F(DoneBattleNetTest, AFailedServerFightRecordClosesTheFight) {
    Msg_S_C_AckFightData error;
    error.nResult = -1;
    EXPECT_TRUE(net().ProcessMsg(error));
    EXPECT_EQ(result->log, std::vector<std::string>{"done fight"});
    result->log.clear();
    Msg_S_C_AckFightData gone;
    gone.nResult = 3;
    net().ProcessMsg(gone);  // no current map point: the monster stays
    EXPECT_EQ(result->log, std::vector<std::string>{"done fight"});
    GameMain::GetInstance().SetGameState(GameMain::eFight);
    result->log.clear();
    net().ProcessMsg(error);
    EXPECT_TRUE(result->log.empty());
}

TEST_F(DoneBattleNetTest, TheServerTeamsReachTheFightLogAndOnlySuccessDropsThem) {
    SFightMonsterID team;
    team.nElementID = 31;
    Msg_S_C_FightMonsterID_Single single;
    single.sMonsterID = team;
    EXPECT_TRUE(net().ProcessMsg(single));
    FightVerifyMgr& verify = FightVerifyMgr::Instance();
    ASSERT_NE(verify.GetServerFMonster(31), nullptr);
    verify.CanLoadMonster(31, 0);

    Msg_S_C_Ack_FightVerify1 quiet;
    quiet.nResult = 8;
    net().ProcessMsg(quiet);
    EXPECT_NE(verify.GetServerFMonster(31), nullptr);  // 8 still failed
    Msg_S_C_Ack_FightVerify1 ok;
    net().ProcessMsg(ok);
    EXPECT_EQ(verify.GetServerFMonster(31), nullptr);

    Msg_S_C_FightMonsterID all;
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
    auto* msg = dynamic_cast<Msg_C_S_ReqFightVersifyEx1*>(sent[0].get());
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->sData.lKey, 91);
}

TEST_F(DoneBattleNetTest, TheStartRequestCarriesItsArgumentsAndIsHeldWhileFighting) {
    GameMain::GetInstance().SetGameState(GameMain::eFight);
    net().ReqStartFight(31, 402, 9, 4, 2, true);
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    EXPECT_FALSE(net().IsReqBattle());
    GameMain::GetInstance().SetGameState(GameMain::eProbe);
    net().ReqStartFight(31, 402, 9, 4, 2, true);
    EXPECT_TRUE(net().IsReqBattle());
    const auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(msgtest::Slots(*sent[0], "1ED 2HV 3MD 4ND 5NE 6NR 7HD"),
              "201|1ED=31|2HV=402|3MD=9|4ND=4|5NE=2|6NR=1|7HD=None");  // no formation hero
}

TEST_F(DoneBattleNetTest, TheServersHeroHpRevivesKillsOrLeavesHeroes) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    for (auto [id, state] : {std::pair{801, MapFightHost::eHS_Dead}, std::pair{802, MapFightHost::eHS_Dead},
                             std::pair{803, MapFightHost::eHS_Fight}}) {
        const S_Hero r = rostertest::Record(id, 2, state);
        roster.AddHero(&r, state);
    }
    ASSERT_NE(roster.FindHero(801, false), nullptr);
    roster.FindHero(803, false)->HP(500);
    Msg_S_C_SendFightHeroHP reply;
    for (auto [id, hp] : {std::pair{801, 120}, std::pair{802, 0}, std::pair{803, 0}, std::pair{999, 5}}) {
        CUpdateHeroHP entry;
        entry.m_lOnlyID = id;
        entry.m_nHP = hp;
        reply.vHeroHP.push_back(entry);
    }
    EXPECT_TRUE(net().ProcessMsg(reply));
    EXPECT_EQ(roster.FindHero(801, false)->State(), MapFightHost::eHS_Fight);
    EXPECT_EQ(roster.FindHero(801, false)->HP(), 120);
    EXPECT_EQ(roster.FindHero(802, false)->State(), MapFightHost::eHS_Dead);
    EXPECT_EQ(roster.FindHero(803, false)->State(), MapFightHost::eHS_Dead);
    EXPECT_EQ(roster.FindHero(803, false)->HP(), 0);
}

TEST_F(DoneBattleNetTest, AnAcceptedStartWritesItsKeyIntoTheCachedRequests) {
    auto verify = std::make_shared<Msg_C_S_ReqFightVersify1>();
    verify->m_sMsgHead.m_stMsgType = Msg_C_S_ReqFightVersify1::kMsgType;
    verify->lKey = 3;
    auto result45 = std::make_shared<Msg_C_S_ReqBattleResult>();
    result45->m_sMsgHead.m_stMsgType = Msg_C_S_ReqBattleResult::kMsgType;
    CacheMsg::Instance().PushCacheMsg(verify);
    CacheMsg::Instance().PushCacheMsg(result45);
    Msg_S_C_Ack_StartFight reply;
    reply.nResult = 0;
    reply.lFightKey = 4242;
    EXPECT_TRUE(net().ProcessMsg(reply));
    EXPECT_EQ(FightVerifyMgr::Instance().GetKey(), 4242);
    EXPECT_EQ(verify->lKey, 4242);
    EXPECT_EQ(result45->lKey, 4242);
}

TEST_F(DoneBattleNetTest, AComputedFightShorterThanItsRecordIsRefusedBeforeItsHandler) {
    const std::string cmd = "\"" + std::string(TERVALO_PYTHON) + "\" \"" + TERVALO_FIXTURES_DIR +
                            "/msg2_binary.py\" fight_data_ex";
    std::vector<std::uint8_t> frame = msgtest::FromHex(externaltool::RunCommand(cmd).out);
    ASSERT_GT(frame.size(), 1000u);
    ASSERT_NE(msgtest::DecodeAs<Msg_S_C_AckFightDataEx>(frame), nullptr);
    frame.resize(frame.size() - 500);
    const auto length = static_cast<std::uint32_t>(frame.size());
    for (int i = 0; i < 4; ++i) frame[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
    EXPECT_EQ(msgtest::DecodeAs<Msg_S_C_AckFightDataEx>(frame), nullptr);
    EXPECT_EQ(ServerFightMgr::Instance().GetKey(), 0);
}

TEST_F(DoneBattleNetTest, AResultReplyGoesToTheResultScreenAndFreesTheLock) {
    LogicCommonNet::IsLock(true);
    MSG_S_C_AckBattleResult battle;
    EXPECT_TRUE(net().ProcessMsg(battle));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(result->log, (std::vector<std::string>{"battle result", "clear element", "stop wait"}));
    result->log.clear();
    result->needDone = true;
    LogicCommonNet::IsLock(true);
    Msg_S_C_AckFightResult server;
    stage::LogCapture log;
    net().ProcessMsg(server);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "ServerResult->DoneFight"));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(result->log, (std::vector<std::string>{"server result", "done fight", "clear element", "stop wait"}));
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
        auto msg = msgtest::DecodeAs<Msg_S_C_Send_ServerFightResult>(msgtest::JsonFrame(1402, c.body));
        ASSERT_NE(msg, nullptr);
        stage::LogCapture log;
        EXPECT_TRUE(net().ProcessMsg(*msg));
        const std::vector<std::int32_t>& numbers = ServerFightMgrEx::Instance().RandList().Numbers();
        ASSERT_EQ(numbers.size(), c.size);
        EXPECT_EQ(std::vector<std::int32_t>(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(c.head.size())),
                  c.head);
        EXPECT_TRUE(std::all_of(numbers.begin() + static_cast<std::ptrdiff_t>(c.head.size()), numbers.end(),
                                [](std::int32_t v) { return v == 0; }));
        EXPECT_EQ(log.Contains(stage::LogLevel::Error, "3 numbers without an end mark"), c.logged);
    }
    ServerFightMgrEx::Instance().ClearData();
}

}  // namespace
