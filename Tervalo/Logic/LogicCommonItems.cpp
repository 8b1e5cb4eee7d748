// New bag items with a rolled quality, their base properties and price, the
// floating tips of gains and losses, the hero-exclusive unlock and the bag
// capacity.

#include "Tervalo/Logic/LogicCommon.h"

#include <algorithm>
#include <cstdlib>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/Markup.h"
#include "Tervalo/Items/CCharItem.h"
#include "Tervalo/Items/CPack.h"
#include "Tervalo/Logic/LogicTableRows.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CEquipQualityTable.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CIntensifyTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSuitEquipTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

using logicrows::ItemPair;
using logicrows::EquipPair;

constexpr std::int32_t kMaxQuality = 7;
constexpr std::int32_t kBaseBagCount = 300;

// Appends the properties of an equipment or suit row whose type is 1 to 13.
template <class Row>
void AppendBasePro(CCharItem& item, const Row& row) {
    for (std::int32_t i = 0; i < row.GetBaseProCount(); ++i) {
        std::int32_t type = 0;
        std::int32_t value = 0;
        row.GetBasePro(i, type, value);
        if (type < 1 || type > 13) continue;
        CItemProperty pro;
        pro.SetPro(type, row.GetBaseValue(i, item.m_nQuality, item.m_nQiangHuaLevel), 0);
        item.lstBasePro.push_back(pro);
    }
}

std::shared_ptr<CCharItem> NewItem(const CItemPair& row, std::int32_t nCount) {
    auto item = std::make_shared<CCharItem>();
    item->m_nItemID = row.m_nID;
    item->m_nItemCount = row.IsExclusive() ? 1 : nCount;
    return item;
}

std::int32_t SpeMaterialCount(const std::vector<std::int32_t>* pSpeMaterials) {
    if (pSpeMaterials == nullptr) return 0;
    return static_cast<std::int32_t>(std::count_if(pSpeMaterials->begin(), pSpeMaterials->end(),
                                                   [](std::int32_t id) { return id > 0; }));
}

// The level of new equipment, its properties and price, also without an
// equipment row.
void FinishEquip(CCharItem& item, const CEquipPair* equip) {
    if (equip != nullptr) item.m_nLevel = equip->m_bIsSpeWeapon ? 1 : equip->m_nlevel;
    LogicCommon::SetBasePro(&item, false);
    LogicCommon::UpdateItemPrice(&item);
}

std::string ColouredName(std::int32_t nQuality, const std::string& strName) {
    return stage::Format("{0}{1}[-]", LogicCommon::GetQualityColor(nQuality), strName);
}

// The hero's name in its quality colour, for item 4; "" without the hero.
std::string HeroName(std::int64_t lHeroOnlyID) {
    if (lHeroOnlyID < 1) return {};
    const auto hero = LogicCommon::Host().FindHero(lHeroOnlyID);
    const auto& heroes = CHeroTable::Instance();
    const auto row = (hero && heroes) ? heroes->GetHeroPair(hero->nHeroID) : nullptr;
    if (!row) return {};
    std::string name = hero->nHeroID == 1 ? stage::Markup::Escape(LogicCommon::Host().RoleName()) : std::string();
    if (name.empty()) name = row->GetHeroName();
    return ColouredName(hero->nQuality, name);
}

// A gain or loss text of the string table with the name and amount; a
// text that asks for more than those two is logged and shows nothing.
std::string GainText(int nString, const std::string& strName, std::int64_t lAmount) {
    std::string out;
    if (!stage::TryFormat(out, LogicCommon::TableString(nString), strName, lAmount)) {
        DebugCustom::LogError("LogicCommon: string " + std::to_string(nString) + " is no gain text");
        return {};
    }
    return out;
}

void ShowTip(const std::string& strTip) {
    if (!strTip.empty()) LogicCommon::Host().ShowTips(strTip);
}

}  // namespace

std::int32_t LogicCommon::RandItemQuality(std::int32_t nItemID, std::int32_t nMax) {
    const std::int32_t value = UnManagedHelper::rand(100);
    const auto row = ItemPair(nItemID);
    return std::min(nMax, row ? row->RandQuality(value) : 1);
}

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
            const std::int32_t forged = equip->RandQuality(SpeMaterialCount(pSpeMaterials));
            if (forged > 0) item->m_nQuality = forged;
        }
        if (equip && bNpcShop) item->m_nQuality = equip->m_nQualityNpcShop;
        FinishEquip(*item, equip.get());
    }
    if (row->IsSkill()) item->m_nPrice = row->m_nUseGold;
    return item;
}

std::shared_ptr<CCharItem> LogicCommon::CreateItem_TuJian(std::int32_t nItemID, std::int32_t nCount,
                                                          std::int32_t nQuality) {
    const auto row = ItemPair(nItemID);
    if (!row) return nullptr;
    auto item = NewItem(*row, nCount);
    item->m_nSuitID = row->m_nSuitID;
    item->m_nQuality = nQuality;
    if (row->IsEquip()) FinishEquip(*item, EquipPair(nItemID).get());
    if (row->IsSkill()) item->m_nPrice = row->m_nUseGold;
    return item;
}

std::shared_ptr<CCharItem> LogicCommon::CreateItem(const CCharItem* pSource) {
    if (pSource == nullptr || !ItemPair(pSource->m_nItemID)) return nullptr;
    return std::make_shared<CCharItem>(*pSource);
}

void LogicCommon::SetBasePro(CCharItem* pItem, bool bReset) {
    if (pItem == nullptr) return;
    const auto& qualities = CEquipQualityTable::Instance();
    if (!qualities || !qualities->GetEquipQualityPair(pItem->m_nQuality)) return;
    if (pItem->m_nSuitID < 1) {
        if (const auto equip = EquipPair(pItem->m_nItemID)) AppendBasePro(*pItem, *equip);
        return;
    }
    const auto& suits = CSuitEquipTable::Instance();
    const auto suit = suits ? suits->GetSuitEquipPairByLevel(pItem->m_nItemID, pItem->m_nLevel) : nullptr;
    if (!suit || suit->GetBaseProCount() < 1) return;
    if (bReset) pItem->lstBasePro.clear();
    AppendBasePro(*pItem, *suit);
}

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
    const std::int32_t limit = pItem->m_nQuality == 6 ? intensify.nMaxLevelEx : intensify.nMaxLevel;
    if (pItem->m_nQiangHuaLevel >= limit) return;
    const auto& table = CIntensifyTable::Instance();
    const auto add = table ? table->GetIntensifyPair(pItem->m_nQiangHuaLevel) : nullptr;
    // Single precision as the original: quality * gold * 0.6f, truncated.
    const float quality = static_cast<float>(pItem->m_nQuality) * static_cast<float>(row->m_nUseGold);
    // Table values summed wide; the price label holds an int32.
    const std::int64_t price = std::int64_t{add ? add->m_nPriceAdd : 0} + pItem->GetHoleGemPrice() +
                               stage::FloatToInt32(quality * 0.6f);
    pItem->m_nPrice = CPack::ClampToInt32(price);
}

void LogicCommon::SetItemQuality(CCharItem* pItem, std::int32_t nQuality, bool bUpdatePrice) {
    if (pItem == nullptr) return;
    pItem->m_nQuality = nQuality;
    pItem->lstRandPro.clear();
    if (bUpdatePrice) UpdateItemPrice(pItem);
}

void LogicCommon::InitHole(CCharItem* pItem) {
    if (pItem == nullptr) return;
    pItem->lstHole.clear();
    const auto& qualities = CEquipQualityTable::Instance();
    const auto row = qualities ? qualities->GetEquipQualityPair(pItem->m_nQuality) : nullptr;
    if (!row || row->m_nGemMaxCount < 1) return;
    pItem->lstHole.assign(static_cast<std::size_t>(UnManagedHelper::rand(row->m_nGemMaxCount)), 0);
}

void LogicCommon::ShowGetItem(std::int32_t nItemID, std::int32_t nValue, bool bShow, std::int64_t lHeroOnlyID,
                              std::int32_t nQuality) {
    const auto row = ItemPair(nItemID);
    if (!row) return;
    if (bShow) {
        std::string tip;
        if (nItemID >= 1 && nItemID <= 3) {
            tip = stage::Format("{0}{1}", row->GetItemName(), GET_SHOW_INT(nValue));
        } else {
            const bool bHero = nItemID == 4;
            const std::string hero = bHero ? HeroName(lHeroOnlyID) : std::string();
            const std::int32_t q = (bHero || nQuality < 1) ? row->GetFirstQuality() : nQuality;
            if (!bHero || !hero.empty())
                tip = hero + GainText(nValue > 0 ? eEnumType_AddItemInfo : eEnumType_RemoveItemInfo, ColouredName(q, row->GetItemName()),
                                      std::abs(std::int64_t(nValue)));
        }
        ShowTip(tip);
    }
    CheckGetSuitItem(row.get());
    UIUpdate::Instance().NeedUpdateUI(true);
}

void LogicCommon::ShowGetItem_Quality(std::int32_t nItemID, std::int32_t nValue, bool bShow,
                                      std::int64_t lHeroOnlyID, std::int32_t nQuality) {
    const auto row = ItemPair(nItemID);
    if (!row) return;
    if (bShow) {
        std::string tip;
        if (nItemID >= 1 && nItemID <= 3) {
            tip = stage::Format("{0}{1}[-]{2}", GetQualityColor(row->GetFirstQuality()), row->GetItemName(),
                                GET_SHOW_INT(nValue));
        } else {
            const bool bHero = nItemID == 4;
            const std::string hero = bHero ? HeroName(lHeroOnlyID) : std::string();
            const std::string name = bHero ? ColouredName(row->GetFirstQuality(), row->GetItemName())
                                           : GetItemColorName(nItemID, nQuality);
            if (!bHero || !hero.empty()) tip = hero + GainText(eEnumType_AddItemInfo, name, nValue);
        }
        ShowTip(tip);
    }
    CheckGetSuitItem(row.get());
    UIUpdate::Instance().NeedUpdateUI(true);
}

void LogicCommon::ShowGetSecret(std::int32_t nSecretID, std::int32_t nValue, bool bShow) {
    if (nSecretID < 1) return;
    const auto& secrets = CSkillSecretTable::Instance();
    const auto row = secrets ? secrets->GetSkillSecretPair(nSecretID) : nullptr;
    if (bShow && row) {
        const std::string name = ColouredName(std::max(row->m_nQuality, 1), row->m_strName);
        ShowTip(nValue >= 1 ? GainText(eEnumType_AddItemInfo, name, nValue)
                            : GainText(eEnumType_RemoveItemInfo, name, -std::int64_t(nValue)));
    }
    UIUpdate::Instance().NeedUpdateUI(true);
}

void LogicCommon::CheckGetSuitItem(const CItemPair* pRow) {
    if (pRow == nullptr || !pRow->IsSuit()) return;
    LogicCommonHost& host = Host();
    const std::int32_t quest = CommonXML::Instance().m_nHeroExclusiveOpenSysVar;
    if (host.GetQuestCount(quest) >= 1 || host.GetSuitItemCount() <= 49) return;
    host.SetQuestCount(quest, 1);
    host.VersionByServerControl();
}

std::int32_t LogicCommon::GetBagCount() {
    LogicCommonHost& host = Host();
    const CommonXML& rules = CommonXML::Instance();
    std::int32_t bought = std::max(0, host.GetBagCount());
    if (rules.m_nMaxItemBagCount > 0) bought = std::min(bought, rules.m_nMaxItemBagCount);
    std::int32_t capacity = host.GetGeniusBagCount() + bought + kBaseBagCount;
    if (rules.m_nBagMaxCount > 0) capacity = std::min(capacity, rules.m_nBagMaxCount);
    return capacity;
}
