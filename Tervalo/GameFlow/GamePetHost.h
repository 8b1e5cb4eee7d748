#pragma once
// The game's answers to the pets: the scene kind is the scene manager's
// current scene. The main role with its travel and town questions and the
// game state keep the base's answers, which ask the creature world that the
// game fills; the follow camera is the base's copy of the start scene's
// template until the follow-camera part is built.

#include "Tervalo/Creatures/PetHost.h"

class GamePetHost : public PetHost {
public:
    // SceneInfo.Is2DMap of the current scene's row; false without a scene.
    bool Is2DMap() override;
};
