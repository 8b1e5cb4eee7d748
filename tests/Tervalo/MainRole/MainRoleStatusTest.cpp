// The main role's timed statuses: extension, refresh and replacement by the
// row's rules, the fourteen sums, expiry by either clock, bought statuses,
// the saved copy, the server's buff list and loading; gained buffs with
// their tips and effects, the drink buff; fight speed steps and month cards.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Fight/CCharAttr.h"
#include "Fight/CFormularData.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_SetQuest.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/World/CartData.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Tervalo/Messages/Msg_S_C_AckBuffList.h"
#include "Tervalo/Messages/Msg_S_C_AddBuffer.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"
#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "tests/Tervalo/World/EffectTableSupport.h"
#include "Stage/scene/World.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/Screens/MainProbeUI.h"
#include "TervaloUtil/Tables/CAltarBuffTableFixture.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;


using tablefixture::Cells;

// Drives the role's timed statuses with a clock the tests move by hand. Rows fills the status
// table, ApplyStatus or AddBuffer puts a status into the single slot of its class, Advance moves
// server time, and Expire or CheckCharaBodyStatusClear sweeps out what has run out. Live reads the
// records by class index and Ids the list of status ids, two stores that must agree after each
// step.
class MainRoleStatusTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        // A fixed server time makes start times and remaining durations exact to the second.
        SetNow(stage::DateTime(2026, 5, 1, 12, 0, 0));
        Rows({});
        // The player manager's master: the quest counters, the roster and
        // the month cards read it.
        role = host->role;
        role->m_formulardata = std::make_shared<CFormularData>();
        role->m_formulardata->m_charattr = std::make_shared<CCharAttr>();
        // HP above 0 makes the role count as alive; at 0 it takes no buffs.
        role->m_formulardata->SetCharAttr(eCharAttr_HP, 100);
    }
    void TearDown() override {
        role.reset();
        mainroletest::Forget();
        // These managers, tables and caches are shared by the whole process, so a quest count or a
        // table row left behind would reach the next test.
        GameQuestMgr::ResetInstance();
        GameHeroMgr::ResetInstance();
        GameEffectMgr::ResetInstance();
        CEffectTable::ResetStatics();
        EntityManager::ResetToDefaults();
        CAltarBuffTable::m_instance = nullptr;
        CDiamondTable::m_instance = nullptr;
        DataBlockFactoryManager::ResetInstance();
        LogicCommonFixture::TearDown();
    }
    // The status rows: a few shared ones and the test's own.
    static void Rows(std::vector<Cells> extra) {
        // Statuses 11 and 12 share class 2, so one replaces the other, while 10 is alone in class
        // 1. Status 10 is also the one that is saved and the one with a threshold, 600 s, for
        // extending it.
        std::vector<Cells> rows = {
            {{"m_nID", "10"}, {"m_strName", "Vigour"}, {"m_nClassIndex", "1"}, {"m_nKeepTimeOfStatus", "3600"},
             {"m_nCanReplacableMinTime", "600"}, {"m_fExpMut", "0.5"}, {"m_bSave", "True"}},
            {{"m_nID", "11"}, {"m_strName", "Calm"}, {"m_nClassIndex", "2"}, {"m_nKeepTimeOfStatus", "100"},
             {"m_nCanReplacableMinTime", "0"}, {"m_fAllAtt", "3"}},
            {{"m_nID", "12"}, {"m_strName", "Fury"}, {"m_nClassIndex", "2"}, {"m_nKeepTimeOfStatus", "50"},
             {"m_fAllAtt", "7"}, {"m_fAllDef", "2"}},
        };
        rows.insert(rows.end(), extra.begin(), extra.end());
        tablefixture::Install<CAltarBuffTable, CAltarBuffTableFixture>(rows);
    }
    // Moves the server clock alone. The frame clock of a status advances through Status().Update,
    // which lets a test drive the two apart.
    void Advance(double seconds) {
        CServerTime& clock = CServerTime::Instance();
        clock.m_NowRealServerTime = clock.m_NowRealServerTime.AddSeconds(seconds);
    }
    static std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }
    CMainRoleStatus& Status() { return role->GetMainRoleStatus(); }
    // The key is the class index and not the status id: status 12 is found with Live(2).
    const CMRStatusInfo& Live(std::int32_t nClassIndex) { return Status().m_dicBuffer.Get(nClassIndex); }
    // The order matters to the tests: a status applied or refreshed last stands at the end.
    std::vector<std::int32_t> Ids() { return {Status().m_lstStatusID.begin(), Status().m_lstStatusID.end()}; }
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }
    // The sweep both removes the statuses that have run out and reports their ids, so the next
    // call does not return them again.
    std::vector<std::int32_t> Expire() {
        std::list<std::int32_t> out;
        Status().CheckStatusClear(out);
        return {out.begin(), out.end()};
    }

    // The quest counter's value as the server set it.
    static void Quest(std::int32_t nQuest, std::int32_t nValue) {
        GameQuestMgr::GetInstance().SetQuestCount(nQuest, nValue, false);
    }
    // The drink record (a buff no status holds on the role): the life skills
    // drop it at the next check of the statuses.
    void Drink(std::int32_t nBuff, std::int32_t nValue) {
        Master().m_pZuiJiuData.SetBuffID(nBuff);
        Master().m_pZuiJiuData.SetZuiJiuValue(nValue);
    }

    std::shared_ptr<CMainRole> role;
};

// ---- timed statuses

TEST_F(MainRoleStatusTest, ALiveStatusIsExtendedOnlyBelowItsThreshold) {
    // The case gives the seconds left on the live status when 10 is applied again, the answer of
    // CanAddStatus, and the duration after the second application.
    struct Case {
        std::int32_t left;
        bool canAdd;
        std::int32_t duration;
    };
    // Below the threshold of 600 s the rest is carried over: 500 + 3600 = 4100. At exactly 600 the
    // status may still be added, but its duration is the plain 3600; from 601 on CanAddStatus says
    // no. With 0 left, the sum is the row's duration itself.
    for (const Case& c : {Case{500, true, 4100}, Case{600, true, 3600}, Case{601, false, 3600}, Case{700, false, 3600},
                          Case{0, true, 3600}}) {
        SCOPED_TRACE(c.left);
        Status().ClearAllStatus();
        ASSERT_TRUE(Status().ApplyStatus(10));
        Advance(3600 - c.left);
        EXPECT_EQ(Status().CanAddStatus(10), c.canAdd);
        // ApplyStatus does not enforce the answer of CanAddStatus. With 700 s left it still
        // succeeds and starts a full 3600 s from now, so a caller that wants the rule kept has to
        // ask first.
        ASSERT_TRUE(Status().ApplyStatus(10));
        EXPECT_EQ(Live(1).nActualTime, c.duration);
        EXPECT_EQ(Live(1).dwRealStartTime, Now());
        EXPECT_TRUE(Live(1).m_bNeedSave);
        EXPECT_EQ(Ids(), std::vector<std::int32_t>{10});
    }
}

TEST_F(MainRoleStatusTest, NoThresholdRefreshesAndAnotherOfTheClassReplaces) {
    // Status 11 goes in ahead of 10 so that its refresh shows as a move from the front of the list
    // to the end.
    ASSERT_TRUE(Status().ApplyStatus(11));
    ASSERT_TRUE(Status().ApplyStatus(10));
    Advance(10);
    EXPECT_TRUE(Status().CanAddStatus(11)) << "threshold 0";
    // 90 s are left at this point. With a threshold of 0 they are not carried over, so the
    // duration is 100 and not 190.
    ASSERT_TRUE(Status().ApplyStatus(11));
    EXPECT_EQ(Live(2).nActualTime, 100);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{10, 11})) << "the refreshed one moves last";
    EXPECT_FLOAT_EQ(role->GetBufferAttackChange(), 3.0f);

    EXPECT_TRUE(Status().CanAddStatus(12)) << "another id of the class";
    // Status 12 takes over the slot of class 2 with its own duration of 50 s. The attack sum goes
    // from 3 to 7; 10 would mean that the row of 11 was still counted. The experience bonus of
    // status 10 in class 1 is untouched.
    ASSERT_TRUE(Status().ApplyStatus(12));
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{10, 12}));
    EXPECT_EQ(Live(2).nStatusID, 12);
    EXPECT_EQ(Live(2).nActualTime, 50);
    EXPECT_FLOAT_EQ(role->GetBufferAttackChange(), 7.0f) << "the replaced row's modifiers are gone";
    EXPECT_FLOAT_EQ(role->GetBufferDefendChange(), 2.0f);
    EXPECT_FLOAT_EQ(role->GetBufferExpMutChange(), 0.5f);
}

TEST_F(MainRoleStatusTest, EachSumReadsItsOwnColumnOverTheLiveRows) {
    // Pairs each column with the role method that should sum it. The integer fight speed is cast
    // so that one signature fits the whole list.
    const std::vector<std::pair<std::string_view, std::function<float(const CMainRole&)>>> columns = {
        {"m_fMoveSpeed", [](const CMainRole& r) { return r.GetBufferMoveSpeedChange(); }},
        {"m_nFightSpeed", [](const CMainRole& r) { return static_cast<float>(r.GetBufferFightSpeedChange()); }},
        {"m_fExpMut", [](const CMainRole& r) { return r.GetBufferExpMutChange(); }},
        {"m_fLiLianMut", [](const CMainRole& r) { return r.GetBufferLiLianMutChange(); }},
        {"m_fMoneyMut", [](const CMainRole& r) { return r.GetBufferMoneyMutChange(); }},
        {"m_fAllAtt", [](const CMainRole& r) { return r.GetBufferAttackChange(); }},
        {"m_fAllDef", [](const CMainRole& r) { return r.GetBufferDefendChange(); }},
        {"m_fAllCDTime", [](const CMainRole& r) { return r.GetBufferCDTimeChange(); }},
        {"m_fSeeView", [](const CMainRole& r) { return r.GetBufferView(); }},
        {"m_fAllHP", [](const CMainRole& r) { return r.GetBufferHPChange(); }},
        {"m_fAllDamDeep", [](const CMainRole& r) { return r.GetBufferDamDeepChange(); }},
        {"m_fAllDamCut", [](const CMainRole& r) { return r.GetBuffeDamCutChange(); }},
        {"m_fAllHit", [](const CMainRole& r) { return r.GetBuffeHitChange(); }},
        {"m_fAllMiss", [](const CMainRole& r) { return r.GetBuffeMissChange(); }},
    };
    // Row 20 has column i at i + 1, row 21 at 100 (i + 1); a third row of the
    // class of row 21 goes before it.
    std::vector<std::string> cells;
    // Even entries are for row 20 and odd ones for row 21. The first column gets 1 and 100, the
    // last 14 and 1400, so each sum is its own multiple of 101 and a method that reads another
    // column is caught.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        cells.push_back(std::to_string(i + 1));
        cells.push_back(std::to_string(100 * (i + 1)));
    }
    Cells a{{"m_nID", "20"}, {"m_nClassIndex", "5"}, {"m_nKeepTimeOfStatus", "60"}};
    Cells b{{"m_nID", "21"}, {"m_nClassIndex", "6"}, {"m_nKeepTimeOfStatus", "60"}};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        a.emplace_back(columns[i].first, cells[2 * i]);
        b.emplace_back(columns[i].first, cells[2 * i + 1]);
    }
    Rows({a, b, {{"m_nID", "22"}, {"m_nClassIndex", "6"}, {"m_nKeepTimeOfStatus", "60"}, {"m_fAllAtt", "9"}}});
    // Status 22 is replaced by 21, which has the same class. If its attack of 9 still counted,
    // m_fAllAtt would read 615 instead of 606.
    ASSERT_TRUE(Status().ApplyStatus(22));
    ASSERT_TRUE(Status().ApplyStatus(20));
    ASSERT_TRUE(Status().ApplyStatus(21));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_FLOAT_EQ(columns[i].second(*role), 101.0f * static_cast<float>(i + 1)) << columns[i].first;
    }
    // With nothing live, each sum must drop to exactly 0, with no rest kept from the earlier rows.
    Status().ClearAllStatus();
    for (const auto& [name, read] : columns) EXPECT_EQ(read(*role), 0.0f) << name;
    EXPECT_TRUE(Status().GetStatusList().empty());
}

// A status is timed twice: by the server time since its start and by the frame time that Update
// adds up. Reaching the duration on one of the two is enough for the sweep to remove it.
TEST_F(MainRoleStatusTest, AStatusRunsOutByEitherClockUnlessBoughtOrWithoutDuration) {
    ASSERT_TRUE(Status().ApplyStatus(10));  // class 1, 3600 s, saved
    ASSERT_TRUE(Status().ApplyStatus(11));  // class 2, 100 s
    // Buff 17 is never applied, so its drink record is stale from the start. The moment it
    // disappears shows when a sweep looks at the record.
    Drink(17, 5);
    EXPECT_TRUE(Expire().empty());
    EXPECT_EQ(role->GetZuiJiuBuff(), 17) << "no status left: the drink record is not checked";

    // The frame clock reaches 100 s while the server clock says 10 s.
    Advance(10);
    // 99.5 s is still short of the 100 s of status 11, and the next 0.5 s reaches them exactly,
    // which already counts as run out. Status 10 gets the same frame time but lasts 3600 s.
    Status().Update(0.0f, 99.5f);
    EXPECT_TRUE(Expire().empty());
    Status().Update(0.0f, 0.5f);
    EXPECT_EQ(Expire(), std::vector<std::int32_t>{11});
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{10});
    EXPECT_FLOAT_EQ(role->GetBufferAttackChange(), 0.0f);
    EXPECT_EQ(role->GetZuiJiuBuff(), 0) << "a status left: the drink record is checked";

    // The server clock passes the duration while the frame clock lags.
    Advance(3590);
    // The server clock has moved 10 + 3590 = 3600 s while the frame clock of status 10 stands at
    // 100 s.
    EXPECT_EQ(Expire(), std::vector<std::int32_t>{10});
    EXPECT_EQ(Status().GetStatusNumber(), 0);

    // A duration of 0 never runs out.
    Status().m_dicBuffer.Set(7, CMRStatusInfo{});
    // The record is written into the map directly because ApplyStatus would give it the 100 s of
    // row 11.
    Status().m_dicBuffer.Find(7)->nStatusID = 11;
    Status().Update(0.0f, 1e6f);
    EXPECT_TRUE(Expire().empty());
}

TEST_F(MainRoleStatusTest, ABoughtStatusOutlivesItsDuration) {
    tablefixture::Install<CDiamondTable, CDiamondTableFixture>(
        {{{"m_nID", "1"}, {"m_strGetBuff", "30|10"}, {"m_nQuestID", "700"}, {"m_nBuffQuestID", "701"}},
         {{"m_nID", "2"}, {"m_strGetBuff", "10"}, {"m_nQuestID", "710"}}});
    // Status 10 is the second buff of product 1: bought while counter 701 > 1.
    struct Case {
        std::int32_t bought, buffCount;
        bool diamond;
    };
    // The purchase counter 700 must be set and the buff counter 701 must be above 1. Product 2
    // also grants buff 10 and is bought in each case, but it names no buff counter, and the first
    // two cases show that it is not enough by itself.
    for (const Case& c : {Case{0, 5, false}, Case{1, 1, false}, Case{1, 2, true}}) {
        Quest(700, c.bought);
        Quest(701, c.buffCount);
        Quest(710, 1);
        EXPECT_EQ(role->IsDiamondBuff(10), c.diamond) << c.bought << " " << c.buffCount;
    }
    EXPECT_FALSE(role->IsDiamondBuff(11)) << "no product grants it";

    ASSERT_TRUE(Status().ApplyStatus(10));
    // This is 400 s past the duration. Counter 701 still holds the 2 of the last case, so the
    // status counts as bought and the sweep passes over it.
    Advance(4000);
    EXPECT_TRUE(Expire().empty());
    EXPECT_FLOAT_EQ(role->GetBufferExpMutChange(), 0.5f) << "its modifiers stay";
    // No time passes here. The duration ended long ago, so the status goes at the first sweep
    // after the counter falls to 1.
    Quest(701, 1);
    EXPECT_EQ(Expire(), std::vector<std::int32_t>{10});
}

// Live statuses and the role's saved records are separate stores. The sweep empties the first and
// touches the second just for a status marked as needing to be saved.
TEST_F(MainRoleStatusTest, OnlyAStatusThatNeedsSavingDropsItsSavedRecord) {
    Status().ApplyStatus(10);
    Status().ApplyStatus(11);
    // Gives both statuses a saved record, including 11, whose row does not ask for saving. What
    // differs after the sweep then comes from the save mark alone.
    for (const auto& [cls, info] : Status().GetAllBuffer()) role->AddMainRoleStatus(&info);
    ASSERT_TRUE(role->IsHaveMainRoleStatus(10));
    ASSERT_TRUE(role->IsHaveMainRoleStatus(11));
    // The record keeps the full duration and the start time, not the seconds left.
    EXPECT_EQ(role->GetMainRoleStatusInfo(10)->GetActualTime(), 3600);
    EXPECT_EQ(role->GetMainRoleStatusInfo(10)->GetTime(), Now());

    // Status 11 ran out after 100 s, but without a sweep in between both leave together.
    Advance(3600);
    EXPECT_EQ(Expire(), (std::vector<std::int32_t>{10, 11}));
    EXPECT_FALSE(role->IsHaveMainRoleStatus(10)) << "need-save";
    EXPECT_TRUE(role->IsHaveMainRoleStatus(11)) << "the server keeps it";
    // Removing by hand works without the save mark.
    role->RemoveMainRoleStatus(11);
    EXPECT_EQ(role->GetMainRoleStatusInfo(11), nullptr);
}

// Loading takes the duration and start from the saved record but the save mark from the table row.
// It sets the frame clock to 0; InitStatusRunTime has to follow to bring it level with the server
// clock.
TEST_F(MainRoleStatusTest, LoadingTakesTheSavedCopyAndTheServerClock) {
    auto saved = [](std::int32_t id, std::int32_t duration, std::int64_t start) {
        CMainRoleStatusInfo s;
        s.SetStatusID(id);
        s.SetActualTime(duration);
        s.SetTime(start);
        return s;
    };
    stage::OrderedMap<std::int32_t, CMainRoleStatusInfo> copy;
    copy.Set(10, saved(10, 3600, Now() - 100));
    copy.Set(99, saved(99, 60, Now()));
    copy.Set(11, saved(11, 100, Now() - 30));
    copy.Set(12, saved(12, 50, Now() - 5));
    LogCapture log;
    Status().InitStatus(copy);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the unknown id is skipped";
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{10, 12})) << "12 takes the slot of 11";
    EXPECT_EQ(Live(2).nStatusID, 12);
    EXPECT_TRUE(Live(1).m_bNeedSave) << "from the row";
    EXPECT_FALSE(Live(2).m_bNeedSave);
    EXPECT_FLOAT_EQ(Live(1).fRunRealTime, 0.0f);
    EXPECT_FLOAT_EQ(role->GetBufferAttackChange(), 7.0f);

    // Server time now less the saved start gives 100 s and 5 s. Without this step the frame clock
    // would count both statuses as just begun.
    Status().InitStatusRunTime();
    EXPECT_FLOAT_EQ(Live(1).fRunRealTime, 100.0f);
    EXPECT_FLOAT_EQ(Live(2).fRunRealTime, 5.0f);
}

TEST_F(MainRoleStatusTest, UnknownIdsAreRefusedEverywhere) {
    LogCapture log;
    EXPECT_FALSE(Status().CanAddStatus(99));
    EXPECT_FALSE(Status().ApplyStatus(99));
    CMRStatusInfo record;
    record.nStatusID = 99;
    EXPECT_FALSE(Status().ApplyStatus(&record));
    EXPECT_FALSE(Status().ApplyStatus(nullptr));
    EXPECT_EQ(Status().GetStatusNumber(), 0);
    // Four calls are refused but two errors are logged, so a refusal can also be silent. Callers
    // have to look at the returned value.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// The 1302 body as python's json writes it: a bad duration text, a record
// of id 0 and two records of one class.
TEST_F(MainRoleStatusTest, TheServerBuffListReplacesTheLiveStatuses) {
    // The body is the output of a script in the test fixtures, so this test needs a Python
    // interpreter to run.
    const std::string body =
        externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("main_role_buffs.py")).out;
    auto msg = bodies::Reply<Msg_S_C_AckBuffList>(1302, body);
    ASSERT_TRUE(msg);
    ASSERT_EQ(msg->lstBuffList.size(), 3u) << "the id-0 record never reaches the holder";
    EXPECT_EQ(msg->lstBuffList[0].nActualTime, 0) << "the slot that does not parse";

    // Status 12 is live with 50 s before the list arrives. The 40 s found afterwards show that the
    // list's record took its place.
    Status().ApplyStatus(12);
    role->InitBufferList(&msg->lstBuffList);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{10, 12})) << "11 and then 12 took class 2";
    EXPECT_EQ(Live(2).nStatusID, 12);
    EXPECT_EQ(Live(2).nActualTime, 40);
    // The start is used as sent; it is not set to the present server time.
    EXPECT_EQ(Live(2).dwRealStartTime, 1777000000);
    // Row 10 asks for saving, yet the mark stays off here, unlike when a saved copy is loaded. A
    // status from the server's list therefore keeps its saved record when it runs out.
    EXPECT_FALSE(Live(1).m_bNeedSave) << "not carried by the server's record";

    role->InitBufferList(nullptr);
    EXPECT_EQ(Status().GetStatusNumber(), 0);
}

// The router hands both buff replies to the role that installed its control
// channel: the list replaces the statuses, the notice shows the gain's tip
// without adding a status; once the role is gone neither is routed.
TEST_F(MainRoleStatusTest, TheServersBuffRepliesReachTheRoleThroughTheRouter) {
    Strings({{"256", "Gained: "}});
    // Starts with no routes, so the replies can reach just the role that installs its channel
    // below.
    JasonMsgRouter::ResetInstance();
    GameState::GetInstance().SetGameState(GameState::eGame);
    // The role is made alone, not as the player manager's master: it stands
    // for the player manager's main-role answer.
    role = std::make_shared<CMainRole>(1001);
    // The callback captures this fixture and is set to null at the end of the test; left in place,
    // it would outlive the object it reads. Status and Ids go through the same member and now read
    // the new role.
    GameState::Rows().hasMainRole = [this] { return role != nullptr; };
    role->InstallControlChannel();

    const std::string body =
        externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("main_role_buffs.py")).out;
    auto list = bodies::Reply<Msg_S_C_AckBuffList>(1302, body);
    ASSERT_TRUE(list);
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*list));
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{10, 12}));

    auto notice = bodies::Reply<Msg_S_C_AddBuffer>(1082, R"({"1BD":"11"})");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*notice));
    EXPECT_EQ(host->tips, std::vector<std::string>{"Gained: Calm"});
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{10, 12})) << "the notice adds no status";

    role->UninstallControlChannel();
    // The role is emptied before the list is sent again. If the list were still routed, two
    // statuses would appear.
    role->InitBufferList(nullptr);
    LogCapture capture;
    JasonMsgRouter::Instance().ProcessJasonMsg(*list);
    EXPECT_EQ(Status().GetStatusNumber(), 0) << "no role takes the list";
    JasonMsgRouter::ResetInstance();
    ServerSwitches::ResetInstance();
    GameState::Rows().hasMainRole = nullptr;
    GameState::ResetInstance();
}

// ---- buffs

TEST_F(MainRoleStatusTest, AGainedBuffShowsItsTipAndBindsItsEffect) {
    // Text 256 is the start of the tip; the name from the status row is put behind it.
    Strings({{"256", "Gained: "}});
    Rows({{{"m_nID", "30"}, {"m_strName", "Glow"}, {"m_nClassIndex", "9"}, {"m_nKeepTimeOfStatus", "60"},
           {"m_nEffectID", "4401"}}});
    effecttest::InstallEffects({effecttest::Row(4401)});
    // The effect entity needs its own factory. TearDown sets the entity manager back to its
    // defaults, so the factory does not stay for other tests.
    EntityManager::AddFactory(std::make_shared<EffectEntityFactory>());
    // The effect finds the role by its uid, as the player manager's master.
    mainroletest::Master(role->GetUid());

    role->AddBuffer(30);
    EXPECT_EQ(host->tips, std::vector<std::string>{"Gained: Glow"});
    EXPECT_EQ(effecttest::Made(), std::vector<std::uint32_t>{4401}) << "the effect binds to the role";
    role->AddBuffer(10);
    EXPECT_EQ(host->tips.back(), "Gained: Vigour");
    EXPECT_EQ(effecttest::Made().size(), 1u) << "a row without an effect binds none";
    // Neither call adds a tip: the false switches it off for a known status, and 99 has no row to
    // name. The count stays at the two tips for Glow and Vigour.
    role->ShowGetBufferTips(30, false);
    role->AddBuffer(99);
    EXPECT_EQ(host->tips.size(), 2u);

    // A dead role.
    role->m_formulardata->SetCharAttr(eCharAttr_HP, 0);
    EXPECT_FALSE(role->CanAddBuffer(11));
    // At 0 HP AddBuffer has no effect at all: no third status next to 30 and 10, and no tip.
    role->AddBuffer(11);
    EXPECT_EQ(Status().GetStatusNumber(), 2);
    EXPECT_EQ(host->tips.size(), 2u);
}

// The drink record names a buff that is also a live status. When that status runs out, the same
// sweep must clear the record and its value and refresh the main hero, whose figures include the
// drink.
TEST_F(MainRoleStatusTest, TheDrinkBuffGoesWithItsStatus) {
    Rows({{{"m_nID", "40"}, {"m_nClassIndex", "8"}, {"m_nKeepTimeOfStatus", "30"}}});
    Master().m_pZuiJiuData.SetBuffID(40);
    Master().m_pZuiJiuData.SetZuiJiuValue(70);
    role->AddBuffer(40);
    // Status 11 lasts 100 s against the 30 s of 40, so it is still live when 40 ends and can serve
    // for a later sweep.
    role->AddBuffer(11);
    EXPECT_EQ(role->GetZuiJiuBuff(), 40);
    GameHeroMgr::Instance().InitHeroMgr();
    const GameHeroMgr::HeroPtr hero = rostertest::AddMainHero(7, 2, 1, 1, 0);
    ASSERT_NE(hero, nullptr);
    // Marks the hero so that Updated can tell whether a sweep refreshed it.
    rostertest::MarkStale(*hero);

    // Nothing has run out yet, so this sweep must leave both the record and the hero alone.
    role->CheckCharaBodyStatusClear(0.0f, 0.25f);
    EXPECT_EQ(role->GetZuiJiuBuff(), 40);
    EXPECT_FALSE(rostertest::Updated(*hero));
    Advance(30);
    role->CheckCharaBodyStatusClear(0.0f, 0.25f);
    EXPECT_EQ(role->GetZuiJiuBuff(), 0);
    EXPECT_EQ(Master().m_pZuiJiuData.GetValue(), 0);
    EXPECT_TRUE(rostertest::Updated(*hero)) << "the main hero loses the drink";

    // Another status running out leaves a drink record whose status the
    // saved copy still holds.
    Master().m_pZuiJiuData.SetBuffID(40);
    Master().m_dicMainRoleStatus.Set(40, CMainRoleStatusInfo{});
    // Status 11 runs out now, which makes the sweep look at the drink record again. An entry for
    // 40 in the saved statuses is enough to keep it, even though 40 is no longer live.
    Advance(100);
    role->CheckCharaBodyStatusClear(0.0f, 0.25f);
    EXPECT_EQ(role->GetZuiJiuBuff(), 40);
}

// Each check of the statuses refreshes the buff times the exploration
// screen shows; without a live status there is no check.
TEST_F(MainRoleStatusTest, EachCheckRefreshesTheExplorationScreensBuffTimes) {
    ASSERT_NE(screendoc::LoadScreen("MainProbe"), nullptr);
    MainProbeLogic probe;
    probe.InitLogic("MainProbe");
    // The registry holds a plain pointer to a local object, so the entry is erased before the test
    // ends. The caches are reset on both sides for the same reason: a screen found earlier must
    // not be used here, nor this one later.
    host->screens->registry[eUI_MainProbe] = &probe;
    LogicInstanceCaches::ResetCaches();
    // The buff icon's template with its time label.
    ASSERT_NE(probe.GetMainProbeUI(), nullptr);
    stage::SceneNode* tmpl = WidgetNodes::NodeOf(probe.GetMainProbeUI()->GetBtn_buffObject());
    ASSERT_NE(tmpl, nullptr);
    // The icons are made from the template, so the label has to be on it before RefreshBuffer
    // builds the icon for status 11.
    stage::World::GetInstance().CreateNode("Label_Time", tmpl)->AddComponent<stage::TextLabel>();
    role->AddBuffer(11);  // 100 s
    probe.RefreshBuffer(true);
    // The icon's node is named after the status id.
    stage::SceneNode* icon = stage::World::GetInstance().Find("11");
    ASSERT_NE(icon, nullptr);
    const stage::TextLabel* label =
        uicommoncell::WidgetOf<stage::TextLabel>(uicommoncell::Child(*icon, "Label_Time"));
    ASSERT_NE(label, nullptr);
    // Compares just the end of the text, so the check does not depend on what the label writes
    // ahead of the time.
    const auto shows = [label](const std::string& time) {
        const std::string& text = label->Text();
        return text.size() >= time.size() && text.compare(text.size() - time.size(), time.size(), time) == 0;
    };
    // 100 s read as one minute and 40 seconds; after 10 s a refresh shows 01:30.
    EXPECT_TRUE(shows("01:40")) << label->Text();
    Advance(10);
    EXPECT_TRUE(shows("01:40")) << "until the next check";
    role->CheckCharaBodyStatusClear(0.0f, 0.25f);
    EXPECT_TRUE(shows("01:30")) << label->Text();
    // With the statuses cleared the label keeps its last text. Ten more seconds would have changed
    // it had the sweep refreshed the screen, so an unchanged 01:30 shows that it did not.
    Status().ClearAllStatus();
    Advance(10);
    role->CheckCharaBodyStatusClear(0.0f, 0.25f);
    EXPECT_TRUE(shows("01:30")) << "nothing live: no check";
    host->screens->registry.erase(eUI_MainProbe);
    LogicInstanceCaches::ResetCaches();
}

TEST_F(MainRoleStatusTest, TheDrinkRecordGoesOnceItsStatusIsNoLongerOnTheRole) {
    Master().m_pZuiJiuData.SetBuffID(17);
    Master().m_pZuiJiuData.SetZuiJiuValue(49);
    // An empty record under key 17 is enough: the check asks whether the status is saved, not how
    // long it still runs.
    Master().m_dicMainRoleStatus.Set(17, CMainRoleStatusInfo{});
    role->TryClearZuiJiuBuff();
    EXPECT_EQ(role->GetZuiJiuBuff(), 17) << "the saved status is still there";

    // Without status 17 the buff and the value go, also when the check comes
    // from a saved status leaving the role's statuses.
    Master().m_dicMainRoleStatus.Remove(17);
    role->TryClearZuiJiuBuff();
    EXPECT_EQ(role->GetZuiJiuBuff(), 0);
    EXPECT_EQ(Master().m_pZuiJiuData.GetValue(), 0);
    Drink(17, 5);
    // Here the check is not called directly. It runs because status 10 leaves in the sweep, and
    // the record goes since buff 17 is neither live nor saved.
    ASSERT_TRUE(Status().ApplyStatus(10));  // saved, 3600 s
    Advance(3600);
    EXPECT_EQ(Expire(), std::vector<std::int32_t>{10});
    EXPECT_EQ(role->GetZuiJiuBuff(), 0);
    EXPECT_EQ(Master().m_pZuiJiuData.GetValue(), 0);

    // Buff 0 leaves the value alone.
    Master().m_pZuiJiuData.SetZuiJiuValue(8);
    role->TryClearZuiJiuBuff();
    EXPECT_EQ(Master().m_pZuiJiuData.GetValue(), 8);
}

// The sweep at 1.0 s leaves the live status, the run-out one is still there
// at 1.2 s and gone at 1.25 s.
TEST_F(MainRoleStatusTest, TheFrameStepRunsTheRolesSweepEveryQuarterSecond) {
    role->AddBuffer(11);  // 100 s
    role->_UpdateBuff(1.0f, 0.05f);
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{11});
    // Server time passes the whole duration in one step while the frame times given to _UpdateBuff
    // move on by a quarter second. What delays the removal is therefore the interval between
    // sweeps alone.
    Advance(100);
    role->_UpdateBuff(1.2f, 0.05f);
    EXPECT_EQ(Ids(), std::vector<std::int32_t>{11});
    role->_UpdateBuff(1.25f, 0.05f);
    EXPECT_TRUE(Ids().empty());
}

// ---- fight speed and month cards

class FightSpeedTest : public MainRoleStatusTest {
protected:
    void SetUp() override {
        MainRoleStatusTest::SetUp();
        // One step is 5 units of speed wide, and the steps and speeds expected below are counted
        // in it. The counter id 495 is repeated as a number in Step and Sent, so the three must
        // stay the same.
        CommonXML::Instance().m_nVIPAddFightSpeed = 5;
        CommonXML::Instance().m_nSpeedQuestID = 495;
        // Products 1 and 2 are month cards, each tied to its own card time. Product 3 has no card
        // cells and must not be counted as a card.
        tablefixture::Install<CDiamondTable, CDiamondTableFixture>(
            {{{"m_nID", "1"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "2"}},
             {{"m_nID", "2"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "1"}},
             {{"m_nID", "3"}}});
        Rows({{{"m_nID", "50"}, {"m_nClassIndex", "7"}, {"m_nKeepTimeOfStatus", "60"}, {"m_nFightSpeed", "10"}},
              {{"m_nID", "51"}, {"m_nClassIndex", "6"}, {"m_nKeepTimeOfStatus", "60"}, {"m_nFightSpeed", "5"}}});
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    }
    void TearDown() override {
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        CartData::ResetInstance();
        TournData::Instance().ClearTournFightData();
        // CheckFightSpeedScale changes the engine's time scale, which would otherwise carry over
        // into later tests.
        stage::FrameClock::ResetInstance();
        MainRoleStatusTest::TearDown();
    }
    // The speed step: the server's value of the speed quest counter.
    void Step(std::int32_t n) { Quest(495, n); }
    // Reads the server's value back. Pressing the speed button does not change it; just a new
    // value from the server, played here by the other Step, does.
    static std::int32_t Step() { return GameQuestMgr::GetInstance().GetQuestCount(495); }
    // The steps asked of the server since the last call (request 1079 for
    // the speed counter); its reply then sets the step.
    static std::vector<std::int64_t> Sent() {
        std::vector<std::int64_t> out;
        // Taking the messages empties the queue, so each call reports what was asked since the one
        // before. Messages of another type or for another counter are dropped unseen.
        for (const std::shared_ptr<MsgBase>& msg : msgtest::TakeQueued()) {
            const auto* set = dynamic_cast<const Msg_C_S_SetQuest*>(msg.get());
            if (set != nullptr && set->nTaskID == 495) out.push_back(set->lValue);
        }
        return out;
    }
    // A month card running for an hour: the bought speed of one step width.
    void OneCard() { role->SetTime(2 + CMainRole::kCardTimeSlotOffset, Now() + 3600, false); }
};

TEST_F(FightSpeedTest, OpenStepsFollowTheBoughtSpeedAndTheBuffs) {
    EXPECT_EQ(role->GetMaxFightSpeedCnt(true), 1) << "nothing bought";
    // The card adds one width of speed and so one step: 1 + 1 = 2.
    OneCard();
    EXPECT_EQ(role->GetMaxFightSpeedCnt(true), 2);
    // The buff's speed of 10 is two widths of 5, which makes 2 + 2 = 4 steps. Asked with false,
    // the method leaves the buffs out and stays at 2.
    role->AddBuffer(50);
    EXPECT_EQ(role->GetMaxFightSpeedCnt(true), 4);
    EXPECT_EQ(role->GetMaxFightSpeedCnt(false), 2);
    // With a width of 0 the bought and buffed speed opens no steps, so one is left in spite of the
    // card and the buff.
    CommonXML::Instance().m_nVIPAddFightSpeed = 0;
    EXPECT_EQ(role->GetMaxFightSpeedCnt(true), 1);
}

TEST_F(FightSpeedTest, EachStepHasItsSpeedAndTimeScale) {
    struct Case {
        std::int32_t step, speed, extra;
        float scale;
    };
    // Up to step 3 each step above the first adds a full width to 10, so step 3 has 20. The higher
    // speeds fit 15 plus half a width per step above the first: step 4 has 15 + 7.5, cut to 22.
    // The extra speed grows by 5 a step and stops at 20, and the time scale is the speed divided
    // by 10.
    for (const Case& c : {Case{0, 10, 0, 1.0f}, Case{1, 10, 0, 1.0f}, Case{2, 15, 5, 1.5f}, Case{3, 20, 10, 2.0f},
                          Case{4, 22, 15, 2.2f}, Case{5, 25, 20, 2.5f}, Case{7, 30, 20, 3.0f}}) {
        Step(c.step);
        EXPECT_EQ(role->GetCurFightSpeed(false), c.speed) << c.step;
        EXPECT_EQ(role->GetVipAddSpeed(), c.extra) << c.step;
        EXPECT_FLOAT_EQ(RoleLogicCommon::GetTimeScale(false), c.scale) << c.step;
    }
    // The scale stops at 5 and is 1 for a speed of 0 or less.
    struct Edge {
        std::int32_t width, step, speed;
        float scale;
    };
    // At width 10, step 8 has speed 50 and just reaches the limit of 5, while the speed of 80 at
    // step 14 would give 8 and is cut. Width -5 brings step 3 to 10 - 10 = 0; the scale is then 1,
    // so the game's time does not stand still.
    for (const Edge& e : {Edge{10, 8, 50, 5.0f}, Edge{10, 14, 80, 5.0f}, Edge{-5, 3, 0, 1.0f}}) {
        CommonXML::Instance().m_nVIPAddFightSpeed = e.width;
        Step(e.step);
        EXPECT_EQ(role->GetCurFightSpeed(false), e.speed) << e.speed;
        EXPECT_FLOAT_EQ(RoleLogicCommon::GetTimeScale(false), e.scale) << e.speed;
    }
}

TEST_F(FightSpeedTest, TheSpeedButtonStopsAtTheTopWithoutACardAndWrapsWithOne) {
    Strings({{"969", "Buy a month card"}});
    role->AddBuffer(51);  // two open steps, no card
    host->Take();         // its gain's tip
    Step(1);
    role->TryOpeVipAddSpeed(true);
    EXPECT_EQ(Sent(), std::vector<std::int64_t>{2}) << "the server is asked";
    EXPECT_EQ(Step(), 1) << "until its reply";
    // Plays the server's reply. Step 2 is the top one without a card, so the next press asks for
    // nothing and shows the offer instead.
    Step(2);
    role->TryOpeVipAddSpeed(true);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(host->tips, std::vector<std::string>{"Buy a month card"});

    OneCard();  // a third step opens
    EXPECT_EQ(role->GetMonthCardCount(), 1);
    // Step 3 is now the top: one to start with, one from buff 51 and one from the card. With a
    // card, the press goes back to step 1 and shows no second offer.
    Step(3);
    role->TryOpeVipAddSpeed(true);
    EXPECT_EQ(Sent(), std::vector<std::int64_t>{1}) << "a card holder wraps";
    EXPECT_EQ(host->tips.size(), 1u);

    // A cart robbery (the cart switch and a target cart) and a tournament
    // fight (the tournament switch and a target) run at step 3.
    Step(1);
    const std::vector<std::pair<const char*, std::function<void(bool)>>> specials{
        {"cart",
         [this](bool on) {
             role->IsOpenCart(on);
             CartData::GetInstance().SetCartTargetDBID(on ? 5 : 0);
         }},
        {"tournament",
         [this](bool on) {
             role->IsOpenTourn(on);
             TournData::Instance().SetTournTargetDBID(on ? 5 : 0);
         }},
    };
    // The fight's step of 3 lies over the server's value and does not replace it, so the role is
    // back at step 1 as soon as the switch and the target are cleared.
    for (const auto& [name, fight] : specials) {
        fight(true);
        EXPECT_EQ(role->GetCurVipAddSpeed(), 3) << name;
        role->TryOpeVipAddSpeed(true);
        EXPECT_TRUE(Sent().empty()) << name << ": the button does nothing";
        fight(false);
        EXPECT_EQ(role->GetCurVipAddSpeed(), 1) << name;
    }
}

TEST_F(FightSpeedTest, AnExpiredSpeedBuffLowersTheStepAtTheNextBattle) {
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    // Card and buff together open 1 + 1 + 2 = 4 steps, which makes step 4 the highest allowed one.
    OneCard();
    role->AddBuffer(50);
    Step(4);
    role->CheckFightSpeedScale();
    EXPECT_TRUE(Sent().empty()) << "step 4 is open";
    EXPECT_FLOAT_EQ(clock.TimeScale(), 1.0f) << "the engine's scale is left";
    // Ends the buff's 60 s while the card runs for an hour, leaving two open steps. The sweep that
    // follows has to remove the buff first, or the battle check would still count it.
    Advance(60);
    role->CheckCharaBodyStatusClear(0.0f, 0.25f);
    role->CheckFightSpeedScale();
    // The check asks the server for the highest open step but does not set it itself. Until the
    // reply the speed is still that of step 4, 22, hence the scale of 2.2.
    EXPECT_EQ(Sent(), std::vector<std::int64_t>{2});
    EXPECT_FLOAT_EQ(clock.TimeScale(), 2.2f) << "the scale applied while the server's step is still 4";
}

TEST_F(FightSpeedTest, CardDaysCountAStartedDayAhead) {
    constexpr std::int64_t kDay = 86400, kHour = 3600;
    struct Case {
        std::int64_t end;
        std::int32_t days;
        bool running;
    };
    const std::int64_t now = Now();
    // Whole days are cut towards zero, and one is added while time is left: 2 days and 3 hours
    // give 3, 5 hours give 1. An end at this very second is already over. Half a day past gives 0
    // and a day and a half gives -1, while an end of 0 counts as 0 days instead of a large
    // negative number.
    for (const Case& c : {Case{now + 2 * kDay + 3 * kHour, 3, true}, Case{now + 5 * kHour, 1, true},
                          Case{now, 0, false}, Case{now - kDay / 2, 0, false}, Case{now - kDay - kDay / 2, -1, false},
                          Case{0, 0, false}}) {
        // Slot 11 holds the end time of card 2; slot 10, used further down, is that of card 1.
        role->SetTime(11, c.end, false);
        EXPECT_EQ(role->GetCardDays(2), c.days) << c.end - now;
        EXPECT_EQ(role->IsInMonthCardTime(2), c.running) << c.end - now;
    }
    role->SetTime(10, now + kDay, false);
    role->SetTime(11, now + kDay, false);
    EXPECT_EQ(role->GetMonthCardCount(), 2);
    // The cards are found through the product table, so without it the count is 0 although both
    // end times are still a day ahead.
    CDiamondTable::m_instance = nullptr;
    EXPECT_EQ(role->GetMonthCardCount(), 0);
}

}  // namespace
