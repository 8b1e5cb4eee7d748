/*
 * Builds the world a land change runs in from rows a test writes itself. SetUp puts empty tables
 * behind the singletons and the CSV manager and keeps shared pointers to the same objects, so a
 * row added later through Map or Scene is seen by the running code without a reload. Role and
 * StandInScene then place the player, and Sent looks at what the code under test has queued. Since
 * this state is held in statics and singletons, Reset runs before and after a test, and the
 * helpers work only between SetUp and TearDown.
 */
#pragma once
// The land change and the map entering in a test: world-map, scene, station
// and map-point rows, the scene manager's rows, the main and main-role
// cameras and the main role with its data blocks. The land change calls
// the real owners; requests reach the message queue, where a test reads
// them.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/SceneLook.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_MapLoaded.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMap.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Creatures/CreatureTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace landtest {

using Log = std::vector<std::string>;

// Map kinds by their m_nFightBack code and type text.
enum class Kind { City, Explore, ExploreEx, Build, Fight };

// The fixture borrows the creature fixture's world and models, so the base SetUp comes first and
// the base TearDown last.
class LandFixture : public crttest::CreatureTest {
protected:
    static constexpr std::uint32_t kRoleModel = 301;

    // Order matters here: Reset clears the table statics and singletons, so it has to run before
    // the tables, callbacks and data blocks below are installed, or it would wipe them again.
    void SetUp() override {
        CreatureTest::SetUp();
        Reset();
        CWorldMapCfgTable::LoadEnumType();
        // The model that Role() gives the main role; its single template node is the root.
        DynModel(kRoleModel, "[]", R"([{"name": "Root_node"}])");
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        DataBlockFactoryManager::ResetInstance();
        // Registered on the factory just reset, and before a test can call Role(), because the
        // main role is built with these data blocks.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        CWorldMapCfgTable::m_instance = maps = std::make_shared<CWorldMapCfgTable>();
        CSceneMapPointTable::m_instance = points = std::make_shared<CSceneMapPointTable>();
        CStationTable::m_instance = stations = std::make_shared<CStationTable>();
        CWorldMapAreaCfgTable::m_instance = areas = std::make_shared<CWorldMapAreaCfgTable>();
        scenes = std::make_shared<SceneInfo>();
        // The creator hands back the fixture's own table instead of a new one, so rows that
        // Scene() adds later show up in the CSV manager's table too. The captured copy of the
        // pointer also keeps the table alive on the manager's side.
        CsvManager::GetInstance().AddCSVCreate(SceneInfo::kTableNumber, [t = scenes] { return t; }, "csv/Scene");
        CsvManager::GetInstance().GetOrCreateGetCsv(SceneInfo::kTableNumber);
        stage::World& world = stage::World::GetInstance();
        // The nodes are made by the world and the fixture keeps plain pointers to their camera
        // components, so these must not be used once the world has gone.
        mainCamera = world.CreateNode("GameMainCamera")->AddComponent<stage::CameraView>();
        roleCamera = world.CreateNode("GameMainCamera_Role")->AddComponent<stage::CameraView>();
        GameData::GetInstance().InitData();
        // The hub stands from start-up, as in the game: its making resets the
        // map's points, which the world's replies fill.
        GameLogicManager::GetInstance();
        // The features' state-machine rows reach the real hub.
        GameMain::FillTransitions();
        GameMain::InstallWorldRows();
    }
    // The main role is destroyed while its manager and the other singletons still stand; Reset
    // then drops them, and the creature fixture goes last.
    void TearDown() override {
        if (const auto role = GamePlayerMgr::GetInstance().GetMaster()) role->Destroy();
        GamePlayerMgr::GetInstance().CleanUp(false);
        Reset();
        CreatureTest::TearDown();
    }
    // Used from both SetUp and TearDown, so a test neither inherits state from an earlier one nor
    // leaves its own behind. A singleton or table that a land change newly touches needs a line
    // here too.
    static void Reset() {
        GamePlayerMgr::ResetInstance();
        GameMain::ResetInstance();
        GameLogicManager::ResetInstance();
        SceneManager::ResetInstance();
        CsvManager::ResetInstance();
        GameData::ResetInstance();
        CWorldMapCfgTable::ResetStatics();
        CSceneMapPointTable::ResetStatics();
        CStationTable::ResetStatics();
        CWorldMapAreaCfgTable::ResetStatics();
        CommonXML::ResetInstance();
        CutSceneMgr::ResetInstance();
        UIUpdate::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        DataBlockFactoryManager::ResetInstance();
        GlobleConfig::ResetToDefaults();
        stage::SceneLook::ResetInstance();
    }

    static GameMain& Main() { return GameMain::GetInstance(); }
    static GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }

    // Adds a world-map row whose kind is told by the fight-back code with the type text: 0 is a
    // city, 1 exploration, -2 the extended exploration and -1 a build map, the last three sharing
    // one text. A fight map keeps the default code and has its three title values set to 1
    // instead.
    std::shared_ptr<CWorldMapCfgPair> Map(std::int32_t id, std::int32_t scene, Kind kind, float bx = 0.0f,
                                          float by = 0.0f) {
        auto row = std::make_shared<CWorldMapCfgPair>();
        row->m_nMapId = id;
        row->m_nSceneID = scene;
        row->m_fBronPointX = bx;
        row->m_fBronPointY = by;
        switch (kind) {
            case Kind::City: row->m_nFightBack = 0; row->m_strMapType = "ZhuCheng"; break;
            case Kind::Explore: row->m_nFightBack = 1; row->m_strMapType = "TanSuo"; break;
            case Kind::ExploreEx: row->m_nFightBack = -2; row->m_strMapType = "TanSuo"; break;
            case Kind::Build: row->m_nFightBack = -1; row->m_strMapType = "TanSuo"; break;
            case Kind::Fight:
                row->m_fTitleCol = row->m_fTitleRow = row->m_fFightTitleSize = 1.0f;
                row->m_strMapType = "ZhanDou";
                break;
        }
        // The row goes into both the dictionary and the list, as code may look it up by number or
        // walk the list. Using an id twice would leave both rows in the list.
        maps->m_dic.Set(id, row);
        maps->m_lst.push_back(row);
        return row;
    }
    // A scene row of the scene manager and of table 90.
    std::shared_ptr<SceneData> Scene(std::uint32_t id, const std::string& name, bool bAuto = false) {
        auto row = std::make_shared<SceneData>();
        row->nMapID = id;
        row->strName = name;
        row->m_bAutoGenerateMap = bAuto;
        row->iSize_H = 20;
        // The scene manager and the table receive the same row object, so a test that changes the
        // returned row changes it for both.
        SceneManager::GetInstance().FillSceneData(row);
        scenes->m_dic.Set(id, row);
        scenes->m_lst.push_back(row);
        return row;
    }
    // Makes the scene the scene manager's current one.
    static void StandInScene(std::uint32_t id) {
        SceneManager& mgr = SceneManager::GetInstance();
        mgr.GoScene(id, std::make_shared<LoadProcessInfo>(), 0);
        // One update of zero length follows the request, so the change of scene needs no frames of
        // the world.
        mgr.SingletonUpdate(0.0f, 0.0f);
    }
    // The main role with its data blocks, at (x, z).
    std::shared_ptr<CMainRole> Role(float x = 0.0f, float z = 0.0f) {
        auto role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        role->m_ent = Shared(Make(kRoleModel));
        // The qualified call runs the base class's SetPos and passes by any override further down,
        // so placing the role sets off nothing that a derived version might add.
        role->CBiology::SetPos(stage::Vector3{x, 0.0f, z});
        return role;
    }
    // Writes just the position stored in the role's base data; where the role stands in the world
    // stays as Role() put it.
    static void SavedPos(CMainRole& role, float x, float z) {
        role.GetCharInfo().m_baseinfo->m_vecPos = stage::Vector3{x, 0.0f, z};
    }

    // The queued requests of a kind.
    template <class M>
    static std::vector<const M*> Sent() {
        return msgtest::Queued<M>();
    }

    // The same objects as the installed table instances, so a test can add rows through these
    // members directly.
    std::shared_ptr<CWorldMapCfgTable> maps;
    std::shared_ptr<CSceneMapPointTable> points;
    std::shared_ptr<CStationTable> stations;
    std::shared_ptr<CWorldMapAreaCfgTable> areas;
    std::shared_ptr<SceneInfo> scenes;
    stage::CameraView* mainCamera = nullptr;
    stage::CameraView* roleCamera = nullptr;
};

}  // namespace landtest
