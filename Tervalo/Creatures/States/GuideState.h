#pragma once
// Guide: the wind-up before a skill's strike. It plays the skill's guide
// clip on time and, once the guide time is over, hands the skill back to
// the creature, which pushes the attack. While guiding, only Attack and Die
// commands pass, and movement-type commands for skills that may break their
// guide.

#include <cstdint>
#include <memory>

#include "Tervalo/Creatures/ObjectState.h"

class CSkillInfoPair;

class GuideState : public ObjectState {
public:
    explicit GuideState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Guide; }
    void StartCommand(float fTime, StateID fromState) override;
    void CheckState(float fTime, float fDeltaTime) override;
    bool PermitState(float fTime, StateID toState) override;
    bool PermitCommand(float fTime, StateID toState) override;

    // Schedules the guide of a skill from fTime; skill number 0, or a
    // custom skill without its record, schedules nothing.
    void RegistEvent(std::int64_t lSkillID, float fTime);
    // The guide effect's time comes, and nothing is shown.
    void _TimeEvent_PlayGuideEffect(float /*fTime*/, float /*fDelay*/) {}
    void _TimeEvent_PlayGuideAction(float fTime, float fDelay);
    void _TimeEvent_ExitState(float fTime, float fDelay);

    std::shared_ptr<const CSkillInfoPair> m_newskillinfo;
    std::shared_ptr<CBiology> attacktarget;
    std::int64_t m_lSkillID = 0;
};
