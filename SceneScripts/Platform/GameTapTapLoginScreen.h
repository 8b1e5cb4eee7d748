#pragma once
// The game's answers to the game-platform account component: the login
// screen's controller logs in with the platform identity or enters without
// updating.

#include "SceneScripts/Platform/TapTapData.h"

class GameTapTapLoginScreen : public TapTapLoginScreen {
public:
    // Without a login screen the error is logged and nothing happens.
    void OnTapTapLogined() override;
    void OnUpdateEnterWorld() override;
};
