/*
 * Turns a pick command into one of three outcomes: an action on a target in reach, a walk towards
 * a distant one, or a switch to Auto when there is no target. StartCommand makes that choice, and
 * CheckState aims at a standing state as soon as no pick is in progress. Both permission gates go
 * through Leave, which also performs the clean-up, so asking to leave has side effects.
 */
#include "Tervalo/Creatures/States/PickState.h"

#include "HaldenEngine/Sound/SoundManager.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Tervalo/Logic/GameSound.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// The collection point's creature row; a point without one only turns.
bool HasMonsterRow(std::uint32_t uConfigureId) {
    const auto& monsters = CMonsterTable::Instance();
    return monsters && monsters->GetMonsterPair(static_cast<std::int32_t>(uConfigureId)) != nullptr;
}

}  // namespace

PickState::PickState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Pick;
    pickAction = creature_states::MakeAction(m_obj, creature_states::ActionSpec{}
                                                        .Full(GlobleConfig::s_strStand)
                                                        .Mode(stage::ClipState::kPingPong)
                                                        .CallbackTime(1.0f)
                                                        .Hook(&CBiology::BattleSync));
}

ObjectState::Ptr PickState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<PickState>(creature);
}

void PickState::StartCommand(float, StateID) {
    if (!m_obj) return;
    const CBiology::Ptr target = m_obj->Target();
    if (!target) {
        m_aimStateID = StateID_Auto;
        return;
    }
    // A dead target gets no action and no walk; the next check then leads out of the state.
    if (target->IsDied() || target->Killed()) return;
    const stage::Vector3 pos = target->GetPos();
    // Distance only matters for a native creature: at 3 units it walks, while a non-native one at
    // 3 units acts at once.
    if (m_obj->IsInValidRadius(pos.x, pos.z, kPickReach) || !m_obj->IsNative()) {
        // pickAction is built once and reused, so its clip is chosen here before the action is
        // handed over.
        pickAction->strFull(target->IsCollection() ? GlobleConfig::s_strPick : GlobleConfig::s_strStand);
        m_obj->SyncPickAction(pickAction);
        m_obj->FaceToLockTarget(target);
        if (target->IsDropItem()) {
            m_pickUp = PickUp{target->GetUid(), target->GetMasterUid(), false, kGroundItemId, kGroundItemCount};
            GameDropItemMgr::GetInstance().PickItem(m_pickUp->uid, m_pickUp->owner, m_pickUp->walk, m_pickUp->item,
                                                    m_pickUp->count);
        } else if (!target->IsCollection() || HasMonsterRow(target->GetConfigureID())) {
            m_obj->SendDialog();
        }
        return;
    }
    // Walk up to a free point beside it first; its own position without one.
    stage::Vector2 to{pos.x, pos.z};
    // A failed search puts the target's own x and z back, so nothing it may have left in the point
    // is used. The point's y holds the world z.
    if (!CreatureWorld::FindRandomPos(to, 1.0f)) to = stage::Vector2{pos.x, pos.z};
    m_obj->MoveToPos(to.x, to.y, eCM_mouse, -1, nullptr, false);
}

void PickState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    if (!m_obj) return;
    if (!m_bPicking) {
        m_aimStateID = m_obj->holdWeapon() ? StateID_BattleIng : StateID_Stand;
        return;
    }
    // Starts the sound again whenever the last one has ended, which keeps it going for as long as
    // the pick lasts.
    if (!SoundManager::GetInstance().IsPlaying(soundHandle)) {
        soundHandle = GameSound::PlaySound(0, nullptr, false, 1.0f);
    }
}

void PickState::_StopPick(StateID) {
    if (!m_obj) return;
    // Only a collection point is dropped as target; drop items and creatures stay targeted.
    if (m_bPicking && m_obj->Target() && m_obj->Target()->IsCollection()) m_obj->SetTarget(nullptr);
    if (soundHandle != SoundManager::kNoSound) SoundManager::GetInstance().StopSound(soundHandle, false, false);
    if (m_bPicking) m_obj->StopPick();
}

bool PickState::Leave(StateID ToId) {
    // Refusing comes before the clean-up, so a repeated pick or a dance leaves the running pick
    // and its sound untouched.
    if (ToId == StateID_Pick || ToId == StateID_Dance) return false;
    _StopPick(ToId);
    return true;
}

bool PickState::PermitCommand(float, StateID ToId) { return Leave(ToId); }
bool PickState::PermitState(float, StateID ToId) { return Leave(ToId); }

void PickState::Destroy() {
    // The flag is cleared afterwards because _StopPick reads it to decide whether there is a pick
    // to end.
    _StopPick(StateID_Null);
    m_bPicking = false;
}
