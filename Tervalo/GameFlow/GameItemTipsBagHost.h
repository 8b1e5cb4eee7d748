#pragma once
// The game's answers to what the item tips screen and the item replies ask
// of the bag's screens: the bag screen's give mode, quick-sell page, cells
// and updates after sales (StoreLogic) and the quick-sell screen.

#include "Tervalo/GameFlow/GameItemUseHost.h"
#include "Tervalo/Items/ItemInfoNetHost.h"
#include "Tervalo/Items/ItemInfoTipsHost.h"

class GameItemTipsBagHost : public ItemTipsBagHost {
public:
    bool Give() override;
    bool IsQuickSellPage() override;
    // Both only while the bag screen is shown.
    void ShowItemTipsInfo(std::int32_t nIndex) override;
    std::int32_t GetItemShowIndex(const CCharItem& item) override;
    // Nothing before the quick-sell screen exists.
    void ShowQuickSellItem(std::int32_t nItemType) override;
};

// The bag screen's and the forging screen's part of the item replies, and
// the hero's record of the attribute pills taken.
// The hero manager's skill tooltip texts: a skill book's bonuses without a
// title, in lines, without colour; its relations in lines, in the bag's
// wording with titles, both kinds; a custom skill's trick text.
class GameItemTipsSkillHost : public ItemTipsSkillHost {
public:
    std::string GetSkillAddProInfo(std::int64_t lSkillID) override;
    std::string GetSkillKeZhiInfo(std::int64_t lSkillID) override;
    std::string GetCustomTrickAddProInfoEx(std::int64_t lOnlyID) override;
};

class GameItemInfoNetHost : public ItemInfoNetHost {
public:
    std::int32_t DeleteItem(std::int64_t lOnlyID, std::int32_t nRefreshIndex) override;
    void DeleteItemList(const std::vector<std::int64_t>& lstOnlyID) override;
    void ShowIntensifyEff() override;
    void RefreshEquip() override;
    void AddDanYaoCount(CHero& hero, const CItemPair& row, std::int32_t nCount) override;
};
