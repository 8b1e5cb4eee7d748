#pragma once
// The scene manager: loads the world scenes and keeps the scene data and
// map graph. Here only as the registry entry the frame passes visit in its
// place ("SceneMgr", first after the input managers); the scenes come later.

#include "HaldenEngine/Scene/SavedMapInfo.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class SceneManager : public Singleton, public InstanceHolder<SceneManager> {
public:
    using SavedMapInfo = ::SavedMapInfo;

    // The entity managers are made with the scene manager.
    SceneManager();

    // The module's start-up; true. It registers the scene configuration's
    // block types once those exist.
    bool InitModule() { return true; }
};
