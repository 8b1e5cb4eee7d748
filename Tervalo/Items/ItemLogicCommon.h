#pragma once
// The shared helpers of the items: the floating tips of item and secret
// gains and losses with what a gain unlocks, the bag's capacity, the bag
// rules that ask the main role, the roster or the custom skills
// (ItemLogicCommonPacks.cpp), and the codex screens' orders. The main role,
// the roster and the quest states are read from their owners.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Tervalo/PlayerData/CPack.h"

class CCharItem;
class CHeroPair;
class CItemPair;

class ItemLogicCommon {
public:
    // The gain or loss tip of an item (items 1 to 3 as money, item 4 as a
    // hero, named with the hero), the suit unlock, and a refresh of the
    // screens; nothing for an item the table lacks.
    static void ShowGetItem(std::int32_t nItemID, std::int32_t nValue, bool bShow, std::int64_t lHeroOnlyID,
                            std::int32_t nQuality);
    static void ShowGetItem_Quality(std::int32_t nItemID, std::int32_t nValue, bool bShow, std::int64_t lHeroOnlyID,
                                    std::int32_t nQuality);
    static void ShowGetSecret(std::int32_t nSecretID, std::int32_t nValue, bool bShow);
    // Fifty suit items in the bag open the hero-exclusive system once.
    static void CheckGetSuitItem(const CItemPair* pRow);
    // The base cells, the bought ones (capped) and the main hero's genius
    // cells, capped by the rules.
    static std::int32_t GetBagCount();

    // ---- a container's rules that ask the main role, the roster or the
    // custom skills
    // The capacity for new entries: the bag's (GetBagCount) without the
    // task room, 6 for the market, 300 for the spoils and the shop, else 0.
    static std::int32_t Capacity(const CPack& pack);
    static bool CanAddItem(const CPack& pack);
    // Never below 0.
    static std::int32_t GetNullBagCount(const CPack& pack);
    // An exclusive item is its own entry; a stackable one merges into a
    // stack of its id (and quality, when it has one) that stays at most 999
    // (with bHeroExper into the first such stack, whatever its count). The
    // market keeps a second offer of a held item as its own entry. An only
    // id already held is refused with 5 on both paths, so the container
    // keeps one entry per only id. The bag takes 20 more task items (or any
    // with bSys). bMovePack, bEquip and bCheck take no part.
    static std::int32_t PushItem(CPack& pack, std::shared_ptr<CCharItem> item, bool bMovePack = false,
                                 bool bEquip = false, bool bCheck = false, bool bHeroExper = false, bool bSys = false);
    // The first item of the id in the main role's container of the type;
    // type 5 (no container) means the bag, for an id the item table knows.
    // Null without the role or the container.
    static CCharItem* GetItemByItemID(std::int32_t nItemID, std::int32_t eType);
    // Some equipment of the slot's equipment type whose level (the
    // equipment row's, or a special weapon's own while the main role's
    // switch is on) is at most nLevel.
    static bool IsHaveEquipItem(const CPack& pack, std::int32_t eEquipType, std::int32_t nLevel);
    // Equipment of a slot (enumPartId 0 to 5); with nMaxLevel of 0 or more
    // only up to that level (a suit item by its own level).
    static std::optional<CPack::ItemList> getItemListByPart(const CPack& pack, std::int32_t ePartType,
                                                            std::int32_t nMaxLevel);
    // Skill books of a skill type (and for type 1 a child type); a custom
    // skill book by its custom skill's record.
    static std::optional<CPack::ItemList> getSkillListByType(const CPack& pack, std::int32_t nSkillType,
                                                             std::int32_t nSkillChildType);
    // Of those, the books whose quality is listed; null for a null list.
    static std::optional<CPack::ItemList> GetSkillByQuality(const CPack& pack, std::int32_t nSkillType,
                                                            std::int32_t nSkillChildType,
                                                            const std::vector<std::int32_t>* lstQuality);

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
