#pragma once
// The game's answers to what the treasure house asks of its screens: the
// dig screen's boxes, dig replies and ticker, the box opening screen's
// result, and the big minimap's sound switch.

#include "Tervalo/Town/THouseScreensHost.h"

class GameTHouseScreensHost : public THouseScreensHost {
public:
    void UpdateBoxModel(const std::vector<std::pair<std::int32_t, std::int32_t>>& lstBoxes) override;
    void DigAnsweredWithoutBoxes() override;
    void CheckFullBullTips() override;
    void CheckShowBull() override;
    bool IsBoxScreenShown() override;
    void OpenResult(const std::array<std::int32_t, 8>& vBoxItem, const std::array<std::int32_t, 8>& vBoxIndex,
                    bool bAutoOver) override;
    void CloseResult() override;
    // BigMinimapLogic.IsCloseTHouseSound; the sound stays on without it.
    bool IsCloseTHouseSound() override;
};
