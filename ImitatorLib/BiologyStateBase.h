#pragma once
// The base of every creature state. The creature's motion component holds
// the current one; the base answers every question with "nothing to do,
// allowed".

#include "ImitatorLib/StateID.h"

class BiologyStateBase {
public:
    virtual ~BiologyStateBase() = default;

    // The state this object stands for.
    virtual StateID m_StateID() const { return StateID_Null; }
    virtual void CheckState(float /*fTime*/, float /*fDTime*/) {}
    virtual void StartState(float /*fTime*/, StateID /*FromId*/) {}
    virtual bool PermitState(float /*fTime*/, StateID /*ToId*/) { return true; }
    virtual void StartCommand(float /*fTime*/, StateID /*FromId*/) {}
    virtual bool PermitCommand(float /*fTime*/, StateID /*ToId*/) { return true; }
    virtual void TerminalCommand(StateID /*FromId*/) {}
    virtual void InitCommand() {}
    virtual bool CheckInterrupt(float /*fTime*/, float /*fDTime*/) { return false; }
    virtual void InterruptState(float /*fTime*/, float /*fDTime*/) {}

    StateID m_aimStateID = StateID_Idle;
};
