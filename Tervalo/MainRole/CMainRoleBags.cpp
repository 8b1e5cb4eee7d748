// The main role as the one door to the player's items: the four packs of the
// item block, the money kinds routed to the attributes, the new-item marks,
// the codex on first gain, the fishing rod, the free-cell checks and the
// missing tips, the restore slots and intensify. The market refill and the
// loot of a trip are CMainRoleMarket.cpp.

#include "Tervalo/MainRole/CMainRole.h"

#include <algorithm>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Records/S_CharItem.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSuitEquipTable.h"
#include "TervaloUtil/Tables/CTuJianTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Null when the table has no instance. Callers use a null row as the sign that an id is not a
// known item, so the test comes before they create, count or check anything.
std::shared_ptr<const CItemPair> Row(std::int32_t nItemID) {
    const auto& items = CItemTable::Instance();
    return items ? items->GetItemPair(nItemID) : nullptr;
}

// Ids 1 to 4 double as enumCharAttr values: the money methods cast the id straight to that enum
// once this test has passed.
bool IsAttrKind(std::int32_t nItemID) { return nItemID >= 1 && nItemID <= 4; }

// The codex type of an item kind, tested in this order; 0 for none.
std::int32_t TuJianType(const CItemPair& row) {
    // The first match wins, so a row that answers to two kinds is filed under the earlier test.
    // AddTuJianItem casts the result to eTuJian_Type, so these numbers have to stay in step with
    // that enum.
    if (row.IsSkill()) return 2;
    if (row.IsDanYao()) return 6;
    if (row.IsMaterial()) return 7;
    if (row.IsFood()) return 5;
    if (row.IsHeJiu()) return 4;
    if (row.IsEquip()) return 3;
    return 0;
}

void NeedUpdateUI() { UIUpdate::Instance().NeedUpdateUI(true); }

}  // namespace

// ---- packs

ItemDataInfo* CMainRole::Items() const { return m_charinfo->m_iteminfo; }

// The pack returned is a member of the item block, so the caller doesn't own it and mustn't keep
// it beyond the block's life. Null stands for a missing block as well as for an unknown type, and
// callers treat the two alike.
CPack* CMainRole::GetBagByType(std::int32_t nType) const {
    ItemDataInfo* items = Items();
    if (items == nullptr) return nullptr;
    switch (nType) {
    case eType_Pack: return &items->m_cItemBag;
    case eType_Spoil: return &items->m_cSpoilBag;
    case eType_Shop: return &items->m_cShopBag;
    case eType_Market: return &items->m_cMarketBag;
    default: return nullptr;
    }
}

bool CMainRole::IsMaterialID(std::int32_t nItemID) {
    // The test above zero keeps zero and negative ids away from the secret money lookup.
    return IsAttrKind(nItemID) || (nItemID > 0 && CommonXML::Instance().IsSecretMoneyID(nItemID));
}

// Tells whether the id is of a kind that goes into a pack at all. It looks at neither the count
// nor the free cells; HaveNullBagCount does the latter.
bool CMainRole::CanAddToBag(std::int32_t nItemID, std::int32_t /*nCount*/) { return !IsMaterialID(nItemID); }

// Secret money has no attribute behind it, so it counts as 0 here although IsMaterialID is true
// for it.
std::int32_t CMainRole::GetMaterial(std::int32_t nItemID) const {
    return IsAttrKind(nItemID) ? Get32(static_cast<enumCharAttr>(nItemID)) : 0;
}

// ---- adding

std::int64_t CMainRole::AddItemByID(std::int32_t nItemID, std::int32_t nCount, std::int32_t ePackType, bool bShowTips,
                                    std::int32_t nMaxQuality, bool bTemp,
                                    const std::vector<std::int32_t>* pSpeMaterials, bool bNpcShop) {
    if (!Row(nItemID)) return -1;
    // Money kinds go to the attributes and take no cell, except in the market pack, where they
    // stay an item like other goods. The -1 returned here means that there is no item id to give
    // back, not that nothing was gained.
    if (ePackType != eType_Market && IsMaterialID(nItemID)) {
        AddMaterial(nItemID, nCount, bShowTips);
        return -1;
    }
    std::shared_ptr<CCharItem> item = LogicCommon::CreateItem(nItemID, nCount, nMaxQuality, pSpeMaterials, bNpcShop);
    if (!item) {
        DebugCustom::LogError("createitem error,itemid= " + std::to_string(nItemID));
        return -1;
    }
    item->m_bIsTempItem = bTemp;
    // The factor is applied before the push, so the item enters the market pack with its raised
    // price.
    if (ePackType == eType_Market) item->m_nPrice *= kMarketPriceFactor;
    const bool bTip = bShowTips && ePackType != eType_Shop;
    CPack* pack = GetBagByType(ePackType);
    // Read ahead of the push, so the caller gets the id the item was created with, whatever the
    // push does with it.
    const std::int64_t onlyId = item->nOnlyInt;
    if (pack == nullptr || ItemLogicCommon::PushItem(*pack, item) != CPack::kPushDone) return -1;
    // From here on the push has succeeded; a refusal has already left with -1, without codex
    // entry, rod count or tip. Gains in the other three packs make no codex entry.
    if (ePackType == eType_Pack) AddTuJianItem(nItemID);
    CheckFishYuGanCount(nItemID);
    ItemLogicCommon::ShowGetItem(nItemID, nCount, bTip, -1, -1);
    return onlyId;
}

// nCount serves the money route and the tip and isn't handed to PushItem. The item brings its own
// count, so the caller has to keep the two in step, as AddServerItem does.
void CMainRole::AddItem(std::shared_ptr<CCharItem> pItem, std::int32_t nCount, std::int32_t ePackType, bool bShowTips,
                        bool bEquip, bool bSys, std::int32_t nQuality) {
    if (!pItem || nCount == 0) return;
    const std::int32_t nItemID = pItem->m_nItemID;
    if (ePackType != eType_Market && IsMaterialID(nItemID)) {
        AddMaterial(nItemID, nCount, bShowTips);
        return;
    }
    // The search keeps each id in the list once, however often the same item comes in.
    if (std::find(m_lstAddNewItem.begin(), m_lstAddNewItem.end(), pItem->nOnlyInt) == m_lstAddNewItem.end())
        m_lstAddNewItem.push_back(pItem->nOnlyInt);
    CPack* pack = GetBagByType(ePackType);
    if (pack == nullptr) return;
    const std::int32_t result = ItemLogicCommon::PushItem(*pack, pItem, false, bEquip, false, false, bSys);
    if (result == CPack::kPackFull) {
        // The item a full pack turned away is kept here, one at a time: the next refusal replaces
        // it. Other refusals end below without storing the item.
        m_CurItemNoPush = std::move(pItem);
        return;
    }
    if (result != CPack::kPushDone) return;
    if (ePackType == eType_Pack) AddTuJianItem(nItemID);
    CheckFishYuGanCount(nItemID);
    ItemLogicCommon::ShowGetItem(nItemID, nCount, bShowTips && ePackType != eType_Shop, -1, nQuality);
}

void CMainRole::AddServerItem(const S_CharItem* pServerItem, std::int32_t ePackType, bool bShowTips) {
    CPack* pack = GetBagByType(ePackType);
    if (pServerItem == nullptr || pack == nullptr) return;
    auto item = std::make_shared<CCharItem>();
    item->SetServerData(*pServerItem);
    std::int32_t gain = item->m_nItemCount;
    if (const CCharItem* held = pack->GetItemByOnlyeID(item->nOnlyInt)) {
        // The server sends the new total, while AddItem wants the increase. With 5 held and 8 sent
        // the gain is 3, and the item is pushed with 3; pushing 8 would count the held 5 twice. An
        // item not held yet keeps its full count.
        gain = item->m_nItemCount - held->m_nItemCount;
        item->m_nItemCount = gain;
    }
    const auto state = GameState::GetInstance().GetGameState();
    if (state == GameState::eFight) {
        // During a fight the gain is also noted for the result screen, before the push and so
        // independent of its outcome.
        if (DoneBattleLogic* result = DoneBattleLogic::GetInstance()) result->AddDropItemTips(item->m_nItemID, gain);
    }
    AddItem(item, item->m_nItemCount, ePackType, bShowTips, false, false, item->m_nQuality);
    const auto row = Row(item->m_nItemID);
    if (row && row->IsFish()) {
        // The catch is listed on the life skill page just while that page is open.
        if (LiveSkillLogic* page = LiveSkillLogic::GetInstance(); page != nullptr && page->IsShow())
            LiveSkillLogic::AddDropFishOf(item->m_nItemID);
    }
    // A first skill book while no guide runs (nor all are over) and the main
    // hero has no skill yet starts the town's guide.
    if (!row || !row->IsSkill() || state != GameState::eGame) return;
    GuideData& guide = GuideData::GetInstance();
    if (guide.IsGuideOver() || guide.IsGuiding()) return;
    const auto hero = GameHeroMgr::GetInstance().GetMainHero();
    // A missing main hero counts as one without skills, so the guide starts in that case too.
    if (!hero || hero->GetSkillCount() < 1) guide.CheckGuide(eGuide_GuideType::eGuideType_GameMain);
}

void CMainRole::AddMaterial(std::int32_t nItemID, std::int32_t nValue, bool bShowTips) {
    if (nItemID <= 0) return;
    // Tested before the attribute kinds: secret money gets its tip here and changes no attribute.
    if (CommonXML::Instance().IsSecretMoneyID(nItemID)) {
        ItemLogicCommon::ShowGetItem(nItemID, nValue, bShowTips, -1, -1);
        return;
    }
    if (!IsAttrKind(nItemID) || nValue == 0) return;
    const auto kind = static_cast<enumCharAttr>(nItemID);
    // The sum is made in 64 bits and capped before it's cast back. Holding 2,000,000,000 and
    // gaining 500,000,000 would overflow 32 bits; here it becomes 2,500,000,000 first and is then
    // cut to kMaxMaterial.
    const std::int64_t sum = std::min<std::int64_t>(std::int64_t{Get32(kind)} + nValue, kMaxMaterial);
    SetCharAttr(kind, mainrole_slot::WithInt32(GetCharAttr(kind), static_cast<std::int32_t>(sum)));
    ItemLogicCommon::ShowGetItem(nItemID, nValue, bShowTips, -1, -1);
}

// ---- removing and moving

void CMainRole::RemoveMaterial(std::int32_t nItemID, std::int32_t nValue, bool bShowTips) {
    if (!IsAttrKind(nItemID)) return;
    // A negative count has to stop here. With 3 held and a count of -5, the minimum below would be
    // -5, and the balance would rise to 8.
    if (nValue < 1) {
        DebugCustom::LogWarning("RemoveMaterial: a count of " + std::to_string(nValue) + " of material " +
                                std::to_string(nItemID) + " takes nothing");
        return;
    }
    const auto kind = static_cast<enumCharAttr>(nItemID);
    const std::int32_t held = Get32(kind);
    // Takes no more than is held: with 30 held and 50 asked, 30 go, the balance is 0 and the tip
    // shows -30. The caller isn't told of the shortfall, so a price that must be paid in full
    // needs CheckMaterial first.
    const std::int32_t removed = std::min(held, nValue);
    SetCharAttr(kind, mainrole_slot::WithInt32(GetCharAttr(kind), held - removed));
    if (bShowTips) ItemLogicCommon::ShowGetItem(nItemID, -removed, true, -1, -1);
    NeedUpdateUI();
}

void CMainRole::RemoveItem(std::int32_t nItemID, std::int32_t nCount, std::int32_t ePackType, bool bShowTips) {
    // Secret money also takes this way and ends at RemoveMaterial's first test, with nothing
    // taken.
    if (ePackType != eType_Market && IsMaterialID(nItemID)) {
        RemoveMaterial(nItemID, nCount, bShowTips);
        return;
    }
    CPack* pack = GetBagByType(ePackType);
    if (pack == nullptr) return;
    // The server's id and count whole: an id without an item row or a count
    // below 1 takes nothing rather than another item or another count.
    const std::int32_t result = pack->PopItemByID(nItemID, nCount);
    if (result == CPack::kBadItem)
        DebugCustom::LogWarning("RemoveItem: item " + std::to_string(nItemID) + " count " + std::to_string(nCount) +
                                " names no item of the table or no count; nothing is taken");
    // kPushDone doubles as the success code of a removal. The loss tip needs IsDuBo to be true as
    // well, and is shown for the player's own pack alone.
    if (result == CPack::kPushDone && MapPlotMgr::GetInstance().IsDuBo())
        ItemLogicCommon::ShowGetItem(nItemID, -nCount, bShowTips && ePackType == eType_Pack, -1, -1);
}

// The count is unused, and the pop is given the id alone. To take a number of an item kind, use
// RemoveItem.
void CMainRole::RemoveItemByOnlyID(std::int64_t lOnlyID, std::int32_t /*nCount*/, std::int32_t ePackType) {
    if (CPack* pack = GetBagByType(ePackType)) pack->PopItemByOnlyID(lOnlyID);
}

void CMainRole::RemoveMarketItem(std::int64_t lOnlyID) {
    if (CPack* pack = GetMarketBag()) pack->PopItemByOnlyID(lOnlyID);
    NeedUpdateUI();
}

void CMainRole::RemoveAll(std::int32_t ePackType) {
    if (CPack* pack = GetBagByType(ePackType)) pack->Clear();
}

// A move is no gain: unlike AddItem it sets no new-item mark, makes no codex entry and shows no
// tip.
bool CMainRole::MoveItemToBag(std::int64_t lOnlyID, std::int32_t eFromType, std::int32_t eToType) {
    CPack* from = GetBagByType(eFromType);
    CPack* to = GetBagByType(eToType);
    if (from == nullptr || to == nullptr) return false;
    const std::shared_ptr<CCharItem>* held = from->m_dicPackItem.Find(lOnlyID);
    // The target's room is tested while the item is still in the source, so a full target is
    // refused without touching either pack.
    if (held == nullptr || !*held || !ItemLogicCommon::CanAddItem(*to)) return false;
    // A copy of the shared pointer, because held points into the source pack's own container and
    // can't be relied on after the pop. The copy keeps the item alive between the two packs.
    std::shared_ptr<CCharItem> item = *held;
    from->PopItemByOnlyID(lOnlyID, true);
    if (ItemLogicCommon::PushItem(*to, item, true) != CPack::kPushDone) {
        // The item left the source before the target refused it: it goes
        // back to the place it had, so a refused move loses nothing.
        from->AddItem(item);
        return false;
    }
    // Reprices on arrival in the player's pack; the other targets keep the price the item came
    // with.
    if (eToType == eType_Pack && !item->m_bIsMoney) LogicCommon::UpdateItemPrice(item.get());
    return true;
}

// ---- counting and checks

std::int32_t CMainRole::GetItemCount(std::int32_t nItemID, bool bAll) const {
    if (!Row(nItemID)) return 0;
    // Comes before bAll, so for money kinds that flag makes no difference.
    if (IsMaterialID(nItemID)) return GetMaterial(nItemID);
    if (bAll) return GetItemAllCount(nItemID);
    const CPack* bag = GetBag();
    return bag ? bag->GetItemCount(nItemID) : 0;
}

// Adds the player's pack, the store and, for equipment, what the hero manager counts: 2, 3 and 1
// give 6. The sum runs in 64 bits and is clamped at the end, so large stacks can't wrap round to a
// negative count.
std::int32_t CMainRole::GetItemAllCount(std::int32_t nItemID) const {
    std::int64_t count = 0;
    if (const CPack* bag = GetBag()) count += bag->GetItemTotal(nItemID);
    if (const CPack* store = GetCangkuBag()) count += store->GetItemTotal(nItemID);
    const auto row = Row(nItemID);
    if (row && row->IsEquip()) count += GameHeroMgr::Instance().GetItemCount(nItemID);
    return CPack::ClampToInt32(count);
}

// An id without a row gives an empty name, and the tip still appears with the number.
void CMainRole::ShowMissingTip(std::int32_t nItemID, std::int32_t nMissing) const {
    const auto row = Row(nItemID);
    ShowTip(stage::Format("{0}{1}{2}", LogicCommon::TableString(eEnumType_Missing), row ? row->GetItemName() : std::string(),
                          nMissing));
}

bool CMainRole::CheckItem(std::int32_t nItemID, std::int32_t nCount, std::int32_t ePackType, bool bShowTips) {
    if (ePackType != eType_Market && IsMaterialID(nItemID)) return CheckMaterial(nItemID, nCount, bShowTips);
    const CPack* pack = GetBagByType(ePackType);
    if (pack == nullptr || !Row(nItemID)) return false;
    // Counts the one pack asked for; the store and the heroes don't help to meet the need. With 7
    // held and 10 needed, the tip names 3.
    const std::int32_t held = pack->GetItemCount(nItemID);
    if (held >= nCount) return true;
    if (ePackType == eType_Pack && bShowTips) ShowMissingTip(nItemID, nCount - held);
    return false;
}

bool CMainRole::CheckMaterial(std::int32_t nItemID, std::int32_t nCount, bool bShowTips) {
    if (!Row(nItemID)) return false;
    const std::int32_t held = GetMaterial(nItemID);
    if (held >= nCount) return true;
    if (bShowTips) ShowMissingTip(nItemID, nCount - held);
    return false;
}

bool CMainRole::HaveNullBagCount(std::int32_t nCount) {
    // A need of no cells is met even without a pack.
    if (nCount < 1) return true;
    const CPack* bag = GetBag();
    if (bag == nullptr) return false;
    if (ItemLogicCommon::GetNullBagCount(*bag) >= nCount) return true;
    ShowTip(LogicCommon::TableString(eEnumType_PackIsFull));
    return false;
}

bool CMainRole::HaveNullBagCount(const stage::OrderedMap<std::int32_t, std::int32_t>* pRewards) {
    if (pRewards == nullptr) return true;
    const CPack* bag = GetBag();
    if (bag == nullptr) return false;
    const std::int32_t free = ItemLogicCommon::GetNullBagCount(*bag);
    // A reward entry is reckoned at one cell at most, so as many free cells as entries settles it
    // without looking at the kinds.
    if (free >= pRewards->Count()) return true;
    std::int32_t needed = 0;
    for (const auto& [nItemID, nCount] : *pRewards) {
        if (IsMaterialID(nItemID)) continue;
        const auto row = Row(nItemID);
        if (!row) continue;
        const bool notHeld = bag->GetItemByItemID(nItemID) == nullptr;
        // A kind not yet held needs a cell unless it's a task item; an exclusive one needs its own
        // even when held. Of money, a held ordinary item, a new task item, a held exclusive and a
        // new ordinary item, the last two count, so 2 free cells are enough for 5 entries. The
        // size of each reward plays no part.
        if ((notHeld && !row->IsTaskItem()) || row->IsExclusive()) ++needed;
    }
    if (free >= needed) return true;
    ShowTip(LogicCommon::TableString(eEnumType_PackIsFull));
    return false;
}

bool CMainRole::IsNewAddItem(std::int64_t lOnlyID) const {
    return std::find(m_lstAddNewItem.begin(), m_lstAddNewItem.end(), lOnlyID) != m_lstAddNewItem.end();
}

// ---- codex and fishing rod

bool CMainRole::AddTuJianItem(std::int32_t nItemID) {
    // Runs at each gain in the player's pack, so repeats of a known item are left to AddTuJian.
    // False also covers a kind without a codex type and an item the codex table doesn't list under
    // its type.
    const auto row = Row(nItemID);
    const std::int32_t type = row ? TuJianType(*row) : 0;
    if (type == 0) return false;
    const auto& codex = CTuJianTable::Instance();
    if (!codex || !codex->GetTuJianItemPair(static_cast<eTuJian_Type>(type), nItemID)) return false;
    // The codex is the player manager's main role's.
    const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().GetMaster();
    return master && master->AddTuJian(type, nItemID);
}

void CMainRole::CheckFishYuGanCount(std::int32_t nItemID) {
    MasterDataInfo* master = m_charinfo->m_masterinfo;
    const CommonXML& rules = CommonXML::Instance();
    // The count is set anew, not added to, and just when it has run down below 1. Gaining the item
    // with some count left changes nothing.
    if (master == nullptr || nItemID != rules.m_nFishID || master->GetFishCount() >= 1) return;
    master->SetFishCount(rules.m_nFishCount);
}

std::int32_t CMainRole::GetFishCount() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    // Without a master block the answer is 1, so a caller testing for none left isn't triggered by
    // missing data.
    return master ? master->GetFishCount() : 1;
}

// ---- restore slots

void CMainRole::AddRestoreItem(std::int32_t nItemID, std::int32_t nIndex) {
    if (ItemDataInfo* items = Items()) items->AddRestoreItem(nItemID, nIndex);
}

void CMainRole::RemoveRestoreItemByID(std::int32_t nItemID) {
    if (ItemDataInfo* items = Items()) items->RemoveRestoreItemByID(nItemID);
}

void CMainRole::RemoveRestoreItemByIndex(std::int32_t nIndex) {
    if (ItemDataInfo* items = Items()) items->RemoveRestoreItemByIndex(nIndex);
}

std::int32_t CMainRole::GetCanAddRestoreItemIndex() const {
    const ItemDataInfo* items = Items();
    return items ? items->GetCanAddRestoreItemIndex() : -1;
}

std::int32_t CMainRole::GetRestoreItemID(std::int32_t nIndex) const {
    const ItemDataInfo* items = Items();
    return items ? items->GetRestoreItem(nIndex) : 0;
}

// A slot holds an item id, not an item, so the item is looked up in the player's pack on each
// call. The result is null when the pack has none of that kind, even though the slot is still set.
CCharItem* CMainRole::GetRestoreItem(std::int32_t nIndex) const {
    const CPack* bag = GetBag();
    return bag ? bag->GetItemByItemID(GetRestoreItemID(nIndex)) : nullptr;
}

// Relies on a negative index meaning that the item is in no slot, which is also the answer without
// an item block.
bool CMainRole::IsRestoreItem(std::int32_t nItemID) const { return GetRestoreIndex(nItemID) >= 0; }

std::int32_t CMainRole::GetRestoreIndex(std::int32_t nItemID) const {
    const ItemDataInfo* items = Items();
    return items ? items->GetRestoreIndex(nItemID) : -1;
}

// ---- intensify

void CMainRole::SetEquipItemIntensify(CCharItem* pItem, std::int32_t nLevel) {
    if (pItem == nullptr) return;
    const auto& intensify = CommonXML::Instance().m_sEquipIntensify;
    // Quality 6 has a level cap of its own.
    const std::int32_t maxLevel = pItem->m_nQuality == 6 ? intensify.nMaxLevelEx : intensify.nMaxLevel;
    if (nLevel > maxLevel) {
        pItem->m_nQiangHuaLevel = maxLevel;
        return;
    }
    pItem->m_nQiangHuaLevel = nLevel;
    // Holds the source of the base values, chosen once below and then asked per property index. It
    // stays empty when no table row is found; the base values then stay as they are, while the
    // level and the price are still updated.
    std::function<std::int32_t(std::size_t)> value;
    if (pItem->m_nSuitID < 1) {
        const auto& equips = CEquipTable::Instance();
        const auto equip = equips ? equips->GetEquipPair(pItem->m_nItemID) : nullptr;
        if (equip && pItem->IsMakeEquip()) {
            // Made equipment is reckoned from the item's own property entries; other equipment
            // takes its values from the table by index and quality.
            value = [pItem, nLevel](std::size_t i) {
                return CCharItem::GetItemBaseProValue(&pItem->lstBasePro[i], nLevel);
            };
        } else if (equip) {
            // Capturing equip by value holds the row for as long as the function is used. pItem is
            // a plain pointer, which is enough because the function doesn't outlive this call.
            value = [pItem, nLevel, equip](std::size_t i) {
                return equip->GetBaseValue(static_cast<std::int32_t>(i), pItem->m_nQuality, nLevel);
            };
        }
    } else {
        const auto& suits = CSuitEquipTable::Instance();
        // Suit rows are picked by the item's own level as well as its id; nLevel, the intensify
        // level, comes in just at GetBaseValue.
        const auto suit = suits ? suits->GetSuitEquipPairByLevel(pItem->m_nItemID, pItem->m_nLevel) : nullptr;
        if (suit) {
            value = [pItem, nLevel, suit](std::size_t i) {
                return suit->GetBaseValue(static_cast<std::int32_t>(i), pItem->m_nQuality, nLevel);
            };
        }
    }
    if (value) {
        // Negative results are raised to 0, so a value of -3 is stored as 0.
        for (std::size_t i = 0; i < pItem->lstBasePro.size(); ++i) pItem->lstBasePro[i].SetProValue(std::max(0, value(i)));
    }
    // Comes last because it's given nothing but the item: the new level and base values have to be
    // in place by then.
    LogicCommon::UpdateItemPrice(pItem);
}
