#pragma once
// The scripted scene animations of the story. Here only as the registry
// entry the frame passes visit in its place ("SceneAnimationMgr"); the
// animations come later.

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class GameSceneAnimationMgr : public Singleton, public InstanceHolder<GameSceneAnimationMgr> {
public:
    GameSceneAnimationMgr() : Singleton(true) {}
};
