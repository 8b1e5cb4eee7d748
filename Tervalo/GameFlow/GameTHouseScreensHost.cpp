#include "Tervalo/GameFlow/GameTHouseScreensHost.h"

#include "Tervalo/World/BigMinimapLogic.h"

bool GameTHouseScreensHost::IsCloseTHouseSound() {
    const BigMinimapLogic* minimap = BigMinimapLogic::GetInstance();
    return minimap != nullptr && minimap->IsCloseTHouseSound();
}
