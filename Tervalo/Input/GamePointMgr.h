#pragma once
// The map-point manager ("GamePointMgr" in the registry). A placeholder until
// the creatures land; it takes part in the registry's passes and does nothing
// in them yet.

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class GamePointMgr : public Singleton, public InstanceHolder<GamePointMgr> {
public:
    GamePointMgr() : Singleton(true) {}
};
