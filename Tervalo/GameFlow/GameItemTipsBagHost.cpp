#include "Tervalo/GameFlow/GameItemTipsBagHost.h"

#include "Tervalo/Items/QuickSellLogic.h"

void GameItemTipsBagHost::ShowQuickSellItem(std::int32_t nItemType) {
    if (QuickSellLogic* screen = QuickSellLogic::GetInstance()) screen->ShowQuickSellItem(nItemType);
}
