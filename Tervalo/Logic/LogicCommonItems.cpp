// New bag items with a rolled quality, their base properties and price, and
// the special-event text of the items placed in a hero search.

#include "Tervalo/Logic/LogicCommon.h"

#include <algorithm>
#include <cstdlib>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicTableRows.h"
#include "TervaloUtil/Tables/CEquipQualityTable.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CEventItemSpeTable.h"
#include "TervaloUtil/Tables/CEventQualityTable.h"
#include "TervaloUtil/Tables/CEventSpeTable.h"
#include "TervaloUtil/Tables/CIntensifyTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSuitEquipTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

using logicrows::ItemPair;
using logicrows::EquipPair;

// The cap that CreateItem puts on its quality roll. The forged and shop qualities set afterwards
// do not pass through it.
constexpr std::int32_t kMaxQuality = 7;

// Appends the properties of an equipment or suit row whose type is 1 to 13.
template <class Row>
void AppendBasePro(CCharItem& item, const Row& row) {
    // Only appends, so a second call on the same item adds the properties again unless the list is
    // cleared first. The row needs GetBaseProCount, GetBasePro and GetBaseValue, which lets one
    // template serve both tables.
    for (std::int32_t i = 0; i < row.GetBaseProCount(); ++i) {
        std::int32_t type = 0;
        std::int32_t value = 0;
        row.GetBasePro(i, type, value);
        if (type < 1 || type > 13) continue;
        CItemProperty pro;
        // The value comes from GetBaseValue, which takes the item's quality and intensify level,
        // and not from the value that GetBasePro returned. Both item fields must therefore be
        // final before this runs.
        pro.SetPro(type, row.GetBaseValue(i, item.m_nQuality, item.m_nQiangHuaLevel), 0);
        item.lstBasePro.push_back(pro);
    }
}

std::shared_ptr<CCharItem> NewItem(const CItemPair& row, std::int32_t nCount) {
    auto item = std::make_shared<CCharItem>();
    item->m_nItemID = row.m_nID;
    // An exclusive item has a count of 1 whatever was asked: a request for 5 gives 1.
    item->m_nItemCount = row.IsExclusive() ? 1 : nCount;
    return item;
}

// Counts only IDs above 0, so the slots 12, 0, 7 give 2. A null list counts as 0.
std::int32_t SpeMaterialCount(const std::vector<std::int32_t>* pSpeMaterials) {
    if (pSpeMaterials == nullptr) return 0;
    return static_cast<std::int32_t>(std::count_if(pSpeMaterials->begin(), pSpeMaterials->end(),
                                                   [](std::int32_t id) { return id > 0; }));
}

// The level of new equipment, its properties and price, also without an
// equipment row.
void FinishEquip(CCharItem& item, const CEquipPair* equip) {
    // The level has to be set before SetBasePro, which looks up a suit row by item ID and level.
    // The quality must be set by the caller beforehand, since both the properties and the price
    // depend on it.
    if (equip != nullptr) item.m_nLevel = equip->m_bIsSpeWeapon ? 1 : equip->m_nlevel;
    LogicCommon::SetBasePro(&item, false);
    LogicCommon::UpdateItemPrice(&item);
}

// The event text of one item: its row's event (the first, or the second for
// the second of two same items), when that event and the quality's row exist.
std::string SpeEventText(std::int32_t nItemID, std::int32_t nQuality, bool bSecondEvent) {
    const auto& itemSpe = CEventItemSpeTable::Instance();
    const auto row = itemSpe ? itemSpe->GetEventItemSpePair(nItemID) : nullptr;
    if (!row || row->m_nEventID1 < 1) return {};
    const auto& speTable = CEventSpeTable::Instance();
    const auto spe = speTable ? speTable->GetEventSpePair(bSecondEvent ? row->m_nEventID2 : row->m_nEventID1) : nullptr;
    const auto& qualities = CEventQualityTable::Instance();
    // The quality row is only tested for existence. Nothing from it goes into the text.
    if (!spe || !qualities || !qualities->GetEventQualityPair(nQuality)) return {};
    return spe->m_strDesc;
}

}  // namespace

// The roll is drawn before the row is looked up, so an unknown item uses up a random number too.
// Its quality is then 1, or nMax if that is lower.
std::int32_t LogicCommon::RandItemQuality(std::int32_t nItemID, std::int32_t nMax) {
    const std::int32_t value = UnManagedHelper::rand(100);
    const auto row = ItemPair(nItemID);
    return std::min(nMax, row ? row->RandQuality(value) : 1);
}

// The quality is settled in steps, each overriding the one before: the capped roll, then the
// forged quality, then the shop quality. Returns null for an item without a row.
std::shared_ptr<CCharItem> LogicCommon::CreateItem(std::int32_t nItemID, std::int32_t nCount,
                                                   std::int32_t /*nMaxQuality*/,
                                                   const std::vector<std::int32_t>* pSpeMaterials, bool bNpcShop) {
    const auto row = ItemPair(nItemID);
    if (!row) return nullptr;
    auto item = NewItem(*row, nCount);
    item->nOnlyInt = UnManagedHelper::CreateOnlyID();
    item->m_nQuality = RandItemQuality(nItemID, kMaxQuality);
    if (row->IsEquip()) {
        const auto equip = EquipPair(nItemID);
        if (equip && pSpeMaterials != nullptr) {
            // A non-null but empty list still rolls, with a count of 0. Only a null list skips
            // forging.
            const std::int32_t forged = equip->RandQuality(SpeMaterialCount(pSpeMaterials));
            if (forged > 0) item->m_nQuality = forged;
        }
        if (equip && bNpcShop) item->m_nQuality = equip->m_nQualityNpcShop;
        // Must come after the last change of quality, because properties and price are derived
        // from it and are not refreshed here again.
        FinishEquip(*item, equip.get());
    }
    if (row->IsSkill()) item->m_nPrice = row->m_nUseGold;
    return item;
}

// Unlike CreateItem, this takes the quality as given, without roll or cap, and does not assign
// nOnlyInt.
std::shared_ptr<CCharItem> LogicCommon::CreateItem_TuJian(std::int32_t nItemID, std::int32_t nCount,
                                                          std::int32_t nQuality) {
    const auto row = ItemPair(nItemID);
    if (!row) return nullptr;
    auto item = NewItem(*row, nCount);
    // Set before FinishEquip because SetBasePro chooses between the suit table and the equipment
    // table by this ID.
    item->m_nSuitID = row->m_nSuitID;
    item->m_nQuality = nQuality;
    if (row->IsEquip()) FinishEquip(*item, EquipPair(nItemID).get());
    if (row->IsSkill()) item->m_nPrice = row->m_nUseGold;
    return item;
}

// Built with the item's copy constructor, without a new roll or a call to CreateOnlyID. Null when
// the source is null or its item has no row.
std::shared_ptr<CCharItem> LogicCommon::CreateItem(const CCharItem* pSource) {
    if (pSource == nullptr || !ItemPair(pSource->m_nItemID)) return nullptr;
    return std::make_shared<CCharItem>(*pSource);
}

void LogicCommon::SetBasePro(CCharItem* pItem, bool bReset) {
    if (pItem == nullptr) return;
    const auto& qualities = CEquipQualityTable::Instance();
    // A quality without a row in the quality table leaves the item's properties as they are.
    if (!qualities || !qualities->GetEquipQualityPair(pItem->m_nQuality)) return;
    if (pItem->m_nSuitID < 1) {
        if (const auto equip = EquipPair(pItem->m_nItemID)) AppendBasePro(*pItem, *equip);
        return;
    }
    const auto& suits = CSuitEquipTable::Instance();
    const auto suit = suits ? suits->GetSuitEquipPairByLevel(pItem->m_nItemID, pItem->m_nLevel) : nullptr;
    if (!suit || suit->GetBaseProCount() < 1) return;
    // Cleared only once a suit row with properties is found, so a failed lookup does not cost the
    // item the ones it has.
    if (bReset) pItem->lstBasePro.clear();
    AppendBasePro(*pItem, *suit);
}

// Skill books cost their row's gold and other non-equipment costs 0. Equipment adds up its
// intensify row, the gems in its holes, and its quality times gold.
void LogicCommon::UpdateItemPrice(CCharItem* pItem) {
    if (pItem == nullptr) return;
    const auto row = ItemPair(pItem->m_nItemID);
    if (!row) return;
    if (row->IsSkill()) {
        pItem->m_nPrice = row->m_nUseGold;
        return;
    }
    if (!row->IsEquip()) {
        pItem->m_nPrice = 0;
        return;
    }
    const auto& intensify = CommonXML::Instance().m_sEquipIntensify;
    // Quality 6 has an intensify limit of its own. Equipment at or above its limit keeps the price
    // it already has.
    const std::int32_t limit = pItem->m_nQuality == 6 ? intensify.nMaxLevelEx : intensify.nMaxLevel;
    if (pItem->m_nQiangHuaLevel >= limit) return;
    const auto& table = CIntensifyTable::Instance();
    const auto add = table ? table->GetIntensifyPair(pItem->m_nQiangHuaLevel) : nullptr;
    // In single precision: quality * gold * 0.6f, truncated.
    const float quality = static_cast<float>(pItem->m_nQuality) * static_cast<float>(row->m_nUseGold);
    // Table values summed wide; the price label holds an int32.
    const std::int64_t price = std::int64_t{add ? add->m_nPriceAdd : 0} + pItem->GetHoleGemPrice() +
                               stage::FloatToInt32(quality * 0.6f);
    // For example, quality 4 and gold 100 give 240. With 50 from the intensify row and 30 for gems
    // the price is 320. A missing intensify row adds 0.
    pItem->m_nPrice = CPack::ClampToInt32(price);
}

void LogicCommon::SetItemQuality(CCharItem* pItem, std::int32_t nQuality, bool bUpdatePrice) {
    if (pItem == nullptr) return;
    pItem->m_nQuality = nQuality;
    // The random properties are dropped with the old quality. The base properties stay as they
    // were, so a caller who needs them to match must rebuild them with SetBasePro.
    pItem->lstRandPro.clear();
    if (bUpdatePrice) UpdateItemPrice(pItem);
}

void LogicCommon::InitHole(CCharItem* pItem) {
    if (pItem == nullptr) return;
    // Emptied before the lookups, so an item whose quality has no row or allows no gems ends up
    // without holes.
    pItem->lstHole.clear();
    const auto& qualities = CEquipQualityTable::Instance();
    const auto row = qualities ? qualities->GetEquipQualityPair(pItem->m_nQuality) : nullptr;
    if (!row || row->m_nGemMaxCount < 1) return;
    // The number of holes is random, drawn with the quality's gem maximum as the argument, and
    // every hole starts at 0.
    pItem->lstHole.assign(static_cast<std::size_t>(UnManagedHelper::rand(row->m_nGemMaxCount)), 0);
}

std::string LogicCommon::GetSpeEventInfo(const CCharItem* pItem1, const CCharItem* pItem2) {
    const std::int32_t id1 = pItem1 ? pItem1->m_nItemID : 0;
    const std::int32_t id2 = pItem2 ? pItem2->m_nItemID : 0;
    if (id1 < 1 && id2 < 1) return {};
    const std::string first = SpeEventText(id1, pItem1 ? pItem1->m_nQuality : 0, false);
    // Two items with the same ID would otherwise give the same text twice, so the second then uses
    // its row's second event. With IDs 305 and 305 the first reads m_nEventID1 and the second
    // m_nEventID2.
    const std::string second = SpeEventText(id2, pItem2 ? pItem2->m_nQuality : 0, id1 == id2);
    // If only the second item has an event, its text stands alone without a leading line break.
    return first.empty() ? second : first + "\n" + second;
}
