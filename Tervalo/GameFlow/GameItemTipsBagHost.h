#pragma once
// The game's answers to what the item tips screen asks of the bag's
// screens: the quick-sell screen for an item type. The bag screen's own
// questions keep their base answers until it lands.

#include "Tervalo/Items/ItemInfoTipsHost.h"

class GameItemTipsBagHost : public ItemTipsBagHost {
public:
    // Nothing before the quick-sell screen exists.
    void ShowQuickSellItem(std::int32_t nItemType) override;
};
