#include "Tervalo/GameFlow/GameTHouseScreensHost.h"

#include "Tervalo/Town/MainTreasureLogic.h"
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

bool GameTHouseScreensHost::IsCloseTHouseSound() {
    const BigMinimapLogic* minimap = BigMinimapLogic::GetInstance();
    return minimap != nullptr && minimap->IsCloseTHouseSound();
}
