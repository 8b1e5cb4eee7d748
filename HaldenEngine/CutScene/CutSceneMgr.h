#pragma once
// The cut-scene manager: plays the cut scenes on their timelines. Here only
// as the registry entry ("CutSceneMgr", the last of the start-up).

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CutSceneMgr : public Singleton, public InstanceHolder<CutSceneMgr> {
public:
    CutSceneMgr() : Singleton(true) {}
};
