// Map entering: the role's current map with its position and first move,
// the city's map-loaded request, the fight map's choice, the random start
// position, the treasure house and the error
// texts; the verified fight's diagnostic reports from where the role stands.

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Stage/core/ChanceSource.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/MainRole/GameTableCommonPlayer.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckBossBoxPos.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElement.h"
#include "Tervalo/Messages/Msg_C_S_ReturnMainCity.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/PlayerData/AutoSceneData.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/World/MapScenePoints.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "tests/Tervalo/GameFlow/LandChangeTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/HaldenEngine/Scene/GeneratedTilesKit.h"
#include "tests/Tervalo/Network/WorldNetTestSupport.h"

namespace {

using landtest::Kind;
using landtest::LandFixture;
using logiccommontest::TipsScreen;
using stage::LogCapture;
using stage::LogLevel;

// Enters maps on a small world that SetUp builds from rows and scenes, and follows each entry from
// the role's current map and saved position to the hub's map, the new scene id and the requests
// sent. An entry that needs a load sends its map-loaded message only after SceneLoadedCallBack.
// Sent requests pile up during a test, so the checks compare totals or count from a number taken
// before the call. The hub's current map also carries over from one case to the next, and some
// cases set it first for that reason.
class GameMainEnterTest : public LandFixture {
protected:
    void TearDown() override {
        // The generated tiles go before the base fixture takes down what they stand in.
        map.reset();
        Logic::Hub() = LogicHubRows{};
        CStringTable::ResetStatics();
        // Draws that a test queued but did not use would otherwise be handed to the next test.
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        LandFixture::TearDown();
    }
    void SetUp() override {
        // The base goes first, because the rows and scenes below are added to what it sets up.
        LandFixture::SetUp();
        Map(1, 1, Kind::City, 12.5f, 8.0f);
        Map(2001, 2, Kind::Fight, 3.0f, 4.0f);
        // Only 2002 and 2003 may be cached. The fight map test draws from these two, and 2001
        // stays out of the draw.
        Map(2002, 2, Kind::Fight, 3.0f, 4.0f)->m_bIsCacheMap = true;
        Map(2003, 2, Kind::Fight, 3.0f, 4.0f)->m_bIsCacheMap = true;
        Map(3001, 3, Kind::Explore, 10.0f, 10.0f);
        Scene(1, "city");
        Scene(2, "fight");
        Scene(3, "wood");
    }
    // Sets the map in the role's attributes alone; the hub's current map changes when an entry is
    // made.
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
    // The scene's generated map of these tiles.
    std::unique_ptr<gentiles::GeneratedTiles> map;
};

TEST_F(GameMainEnterTest, ACurrentMapBelowTwoEntersMapOne) {
    // A role without a map (0) and one already on map 1 both end in the city.
    for (const std::int64_t nMap : {0, 1}) {
        RoleOnMap(nMap);
        Main().EnterMainCity(true, true);
        EXPECT_EQ(Hub().CurMapID(), 1) << nMap;
        EXPECT_EQ(Main().NewSceneID(), 1u) << nMap;
    }
    // One flight for each round of the loop, in the order they were sent.
    EXPECT_EQ(Flights(), (std::vector<std::int32_t>{1, 1}));
    EXPECT_TRUE(Main().InitMap());
}

TEST_F(GameMainEnterTest, TheCityThatIsLoadedSendsTheMapLoadedAtOnce) {
    // Loading the city: the after-load step sends it.
    const auto role = RoleOnMap(1);
    Main().EnterMainCity(true, true);
    // While the scene is loading, the role is marked as loading and the server has not been told
    // anything yet.
    EXPECT_TRUE(Sent<Msg_C_S_MapLoaded>().empty());
    EXPECT_TRUE(role->m_bIsLoadingMap);
    Main().SceneLoadedCallBack();
    EXPECT_EQ(Sent<Msg_C_S_MapLoaded>().size(), 1u);

    // Back in the city scene the role stands in: at once, and logged.
    StandInScene(1);
    Main().SetGameState(GameMain::eGame);
    // The saved position is the city's birth point from SetUp, and the scene and game state
    // already match, so nothing is left to load.
    SavedPos(*role, 12.5f, 8.0f);
    LogCapture log;
    Main().EnterMainCity(false, false);
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "-------------EnterMainCity.ReqSendMapLoader----bLoaderSucc=true------------"));
    // One from the load above and one from this entry, which needed no scene call-back.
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
        // Lowered first, so that a raised flag can only come from this entry. The third case lies
        // on the other side of the birth point and shows that the direction does not matter: (-3)²
        // + (-4)² is 25 too.
        role->m_bIsFristMoveing = false;
        SavedPos(*role, c.x, c.z);
        Main().EnterMainCity(true, true);
        EXPECT_EQ(role->m_bIsFristMoveing, c.first) << c.x << "," << c.z;
        EXPECT_EQ(Hub().CurMapID(), 3001);
    }
}

TEST_F(GameMainEnterTest, TheFightMapFollowsTheCurrentMapsColumn) {
    struct Case {
        // Written into the fight map column of map 3001, the map the role is fighting from.
        std::int32_t curFightColumn;
        bool tourn;
        std::int32_t given;
        std::int32_t entered;
    };
    // Column 0: a cacheable fight map drawn (here the last), also in a
    // tournament; a set column wins, but a tournament keeps the map it was
    // given.
    const Case cases[] = {
        {0, false, 2001, 2003},
        {0, true, 2001, 2003},
        {2002, false, 2001, 2002},
        {2002, true, 2001, 2001},
    };
    auto explore = maps->GetWorldMapCfgPair(3001);
    const auto role = Role();
    // The target is set once; from then on the role's own switch decides whether it is a
    // tournament fight, which the assert in the loop confirms.
    TournData::Instance().SetTournTargetDBID(44);
    for (const Case& c : cases) {
        // The table gives out its rows as const, so the cast changes the loaded row in place. The
        // change lasts, which is why each case writes its own value.
        const_cast<CWorldMapCfgPair&>(*explore).m_nFightMapID = c.curFightColumn;
        role->IsOpenTourn(c.tourn);
        ASSERT_EQ(TournData::Instance().IsTournFight(), c.tourn);
        GameState::GetInstance().SetCurMapID(3001);  // the hub's first use draws too
        // Cleared after the current map is set and before the new draw is queued, so the entry
        // gets exactly this one. A draw of 1 picks the second of the two cacheable maps, 2003.
        // Cases with a set column leave theirs unused, and it is dropped here in the next round.
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        stage::ChanceSource::GetInstance().QueueDraws({1});
        Main().EnterFightMap(c.given);
        EXPECT_EQ(Hub().CurMapID(), c.entered) << c.curFightColumn << " " << c.tourn;
        EXPECT_EQ(Main().NewMapID(), static_cast<std::uint32_t>(c.entered));
    }
}

TEST_F(GameMainEnterTest, TheRandomStartIsTheTilesFourthVertex) {
    const auto role = Role();
    map = std::make_unique<gentiles::GeneratedTiles>(std::vector<gentiles::Tile>{{1, 0.5f, 1.5f}});
    const stage::Vector3 pos = MapScenePoints::RandomExploreMapPos();
    EXPECT_FLOAT_EQ(pos.x, 0.5f);
    // The call does more than return a point: it also moves the role there and saves the position.
    EXPECT_FLOAT_EQ(role->GetPos().z, 1.5f);
    EXPECT_FLOAT_EQ(role->GetCharInfo().m_baseinfo->m_vecPos.x, 0.5f) << "saved";

    // Without a generated map the start is the origin.
    map.reset();
    EXPECT_FLOAT_EQ(MapScenePoints::RandomExploreMapPos().x, 0.0f);
    // The role is moved in this case as well, from z 1.5 back to 0.
    EXPECT_FLOAT_EQ(role->GetPos().z, 0.0f);
}

TEST_F(GameMainEnterTest, ALockedTreasureHouseOnlyShowsWhyItIsLocked) {
    Map(5001, 3, Kind::ExploreEx);
    auto area = std::make_shared<CWorldMapAreaCfgPair>();
    area->m_nID = 12;
    area->m_strName = "Peach Valley";
    area->m_lstAreaInfo.push_back(CMapAreaInfo{3001});
    areas->m_dic.Set(12, area);
    // The setting names area 12, and that area consists of map 3001, so the house depends on how
    // far map 3001 has been explored.
    CommonXML::Instance().m_sTHouseCfg.nOpenDoneArena = 12;
    CStringTable::m_instance = std::make_shared<CStringTable>();
    auto text = std::make_shared<CStringPair>();
    text->m_nID = eEnumType_NoPreExporeMapPass;
    // The placeholder is filled with the area's name, not with the name of a map.
    text->m_strInfo = "Explore {0} first";
    CStringTable::m_instance->m_dic.Set(text->m_nID, text);
    TableCommon::Instance().SetPlayer(std::make_unique<GameTableCommonPlayer>());
    TipsScreen tips;
    const auto role = Role();
    // The role knows the map but has not explored it in full, which is what keeps the house
    // locked.
    auto wood = std::make_shared<CMapInfo>();
    role->GetCharInfo().m_waroffoginfo->m_MapData.Set(3001, wood);
    GameMainLogic::EnterTreasureHouseMap(5001);
    EXPECT_EQ(tips.Take(), std::vector<std::string>{"Explore Peach Valley first"});
    EXPECT_TRUE(Flights().empty());

    // The area's map explored in full for the first time: the house opens.
    wood->bDoneFirstFullExplore(true);
    GameMainLogic::EnterTreasureHouseMap(5001);
    EXPECT_TRUE(tips.Take().empty());
    ASSERT_EQ(Flights(), (std::vector<std::int32_t>{5001}));
    EXPECT_TRUE(Sent<Msg_C_S_ReqFlyToMap>()[0]->bNewExploreMap);
}

TEST_F(GameMainEnterTest, TheMapItemsAreRecoveredAppliedOrScatteredAnew) {
    struct Case {
        bool recover, resetPos, oldMap;
        std::optional<std::int32_t> request48;  // its element count, when sent
        // Whether the point takes the centre of the new tile.
        bool moved;
    };
    // Recovered: only a role that must be placed anew scatters (and asks for
    // a new count); the old generated map takes new tiles for its points
    // without a request; otherwise the points scatter.
    const Case cases[] = {
        {true, true, false, -1, true},
        {true, false, false, std::nullopt, false},
        {false, false, true, std::nullopt, true},
        {false, false, false, 0, true},
    };
    // Off the origin: a role at (0, 0) always needs its position reset.
    const auto role = Role(1.0f, 1.0f);
    // The test keeps its own pointer to the record, so it can look at what the call saves in it.
    auto record = std::make_shared<AutoSceneData>();
    record->m_bHaveSaved = true;
    role->GetCharInfo().m_autoSceneinfo->SetCurAutoSceneData(record);
    for (const Case& c : cases) {
        auto points = std::make_shared<SceneItemPointMap>();
        SceneItemPoint point;
        // The point names tile 7, while the generated map has only tile 9 at (4, 4). A scattered
        // point therefore shows a centre x of 4, and an untouched one keeps 0.
        point.m_iTileIndex = 7;
        points->Set(7, point);
        AutoSceneDataInfo::SceneItemPoints() = points;
        // Assigning directly would build the new tiles while the old ones still stand; the reset
        // removes the old ones first.
        map.reset();
        map = std::make_unique<gentiles::GeneratedTiles>(std::vector<gentiles::Tile>{{9, 4.0f, 4.0f}});
        ASSERT_TRUE(MapScenePoints::RecoverSceneMap(c.recover));
        MapScenePoints::InOldAutoMap(c.oldMap);
        role->m_bIsFristMoveing = false;
        // -1 is the hub's current map at this point, so the mark applies to the map being filled.
        if (c.resetPos) role->SetNeedReResetPos(-1);
        const std::size_t nBefore = Sent<Msg_C_S_ReqSaveMapElement>().size();
        MapScenePoints::RandomFillSceneMapItem();  // the hub's current map is still -1: an update is due
        const auto sent = Sent<Msg_C_S_ReqSaveMapElement>();
        ASSERT_EQ(sent.size(), nBefore + (c.request48 ? 1u : 0u)) << c.recover << c.resetPos << c.oldMap;
        if (c.request48) {
            // The two requests differ: a recovered map whose role is placed anew asks with -1, a
            // freshly scattered one with 0.
            EXPECT_EQ(sent.back()->nElementMaxCount, *c.request48);
        }
        EXPECT_EQ(points->Find(7)->m_vTileCenter.x, c.moved ? 4.0f : 0.0f) << c.recover << c.resetPos << c.oldMap;
        // Compares pointers: the record holds the same map of points, not an equal copy. This is
        // expected even in the case where nothing moved.
        EXPECT_EQ(record->m_DicSceneItemPoint, points) << "the map's record saved";
        // The old-map mark and the position reset are used up by the call, so a second call would
        // not act on them again.
        EXPECT_FALSE(MapScenePoints::InOldAutoMap());
        EXPECT_TRUE(role->m_bIsFristMoveing);
        EXPECT_FALSE(role->IsNeedReResetPos(-1));
    }
    // On a map that is not generated nothing is scattered or saved.
    GameState::GetInstance().SetCurMapID(3001);
    // Emptied so that a save, if one happened, would show.
    record->m_DicSceneItemPoint = nullptr;
    const std::size_t nBefore = Sent<Msg_C_S_ReqSaveMapElement>().size();
    MapScenePoints::RandomFillSceneMapItem();
    EXPECT_EQ(Sent<Msg_C_S_ReqSaveMapElement>().size(), nBefore);
    EXPECT_EQ(record->m_DicSceneItemPoint, nullptr);
}

TEST_F(GameMainEnterTest, AGeneratedMapSavedAtTheOriginReturnsToTown) {
    Map(3005, 5, Kind::Explore, 10.0f, 10.0f);
    Scene(5, "cave", true);
    EXPECT_TRUE(GameState::IsAutoGenMap(3005));
    EXPECT_FALSE(GameState::IsAutoGenMap(3001));
    const auto role = RoleOnMap(3005);
    // A different map from the role's own, so the check at the end can tell that the entry did not
    // go through.
    GameState::GetInstance().SetCurMapID(3001);
    TipsScreen screens;
    MainProbeLogic probe;
    screens.screens->registry[eUI_MainProbe] = &probe;
    // The cached logics are dropped after the probe screen is registered, so that the next lookup
    // finds this one.
    LogicInstanceCaches::ResetCaches();
    LogCapture log;
    Main().EnterMainCity(true, true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "当前探索地图保存的坐标位置不对！ID=3005"));
    const auto returns = Sent<Msg_C_S_ReturnMainCity>();
    ASSERT_EQ(returns.size(), 1u) << "request 53, as stuck";
    EXPECT_TRUE(returns[0]->bStuck);
    EXPECT_FALSE(returns[0]->bDie || returns[0]->bUseSilver || returns[0]->bAds);
    EXPECT_TRUE(role->m_bIsFlyMap);
    EXPECT_EQ(Hub().CurMapID(), 3001) << "the return replaces the entry";
    // No scene was chosen either, so nothing begins to load next to the return request.
    EXPECT_EQ(Main().NewSceneID(), 0u);
}

TEST_F(GameMainEnterTest, MissingOrWrongRowsAreLogged) {
    struct Case {
        std::int64_t map;
        const char* error;
    };
    // 4040 has no row, 3001 is entered with a saved position at the origin, and 2001 is a fight
    // map. Unlike the generated map 3005, map 3001 is still made current after the error about its
    // position.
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
    GameState::GetInstance().SetCurMapID(4040);
    LogCapture log;
    Main().EnterFightMap(4041);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not find fightmap:4041"));
}

TEST_F(GameMainEnterTest, TheVerifiedFightsReportCarriesTheRolesPosition) {
    const auto role = Role();
    // The qualified call runs the base class's version, whatever CMainRole may override. The three
    // coordinates differ, so the report shows which of them it carries.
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
    // The logs are already collected, and the clean-up runs before the assert, because a failed
    // assert leaves the test at once.
    fight.ClearData();
    DoneBattleNet::ResetInstance();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->strInfo, stage::NullableString("InitFightRandMod Fail LoadCount:1"));
    EXPECT_FLOAT_EQ(logs[0]->fPosX, 6.5f);
    // fPosY carries the height 1.25 and not the z of 9.
    EXPECT_FLOAT_EQ(logs[0]->fPosY, 1.25f);
}

}  // namespace
