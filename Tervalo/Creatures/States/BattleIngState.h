#pragma once
// BattleIng: the fight-ready stance between skills. Entering it starts the
// battle on a valid target; without a skill under way it falls back to Auto.

#include "Tervalo/Creatures/ObjectState.h"

class BattleIngState : public ObjectState {
public:
    explicit BattleIngState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);
    bool Renew(const std::shared_ptr<CBiology>& creature) override;
    bool Reusable() const override { return true; }

    StateID m_StateID() const override { return StateID_BattleIng; }
    void CheckState(float fTime, float fDeltaTime) override;
    void StartState(float fTime, StateID FromId) override { _EnterBattle(fTime, FromId); }
    void StartCommand(float fTime, StateID FromId) override { _EnterBattle(fTime, FromId); }
    bool PermitCommand(float /*fTime*/, StateID ToId) override { return ToId != StateID_Stand; }
    bool PermitState(float /*fTime*/, StateID /*ToId*/) override { return true; }
    void StartSkill();

private:
    void _EnterBattle(float /*fTime*/, StateID /*FromId*/) { StartSkill(); }
};
