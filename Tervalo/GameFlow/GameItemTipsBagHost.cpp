#include "Tervalo/GameFlow/GameItemTipsBagHost.h"

#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/Items/QuickSellLogic.h"
#include "Tervalo/Items/StoreLogic.h"

namespace {

StoreLogic* ShownBag() {
    StoreLogic* bag = StoreLogic::GetInstance();
    return bag != nullptr && bag->IsShow() ? bag : nullptr;
}

}  // namespace

bool GameItemTipsBagHost::Give() {
    const StoreLogic* bag = StoreLogic::GetInstance();
    return bag != nullptr && bag->Give();
}

bool GameItemTipsBagHost::IsQuickSellPage() {
    const StoreLogic* bag = StoreLogic::GetInstance();
    return bag != nullptr && bag->IsQuickSellPage();
}

void GameItemTipsBagHost::ShowItemTipsInfo(std::int32_t nIndex) {
    if (StoreLogic* bag = ShownBag()) bag->ShowItemTipsInfo(nIndex);
}

std::int32_t GameItemTipsBagHost::GetItemShowIndex(const CCharItem& item) {
    const StoreLogic* bag = ShownBag();
    return bag != nullptr ? bag->GetItemShowIndex(item) : -1;
}

void GameItemTipsBagHost::ShowQuickSellItem(std::int32_t nItemType) {
    if (QuickSellLogic* screen = QuickSellLogic::GetInstance()) screen->ShowQuickSellItem(nItemType);
}

std::int32_t GameItemInfoNetHost::DeleteItem(std::int64_t lOnlyID, std::int32_t nRefreshIndex) {
    StoreLogic* bag = StoreLogic::GetInstance();
    if (bag == nullptr) return ItemInfoNetHost::DeleteItem(lOnlyID, nRefreshIndex);
    bag->DeleteItem(lOnlyID, nRefreshIndex);
    return nRefreshIndex;
}

void GameItemInfoNetHost::DeleteItemList(const std::vector<std::int64_t>& lstOnlyID) {
    if (StoreLogic* bag = StoreLogic::GetInstance()) bag->DeleteItemList(&lstOnlyID);
}

void GameItemInfoNetHost::ShowIntensifyEff() {
    if (EquipLogic* forge = EquipLogic::GetInstance()) forge->ShowIntensifyEff(true);
}

void GameItemInfoNetHost::RefreshEquip() {
    if (EquipLogic* forge = EquipLogic::GetInstance()) forge->Refresh(false);
}
