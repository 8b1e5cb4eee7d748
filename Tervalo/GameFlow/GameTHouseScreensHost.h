#pragma once
// The game's answers to what the treasure house asks of its screens: the
// sound switch is the big minimap's. The dig screen and the box opening
// screen keep the base's answers until their parts land.

#include "Tervalo/Town/THouseScreensHost.h"

class GameTHouseScreensHost : public THouseScreensHost {
public:
    // BigMinimapLogic.IsCloseTHouseSound; the sound stays on without it.
    bool IsCloseTHouseSound() override;
};
