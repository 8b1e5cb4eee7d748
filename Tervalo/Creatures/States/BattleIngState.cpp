#include "Tervalo/Creatures/States/BattleIngState.h"

#include "Tervalo/Creatures/CBiology.h"
#include "Utilites/Config/GlobleConfig.h"

BattleIngState::BattleIngState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_BattleIng;
}

bool BattleIngState::Renew(const std::shared_ptr<CBiology>& creature) {
    RenewBase(creature);
    m_aimStateID = StateID_BattleIng;
    return true;
}

ObjectState::Ptr BattleIngState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<BattleIngState>(creature);
}

void BattleIngState::StartSkill() {
    if (!m_obj) return;
    // A creature without a target has nothing to fight.
    const CBiology::Ptr target = m_obj->Target();
    if (target && m_obj->IsValidAttack(target, false, nullptr)) m_obj->DoBattle(target);
}

void BattleIngState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    if (!m_obj) return;
    // The state registers no events of its own, so it always falls back.
    const bool bNoCast = m_obj->m_SkillCastInfo.uSkillID == GlobleConfig::s_nInvalidSkillID;
    if (bNoCast || m_lstTimeEventHelper.empty()) m_aimStateID = StateID_Auto;
}
