/*
 * Keeps the creature standing and aims at Idle once a randomly drawn wait has run out. Both
 * entries go through Begin, which stamps the start and draws the wait. CheckState then offers a
 * stand action on each pass until one is taken, and from then on calls CheckStand instead.
 */
#include "Tervalo/Creatures/States/StandState.h"

#include "Stage/core/ChanceSource.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Utilites/Config/GlobleConfig.h"

creature_states::ActionSpec StandState::StandSpec() {
    return creature_states::ActionSpec{}.Full(GlobleConfig::s_strStand).CallbackTime(1.0f).Hook(&CBiology::BattleSync);
}

creature_states::ActionSpec StandState::SheatheSpec() {
    return creature_states::ActionSpec{}
        .Full(GlobleConfig::s_strStand)
        .Upper(GlobleConfig::s_strSwordEnd)
        .CallbackTime(0.2f)
        .Hook(&CBiology::SwarnCallback);
}

StandState::StandState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Stand;
    tostand = creature_states::MakeAction(m_obj, StandSpec());
    standhold2null = creature_states::MakeAction(m_obj, SheatheSpec());
}

// Both actions are tested before anything is changed, so a false result leaves the state as it
// was.
bool StandState::Renew(const std::shared_ptr<CBiology>& creature) {
    // An action a model still holds (its event pending) is not renewed.
    if (!creature_states::RenewableActions({&tostand, &standhold2null})) return false;
    RenewBase(creature);
    m_aimStateID = StateID_Stand;
    creature_states::RenewAction(tostand, StandSpec());
    creature_states::RenewAction(standhold2null, SheatheSpec());
    m_fStartTime = 0.0f;
    m_fRandChangeToIdleTime = 0.0f;
    bSync = false;
    return true;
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
    // Strictly greater: a start at 100 with a drawn wait of 7 still stands at 107 and aims at Idle
    // on the first pass after it. The wait counts from the entry, whether or not a stand action
    // has been taken.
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
