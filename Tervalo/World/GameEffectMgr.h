#pragma once
// The world's effect objects. Here only as the registry entry the frame
// passes visit in its place ("EffectMgr"); the effects come later.

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class GameEffectMgr : public Singleton, public InstanceHolder<GameEffectMgr> {
public:
    GameEffectMgr() : Singleton(true) {}
};
