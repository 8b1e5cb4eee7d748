#pragma once
// The game's answers to the root script: on quit the current scene's
// navigation data goes away and the analytics facade hears the note and the
// profile's sign-off. The stored profile of the settings screen keeps the
// base's answer until that screen reads it; the rest is the base's, which
// asks the skin switch, the SDK, purchase and web-view bridges itself.

#include <string>

#include "SceneScripts/GameRootHost.h"

class GameRootGameHost : public GameRootHost {
public:
    void RemoveNavInstance() override;
    void AnalyticsNote(const std::string& note) override;
    void ProfileSignOff() override;
};
