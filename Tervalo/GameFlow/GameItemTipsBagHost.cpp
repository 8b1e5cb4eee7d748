#include "Tervalo/GameFlow/GameItemTipsBagHost.h"

#include <algorithm>
#include <limits>

#include "Stage/scene/SceneNode.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroEquipLogic.h"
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

// The server sends the pill's whole count: it replaces the record.
void GameItemInfoNetHost::AddDanYaoCount(CHero& hero, const CItemPair& row, std::int32_t nCount) {
    hero.AddDanYaoCount(row, nCount, true);
}

std::string GameItemTipsSkillHost::GetSkillAddProInfo(std::int64_t lSkillID) {
    return GameHeroMgr::Instance().GetSkillAddProInfo(lSkillID, false, 0, 0, false, false);
}

std::string GameItemTipsSkillHost::GetSkillKeZhiInfo(std::int64_t lSkillID) {
    return GameHeroMgr::GetSkillKeZhiInfo(false, lSkillID, false, true, true, true, true);
}

std::string GameItemTipsSkillHost::GetCustomTrickAddProInfoEx(std::int64_t lOnlyID) {
    return GameHeroMgr::GetCustomTrickAddProInfoEx(lOnlyID, false, false);
}

std::int32_t GameItemUseHost::GetDanYaoUseCount(const CHero& hero, const CItemPair& row) {
    const std::int64_t n = hero.GetDanYaoUseCount(row);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, std::numeric_limits<std::int32_t>::max()));
}

void GameItemUseHost::FillEquipRow(stage::SceneNode& row, const std::shared_ptr<CCharItem>& item) {
    HeroEquipItemCtrl* cell = row.GetComponent<HeroEquipItemCtrl>();
    if (cell == nullptr) cell = row.AddComponent<HeroEquipItemCtrl>();
    if (cell != nullptr) cell->UpdateHeroEquipInfo(item);
}

void GameItemUseHost::SetEquipRowPicked(stage::SceneNode& row, bool bPicked) {
    if (HeroEquipItemCtrl* cell = row.GetComponent<HeroEquipItemCtrl>()) cell->SetCurSelSprite(bPicked);
}
