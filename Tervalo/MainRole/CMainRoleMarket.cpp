// The market pack's random refill and the loot of an exploration trip with
// the return-to-town box.

#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"

#include <algorithm>
#include <numeric>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Scene/CRandom.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CShopTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

// ---- the market

void CMainRole::ResetMarketPack(bool bMoney) {
    // The pack is emptied first because the refill only adds to what is there.
    RemoveAll(eType_Market);
    RandMarketPackItem(bMoney);
}

std::shared_ptr<const CItemPair> CMainRole::PickMarketItem(const std::vector<std::int32_t>& lstWeight, std::int32_t d,
                                                           const MarketDraw& draw) {
    // The running sum of positive weights is compared with d. With weights 0, 30 and 70, a d of 29
    // lands on type 1 (30 > 29), while 30 passes it and lands on type 2 (100 > 30).
    std::int32_t sum = 0;
    bool reached = false;
    for (std::size_t type = 0; type < lstWeight.size(); ++type) {
        if (lstWeight[type] <= 0) continue;
        sum += lstWeight[type];
        if (!reached && sum <= d) continue;
        // From the first type past d on, each type of positive weight draws
        // until one yields.
        reached = true;
        if (auto row = draw(static_cast<std::int32_t>(type))) return row;
    }
    // Reached when d is not below the sum of the positive weights, or when no type from the
    // landing one on yields. Types before the landing one are not tried again.
    return nullptr;
}

std::vector<std::shared_ptr<const CItemPair>> CMainRole::MarketPicks(bool bMoney) const {
    // bMoney chooses both the refresh counter and the rate list. The count is the key of the cost
    // row, so the odds can change with each refresh.
    const std::int32_t refreshes =
        GameTaskCountMgr::GetInstance().GetTaskCount(bMoney ? kTaskMarketRefMoney : kTaskMarketRefSliver);
    const auto& costs = CRefreshConsumeTable::Instance();
    const auto cost = costs ? costs->GetRefreshConsumePairEx(refreshes) : nullptr;
    // A named empty list gives the reference below something to bind to when there is no row, and
    // it lives as long as the reference does.
    const std::vector<std::int32_t> none;
    const std::vector<std::int32_t>& weights =
        cost ? (bMoney ? cost->m_lstMarketMoneyRate : cost->m_lstMarketSliverRate) : none;

    std::vector<std::shared_ptr<const CItemPair>> picks;
    if (weights.size() == static_cast<std::size_t>(kMarketWeights)) {
        CRandom deck(std::accumulate(weights.begin(), weights.end(), 0));
        const MarketDraw draw = [bMoney](std::int32_t type) { return TableCommon::Instance().RandMarketItem(type, bMoney); };
        for (std::int32_t i = 0; i < kMarketPicks; ++i) {
            // An empty pick is left out and not drawn again, so the market can hold fewer than
            // kMarketPicks items. Nothing here stops the same row from coming up twice.
            if (auto row = PickMarketItem(weights, deck.GetRandom(), draw)) picks.push_back(std::move(row));
        }
        return picks;
    }
    DebugCustom::LogError("refreshconsume.csv shoprate error");
    // An item list that yields nothing would keep this loop going for ever:
    // it stops after a fixed number of draws with what it has.
    for (std::int32_t draws = 0; static_cast<std::int32_t>(picks.size()) < kMarketPicks; ++draws) {
        if (draws >= kMarketFallbackDraws) {
            DebugCustom::LogError("the market's random item list gave " + std::to_string(picks.size()) + " items in " +
                                  std::to_string(kMarketFallbackDraws) + " draws; the market is left short");
            break;
        }
        const auto& items = CItemTable::Instance();
        // A draw without a row, or without a table, still counts towards the limit, so a table
        // that is not loaded also ends the loop.
        if (auto row = items ? items->RandItem() : nullptr) picks.push_back(std::move(row));
    }
    return picks;
}

void CMainRole::AddMarketItem(const CItemPair& row, bool bMoney) {
    std::shared_ptr<CCharItem> item = LogicCommon::CreateItem(row.m_nID, row.m_nShopShowCount, kMarketMaxQuality, nullptr, false);
    if (!item) return;
    const bool bEquip = row.IsEquip();
    // Equipment keeps the currency it was created with. Another item with m_nUseDiamond 5 and
    // m_nUseGold 300 costs 300 gold when bMoney is set and 5 diamonds when it is not; with
    // m_nUseDiamond 0 it is always sold for gold.
    const bool bIsMoney = bEquip ? item->m_bIsMoney : (row.m_nUseDiamond < 1 || (bMoney && row.m_nUseGold > 0));
    const std::int32_t quality = item->m_nQuality;
    if (bEquip) {
        const CommonXML& rules = CommonXML::Instance();
        const std::int32_t low = bMoney ? rules.m_nMarketMoneyQuality : rules.m_nMarketQuality;
        const std::int32_t high = bMoney ? rules.m_nMoneyQuality : rules.m_nSliverQuality;
        // Only equipment has its quality held between the two limits, and which pair of limits
        // applies depends on the market being filled.
        if (quality < low) {
            LogicCommon::SetItemQuality(item.get(), low, true);
        } else if (quality > high) {
            LogicCommon::SetItemQuality(item.get(), high, true);
        }
    }
    if (!bIsMoney) {
        item->m_nPrice = row.m_nUseDiamond * (bEquip ? quality : 1);
    } else {
        // For equipment this multiplies the price the item holds after any quality change above,
        // so it has to stay below that block.
        item->m_nPrice = bEquip ? kMarketPriceFactor * item->m_nPrice : row.m_nUseGold;
    }
    item->m_bIsMoney = bIsMoney;
    item->m_nItemCount = static_cast<std::int16_t>(row.m_nShopShowCount);
    if (CPack* market = GetMarketBag()) ItemLogicCommon::PushItem(*market, std::move(item));
}

void CMainRole::RandMarketPackItem(bool bMoney) {
    // MarketPicks stores only rows that are not null, which is why the row is used without a test.
    for (const auto& row : MarketPicks(bMoney)) AddMarketItem(*row, bMoney);
    UIUpdate::Instance().NeedUpdateUI(true);
}

// ---- the loot of a trip

void CMainRole::ClearSpoilPack(bool bAddToStore) {
    CPack* bag = GetBag();
    if (bag == nullptr) return;
    for (const auto& item : bag->GetPackItems()) {
        if (!item || !item->m_bIsTempItem) continue;
        if (bAddToStore) {
            // Without the mark the item is an ordinary one, and a later ClearSpoilPack(false)
            // passes over it.
            item->m_bIsTempItem = false;
        } else {
            bag->PopItemByOnlyID(item->nOnlyInt);
        }
    }
}

void CMainRole::ClearSpoilPack_Server(const std::vector<std::int64_t>& lstOnlyID) {
    CPack* bag = GetBag();
    if (bag == nullptr) return;
    for (std::int64_t onlyId : lstOnlyID) {
        if (onlyId > 0) bag->PopItemByOnlyID(onlyId);
    }
    // The listed items are gone by now, so whatever temporary loot is left in the bag becomes the
    // role's own.
    for (const auto& item : bag->GetPackItems()) {
        if (item) item->m_bIsTempItem = false;
    }
}

void CMainRole::SetSpoilMaterial(std::int32_t nItemID, std::int32_t nValue, std::int32_t nMode, bool bShowTips) {
    if (nValue < 0) {
        DebugCustom::LogError("Error:SetSpoilMaterial < 0");
        return;
    }
    const auto& items = CItemTable::Instance();
    if (!items || !items->GetItemPair(nItemID)) return;
    // Only SKW_SETADD changes the bag; another mode just refreshes the screen. A value of 0 gets
    // this far, as only negative ones are refused.
    if (nMode == SKW_SETADD) AddItemByID(nItemID, nValue, eType_Pack, bShowTips, kMarketMaxQuality, false, nullptr, false);
    UIUpdate::Instance().NeedUpdateUI(true);
}

void CMainRole::ReturnMainCityCallBack(bool bPressed) {
    if (!bPressed) {
        m_bForceMove = true;
        return;
    }
    const std::int32_t nItemID = CommonXML::Instance().m_nReturnCityItemID;
    const auto shop = TableCommon::Instance().GetShopPairByMatterID(static_cast<std::int32_t>(eShop_Type::eType_WuPin), nItemID);
    if (!shop) return;
    const std::int32_t held = GetItemCount(nItemID);
    const std::int32_t silver = GetSliver();
    const std::int32_t price = shop->m_nPrice;
    // One held item pays for the trip whatever the silver. With none held, a price of 100 and 60
    // silver, the tip names the missing 40 and nothing is taken.
    if (held < 1 && silver < price) {
        ShowTip(LogicCommon::TableFormat(eEnumType_notsliver, price - silver));
        return;
    }
    if (held > 0) {
        RemoveItem(nItemID, 1, eType_Pack, false);
    } else {
        SetSliver(price, SKW_SETSUB, true);
    }
    // The loot is kept only after the trip is paid for; the early returns above leave its
    // temporary marks in place.
    ClearSpoilPack(true);
    if (const auto& enterMainCity = GameTransitions::Get().enterMainCity) enterMainCity(false, false);
}

void CMainRole::ReturnMainCityCallBack2(bool /*bPressed*/) {
    // This way back is free, but the temporary loot is removed from the bag, whatever the argument
    // says.
    ClearSpoilPack(false);
    if (const auto& enterMainCity = GameTransitions::Get().enterMainCity) enterMainCity(false, false);
}
