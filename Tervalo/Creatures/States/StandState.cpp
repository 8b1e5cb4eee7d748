#include "Tervalo/Creatures/States/StandState.h"

#include "Stage/core/ChanceSource.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Utilites/Config/GlobleConfig.h"

StandState::StandState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Stand;
    tostand = creature_states::MakeAction(
        m_obj,
        creature_states::ActionSpec{}.Full(GlobleConfig::s_strStand).CallbackTime(1.0f).Hook(&CBiology::BattleSync));
    // The weapon goes away on the upper body over the full stand.
    standhold2null = creature_states::MakeAction(m_obj, creature_states::ActionSpec{}
                                                            .Full(GlobleConfig::s_strStand)
                                                            .Upper(GlobleConfig::s_strSwordEnd)
                                                            .CallbackTime(0.2f)
                                                            .Hook(&CBiology::SwarnCallback));
}

ObjectState::Ptr StandState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<StandState>(creature);
}

void StandState::Begin(float fTime) {
    m_aimStateID = StateID_Stand;
    m_fStartTime = fTime;
    if (m_obj) {
        m_fRandChangeToIdleTime =
            stage::ChanceSource::GetInstance().Range(m_obj->s_fAutoIdleIntervalMin, m_obj->s_fAutoIdleIntervalMax);
    }
}

void StandState::StartState(float fTime, StateID) { Begin(fTime); }
void StandState::StartCommand(float fTime, StateID) { Begin(fTime); }

void StandState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    if (!m_obj) return;
    if (fTime - m_fStartTime > m_fRandChangeToIdleTime) m_aimStateID = StateID_Idle;
    if (bSync) {
        m_obj->CheckStand(fDeltaTime);
        return;
    }
    if (m_obj->holdWeapon()) {
        bSync = m_obj->SyncStandAction(standhold2null);
        m_obj->SyncHoldFlag(false);
    } else {
        bSync = m_obj->SyncStandAction(tostand);
    }
}
