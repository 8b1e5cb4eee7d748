// Map entering: the role's current map with its position and first move,
// the city's map-loaded request, the fight map's choice, the boss drop
// points, the random start position, the treasure house and the error
// texts; the verified fight's diagnostic reports from where the role stands.

#include <string>

#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Network/DoneBattleNet.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "tests/Tervalo/GameFlow/LandChangeTestSupport.h"

namespace {

using landtest::Kind;
using landtest::LandFixture;
using stage::LogCapture;
using stage::LogLevel;

class GameMainEnterTest : public LandFixture {
protected:
    void SetUp() override {
        LandFixture::SetUp();
        Map(1, 1, Kind::City, 12.5f, 8.0f);
        Map(2001, 2, Kind::Fight, 3.0f, 4.0f);
        Map(2002, 2, Kind::Fight, 3.0f, 4.0f)->m_bIsCacheMap = true;
        Map(2003, 2, Kind::Fight, 3.0f, 4.0f)->m_bIsCacheMap = true;
        Map(3001, 3, Kind::Explore, 10.0f, 10.0f);
        Scene(1, "city");
        Scene(2, "fight");
        Scene(3, "wood");
    }
    std::shared_ptr<CMainRole> RoleOnMap(std::int64_t nMap, float x = 0.0f, float z = 0.0f) {
        auto role = Role(x, z);
        role->SetCharAttr(eCharAttr_CurMapID, nMap);
        return role;
    }
    static std::vector<std::int32_t> Flights() {
        std::vector<std::int32_t> maps;
        for (const auto* m : Sent<Msg_C_S_ReqFlyToMap>()) maps.push_back(m->nMapID);
        return maps;
    }
};

TEST_F(GameMainEnterTest, ACurrentMapBelowTwoEntersMapOne) {
    for (const std::int64_t nMap : {0, 1}) {
        RoleOnMap(nMap);
        Main().EnterMainCity(true, true);
        EXPECT_EQ(Hub().CurMapID(), 1) << nMap;
        EXPECT_EQ(Main().NewSceneID(), 1u) << nMap;
    }
    EXPECT_EQ(Flights(), (std::vector<std::int32_t>{1, 1}));
    EXPECT_TRUE(Main().InitMap());
}

TEST_F(GameMainEnterTest, TheCityThatIsLoadedSendsTheMapLoadedAtOnce) {
    // Loading the city: the after-load step sends it.
    const auto role = RoleOnMap(1);
    Main().EnterMainCity(true, true);
    EXPECT_TRUE(Sent<Msg_C_S_MapLoaded>().empty());
    EXPECT_TRUE(role->m_bIsLoadingMap);
    Main().SceneLoadedCallBack();
    EXPECT_EQ(Sent<Msg_C_S_MapLoaded>().size(), 1u);

    // Back in the city scene the role stands in: at once, and logged.
    StandInScene(1);
    Main().SetGameState(GameMain::eGame);
    SavedPos(*role, 12.5f, 8.0f);
    LogCapture log;
    Main().EnterMainCity(false, false);
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "-------------EnterMainCity.ReqSendMapLoader----bLoaderSucc=true------------"));
    EXPECT_EQ(Sent<Msg_C_S_MapLoaded>().size(), 2u);
    EXPECT_FALSE(role->m_bIsLoadingMap);
    EXPECT_EQ(Main().GetGameState(), GameMain::eGame) << "no load";
}

TEST_F(GameMainEnterTest, ASavedPositionFiveUnitsFromTheBirthPointMarksTheFirstMove) {
    struct Case {
        float x, z;
        bool first;
    };
    // Birth point (10, 10): 3² + 4² = 25 is far enough, 24.21 is not.
    const Case cases[] = {{13.0f, 14.0f, true}, {13.0f, 13.9f, false}, {7.0f, 6.0f, true}};
    for (const Case& c : cases) {
        const auto role = RoleOnMap(3001);
        role->m_bIsFristMoveing = false;
        SavedPos(*role, c.x, c.z);
        Main().EnterMainCity(true, true);
        EXPECT_EQ(role->m_bIsFristMoveing, c.first) << c.x << "," << c.z;
        EXPECT_EQ(Hub().CurMapID(), 3001);
    }
}

TEST_F(GameMainEnterTest, TheFightMapFollowsTheCurrentMapsColumn) {
    struct Case {
        std::int32_t curFightColumn;
        bool tourn;
        std::int32_t given;
        std::int32_t entered;
    };
    // Column 0: a cacheable fight map drawn (the double draws the last),
    // also in a tournament; a set column wins, but a tournament keeps the
    // map it was given.
    const Case cases[] = {
        {0, false, 2001, 2003},
        {0, true, 2001, 2003},
        {2002, false, 2001, 2002},
        {2002, true, 2001, 2001},
    };
    auto explore = maps->GetWorldMapCfgPair(3001);
    for (const Case& c : cases) {
        const_cast<CWorldMapCfgPair&>(*explore).m_nFightMapID = c.curFightColumn;
        land->tourn = c.tourn;
        Hub().SetCurMapID(3001);
        Main().EnterFightMap(c.given);
        EXPECT_EQ(Hub().CurMapID(), c.entered) << c.curFightColumn << " " << c.tourn;
        EXPECT_EQ(Main().NewMapID(), static_cast<std::uint32_t>(c.entered));
    }
}

TEST_F(GameMainEnterTest, OnlyUnplacedBossPointsArePlacedAndChecked) {
    Role(1.0f, 2.0f);
    SceneItemPoint placed;
    placed.m_vTileCenter = stage::Vector3{5.0f, 0.0f, 5.0f};
    land->boss.push_back(placed);
    Main().LoadBossDropBoxPoint(true);
    EXPECT_TRUE(land->log.empty()) << "nothing to place, no request 330";
    EXPECT_FLOAT_EQ(land->boss[0].m_vTileCenter.x, 5.0f);

    land->boss.push_back(SceneItemPoint{});
    Main().LoadBossDropBoxPoint(true);
    EXPECT_EQ(land->log, (landtest::Log{"walkable 4 1.5", "330"}));
    EXPECT_FLOAT_EQ(land->boss[1].m_vTileCenter.x, 3.0f);
    EXPECT_FLOAT_EQ(land->boss[0].m_vTileCenter.x, 5.0f);

    land->log.clear();
    land->boss.push_back(SceneItemPoint{});
    Main().LoadBossDropBoxPoint(false);
    EXPECT_EQ(land->log, (landtest::Log{"direction", "330"}));
    EXPECT_FLOAT_EQ(land->boss[2].m_vTileCenter.z, 4.0f);
}

TEST_F(GameMainEnterTest, TheRandomStartIsTheTilesFourthVertex) {
    const auto role = Role();
    land->tile = std::vector<stage::Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0.5f, 0.0f, 1.5f}};
    const stage::Vector3 pos = Main().RandomExploreMapPos();
    EXPECT_FLOAT_EQ(pos.x, 0.5f);
    EXPECT_FLOAT_EQ(role->GetPos().z, 1.5f);
    EXPECT_FLOAT_EQ(role->GetCharInfo().m_baseinfo->m_vecPos.x, 0.5f) << "saved";

    // Without a tile (or with a short one) the start is the origin.
    land->tile.reset();
    EXPECT_FLOAT_EQ(Main().RandomExploreMapPos().x, 0.0f);
    land->tile = std::vector<stage::Vector3>{{2, 0, 2}};
    LogCapture log;
    EXPECT_FLOAT_EQ(Main().RandomExploreMapPos().x, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(GameMainEnterTest, ALockedTreasureHouseOnlyShowsWhyItIsLocked) {
    Map(5001, 3, Kind::ExploreEx);
    auto area = std::make_shared<CWorldMapAreaCfgPair>();
    area->m_nID = 12;
    area->m_strName = "Peach Valley";
    areas->m_dic.Set(12, area);
    CommonXML::Instance().m_sTHouseCfg.nOpenDoneArena = 12;
    Role();
    Main().EnterTreasureHouseMap(5001);
    EXPECT_EQ(land->log, (landtest::Log{"tip locked by Peach Valley"}));
    EXPECT_TRUE(Flights().empty());

    land->arenaPassed = true;
    Main().EnterTreasureHouseMap(5001);
    ASSERT_EQ(Flights(), (std::vector<std::int32_t>{5001}));
    EXPECT_TRUE(Sent<Msg_C_S_ReqFlyToMap>()[0]->bNewExploreMap);
}

TEST_F(GameMainEnterTest, TheMapItemsAreRecoveredAppliedOrScatteredAnew) {
    struct Case {
        bool recover, resetPos, oldMap;
        landtest::Log log;
    };
    const Case cases[] = {
        {true, true, false, {"scatter 1", "move RandomFillSceneMapItem-RecoverSceneMap:true", "save map", "resources"}},
        {true, false, false, {"move RandomFillSceneMapItem-RecoverSceneMap:true", "save map", "resources"}},
        {false, false, true, {"saved points", "move RandomFillSceneMapItem-RecoverSceneMap:false", "save map",
                              "resources"}},
        {false, false, false, {"scatter 0", "move RandomFillSceneMapItem-RecoverSceneMap:false", "save map",
                               "resources"}},
    };
    // Off the origin: a role at (0, 0) always needs its position reset.
    const auto role = Role(1.0f, 1.0f);
    for (const Case& c : cases) {
        land->log.clear();
        land->recover = c.recover;
        land->oldAutoMap = c.oldMap;
        role->m_bIsFristMoveing = false;
        if (c.resetPos) role->SetNeedReResetPos(-1);
        Main().RandomFillSceneMapItem();  // the hub's current map is still -1: an update is due
        EXPECT_EQ(land->log, c.log) << c.recover << c.resetPos << c.oldMap;
        EXPECT_FALSE(land->oldAutoMap);
        EXPECT_TRUE(role->m_bIsFristMoveing);
        EXPECT_FALSE(role->IsNeedReResetPos(-1));
    }
    // On a map that is not generated only the resources load.
    Hub().SetCurMapID(3001);
    land->log.clear();
    Main().RandomFillSceneMapItem();
    EXPECT_EQ(land->log, (landtest::Log{"resources"}));
}

TEST_F(GameMainEnterTest, AGeneratedMapSavedAtTheOriginReturnsToTown) {
    Map(3005, 5, Kind::Explore, 10.0f, 10.0f);
    Scene(5, "cave", true);
    EXPECT_TRUE(GameMain::IsAutoGenMap(3005));
    EXPECT_FALSE(GameMain::IsAutoGenMap(3001));
    RoleOnMap(3005);
    Hub().SetCurMapID(3001);
    LogCapture log;
    Main().EnterMainCity(true, true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "当前探索地图保存的坐标位置不对！ID=3005"));
    EXPECT_EQ(land->log, (landtest::Log{"return to town"}));
    EXPECT_EQ(Hub().CurMapID(), 3001) << "the return replaces the entry";
    EXPECT_EQ(Main().NewSceneID(), 0u);
}

TEST_F(GameMainEnterTest, MissingOrWrongRowsAreLogged) {
    struct Case {
        std::int64_t map;
        const char* error;
    };
    const Case cases[] = {
        {4040, "找不到当前地图的配置！ID=4040"},
        {3001, "当前探索地图保存的坐标位置不对！ID=3001"},
        {2001, "当前地图不是探索地图！ID=2001"},
    };
    for (const Case& c : cases) {
        RoleOnMap(c.map);
        LogCapture log;
        Main().EnterMainCity(true, true);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.map;
        EXPECT_EQ(Hub().CurMapID(), c.map) << "the current map is set all the same";
    }
    Hub().SetCurMapID(4040);
    LogCapture log;
    Main().EnterFightMap(4041);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not find fightmap:4041"));
}

TEST_F(GameMainEnterTest, TheVerifiedFightsReportCarriesTheRolesPosition) {
    const auto role = Role();
    role->CBiology::SetPos(stage::Vector3{6.5f, 1.25f, 9.0f});
    role->IsOpenRolePosLog(true);
    // The server's list arrives while the fight-start request is out.
    ServerFightMgrEx& fight = ServerFightMgrEx::Instance();
    auto hero = std::make_shared<SVersifyFightCharData>();
    hero->nPosition = 1;
    fight.AddFighter(hero, true, 501);
    DoneBattleNet::Instance().IsReqBattle(true);
    fight.SetStartFight();
    fight.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    const auto logs = Sent<Msg_C_S_ReqChangeMainRolePos>();
    fight.ClearData();
    DoneBattleNet::ResetInstance();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->strInfo, stage::NullableString("InitFightRandMod Fail LoadCount:1"));
    EXPECT_FLOAT_EQ(logs[0]->fPosX, 6.5f);
    EXPECT_FLOAT_EQ(logs[0]->fPosY, 1.25f);
}

}  // namespace
