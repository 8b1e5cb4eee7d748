// The world creatures of the game-state machine and the logic hub's world
// models: unique ids and creature numbers, the helpers, the station models,
// the lookups in the managers' order, creation by class, the fight HP
// change, hiding and placement.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Fight/CPhalanx.h"
#include "Fight/Fight.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElement.h"
#include "Tervalo/Records/S_SceneItemPoint.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/CTaskMonster.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/World/MapScenePoints.h"
#include "Tervalo/World/StationModels.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/GameSet.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"
#include "tests/Tervalo/Creatures/CreatureTestSupport.h"
#include "tests/Tervalo/Creatures/SceneStandSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// A creature that places without a model and keeps its own HP.
class PlainCreature : public crttest::TestCreature {
public:
    // The class pair is written straight into the base's fields, so one type can stand for a
    // monster, an item or a trap in the tests that only look at the class.
    PlainCreature(std::uint64_t uId, tEntity_Class eClass, tEntity_Class eChild = tEntity_Class_None)
        : TestCreature(uId) {
        m_classId = eClass;
        m_childId = eChild;
        native = false;
    }
    // With modelOk false the placement has to stop before EnterScene; `entered` then keeps its old
    // count.
    bool InitConfigureAndChangeModel() override { return modelOk; }
    void EnterScene() override { ++entered; }
    std::int32_t GetHp() override { return hp; }
    void SetHp(std::int32_t n) override { hp = n; }
    std::int32_t GetMaxHp() override { return maxHp; }

    bool modelOk = true;
    int entered = 0;
    std::int32_t hp = 0;
    std::int32_t maxHp = 0;
};

// The main role placed without a model.
class PlainRole : public CMainRole {
public:
    using CMainRole::CMainRole;
    // Reports success without loading anything, so that placing the role gets as far as its
    // position report.
    bool InitConfigureAndChangeModel() override { return true; }
    void EnterScene() override {}
};

// An NPC that keeps its own HP.
class HpNpc : public CNpc {
public:
    using CNpc::CNpc;
    // The HP is a plain field without a limit of its own, so a test sees exactly the number the
    // fight HP change wrote. Both values start at 0 and have to be set before use.
    std::int32_t GetHp() override { return hp; }
    void SetHp(std::int32_t n) override { hp = n; }
    std::int32_t GetMaxHp() override { return maxHp; }
    std::int32_t hp = 0;
    std::int32_t maxHp = 0;
};

// The points of the save requests (48) queued so far, each request's count
// checked against its list.
std::vector<std::vector<S_SceneItemPoint>> Saves() {
    // The queue is only read, so the result holds every save since the test began, and a later
    // call returns the earlier requests again. A request without a list gives an empty entry,
    // whose count must then be 0; null points are left out of the comparison.
    std::vector<std::vector<S_SceneItemPoint>> out;
    for (const Msg_C_S_ReqSaveMapElement* msg : msgtest::Queued<Msg_C_S_ReqSaveMapElement>()) {
        std::vector<S_SceneItemPoint>& points = out.emplace_back();
        if (msg->vecElement) {
            for (const auto& point : *msg->vecElement) {
                if (point) points.push_back(*point);
            }
        }
        EXPECT_EQ(msg->nElementMaxCount, static_cast<std::int32_t>(points.size()));
    }
    return out;
}

// The role stands in the block of the current scene; "" for no scene at all.
void StandInBlock(const std::string& block) {
    // An empty name leaves the scene, which the station models see as station 0. Otherwise the
    // scene is entered first and its block name set afterwards, as the name lives on the scene
    // object.
    if (block.empty()) {
        scenestand::Leave();
        return;
    }
    scenestand::Stand(9001).CurSceneBlockName = block;
}

// Builds the singletons, message factory and data blocks the creature managers lean on, and takes
// them down after each test. The tables are static instances which a test fills itself, so each
// table used here has its reset in TearDown.
class WorldCreaturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobleConfig::ResetToDefaults();
        // The hub stands from start-up, as in the game.
        GameLogicManager::GetInstance();
        // Saves and position logs are found in the message queue by their type, so the factory
        // callback has to be in place before a request is made.
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        DataBlockFactoryManager::ResetInstance();
        // Registered after the factory's reset, which would otherwise throw the registration away.
        // The main role's CharInfo needs it for the base, scene, fog and task blocks that the
        // tests write to.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        CreatureWorld::m_bHideClient = false;
        // The map's elements reach the hub's scene points through its rows.
        GameMain::FillTransitions();
        GameMain::InstallWorldRows();
        // The shared state learns of the main role from the player manager.
        GamePlayerMgr::FillMainRoleRow();
    }
    void TearDown() override {
        // The managers let go of their creatures before the instances, the scene and the shared
        // state are reset, so creatures are not left to be cleaned up in a world that is already
        // gone.
        GamePlayerMgr::GetInstance().CleanUp(false);
        GameMonsterMgr::GetInstance().CleanUp(false);
        GamePlayerMgr::ResetInstance();
        GameMonsterMgr::ResetInstance();
        GameItemMgr::ResetInstance();
        GameDropItemMgr::ResetInstance();
        GameMain::ResetInstance();
        GameLogicManager::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        scenestand::Leave();
        CreatureWorld::ResetToDefaults();
        GameState::ResetInstance();
        CMonsterTable::ResetStatics();
        CStationTable::ResetStatics();
        CSceneMapPointTable::ResetStatics();
        CNpcTable::ResetStatics();
        CMapPointTable::ResetStatics();
        CommonXML::ResetInstance();
        CWorldMapCfgTable::ResetStatics();
        GlobleConfig::ResetToDefaults();
        CreatureWorld::m_bHideClient = false;
        stage::World::ResetInstance();
    }
    static GameMain& Main() { return GameMain::GetInstance(); }
    static StationModels& Models() { return StationModels::GetInstance(); }
    static GameNpcMgr& Npcs() { return GameNpcMgr::GetInstance(); }
    // An NPC standing in the NPC manager.
    template <class Npc = CNpc>
    static std::shared_ptr<Npc> Standing(std::uint64_t uId) {
        // Made directly and then registered, which lets a test put in its own NPC type such as
        // HpNpc. The check is an EXPECT because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        auto npc = std::make_shared<Npc>(uId, false);
        EXPECT_TRUE(Npcs().Register(npc));
        return npc;
    }

    // The main role, made under the login's number, with its data blocks.
    std::shared_ptr<CMainRole> Role() {
        // Can be called more than once in a test: the task monster test fetches the role twice and
        // goes on with the same data blocks.
        auto role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        return role;
    }
    // Creates the table on first use and then adds to it, so a test can call this for several
    // maps. Fields beyond these three, such as the scene id, keep their defaults unless the test
    // sets them on the row.
    static void MapRow(std::int32_t nMapID, std::int32_t nFightBack, std::int32_t nDiff) {
        if (!CWorldMapCfgTable::m_instance) CWorldMapCfgTable::m_instance = std::make_shared<CWorldMapCfgTable>();
        auto row = std::make_shared<CWorldMapCfgPair>();
        row->m_nMapId = nMapID;
        row->m_nFightBack = nFightBack;
        row->m_nDifficultyLevel = nDiff;
        CWorldMapCfgTable::m_instance->m_dic.Set(nMapID, row);
    }

};

// ---- unique ids

TEST_F(WorldCreaturesTest, UniqueIdsByClassShareTheirCounters) {
    // A monster's id is the map number times 100 plus a running count: 12 x 100 + 1 = 1201, then
    // 1202 and 1203. The 0 passed in plays no part.
    GameState::GetInstance().SetCurMapID(12);
    EXPECT_EQ(CTervaloCommon::CreateOnlyID(tEntity_Class_Monster, false, 0), 1201u);
    EXPECT_EQ(CTervaloCommon::CreateOnlyID(tEntity_Class_Monster, false, 0), 1202u);
    EXPECT_EQ(CTervaloCommon::CreateOnlyID(tEntity_Class_Monster, false, 0), 1203u);
    CreatureWorld::ClearID();
    EXPECT_EQ(CTervaloCommon::CreateOnlyID(tEntity_Class_Monster, false, 0), 1201u);
    // Traps and trucks count on one counter, which ClearID leaves.
    EXPECT_EQ(CTervaloCommon::CreateOnlyID(tEntity_Class_Trap, false, 0), 160001u);
    // The trap before took count 1 on top of 160000. The truck has its own base of 110000 but gets
    // count 2, which shows the shared counter.
    EXPECT_EQ(CTervaloCommon::CreateOnlyID(tEntity_Class_Truck, false, 0), 110002u);

    struct Case {
        tEntity_Class eClass;
        bool bEntity;
        std::uint64_t expected;
    };
    // Here the id is a base for the class plus the 7 passed in: 2000 + 7 for a player entity, 1000
    // + 7 for a player that is none, 150000 + 7 for a collectable. Boss and Npc have no rule and
    // give 0.
    for (const Case& c : {Case{tEntity_Class_Player, true, 2007}, Case{tEntity_Class_Player, false, 1007},
                          Case{tEntity_Class_Collect, false, 150007}, Case{tEntity_Class_Hunt, false, 170007},
                          Case{tEntity_Class_TaskMonster, false, 180007}, Case{tEntity_Class_Grow, true, 100007},
                          Case{tEntity_Class_Boss, false, 0}, Case{tEntity_Class_Npc, true, 0}}) {
        EXPECT_EQ(CTervaloCommon::CreateOnlyID(c.eClass, c.bEntity, 7), c.expected) << c.eClass;
    }
}

TEST_F(WorldCreaturesTest, TheMonsterIdWrapsAs32BitSignedThenWidens) {
    // 30,000,000 x 100 + 1 passes 2^31: the int wraps to -1,294,967,295.
    GlobleConfig::m_nMonsterOnlyIDStart = 0;
    // 3,000,000,001 less 2^32 is -1,294,967,295. Widening keeps the sign, so the id comes out as
    // 18,446,744,072,414,584,321; widening before the multiplication would give a different id.
    EXPECT_EQ(CTervaloCommon::NextMonsterOnlyID(30000000), static_cast<std::uint64_t>(-1294967295LL));
    // The counter stands at 2 after the call before, so this is -1 x 100 + 2 = -98.
    EXPECT_EQ(CTervaloCommon::NextMonsterOnlyID(-1), static_cast<std::uint64_t>(-98LL));
}

// ---- helpers

TEST_F(WorldCreaturesTest, ClientSpeedAndGroundDirections) {
    // A speed of 5 gives 600, which is 120 a unit; at that rate 0.004 comes to 0.48 and drops to
    // 0.
    EXPECT_EQ(CTervaloCommon::GetChangeClientMove(5.0f), 600u);
    EXPECT_EQ(CTervaloCommon::GetChangeClientMove(0.004f), 0u);
    EXPECT_EQ(CTervaloCommon::GetChangeClientMove(-3.0f), 0u) << "no wrap for a negative speed";
    EXPECT_EQ(CTervaloCommon::GetChangeClientMove(1e9f), 65535u) << "held at the field's largest value";
    // Converting NaN or a float outside the target's range to an integer is undefined in C++, so
    // these inputs need an answer before the cast.
    EXPECT_EQ(CTervaloCommon::GetChangeClientMove(std::nanf("")), 0u);

    // Starting values that are no sine or cosine, so an output left unwritten would show.
    float x = 9.0f;
    float y = 9.0f;
    CTervaloCommon::GetAngleTo2D(90.0f, x, y);
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    CTervaloCommon::GetAngleTo2D(0.0f, x, y);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign of the zero needs a look of its own
    // through copysign.
    EXPECT_EQ(std::copysign(1.0f, y), -1.0f) << "the last range [-pi/2, 0] wins at 0";
    // 225 degrees lies in the third quadrant, where cosine and sine are both about -0.7071. At -45
    // only the sine is negative, so the two cases together catch a swapped or lost sign.
    CTervaloCommon::GetAngleTo2D(225.0f, x, y);
    EXPECT_NEAR(x, -std::numbers::sqrt2_v<float> / 2, 1e-5f);
    EXPECT_NEAR(y, -std::numbers::sqrt2_v<float> / 2, 1e-5f);
    CTervaloCommon::GetAngleTo2D(-45.0f, x, y);
    EXPECT_NEAR(x, std::numbers::sqrt2_v<float> / 2, 1e-5f);
    EXPECT_NEAR(y, -std::numbers::sqrt2_v<float> / 2, 1e-5f);
}

TEST_F(WorldCreaturesTest, RandomPointsKeepToTheirRingAndSector) {
    // A fixed seed makes the 50 rounds of six points the same on each run, so a failure can be
    // repeated.
    stage::ChanceSource::GetInstance().Seed(77);
    const float fRadius = 4.0f;
    for (int round = 0; round < 50; ++round) {
        const std::vector<stage::Vector2> points = CTervaloCommon::GenRandomPointInCircle(fRadius, 6);
        ASSERT_EQ(points.size(), 6u);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The ring runs from a tenth of the radius to the radius, here 0.4 to 4, with a small
            // allowance for float rounding.
            const float fDist = std::hypot(points[i].x, points[i].y);
            EXPECT_GE(fDist, 0.1f * fRadius - 1e-4f);
            EXPECT_LE(fDist, fRadius + 1e-4f);
            // (sin, cos): the angle is measured from +y towards +x.
            float fDeg = std::atan2(points[i].x, points[i].y) * 180.0f / std::numbers::pi_v<float>;
            // atan2 answers from -180 to 180, so the left half is lifted by 360. A hair below 0 is
            // rounding at the edge of sector 0 and is left alone, or it would turn into nearly 360
            // and fail there.
            if (fDeg < -1e-3f) fDeg += 360.0f;
            // With six points each sector is 60 degrees wide and point i belongs to sector i:
            // point 2 must lie between 120 and 180.
            EXPECT_GE(fDeg, static_cast<float>(i) * 60.0f - 1e-2f);
            EXPECT_LE(fDeg, static_cast<float>(i + 1) * 60.0f + 1e-2f);
        }
    }
    EXPECT_TRUE(CTervaloCommon::GenRandomPointInCircle(fRadius, 0).empty());
}

TEST_F(WorldCreaturesTest, ARandomStepMovesThePositionWithinItsDepth) {
    GameSet::ResetToDefaults();
    stage::Vector2 pos{10.0f, 20.0f};
    EXPECT_TRUE(CreatureWorld::FindRandomPos(pos, 2.0f)) << "no scene: no block is blocked";
    // Both coordinates go up by at least 1 and by less than the depth plus 1. With a depth of 2, x
    // moves from 10 into 11 up to 13, and y from 20 into 21 up to 23.
    EXPECT_GE(pos.x, 11.0f);
    EXPECT_LT(pos.x, 13.0f);
    EXPECT_GE(pos.y, 21.0f);
    EXPECT_LT(pos.y, 23.0f);
}

// ---- station models

TEST_F(WorldCreaturesTest, ADifficultyMapKeepsOnlyItsOwnStrongholds) {
    MapRow(30, 1, 2);  // an exploration map of difficulty 2
    GameState::GetInstance().SetCurMapID(30);
    Role();
    stage::World& world = stage::World::GetInstance();
    // All three nodes carry the same tag, so only the name can decide which of them is hidden.
    auto tagged = [&world](const char* name) {
        stage::SceneNode* node = world.CreateNode(name);
        node->SetTag(StationModels::kMapPointTag);
        return node;
    };
    // The number after Map is held against the map's difficulty, 2, and not against its id, 30.
    // This one says 1 and goes; Camp_Map1 says 1 too but is no stronghold and stays.
    stage::SceneNode* other = tagged("Stronghold_Map1_a");
    stage::SceneNode* own = tagged("Stronghold_Map2_a");
    stage::SceneNode* plain = tagged("Camp_Map1");
    Models().LoadOtherModel();
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_TRUE(own->ActiveSelf());
    EXPECT_TRUE(plain->ActiveSelf()) << "only strongholds go";
    // LoadOtherModel leaves this flag raised. The next test, which does not load first, raises it
    // by hand.
    EXPECT_TRUE(Models().EnterGame());
}

TEST_F(WorldCreaturesTest, WalkingOffTheStationsKeepsTheModelsAndANewStationReloadsThem) {
    MapRow(1, 0, 0);  // the town
    GameState::GetInstance().SetCurMapID(1);
    Main().SetGameState(GameMain::eGame);
    auto stations = std::make_shared<CStationTable>();
    for (auto [id, name] : {std::pair{3, "B3"}, std::pair{4, "B4"}}) {
        auto row = std::make_shared<CStationPair>();
        row->m_nID = id;
        row->m_strBlockName = name;
        // Entered both by id and by block name, since the station the role stands in is found
        // through the scene's block name.
        stations->m_dic.Set(id, row);
        stations->m_dicName.Set(name, row);
    }
    CStationTable::m_instance = stations;
    const std::shared_ptr<CMainRole> role = Role();
    // The role counts as last seen at station 3, so station 4 below is a change.
    role->m_nOldStationID = 3;
    Models().EnterGame(true);
    // One monster, one NPC and one plot serve as witnesses: they remain while the models are kept
    // and vanish when a new station loads.
    GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 101, false);
    Standing(102);
    ASSERT_TRUE(GameGrowMgr::GetInstance().Create(tEntity_Class_Grow, 103));

    // Station 0 means the role is between stations. It must not be taken for a new one, or walking
    // off a station would clear its creatures and forget the old id 3.
    StandInBlock("");  // off the scene: station 0
    Models().UpdateOtherModel();
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 1);
    EXPECT_EQ(Npcs().GetNpcCount(), 1);
    EXPECT_EQ(GameGrowMgr::GetInstance().GetGrowCount(), 1);
    EXPECT_EQ(role->m_nOldStationID, 3);

    // Station 4 differs from the remembered 3, so the old creatures are removed, the new id is
    // remembered and the role's refresh flag is set.
    StandInBlock("B4");
    Models().UpdateOtherModel();
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 0);
    EXPECT_EQ(Npcs().GetNpcCount(), 0);
    EXPECT_EQ(GameGrowMgr::GetInstance().GetGrowCount(), 0);
    EXPECT_EQ(role->m_nOldStationID, 4);
    EXPECT_TRUE(role->m_bIsRefStationModel);

    // The kept look-up follows a row replaced in the table and a new block.
    auto moved = std::make_shared<CStationPair>();
    moved->m_nID = 5;
    moved->m_strBlockName = "B4";
    // The block name is still B4 but now leads to a row with id 5. A look-up kept by name alone
    // would go on answering 4.
    stations->m_dicName.Set("B4", moved);
    Models().UpdateOtherModel();
    EXPECT_EQ(role->m_nOldStationID, 5);
    StandInBlock("B3");
    Models().UpdateOtherModel();
    EXPECT_EQ(role->m_nOldStationID, 3);
    // TearDown has no line for the plot manager, so the tests that make plots reset it themselves.
    GameGrowMgr::ResetInstance();
}

TEST_F(WorldCreaturesTest, MapPointsOfTheSceneSpawnWithARunningIndexOnlyInTown) {
    CommonXML::Instance().m_fViewDistance = 20.0f;
    // Two random NPC points and a monster point on scene 7, a monster point
    // on scene 8; the scene's own row 5 draws NPCs 501 and 502, row 6 lists
    // monster 801.
    auto points = std::make_shared<CMapPointTable>();
    for (auto [id, scene, type] : {std::tuple{100, 7, "NPC"}, std::tuple{101, 8, "Monster"},
                                   std::tuple{102, 7, "NPC"}, std::tuple{103, 7, "Monster"}}) {
        auto row = std::make_shared<CMapPointPair>();
        row->m_nID = id;
        row->m_nSceneID = scene;
        row->m_nStationID = 3;
        row->m_strMatchType = type;
        // A monster point names list row 6 here. The NPC points carry 0 and so name no list of
        // their own; they draw from the scene's row.
        row->m_nNpcID = std::string(type) == "Monster" ? 6 : 0;
        points->m_dic.Set(id, row);
        points->m_lst.push_back(row);
    }
    CMapPointTable::m_instance = points;
    CMapPointTable::LoadEnumType();
    auto lists = std::make_shared<CSceneMapPointTable>();
    auto own = std::make_shared<CSceneMapPointPair>();
    own->m_nID = 5;
    own->m_lstNpcID = {501, 502};
    // No seed is set in this test, yet it counts on both NPCs appearing, which rests on this rate
    // and the show rates below.
    own->m_nNPCRate = 10000;
    lists->m_dic.Set(5, own);
    auto monsters = std::make_shared<CSceneMapPointPair>();
    monsters->m_nID = 6;
    monsters->m_lstMonsterID = {801};
    lists->m_dic.Set(6, monsters);
    CSceneMapPointTable::m_instance = lists;
    auto npcRows = std::make_shared<CNpcTable>();
    for (const std::int32_t id : {501, 502}) {
        auto row = std::make_shared<CNpcPair>();
        row->m_nID = id;
        row->m_nShowRate = 10000;
        npcRows->m_dic.Set(id, row);
    }
    CNpcTable::m_instance = npcRows;
    auto stations = std::make_shared<CStationTable>();
    auto station = std::make_shared<CStationPair>();
    station->m_nID = 3;
    station->m_strBlockName = "B3";
    stations->m_dicName.Set("B3", station);
    CStationTable::m_instance = stations;
    StandInBlock("B3");
    const std::shared_ptr<CMainRole> role = Role();
    // Both maps share scene 7 and so the same points. They differ in m_nFightBack, which marks the
    // town with 0 and the exploration map with 1.
    for (const std::int32_t nMap : {1, 2}) {
        MapRow(nMap, nMap == 1 ? 0 : 1, 0);  // the town, then an exploration map on the same scene
        // Find returns a pointer to the stored shared pointer, hence the two dereferences. The row
        // must exist, which the MapRow call just before sees to.
        CWorldMapCfgPair& row = **CWorldMapCfgTable::m_instance->m_dic.Find(nMap);
        row.m_nSceneID = 7;
        // 5 is the id of the list row that holds NPCs 501 and 502.
        row.m_nRandMonsterMaxLevel = 5;
    }
    role->GetCharInfo().m_waroffoginfo->UnLock(2);
    GameMonsterMgr& spawned = GameMonsterMgr::GetInstance();

    // In town each random NPC takes the next entry of the list.
    GameState::GetInstance().SetCurMapID(1);
    Models().LoadOtherModel();
    // The creatures stand under their points' ids, 100 and 102, while NpcID tells which entry was
    // drawn. The index counts on over the random points, so the second one gets 502 and not 501
    // again.
    ASSERT_TRUE(Npcs().Get(100) && Npcs().Get(102));
    EXPECT_EQ(Npcs().Get(100)->NpcID(), 501);
    EXPECT_EQ(Npcs().Get(102)->NpcID(), 502);
    EXPECT_TRUE(spawned.Get(103));
    EXPECT_FALSE(spawned.Get(101)) << "another scene";
    // All new points travel in one request, in the order of the table. Their m_iID is the drawn
    // creature, 501, 502 and 801, not the id of the point.
    const auto saves = Saves();
    ASSERT_EQ(saves.size(), 1u) << "the points; the map has no task monsters";
    std::vector<std::int32_t> saved;
    for (const S_SceneItemPoint& point : saves[0]) saved.push_back(point.m_iID);
    EXPECT_EQ(saved, (std::vector<std::int32_t>{501, 502, 801}));

    // Elsewhere the map's record decides; the standing NPCs stay. (The hub
    // forgets the monster's point, which it would not save again.)
    spawned.CleanUp(false);
    // Cleaning the manager removes the monster but not its remembered point. While that is known,
    // the respawn would save nothing and the count of requests below could not rise.
    EXPECT_TRUE(MapScenePoints::RemoveScenePoint(103));
    GameState::GetInstance().SetCurMapID(2);
    Models().LoadOtherModel();
    EXPECT_TRUE(spawned.Get(103));
    ASSERT_EQ(Saves().size(), 2u);
    // Saves() returns both requests, so the new one is at index 1. It holds only the monster,
    // because the standing NPCs were not made again.
    ASSERT_EQ(Saves()[1].size(), 1u);
    EXPECT_EQ(Saves()[1][0].m_iID, 801);

    spawned.CleanUp(false);
    EXPECT_TRUE(MapScenePoints::RemoveScenePoint(103));
    StandInBlock("");  // the town off its stations loads nothing
    GameState::GetInstance().SetCurMapID(1);
    Models().LoadOtherModel();
    // The manager was emptied just before, so a count of 0 shows that nothing was spawned, and the
    // unchanged number of saves that nothing was sent.
    EXPECT_EQ(spawned.Count(), 0);
    EXPECT_EQ(Saves().size(), 2u);
}

TEST_F(WorldCreaturesTest, TaskMonstersOfTheStationComeBackWithTheirPoints) {
    // Sets how far a task monster may be from the role: x = 1 and x = 2 are within 20, x = 500 is
    // not.
    CommonXML::Instance().m_fViewDistance = 20.0f;
    auto table = std::make_shared<CSceneMapPointTable>();
    auto diff = std::make_shared<CSceneMapPointPair>();
    diff->m_nID = 9;
    diff->m_lstMonsterID = {21, 22};
    table->m_dic.Set(9, diff);
    CSceneMapPointTable::m_instance = table;
    GameState::GetInstance().SetCurMapID(5);
    MasterDataInfo& master = *Role()->GetCharInfo().m_masterinfo;
    // The monsters are filed under map 5, which has to match the current map set above, and 9 is
    // the list row their monster is taken from.
    auto task = [&master](std::int64_t id, std::int32_t station, float x) {
        CTaskMonster monster;
        monster.m_lOnlyID = id;
        monster.m_nStationID = station;
        monster.m_fPosX = x;
        monster.SetMonsterDiff(9);
        master.AddTaskMonster(5, &monster);
    };
    task(180101, 2, 1.0f);
    task(180102, 2, 2.0f);
    task(180103, 3, 1.0f);   // another station
    task(180104, 2, 500.0f);  // out of view
    // The save remembers monster 44 for the point the current generated map
    // holds.
    CharInfo& info = Role()->GetCharInfo();
    info.m_baseinfo->AddMat(180102, 44, 1);
    // Remembering takes both halves. The record made by AddMat counts only while the current
    // generated map also holds the point 180102.
    info.m_autoSceneinfo->CurAutoSceneData = std::make_shared<AutoSceneData>();
    info.m_autoSceneinfo->CurAutoSceneData->m_DicSceneItemPoint = std::make_shared<SceneItemPointMap>();
    info.m_autoSceneinfo->CurAutoSceneData->m_DicSceneItemPoint->Set(180102, SceneItemPoint{});

    // Four monsters are filed, and station 2 with the view distance leaves 180101 and 180102.
    GameMonsterMgr::GetInstance().CreateTaskMonster(2);
    const auto first = std::dynamic_pointer_cast<CMonster>(GameMonsterMgr::GetInstance().Get(180101));
    const auto second = std::dynamic_pointer_cast<CMonster>(GameMonsterMgr::GetInstance().Get(180102));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 2);
    // Row 9 lists 21 and 22, and the first entry is taken.
    EXPECT_EQ(first->MonsterID(), 21) << "the first monster without a boss list";
    EXPECT_TRUE(first->IsOldMapPoint());
    EXPECT_TRUE(first->m_bCheckMessage);
    EXPECT_EQ(second->MonsterID(), 44) << "the remembered monster";
    ASSERT_EQ(Saves().size(), 1u);
    ASSERT_EQ(Saves()[0].size(), 1u) << "a remembered point is not made again";
    // The point carries the creature's own id as its tile index, so a later load can tell which
    // task monster it belongs to.
    const S_SceneItemPoint point = Saves()[0][0];
    EXPECT_EQ(point.m_iTileIndex, 180101);
    EXPECT_EQ(point.m_iID, 21);
    EXPECT_EQ(point.m_nCnt, 1);
    EXPECT_EQ(point.m_itype, static_cast<std::int32_t>(eMapPoint_MatchType::eMatchType_Monster));

    // The same call again finds both ids standing, so it neither makes a creature nor queues a
    // request.
    GameMonsterMgr::GetInstance().CreateTaskMonster(2);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 2) << "an existing monster is not made twice";
    EXPECT_EQ(Saves().size(), 1u) << "nothing new to save";
}

// ---- creatures

TEST_F(WorldCreaturesTest, MapPointMonstersAreNumberedFromTheCounter) {
    auto monsters = std::make_shared<CMonsterTable>();
    auto row = std::make_shared<CMonsterPair>();
    row->m_nID = 8;
    monsters->m_dic.Set(8, row);
    CMonsterTable::m_instance = monsters;
    // Without a loaded scene the map number is 0.
    EXPECT_EQ(GameMonsterMgr::GetInstance().CreateMonster(8, 1.0f, 2.0f, 0.0f, tEntity_Class_Monster, true, 4), 1u);
    // The same table row at another map point makes a second monster with the next number. The
    // last argument is the point's index, which the monster keeps.
    EXPECT_EQ(GameMonsterMgr::GetInstance().CreateMonster(8, 1.0f, 2.0f, 0.0f, tEntity_Class_Monster, true, 5), 2u);
    const auto second = std::dynamic_pointer_cast<CMonster>(GameMonsterMgr::GetInstance().Get(2));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->MonsterID(), 8);
    EXPECT_EQ(second->PointIndex(), 5);
    // The points of the next map load: the clean-up, then the counter anew.
    CreatureWorld::CleanBiologyManager(false);
    // The counter may restart only once the old monsters are gone; otherwise the new number 1
    // would meet the monster still standing under it.
    CreatureWorld::ClearID();
    EXPECT_EQ(GameMonsterMgr::GetInstance().CreateMonster(8, 1.0f, 2.0f, 0.0f, tEntity_Class_Monster, true, 6), 1u);
    // An id missing from the table returns 0, which is no creature's number, and the check comes
    // before a number is taken, so the counter stays at 1.
    EXPECT_EQ(GameMonsterMgr::GetInstance().CreateMonster(99, 1.0f, 2.0f, 0.0f, tEntity_Class_Monster, true, 7), 0u) << "not in the table";
    EXPECT_EQ(GlobleConfig::m_nMonsterOnlyIDStart, 1) << "a monster the table lacks takes no number";
}

TEST_F(WorldCreaturesTest, LookupsAskPlayersMonstersNpcsPetsThenItems) {
    // The same id is placed in two managers on purpose: what comes back for it tells which manager
    // was asked first.
    GamePlayerMgr::GetInstance().Create(tEntity_Class_Player, 77, 0);
    GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 77, false);
    GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 78, false);
    EXPECT_TRUE(Main().FindBiology(77)->IsPlayer());
    EXPECT_TRUE(Main().FindBiology(78)->IsBaseMonster());
    Standing(78);
    EXPECT_TRUE(Main().FindBiology(78)->IsBaseMonster()) << "the monsters before the NPCs";
    const auto pet = GamePetMgr::GetInstance().Create(79);
    ASSERT_TRUE(pet);
    // The pet was made before this NPC, so the answer follows the order of the managers and not
    // the order of creation.
    Standing(79);
    EXPECT_EQ(Main().FindBiology(79), Npcs().Get(79)) << "the NPCs before the pets";
    GamePetMgr::GetInstance().Create(80);
    EXPECT_EQ(Main().FindBiology(80), GamePetMgr::GetInstance().Get(80));
    // An id no manager holds gives null, and so does an empty name, which must not match a
    // creature without a name.
    EXPECT_EQ(Main().FindBiology(5), nullptr);
    EXPECT_EQ(CreatureWorld::FindBiologyByName(""), nullptr);
}

// The number an asker of every frame keeps for the lookups' answers moves
// with a change of any manager's table (and a reset of them all), and
// stands while nothing was added or removed.
TEST_F(WorldCreaturesTest, TheTablesNumberMovesWithEveryTableTheLookupsRead) {
    // The order matters: the clean-up near the end needs the player made in the first entry, since
    // emptying an empty table would change nothing.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"player", [] { GamePlayerMgr::GetInstance().Create(tEntity_Class_Player, 90, 0); }},
        {"monster", [] { GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 91, false); }},
        {"npc", [] { Standing(92); }},
        {"pet", [] { GamePetMgr::GetInstance().Create(93); }},
        {"item", [] { GameItemMgr::GetInstance().Create(94, 1, 1, 0, false, 0.0f, 0, 0); }},
        {"player gone", [] { GamePlayerMgr::GetInstance().CleanUp(false); }},
        {"reset", [] { CreatureWorld::ResetToDefaults(); }},
    };
    std::uint64_t kept = CreatureWorld::TablesEpoch();
    // The number is never 0 here, so 0 stays free for an asker that has kept nothing yet.
    EXPECT_NE(kept, 0u);
    for (const auto& [what, change] : changes) {
        // Equal to what was kept after the last change, so the number does not drift by itself.
        // After the change it only has to differ; the test does not ask that it grows.
        EXPECT_EQ(CreatureWorld::TablesEpoch(), kept) << "before the " << what;
        EXPECT_EQ(Main().FindBiology(95), nullptr);
        change();
        const std::uint64_t now = CreatureWorld::TablesEpoch();
        EXPECT_NE(now, kept) << what;
        kept = now;
    }
}

TEST_F(WorldCreaturesTest, CreationByClass) {
    {
        stage::LogCapture capture;
        // A class nobody makes is logged twice, first by the choice of class and then by the
        // general failure message, in that order.
        EXPECT_EQ(CreatureWorld::CreateBiology(tEntity_Class_None, 3, false, 0), nullptr);
        Log errors;
        for (const stage::LogEntry& e : capture.Entries()) errors.push_back(e.message);
        EXPECT_EQ(errors, (Log{"没有对应的实体对象,创建失败", "创建角色失败"}));
    }
    {
        // The pet manager makes a pet; a plot is no class made here.
        stage::LogCapture capture;
        const auto pet = CreatureWorld::CreateBiology(tEntity_Class_Pet, 3, false, 0);
        EXPECT_TRUE(pet && pet->IsPet());
        EXPECT_EQ(pet, GamePetMgr::GetInstance().Get(3));
        EXPECT_FALSE(capture.Contains(stage::LogLevel::Error, "创建角色失败"));
        // The same capture has been running since the pet was made. One entry in all therefore
        // means the pet logged nothing and the plot only the general message.
        EXPECT_EQ(CreatureWorld::CreateBiology(tEntity_Class_Grow, 4, false, 0), nullptr);
        ASSERT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Entries()[0].message, "创建角色失败");
    }
    const auto box = CreatureWorld::CreateBiology(tEntity_Class_Box, 40, false, 0);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->IsBox());
    EXPECT_FALSE(box->InBattle);
    EXPECT_TRUE(CreatureWorld::CreateBiology(tEntity_Class_Monster, 41, false, 0)->IsMonster());
    Main().CreateLocalPlayer();
    ASSERT_TRUE(GameMain::MainPlayer());
    EXPECT_EQ(GameMain::MainPlayer()->GetUid(), 1001u);
    // A main role that already exists is handed back and not made anew, so the pointers are equal.
    EXPECT_EQ(Main().CreateLocalPlayer_NotEnter(), GameMain::MainPlayer());
    // The main player ranks above all the classes in the priority test below, where pets lead with
    // 3.
    EXPECT_EQ(GamePointMgr::GetBiologySelectPrority(GameMain::MainPlayer()), 4);
}

TEST_F(WorldCreaturesTest, MapPointNpcsAndPlotsThroughTheirManagers) {
    const std::uint64_t uNpc = GameNpcMgr::GetInstance().CreateNpc(31, 2.0f, 3.0f, 90.0f, true, true, 6, false, 4);
    ASSERT_NE(uNpc, 0u) << "a fresh number";
    const std::shared_ptr<CNpc> npc = Npcs().Get(uNpc);
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->NpcID(), 31);
    EXPECT_TRUE(npc->IsTransport());
    EXPECT_EQ(npc->PointIndex(), 6);
    EXPECT_EQ(npc->HideMapEnterID(), 4);
    EXPECT_TRUE(npc->NeedShowNpcName()) << "a hidden-map entry wants its plate";
    const std::uint64_t uOther = GameNpcMgr::GetInstance().CreateNpc(31, 2.0f, 3.0f, 90.0f, false, true, 7, false, 0);
    EXPECT_NE(uOther, uNpc);
    ASSERT_TRUE(Npcs().Get(uOther));
    EXPECT_FALSE(Npcs().Get(uOther)->NeedShowNpcName());
    // Both NPCs come from the same row, 31, so only the point index can tell them apart.
    EXPECT_EQ(Npcs().FindMapPointNpc(6), npc);
    EXPECT_EQ(Npcs().FindMapPointNpc(7), Npcs().Get(uOther));

    // The same plot always gets the same creature number; the crop takes
    // the state, its name plate off.
    GameGrowMgr& plots = GameGrowMgr::GetInstance();
    EXPECT_EQ(GameGrowMgr::GetInstance().CreateGrow(12, 3, 2, 1.0f, 1.0f, 0.0f), 100012u);
    const std::shared_ptr<CGrow> grow = plots.Get(100012);
    ASSERT_TRUE(grow);
    EXPECT_EQ(grow->GrowID(), 3);
    EXPECT_EQ(grow->CurGrowState(), static_cast<eGrowState>(2));
    EXPECT_FALSE(grow->NeedShowGrowName());
    // Plot 12 gives 100000 + 12 again. The existing crop takes state 5 and the count stays 1, so a
    // plot can be sent again without doubling it.
    EXPECT_EQ(GameGrowMgr::GetInstance().CreateGrow(12, 3, 5, 1.0f, 1.0f, 0.0f), 100012u);
    EXPECT_EQ(plots.GetGrowCount(), 1);
    // Fetched anew from the manager, so the check holds for the crop that stands there now,
    // whether or not it is the object seen before.
    EXPECT_EQ(plots.Get(100012)->CurGrowState(), static_cast<eGrowState>(5));
    plots.CleanUp(false);
    GameGrowMgr::ResetInstance();
}

TEST_F(WorldCreaturesTest, PickPriorityAndAttackability) {
    struct Case {
        tEntity_Class eClass;
        tEntity_Class eChild;
        std::int32_t priority;
        bool attackable;
    };
    // Priority and attackability are separate rules: monsters, NPCs and traps all have priority 0,
    // but of these only monsters can be attacked. An item outranks a monster for picking and still
    // cannot be attacked.
    for (const Case& c : {Case{tEntity_Class_Monster, tEntity_Class_Monster, 0, true},
                          Case{tEntity_Class_Monster, tEntity_Class_Boss, 0, true},
                          Case{tEntity_Class_Item, tEntity_Class_None, 1, false},
                          Case{tEntity_Class_Player, tEntity_Class_None, 2, true},
                          Case{tEntity_Class_Pet, tEntity_Class_None, 3, true},
                          Case{tEntity_Class_Npc, tEntity_Class_None, 0, false},
                          Case{tEntity_Class_Trap, tEntity_Class_None, 0, false}}) {
        const auto creature = std::make_shared<PlainCreature>(9, c.eClass, c.eChild);
        EXPECT_EQ(GamePointMgr::GetBiologySelectPrority(creature), c.priority) << c.eClass << "/" << c.eChild;
        EXPECT_EQ(CreatureWorld::IsTargetCanBeAttacked(creature, false), c.attackable) << c.eClass << "/" << c.eChild;
    }
    EXPECT_EQ(GamePointMgr::GetBiologySelectPrority(nullptr), 0);
    EXPECT_FALSE(CreatureWorld::IsTargetCanBeAttacked(nullptr, false));
}

TEST_F(WorldCreaturesTest, TheFightHpChangeRoundsHalvesToEvenAndStopsAtZero) {
    Fight fight;
    CPhalanx& phalanx = fight.Phalanx();
    // A member is tied to its creature by id alone, so ids 1 to 3 must match the NPCs registered
    // below. The two blue members stand on different points of the phalanx.
    auto member = [&phalanx](std::uint64_t id, eCampFlag flag, float x) {
        auto m = std::make_shared<CPhalanx::CMember>();
        m->m_nOnlyID = id;
        m->m_eFlag = flag;
        m->m_vecPhalanxPoint = {x, 0.0f};
        phalanx.AddMember(m);
    };
    member(1, eCamp_Red, 0.0f);
    member(2, eCamp_Bule, 0.0f);
    member(3, eCamp_Bule, 1.0f);
    GameState::GetInstance().SetRunningFight(&fight);
    auto red = Standing<HpNpc>(1);
    red->maxHp = 5;
    red->hp = 1;
    auto blue = Standing<HpNpc>(2);
    blue->maxHp = 7;
    blue->hp = 6;
    auto weak = Standing<HpNpc>(3);
    weak->maxHp = 7;
    weak->hp = 3;

    // A positive share goes to the red side: half of max HP 5 is 2.5, rounded to the even 2, and 1
    // + 2 = 3. Rounding halves up would give 4.
    CreatureWorld::RestoreHP(0.5f);  // 2.5 goes to 2
    EXPECT_EQ(red->hp, 3);
    EXPECT_EQ(blue->hp, 6);
    // A negative share goes to the blue side: half of 7 is 3.5, rounded to the even 4. So 6 - 4 =
    // 2, while 3 - 4 would be -1 and is held at 0.
    CreatureWorld::RestoreHP(-0.5f);  // -3.5 goes to -4
    EXPECT_EQ(blue->hp, 2);
    EXPECT_EQ(weak->hp, 0) << "never below 0";
    EXPECT_EQ(red->hp, 3);
    CreatureWorld::RestoreHP(0.0f);
    EXPECT_EQ(red->hp, 3);
    CreatureWorld::RestoreHP(1.0e30f);  // far past the int range: held at its end, not wrapped
    // The result is kept within the integer range but not at the creature's max HP of 5.
    EXPECT_EQ(red->hp, std::numeric_limits<std::int32_t>::max());
}

TEST_F(WorldCreaturesTest, HidingOtherPlayersTwiceReturnsToTheStartAndShowsTheMonsters) {
    // The monsters are hidden before the first call. That call leaves them so, and the second
    // shows them, though it was not the first call that hid them; for the monsters this is no
    // plain switch.
    GameMonsterMgr::GetInstance().SetHide(true);
    CreatureWorld::ShieldNonNativePlayer();
    EXPECT_TRUE(CreatureWorld::m_bHideClient);
    EXPECT_TRUE(GamePlayerMgr::GetInstance().IsShield());
    EXPECT_TRUE(GameMonsterMgr::GetInstance().IsHide());
    CreatureWorld::ShieldNonNativePlayer();
    EXPECT_FALSE(CreatureWorld::m_bHideClient);
    EXPECT_FALSE(GamePlayerMgr::GetInstance().IsShield());
    EXPECT_FALSE(GameMonsterMgr::GetInstance().IsHide());
    EXPECT_FALSE(GamePetMgr::GetInstance().IsShield());
    // A third and a fourth call repeat the round for the pets, as the first round looked at them
    // only at its end.
    CreatureWorld::ShieldNonNativePlayer();
    EXPECT_TRUE(GamePetMgr::GetInstance().IsShield()) << "the pets hide with the players";
    CreatureWorld::ShieldNonNativePlayer();
    EXPECT_FALSE(GamePetMgr::GetInstance().IsShield());
}

TEST_F(WorldCreaturesTest, PlacementReportsTheMainRoleAndClearsItsTrigger) {
    // The position log goes out through the player's main role, whose server
    // switch is on.
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    // The manager's main role holds the switch, while the role placed below is a separate object
    // with the same id. Without the switch on this one, no log would be queued.
    GamePlayerMgr::GetInstance().CreateMaster(1001)->IsOpenRolePosLog(true);
    // Reads the whole queue on each call, so the count covers all placements so far and a size
    // that stays 1 means nothing was added.
    const auto logs = [] {
        Log out;
        for (const auto* m : flowtest::QueuedRequests<Msg_C_S_ReqChangeMainRolePos>()) {
            out.push_back(m->strInfo.Value());
        }
        return out;
    };
    const auto role = std::make_shared<PlainRole>(1001);
    role->m_lTrigMonster = 55;
    EXPECT_TRUE(CreatureWorld::EnterScene(role, 3.0f, 4.0f, 90.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(logs(), (Log{"GameMain-EnterScene-1"}));

    // The trigger is set on the manager's role, not on the creature being placed. Placing another
    // creature still clears it, so the role keeps no trigger from before the placement.
    GameMain::MainPlayer()->m_lTrigMonster = 55;
    const auto creature = std::make_shared<PlainCreature>(9, tEntity_Class_Npc);
    EXPECT_TRUE(CreatureWorld::EnterScene(creature, 3.0f, 4.0f, 90.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(creature->entered, 1);
    EXPECT_EQ(GameMain::MainPlayer()->m_lTrigMonster, 0u);
    EXPECT_EQ(logs().size(), 1u) << "only the main role reports";

    creature->modelOk = false;
    // Without a model, or without a creature at all, the placement answers false. The count below
    // stays 1, so the creature was not entered a second time.
    EXPECT_FALSE(CreatureWorld::EnterScene(creature, 3.0f, 4.0f, 90.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(CreatureWorld::EnterScene(nullptr, 3.0f, 4.0f, 90.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(creature->entered, 1);
}

TEST_F(WorldCreaturesTest, TheCleanUpEmptiesEveryManagerAndTheOtherModels) {
    // One creature goes into each manager under an id of its own, so a manager the clean-up
    // skipped would show in its own count.
    GamePlayerMgr::GetInstance().Create(tEntity_Class_Player, 7, 0);
    GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 8, false);
    GamePetMgr::GetInstance().Create(9);
    Standing(10);
    ASSERT_TRUE(GameGrowMgr::GetInstance().Create(tEntity_Class_Grow, 11));
    CreatureWorld::CleanBiologyManager(true);
    // Only the player manager is compared with an unsigned 0, in keeping with the type its count
    // returns.
    EXPECT_EQ(GamePlayerMgr::GetInstance().Count(), 0u);
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 0);
    EXPECT_EQ(GamePetMgr::GetInstance().Count(), 0);
    EXPECT_EQ(Npcs().GetNpcCount(), 0);
    EXPECT_EQ(GameGrowMgr::GetInstance().GetGrowCount(), 0);
    GameGrowMgr::ResetInstance();
}

}  // namespace
