#pragma once
// The mouse-state manager ("MouseMgr" in the registry). A placeholder until
// the world input lands: InputMgr.Update already runs its before-update step,
// which does nothing yet.

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class MouseStateManager : public Singleton, public InstanceHolder<MouseStateManager> {
public:
    MouseStateManager() : Singleton(false) {}
};
