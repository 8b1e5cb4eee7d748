/*
 * Shows one market item in a detail panel and sends its purchase. UpdateMarketInfoData stores the
 * item and fills the widgets that Bind found by name; a click on the buy button then acts on the
 * stored item. Bind runs at the start of both GetButton_BuyObj and UpdateMarketInfoData, so either
 * may be called first. A child may be absent, so each widget is tested before use.
 */
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Shops/MarketInfoCtrl.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Shops/MarketItemInfoCtrl.h"
#include "Tervalo/Shops/MarketNet.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "TervaloUtil/Tables/CItemTable.h"

void MarketInfoCtrl::Bind() {
    // Without a node the flag stays false and a later call tries again. Once a node is there the
    // search runs a single time, and a child not found then stays null.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    stage::SceneNode& node = *Node();
    using uicommoncell::Child;
    using uicommoncell::WidgetOf;
    m_Label_ItemName = WidgetOf<stage::TextLabel>(Child(node, "Label_ItemName"));
    m_Label_ItemDec = WidgetOf<stage::TextLabel>(Child(node, "Label_ItemDec"));
    m_Label_ItemPropertyInfo = WidgetOf<stage::TextLabel>(Child(node, "Label_ItemPropertyInfo"));
    m_Button_Buy = WidgetOf<stage::PushButton>(Child(node, "Button_Buy"));
    m_MarketItem = Child(node, "MarketItem");
    m_MoneyItem = Child(node, "MoneyItem");
}

stage::SceneNode* MarketInfoCtrl::GetButton_BuyObj() {
    Bind();
    return m_Button_Buy != nullptr ? m_Button_Buy->Node() : nullptr;
}

void MarketInfoCtrl::UpdateMarketInfoData(std::shared_ptr<CCharItem> pItem) {
    Bind();
    pCharItem = std::move(pItem);
    // The null is already stored, so a later buy click does nothing; the widgets keep what they
    // showed.
    if (!pCharItem) return;
    const auto& table = CItemTable::Instance();
    const auto row = table ? table->GetItemPair(pCharItem->m_nItemID) : nullptr;
    if (!row) return;
    if (m_Label_ItemName != nullptr) {
        std::string name;
        // A shop count of 5 puts x5 after the name; if formatting fails, the bare name is shown.
        if (!stage::TryFormat(name, "{0} x{1}", row->GetItemName(), stage::IntegerToString(row->m_nShopShowCount)))
            name = row->GetItemName();
        m_Label_ItemName->SetText(name);
    }
    const bool equip = row->IsEquip();
    if (m_Label_ItemDec != nullptr) {
        std::string desc = row->strDesc();
        if (equip) {
            // One line of the label's font size and line spacing.
            m_Label_ItemDec->SetOverflow(stage::TextLabel::Overflow::ShrinkContent);
            // Font size 20 with spacing 4 gives a height of 24.
            m_Label_ItemDec->SetHeight(m_Label_ItemDec->FontSize() + m_Label_ItemDec->SpacingY());
        } else {
            // The same label serves item after item, so the shrink mode set for equipment has to
            // be undone here.
            m_Label_ItemDec->SetOverflow(stage::TextLabel::Overflow::ResizeHeight);
        }
        if (row->IsSkill())
            desc += "\n" + GameHeroMgr::Instance().GetSkillAddProInfo(pCharItem->nOnlyInt, false, -1, 0, false, true);
        m_Label_ItemDec->SetText(desc);
    }
    // Other goods get an empty text, or the properties of the equipment shown before would remain.
    if (m_Label_ItemPropertyInfo != nullptr)
        m_Label_ItemPropertyInfo->SetText(equip ? ItemInfoTipsLogic::GetItemProInfo(*pCharItem, true, true, false,
                                                                                    false, false, true, false, false,
                                                                                    false, nullptr, false, false)
                                                : std::string());
    if (m_MarketItem != nullptr)
        UICommon::SetItemBaseIcon(m_MarketItem, static_cast<std::uint16_t>(pCharItem->m_nItemID), pCharItem.get(), false,
                                  false, false, false, true, false);
    // The price is drawn as an item icon too: m_bIsMoney picks the currency's item id and m_nPrice
    // is passed along with it.
    if (m_MoneyItem != nullptr)
        UICommon::SetItemBaseIcon(m_MoneyItem, pCharItem->m_bIsMoney ? kMoneyItemID : kSliverItemID, 0,
                                  pCharItem->m_nPrice, false, false, false, true, false, false, false, false);
}

void MarketInfoCtrl::Button_BuyOnBtnClick(stage::SceneNode* /*obj*/) {
    if (!pCharItem || !marketcheck::CanBuy(*pCharItem)) return;
    // The request names the item by its unique number, not its item id. False means it was not
    // sent, and the refusal is reported.
    if (!MarketNet::Instance().ReqBuyMarket(pCharItem->nOnlyInt)) {
        marketcheck::Refused(*pCharItem, "another request waits for its reply");
        LogicCommonNet::ShowWaitingWhile(nullptr);
    }
}
