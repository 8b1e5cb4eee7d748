#pragma once
// The game's answers to what the treasure house asks of its screens: the
// dig screen's boxes, dig replies and ticker, and the big minimap's sound
// switch. The box opening screen keeps the base's answers until it lands.

#include "Tervalo/Town/THouseScreensHost.h"

class GameTHouseScreensHost : public THouseScreensHost {
public:
    void UpdateBoxModel(const std::vector<std::pair<std::int32_t, std::int32_t>>& lstBoxes) override;
    void DigAnsweredWithoutBoxes() override;
    void CheckFullBullTips() override;
    void CheckShowBull() override;
    // BigMinimapLogic.IsCloseTHouseSound; the sound stays on without it.
    bool IsCloseTHouseSound() override;
};
