// The world's creature hosts and slots as the game installs them: the
// running fight's side released after a creature's action, the remembered
// content of a map point, the main role's station and the hub's scene
// bounds on the map screens' points, and an NPC
// entrance flying the role to its hidden map on the role's own special
// event.

#include "Tervalo/GameFlow/GameServices.h"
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
#include "Tervalo/GameFlow/FightCore.h"
#include "Tervalo/GameFlow/WorldCreatureHost.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/CAdjustSceneInfo.h"
#include "Tervalo/PlayerData/CMapPointElement.h"
#include "Tervalo/Environment/GameTime.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CEventSpeTable.h"
#include "TervaloUtil/Tables/CEventSpeTableFixture.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Core/SeamRegistry.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Creatures/NpcTestSupport.h"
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

class GameWorldHostsTest : public LandFixture {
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

// A creature done with its action releases its side of the hub's fight: the
// time line goes on and the queue's element is gone; without a fight the
// release is an error in the log.
TEST_F(GameWorldHostsTest, ACreaturesDoneActionReleasesItsSideOfTheRunningFight) {
    const CreatureWorld& world = CreatureWorld::Slots();
    ASSERT_TRUE(world.resetTimeManger);
    {
        stage::LogCapture log;
        world.resetTimeManger(false);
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

        world.resetTimeManger(bHero);
        EXPECT_FALSE(fight.Pause(bHero));
        EXPECT_FALSE(queue.CurElement());
        EXPECT_FALSE(GameState::GetInstance().IsFightPaused());
    }
    GameMonsterMgr::GetInstance().CleanUp(false);
    GameMonsterMgr::ResetInstance();
    CSkillTable::ResetStatics();
}

// The content a map point remembers counts only while the current generated
// map's saved points still hold the point.
TEST_F(GameWorldHostsTest, APointsRememberedContentIsTheSavesWhileTheMapHoldsThePoint) {
    WorldCreatureHost& host = HostSlot<WorldCreatureHost>::Get();
    std::int32_t nID = 7;
    std::int32_t nCount = 9;
    EXPECT_FALSE(host.HasMat(40001, nID, nCount)) << "no main role";

    const auto role = Role();
    BaseDataInfo& base = *role->GetCharInfo().m_baseinfo;
    base.AddMat(40001, 3005, 2);
    base.AddMat(40002, 3006, 1);
    base.AddMat(40003, 3007, 1);
    base.AddMat(40003, 3008, 1);
    AutoSceneDataInfo& scene = *role->GetCharInfo().m_autoSceneinfo;
    EXPECT_FALSE(host.HasMat(40001, nID, nCount)) << "no current generated map";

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
        EXPECT_EQ(host.HasMat(c.lPoint, nID, nCount), c.content.has_value());
        const auto expected = c.content.value_or(std::pair{7, 9});
        EXPECT_EQ(nID, expected.first) << "written only when remembered";
        EXPECT_EQ(nCount, expected.second);
    }
}

// The map screens' points are placed by the main role's station in town and
// by the hub's one scene-bounds record elsewhere, the record the fog fitting
// and the big minimap's capture fill.
TEST_F(GameWorldHostsTest, TheMapScreensPointsFollowTheRolesStationAndTheHubsSceneBounds) {
    const GameTimeSources& time = GameTime::Sources();
    CMapPointElement point(40001, 3, "stone", false, 0, 0);
    EXPECT_EQ(time.curStationID(), 0) << "no main role, no station";
    point.UpdateCityPos(100.0f, 100.0f, time.curStationID());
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
    EXPECT_EQ(time.curStationID(), 17);
    point.UpdateCityPos(128.0f, 32.0f, time.curStationID());
    EXPECT_FLOAT_EQ(point.m_fX, -256.0f);
    EXPECT_FLOAT_EQ(point.m_fY, -384.0f);

    CAdjustSceneInfo& bounds = Hub().CurAdjustSceneInfo();
    EXPECT_EQ(&CAdjustSceneInfo::Current(), &bounds);
    point.UpdatePos(10.0f, 10.0f);
    EXPECT_FLOAT_EQ(point.m_fX, -256.0f) << "bounds of size 0 place nothing";
    bounds.m_vecSceneMin = stage::Vector3{-50.0f, 0.0f, 0.0f};
    bounds.m_vecSceneSize = stage::Vector3{100.0f, 0.0f, 200.0f};
    point.UpdatePos(0.0f, 150.0f);
    EXPECT_FLOAT_EQ(point.m_fX, 0.0f);
    EXPECT_FLOAT_EQ(point.m_fY, 512.0f);
}

// ---- the NPCs

using npctest::kCurMap;
using npctest::kHiddenMap;
using npctest::kTransport;

class GameNpcHostTest : public npctest::NpcTest {
protected:
    void SetUp() override {
        NpcTest::SetUp();
        GameServices::Install();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        tablefixture::Install<CEventSpeTable, CEventSpeTableFixture>(
            {{{"m_nID", "77"}, {"m_strSpeEventType", "HideMap"}, {"m_nNpcID", "40"}}});
        State(GameMain::eProbe);
    }
    void TearDown() override {
        if (role) role->Destroy();
        role.reset();
        GamePlayerMgr::GetInstance().CleanUp(false);
        GamePlayerMgr::ResetInstance();
        UninstallGame();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        NpcTest::TearDown();
    }
    // The player manager's main role at the place, its current map explored
    // to the degree.
    void MasterRole(const stage::Vector3& at, std::int32_t explored) {
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        role->m_ent = Shared(Make(npctest::kRoleModel, at));
        role->CBiology::SetPos(at);
        auto record = std::make_shared<CMapInfo>();
        record->m_nMaxCount = 100;
        record->SetExplore(explored);
        role->UpdateMapInfo(kCurMap, record, true);
    }
    static std::vector<std::int32_t> Flights() {
        std::vector<std::int32_t> maps;
        const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
        for (int i = 0; i < queue.Count(); ++i) {
            if (const auto* m = dynamic_cast<const Msg_C_S_ReqFlyToMap*>(queue.Get(i).get())) {
                EXPECT_TRUE(m->bNewExploreMap);
                maps.push_back(m->nMapID);
            }
        }
        return maps;
    }
};

// The entrance of a hidden map flies the role there only while the role
// itself holds the hidden-map event of the current map.
TEST_F(GameNpcHostTest, AHiddenMapEntranceFliesTheRoleOnItsOwnSpecialEvent) {
    NpcHost& host = CNpc::Host();
    EXPECT_EQ(host.GetSpeEventIDByType(CNpc::kSpeEventHideMap), 0) << "no main role";
    EXPECT_FALSE(host.IsInHideMap());
    EXPECT_EQ(host.GetEventMapID(), 0);

    MasterRole({0.0f, 0.0f, 1.0f}, 40);
    auto gate = Npc(kTransport, {0.0f, 0.0f, 0.0f}, true, kHiddenMap, 600);
    Frame(gate);
    EXPECT_TRUE(Flights().empty()) << "no event held";
    gate->Destroy();
    manager.creatures.erase(600);

    role->SetSpeEventID(0, 77);
    role->SetEventMapID(kCurMap);
    EXPECT_EQ(host.GetSpeEventIDByType(CNpc::kSpeEventHideMap), 77);
    EXPECT_EQ(host.GetEventMapID(), kCurMap);
    gate = Npc(kTransport, {0.0f, 0.0f, 0.0f}, true, kHiddenMap, 601);
    Frame(gate);
    EXPECT_EQ(Flights(), std::vector<std::int32_t>{kHiddenMap});

    GameLogicManager::GetInstance().SetCurMapID(kHiddenMap);
    EXPECT_TRUE(host.IsInHideMap());
}

}  // namespace
