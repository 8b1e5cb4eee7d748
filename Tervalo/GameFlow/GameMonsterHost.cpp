/*
 * Connects the monsters to the running fight, the fight managers, the logic hub, the network and
 * the HUD. Most answers are a single forwarded call and no state is kept here, so each reply
 * reflects its manager at that moment. The exceptions turn a missing screen, pet or scene into a
 * harmless reply, convert ids and pointers to the type the receiver takes, or choose the pet's
 * reaction to what its fighter does.
 */
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/GameFlow/GameMonsterHost.h"

#include "Tervalo/Battle/DoneBattleLogic.h"

#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "Utilites/Core/HostSlot.h"

// Static, so the fight can be asked for without a host object; null has to be expected, as no
// fight may be running.
Fight* GameMonsterHost::Running() { return GameState::GetInstance().RunningFight(); }

bool GameMonsterHost::IsCartFight() { return CartData::GetInstance().IsCartFight(); }

bool GameMonsterHost::IsTournFight() { return TournData::Instance().IsTournFight(); }

bool GameMonsterHost::IsCanServerFight() { return ServerFightMgrEx::Instance().IsCanServerFight(); }

void GameMonsterHost::CheckStartFightTime(std::uint64_t uId) { GameMain::GetInstance().CheckStartFightTime(uId); }

void GameMonsterHost::AddDieHero(std::int64_t heroId) { ServerFightMgrEx::Instance().AddDieHero(heroId); }

bool GameMonsterHost::IsBeFight() { return ArenaFightMgr::Instance().IsBeFight(); }

bool GameMonsterHost::ArenaCheckNextAttack(std::int32_t nAttackerPos, std::int32_t nTargetPos) {
    return ArenaFightMgr::Instance().CheckNextAttack(nAttackerPos, nTargetPos);
}

// The same question as the arena's above, put to the other manager; the caller chooses which of
// the two applies.
bool GameMonsterHost::ServerFightCheckNextAttack(std::int32_t nAttackerPos, std::int32_t nTargetPos) {
    return ServerFightMgrEx::Instance().CheckNextAttack(nAttackerPos, nTargetPos);
}

bool GameMonsterHost::NeedFightVersify() { return FightVerifyMgr::Instance().NeedFightVersify(); }

void GameMonsterHost::AddVerifyMonster(CMonster& monster, bool bRed) { FightVerifyMgr::Instance().AddMonster(&monster, bRed); }

void GameMonsterHost::CallBackByCountDown() { GameLogicManager::GetInstance().CallBackByCountDown(); }

void GameMonsterHost::SetMapPointID(std::int32_t nMapPointID, std::int32_t nBossID, std::int32_t nCountLimit,
                                    float x, float z) {
    GameLogicManager::GetInstance().SetMapPointID(nMapPointID, nBossID, nCountLimit, x, z);
}

// The table rules' spawn of the point with no running index, timed, not
// forced.
std::optional<SceneItemPoint> GameMonsterHost::CreateBiology(std::int32_t nMapPointID, std::int32_t nMapID) {
    // The spawn reports through this out parameter. It starts empty, so a spawn that fills in
    // nothing reaches the caller as an empty optional.
    std::optional<SceneItemPoint> point;
    TableCommonWorld::CreateBiology(nMapPointID, nMapID, 0, point, true, false);
    return point;
}

// Checked against the hub's points: only a point new to the map goes out.
void GameMonsterHost::ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t nCount) {
    LogicCommonNet::ReqSaveMapElement(points, nCount, true);
}

void GameMonsterHost::CreateMonster(std::int32_t nMonsterID, float x, float y, float fAngle) {
    GameMain::GetInstance().CreateMonster(nMonsterID, x, y, fAngle);
}

void GameMonsterHost::SetMonsterCamp(std::int32_t nID) { GameMain::GetInstance().SetMonsterCamp(nID); }

// The camp set through SetMonsterCamp is asked back under another name, FBMonsterID.
std::int32_t GameMonsterHost::GetMonsterCamp() { return GameMain::GetInstance().FBMonsterID(); }

bool GameMonsterHost::IsCustomSkill(std::int64_t skillId) {
    return GameCustomSkillMgr::GetInstance().IsCustomSkill(skillId);
}

std::optional<std::int32_t> GameMonsterHost::CustomSkillIcon(std::int64_t skillId) {
    return GameCustomSkillMgr::GetInstance().GetCustomSkillIcon(skillId);
}

bool GameMonsterHost::Is2DMap() {
    const SceneManager& scenes = SceneManager::GetInstance();
    const std::shared_ptr<SceneData> data = scenes.GetMapData(scenes.GetCurSceneID());
    // A current scene without map data counts as not 2D; the test comes first because the data is
    // dereferenced.
    return data != nullptr && SceneInfo::Is2DMap(*data);
}

void GameMonsterHost::AddHitOutline(float fTime, CMonster& fighter) {
    // The fighter must already be owned by a shared_ptr, or shared_from_this throws; a CMonster on
    // the stack cannot be passed.
    GamePointMgr::GetInstance().AddElement_HTHL(fTime, fighter.shared_from_this());
}

void GameMonsterHost::ShowBattleAnim(const stage::Vector3& uiPos) {
    // Without the HUD the animation is simply dropped and the fight is not held up here.
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->ShowBattleAnim(true, uiPos.x, uiPos.y, uiPos.z);
}

void GameMonsterHost::ReqUpdateMonster(const std::vector<std::int32_t>& mapPoints) {
    // The request takes 64-bit ids, so the points are copied into a wider vector; order and
    // duplicates are kept, and an empty list is still sent on.
    LogicCommonNet::ReqUpdateMonster(std::vector<std::int64_t>(mapPoints.begin(), mapPoints.end()));
}

void GameMonsterHost::FighterPet(std::int64_t petId, CMonster& fighter, PetAction action) {
    // The signed id is reinterpreted as unsigned for the lookup: 7 stays 7, while -1 becomes
    // 18446744073709551615. A fighter whose pet is not found is passed over without an error.
    const std::shared_ptr<CPet> pet = GamePetMgr::GetInstance().Get(static_cast<std::uint64_t>(petId));
    if (!pet) return;
    switch (action) {
        case PetAction::Follow:
            // shared_from_this gives a pointer to the base that declares it, so it is cast back.
            // The cast is sound because the argument is a CMonster, and the result shares
            // ownership with the fighter's other pointers.
            pet->StartSynMasterPos(std::static_pointer_cast<CMonster>(fighter.shared_from_this()));
            break;
        case PetAction::StopMove:
            pet->StopMove();
            break;
        case PetAction::Restore:
            pet->RestoreBattling(0.0f, 0.0f);
            break;
        case PetAction::Dead:
            // Die comes before OnDead, so the follow-up runs on a pet that has already been told
            // to die.
            pet->Die(true);
            pet->OnDead();
            break;
    }
}

bool GameMonsterHost::IsWaitServerResult() {
    const DoneBattleLogic* screen = DoneBattleLogic::GetInstance();
    // With no result screen there is nothing to wait for, and the answer is false.
    return screen != nullptr && screen->m_bWaitServerResult;
}

void GameMonsterHost::ShowMapPlot(std::int32_t nTalkID, std::function<void()> onComplete) {
    NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance();
    if (dialog == nullptr) {
        // Without a dialogue the talk cannot play, so the completion runs at once, before this
        // call returns; a caller that goes on from it would otherwise never continue. An empty
        // function is allowed.
        if (onComplete) onComplete();
        return;
    }
    dialog->ShowMapPlot(
        nTalkID,
        [done = std::move(onComplete)](const std::shared_ptr<const CTaskPair>&, const std::shared_ptr<const CQuestPair>&) {
            // The dialogue hands over a task and a quest, which the caller's function does not
            // take, so both are dropped. The function was moved into the lambda and lives as long
            // as the dialogue keeps it.
            if (done) done();
        },
        false, false);
}
