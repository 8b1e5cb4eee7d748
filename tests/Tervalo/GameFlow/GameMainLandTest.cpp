// The land change: the scene and map records with the cache rules, the
// flight inside the current scene, the cameras and the zoom by map kind,
// the refused changes, the after-load step with request 47,
// the relogin to the same map, the end-of-fight cut-scenes and the tiles
// of the server's flight.

#include <algorithm>
#include <filesystem>
#include <string>

#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Scene/Scene.h"
#include "Stage/render/LightSource.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Camera/CameraZoom.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/World/WorldMapNet.h"
#include "tests/Tervalo/GameFlow/LandChangeTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using landtest::LandFixture;
using landtest::Kind;
using stage::LogCapture;
using stage::LogLevel;

// Each test starts with four maps tied to scenes: map 1001 to scene 1 (city), 2001 to scene 2
// (fight), 3001 to scene 3 and 3002 to scene 4 (both exploration). Map ids and scene ids are
// separate numbers, so the calls below pass both and the records are checked for both.
class GameMainLandTest : public LandFixture {
protected:
    void SetUp() override {
        LandFixture::SetUp();
        Map(1001, 1, Kind::City, 12.5f, 8.0f);
        Map(2001, 2, Kind::Fight, 3.0f, 4.0f);
        Map(3001, 3, Kind::Explore, 5.0f, 6.0f);
        Map(3002, 4, Kind::Explore);
        Scene(1, "city");
        Scene(2, "fight");
        Scene(3, "wood");
        Scene(4, "cave");
    }
    // A direct change to the map's scene.
    bool Change(std::int32_t nMap, std::uint32_t uScene) {
        // The scene comes before the position and the map id near the end. The seventh argument is
        // true here, and with it the table test can chain changes while the state is still
        // eLoading; the same kind of change with false there is refused in
        // AChangeWhileTheWorldLoadsIsIgnored.
        return Main().ChangeLand(uScene, 1.0f, 2.0f, 0.0f, 0, false, true, false, nMap, 0, 0.0f);
    }
    // One static entity waiting in its kind's cache.
    void CacheOneStatic() {
        // The cache time is set before the entity is deleted, so the deletion parks the entity
        // instead of destroying it. The value 5 also serves as a marker: a change that sets the
        // cache times replaces it.
        EntityManager::SetGlobalCacheTime(eStaticEntity, 5.0f);
        const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
        Deliver();
        EntityManager::DeleteEntity(h, true);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(statics->GetCacheNums(), 1u);
    }
    static bool Zoom() { return CameraZoom::getSingleton().Enabled(); }
};

TEST_F(GameMainLandTest, TheRecordsAndCachesFollowTheMapKinds) {
    struct Step {
        std::int32_t map;
        std::uint32_t scene;
        std::uint32_t oldScene;
        std::uint32_t oldMap;
        bool cleared;
        float staticCache;
    };
    // The first change records old = new; exploration to exploration clears
    // every cached entity (the cache names each one it drops), exploration
    // to the city does not.
    const Step steps[] = {
        {3001, 3, 3, 3001, false, 180.0f},
        {3002, 4, 3, 3001, true, 180.0f},
        {1001, 1, 4, 3002, false, 0.0f},
        {3001, 3, 1, 1001, false, 180.0f},
    };
    CacheOneStatic();
    // The steps depend on their order, because one GameMain runs through all of them: the old pair
    // of a step is the new pair of the step before. Step two expects 3 and 3001 since step one
    // entered them.
    for (const Step& s : steps) {
        LogCapture log;
        // False does not tell a started load from a refused change, as both return it. The state
        // and the scene record read next make the difference.
        EXPECT_FALSE(Change(s.map, s.scene)) << "a load started";
        EXPECT_EQ(Main().GetGameState(), GameMain::eLoading);
        EXPECT_EQ(Main().NewSceneID(), s.scene);
        EXPECT_EQ(Main().OldSceneID(), s.oldScene) << s.map;
        EXPECT_EQ(Main().OldMapID(), s.oldMap) << s.map;
        // A fresh capture for each step ties the forced-deletion message to that step. The one
        // static cached above survives the first step and is dropped by the second, from 3001 to
        // 3002.
        EXPECT_EQ(log.Contains(LogLevel::Error, "强制删除"), s.cleared) << s.map;
        // Exploration maps set the static cache to 180 and the city sets it to 0, so the 5 from
        // the helper is gone after the first step.
        EXPECT_EQ(statics->GetGlobalCacheTime(), s.staticCache) << s.map;
    }
}

TEST_F(GameMainLandTest, AFlightInsideTheCurrentSceneMovesTheRoleWithoutALoad) {
    StandInScene(3);
    const auto role = Role(1.0f, 2.0f);
    // A load would turn this into eLoading, so finding eProbe at the end proves that the flights
    // stayed in the scene.
    Main().SetGameState(GameMain::eProbe);
    // The fields follow the argument order of ChangeLand, ground position first and height last,
    // while the expected vector is in x, y, z order.
    struct Case {
        float x, z, y;
        stage::Vector3 at;
    };
    // The cases build on each other's position. The first names the spot where the role already
    // stands, so its height of 7 is ignored; the third goes from (4, 0, 5) to (6, 3, 5).
    const Case cases[] = {
        {1.0f, 2.0f, 7.0f, {1.0f, 0.0f, 2.0f}},  // already there: nothing moves, not even the height
        {4.0f, 5.0f, 0.0f, {4.0f, 0.0f, 5.0f}},
        {6.0f, 5.0f, 3.0f, {6.0f, 3.0f, 5.0f}},  // a height: the 3D fly-to
    };
    for (const Case& c : cases) {
        // Scene 3 is the scene the role stands in, and true means that the change was finished on
        // the spot.
        EXPECT_TRUE(Main().ChangeLand(3, c.x, c.z, 0.0f, 0, false, false, false, 3001, 0, c.y));
        const stage::Vector3 pos = role->GetPos();
        EXPECT_FLOAT_EQ(pos.x, c.at.x);
        EXPECT_FLOAT_EQ(pos.y, c.at.y);
        EXPECT_FLOAT_EQ(pos.z, c.at.z);
    }
    EXPECT_EQ(Main().GetGameState(), GameMain::eProbe) << "no load";
    EXPECT_EQ(Main().NewSceneID(), 0u) << "no record";

    // The server's flight: tiles times 2 times the tile size.
    EXPECT_TRUE(Main().ChangeLandByMsg(3, 7, 9));
    // Tile 7 becomes 7 * 2 * 1 = 14 and tile 9 becomes 18, so the tile size is 1 here.
    EXPECT_FLOAT_EQ(role->GetPos().x, 14.0f);
    EXPECT_FLOAT_EQ(role->GetPos().z, 18.0f);
    // The server's path fills the change-land info even when the flight needs no load.
    EXPECT_EQ(Main().GetChangeLandInfo().m_uSceneID, 3u);
}

TEST_F(GameMainLandTest, ACameraForTheFightAndATopDownOneForA3DExploration) {
    const auto role = Role();
    // All layers start visible, so a hidden layer 19 later on can only come from a change.
    mainCamera->SetCullingMask(0xFFFFFFFFu);
    GameState::GetInstance().SetCurMapID(2001);
    Change(2001, 2);
    EXPECT_FALSE(mainCamera->Orthographic());
    EXPECT_TRUE(mainCamera->CullingMask() & GameMainCamera::kLayer19Bit);
    EXPECT_FALSE(roleCamera->Enabled());

    // The reset before each change: orthographic, layer 19 hidden.
    GameState::GetInstance().SetCurMapID(3001);
    // Coming from the fight, the city must undo the perspective view and switch the role camera
    // back on.
    Change(1001, 1);
    EXPECT_TRUE(mainCamera->Orthographic());
    EXPECT_FALSE(mainCamera->CullingMask() & GameMainCamera::kLayer19Bit);
    EXPECT_TRUE(roleCamera->Enabled());
    EXPECT_TRUE(Zoom());

    Change(3001, 3);
    EXPECT_TRUE(mainCamera->Orthographic());
    // The 3D exploration sets its own size of 10 and takes the view away from the role camera and
    // the zoom.
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 10.0f);
    EXPECT_TRUE(mainCamera->CullingMask() & GameMainCamera::kLayer19Bit);
    EXPECT_FALSE(roleCamera->Enabled());
    EXPECT_FALSE(Zoom());
    EXPECT_FLOAT_EQ(CreatureWorld::RotateInWorld, 0.0f);

    // A 2D exploration map keeps the reset camera and pitches the world.
    Map(3003, 3, Kind::ExploreEx);
    // A size other than 10 shows that the next change leaves it alone. Maps 3001 and 3003 share
    // scene 3, so the different result comes from the map's kind and not from its scene.
    mainCamera->SetOrthographicSize(4.0f);
    Change(3003, 3);
    EXPECT_FLOAT_EQ(mainCamera->OrthographicSize(), 4.0f);
    EXPECT_TRUE(roleCamera->Enabled());
    EXPECT_FLOAT_EQ(CreatureWorld::RotateInWorld, 60.0f);
    // The angle is static and would carry over into later tests.
    CreatureWorld::RotateInWorld = 0.0f;
}

TEST_F(GameMainLandTest, AChangeWhileTheWorldLoadsIsIgnored) {
    Main().SetGameState(GameMain::eLoading);
    EXPECT_FALSE(Main().ChangeLand(3, 1.0f, 2.0f, 0.0f, 0, false, false, false, 3001, 0, 0.0f));
    // Zero means that no change has been recorded yet; a refused one must leave it so.
    EXPECT_EQ(Main().NewSceneID(), 0u);
    // The city and a first entry pass.
    Main().ChangeLand(1, 1.0f, 2.0f, 0.0f, 0, false, false, false, 1001, 0, 0.0f);
    EXPECT_EQ(Main().NewSceneID(), 1u);
    // The sixth argument marks the first entry. It is the only difference from the refused call at
    // the top of this test.
    Main().ChangeLand(3, 1.0f, 2.0f, 0.0f, 0, true, false, false, 3001, 0, 0.0f);
    EXPECT_EQ(Main().NewSceneID(), 3u);
}

TEST_F(GameMainLandTest, ASceneWithoutARowChangesNothing) {
    // A valid change comes first so that there is a record to keep. Being the first one, it stores
    // scene 3 as both old and new.
    Change(3001, 3);
    // The valid change left the state at eLoading. Putting eProbe and a percentage of 0.5 in place
    // makes a reset by the refused change visible.
    Main().SetGameState(GameMain::eProbe);
    Main().SceneProcessInfo().fPercent = 0.5f;
    const auto role = Role(1.0f, 2.0f);
    CacheOneStatic();
    {
        LogCapture log;
        // Map 3001 has a row and scene 77 has none, so the map's row alone does not carry the
        // change.
        EXPECT_FALSE(Change(3001, 77));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not found scend ID :77"));
    }
    EXPECT_EQ(Main().GetGameState(), GameMain::eProbe);
    EXPECT_EQ(Main().NewSceneID(), 3u);
    EXPECT_EQ(Main().OldSceneID(), 3u);
    EXPECT_FLOAT_EQ(Main().SceneProcessInfo().fPercent, 0.5f);
    EXPECT_EQ(GameMain::MainPlayer(), role);
    EXPECT_FLOAT_EQ(role->GetPos().x, 1.0f);
    EXPECT_EQ(statics->GetCacheNums(), 1u) << "the caches are kept";
    EXPECT_EQ(statics->GetGlobalCacheTime(), 5.0f);

    // With the player manager emptied and replaced there is no main role, and the refusal logs the
    // message about an unconfigured scene id.
    GamePlayerMgr::GetInstance().CleanUp(false);
    GamePlayerMgr::ResetInstance();
    LogCapture log;
    EXPECT_FALSE(Change(3001, 77));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有配置的场景ID"));
}

TEST_F(GameMainLandTest, TheLoadedMapIsReportedWithRequest47) {
    // The load message takes its name from the row of scene 1, looked up by scene id and not by
    // map id 1001.
    SceneManager::GetInstance().GetMapData(1)->strName = "Lin'an";
    const auto role = Role();
    GameState::GetInstance().SetCurMapID(1001);
    Change(1001, 1);
    // The qualified call runs CBiology's own SetPos and skips any override in the role's class.
    // 12.5 and 0.25 are exact in binary, so their text can be compared exactly.
    role->CBiology::SetPos(stage::Vector3{12.5f, 0.25f, 8.0f});
    // Set by hand so that the callback has something to clear.
    role->m_bIsLoadingMap = true;
    LogCapture log;
    Main().SceneLoadedCallBack();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Lin'an地图加载完成"));
    EXPECT_FALSE(role->m_bIsLoadingMap);
    const auto sent = Sent<Msg_C_S_MapLoaded>();
    ASSERT_EQ(sent.size(), 1u);
    // The body against python3's json.
    const auto file = externaltool::TempPath("maploaded47");
    // Sent hands out pointers to const messages, while Body wants one it may change.
    externaltool::WriteFile(file, bodies::Body(*const_cast<Msg_C_S_MapLoaded*>(sent[0])));
    // The script joins key and value with +, which raises an error unless the value is a JSON
    // string, so the expected text also proves that numbers are sent as strings. Python keeps the
    // keys in the order of the file, so their order is checked too.
    const std::string decoded =
        externaltool::RunCommand(externaltool::Python() +
                                 " -c \"import json,sys; d=json.load(open(sys.argv[1])); "
                                 "print(' '.join(k + '=' + d[k] for k in d))\" \"" + file.string() + "\"")
            .out;
    std::filesystem::remove(file);
    EXPECT_EQ(decoded, "1MD=1001 2PX=12.5 3PY=0.25 4PZ=8\n");
}

TEST_F(GameMainLandTest, AMapWithoutARowSendsNoMapLoaded) {
    Role();
    GameState::GetInstance().SetCurMapID(4040);
    LogCapture log;
    // Map 4040 was not added by the fixture, so the lookup fails and the request is dropped with
    // an error.
    WorldMapNet::SendMapLoaded(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No Find The WorldMapCfgPair! MapID=4040"));
    EXPECT_TRUE(Sent<Msg_C_S_MapLoaded>().empty());
    // A fight map sends none either.
    GameState::GetInstance().SetCurMapID(2001);
    // Map 2001 does have a row; here the map's kind holds the request back.
    WorldMapNet::SendMapLoaded(false);
    EXPECT_TRUE(Sent<Msg_C_S_MapLoaded>().empty());
}

TEST_F(GameMainLandTest, ARelogToTheSameMapRunsTheAfterLoadStepsAtOnce) {
    Role();
    GameState::GetInstance().SetCurMapID(1001);
    LoginNet::GetInstance().IsReLogining(true);
    Main().ChangeLand(1, 1.0f, 2.0f, 0.0f, 0, false, true, false, 1001, 0, 0.0f);
    EXPECT_TRUE(Sent<Msg_C_S_MapLoaded>().empty()) << "not the same map";
    // Only the eighth argument differs from the call before. With it the after-load step runs
    // inside ChangeLand, without waiting for SceneLoadedCallBack, and the count of one covers both
    // calls.
    Main().ChangeLand(1, 1.0f, 2.0f, 0.0f, 0, false, true, true, 1001, 0, 0.0f);
    EXPECT_EQ(Sent<Msg_C_S_MapLoaded>().size(), 1u);
}

// The role's block of the current scene names its station.
TEST_F(GameMainLandTest, ARoleAtAReliveStationMovesToTheStationOfTheReliveQuestsCount) {
    Scene(1001, "city");
    StandInScene(1001);
    ASSERT_NE(SceneManager::GetInstance().GetCurScene(), nullptr);
    // One row goes into two dictionaries because it is found in two ways: by the block name under
    // the role, and by the id that the quest count gives. The second coordinate of the relive
    // position is the world's z, so (7, 9) becomes x 7 and z 9.
    auto Station = [this](std::int32_t id, const std::string& block, std::int32_t nMap, float x, float y) {
        auto row = std::make_shared<CStationPair>();
        row->m_nID = id;
        row->m_strBlockName = block;
        row->m_nMapID = nMap;
        row->m_vecRelivePos = stage::Vector3{x, y, 0.0f};
        stations->m_dic.Set(id, row);
        stations->m_dicName.Set(block, row);
    };
    Station(1, "gate", 1001, 1.0f, 1.0f);
    Station(2, "market", 1001, 7.0f, 9.0f);
    Station(17, "temple", 1001, 0.0f, 0.0f);
    const auto role = Role(3.0f, 3.0f);
    GameState::GetInstance().SetCurMapID(1001);
    struct Case {
        const char* block;
        std::int32_t count;
        stage::Vector3 at;
    };
    // The relive quest's count picks the station, at least the first;
    // another station stays where it is.
    const Case cases[] = {
        {"temple", 2, {7.0f, 10.0f, 9.0f}},
        {"temple", 0, {1.0f, 10.0f, 1.0f}},
        {"market", 1, {3.0f, 0.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        // The position is put back each time, as the case before may have moved the role.
        role->CBiology::SetPos(stage::Vector3{3.0f, 0.0f, 3.0f});
        SceneManager::GetInstance().GetCurScene()->CurSceneBlockName = c.block;
        role->GetCharInfo().m_otherinfo->m_Data_Quest[static_cast<std::size_t>(
            CommonXML::Instance().m_nReliveQuestID)] = c.count;
        // The move happens within this call, so the position can be read right after it.
        WorldMapNet::SendMapLoaded(false);
        const stage::Vector3 pos = role->GetPos();
        EXPECT_FLOAT_EQ(pos.x, c.at.x) << c.block << c.count;
        EXPECT_FLOAT_EQ(pos.y, c.at.y) << c.block << c.count;
        EXPECT_FLOAT_EQ(pos.z, c.at.z) << c.block << c.count;
    }
}

TEST_F(GameMainLandTest, TheMainLightTurnsWhiteOverScreensAndComesBack) {
    stage::SceneNode* node = stage::World::GetInstance().CreateNode("GameMainLight");
    GlobleConfig::s_MainLight = stage::ComponentRef(node->AddComponent<stage::LightSource>());
    StandInScene(1);
    GameState::GetInstance().SetCurMapID(1001);
    stage::SceneLook& look = stage::SceneLook::GetInstance();
    // The colour differs from white in its first three channels, so a missing restore shows.
    look.ambientLight = stage::Colour{0.3f, 0.2f, 0.1f, 1.0f};
    GameData::GetInstance().SetMainLight(true);
    EXPECT_FLOAT_EQ(look.ambientLight.r, 1.0f);
    // The second call must not save again: it would store the white already set, and switching off
    // would then bring back 1.0 instead of 0.3.
    GameData::GetInstance().SetMainLight(true);
    GameData::GetInstance().SetMainLight(false);
    EXPECT_FLOAT_EQ(look.ambientLight.r, 0.3f) << "the first saved colour";
    // The light reference is static, so it is cleared before later tests can see this node.
    GlobleConfig::s_MainLight = {};
}

}  // namespace
