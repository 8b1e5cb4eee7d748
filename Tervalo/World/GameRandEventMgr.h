#pragma once
// The random events of the world maps. Here only as the registry entry
// the frame passes visit in its place ("GameRandEventMgr"); the events come later.

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class GameRandEventMgr : public Singleton, public InstanceHolder<GameRandEventMgr> {
public:
    GameRandEventMgr() : Singleton(true) {}
};
