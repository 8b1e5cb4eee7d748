/*
 * Holds what the codex screen shows and turns table entries into sorted rows for it. A change of
 * kind clears the selections, raises the two flags and wakes TuJianLogic, whose UpdateUI reads the
 * flags, redraws and lowers them again. The list methods join the codex table with the item or
 * hero table and return new vectors on each call. TryGetReward repeats the claim conditions
 * against the main role before it sends a request, so the button state on the screen is not relied
 * on.
 */
#include "Tervalo/Items/TuJianData.h"

#include "Stage/runtime/ListSort.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/PlayerData/CTuJianInfo.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Items/TuJianLogic.h"
#include "Tervalo/Items/TuJianNet.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CTuJianRewardTable.h"
#include "TervaloUtil/Tables/CTuJianTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<TuJianData>& Slot() {
    static std::unique_ptr<TuJianData> instance;
    return instance;
}

using ItemOrder = int (*)(const CItemPair&, const CItemPair&);

// The comparison of a kind's item entries; null keeps the table order.
ItemOrder OrderOf(eTuJian_Type eType) {
    // Heroes have no case here because GetTuJianHero sorts them with its own comparison.
    switch (eType) {
    case eTuJian_Type::eType_Skill: return &ItemLogicCommon::SortSkillItem;
    case eTuJian_Type::eType_Equip: return &ItemLogicCommon::SortEquipItem;
    case eTuJian_Type::eType_Jiu: return &ItemLogicCommon::SortJiuItem;
    case eTuJian_Type::eType_Food: return &ItemLogicCommon::SortFoodItem;
    case eTuJian_Type::eType_DanYao: return &ItemLogicCommon::SortDanYaoItem;
    case eTuJian_Type::eType_Material: return &ItemLogicCommon::SortMaterialItem;
    default: return nullptr;
    }
}

// Null covers both a table that is not there and a kind without a list, so callers need one test.
const std::vector<std::shared_ptr<CTuJianPair>>* EntriesOf(eTuJian_Type eType) {
    const auto& table = CTuJianTable::Instance();
    return table ? table->GetTuJianList(eType) : nullptr;
}

}  // namespace

TuJianData& TuJianData::GetInstance() {
    if (!Slot()) {
        Slot() = std::make_unique<TuJianData>();
        ResetRegistry::Register(&TuJianData::ResetInstance);
    }
    return *Slot();
}

void TuJianData::ResetInstance() { Slot().reset(); }

void TuJianData::IsNeedRefresh(bool b) {
    m_bIsNeedRefresh = b;
    // UpdateUI lowers the flag through this same method; the return keeps that from asking for
    // another redraw.
    if (!b) return;
    if (TuJianLogic* screen = TuJianLogic::GetInstance()) screen->RedrawInFrame();
}

void TuJianData::ShowTuJian() { SetCurShowType(static_cast<std::int32_t>(eTuJian_Type::eType_Hero)); }

void TuJianData::SetCurShowType(std::int32_t eType) {
    m_eCurShowTuJianType = static_cast<eTuJian_Type>(eType);
    // Zero means no selection, which lets the first cell filled after the change become the
    // selected one.
    m_nSelHeroID = 0;
    m_nSelItemID = 0;
    IsNeedRefresh(true);
    m_bIsNeedReset = true;
}

bool TuJianData::IsHaveReward(std::int32_t eType) const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return false;
    // eType_Max is a wildcard here, so it is sorted out before the value is passed to the role as
    // a kind.
    if (eType != static_cast<std::int32_t>(eTuJian_Type::eType_Max)) return role->IsHaveReward(eType);
    for (std::int32_t kind = 1; kind <= 7; ++kind)
        if (role->IsHaveReward(kind)) return true;
    return false;
}

TuJianData::ItemRows TuJianData::GetTuJianItem(std::int32_t eType) const {
    ItemRows rows;
    const auto kind = static_cast<eTuJian_Type>(eType);
    const auto* entries = EntriesOf(kind);
    const auto& items = CItemTable::Instance();
    if (entries == nullptr || !items) return rows;
    for (const auto& entry : *entries) {
        if (!entry || entry->m_nItemID <= 0) continue;
        // Rows the item table does not know are dropped, so the comparison below can dereference
        // both sides without a null test.
        if (auto row = items->GetItemPair(entry->m_nItemID)) rows.push_back(std::move(row));
    }
    if (const ItemOrder order = OrderOf(kind)) {
        stage::ListSort(rows, [order](const std::shared_ptr<const CItemPair>& l, const std::shared_ptr<const CItemPair>& r) {
            return order(*l, *r);
        });
    }
    return rows;
}

TuJianData::HeroRows TuJianData::GetTuJianHero() const {
    HeroRows rows;
    const auto* entries = EntriesOf(eTuJian_Type::eType_Hero);
    const auto& heroes = CHeroTable::Instance();
    if (entries == nullptr || !heroes) return rows;
    for (const auto& entry : *entries) {
        if (!entry || entry->m_nItemID <= 0) continue;
        if (auto row = heroes->GetHeroPair(entry->m_nItemID)) rows.push_back(std::move(row));
    }
    stage::ListSort(rows, [](const std::shared_ptr<const CHeroPair>& l, const std::shared_ptr<const CHeroPair>& r) {
        return ItemLogicCommon::ComHero(*l, *r);
    });
    return rows;
}

void TuJianData::TryGetReward() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const auto kind = static_cast<std::int32_t>(m_eCurShowTuJianType);
    const CTuJianInfo* record = role->GetActiveTuJian(kind);
    const auto& rewards = CTuJianRewardTable::Instance();
    if (record == nullptr || !rewards) return;
    // Reward rows are numbered by step: with 2 rewards claimed, row 3 is looked up. When there is
    // no such row, the method ends without a tip.
    const std::int32_t nNext = record->GetCurDoneCnt() + 1;
    const auto row = rewards->GetTuJianRewardPair(nNext);
    const TuJianReward* reward = row ? row->GetReward(m_eCurShowTuJianType) : nullptr;
    if (reward == nullptr) return;
    const std::int32_t nActive = record->GetActiveCount();
    // With 7 entries active and 10 needed, the tip names the 3 still missing.
    if (nActive < reward->m_nNeedCount) {
        LogicCommon::ShowTips(TableText::Format(eEnumType_NeedTuJianActiveCnt,
                                                       LogicCommon::TableString(eEnumType_NeedTuJianActiveCnt),
                                                       reward->m_nNeedCount - nActive));
        return;
    }
    const CPack* bag = role->GetBag();
    // The free-place test applies when CanAddToBag says yes for this item and count; a missing bag
    // then counts as full. When it says no, the request goes out without that test.
    if (CMainRole::CanAddToBag(reward->m_nItemID, reward->m_nItemCount) &&
        (bag == nullptr || ItemLogicCommon::GetNullBagCount(*bag) < 1)) {
        LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_PackIsFull));
        return;
    }
    // Nothing is marked as claimed here; the role's record stays as it is when the request leaves.
    TuJianNet::ReqTuJian(kind, nNext);
}
