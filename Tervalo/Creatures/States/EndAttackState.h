#pragma once
// EndAttack: the recovery after a skill's strike. It shows the skill's
// end effect at the target and plays the recovery clip on time, and when
// the hold time is over puts the creature back in its fight-ready stance.
// Only BattleIng, Die and Dodge commands pass meanwhile.

#include <cstdint>
#include <memory>

#include "Tervalo/Creatures/ObjectState.h"

class CSkillInfoPair;

class EndAttackState : public ObjectState {
public:
    explicit EndAttackState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_EndAttack; }
    void StartState(float fTime, StateID fromState) override;
    void CheckState(float fTime, float fDeltaTime) override;
    bool PermitState(float fTime, StateID toState) override;
    bool PermitCommand(float fTime, StateID toState) override;
    // The end effect goes with the state.
    void Destroy() override;

    // Schedules the recovery of the creature's cast from fTime; nothing
    // without a cast (skill number 0) or for a custom skill without its record.
    void RegistEvent(std::int64_t lSkillID, float fTime);
    void _TimeEvent_PlayEndAttackEffect(float fTime, float fDelay);
    void _TimeEvent_PlayEndAttackAction(float fTime, float fDelay);
    void _TimeEvent_ExitState(float fTime, float fDelay);

    std::shared_ptr<const CSkillInfoPair> m_newskillinfo;
    // The end effect this state created; 0 for none.
    std::uint32_t uEndAttackEffectID = 0;
    std::shared_ptr<CBiology> attacktarget;

private:
    void DeleteEndEffect();
};
