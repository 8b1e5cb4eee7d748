#pragma once
// The shared helpers of the items: the floating tips of item and secret
// gains and losses with what a gain unlocks, the bag's capacity, and the
// codex screens' orders. The main role, the roster and the quest states
// are read from their owners.

#include <cstdint>

class CHeroPair;
class CItemPair;

class ItemLogicCommon {
public:
    // The gain or loss tip of an item (items 1 to 3 as money, item 4 as a
    // hero, named with the hero), the suit unlock, and a refresh of the
    // screens; nothing for an item the table lacks.
    static void ShowGetItem(std::int32_t nItemID, std::int32_t nValue, bool bShow, std::int64_t lHeroOnlyID,
                            std::int32_t nQuality);
    // The main net's gain tip of a pushed item.
    static void FillMainNetRows();
    static void ShowGetItem_Quality(std::int32_t nItemID, std::int32_t nValue, bool bShow, std::int64_t lHeroOnlyID,
                                    std::int32_t nQuality);
    static void ShowGetSecret(std::int32_t nSecretID, std::int32_t nValue, bool bShow);
    // Fifty suit items in the bag open the hero-exclusive system once.
    static void CheckGetSuitItem(const CItemPair* pRow);
    // The base cells, the bought ones (capped) and the main hero's genius
    // cells, capped by the rules.
    static std::int32_t GetBagCount();

    // The codex screens' comparisons: an active codex entry of the
    // comparison's type comes first while the main role exists.
    static int ComHero(const CHeroPair& left, const CHeroPair& right);
    static int SortSkillItem(const CItemPair& left, const CItemPair& right);
    static int SortEquipItem(const CItemPair& left, const CItemPair& right);
    static int SortJiuItem(const CItemPair& left, const CItemPair& right);
    static int SortFoodItem(const CItemPair& left, const CItemPair& right);
    static int SortDanYaoItem(const CItemPair& left, const CItemPair& right);
    static int SortMaterialItem(const CItemPair& left, const CItemPair& right);
};
