// The quest manager: the range rule of the states, the matching of a
// reported action against active quests and offers (with the request lock,
// buildings and areas), the NPC markers, the timers against python3's
// texts, finishing and its rewards (the sect points against the float32
// model), and the client-side progression behind the developer setting.

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/Msg_S_C_AckQuest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeQuest.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckQuest.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckRequire.h"
#include "Tervalo/Messages/Msg_C_S_SetQuest.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusProTableFixture.h"
#include "TervaloUtil/Tables/CGuideTable.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Quests/QuestTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using questtest::Cells;
using questtest::Install;
using questtest::QuestFixture;
using stage::LogCapture;
using stage::LogLevel;
using Type = eRequirement_Type;

std::string Script(const std::string& file, const std::string& args) {
    return externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture(file) + " " + args).out;
}

// Quest 7 (main): state 1 at NPC 40 finishes with requirement 701 (use item
// 301, twice); state 2 at NPC 41 finishes with 702 (level 5). Quest 8
// (side) waits for 703 (open screen 12). Quest 9 (side, offered by NPC 42,
// taken by talking through operation 77 through 704, reported to the
// server). Quest 10 (main, hidden at NPC 43).
class QuestMgrTest : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        Requirements({
            {{"m_nID", "701"}, {"m_strType", "Use"}, {"m_nTargetID", "301"}, {"m_nCount", "2"}},
            {{"m_nID", "702"}, {"m_strType", "Level"}, {"m_nTargetID", "0"}, {"m_nCount", "5"}},
            {{"m_nID", "703"}, {"m_strType", "OpenUI"}, {"m_nTargetID", "12"}, {"m_nCount", "1"}},
            {{"m_nID", "704"}, {"m_strType", "Talk"}, {"m_nTargetID", "77"}, {"m_nCount", "0"}, {"m_nTaskID", "1"}},
            {{"m_nID", "705"}, {"m_strType", "Area"}, {"m_nTargetID", "0"}, {"m_strArea", "3*4*5"}},
            {{"m_nID", "707"}, {"m_strType", "Area"}, {"m_nTargetID", "0"}, {"m_strArea", "3*4*4.99"}},
            {{"m_nID", "708"}, {"m_strType", "Area"}, {"m_nTargetID", "0"}, {"m_strArea", "-3*0*3"}},
            {{"m_nID", "706"}, {"m_strType", "Use"}, {"m_nTargetID", "302"}, {"m_nBuildID", "12"}},
        });
        quests7 = {
            {{"m_nID", "70"}, {"m_nQuestID", "7"}, {"m_strQuestType", "Main"}, {"m_nStateID", "1"}, {"m_nNPC", "40"},
             {"m_nTalk", "5"}, {"m_strFinishRequire", "701"}},
            {{"m_nID", "71"}, {"m_nQuestID", "7"}, {"m_strQuestType", "Main"}, {"m_nStateID", "2"}, {"m_nNPC", "41"},
             {"m_strFinishRequire", "702"}, {"m_strTipsInfo", "state two"}},
            {{"m_nID", "80"}, {"m_nQuestID", "8"}, {"m_strQuestType", "Side"}, {"m_nStateID", "1"}, {"m_nNPC", "44"},
             {"m_strFinishRequire", "703"}},
            {{"m_nID", "90"}, {"m_nQuestID", "9"}, {"m_strQuestType", "Side"}, {"m_nStateID", "0"}, {"m_nNPC", "42"},
             {"m_nTalk", "6"}, {"m_strRequirement", "704"}},
            {{"m_nID", "100"}, {"m_nQuestID", "10"}, {"m_strQuestType", "Main"}, {"m_nStateID", "1"},
             {"m_nNPC", "43"}, {"m_bIsHideQuest", "True"}},
        };
        Quests(quests7);
    }
    // The sent 114s as "type target count x z require achieve".
    static std::vector<std::string> Checks() {
        std::vector<std::string> out;
        for (const auto& m : Sent<Msg_C_S_ReqCheckQuest>()) {
            std::ostringstream s;
            s << m->m_nReqType << " " << m->m_nTargetID << " " << m->m_nCount << " " << m->m_fPosX << " "
              << m->m_fPosY << " " << m->m_bCheckRequire << " " << m->m_bCheckAchieve;
            out.push_back(s.str());
        }
        return out;
    }
    std::vector<Cells> quests7;
};

TEST_F(QuestMgrTest, AQuestIdOutsideTheStatesIsLoggedReadsZeroAndWritesNothing) {
    State(5999) = 3;
    for (const std::int32_t id : {6000, -1}) {
        LogCapture log;
        EXPECT_EQ(Mgr().GetQuestCount(id), 0);
        Mgr().SetQuestCount(id, 2, false);
        Mgr().SetQuestCount(id, 2, true);
        Mgr().SetQuest_Server(id, 2);
        EXPECT_EQ(log.Count(LogLevel::Error), 4u) << id;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nQuestID out range,id = " + std::to_string(id))) << id;
    }
    EXPECT_EQ(QueuedCount(), 0u);
    EXPECT_EQ(Mgr().GetQuestCount(5999), 3);
}

TEST_F(QuestMgrTest, ALocalWriteIsAtOnceAndASentOneAsksTheServer) {
    Mgr().SetQuestCount(7, 2, false);
    EXPECT_EQ(State(7), 2);
    EXPECT_TRUE(UIUpdate::Instance().NeedMapCollider());
    // A sent write waits for the server's value.
    Mgr().SetQuestCount(7, 5, true);
    EXPECT_EQ(State(7), 2);
    const auto sent = Sent<Msg_C_S_SetQuest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->stType, 0);
    EXPECT_EQ(sent[0]->nTaskID, 7);
    EXPECT_EQ(sent[0]->lValue, 5);
    // The server's value (1080), its low half.
    Msg_S_C_AckQuest ack;
    ack.stType = LogicCommonNet::eQT_quest;
    ack.nTaskID = 7;
    ack.lValue = 0x1FFFFFFFFLL;
    GameTaskCountMgr::AckQuest(ack);
    EXPECT_TRUE(Mgr().IsDone(7));
}

TEST_F(QuestMgrTest, TheServerResettingTheGuideQuestStartsTheGuideUnlessItGuidesAlready) {
    const std::int32_t guide = CommonXML::Instance().m_nGuildQuestID;
    LogCapture log;
    Mgr().SetQuest_Server(guide, 0);
    EXPECT_EQ(questtest::GuideChecks(log), 1u);
    EXPECT_EQ(GuideData::GetInstance().CurGuideType(), eGuide_GuideType::eGuideType_GameMain);
    auto running = std::make_shared<CGuidePair>();
    running->m_lstSteps = {1};
    GuideData::GetInstance().CurGuildPair(running);
    ASSERT_TRUE(GuideData::GetInstance().IsGuiding());
    Mgr().SetQuest_Server(guide, 0);
    GuideData::GetInstance().CurGuildPair(nullptr);
    Mgr().SetQuest_Server(guide, 3);
    EXPECT_EQ(questtest::GuideChecks(log), 1u);
}

// The main role stands at the origin: it has no model in these tests.
TEST_F(QuestMgrTest, AnActionMatchingAnActiveQuestSendsOneCheckWithCountOne) {
    Active(7, 1, {{701, 0}});
    EXPECT_TRUE(Mgr().CheckQuest(Type::eType_Use, 301, 5, true, false, 0));
    // For the one quest asked, the achievement check only.
    EXPECT_TRUE(Mgr().CheckQuest(Type::eType_Use, 301, 3, false, true, 7));
    // Both checks at once.
    EXPECT_TRUE(Mgr().CheckQuest(Type::eType_Use, 301, 1, true, true, 7));
    EXPECT_EQ(Checks(), (std::vector<std::string>{"4 301 1 0 0 1 0", "4 301 1 0 0 0 1", "4 301 1 0 0 1 1"}));
    // With a main quest active an action matching nothing sends nothing.
    EXPECT_FALSE(Mgr().CheckQuest(Type::eType_Use, 999, 1, true, false, 0));
    EXPECT_TRUE(Checks().empty());
}

TEST_F(QuestMgrTest, WithoutAMainQuestAnUnmatchedActionRunsTheOfferAndAsksTheServer) {
    Active(8, 1, {{703, 0}});
    Mgr().IsSendMsg(true);
    EXPECT_FALSE(Mgr().CheckQuest(Type::eType_Talk, 77, 4, false, false, 0));
    EXPECT_EQ(Checks(), std::vector<std::string>{"2 77 1 0 0 0 0"});
    // The offer ran with target 0: quest 9's talk requirement matched and
    // went to the server; its row fails nothing, so the talk opened.
    EXPECT_TRUE(Mgr().IsSendMsg());
    EXPECT_EQ(Sent<Msg_C_S_ReqCheckRequire>().size(), 0u);  // taken by Checks() above
    // A screen opened never asks the server when nothing matched.
    EXPECT_FALSE(Mgr().CheckQuest(Type::eType_OpenUI, 99, 1, false, false, 0));
    EXPECT_EQ(QueuedCount(), 0u);
    // Matching still answers while the lock is held, and nothing is sent.
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(Mgr().CheckQuest(Type::eType_OpenUI, 12, 1, false, false, 0));
    EXPECT_FALSE(Mgr().CheckQuest(Type::eType_Use, 1, 1, false, false, 0));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_TRUE(Sent<Msg_C_S_ReqCheckQuest>().empty());
}

TEST_F(QuestMgrTest, AnOfferMatchesAnyTargetForTargetZeroAndReportsPassOrFail) {
    {
        LogCapture log;
        Mgr().CheckRequire(Type::eType_Talk, 0, 3);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "---ShowTalk Succ---"));
    }
    Mgr().CheckRequire(Type::eType_Talk, 78, 1);  // another target: no match
    auto sent = Sent<Msg_C_S_ReqCheckRequire>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_nReqType, 2);
    EXPECT_EQ(sent[0]->m_nTargetID, 0);
    EXPECT_EQ(sent[0]->m_nCount, 3);
    EXPECT_EQ(sent[0]->m_fPosX, 0.0f);
    EXPECT_EQ(sent[0]->m_fPosY, 0.0f);
    // A row the table rules refuse (a hero level the player lacks): no talk,
    // the server is asked all the same.
    quests7[3].push_back({"m_nLevel", "30"});
    Quests(quests7);
    LogCapture log;
    Mgr().CheckRequire(Type::eType_Talk, 77, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "---ShowTalk Fail---"));
    EXPECT_FALSE(Mgr().IsSendMsg());
    EXPECT_EQ(Sent<Msg_C_S_ReqCheckRequire>().size(), 1u);
    // A quest taken is offered no more.
    State(9) = 1;
    Mgr().CheckRequire(Type::eType_Talk, 77, 1);
    EXPECT_EQ(QueuedCount(), 0u);
}

TEST_F(QuestMgrTest, BuildingAndAreaConditionsHoldOnTheGroundPlane) {
    struct Case {
        std::int32_t requirement;
        bool inside;
    };
    // The role at the origin: squared distance 25 to (3, 4) against the
    // squared radius, 9 to (-3, 0).
    for (const Case c : {Case{705, true}, Case{707, false}, Case{708, true}}) {
        Other().m_dicQuest.Clear();
        Active(8, 1, {{c.requirement, 0}});
        EXPECT_EQ(Mgr().CheckQuest(Type::eType_Area, 0, 1, false, false, 0), c.inside) << c.requirement;
    }
    // Requirement 706 wants building 12; the role is in none.
    Active(8, 1, {{706, 0}});
    EXPECT_FALSE(Mgr().CheckQuest(Type::eType_Use, 302, 1, false, false, 0));
}

TEST_F(QuestMgrTest, TheTableRulesReadTheQuestStatesThroughTheGamesPlayerView) {
    quests7[3].push_back({"m_nNeedQuest", "7"});
    Quests(quests7);
    const auto row = CQuestTable::Instance()->GetQuestPair(90);
    EXPECT_FALSE(TableCommon::Instance().CheckRequire(row.get()));
    State(7) = -1;
    EXPECT_TRUE(TableCommon::Instance().CheckRequire(row.get()));
}

TEST_F(QuestMgrTest, MarkersFollowTheQuestTypeAndWhetherTheStateCanBeFinished) {
    Install<CNpcTable, CNpcTableFixture>({{{"m_nID", "42"}}, {{"m_nID", "45"}, {"m_strOperate", "5"},
                                                             {"m_nSectsID", "3"}}});
    Install<CNpcOperateTable, CNpcOperateTableFixture>({{{"m_nID", "5"}, {"m_strOperateType", "TaskSects"}}});
    quests7.push_back({{"m_nID", "110"}, {"m_nQuestID", "11"}, {"m_strQuestType", "Sects"}, {"m_nStateID", "1"},
                       {"m_nNPC", "46"}, {"m_strFinishRequire", "701"}});
    Quests(quests7);
    EXPECT_EQ(Mgr().GetQuestOpeType(42), eNpcTips_SlideQuestNotDone);  // side quest 9 offered
    EXPECT_TRUE(Mgr().IsQuestNpc(42));
    CQuestInfo& side = Active(8, 1, {{703, 0}});
    EXPECT_EQ(Mgr().GetQuestOpeType(44), eNpcTips_SlideHaveQuest);
    side.SetRequire(703, 1, true);
    EXPECT_EQ(Mgr().GetQuestOpeType(44), eNpcTips_SlideQuestDone);
    CQuestInfo& main = Active(7, 1, {{701, 1}});
    EXPECT_EQ(Mgr().GetQuestOpeType(40), eNpcTips_HaveQuest);
    main.SetRequire(701, 1, false);
    EXPECT_EQ(Mgr().GetQuestOpeType(40), eNpcTips_QuestDone);
    Active(10, 1);
    EXPECT_EQ(Mgr().GetQuestOpeType(43), eNpcTips_None);  // hidden
    EXPECT_TRUE(Mgr().IsQuestNpc(43));
    // The sect NPC: its sect task while the counter is at most 9 and the hero
    // of its sect has no sect quest; then the sect quest's own markers.
    mainHero->SetSects(3);
    const std::int32_t counter = CommonXML::Instance().m_nSectsTaskID;
    Other().m_Data_TaskCnt[static_cast<std::size_t>(counter)] = 9;
    EXPECT_EQ(Mgr().GetQuestOpeType(45), eNpcTips_SectsQuestNotDone);
    Other().m_Data_TaskCnt[static_cast<std::size_t>(counter)] = 10;
    EXPECT_EQ(Mgr().GetQuestOpeType(45), eNpcTips_None);
    EXPECT_FALSE(Mgr().IsQuestNpc(45));
    Other().m_Data_TaskCnt[static_cast<std::size_t>(counter)] = 0;
    CQuestInfo& sect = Active(11, 1, {{701, 0}});
    EXPECT_EQ(Mgr().GetQuestOpeType(45), eNpcTips_None);  // a sect quest runs
    EXPECT_EQ(Mgr().GetQuestOpeType(46), eNpcTips_SectsHaveQuest);
    sect.SetRequire(701, 2, true);
    EXPECT_EQ(Mgr().GetQuestOpeType(46), eNpcTips_SectsQuestDone);
    // A quest the server set to done drops out at the next read.
    State(8) = -1;
    EXPECT_EQ(Mgr().GetQuestOpeType(44), eNpcTips_None);
    EXPECT_EQ(Mgr().GetQuestInfoByID(8), nullptr);
}

TEST_F(QuestMgrTest, TimerTextsEqualPythonsForEveryCase) {
    std::istringstream lines(Script("quest_frames.py", "times"));
    std::string seconds, text;
    int cases = 0;
    while (lines >> seconds >> text) {
        EXPECT_EQ(GameQuestMgr::TimeText(std::stoll(seconds)), text) << seconds;
        ++cases;
    }
    EXPECT_GE(cases, 10);
}

TEST_F(QuestMgrTest, TimersCountDownFromTheStateAndAskTheServerOnceWhenUp) {
    constexpr std::int64_t kNow = 1767000000;
    CServerTime::Instance().SetServerTime_Local(CServerTime::Instance().secondToDataTime(kNow));
    const std::int64_t now = CServerTime::Instance().GetNowTime(false);
    quests7[0].push_back({"m_nTime", "3600"});
    quests7[2].push_back({"m_nTime", "90000"});
    Quests(quests7);
    std::string text;
    CQuestInfo& main = Active(7, 1, {{701, 0}});
    EXPECT_FALSE(Mgr().CheckTime_CD(text, main));
    EXPECT_EQ(text, "--:--:--");
    main.m_lStartTime = now - 10;
    EXPECT_FALSE(Mgr().CheckTime_CD(text, main));
    EXPECT_EQ(text, "00:59:50");
    CQuestInfo& side = Active(8, 1);
    side.m_lStartTime = now + 500;  // ahead of the clock: counts from now
    EXPECT_FALSE(Mgr().CheckTime_CD(text, side));
    EXPECT_EQ(side.m_lStartTime, now);
    EXPECT_EQ(text, "01:00:00");
    // Up: the start drops to 0, the server is asked once, the screens refresh.
    main.m_lStartTime = now - 3600;
    UIUpdate::Instance().NeedUpdateUI(false);
    Mgr().UpdateQuestTime();
    Mgr().UpdateQuestTime();
    EXPECT_EQ(main.m_lStartTime, 0);
    const auto sent = Sent<Msg_C_S_ReqChangeQuest>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_nQuestID, 7);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
}

TEST_F(QuestMgrTest, TheFinishTestNeedsEveryRequirementAndARecord) {
    EXPECT_FALSE(Mgr().CheckFinishReq(7));  // state 0 has no row
    State(10) = 1;
    EXPECT_TRUE(Mgr().CheckFinishReq(10));  // a state without requirements
    State(7) = 1;
    EXPECT_FALSE(Mgr().CheckFinishReq(7));  // no record
    CQuestInfo& record = Active(7, 1, {{701, 1}});
    EXPECT_FALSE(Mgr().CheckFinishReq(7));
    record.SetRequire(701, 2, true);
    EXPECT_TRUE(Mgr().CheckFinishReq(7));
    // Pruning: records of state 0 and -1 go at the next read.
    Active(8, 0);
    Active(9, -1);
    EXPECT_EQ(Mgr().GetQuestInfo().size(), 1u);
    EXPECT_EQ(Other().m_dicQuest.Count(), 1);
}

TEST_F(QuestMgrTest, SectPointsAreTheFloat32ModelsForEveryCase) {
    std::istringstream lines(Script("item_float32.py", "sect"));
    std::string share;
    std::int32_t points = 0, expected = 0;
    int cases = 0;
    while (lines >> share >> points >> expected) {
        EXPECT_EQ(GameQuestMgr::SectPoints(std::stof(share), points), expected) << share << " " << points;
        ++cases;
    }
    EXPECT_GE(cases, 8);
}

TEST_F(QuestMgrTest, ASkillRequirementReadsTheMainHerosSkillLevel) {
    Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "300"}, {"m_strType", "WaiGong"}}});
    Requirements({{{"m_nID", "709"}, {"m_strType", "Skill"}, {"m_nTargetID", "300"}, {"m_nCount", "9"}}});
    GameHeroMgr::ResetInstance();
    S_Hero record = rostertest::Record(1, 2, eHS_Fight);
    S_CharSkill skill;
    skill.nSkillID = 300;
    skill.nSkillLv = 5;
    skill.nSkillMaxLv = 100;
    record.lstSkillID.push_back(skill);
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().AddHero(&record, eHS_Fight);
    ASSERT_TRUE(hero);
    // A record of a quest without rows: the check only measures it.
    CQuestInfo quest;
    quest.Reset();
    quest.nQuestID = 50;
    quest.SetRequire(709, 0, true);
    Mgr().CheckQuest(&quest);
    EXPECT_EQ(quest.GetProcess(709), 0) << "no main hero";
    hero->IsMainHero(true);
    Mgr().CheckQuest(&quest);
    EXPECT_EQ(quest.GetProcess(709), 5);
    CSkillTable::ResetStatics();
}

class QuestProgressionTest : public QuestMgrTest {
protected:
    void SetUp() override {
        QuestMgrTest::SetUp();
        DeveloperTools::SetOn(true);
        Install<CItemTable, CItemTableFixture>({{{"m_nID", "1001"}}});
    }
};

TEST_F(QuestProgressionTest, OffTheDeveloperSettingSetQuestStateLogsAndChangesNothing) {
    DeveloperTools::SetOn(false);
    LogCapture log;
    Mgr().SetQuestState(7, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GameQuestMgr.SetQuestState"));
    EXPECT_EQ(State(7), 0);
    EXPECT_EQ(Other().m_dicQuest.Count(), 0);
}

TEST_F(QuestProgressionTest, AQuestTheClientCanMeasureRunsThroughItsStatesInOneCall) {
    // State 1 asks for the hero's level 5, state 2 for level 5 again: both
    // are met at once; the reward of state 1 is paid on the way, the last
    // state finishes the quest, and the follow-up is taken.
    mainHero->SetLevel(6);
    // A second hero in the formation takes the quest experience.
    S_Hero second = rostertest::Record(2, 3, eHS_Fight);
    const std::shared_ptr<CHero> fighter = GameHeroMgr::Instance().AddHero(&second, eHS_Fight);
    ASSERT_TRUE(fighter);
    Install<CQualityTable, CQualityTableFixture>({{{"m_nQuality", "1"}, {"m_nHeroMaxLv", "12"}}});
    Install<CExp_HeroTable, CExp_HeroTableFixture>({{{"m_nLevel", "2"}, {"m_nNeedExp", "1000"}}});
    GameNpcMgr::GetInstance().OnChangeTaskState();
    LogCapture log;
    quests7[0] = {{"m_nID", "70"}, {"m_nQuestID", "7"}, {"m_strQuestType", "Main"}, {"m_nStateID", "1"},
                  {"m_strFinishRequire", "702"}, {"m_nPrestige", "4"}};
    quests7[1].push_back({"m_nActiveQuest", "8"});
    quests7[1].push_back({"m_strRewardItem", "4*50"});
    quests7[1].push_back({"m_nAddHero", "4"});
    Quests(quests7);
    const std::int32_t before = role->GetPrestige();
    Mgr().SetQuestState(7, 1);
    EXPECT_EQ(State(7), -1);
    EXPECT_EQ(role->GetPrestige(), before + 4);
    EXPECT_EQ(State(8), 1);
    ASSERT_NE(Mgr().GetQuestInfoByID(8), nullptr);
    EXPECT_EQ(Mgr().GetQuestInfoByID(7), nullptr);
    EXPECT_EQ(questtest::GuideChecks(log), 4u);
    EXPECT_EQ(fighter->GetExp(), 50);
    EXPECT_TRUE(GameNpcMgr::GetInstance().NeedsQuestRefresh());
    // The rewarded hero comes with the server's hero-added reply.
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroByHeroID(4), nullptr);
    CQualityTable::ResetStatics();
    CExp_HeroTable::ResetStatics();
}

TEST_F(QuestProgressionTest, AnEleventhQuestIsRefusedAndAStateZeroRowPaysOnTaking) {
    for (std::int32_t id = 100; id < 110; ++id) Active(id, 1);
    Mgr().SetQuestState(8, 1);
    EXPECT_EQ(State(8), 0);
    EXPECT_EQ(host->tips, std::vector<std::string>{"too many quests"});
    Other().m_dicQuest.Clear();
    quests7.push_back({{"m_nID", "120"}, {"m_nQuestID", "12"}, {"m_strQuestType", "Side"}, {"m_nStateID", "0"},
                       {"m_nPrestige", "3"}, {"m_strQuestName", "the well"}});
    quests7.push_back({{"m_nID", "121"}, {"m_nQuestID", "12"}, {"m_strQuestType", "Side"}, {"m_nStateID", "1"},
                       {"m_strFinishRequire", "701"}});
    Quests(quests7);
    const std::int32_t before = role->GetPrestige();
    Mgr().AddQuest(CQuestTable::Instance()->GetQuestPair(120).get(), true);
    EXPECT_EQ(State(12), 1);
    EXPECT_EQ(role->GetPrestige(), before + 3);
    EXPECT_EQ(host->tips.back(), "took the well");
}

TEST_F(QuestProgressionTest, FinishingKeepsAQuestWhoseRewardsDoNotFitAndCyclesASectQuest) {
    quests7.push_back({{"m_nID", "110"}, {"m_nQuestID", "11"}, {"m_strQuestType", "Sects"}, {"m_nStateID", "1"},
                       {"m_nSectsPoint", "20"}, {"m_strRewardItem", "1001*1"}});
    Quests(quests7);
    const std::int32_t counter = CommonXML::Instance().m_nSectsTaskID;
    Active(11, 1);
    logiccommontest::FullBag(*role);  // no free bag cell
    Mgr().FinishQuest(11);
    EXPECT_EQ(State(11), 1);
    EXPECT_NE(Mgr().GetQuestInfoByID(11), nullptr);
    logiccommontest::RoomyBag();
    tablefixture::Install<CGeniusProTable, CGeniusProTableFixture>({{{"m_nID", "1"}, {"m_fSectPointPer", "0.15"}}});
    auto genius = std::make_shared<CGeniusInfo>();
    genius->nGeniusID = 1;
    mainHero->GetHeroInfo().m_lstGeniusID.push_back(genius);
    for (const std::int32_t start : {9, 10}) {
        Other().m_Data_TaskCnt[static_cast<std::size_t>(counter)] = start;
        Active(11, 1);
        Mgr().FinishQuest(11);
        EXPECT_EQ(State(11), 0);
        EXPECT_EQ(Mgr().GetQuestInfoByID(11), nullptr);
        EXPECT_EQ(GameTaskCountMgr::GetInstance().GetTaskCount(counter), 10) << start;
    }
    EXPECT_EQ(role->GetSectsPoints(), 2 * 23);
    EXPECT_EQ(role->GetItemCount(1001), 2);
}

}  // namespace
