#pragma once
// The base of every screen controller: so far the screen number the
// open-screen list reads. The root object, the show and hide step and the
// press sounds come with the rest of the base.

#include "TervaloUtil/Screens/eAllUIs.h"

class Logic {
public:
    explicit Logic(eAllUIs uiOp) : m_LogicType(uiOp) {}
    virtual ~Logic();
    Logic(const Logic&) = delete;
    Logic& operator=(const Logic&) = delete;

    eAllUIs GetLogicType() const { return m_LogicType; }

protected:
    eAllUIs m_LogicType;
};
