/*
 * Times the guide phase of a skill: StartCommand passes the cast to RegistEvent, which queues the
 * effect, the clip and the exit, and CheckState fires them as they come due. The skill row and
 * number are kept in the state, because the handlers and PermitCommand need them later. The exit
 * hands the skill back through RestoreAttack and aims at Attack.
 */
#include "Tervalo/Creatures/States/GuideState.h"

#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "TervaloUtil/Tables/CSkillInfoPair.h"
#include "Utilites/Config/GlobleConfig.h"

using namespace creature_states;

GuideState::GuideState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) { m_aimStateID = StateID_Guide; }

ObjectState::Ptr GuideState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<GuideState>(creature);
}

void GuideState::StartCommand(float fTime, StateID /*fromState*/) {
    if (!m_obj || m_obj->m_SkillCastInfo.uSkillID == GlobleConfig::s_nInvalidSkillID) return;
    attacktarget = m_obj->Target();
    RegistEvent(m_obj->m_SkillCastInfo.uSkillID, fTime);
}

void GuideState::RegistEvent(std::int64_t lSkillID, float fTime) {
    if (lSkillID == GlobleConfig::s_nInvalidSkillID) return;
    const std::shared_ptr<const CSkillInfoPair> info = SkillInfoOf(lSkillID);
    if (!info) return;
    m_newskillinfo = info;
    // The exit event hands back this number, so a cast that changes during the guide does not
    // change which skill is restored.
    m_lSkillID = lSkillID;
    ClearTimeEvent();
    if (info->m_nguideEffect != 0) {
        AddTimeEvent(fTime + info->m_fguideEffectBeginTime,
                     static_cast<EventFunction>(&GuideState::_TimeEvent_PlayGuideEffect));
    }
    if (!info->m_strguideAction.empty()) {
        AddTimeEvent(fTime + info->m_fguideActionBeginTime,
                     static_cast<EventFunction>(&GuideState::_TimeEvent_PlayGuideAction));
    }
    // Always queued, even for a skill with neither effect nor clip, and counted from fTime: a
    // start at 10 with a guide time of 1.2 exits at 11.2, whether or not the clip is over.
    AddTimeEvent(fTime + info->m_fguideTime, static_cast<EventFunction>(&GuideState::_TimeEvent_ExitState));
}

void GuideState::_TimeEvent_PlayGuideAction(float /*fTime*/, float /*fDelay*/) {
    if (!m_obj || !m_newskillinfo) return;
    const CBiology::ActionPtr action = MakeAction(m_obj, ActionSpec{}
                                                             .Full(m_newskillinfo->m_strguideAction)
                                                             .Mode(stage::ClipState::kOnce)
                                                             .CrossTime(0.2f)
                                                             .CallbackTime(m_newskillinfo->m_fguideActionDuration)
                                                             .Hook(&CBiology::BattleSync));
    m_obj->SyncAction(action, false, nullptr);
}

void GuideState::_TimeEvent_ExitState(float /*fTime*/, float /*fDelay*/) {
    if (m_obj) m_obj->RestoreAttack(m_lSkillID, 1);
    m_aimStateID = StateID_Attack;
}

void GuideState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    // Without a cast or a skill row no exit is queued, and this line alone moves the state on.
    // RestoreAttack is not called on that way.
    if (m_lstTimeEventHelper.empty()) m_aimStateID = StateID_Attack;
    if (m_obj && !m_obj->holdWeapon()) m_obj->SyncHoldFlag(true);
}

// A change of state to Dodge passes here for every skill, while a Dodge command depends on the
// skill's break flag below.
bool GuideState::PermitState(float /*fTime*/, StateID toState) {
    return toState == StateID_Attack || toState == StateID_Dodge;
}

bool GuideState::PermitCommand(float /*fTime*/, StateID toState) {
    switch (toState) {
        case StateID_Attack:
        case StateID_Die:
            return true;
        case StateID_Move:
        case StateID_Riding:
        case StateID_BattleIng:
        case StateID_Dodge:
        case StateID_Reving:
            // Without a skill row there is no flag to read, and the command is refused.
            return m_newskillinfo && m_newskillinfo->m_bcanBreakguideTime;
        default:
            return false;
    }
}
