/*
 * Answers the players' questions about the pointer's pick, the kind of map and the custom skills
 * from the managers that hold them. Missing data gets an answer of its own: an empty optional
 * without a pick, and map type 0 without a scene row.
 */
#include "Tervalo/GameFlow/GamePlayerHost.h"

#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"

std::optional<PlayerHost::RayCheck> GamePlayerHost::GetRayCheckResult() {
    const GameMain::PickResult* pick = GameMain::GetInstance().GetRayCheckResult();
    if (pick == nullptr) return std::nullopt;
    // Copies the values out of GameMain's result, so the caller holds no pointer into it.
    return RayCheck{pick->CurPickPos, pick->bPickTerrain, pick->bPickCreature};
}

bool GamePlayerHost::IsFightMap() { return GameLogicManager::GetInstance().MapShowType() == eMapType_Fight; }

bool GamePlayerHost::IsCustomSkill(std::int64_t skillId) {
    return GameCustomSkillMgr::GetInstance().IsCustomSkill(skillId);
}

std::optional<std::int32_t> GamePlayerHost::CustomSkillIcon(std::int64_t skillId) {
    return GameCustomSkillMgr::GetInstance().GetCustomSkillIcon(skillId);
}

std::uint32_t GamePlayerHost::CurrentMapType() {
    const SceneManager& scenes = SceneManager::GetInstance();
    const std::shared_ptr<SceneData> row = scenes.GetMapData(scenes.GetCurSceneID());
    // A row whose uType is 0 looks the same to the caller as no row.
    return row ? row->uType : 0;
}
