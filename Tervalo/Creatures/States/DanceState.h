#pragma once
// Dance: the creature dances while its dance shows, then goes back to the
// state it came from. Only creatures of level 10 and more dance, and only on
// maps of type 0, unless they come straight from battle readiness.

#include "Tervalo/Creatures/ObjectState.h"

class AnimationAction;

class DanceState : public ObjectState {
public:
    static constexpr std::int32_t kLeastLevel = 10;

    explicit DanceState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Dance; }
    void CheckState(float fTime, float fDeltaTime) override;
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    void InitCommand() override;
    bool PermitCommand(float fTime, StateID ToId) override;
    bool PermitState(float fTime, StateID ToId) override;
    void Destroy() override;

    StateID fromId = StateID_Null;
    std::shared_ptr<AnimationAction> toDance;
    bool bDance = true;

private:
    void Begin(StateID FromId);
    bool Leave(StateID ToId);
};
