/*
 * Answers the state machine by forwarding its calls to the live singletons for logic, players,
 * creatures and scenes, and keeps no state of its own. Questions about the main role start from
 * GamePlayerMgr's master and fall back to false, the origin or no action when there is none. Calls
 * not overridden here, such as CleanMainRole and ClearMainRole, keep the base's empty bodies.
 */
#include "Tervalo/GameFlow/GameMainHubHost.h"

#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/GameSceneItemMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Utilites/Core/HostSlot.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/LoadingMapLogic.h"

void GameMainHubHost::SwitchGameStateUI(int state, bool bSwitch) {
    GameLogicManager::GetInstance().SwitchGameStateUI(state, bSwitch);
}

// The registry counts as present once the logic manager has a UI logic object.
bool GameMainHubHost::HasAllUIDefines() { return GameLogicManager::GetInstance().UILogic() != nullptr; }

void GameMainHubHost::LogicCommonUpdate(float fTime, float fDTime) { LogicCommon::Instance().Update(fTime, fDTime); }

void GameMainHubHost::CheckShowDownloadFailed() { LogicCommon::Instance().CheckShowDownloadFailed(); }

void GameMainHubHost::SetLoadingInfo(const std::string& strInfo, float fPercent) {
    // While the map-loading screen does not exist, the progress is dropped and not kept for later.
    if (LoadingMapLogic* loading = LoadingMapLogic::GetInstance()) loading->SetLoadingInfo(strInfo, fPercent);
}

bool GameMainHubHost::HasMainRole() { return GamePlayerMgr::GetInstance().GetMaster() != nullptr; }

bool GameMainHubHost::IsMainRoleDied() {
    // The local shared pointer keeps the role alive until the call ends, even if the manager lets
    // go of it meanwhile.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->IsDied();
}

stage::Vector3 GameMainHubHost::MainRolePosition() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The origin also stands for "no role", so a caller that must tell the two apart has to ask
    // HasMainRole.
    return role ? role->GetPos() : stage::Vector3(0.0f);
}

void GameMainHubHost::CheckOpenUIRequire(int uiType) {
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->CheckOpenUIRequire(uiType);
}

bool GameMainHubHost::IsInTHouseMap() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->IsInTHouseMap();
}

// The state switch asks with false, the role's "current map" (map 0).
bool GameMainHubHost::IsPetMap(bool /*bCheck*/) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->IsPetMap(0);
}

// Steps one manager per call; the order between the managers is the caller's. SceneItem goes
// through a static function, so no instance is fetched for it. A value outside the enum does
// nothing.
void GameMainHubHost::UpdateWorldManager(WorldManager which, float fTime, float fDTime) {
    switch (which) {
        case WorldManager::Monster: GameMonsterMgr::GetInstance().Update(fTime, fDTime); break;
        case WorldManager::OtherPlayer: GamePlayerMgr::GetInstance().Update(fTime, fDTime); break;
        case WorldManager::GroundItem: GameItemMgr::GetInstance().Update(fTime, fDTime); break;
        case WorldManager::Hero: GameHeroMgr::Instance().Update(fTime, fDTime); break;
        case WorldManager::SceneItem: GameSceneItemMgr::Update(fTime, fDTime); break;
        case WorldManager::Pet: GamePetMgr::GetInstance().Update(fTime, fDTime); break;
        case WorldManager::Npc: GameNpcMgr::GetInstance().Update(fTime, fDTime); break;
        case WorldManager::GrowPlot: GameGrowMgr::GetInstance().Update(fTime, fDTime); break;
        default: break;
    }
}

void GameMainHubHost::CleanBiologyManager(bool bNative) { GameMain::GetInstance().CleanBiologyManager(bNative); }

bool GameMainHubHost::IsSceneLoaded() { return SceneManager::GetInstance().IsLoaded(); }

void GameMainHubHost::UpdateCurSceneBlockName(const stage::Vector3& pos) {
    SceneManager::GetInstance().UpdateCurSceneBlockName(pos);
}

void GameMainHubHost::UnloadScene() {
    SceneManager& scenes = SceneManager::GetInstance();
    // The unload comes first, so the scene info is cleared only after the scene has been taken
    // down.
    scenes.UnloadScene();
    scenes.ClearSceneInfo();
}
