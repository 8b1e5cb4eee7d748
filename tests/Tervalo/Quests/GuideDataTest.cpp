// The tutorial guide: its stored progress, the choice of a guide, the step
// flow and the step commands against recording screens.

#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameEquipHost.h"
#include "Tervalo/GameFlow/GameGuideHost.h"
#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Items/CCharItem.h"
#include "Tervalo/Items/CPack.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/Messages/Msg_C_S_SetQuest.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideHost.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CBuildTableFixture.h"
#include "TervaloUtil/Tables/CGuideStepCfgTable.h"
#include "TervaloUtil/Tables/CGuideStepCfgTableFixture.h"
#include "TervaloUtil/Tables/CGuideTable.h"
#include "TervaloUtil/Tables/CGuideTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

using questtest::Log;
using stage::LogCapture;
using stage::LogLevel;
using tablefixture::Cells;
using tablefixture::Install;
using stage::SceneNode;

std::string Name(const SceneNode* node) { return node ? node->Name() : "none"; }

// The guide's world: the hero numbers and the screens, each asked target
// recorded with its argument and answered by a node of the target's name.
struct RecordingGuide : GuideHost {
    bool HasMainHero() override { return hero; }
    bool HasMainRole() override { return true; }
    std::int32_t MainHeroLevel() override { return level; }
    std::int32_t MainHeroSkillCount() override { return skills; }
    std::int32_t MainHeroSelSkillCount() override { return sel; }
    std::int32_t MainHeroWaiGongSelSkillCount() override { return waigong; }
    std::int32_t MainHeroEquipCount() override { return equips; }
    std::int32_t MainHeroMaxSelSkillLevel() override { return skillLevel; }
    bool MainHeroHasSkill(std::int32_t id) override { return id == ownSkill; }
    bool MainHeroIsSelSkill(std::int32_t id) override { return id == selSkill; }
    bool MainHeroHasAddPoint() override { return addPoint; }
    bool MainHeroWaiGongLvlUpSkill(bool bCheck) override {
        if (bCheck) log.push_back("level-up check");
        return lvlUpSkill;
    }
    bool MainHeroCanLearnSkill(std::int32_t id) override { return id == learnable; }
    std::int32_t HeroCount() override { return heroes; }
    std::int32_t FightHeroCount() override { return fighters; }
    std::int32_t NormalHeroCount() override { return normal; }
    bool FightHeroHasPoints(std::int32_t n) override { return points >= n; }
    bool IsInGame() override { return inGame; }
    std::int32_t EnterBuildID() override { return building; }
    std::int32_t GrowExp() override { return grow; }
    std::int32_t CookExp() override { return cook; }
    std::int32_t SpeedUpLevel() override { return speed; }
    bool HasMap(std::int32_t id) override { return id == map; }
    float MapExplored(std::int32_t id) override { return id == map ? explored : 0.0f; }
    bool MapFirstExplored(std::int32_t id) override { return id == map && firstExplored; }
    bool IsMapUnlocked(std::int32_t id) override { return id == unlocked; }
    std::int32_t CurMapID() override { return curMap; }
    std::int32_t ItemCount(std::int32_t id) override { return id == item ? itemCount : 0; }
    bool HasSkillBook(bool bWaiGong) override { return bWaiGong ? waigongBook : book; }

    bool IsGuideShown() override { return shown; }
    void ShowGroup(const GuideShowArgs& a) override {
        log.push_back("show " + Name(a.target) + (a.drag ? " drag " + Name(a.drag) : ""));
    }
    void SetShowTime(std::int32_t n) override { log.push_back("wait " + std::to_string(n)); }
    void ClearShowTime() override { ++clearTimes; }
    void HideGuide() override { log.push_back("hide"); }
    bool IsNpcScreenShown() override { return npcScreen; }
    bool IsBattleScreenShown() override { return battle; }
    void ShowTask(std::int32_t n) override { log.push_back("task " + std::to_string(n)); }
    std::int32_t ScreenType(const std::string& s) override { return s == "Hero" ? 7 : 0; }
    bool ScreenRootTag(std::int32_t type, std::string& tag) override {
        if (type != 7) return false;
        tag = "HeroUI";
        return true;
    }

    SceneNode* Target(const std::string& what, std::int32_t n = -99) {
        log.push_back(what + (n == -99 ? "" : " " + std::to_string(n)));
        if (missing) return nullptr;
        return stage::World::GetInstance().CreateNode(what);
    }
    SceneNode* GetLearnSkillByID(std::int32_t n) override { return Target("learnskill", n); }
    SceneNode* GetStudySkill(std::int32_t n) override { return Target("studyskill", n); }
    SceneNode* GetGoSearchFoodObj(std::int32_t n) override { return Target("searchfood", n); }
    SceneNode* GetWorldMap(std::int32_t n) override { return Target("worldmap", n); }
    SceneNode* GetEnterBuildObject(std::int32_t n) override { return Target("enterbuild", n); }
    SceneNode* GetBuildObject(std::int32_t n) override { return Target("build", n); }
    SceneNode* GetOneOpeBtn() override { return Target("oneope"); }
    void SetGuideOneOpe() override { log.push_back("one ope"); }
    SceneNode* GetEmptyHeroPos() override { return Target("emptypos"); }
    SceneNode* GetCanFightHero(std::int32_t n) override { return Target("fighthero", n); }
    SceneNode* GetHeroPosObjByIndex(std::int32_t n) override { return Target("heropos", n); }
    SceneNode* GetSelItem(std::int32_t n) override { return Target("storeitem", n); }
    SceneNode* GetFirstGrowOpeBtn(std::int32_t n, bool bClick) override {
        return Target(bClick ? "growlist click" : "growlist", n);
    }
    SceneNode* GetNpcOperationObj(std::int32_t n) override { return Target("npcope", n); }
    SceneNode* GetMainHeroInfoObj() override { return Target("mainhero"); }
    SceneNode* GetAddPointHeroObj(std::int32_t n) override { return Target("addpoint", n); }
    SceneNode* GetFirstGrowItem() override { return Target("growitem"); }
    SceneNode* GetCookMat() override { return Target("cookmat"); }
    void ShowDragRoot() override { log.push_back("drag root"); }
    SceneNode* GetBuildColliderObj(std::int32_t n) override { return zoneMissing ? nullptr : Target("buildzone", n); }
    SceneNode* GetFlyColliderObj(std::int32_t n) override { return zoneMissing ? nullptr : Target("flyzone", n); }
    bool ShowGuildArrowObj(SceneNode* t) override {
        log.push_back("arrow " + Name(t));
        return t && arrived;
    }
    SceneNode* GetGuideArrowObject() override { return arrow; }
    void CheckDistance() override { log.push_back("distance"); }
    void PointerPress() override { log.push_back("press"); }
    void SimulateClick(SceneNode* t) override { log.push_back("click " + Name(t)); }
    void SimulateDrop(SceneNode* s, SceneNode* t) override { log.push_back("drop " + Name(s) + " on " + Name(t)); }

    bool hero = true, addPoint = true, lvlUpSkill = false, inGame = false, firstExplored = false, book = false,
         waigongBook = false, shown = false, npcScreen = false, battle = false, missing = false,
         zoneMissing = false, arrived = false;
    std::int32_t level = 1, skills = 0, sel = 0, waigong = 1, equips = 0, skillLevel = 0, ownSkill = 0,
                 selSkill = 0, learnable = 0, heroes = 0, fighters = 0, normal = 0, points = 0, building = 0,
                 grow = 0, cook = 0, speed = 0, map = 0, unlocked = 0, curMap = 0, item = 0, itemCount = 0,
                 clearTimes = 0;
    float explored = 0.0f;
    SceneNode* arrow = nullptr;
    Log log;
};

class GuideTest : public questtest::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        stage::World::ResetInstance();
        GuideData::ResetInstance();
        UIUpdate::ResetInstance();
        guide = std::make_shared<RecordingGuide>();
        GuideHostSlot::Set(guide);
        CGuideTable::LoadEnumType();
        CGuideStepCfgTable::LoadEnumType();
        CBuildTable::LoadEnumType();
    }
    void TearDown() override {
        GuideHostSlot::Set(nullptr);
        GuideData::ResetInstance();
        CGuideTable::ResetStatics();
        CGuideStepCfgTable::ResetStatics();
        CBuildTable::ResetStatics();
        CTaskTable::ResetStatics();
        CItemTable::ResetStatics();
        CSkillTable::ResetStatics();
        QuestFixture::TearDown();
        stage::World::ResetInstance();
    }
    static void Guides(const std::vector<Cells>& rows) { Install<CGuideTable, CGuideTableFixture>(rows); }
    static void Steps(const std::vector<Cells>& rows) { Install<CGuideStepCfgTable, CGuideStepCfgTableFixture>(rows); }
    static GuideData& G() { return GuideData::GetInstance(); }

public:
    // For the condition cases.
    stage::OrderedMap<std::int32_t, std::int32_t>& Map() { return Other().m_dicGuide; }
    using questtest::QuestFixture::State;

protected:
    std::int32_t& Marker() { return State(CommonXML::Instance().m_nGuildQuestID); }
    // The marker values sent to the server (request 51), answered as the
    // server does (1080).
    std::vector<std::int64_t> Echo() {
        std::vector<std::int64_t> values;
        for (const auto& msg : Sent<Msg_C_S_SetQuest>()) {
            values.push_back(msg->lValue);
            Mgr().SetQuest_Server(msg->nTaskID, static_cast<std::int32_t>(msg->lValue));
        }
        return values;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> Stored() {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (const auto& [k, v] : Map()) out.emplace_back(k, v);
        return out;
    }
    // A running guide at the step index, as CheckGuide leaves it.
    void Run(std::int32_t nGuideID, std::int32_t nIndex) {
        G().CurGuildPair(CGuideTable::Instance()->GetGuidePair(nGuideID));
        G().CurStepIndex(nIndex);
        Map().Set(nGuideID, nIndex < 0 ? 0 : nIndex);
    }
    std::shared_ptr<RecordingGuide> guide;
};

using Entry = std::pair<std::int32_t, std::int32_t>;
using Entries = std::vector<Entry>;

// ---- stored progress ------------------------------------------------------

TEST_F(GuideTest, ProgressOperationsReadAndWriteTheOtherDataMap) {
    EXPECT_EQ(G().GetGuideStepIndex(-1), -1) << "the waypoint key defaults to -1";
    EXPECT_EQ(G().GetGuideStepIndex(5), -2);
    G().SetGuideStepIndex(5, 3);
    EXPECT_TRUE(Map().Empty()) << "Set writes a present key only";
    G().SaveGuideStepIndex(5, 3);
    G().SetGuideStepIndex(5, 4);
    EXPECT_EQ(G().GetGuideStepIndex(5), 4);
    EXPECT_TRUE(G().SetFinishGuildID(6, 0));
    EXPECT_TRUE(G().SetFinishGuildID(6, 0));
    EXPECT_EQ(G().GetGuideStepIndex(6), 2);
    EXPECT_TRUE(G().SetGuideFinish(6));
    EXPECT_TRUE(G().IsFinishGuildByID(6));
    EXPECT_TRUE(G().SetFinishGuildID(6, 0));
    EXPECT_EQ(G().GetGuideStepIndex(6), -1) << "a finished guide stays finished";
    G().FinishGuideStep(5, 7);
    EXPECT_EQ(G().GetGuideStepIndex(5), 7);
    G().FinishGuideStep(5, 2);
    EXPECT_EQ(G().GetGuideStepIndex(5), 7) << "never back";

    // Without the main role's data every operation gives its failure value.
    role->Destroy();
    role.reset();
    GamePlayerMgr::ResetInstance();
    EXPECT_EQ(G().GetGuideStepIndex(-1), -2);
    EXPECT_FALSE(G().SetGuideFinish(6));
    EXPECT_FALSE(G().SetFinishGuildID(6, 0));
    EXPECT_FALSE(G().CheckCurGuideData());
}

TEST_F(GuideTest, TheMarkerIsSentOnlyWhenItChangesAndAsksForASave) {
    Marker() = 4;
    G().SetGuildQuestID(4);
    EXPECT_EQ(QueuedCount(), 0u);
    EXPECT_FALSE(UIUpdate::Instance().NowSaveData());
    G().SetGuildQuestID(9);
    EXPECT_EQ(Echo(), (std::vector<std::int64_t>{9}));
    EXPECT_TRUE(UIUpdate::Instance().NowSaveData());
    EXPECT_EQ(G().GetGuildQuestID(), 9);

    Map().Set(9, 0);
    EXPECT_TRUE(G().CheckCurGuideData());
    EXPECT_EQ(Map().Count(), 1) << "a marker other than 0 keeps the map";
    Marker() = 0;
    EXPECT_TRUE(G().CheckCurGuideData());
    EXPECT_TRUE(Map().Empty());
}

// ---- choosing ---------------------------------------------------------------

class GuideChoiceTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Steps({{{"m_nIndex", "1"}, {"m_strCtrlName", "getmainheroinfo"}},
               {{"m_nIndex", "2"}, {"m_strCtrlName", "getmainheroinfo"}}});
    }
};

TEST_F(GuideChoiceTest, TheCheckLogsItsLinesAndStartsTheFirstGuideThatMayRun) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_nLevel", "5"}, {"m_strGuideType", "GameMain"},
             {"m_strSteps", "1|2"}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_nLevel", "1"}, {"m_strGuideType", "GameMain"},
             {"m_strSteps", "1|2"}}});
    LogCapture log;
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CheckGuide-------------------------"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CheckGuide  StartShowGuide-------------------------"));
    ASSERT_TRUE(G().CurGuildPair());
    EXPECT_EQ(G().CurGuildPair()->m_nID, 2) << "guide 1 needs level 5";
    EXPECT_EQ(G().CurStepIndex(), 0);
    EXPECT_TRUE(G().IsGuiding());
    EXPECT_EQ(Stored(), (Entries{{2, 0}}));
    EXPECT_EQ(Echo(), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(guide->clearTimes, 1);
    EXPECT_EQ(guide->log, (Log{"mainhero", "show mainhero"}));
}

TEST_F(GuideChoiceTest, InsideABuildingInTheGameTheCheckFindsNoGuideList) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    guide->inGame = true;
    guide->building = 4;
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_EQ(G().CurGuideType(), eGuide_GuideType::eGuideType_EnterBuild);
    EXPECT_FALSE(G().CurGuildPair());
    EXPECT_TRUE(Map().Empty());
}

TEST_F(GuideChoiceTest, AMainHeroWithoutOuterArtResetsTheMarkerAndTheNextCheckEmptiesTheMapOnce) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    Marker() = -1;
    Map().Set(1, -1);
    Map().Set(7, -1);
    guide->waigong = 0;
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_FALSE(G().CurGuildPair());
    // The server's echo of the reset marker runs the next check of the run
    // (the quests check the guide when its quest returns to 0): marker 0
    // and two entries, so the map is emptied and the first guide starts again.
    EXPECT_EQ(Echo(), (std::vector<std::int64_t>{0})) << "even after all guides are over";
    EXPECT_TRUE(G().Checked());
    ASSERT_TRUE(G().CurGuildPair());
    EXPECT_EQ(Stored(), (Entries{{1, 0}}));
    // With an external-art skill book in the bag the marker stays.
    Marker() = 1;
    guide->waigongBook = true;
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_NE(Echo(), (std::vector<std::int64_t>{0}));
}

TEST_F(GuideChoiceTest, TheOncePerRunTestDoesNotCountWhenTheMarkerEqualsTheEntries) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    Marker() = 1;
    Map().Set(1, 0);
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_FALSE(G().Checked());
    Marker() = 0;
    G().ClearGuild();
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_TRUE(G().Checked());
}

TEST_F(GuideChoiceTest, AllGuidesFinishedSetTheMarkerToMinusOneAndLaterChecksEndAtOnce) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_strGuideType", "Fight"}, {"m_strSteps", "1"}}});
    Marker() = 2;
    Map().Set(1, -1);
    Map().Set(2, -1);
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_EQ(Echo(), (std::vector<std::int64_t>{-1}));
    EXPECT_TRUE(G().IsGuideOver());
    Map().Clear();
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_FALSE(G().CurGuildPair());
    EXPECT_TRUE(Map().Empty()) << "the check ended before the map";
}

TEST_F(GuideChoiceTest, AnUnfinishedFightGuideRestartsTheNearestMainTownGuideOfItsChain) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_strGuideType", "Fight"}, {"m_nNeedPreID", "1"},
             {"m_strSteps", "1"}},
            {{"m_nID", "3"}, {"m_strType", "Level"}, {"m_strGuideType", "Fight"}, {"m_nNeedPreID", "2"},
             {"m_strSteps", "1"}}});
    Marker() = 3;
    Map().Set(1, -1);
    Map().Set(2, -1);
    Map().Set(3, 1);
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    ASSERT_TRUE(G().CurGuildPair());
    EXPECT_EQ(G().CurGuildPair()->m_nID, 1) << "through fight guide 2 to main-town guide 1";
    EXPECT_EQ(G().GetGuideStepIndex(3), 0);
}

TEST_F(GuideChoiceTest, AFightGuideWhoseMainTownGuideHasNoStepsStopsWithAnErrorInsteadOfLoopingForever) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", ""}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_strGuideType", "Fight"}, {"m_nNeedPreID", "1"},
             {"m_strSteps", "1"}}});
    Marker() = 2;
    Map().Set(1, -1);
    Map().Set(2, 1);
    LogCapture log;
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "come back to guide 1"));
    EXPECT_FALSE(G().CurGuildPair());
    EXPECT_EQ(Stored(), (Entries{{1, -1}, {2, 0}}));
    // The next check starts over.
    log.Clear();
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(GuideChoiceTest, AFinishedConditionIsStoredEvenWhenTheGuideMayNotStart) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_nLevel", "50"}, {"m_strGuideType", "GameMain"},
             {"m_strSteps", "1"}, {"m_strFinishType", "MainLevel"}, {"m_nFinishCount", "1"}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", ""}},
            {{"m_nID", "3"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"},
             {"m_nNeedPreID", "2"}}});
    G().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    // 1 is finished by its condition; 2 has no steps and is finished as soon
    // as it is chosen; 3, whose pre-guide is 2, is chosen in the same call.
    EXPECT_EQ(Stored(), (Entries{{1, -1}, {2, -1}, {3, 0}}));
    ASSERT_TRUE(G().CurGuildPair());
    EXPECT_EQ(G().CurGuildPair()->m_nID, 3);
}

// The condition tables: each case a row, the hero numbers it needs and the
// answer.
struct ConditionCase {
    std::int32_t type;
    Cells row;
    std::function<void(RecordingGuide&, GuideTest&)> given;
    bool expected;
};

class GuideConditionTest : public GuideTest {
protected:
    std::shared_ptr<CGuidePair> Row(Cells cells) {
        cells.emplace_back("m_nID", "1");
        Install<CGuideTable, CGuideTableFixture>({cells});
        const auto& rows = CGuideTable::Instance()->m_lst;
        return rows.empty() ? std::make_shared<CGuidePair>() : rows.front();
    }
};

TEST_F(GuideConditionTest, EachFinishTypePassesItsCases) {
    using F = eGuide_FinishType;
    auto none = [](RecordingGuide&, GuideTest&) {};
    const std::vector<ConditionCase> cases = {
        {int(F::eFinishType_None), {}, none, false},
        {int(F::eFinishType_MainLevel), {{"m_nFinishCount", "3"}}, [](auto& h, auto&) { h.level = 3; }, true},
        {int(F::eFinishType_MainLevel), {{"m_nFinishCount", "3"}}, [](auto& h, auto&) { h.level = 2; }, false},
        {int(F::eFinishType_LearnSkill), {{"m_nFinishCount", "2"}}, [](auto& h, auto&) { h.skills = 2; }, true},
        {int(F::eFinishType_UseSkill), {{"m_nFinishCount", "2"}}, [](auto& h, auto&) { h.sel = 1; }, false},
        {int(F::eFinishType_AddEquip), {{"m_nFinishCount", "2"}}, [](auto& h, auto&) { h.equips = 2; }, true},
        {int(F::eFinishType_GrowExp), {{"m_nFinishCount", "10"}}, [](auto& h, auto&) { h.grow = 10; }, false},
        {int(F::eFinishType_GrowExp), {{"m_nFinishCount", "10"}}, [](auto& h, auto&) { h.grow = 11; }, true},
        {int(F::eFinishType_CookExp), {{"m_nFinishCount", "10"}}, [](auto& h, auto&) { h.cook = 10; }, true},
        {int(F::eFinishType_Map), {{"m_nFinishCount", "4"}}, [](auto& h, auto&) { h.map = 4; }, false},
        {int(F::eFinishType_Map), {{"m_nFinishCount", "4"}},
         [](auto& h, auto&) { h.map = 4; h.firstExplored = true; }, true},
        {int(F::eFinishType_Map), {{"m_nFinishCount", "4"}}, [](auto& h, auto&) { h.map = 4; h.explored = 0.5f; },
         true},
        {int(F::eFinishType_BattleHero), {{"m_nFinishCount", "2"}}, [](auto& h, auto&) { h.fighters = 2; }, true},
        {int(F::eFinishType_SkillLevelUp), {{"m_nFinishCount", "5"}}, [](auto& h, auto&) { h.skillLevel = 4; },
         false},
        {int(F::eFinishType_AddPoint), {}, [](auto& h, auto&) { h.addPoint = false; }, true},
        {int(F::eFinishType_AddPoint), {{"m_nFinishCount", "8"}}, none, false},
        {int(F::eFinishType_AddPoint), {{"m_nFinishCount", "8"}}, [](auto&, auto& t) { t.Map().Set(8, -1); },
         true},
        {int(F::eFinishType_AddPoint), {{"m_nFinishCount", "8"}}, [](auto&, auto& t) { t.Map().Set(8, 2); }, true},
        {int(F::eFinishType_AddPoint), {{"m_nFinishCount", "8"}},
         [](auto& h, auto& t) { t.Map().Set(8, 2); h.lvlUpSkill = true; }, false},
        {int(F::eFinishType_Quest), {{"m_nFinishCount", "30"}}, [](auto&, auto& t) { t.State(30) = -1; }, true},
        {int(F::eFinishType_Quest), {{"m_nFinishCount", "30"}}, [](auto&, auto& t) { t.State(30) = 2; }, false},
        {int(F::eFinishType_ZhaoMu), {{"m_nFinishCount", "0"}}, [](auto& h, auto&) { h.heroes = 5; }, false},
        {int(F::eFinishType_ZhaoMu), {{"m_nFinishCount", "3"}}, [](auto& h, auto&) { h.heroes = 3; }, true},
        {int(F::eFinishType_LearnSkillID), {{"m_nFinishCount", "77"}}, [](auto& h, auto&) { h.ownSkill = 77; }, true},
        {int(F::eFinishType_LearnSkillID), {{"m_nFinishCount", "77"}}, none, false},
        {int(F::eFinishType_UseSkillID), {{"m_strQuestID", "0|41"}}, [](auto& h, auto&) { h.selSkill = 41; }, true},
        {int(F::eFinishType_UseSkillID), {{"m_strQuestID", "5"}, {"m_nFinishCount", "1"}},
         [](auto& h, auto&) { h.waigong = 2; }, true},
        {int(F::eFinishType_UseSkillID), {{"m_strQuestID", ""}, {"m_nFinishCount", "0"}},
         [](auto& h, auto&) { h.waigong = 2; }, false},
        {int(F::eFinishType_QuestState), {{"m_nFinishCount", "30"}, {"m_nQuestState", "3"}},
         [](auto&, auto& t) { t.State(30) = 3; }, true},
        {int(F::eFinishType_QuestState), {{"m_nFinishCount", "30"}, {"m_nQuestState", "3"}},
         [](auto&, auto& t) { t.State(30) = 2; }, false},
        {int(F::eFinishType_LessItem), {{"m_nFinishCount", "2"}, {"m_nQuestState", "600"}},
         [](auto& h, auto&) { h.item = 600; h.itemCount = 1; }, true},
        {int(F::eFinishType_LessItem), {{"m_nFinishCount", "2"}, {"m_nQuestState", "600"}},
         [](auto& h, auto&) { h.item = 600; h.itemCount = 2; }, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ConditionCase& c = cases[i];
        *guide = RecordingGuide{};
        Map().Clear();
        c.given(*guide, *this);
        const auto row = Row(c.row);
        EXPECT_EQ(G().FinishHolds(static_cast<F>(c.type), *row), c.expected) << "case " << i << " type " << c.type;
    }
    // Without a main hero no condition holds.
    guide->hero = false;
    guide->level = 9;
    EXPECT_FALSE(G().FinishHolds(F::eFinishType_MainLevel, *Row({})));
}

TEST_F(GuideConditionTest, EachStartTypePassesItsCases) {
    using T = eGuide_Type;
    auto none = [](RecordingGuide&, GuideTest&) {};
    const std::int32_t k = CommonXML::Instance().m_nSkillGuideQuestID;
    const std::vector<ConditionCase> cases = {
        {int(T::eType_None), {}, none, false},
        {int(T::eType_Level), {{"m_nLevel", "3"}}, [](auto& h, auto&) { h.level = 3; }, true},
        {int(T::eType_Level), {{"m_nLevel", "3"}, {"m_strFinishType", "UseSkill"}},
         [](auto& h, auto&) { h.level = 3; }, false},
        {int(T::eType_Level), {{"m_nLevel", "3"}, {"m_strFinishType", "UseSkill"}},
         [](auto& h, auto&) { h.level = 3; h.book = true; }, true},
        {int(T::eType_Build), {{"m_nLevel", "4"}}, [](auto& h, auto&) { h.building = 4; }, true},
        {int(T::eType_Quest), {{"m_nLevel", "2"}, {"m_strQuestID", "30|31"}, {"m_nFinishCount", "-1"}},
         [](auto&, auto& t) { t.State(31) = 2; }, true},
        {int(T::eType_Quest), {{"m_nLevel", "2"}, {"m_strQuestID", "30"}}, none, false},
        {int(T::eType_Quest), {{"m_nLevel", "2"}, {"m_strQuestID", "30"}, {"m_nFinishCount", "9"},
                               {"m_strFinishType", "SkillLevelUp"}},
         [](auto&, auto& t) { t.State(30) = 2; }, false},
        {int(T::eType_Quest), {{"m_nLevel", "2"}, {"m_strQuestID", "30"}, {"m_nFinishCount", "9"},
                               {"m_strFinishType", "SkillLevelUp"}},
         [](auto& h, auto& t) { t.State(30) = 2; h.lvlUpSkill = true; }, true},
        {int(T::eType_UseSkill), {{"m_nLevel", "2"}}, [](auto& h, auto&) { h.sel = 2; }, true},
        {int(T::eType_MonsterFight), {{"m_nLevel", "0"}, {"m_strQuestID", "30"}}, none, false},
        {int(T::eType_AddPoint), {{"m_nLevel", "3"}}, [](auto& h, auto&) { h.points = 3; }, false},
        {int(T::eType_AddPoint), {{"m_nLevel", "3"}},
         [](auto& h, auto&) { h.points = 3; GuideData::GetInstance().HeroLvUp(true); }, true},
        {int(T::eType_AddPoint), {{"m_nLevel", "3"}},
         [](auto& h, auto&) { h.points = 3; h.npcScreen = true; GuideData::GetInstance().HeroLvUp(true); }, false},
        {int(T::eType_FightSpeed), {{"m_nLevel", "2"}}, [](auto& h, auto&) { h.speed = 2; }, false},
        {int(T::eType_FightSpeed), {{"m_nLevel", "2"}}, [](auto& h, auto&) { h.speed = 2; h.battle = true; }, true},
        {int(T::eType_Map), {{"m_nLevel", "6"}}, [](auto& h, auto&) { h.unlocked = 6; }, true},
        {int(T::eType_GetSkill), {{"m_strQuestID", "600|601"}},
         [k](auto& h, auto& t) { t.State(k) = 2; h.item = 601; h.itemCount = 1; h.learnable = 601; }, true},
        {int(T::eType_GetSkill), {{"m_strQuestID", "600|601"}},
         [k](auto& h, auto& t) { t.State(k) = 3; h.item = 601; h.itemCount = 1; h.learnable = 601; }, false},
        {int(T::eType_StoreItem), {{"m_strQuestID", "600"}}, [](auto& h, auto&) { h.item = 600; h.itemCount = 1; },
         true},
        {int(T::eType_StoreItem), {{"m_strQuestID", "600"}}, none, false},
        {int(T::eType_ZhaoMu), {{"m_strQuestID", "2"}}, [](auto& h, auto&) { h.normal = 2; }, true},
        {int(T::eType_ZhaoMu), {{"m_strQuestID", "2"}}, [](auto& h, auto&) { h.normal = 1; }, false},
        {int(T::eType_MapExp), {{"m_strQuestID", "4"}, {"m_nLevel", "50"}},
         [](auto& h, auto&) { h.map = 4; h.explored = 50.0f; }, true},
        {int(T::eType_MapExp), {{"m_strQuestID", "4"}, {"m_nLevel", "50"}},
         [](auto& h, auto&) { h.map = 4; h.explored = 49.0f; }, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ConditionCase& c = cases[i];
        *guide = RecordingGuide{};
        G().HeroLvUp(false);
        G().CheckDialog(false);
        c.given(*guide, *this);
        const auto row = Row(c.row);
        EXPECT_EQ(G().StartHolds(static_cast<T>(c.type), *row), c.expected) << "case " << i << " type " << c.type;
    }
    // An accepted add-point guide sets the dialogue flag even while an NPC
    // screen is shown.
    *guide = RecordingGuide{};
    guide->points = 3;
    guide->npcScreen = true;
    G().HeroLvUp(true);
    G().CheckDialog(false);
    EXPECT_FALSE(G().StartHolds(eGuide_Type::eType_AddPoint, *Row({{"m_nLevel", "3"}})));
    EXPECT_TRUE(G().CheckDialog());
}

TEST_F(GuideConditionTest, AMonsterFightGuideReadsTheQuestProgress) {
    const auto row = Row({{"m_nLevel", "3"}, {"m_strQuestID", "7|701"}});
    EXPECT_FALSE(G().StartHolds(eGuide_Type::eType_MonsterFight, *row)) << "no active quest";
    Active(7, 1, {{701, 3}});
    EXPECT_TRUE(G().StartHolds(eGuide_Type::eType_MonsterFight, *row));
}

TEST_F(GuideConditionTest, TheFightSpeedGuideNeedsTheBattleScreenAndARowAtTheSpeed) {
    Row({{"m_strType", "Level"}, {"m_nLevel", "2"}});
    guide->speed = 2;
    EXPECT_FALSE(G().IsCanGuideFightSpeed(eGuide_Type::eType_FightSpeed)) << "no battle screen";
    EXPECT_TRUE(G().IsCanGuideFightSpeed(eGuide_Type::eType_Level));
    guide->speed = 3;
    EXPECT_FALSE(G().IsCanGuideFightSpeed(eGuide_Type::eType_Level));
    EXPECT_FALSE(G().IsCanGuideFightSpeed(eGuide_Type::eType_ZhaoMu)) << "no rows of the type";
}

TEST_F(GuideTest, ASkillItemEnteringTheBagInTheGameStartsTheMainScreenCheck) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    Steps({{{"m_nIndex", "1"}, {"m_strCtrlName", "getmainheroinfo"}}});
    GameMainRoleHost host;
    EXPECT_FALSE(host.IsGuideOverOrRunning());
    host.CheckGuideGameMain();
    EXPECT_TRUE(host.IsGuideOverOrRunning());
    EXPECT_EQ(Stored(), (Entries{{1, 0}}));
}

// ---- the step flow ------------------------------------------------------------

TEST_F(GuideTest, PastTheLastStepAGuideIsFinishedUnlessItsLastStepOpensAnOperationTask) {
    Install<CTaskTable, CTaskTableFixture>({{{"m_nID", "1"}, {"m_nPlotID", "90"}, {"m_strOpeList", "3"}}});
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}},
            {{"m_nID", "2"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "2"}}});
    Steps({{{"m_nIndex", "1"}, {"m_strQuestID", "90"}}, {{"m_nIndex", "2"}, {"m_strQuestID", "91"}}});
    Run(1, 0);
    G().ShowNextStepGuide();
    EXPECT_EQ(G().GetGuideStepIndex(1), 0) << "the operation task keeps the guide open";
    EXPECT_TRUE(G().CurGuildPair());
    Marker() = 2;
    Run(2, 0);
    G().ShowNextStepGuide();
    EXPECT_EQ(G().GetGuideStepIndex(2), -1);
    ASSERT_TRUE(G().CurGuildPair());
    EXPECT_EQ(G().CurGuildPair()->m_nID, 1) << "the next guide is chosen";
}

TEST_F(GuideTest, AStoryStepOpensItsTalkAndItsEndMovesOnAndStoresTheFinish) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1|2|3"}}});
    Steps({{{"m_nIndex", "1"}, {"m_strQuestID", "80|81"}, {"m_bIsFinish", "True"}},
           {{"m_nIndex", "2"}, {"m_strCtrlName", "getmainheroinfo"}},
           {{"m_nIndex", "3"}, {"m_strCtrlName", "getmainheroinfo"}}});
    Run(1, -1);
    G().ShowNextStepGuide();
    EXPECT_EQ(guide->log, (Log{"task 80"}));
    G().CallTask();
    EXPECT_EQ(G().GetGuideStepIndex(1), -1);
    EXPECT_EQ(G().CurStepIndex(), 1);
    EXPECT_EQ(guide->log, (Log{"task 80", "mainhero", "show mainhero"}));
    // While the overlay is shown the next step waits.
    guide->shown = true;
    G().ShowNextStepGuide();
    EXPECT_EQ(G().CurStepIndex(), 1);
}

TEST_F(GuideTest, TheResumedMoveShowsAGuideMoveStepAgainOnlyWhileTheArrowIsVisible) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    Steps({{{"m_nIndex", "1"}, {"m_strCtrlName", "GuideMove"}, {"m_nSelIndex", "-1"}}});
    SceneNode* arrow = stage::World::GetInstance().CreateNode("arrow");
    guide->arrow = arrow;
    Run(1, 0);
    SceneNode* zone = stage::World::GetInstance().CreateNode("zone");
    G().StartGuideCollider(zone, 1);
    G().ContineMove();
    EXPECT_EQ(guide->log, (Log{"distance", "show arrow"}));
    guide->log.clear();
    arrow->SetActive(false);
    G().ContineMove();
    EXPECT_EQ(guide->log, (Log{"distance"}));
    // Reaching the target lets go of the collider.
    EXPECT_FALSE(G().IsGuideMove(arrow, true));
    EXPECT_TRUE(G().IsGuideMove(zone, true));
    EXPECT_FALSE(G().GuideColliderObj());
    guide->log.clear();
    G().ContineMove();
    EXPECT_TRUE(guide->log.empty());
}

// ---- the step commands --------------------------------------------------------

class GuideStepTest : public GuideTest {
protected:
    // One guide of the given steps, with the quest list, running at step 0.
    void OneGuide(const std::vector<Cells>& steps, const std::string& quests = "",
                  const std::string& finish = "") {
        std::string ids;
        for (std::size_t i = 1; i <= steps.size(); ++i) ids += (i > 1 ? "|" : "") + std::to_string(i);
        stepIds = ids;
        questIds = quests;
        Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"},
                 {"m_strSteps", stepIds}, {"m_strQuestID", questIds}, {"m_strFinishType", finish},
                 {"m_nFinishCount", "1"}}});
        Steps(steps);
        Run(1, 0);
    }
    std::string stepIds, questIds;
};

TEST_F(GuideStepTest, EachCommandAsksItsScreenForItsTarget) {
    struct Case {
        const char* command;
        const char* asked;
    };
    const Case cases[] = {
        {"getlearnskillbyid", "learnskill 5"}, {"GetStudySkill", "studyskill 5"},
        {"getgosearchfood", "searchfood 5"},   {"getworldmap", "worldmap 5"},
        {"enterbuild", "enterbuild 5"},        {"showbuild", "build 5"},
        {"getoneopebtn", "oneope"},            {"getemptyheropos", "emptypos"},
        {"getcanfighthero", "fighthero 5"},    {"showheropos", "heropos 5"},
        {"selectstoreitem", "storeitem 5"},    {"getgrowlist", "growlist 5"},
        {"shownpcoperation", "npcope 5"},      {"getmainheroinfo", "mainhero"},
        {"getaddpointhero", "addpoint 5"},
    };
    for (const Case& c : cases) {
        *guide = RecordingGuide{};
        OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", c.command}, {"m_nSelIndex", "5"}}});
        G().ShowGuideStep(false, true);
        const std::string name = std::string(c.asked).substr(0, std::string(c.asked).find(' '));
        EXPECT_EQ(guide->log, (Log{c.asked, "show " + name})) << c.command;
    }
}

TEST_F(GuideStepTest, TheLearnSkillCommandTakesTheSkillGuideEntryThenAHeldOneThenItsOwnIndex) {
    const std::int32_t k = CommonXML::Instance().m_nSkillGuideQuestID;
    struct Case {
        std::int32_t counter, held;
        const char* asked;
    };
    const Case cases[] = {{2, 0, "learnskill 602"}, {4, 0, "learnskill 5"}, {0, 603, "learnskill 603"},
                          {4, 601, "learnskill 601"}, {3, 601, "learnskill 603"}};
    for (const Case& c : cases) {
        *guide = RecordingGuide{};
        guide->item = c.held;
        guide->itemCount = 1;
        State(k) = c.counter;
        OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "getlearnskillbyid"}, {"m_nSelIndex", "5"}}},
                 "601|602|603");
        G().ShowGuideStep(false, true);
        ASSERT_FALSE(guide->log.empty());
        EXPECT_EQ(guide->log.front(), c.asked) << "counter " << c.counter;
    }
    // The study command takes the first entry the main hero has.
    *guide = RecordingGuide{};
    guide->ownSkill = 603;
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "getstudyskill"}, {"m_nSelIndex", "5"}}}, "601|603");
    G().ShowGuideStep(false, true);
    EXPECT_EQ(guide->log.front(), "studyskill 603");
}

TEST_F(GuideStepTest, AClickOnAMoveStepNeverAdvancesItAndStartMoveGoesOn) {
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "guidemove"}, {"m_nShowTime", "2"}},
              {{"m_nIndex", "2"}, {"m_strCtrlName", "getmainheroinfo"}}});
    G().ShowGuideStep(true, true);
    EXPECT_EQ(G().CurStepIndex(), 0);
    EXPECT_EQ(guide->log, (Log{"press", "wait 2"}));

    *guide = RecordingGuide{};
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "startmove"}, {"m_nShowTime", "0"}, {"m_strUIName", "Hero"}},
              {{"m_nIndex", "2"}, {"m_strCtrlName", "getmainheroinfo"}}});
    stage::World::GetInstance().CreateNode("startmove")->SetTag("HeroUI");
    G().ShowGuideStep(true, true);
    EXPECT_EQ(guide->log, (Log{"press", "wait 0", "click startmove", "mainhero", "show mainhero"}));
    EXPECT_EQ(G().CurStepIndex(), 1);
}

TEST_F(GuideStepTest, AClickWithAWaitingTimeShowsTheNextStepWhenTheTimeRunsOut) {
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "getmainheroinfo"}, {"m_nShowTime", "3"}},
              {{"m_nIndex", "2"}, {"m_strCtrlName", "getemptyheropos"}}});
    G().ShowGuideStep(true, true);
    EXPECT_EQ(guide->log, (Log{"mainhero", "click mainhero", "wait 3"}));
    EXPECT_EQ(G().CurStepIndex(), 1);
    // The overlay's time runs out.
    G().ShowGuideStep(false, true);
    EXPECT_EQ(guide->log.back(), "show emptypos");
}

TEST_F(GuideStepTest, AShowBuildClickWithoutAListIndexOnlyMovesOn) {
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "showbuild"}, {"m_nSelIndex", "5"}, {"m_nSelListIndex", "0"}},
              {{"m_nIndex", "2"}, {"m_strCtrlName", "getemptyheropos"}}});
    G().ShowGuideStep(true, true);
    EXPECT_EQ(guide->log, (Log{"build 5", "emptypos", "show emptypos"}));
    EXPECT_EQ(G().CurStepIndex(), 1);
}

TEST_F(GuideStepTest, ADragSourceDropsOntoTheTargetAndTheLastClickSetsTheGuideCheck) {
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "getgrowlist"}, {"m_strDragCtrl", "GetFirstGrowItem"}},
              {{"m_nIndex", "2"}, {"m_strCtrlName", "getoneopebtn"}, {"m_bIsFinish", "True"}}},
             "", "ZhaoMu");
    G().ShowGuideStep(false, true);
    EXPECT_EQ(guide->log.back(), "show growlist drag growitem");
    guide->log.clear();
    G().ShowGuideStep(true, true);
    EXPECT_EQ(guide->log,
              (Log{"growlist click 0", "growitem", "drop growitem on growlist click", "drag root", "oneope",
                   "show oneope"}));
    guide->log.clear();
    G().ShowGuideStep(true, true);
    EXPECT_EQ(guide->log, (Log{"oneope", "arrow none", "one ope", "click oneope"}));
    EXPECT_FALSE(G().CurGuildPair()) << "the last click drops the guide";
    EXPECT_EQ(G().GetGuideStepIndex(1), -1) << "its row finishes the guide";
    EXPECT_FALSE(G().GetCreateHeroGuide()) << "published only while the click runs; the guide is finished";
}

TEST_F(GuideStepTest, OnlyTheLastClickSetsTheGuideCheck) {
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "getmainheroinfo"}},
              {{"m_nIndex", "2"}, {"m_strCtrlName", "getmainheroinfo"}}});
    GameMain::GetInstance().IsCheckGuide(true);
    G().ShowGuideStep(true, true);
    EXPECT_FALSE(GameMain::GetInstance().IsCheckGuide());
    EXPECT_TRUE(G().IsGuiding());
    G().ShowGuideStep(true, true);
    EXPECT_TRUE(GameMain::GetInstance().IsCheckGuide());
    EXPECT_FALSE(G().IsGuiding());
}

TEST_F(GuideStepTest, MissingTargetsDropTheGuideUnlessItWaitsForAHeroBuildingOrAnNpc) {
    guide->missing = true;
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "getmainheroinfo"}}});
    G().ShowGuideStep(false, true);
    EXPECT_FALSE(G().CurGuildPair());

    Install<CBuildTable, CBuildTableFixture>({{{"m_nID", "5"}, {"m_strBuildType", "Hero"}}});
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "showbuild"}, {"m_nSelIndex", "5"}}});
    G().ShowGuideStep(false, true);
    EXPECT_TRUE(G().CurGuildPair());
    EXPECT_EQ(G().GuideBuildHeroID(), 5);

    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "Btn"}, {"m_strUIName", "Nowhere"}, {"m_nNpcID", "3"}}});
    guide->log.clear();
    G().ShowGuideStep(false, true);
    EXPECT_TRUE(G().CurGuildPair());
    EXPECT_TRUE(guide->log.empty()) << "nothing is shown";
}

TEST_F(GuideStepTest, TheLookupTakesTheFirstTaggedNodeOfTheNameAndChildrenInRange) {
    stage::World& world = stage::World::GetInstance();
    SceneNode* untagged = world.CreateNode("Btn");
    SceneNode* first = world.CreateNode("Btn");
    first->SetTag("HeroUI");
    SceneNode* second = world.CreateNode("Btn");
    second->SetTag("HeroUI");
    SceneNode* child = world.CreateNode("c0", first);
    SceneNode* grand = world.CreateNode("g0", child);
    world.CreateNode("btn")->SetTag("HeroUI");
    std::int32_t type = -1;
    EXPECT_EQ(G().GetObjByTypeAndName("Hero", "Btn", type, -1, -1), first);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(G().GetObjByTypeAndName("Hero", "Btn", type, 0, -1), child);
    EXPECT_EQ(G().GetObjByTypeAndName("Hero", "Btn", type, 0, 0), grand);
    EXPECT_EQ(G().GetObjByTypeAndName("Hero", "Btn", type, 1, 0), first) << "child index out of range";
    EXPECT_EQ(G().GetObjByTypeAndName("Hero", "Btn", type, 0, 1), child) << "grandchild index out of range";
    EXPECT_EQ(G().GetObjByTypeAndName("Hero", "BTN", type, -1, -1), nullptr) << "names are case-sensitive";
    EXPECT_EQ(G().GetObjByTypeAndName("Nowhere", "Btn", type, -1, -1), nullptr);
    EXPECT_EQ(type, 0);
    first->SetActive(false);
    EXPECT_EQ(G().GetObjByTypeAndName("Hero", "Btn", type, -1, -1), second) << "inactive nodes are not listed";
    (void)untagged;
}

TEST_F(GuideStepTest, AMoveStepPointsTheArrowAtTheZoneOrDropsTheGuide) {
    Install<CBuildTable, CBuildTableFixture>({{{"m_nID", "5"}, {"m_nMapID", "2"}}});
    SceneNode* arrow = stage::World::GetInstance().CreateNode("arrow");
    guide->arrow = arrow;
    guide->curMap = 2;
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "guidemove"}, {"m_nSelIndex", "5"}},
              {{"m_nIndex", "2"}, {"m_strCtrlName", "getmainheroinfo"}}});
    G().ShowGuideStep(false, true);
    EXPECT_EQ(guide->log, (Log{"buildzone 5", "arrow buildzone", "show arrow"}));
    EXPECT_EQ(Name(G().GuideColliderObj()), "buildzone");
    // The player has arrived: the inactive arrow moves the guide on.
    guide->log.clear();
    arrow->SetActive(false);
    G().ShowGuideStep(false, true);
    EXPECT_EQ(guide->log, (Log{"buildzone 5", "arrow buildzone", "arrow none", "mainhero", "show mainhero"}));
    // A missing zone drops the guide.
    guide->zoneMissing = true;
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "guidemovefly"}, {"m_nSelIndex", "8"}}});
    G().ShowGuideStep(false, true);
    EXPECT_FALSE(G().CurGuildPair());
}

// ---- bad data -------------------------------------------------------------

TEST_F(GuideStepTest, ASkippedStepWithJumpCountZeroAndNoTaskMovesOneStepWithOneWarning) {
    guide->fighters = 1;
    OneGuide({{{"m_nIndex", "1"}, {"m_strCtrlName", "getmainheroinfo"}},
              {{"m_nIndex", "2"}, {"m_strCtrlName", "getemptyheropos"}}});
    // The table gives no step finish type; a row built in code stands for data
    // that names one.
    auto step = std::const_pointer_cast<CGuideStepCfgPair>(CGuideStepCfgTable::Instance()->GetGuideStepCfgPair(1));
    step->m_strFinishType = "Hero";
    CGuideStepCfgTable::m_dicFinishType.Set(std::string("Hero"), eGuideStepCfg_FinishType::eFinishType_Hero);
    step->m_nStepIndex = 0;
    LogCapture log;
    G().ShowGuideStep(false, true);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "guide step 1"));
    EXPECT_EQ(G().CurStepIndex(), 1);
    EXPECT_EQ(guide->log, (Log{"emptypos", "show emptypos"}));
}

TEST_F(GuideStepTest, AStepIdBelowOneOrAMissingRowEndsSilently) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "0|9"}}});
    Steps({{{"m_nIndex", "1"}, {"m_strCtrlName", "getmainheroinfo"}}});
    Run(1, -1);
    LogCapture log;
    G().ShowNextStepGuide();
    G().ShowGuideStep(true, true);
    G().ShowNextStepGuide();
    G().ShowGuideStep(false, true);
    EXPECT_EQ(G().CurStepIndex(), 1);
    EXPECT_TRUE(G().CurGuildPair());
    EXPECT_TRUE(guide->log.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(GuideTest, TheCollectIdsComeFromTheNpcAndCollectSteps) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    Steps({{{"m_nIndex", "1"}, {"m_strCtrlName", "ShowCollect"}, {"m_strCollectIDs", "0|12"}}});
    G().InitGuideCollectInfo();
    EXPECT_EQ(G().NeedGuideCollectIDs(), (std::vector<std::int64_t>{12}));
    G().CheckGuideCollect(13);
    EXPECT_EQ(G().NeedCollectID(), 0);
    G().CheckGuideCollect(12);
    EXPECT_EQ(G().NeedCollectID(), 12);
    EXPECT_EQ(Stored(), (Entries{{1, 0}})) << "the check ran";
    G().ClearGuideCollect();
    EXPECT_EQ(G().NeedCollectID(), 0);
    EXPECT_EQ(guide->log.back(), "hide");
}

}  // namespace

namespace {

// ---- the game's answers ---------------------------------------------------

TEST_F(GuideTest, TheGameAnswersAskTheGuide) {
    Guides({{{"m_nID", "1"}, {"m_strType", "Level"}, {"m_strGuideType", "GameMain"}, {"m_strSteps", "1"}}});
    Steps({{{"m_nIndex", "1"}, {"m_strCtrlName", "getmainheroinfo"}}});
    G().HeroLvUp(true);
    GameServices::InstallWorldAnswers();
    LogicCommonNet::World().checkGuide(1);
    EXPECT_TRUE(G().IsGuiding());
    EXPECT_FALSE(G().HeroLvUp()) << "cleared when a guide starts";
    G().SetGuideFinish(1);
    EXPECT_TRUE(GameMainLogicGameHost().IsFinishGuildByID(1));
    GameMainLogicGameHost().ClearGuild();
    EXPECT_FALSE(G().IsGuiding());
}

TEST_F(GuideTest, TheGameHostReadsTheSkillBooksOfTheBag) {
    CItemTable::LoadEnumType();
    CSkillTable::LoadEnumType();
    Install<CItemTable, CItemTableFixture>({{{"m_nID", "401"}, {"m_strType", "Skill"}},
                                            {{"m_nID", "402"}, {"m_strType", "Skill"}}});
    Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "401"}, {"m_strType", "WaiGong"}}});
    GameGuideHost host;
    EXPECT_FALSE(host.HasSkillBook(false));
    auto add = [&](std::int32_t id) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = id;
        item->m_nItemCount = 2;
        item->nOnlyInt = 900 + id;
        role->GetBag()->AddItem(item);
    };
    add(402);
    EXPECT_TRUE(host.HasSkillBook(false));
    EXPECT_FALSE(host.HasSkillBook(true)) << "402 names no external-art skill";
    add(401);
    EXPECT_TRUE(host.HasSkillBook(true));
    EXPECT_EQ(host.ItemCount(401), 2);
    EXPECT_TRUE(host.HasMainRole());
    EXPECT_TRUE(host.HasMainHero());
    GameHeroMgr::ResetInstance();
    EXPECT_FALSE(host.HasMainHero());
}

}  // namespace
