/*
 * Passes the treasure house's news on to the dig screen and the box opening screen, and asks the
 * big minimap about the sound. Each call fetches its screen again and does nothing when it is
 * absent, so the treasure house can run with its screens closed. Questions answer false in that
 * case.
 */
#include "Tervalo/GameFlow/GameTHouseScreensHost.h"

#include "Tervalo/Town/MainTreasureLogic.h"
#include "Tervalo/Town/TreasureBoxLogic.h"
#include "Tervalo/World/BigMinimapLogic.h"

void GameTHouseScreensHost::UpdateBoxModel(const std::vector<std::pair<std::int32_t, std::int32_t>>& lstBoxes) {
    if (MainTreasureLogic* dig = MainTreasureLogic::GetInstance()) dig->UpdateBoxModel(lstBoxes);
}

void GameTHouseScreensHost::DigAnsweredWithoutBoxes() {
    if (MainTreasureLogic* dig = MainTreasureLogic::GetInstance()) dig->DigAnsweredWithoutBoxes();
}

void GameTHouseScreensHost::CheckFullBullTips() {
    if (MainTreasureLogic* dig = MainTreasureLogic::GetInstance()) dig->CheckFullBullTips();
}

void GameTHouseScreensHost::CheckShowBull() {
    if (MainTreasureLogic* dig = MainTreasureLogic::GetInstance()) dig->CheckShowBull();
}

// False covers both a box screen that was never created and one that exists but is hidden.
bool GameTHouseScreensHost::IsBoxScreenShown() {
    TreasureBoxLogic* box = TreasureBoxLogic::GetInstance();
    return box != nullptr && box->IsShow();
}

void GameTHouseScreensHost::OpenResult(const std::array<std::int32_t, 8>& vBoxItem,
                                       const std::array<std::int32_t, 8>& vBoxIndex, bool bAutoOver) {
    if (TreasureBoxLogic* box = TreasureBoxLogic::GetInstance()) {
        // Both arrays are copied whole into vectors of eight, zeros included, so entry 3 of the
        // items still belongs to entry 3 of the indices.
        box->OpenResult(std::vector<std::int32_t>(vBoxItem.begin(), vBoxItem.end()),
                        std::vector<std::int32_t>(vBoxIndex.begin(), vBoxIndex.end()), bAutoOver);
    }
}

void GameTHouseScreensHost::CloseResult() {
    if (TreasureBoxLogic* box = TreasureBoxLogic::GetInstance()) box->CloseResult();
}

// The question is phrased as closed, so the false given without a minimap leaves the sound on.
bool GameTHouseScreensHost::IsCloseTHouseSound() {
    const BigMinimapLogic* minimap = BigMinimapLogic::GetInstance();
    return minimap != nullptr && minimap->IsCloseTHouseSound();
}
