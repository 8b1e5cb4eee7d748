// The world's creature hosts, the creature world's slots that the game flow
// owns and the map-state records' slots.

#include <cstdint>
#include <memory>

#include "Fight/Fight.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameNpcHost.h"
#include "Tervalo/GameFlow/GamePetHost.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/GameFlow/GameStateHost.h"
#include "Tervalo/GameFlow/GameLiveSkillHost.h"
#include "Tervalo/GameFlow/GameWorldCreatureHost.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/MapStateSeams.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Tervalo/GameFlow/GameNpcMgrHost.h"
#include "Tervalo/Story/MapPlotMgr.h"

void GameServices::InstallWorldHosts() {
    CNpc::SetHost(std::make_shared<GameNpcHost>());
    CPet::SetHost(std::make_shared<GamePetHost>());
    StateHost::Set(std::make_shared<GameStateHost>());
    HostSlot<WorldCreatureHost>::Set(std::make_shared<GameWorldCreatureHost>());
    LiveSkillHost::SetHost(std::make_shared<GameLiveSkillHost>());
    LiveSkillNet::InstallReplies();
    NpcMgrHostSlot::Set(std::make_shared<GameNpcMgrHost>());
    // The won map plot closes when the game screens come back.
    GameLogicManager::GetInstance().Steps().Install(GameStateSteps::Step::ShowMapPlot, [] {
        MapPlotMgr& plots = MapPlotMgr::GetInstance();
        if (plots.IsNeedShowMapPlot()) plots.ShowOutPlot();
    });

    CreatureWorld& slots = CreatureWorld::Slots();
    // The side's time line of the running fight goes on, and its queue and
    // the hub drop the element just played.
    slots.resetTimeManger = [](bool bHero) { GameLogicManager::GetInstance().ResetTimeManger(bHero); };
    // The pointer manager's target follows the main role's.
    GamePointMgr::InstallWorldSlots();
    slots.isBlockInBlockSpace = [](std::int32_t x, std::int32_t z) {
        return SceneManager::GetInstance().IsBlockInBlockSpace(x, z);
    };

    MapStateSeamSlots& map = MapStateSeams::Slots();
    map.curStationID = [] {
        const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
        return role ? role->GetCurStationID() : 0;
    };
    map.curAdjustSceneInfo = []() -> const CAdjustSceneInfo* {
        return &GameLogicManager::GetInstance().CurAdjustSceneInfo();
    };
    // The exploration HUD (while shown) takes the new percentage; its
    // full-exploration check runs whether shown or not; the minimap hides a
    // done point's marker.
    map.refreshExplore = [](float fExplore) {
        MainProbeLogic* probe = MainProbeLogic::GetInstance();
        if (probe && probe->IsShow()) probe->Refeash_Explore(outside::ToInt32(fExplore, "map exploration percentage"));
    };
    map.checkFullExplore = [](std::uint16_t nMapID) {
        if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->CheckFullExplore(nMapID);
    };
    map.processMapPoint = [](std::int32_t nID) {
        if (BigMinimapLogic* minimap = BigMinimapLogic::GetInstance()) minimap->ProcessMapPoint(nID);
    };
}
