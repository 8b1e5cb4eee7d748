#include "Tervalo/Creatures/States/IdleState.h"

#include "Tervalo/Creatures/CBiology.h"
#include "Utilites/Config/GlobleConfig.h"

creature_states::ActionSpec IdleState::IdleSpec() {
    return creature_states::ActionSpec{}
        .Full(GlobleConfig::s_strStand)
        .Mode(stage::ClipState::kOnce)
        .Hook(&CBiology::BattleSync);
}

IdleState::IdleState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Idle;
    nulltoIdle = creature_states::MakeAction(m_obj, IdleSpec());
}

bool IdleState::Renew(const std::shared_ptr<CBiology>& creature) {
    if (!creature_states::RenewAction(nulltoIdle, IdleSpec())) return false;
    RenewBase(creature);
    m_aimStateID = StateID_Idle;
    bSync = false;
    return true;
}

ObjectState::Ptr IdleState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<IdleState>(creature);
}

void IdleState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    if (!m_obj) return;
    if (!bSync) {
        // Without a model to play on the offer would fail (and set nothing
        // that a later offer does not set again): it waits for the model.
        if (m_obj->IdleSyncMayTake()) bSync = m_obj->SyncIdleAction(nulltoIdle);
    } else if (!m_obj->IsPlaying(nulltoIdle->strFull().Value())) {
        m_aimStateID = StateID_Auto;
    }
}
