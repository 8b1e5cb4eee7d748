// The world creatures' answers and rows as the game installs them: the
// running fight's side released after a creature's action, the remembered
// content of a map point, the main role's station and the hub's scene
// bounds on the map screens' points.

#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Fight/CCharOtherData.h"
#include "Fight/CFormularData.h"
#include "Fight/Fight.h"
#include "HaldenEngine/Scene/Scene.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/GameFlow/BattleCore.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/PlayerData/CAdjustSceneInfo.h"
#include "Tervalo/PlayerData/CMapPointElement.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Core/SeamRegistry.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/GameFlow/LandChangeTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

// Takes back what the game's start-up installed, so later tests start bare.
void UninstallGame() {
    SeamRegistry::Instance().ResetSeams();
    SeamRegistry::ResetInstance();
    ControlMsgHooks::ResetToDefaults();
    JasonMsgRouter::ResetInstance();
    LogicCommonNet::ResetInstance();
    CServerTime::ResetInstance();
    UIUpdate::ResetInstance();
    CMapInfo::Watch() = CMapInfo::ExploreWatch{};
    CreatureWorld::ResetToDefaults();
    GameState::ResetInstance();
}

using landtest::Kind;
using landtest::LandFixture;

class WorldCreaturesComposedTest : public LandFixture {
protected:
    void SetUp() override {
        LandFixture::SetUp();
        GameServices::Install();
    }
    void TearDown() override {
        UninstallGame();
        LandFixture::TearDown();
    }
};

// A side's release from the shared state acts on the hub's fight: the
// time line goes on and the queue's element is gone; without a fight the
// release is an error in the log.
TEST_F(WorldCreaturesComposedTest, ACreaturesDoneActionReleasesItsSideOfTheRunningFight) {
    GameState& shared = GameState::GetInstance();
    {
        stage::LogCapture log;
        shared.ResetTimeManger(false);
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "NULL指针"));
    }

    Hub().InitAllLogicsData();
    ASSERT_TRUE(GameState::GetInstance().RunningFight());
    ::Fight& fight = *GameState::GetInstance().RunningFight();
    // The two fighters of the queued attack, with their fight data, and its
    // skill, so the hub plays the attack and the side waits for its end.
    tablefixture::Install<CSkillTable, CSkillTableFixture>(
        {{{"m_nID", "101"}, {"m_strType", "WaiGong"}, {"m_strSkilObjectType", "DiFangDanTi"}}});
    for (const std::uint64_t uId : {1ull, 2ull}) {
        const auto fighter = GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, uId, true);
        fighter->m_formulardata = std::make_shared<CFormularData>();
        fighter->m_formulardata->m_charother = std::make_shared<CCharOtherData>();
    }
    for (const bool bHero : {false, true}) {
        SCOPED_TRACE(bHero ? "hero side" : "monster side");
        CTurnBased& queue = bHero ? fight.TurnBased_Hero() : fight.TurnBased();
        ASSERT_TRUE(queue.AddElement(CTurnBased::CElement{1, 2, 101, 1, 1.0f, false, -1, 0}));
        Hub().FightLogic()->Update(0.0f, 0.1f);
        ASSERT_TRUE(fight.Pause(bHero));
        ASSERT_TRUE(queue.CurElement());
        EXPECT_EQ(GameState::GetInstance().IsFightPaused(), !bHero) << "the monsters' time line";

        ASSERT_TRUE(bHero ? shared.TurnBasedElement() : shared.TurnBaseElementByMonster());
        shared.ResetTimeManger(bHero);
        EXPECT_FALSE(fight.Pause(bHero));
        EXPECT_FALSE(queue.CurElement());
        EXPECT_FALSE(bHero ? shared.TurnBasedElement() : shared.TurnBaseElementByMonster());
        EXPECT_FALSE(GameState::GetInstance().IsFightPaused());
    }
    GameMonsterMgr::GetInstance().CleanUp(false);
    GameMonsterMgr::ResetInstance();
    CSkillTable::ResetStatics();
}

// A map element the world deletes takes its NPC out of the NPC manager, which
// reaps it on its next pass.
TEST_F(WorldCreaturesComposedTest, ADeletedElementsNpcLeavesTheNpcManager) {
    auto npc = std::make_shared<CNpc>(4401, false);
    ASSERT_TRUE(GameNpcMgr::GetInstance().Register(npc));
    MapElementNet::ReqDelElement(4401, 3, false, false);
    EXPECT_TRUE(npc->Killed());
    GameNpcMgr::GetInstance().Update(0.0f, 0.1f);
    EXPECT_EQ(GameNpcMgr::GetInstance().Get(4401), nullptr);
}

// The content a map point remembers counts only while the current generated
// map's saved points still hold the point.
TEST_F(WorldCreaturesComposedTest, APointsRememberedContentIsTheSavesWhileTheMapHoldsThePoint) {
    std::int32_t nID = 7;
    std::int32_t nCount = 9;
    EXPECT_FALSE(TableCommonWorld::HasMat(40001, nID, nCount)) << "no main role";

    const auto role = Role();
    BaseDataInfo& base = *role->GetCharInfo().m_baseinfo;
    base.AddMat(40001, 3005, 2);
    base.AddMat(40002, 3006, 1);
    base.AddMat(40003, 3007, 1);
    base.AddMat(40003, 3008, 1);
    AutoSceneDataInfo& scene = *role->GetCharInfo().m_autoSceneinfo;
    EXPECT_FALSE(TableCommonWorld::HasMat(40001, nID, nCount)) << "no current generated map";

    scene.CurAutoSceneData = std::make_shared<AutoSceneData>();
    scene.CurAutoSceneData->m_DicSceneItemPoint = std::make_shared<SceneItemPointMap>();
    for (const std::int32_t nPoint : {40001, 40003, 40004}) {
        scene.CurAutoSceneData->m_DicSceneItemPoint->Set(nPoint, SceneItemPoint{});
    }
    struct Case {
        const char* name;
        std::int64_t lPoint;
        std::optional<std::pair<std::int32_t, std::int32_t>> content;
    };
    const Case cases[] = {
        {"remembered and on the map", 40001, std::pair{3005, 2}},
        {"remembered, gone from the map", 40002, std::nullopt},
        {"two contents remembered", 40003, std::nullopt},
        {"on the map, nothing remembered", 40004, std::nullopt},
        {"an id no record can hold", 40001 + (std::int64_t{1} << 32), std::nullopt},
        {"below every record", std::numeric_limits<std::int64_t>::min(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nID = 7;
        nCount = 9;
        EXPECT_EQ(TableCommonWorld::HasMat(c.lPoint, nID, nCount), c.content.has_value());
        const auto expected = c.content.value_or(std::pair{7, 9});
        EXPECT_EQ(nID, expected.first) << "written only when remembered";
        EXPECT_EQ(nCount, expected.second);
    }
}

// The map screens' points are placed by the main role's station in town and
// by the hub's one scene-bounds record elsewhere, the record the fog fitting
// and the big minimap's capture fill.
TEST_F(WorldCreaturesComposedTest, TheMapScreensPointsFollowTheRolesStationAndTheHubsSceneBounds) {
    CMapPointElement point(40001, 3, "stone", false, 0, 0);
    EXPECT_EQ(GameState::CurStationID(), 0) << "no scene, no station";
    point.UpdateCityPos(100.0f, 100.0f, GameState::CurStationID());
    EXPECT_EQ(point.m_fX, 0.0f);

    auto station = std::make_shared<CStationPair>();
    station->m_nID = 17;
    station->m_strBlockName = "temple";
    station->m_vecInitPos = stage::Vector3{64.0f, 0.0f, 0.0f};
    stations->m_dic.Set(17, station);
    stations->m_dicName.Set("temple", station);
    Scene(1, "city");
    StandInScene(1);
    SceneManager::GetInstance().GetCurScene()->CurSceneBlockName = "temple";
    Role();
    EXPECT_EQ(GameState::CurStationID(), 17);
    EXPECT_EQ(GamePlayerMgr::GetInstance().GetMaster()->GetCurStationID(), 17) << "the role's station is the scene's";
    point.UpdateCityPos(128.0f, 32.0f, GameState::CurStationID());
    EXPECT_FLOAT_EQ(point.m_fX, -256.0f);
    EXPECT_FLOAT_EQ(point.m_fY, -384.0f);

    CAdjustSceneInfo& bounds = CAdjustSceneInfo::Current();
    point.UpdatePos(10.0f, 10.0f);
    EXPECT_FLOAT_EQ(point.m_fX, -256.0f) << "bounds of size 0 place nothing";
    bounds.m_vecSceneMin = stage::Vector3{-50.0f, 0.0f, 0.0f};
    bounds.m_vecSceneSize = stage::Vector3{100.0f, 0.0f, 200.0f};
    point.UpdatePos(0.0f, 150.0f);
    EXPECT_FLOAT_EQ(point.m_fX, 0.0f);
    EXPECT_FLOAT_EQ(point.m_fY, 512.0f);
}

}  // namespace
