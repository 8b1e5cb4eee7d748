/*
 * Passes each cut scene request on to the live game object that can carry it out, and keeps no
 * state of its own. The main role, the running fight and the result screen are looked up anew on
 * each call, so a change of role or fight between calls needs no notice here. When one of them is
 * absent, the request is dropped or the query answers false or null.
 */
#include "TervaloEx/CutScene/GameCutSceneHost.h"

#include "Tervalo/Battle/DoneBattleLogic.h"

#include "Fight/Fight.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Tervalo/Creatures/CreatureEnums.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"

namespace {

// Null when no fight is running; both clock methods test for it.
Fight* RunningFight() { return GameState::GetInstance().RunningFight(); }

}  // namespace

bool GameCutSceneHost::HasMainRole() { return GameMain::MainPlayer() != nullptr; }

Entity* GameCutSceneHost::MainRoleEntity() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    // The shared pointer to the role is released on return, so the caller gets a plain pointer it
    // does not own and should fetch again rather than keep.
    return role != nullptr ? role->GetEntity().get() : nullptr;
}

std::vector<std::string>* GameCutSceneHost::PlayedCutScenes() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    if (role == nullptr) return nullptr;
    OtherDataInfo* other = role->GetCharInfo().m_otherinfo;
    // This is the address of the role's own list, not a copy: what a caller adds is seen by
    // everything else that reads m_TLPlayedAnims.
    return other != nullptr ? &other->m_TLPlayedAnims : nullptr;
}

void GameCutSceneHost::SetMainRoleCanMove(bool bCanMove) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->CanMove = bCanMove;
}

void GameCutSceneHost::SetMainRoleRefViewModel(bool bRefresh) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->m_bIsRefViewModel = bRefresh;
}

void GameCutSceneHost::MainRoleMoveToPos(float x, float z) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer())
        role->MoveToPos(x, z, eCM_auto, -1, nullptr, false);
}

void GameCutSceneHost::SetMainRoleRot(const stage::Rotation& rot) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->SetRot(rot);
}

void GameCutSceneHost::FightStartPause(bool bHero) {
    if (Fight* fight = RunningFight()) fight->StartPause(bHero);
}

void GameCutSceneHost::FightResetTimeManger(bool bHero) {
    if (Fight* fight = RunningFight()) fight->ResetTimeManger(bHero);
}

void GameCutSceneHost::CheckRequire(int requireType, int target, int count) {
    // The number is cast without a range check, so the caller must pass a valid eRequirement_Type
    // value.
    GameQuestMgr::GetInstance().CheckRequire(static_cast<eRequirement_Type>(requireType), target, count);
}

void GameCutSceneHost::OnDoneBattle() {
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->OnDoneBattle();
}
