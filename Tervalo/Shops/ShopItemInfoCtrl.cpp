/*
 * Shows one shop offer, in a grid cell or in the buy panel, and handles the presses on it.
 * UpdateShopItemInfo copies the goods row into the control, and the table getters and press
 * handlers work from that copy. A grid press goes through StartGridClick, which sends hero goods
 * to the hero panel and lets other goods go on to the buy panel or the item tips. The buy panel's
 * own press prepares a display item for item goods and leaves the purchase to
 * ShopLogic::TryByItem.
 */
#include "Tervalo/Shops/ShopItemInfoCtrl.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CCartShopTable.h"
#include "TervaloUtil/Tables/CSecretShopTable.h"
#include "TervaloUtil/Tables/CShopTable.h"
#include "TervaloUtil/Tables/CTournShopTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using uicommoncell::Child;
using uicommoncell::WidgetOf;

// The display item of the buy panel: the server's quality cap of made items.
constexpr std::int32_t kShopItemMaxQuality = 7;

// Kind and shelf must both match. A row of kind Hero on another shelf opens no hero panel and gets
// no icon from SetShopIcon.
bool IsHeroGoods(const ShopGoods& row) {
    return row.shelf == eShelfType_Shop && row.kind == eShopGoodsKind::Hero;
}

// Hero goods bring their own icon file, while item goods are drawn from the row id by the setter
// of their shelf. Goods of other kinds leave the icon node as it was.
void SetShopIcon(stage::SceneNode* obj, const ShopGoods& row) {
    if (IsHeroGoods(row)) {
        UICommon::SetItemBaseIcon(obj, row.strIconFile, row.nQuality, eShowType_HeroHead,
                                  0, false, false, false, false, false, std::string());
        return;
    }
    if (row.kind != eShopGoodsKind::Item) return;
    switch (row.shelf) {
        case eShelfType_Cart:
            UICommon::SetCartShopItemBaseIcon(obj, row.nID, row.nQuality, 0, false, false, false, false, false);
            break;
        case eShelfType_Secret:
            UICommon::SetSecretShopItemBaseIcon(obj, row.nID, row.nQuality, 0, false, false, false, false, false);
            break;
        case eShelfType_Tourn:
            UICommon::SetTournShopItemBaseIcon(obj, row.nID, row.nQuality, 0, false, false, false, false, false);
            break;
        default: UICommon::SetShopItemBaseIcon(obj, row.nID, row.nQuality, 0, false, false, false, false, false); break;
    }
}

// The shop pack's item of the goods, as the pack shares it.
std::shared_ptr<CCharItem> ShopPackItem(const CPack& pack, std::int32_t nItemID) {
    for (const auto& item : pack.GetPackItems()) {
        if (item && item->m_nItemID == nItemID) return item;
    }
    return nullptr;
}

}  // namespace

void ShopItemInfoCtrl::Bind() {
    // The flag is set only once there is a node, so a call that comes too early does not use up
    // the single lookup. Children that were not found stay null and are tested at each use.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    stage::SceneNode& node = *Node();
    m_Label_ItemName = WidgetOf<stage::TextLabel>(Child(node, "Label_ItemName"));
    m_Label_ItemDec = WidgetOf<stage::TextLabel>(Child(node, "Label_ItemDec"));
    m_Label_ShopPrice = WidgetOf<stage::TextLabel>(Child(node, "Label_ShopPrice"));
    m_Sprite_DiamondPic = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_DiamondPic"));
    m_Sprite_Line = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_Line"));
    m_ShopItem = Child(node, "ShopItem");
    // The lookup goes by the child's name, which is spelled differently from the member; the
    // string has to match the node.
    m_Button_ShopBy = WidgetOf<stage::PushButton>(Child(node, "Button_ShopBuy"));
}

stage::SceneNode* ShopItemInfoCtrl::GetButton_ShopByObj() {
    Bind();
    return m_Button_ShopBy != nullptr ? m_Button_ShopBy->Node() : nullptr;
}

stage::SceneNode* ShopItemInfoCtrl::GetShopItemObj() {
    Bind();
    return m_ShopItem;
}

void ShopItemInfoCtrl::UpdateShopItemInfo(const ShopGoods& row, std::shared_ptr<CCharItem> pItem,
                                          std::int32_t nIndex, bool bResetIconSize) {
    Bind();
    // The row may be this control's own stored row, as the overload without arguments passes it.
    // The optional then already holds a value and is assigned to itself, so the reference stays
    // valid for the lines below.
    m_pGoods = row;
    m_pShopCharItem = std::move(pItem);
    m_nIndex = nIndex;
    m_eShopType = row.shelf;
    if (m_Label_ItemName != nullptr) m_Label_ItemName->SetText(row.strName);
    if (m_Label_ItemDec != nullptr) m_Label_ItemDec->SetText(row.strDesc);
    if (m_Label_ShopPrice != nullptr) m_Label_ShopPrice->SetText(stage::IntegerToString(row.nPrice));
    if (m_Sprite_DiamondPic != nullptr) {
        const ShopShelfInfo& shelf = ShopShelf::Info(row.shelf);
        m_Sprite_DiamondPic->SetSpriteName(shelf.strCurrencySprite);
        // The same control serves the grid and the buy panel, whose currency icons have different
        // heights; the flag picks the grid's.
        m_Sprite_DiamondPic->SetHeight(bResetIconSize ? shelf.nGridIconHeight : shelf.nPanelIconHeight);
    }
    if (m_ShopItem != nullptr) SetShopIcon(m_ShopItem, row);
    if (m_Button_ShopBy != nullptr) m_Button_ShopBy->SetEnabledState(true);
    // The first of every five grid cells; never the buy panel's (index -1).
    if (m_Sprite_Line != nullptr) m_Sprite_Line->Node()->SetActive(nIndex % kLineEvery == 0);
}

// Redraws from the stored row and item, with the currency icon at its panel height. Before the
// first full update there is no row and nothing happens.
void ShopItemInfoCtrl::UpdateShopItemInfo() {
    if (m_pGoods) UpdateShopItemInfo(*m_pGoods, m_pShopCharItem, m_nIndex, false);
}

namespace {

// The row of this cell's goods in its shelf's table, when the cell is of
// that shelf.
template <class Table, class Pair, std::shared_ptr<const Pair> (Table::*Get)(std::int32_t) const>
std::shared_ptr<const Pair> ShelfRow(const std::optional<ShopGoods>& goods, eShop_ShelfType shelf) {
    const auto& table = Table::Instance();
    // The shelf is compared before the lookup because the id is a row number of its own shelf's
    // table; in another table the same number could name different goods.
    if (!goods || goods->shelf != shelf || !table) return nullptr;
    return ((*table).*Get)(goods->nID);
}

}  // namespace

std::shared_ptr<const CShopPair> ShopItemInfoCtrl::GetShopPair() const {
    // The four getters differ in table, lookup method and shelf, so at most one of them gives a
    // row for a given cell.
    return ShelfRow<CShopTable, CShopPair, &CShopTable::GetShopPair>(m_pGoods, ::eShelfType_Shop);
}
std::shared_ptr<const CCartShopPair> ShopItemInfoCtrl::GetCartShopPair() const {
    return ShelfRow<CCartShopTable, CCartShopPair, &CCartShopTable::GetCartShopPair>(m_pGoods, ::eShelfType_Cart);
}
std::shared_ptr<const CSecretShopPair> ShopItemInfoCtrl::GetSecretShopPair() const {
    return ShelfRow<CSecretShopTable, CSecretShopPair, &CSecretShopTable::GetSecretShopPair>(
        m_pGoods, ::eShelfType_Secret);
}
std::shared_ptr<const CTournShopPair> ShopItemInfoCtrl::GetTournShopPair() const {
    return ShelfRow<CTournShopTable, CTournShopPair, &CTournShopTable::GetTournShopPair>(
        m_pGoods, ::eShelfType_Tourn);
}

// Needs a stored goods row, which it reads without a test; StartGridClick has checked that before
// calling.
void ShopItemInfoCtrl::OpenHeroInfo() {
    // The panel keeps this cell: its buy button opens the cell's buy panel.
    if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance())
        panel->ShowHeroInfo(m_pGoods->nSubjectMatterID, true, this);
}

// Gives the shop only when the caller should go on. Null means either that the shop, the role or
// the row is missing, or that the goods were a hero and the press has been dealt with here.
ShopLogic* ShopItemInfoCtrl::StartGridClick() {
    ShopLogic* shop = ShopLogic::GetInstance();
    if (shop == nullptr || !shoptexts::Role() || !m_pGoods) return nullptr;
    // Starts each product at a count of 1, so a count chosen for an earlier one is not carried
    // over. This comes before the hero test because the hero screen's buy button leads to a
    // purchase as well.
    shop->Count(1);
    if (!IsHeroGoods(*m_pGoods)) return shop;
    OpenHeroInfo();
    return nullptr;
}

void ShopItemInfoCtrl::Button_ShopByOnButtonClick(stage::SceneNode* /*obj*/) {
    ShopLogic* shop = StartGridClick();
    // The row can be read without a test because a non-null shop implies that it is set. Goods
    // that are neither hero goods nor items end here.
    if (shop == nullptr || m_pGoods->kind != eShopGoodsKind::Item) return;
    shop->ShowByItem(*m_pGoods, m_pShopCharItem, true);
}

void ShopItemInfoCtrl::Button_ShopItemOnButtonClick(stage::SceneNode* /*obj*/) {
    if (StartGridClick() == nullptr) return;
    if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance())
        tips->ShowItemDetail(m_pGoods->nSubjectMatterID, m_pGoods->nQuality, 1);
}

// The buy panel's press. It takes the count held by ShopLogic as it stands, where the grid presses
// set it back to 1.
void ShopItemInfoCtrl::Button_ByItemOnButtonClick(stage::SceneNode* /*obj*/) {
    ShopLogic* shop = ShopLogic::GetInstance();
    const std::shared_ptr<CMainRole> role = shoptexts::Role();
    if (shop == nullptr || !role || !m_pGoods) {
        DebugCustom::LogWarning(std::string("ShopItemInfoCtrl: no purchase: ") +
                                (shop == nullptr ? "no shop screen" : !role ? "no main role" : "no goods row"));
        return;
    }
    if (m_pGoods->kind == eShopGoodsKind::Item) {
        // Item ids are 16-bit, as the server's.
        const std::int32_t nItemID = static_cast<std::uint16_t>(m_pGoods->nSubjectMatterID);
        std::shared_ptr<CCharItem> item;
        // An item already in the shop pack is reused and just gets the new count. Otherwise one is
        // added and searched for again, since the result of adding is not looked at here; the item
        // stays null if there is no pack, no room or nothing was added.
        if (CPack* pack = role->GetShopBag()) {
            item = ShopPackItem(*pack, nItemID);
            if (item) {
                item->SetItemCount(shop->Count(), false);
            } else if (CMainRole::CanAddToBag(nItemID, shop->Count())) {
                // A display item only: the shop pack is never counted as owned.
                role->AddItemByID(nItemID, shop->Count(), eType_Shop, false, kShopItemMaxQuality, false, nullptr, false);
                item = ShopPackItem(*pack, nItemID);
            }
        }
        // Assigned even when null, so an item left from an earlier press is not handed on with
        // this purchase.
        m_pShopCharItem = item;
    }
    // Reached for goods of every kind, and for item goods also without a display item. The row id
    // names the product; for other kinds the item is the one given at the last update.
    shop->TryByItem(m_pGoods->nID, m_pShopCharItem);
}
