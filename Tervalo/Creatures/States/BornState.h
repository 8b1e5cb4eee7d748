#pragma once
// Born: a creature is brought into the world. It plays its birth at once and
// after a second hands itself to its AI: the Stand it pushes then is turned
// into Auto by its gate.

#include "Tervalo/Creatures/ObjectState.h"

class BornState : public ObjectState {
public:
    static constexpr float kBornTime = 1.0f;

    explicit BornState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Born; }
    void StartState(float /*fTime*/, StateID FromId) override { fromId = FromId; }
    void StartCommand(float fTime, StateID FromId) override;
    bool PermitCommand(float fTime, StateID ToId) override;
    bool PermitState(float /*fTime*/, StateID /*ToId*/) override { return true; }
    void RegistEvent(float fTime);
    void _TimeEvent_PlayAction(float fTime, float fDeltaTime);
    void _TimeEvent_ExitState(float fTime, float fDeltaTime);

    StateID fromId = StateID_Null;
    bool m_bExited = false;
};
