#pragma once
// Manual: a state without behaviour of its own; the creature stays in it
// until a command replaces it.

#include "Tervalo/Creatures/ObjectState.h"

class ManualState : public ObjectState {
public:
    explicit ManualState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
        m_aimStateID = StateID_Manual;
        m_restingKind = StateID_Manual;
    }
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature) { return std::make_shared<ManualState>(creature); }

    StateID m_StateID() const override { return StateID_Manual; }
};
