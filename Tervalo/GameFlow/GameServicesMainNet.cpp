// The game's answers to the player-state pushes, each filled by its owner:
// the main role is the player manager's master, seen through
// MainRoleNetRole; a worn piece and its hero's recompute come from the
// roster; the gain tip is the items'; the battle-result and ten-draw screens
// say whether they wait; a pushed visit refreshes the town HUD.

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/MainRole/MainRoleNetRole.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/World/GameMainLogic.h"

void GameServices::InstallMainNetAnswers() {
    MainRoleNetRole::FillMainNetRows();
    GameHeroMgr::FillMainNetRows();
    ItemLogicCommon::FillMainNetRows();
    DoneBattleLogic::FillMainNetRows();
    TenConSkillLogic::FillMainNetRows();
    GameMainLogic::FillMainNetRows();
}
