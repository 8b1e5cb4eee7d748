// The collection codex, the NPC box shops, the NPC gifts, the hero-search
// items and the treasure-map box: fronts over the other, item and master
// blocks with a few rules of their own.

#include <memory>

#include "Tervalo/PlayerData/CTuJianInfo.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CNpcGiveData.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CTuJianRewardTable.h"

namespace {

// First and last codex type as numbers. IsHaveReward refuses a type outside them before it is cast
// to the enum.
constexpr std::int32_t kFirstTuJianType = static_cast<std::int32_t>(eTuJian_Type::eType_Hero);
constexpr std::int32_t kLastTuJianType = static_cast<std::int32_t>(eTuJian_Type::eType_Material);

bool HasNpcRow(std::int32_t nNpcID) {
    const std::shared_ptr<CNpcTable>& table = CNpcTable::Instance();
    // True promises that the NPC table is there and holds the row, so AddBoxShop reads both
    // without testing them again.
    return nNpcID >= 1 && table && table->GetNpcPair(nNpcID);
}

}  // namespace

// ---- codex

CTuJianInfo* CMainRole::GetActiveTuJian(std::int32_t nType) const {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    if (other == nullptr) return nullptr;
    const std::shared_ptr<CTuJianInfo>* held = other->m_dicActiveTuJian.Find(nType);
    // The record stays owned by the other block; callers get a plain pointer and must not delete
    // it. Null covers a missing block, a type with no entry yet and an empty slot alike.
    return held != nullptr ? held->get() : nullptr;
}

bool CMainRole::IsActiveTuJian(std::int32_t nType, std::int32_t nID) const {
    const CTuJianInfo* record = GetActiveTuJian(nType);
    return record != nullptr && record->IsActiveTuJian(nID);
}

bool CMainRole::AddTuJian(std::int32_t nType, std::int32_t nID) {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    if (other == nullptr) return false;
    // For a type that has a record AddActive's answer is passed on. Otherwise a record is made for
    // the first entry and the answer is true.
    if (CTuJianInfo* record = GetActiveTuJian(nType)) return record->AddActive(nID);
    auto record = std::make_shared<CTuJianInfo>();
    record->SetCurDoneCnt(0);
    record->CurTuJianShowType(static_cast<eTuJian_Type>(nType));
    record->AddActive(nID);
    // The record joins the map last, when its type and first entry are set, so the map does not
    // hold a half-made one.
    other->m_dicActiveTuJian.Set(nType, std::move(record));
    return true;
}

std::int32_t CMainRole::GetActiveTuJianCount(std::int32_t nType) const {
    const CTuJianInfo* record = GetActiveTuJian(nType);
    return record != nullptr ? record->GetActiveCount() : 0;
}

bool CMainRole::SetTuJianDoneCnt(std::int32_t nType, std::int32_t nCount) {
    if (CTuJianInfo* record = GetActiveTuJian(nType)) record->SetCurDoneCnt(nCount);
    return false;
}

bool CMainRole::IsHaveReward(std::int32_t nType) const {
    if (nType < kFirstTuJianType || nType > kLastTuJianType) return false;
    const CTuJianInfo* record = GetActiveTuJian(nType);
    const std::shared_ptr<CTuJianRewardTable>& table = CTuJianRewardTable::Instance();
    if (record == nullptr || !table) return false;
    // The done count is the number of tiers already taken, and the tiers count from 1: with 2
    // done, tier 3 is the next to claim. Without a row for that tier there is no reward.
    const std::shared_ptr<const CTuJianRewardPair> tier = table->GetTuJianRewardPair(record->GetCurDoneCnt() + 1);
    const TuJianReward* reward = tier ? tier->GetReward(static_cast<eTuJian_Type>(nType)) : nullptr;
    // Reaching the needed count is enough: with 10 needed, 10 active entries give the reward and 9
    // do not.
    return reward != nullptr && record->GetActiveCount() >= reward->m_nNeedCount;
}

// ---- box shops

void CMainRole::AddBoxShop(std::int32_t nNpcID) {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    if (other == nullptr || !HasNpcRow(nNpcID)) return;
    // HasNpcRow has just found this row, so neither the table nor the pair is tested here.
    const std::shared_ptr<const CNpcPair> npc = CNpcTable::Instance()->GetNpcPair(nNpcID);
    const std::shared_ptr<CNpcOperateTable>& operations = CNpcOperateTable::Instance();
    if (!operations) return;
    // Walks the NPC's events to its first box operation, and that one alone decides; later ones
    // are not looked at, even when it has no goods.
    for (const CNpcEventInfo& entry : npc->m_lstOpeID) {
        if (entry.m_eType != eEventType_Operate || entry.m_nID <= 0) continue;
        const std::shared_ptr<const CNpcOperatePair> op = operations->GetNpcOperatePair(entry.m_nID);
        if (!op || CNpcOperateTable::GetOperateType(op->m_strOperateType) != eNpcOperate_OperateType::eOperateType_Box)
            continue;
        // The shop is made by the server; nothing is stored here. A shop that is already held is
        // not asked for again.
        if (!op->m_lstShopInfo.empty() && !other->HasBoxShop(nNpcID)) LogicCommonNet::ReqCreateBoxShop(nNpcID);
        return;
    }
}

std::optional<std::vector<CNpcShopInfo>> CMainRole::GetBoxShopInfo(std::int32_t nNpcID) const {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    // There are two kinds of nothing: nullopt for a missing block or an unknown NPC, and an empty
    // list for a known NPC that has no shop yet.
    if (other == nullptr || !HasNpcRow(nNpcID)) return std::nullopt;
    std::vector<CNpcShopInfo> goods;
    const std::shared_ptr<CNpcShopDataInfo>* shop = other->GetBoxShopInfo().Find(nNpcID);
    if (shop == nullptr || !*shop) return goods;
    for (const auto& [itemId, count] : (*shop)->GetItemList())
        goods.push_back(CNpcShopInfo{itemId, static_cast<std::int32_t>(count), 0});
    return goods;
}

std::int32_t CMainRole::RemoveBoxShopItem(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount) {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    if (other != nullptr && other->HasBoxShop(nNpcID)) other->RemoveBoxShopItem(nNpcID, nItemID, nCount);
    return 0;
}

// A missing block, a missing shop and an empty slot all count as 0 pieces.
std::int32_t CMainRole::GetBoxShopItemCount(std::int32_t nNpcID, std::int32_t nItemID) const {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    if (other == nullptr) return 0;
    const std::shared_ptr<CNpcShopDataInfo>* shop = other->GetBoxShopInfo().Find(nNpcID);
    return shop != nullptr && *shop ? (*shop)->GetItemCount(nItemID) : 0;
}

// ---- NPC gifts

CNpcGiveData* CMainRole::GetNpcGiveDataByID(std::int32_t nNpcID) const {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    return other != nullptr ? other->GetNpcGiveInfo(nNpcID) : nullptr;
}

void CMainRole::SetNpcGiveDataData(const S_NpcGiveData* data) {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    if (other == nullptr || data == nullptr) return;
    // The server's data goes into a fresh record that is handed over whole, so no value of an
    // earlier record for this NPC is carried along.
    auto record = std::make_shared<CNpcGiveData>();
    record->SetServerData(data);
    other->SetNpcGiveInfo(std::move(record));
}

// ---- hero-search items

bool CMainRole::IsSearchItem(std::int64_t lOnlyID) const {
    const ItemDataInfo* items = m_charinfo->m_iteminfo;
    // 0 is GetSearchOnlyID's answer without an item block, so an id of 0 or below does not count
    // as a search item here.
    return lOnlyID > 0 && items != nullptr && items->IsSearchItem(lOnlyID);
}

std::int64_t CMainRole::GetSearchOnlyID(std::int32_t nIndex) const {
    const ItemDataInfo* items = m_charinfo->m_iteminfo;
    return items != nullptr ? items->GetSearchOnlyID(nIndex) : 0;
}

// The five ids are returned as a copy, so changing them does not change the item block. nullopt
// means there is no item block, which differs from five empty places.
std::optional<std::array<std::int64_t, 5>> CMainRole::GetSearchList() const {
    const ItemDataInfo* items = m_charinfo->m_iteminfo;
    if (items == nullptr) return std::nullopt;
    return items->m_lstSearchItem;
}

// ---- treasure-map box

bool CMainRole::IsHaveTreasureBox(std::int32_t nItemID) const {
    const CTreasureBox* box = GetTreasureBoxData();
    // The test against 0 keeps a box whose item id is 0 from matching a question for item 0.
    return nItemID > 0 && box != nullptr && box->m_nItemID == nItemID;
}

// The box is a member of the master block, so a pointer that is not null does not mean the role
// has one. Its item id tells, as IsHaveTreasureBox reads it.
CTreasureBox* CMainRole::GetTreasureBoxData() const {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master != nullptr ? &master->m_pTreasureBoxData : nullptr;
}

void CMainRole::SetTreasureBoxData(const S_TreasureBox* data) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    if (master != nullptr && data != nullptr) master->SetTreasureBox(data);
}
