/*
 * Fills one market goods cell from a CCharItem and turns presses on it into a purchase request or
 * an item tip. UpdateMarketInfoData stores the item and both press handlers act on that stored
 * item, so a cell does nothing on a press until it has been filled. A buy press runs
 * marketcheck::CanBuy, has MarketLogic disable the button and then asks MarketNet to send; when
 * nothing was sent, the button is enabled again. The checks read the balances and the bag held on
 * the client, and the server's answer is handled in MarketNet.
 */
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Shops/MarketItemInfoCtrl.h"

#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Shops/MarketLogic.h"
#include "Tervalo/Shops/MarketNet.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

namespace st = shoptexts;

using uicommoncell::Child;
using uicommoncell::WidgetOf;


// Null when there is no item table as well as when the table has no row for the id; the caller
// treats both alike.
std::shared_ptr<const CItemPair> MarketItemRow(std::int32_t nItemID) {
    const auto& table = CItemTable::Instance();
    return table ? table->GetItemPair(nItemID) : nullptr;
}

}  // namespace

void marketcheck::Refused(const CCharItem& item, std::string_view strWhy) {
    DebugCustom::LogWarning("Market: no purchase of " + stage::IntegerToString(item.nOnlyInt) + ": " +
                            std::string(strWhy));
}

// The first failed check returns, so a role that is short of currency and has a full bag sees just
// the shortfall tip. Without a role there is a log line and no tip.
bool marketcheck::CanBuy(const CCharItem& item) {
    const std::shared_ptr<CMainRole> role = st::Role();
    if (!role) {
        Refused(item, "no main role");
        return false;
    }
    const std::int64_t currency = item.m_bIsMoney ? role->GetMoney() : role->GetSliver();
    const std::int64_t price = item.m_nPrice;
    // A balance equal to the price passes. With a price of 500 and a balance of 320 the purchase
    // is refused and the tip is given the difference, 180.
    if (currency < price) {
        Refused(item, "it costs " + stage::IntegerToString(price) + ", the role holds " +
                          stage::IntegerToString(currency));
        const std::int32_t row = item.m_bIsMoney ? eEnumType_notmoney : eEnumType_notsliver;
        st::Tip(TableText::Format(row, LogicCommon::TableString(row),
                                  stage::IntegerToString(outside::Sub(price, currency, "market price missing"))));
        return false;
    }
    CPack* bag = role->GetBag();
    // The null test must stand first because CanAddItem takes a reference. The player sees the
    // same tip for a missing bag as for a full one; the log tells them apart.
    if (bag == nullptr || !ItemLogicCommon::CanAddItem(*bag)) {
        Refused(item, bag == nullptr ? "no bag" : "the bag is full");
        st::Tip(LogicCommon::TableString(eEnumType_PackIsFull));
        return false;
    }
    return true;
}

void MarketItemInfoCtrl::Bind() {
    // Without a node the flag stays false, so a later call can still bind. After that the lookup
    // is not repeated, and a child that was not found leaves its pointer null, which is why each
    // use below tests it.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    stage::SceneNode& node = *Node();
    m_Label_ItemName = WidgetOf<stage::TextLabel>(Child(node, "Label_ItemName"));
    m_Button_ShopBuy = WidgetOf<stage::PushButton>(Child(node, "Button_ShopBuy"));
    m_ShopItem = Child(node, "ShopItem");
    m_Label_Price = WidgetOf<stage::TextLabel>(Child(node, "Label_Price"));
    m_Sprite_Money = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_Money"));
    m_Sprite_Sliver = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_Sliver"));
}

stage::SceneNode* MarketItemInfoCtrl::GetButton_BuyObj() {
    Bind();
    return m_Button_ShopBuy != nullptr ? m_Button_ShopBuy->Node() : nullptr;
}

stage::SceneNode* MarketItemInfoCtrl::GetShopItemObj() {
    Bind();
    return m_ShopItem;
}

void MarketItemInfoCtrl::UpdateMarketInfoData(std::shared_ptr<CCharItem> pItem) {
    Bind();
    // Also ends the disabled state an earlier purchase left.
    if (m_Button_ShopBuy != nullptr) m_Button_ShopBuy->SetEnabledState(true);
    // Stored before the early returns, so a null item also clears the former one and later presses
    // do nothing.
    pCharItem = std::move(pItem);
    if (!pCharItem) return;
    const auto row = MarketItemRow(pCharItem->m_nItemID);
    if (!row) return;
    if (m_Label_ItemName != nullptr) {
        std::string name = row->GetItemName();
        // A name "Potion" with a show count of 5 becomes "Potion X5"; a count of 1 or less shows
        // the bare name, and so does a failed format.
        if (row->m_nShopShowCount > 1) {
            std::string shown;
            if (stage::TryFormat(shown, "{0} X{1}", name, stage::IntegerToString(row->m_nShopShowCount)))
                name = shown;
        }
        m_Label_ItemName->SetText(name);
        // Quality 3 reads colour entry 21, that is 18 + 3.
        m_Label_ItemName->SetColour(CColor_Configure::Instance().getColorex(pCharItem->m_nQuality + kQualityColourBase));
    }
    if (m_ShopItem != nullptr)
        UICommon::SetItemBaseIcon(m_ShopItem, static_cast<std::uint16_t>(pCharItem->m_nItemID), pCharItem.get(), false,
                                  false, false, false, true, false);
    if (m_Sprite_Money != nullptr) m_Sprite_Money->Node()->SetActive(pCharItem->m_bIsMoney);
    if (m_Sprite_Sliver != nullptr) m_Sprite_Sliver->Node()->SetActive(!pCharItem->m_bIsMoney);
    if (m_Label_Price != nullptr) m_Label_Price->SetText(stage::IntegerToString(pCharItem->m_nPrice));
}

void MarketItemInfoCtrl::Button_BuyOnBtnClick(stage::SceneNode* /*obj*/) {
    if (!pCharItem || !marketcheck::CanBuy(*pCharItem)) return;
    MarketLogic* market = MarketLogic::GetInstance();
    // Disabled before the request goes out, so the button cannot be pressed again while the
    // purchase is pending. MarketLogic remembers it, which is why the enabling call further down
    // passes no button.
    if (market != nullptr) market->SetMarketBuyEnable(m_Button_ShopBuy, false);
    if (MarketNet::Instance().ReqBuyMarket(pCharItem->nOnlyInt)) return;
    // No reply comes for a purchase the request lock dropped: the button is given back.
    marketcheck::Refused(*pCharItem, "another request waits for its reply");
    if (market != nullptr) market->SetMarketBuyEnable(nullptr, true);
    LogicCommonNet::ShowWaitingWhile(nullptr);
}

void MarketItemInfoCtrl::ShopItemOnBtnClick(stage::SceneNode* /*obj*/) {
    if (!pCharItem) return;
    if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance())
        tips->RefeashItemInfo(pCharItem, ItemShowType::eType_SpoilPack, nullptr, true, true);
}
