// The item tips screen's sell, destroy and quick-sell buttons: the client's
// checks, the confirmation boxes and the requests.

#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoNet.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/QuickSellLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// The bag still holds the item, not empty.
bool StillHeld(const CCharItem& item) {
    // The role is fetched afresh on each call. Without a role or a bag the lookup ends in null and
    // the answer is false, so the callbacks treat the item as gone and send no request.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    CPack* bag = role ? role->GetBag() : nullptr;
    // The search goes by the only id, so another entry that merely shares the item id does not
    // count as this one.
    const CCharItem* held = bag ? bag->GetItemByOnlyeID(item.nOnlyInt) : nullptr;
    return held != nullptr && !held->IsNull();
}

}  // namespace

// Hands the question to the shared message box, and the callback is reached only through that box.
// With no box, or with an empty text, the function returns and the callback is dropped, so no
// request follows.
void ItemInfoTipsLogic::Ask(const std::string& strText, std::function<void(bool)> callback) {
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr || strText.empty()) return;
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), strText, std::move(callback), eTypeYesNo);
}

// Routes one button to two actions: an item whose row bars it from sale goes to the destroy checks
// instead. Otherwise the whole stack is offered, so a stack of 30 is sold with a count of 30.
void ItemInfoTipsLogic::Button_ItemSellOnButtonClick(stage::SceneNode* /*obj*/) {
    if (!m_pCurCharItem) return;
    const std::shared_ptr<const CItemPair> row = uicommoncell::ItemRow(m_pCurCharItem->m_nItemID);
    if (!row) return;
    if (!row->m_bIsCanSellNpc) {
        CheckDestroyItem();
        return;
    }
    TrySellItem(m_pCurCharItem, m_pCurCharItem->m_nItemCount);
}

// Stores the item and the count in members because the confirmation may be answered later and
// SellItemCallBack receives only a yes or no. A refused call leaves the current item and count as
// they were.
void ItemInfoTipsLogic::TrySellItem(std::shared_ptr<CCharItem> pItem, std::int32_t nCount) {
    if (!pItem || pItem->IsNull() || nCount < 1 || !uicommoncell::ItemRow(pItem->m_nItemID)) return;
    // The move hands pItem over, so every check that reads it has to stay above this line.
    CurICharItem(std::move(pItem));
    m_nSellCount = nCount;
    CheckSellItem();
}

void ItemInfoTipsLogic::CheckSellItem() {
    if (!m_pCurCharItem) return;
    if (m_pCurCharItem->m_bIsLock) {
        ItemInfoNet::ShowTip(eEnumType_LockItemNoSell);
        return;
    }
    const bool bQuality = m_pCurCharItem->m_nQuality >= CommonXML::Instance().m_nSellItemQuality;
    const bool bIntensified = m_pCurCharItem->m_nQiangHuaLevel >= 1;
    // Items below the quality limit and without intensify levels skip the box and go straight to
    // the callback, as if the player had said yes.
    if (!bIntensified && !bQuality) {
        SellItemCallBack(true);
        return;
    }
    // At least one of the two conditions holds here. Level 0 with high quality gives the plain
    // text, level 3 with high quality the combined one, and level 3 with low quality the intensify
    // one.
    const std::int32_t nText = !bIntensified ? eEnumType_SellItemTips
                               : bQuality    ? eEnumType_SellItemQHAndQualityTips
                                             : eEnumType_SellItemQHTips;
    Ask(LogicCommon::TableString(nText), [this](bool bYes) { SellItemCallBack(bYes); });
}

void ItemInfoTipsLogic::ItemGoneClose() {
    SetVisible(false);
    CurICharItem(nullptr);
    m_nRefreshIndex = -1;
    UIUpdate::Instance().NeedUpdateUI(true);
}

// The last step of a sale, with or without a box. The bag is asked again because the item may have
// left it while the box was open.
void ItemInfoTipsLogic::SellItemCallBack(bool bYes) {
    if (!bYes || !m_pCurCharItem) return;
    if (!StillHeld(*m_pCurCharItem)) {
        ItemGoneClose();
        return;
    }
    m_nRefreshIndex = GetCurSelIndex(*m_pCurCharItem);
    ItemInfoNet::ReqSellItem(m_pCurCharItem->nOnlyInt, m_nSellCount);
}

// The checks run from lock to intensify level to quality, and the first match decides. An
// intensified item of high quality therefore gets the intensify text alone, where a sale has a
// combined one.
void ItemInfoTipsLogic::CheckDestroyItem() {
    if (!m_pCurCharItem || m_pCurCharItem->IsNull()) return;
    if (m_pCurCharItem->m_bIsLock) {
        ItemInfoNet::ShowTip(eEnumType_LockItemNoDesctory);
        return;
    }
    const auto ask = [this](std::int32_t nText) {
        Ask(LogicCommon::TableString(nText), [this](bool bYes) { DestroyItemCallBack(bYes); });
    };
    if (m_pCurCharItem->m_nQiangHuaLevel >= 1) {
        ask(eEnumType_DestroyItemQH);
        return;
    }
    if (m_pCurCharItem->m_nQuality >= CommonXML::Instance().m_nSellItemQuality) {
        ask(eEnumType_DestroyItemQualify);
        return;
    }
    ItemInfoTipsUI* ui = GetItemInfoTipsUI();
    stage::TextLabel* label = ui ? ui->GetLabel_ItemSellObject() : nullptr;
    if (label == nullptr) {
        DestroyItemCallBack(true);
        return;
    }
    const std::string text = LogicCommon::TableString(eEnumType_DelItemTips);
    Ask(TableText::Format(eEnumType_DelItemTips, text, label->Text()), [this](bool bYes) { DestroyItemCallBack(bYes); });
}

// Mirrors SellItemCallBack, with the same second look into the bag, but the request carries no
// count.
void ItemInfoTipsLogic::DestroyItemCallBack(bool bYes) {
    if (!bYes || !m_pCurCharItem) return;
    if (!StillHeld(*m_pCurCharItem)) {
        ItemGoneClose();
        return;
    }
    m_nRefreshIndex = GetCurSelIndex(*m_pCurCharItem);
    ItemInfoNet::ReqDestroyItem(m_pCurCharItem->nOnlyInt);
}

void ItemInfoTipsLogic::Button_QuickSellOnButtonClick(stage::SceneNode* /*obj*/) {
    if (!m_pCurCharItem) return;
    const std::shared_ptr<const CItemPair> row = uicommoncell::ItemRow(m_pCurCharItem->m_nItemID);
    if (!row) return;
    const eItem_Type type = CItemTable::GetType(row->m_strType);
    // Only these two types have a quick sell; the enum's number is what tells the screen which one
    // to show.
    if (type != eItem_Type::eType_ZhuangBei && type != eItem_Type::eType_JiNeng) return;
    if (QuickSellLogic* screen = QuickSellLogic::GetInstance()) screen->ShowQuickSellItem(static_cast<std::int32_t>(type));
}
