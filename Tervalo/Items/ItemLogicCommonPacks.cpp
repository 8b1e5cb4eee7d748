// The bag rules that ask the main role, the roster or the custom skills: a
// container's capacity and pushes against it, equipment by slot and level,
// and skill books.

#include "Tervalo/Items/ItemLogicCommon.h"

#include <algorithm>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Null stands for both a missing item table and an id without a row, so callers need one test.
std::shared_ptr<const CItemPair> PackRow(std::int32_t nItemID) {
    const auto& items = CItemTable::Instance();
    return items ? items->GetItemPair(nItemID) : nullptr;
}

std::shared_ptr<const CSkillPair> PackSkillRow(std::int32_t nItemID) {
    const auto& skills = CSkillTable::Instance();
    return skills ? skills->GetSkillPair(nItemID) : nullptr;
}

// The level an equipment item counts with: its equipment row's, or a
// special weapon's own level while the main role's switch is on; none
// without the row.
std::optional<std::int32_t> PackEquipLevel(const CCharItem& item) {
    const auto& equips = CEquipTable::Instance();
    const auto row = equips ? equips->GetEquipPair(item.m_nItemID) : nullptr;
    if (!row) return std::nullopt;
    // The role may be null. A special weapon then counts with its row's level, just as it does
    // with the switch off.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (row->m_bIsSpeWeapon && role && role->IsOpenSpeWeapon()) return item.m_nLevel;
    return row->m_nlevel;
}

}  // namespace

// The bag's size comes from GetBagCount and the other packs' sizes are constants. A pack type not
// listed has capacity 0, so CanAddItem refuses it and GetNullBagCount answers 0.
std::int32_t ItemLogicCommon::Capacity(const CPack& pack) {
    switch (pack.m_ePackType) {
    case eType_Pack: return GetBagCount();
    case eType_Market: return CPack::kMarketCapacity;
    case eType_Spoil:
    case eType_Shop:
    case eType_SpoilExp: return CPack::kOtherCapacity;
    default: return 0;
    }
}

bool ItemLogicCommon::CanAddItem(const CPack& pack) { return pack.m_dicPackItem.Count() < Capacity(pack); }

std::int32_t ItemLogicCommon::GetNullBagCount(const CPack& pack) {
    // PushItem may fill a bag past its capacity with task items, so the difference can go below
    // zero. A capacity of 50 with 53 entries gives 0 free cells, not -3.
    return std::max(0, Capacity(pack) - pack.m_dicPackItem.Count());
}

// Tries an own cell or a merge into a stack, in that order of rules: bad items first, then
// exclusive ones, then the stack lookup. On a merge the pushed object is not stored; the stack in
// the pack keeps its own only id and takes over the count.
std::int32_t ItemLogicCommon::PushItem(CPack& pack, std::shared_ptr<CCharItem> item, bool /*bMovePack*/,
                                       bool /*bEquip*/, bool /*bCheck*/, bool bHeroExper, bool bSys) {
    if (!item || item->IsNull()) return CPack::kBadItem;
    const auto row = PackRow(item->m_nItemID);
    if (!row) return CPack::kBadItem;
    std::int32_t capacity = Capacity(pack);
    // The extra cells are for the bag alone, and just for task items or system pushes. They raise
    // the limit of this one push, not what Capacity reports.
    if (pack.m_ePackType == eType_Pack && (row->IsTaskItem() || bSys)) capacity += CPack::kTaskRoom;
    const bool full = pack.m_dicPackItem.Count() >= capacity;
    // Copied out now because the item is moved into the pack below, and the key must not depend on
    // the moved pointer.
    const std::int64_t onlyId = item->nOnlyInt;
    const bool held = pack.m_dicPackItem.Find(onlyId) != nullptr;
    const auto refuseHeld = [onlyId] {
        DebugCustom::LogError("has this item,onlyid = " + std::to_string(onlyId));
        return CPack::kMissingOrHeld;
    };
    // An exclusive item takes a cell of its own and never looks for a stack. Fullness is tested
    // before the id, so an id already held in a full pack answers kPackFull and logs nothing.
    if (row->IsExclusive()) {
        if (full) return CPack::kPackFull;
        if (held) return refuseHeld();
        pack.m_dicPackItem.TryAdd(onlyId, std::move(item));
        return CPack::kPushDone;
    }
    // With bHeroExper the stack is found by id and quality alone; the other lookup is also given
    // the count to be added.
    CCharItem* stack = bHeroExper ? pack.GetItemByItemID_Quality(item->m_nItemID, item->m_nQuality)
                                  : pack.GetCanAddItemByItemID(item->m_nItemID, item->m_nItemCount, item->m_nQuality);
    // A market pack keeps each push as a separate entry, even when a matching stack was found.
    if (stack == nullptr || pack.m_ePackType == eType_Market) {
        if (stack == nullptr && full) return CPack::kPackFull;
        if (held) return refuseHeld();
        pack.m_dicPackItem.TryAdd(onlyId, std::move(item));
        return CPack::kPushDone;
    }
    // Added in 64 bits so that two large counts cannot overflow before the cap. Pieces above
    // kMaxCount are not kept, and the push still answers kPushDone.
    stack->m_nItemCount = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{stack->m_nItemCount} + item->m_nItemCount, CPack::kMaxCount));
    return CPack::kPushDone;
}

// Passing eType_Max means no particular pack: the id must then have an item row, and the bag is
// searched. A named pack type is searched without that row test. The pointer does not own the
// item, so it must not outlive the pack's entry.
CCharItem* ItemLogicCommon::GetItemByItemID(std::int32_t nItemID, std::int32_t eType) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return nullptr;
    if (eType == eType_Max) {
        if (!PackRow(nItemID)) return nullptr;
        eType = eType_Pack;
    }
    const CPack* pack = role->GetBagByType(eType);
    return pack != nullptr ? pack->GetItemByItemID(nItemID) : nullptr;
}

bool ItemLogicCommon::IsHaveEquipItem(const CPack& pack, std::int32_t eEquipType, std::int32_t nLevel) {
    const std::int32_t type = CItemTable::GetEquipTypeByPart(eEquipType);
    // A part that maps to no equipment type answers false before the pack is walked.
    if (type == 0) return false;
    for (const auto& entry : pack.m_dicPackItem) {
        if (!entry.second) continue;
        const auto row = PackRow(entry.second->m_nItemID);
        if (!row || !row->IsEquip() || static_cast<std::int32_t>(row->EquipType()) != type) continue;
        const std::optional<std::int32_t> level = PackEquipLevel(*entry.second);
        // The limit is inclusive: a level 40 item satisfies nLevel 40. An item without an
        // equipment row has no level and never satisfies it.
        if (level && *level <= nLevel) return true;
    }
    return false;
}

std::optional<CPack::ItemList> ItemLogicCommon::getItemListByPart(const CPack& pack, std::int32_t ePartType,
                                                                  std::int32_t nMaxLevel) {
    const std::int32_t type = CItemTable::GetEquipTypeByPart(ePartType);
    // An unknown part gives no list at all, before the pack is asked.
    if (type == 0) return std::nullopt;
    return pack.Select([type, nMaxLevel](const CCharItem& item) {
        const auto row = PackRow(item.m_nItemID);
        if (!row || !row->IsEquip() || static_cast<std::int32_t>(row->EquipType()) != type) return false;
        // A negative limit means any level. It is tested before the level lookup, so items without
        // an equipment row pass too.
        if (nMaxLevel < 0) return true;
        // A suit item is judged by the level it carries itself, so the equipment table is not
        // asked.
        if (item.m_nSuitID > 0) return item.m_nLevel <= nMaxLevel;
        const std::optional<std::int32_t> level = PackEquipLevel(item);
        return level && *level <= nMaxLevel;
    });
}

std::optional<CPack::ItemList> ItemLogicCommon::getSkillListByType(const CPack& pack, std::int32_t nSkillType,
                                                                   std::int32_t nSkillChildType) {
    return pack.Select([nSkillType, nSkillChildType](const CCharItem& item) {
        const auto row = PackRow(item.m_nItemID);
        if (row && row->IsCustomSkill()) {
            // A custom skill's type lives in its own record, found by the item's only id, because
            // books with the same item id can hold different skills.
            const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(item.nOnlyInt);
            // The child type counts for skill type 1 alone; for other types nSkillChildType is
            // ignored.
            return custom != nullptr && custom->nSkillType == nSkillType &&
                   (nSkillType != 1 || custom->nChildType == nSkillChildType);
        }
        const auto skill = PackSkillRow(item.m_nItemID);
        if (!skill || static_cast<std::int32_t>(skill->m_eSkillType) != nSkillType) return false;
        if (nSkillType == 1 && static_cast<std::int32_t>(CSkillTable::GetChildType(skill->m_strChildType)) != nSkillChildType)
            return false;
        // A matching skill row is not enough: the item's own row must exist and call it a skill.
        return row && row->IsSkill();
    });
}

std::optional<CPack::ItemList> ItemLogicCommon::GetSkillByQuality(const CPack& pack, std::int32_t nSkillType,
                                                                  std::int32_t nSkillChildType,
                                                                  const std::vector<std::int32_t>* lstQuality) {
    const std::optional<CPack::ItemList> books = getSkillListByType(pack, nSkillType, nSkillChildType);
    // A null quality list yields no result; it does not mean all qualities.
    if (!books || lstQuality == nullptr) return std::nullopt;
    CPack::ItemList items;
    for (const auto& item : *books) {
        if (std::find(lstQuality->begin(), lstQuality->end(), item->m_nQuality) != lstQuality->end())
            items.push_back(item);
    }
    // An empty match becomes nullopt, so a list that is returned holds at least one book.
    if (items.empty()) return std::nullopt;
    return items;
}
