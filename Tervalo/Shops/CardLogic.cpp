/*
 * Draws one product card from two sources: the selected table row, held by shared pointer, and the
 * quest counters read afresh at each redraw. ShowCard selects the row and opens the screen,
 * SetVisible then calls Refresh, and the redraw call registered in InitData ends there too.
 * Refresh changes nothing until the widgets are attached and a card is selected. Both purchase
 * buttons use the same selected row.
 */
#include "Tervalo/Shops/CardLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

void ShowCardButton(stage::PushButton* button, bool bShow) {
    if (stage::SceneNode* node = WidgetNodes::NodeOf(button)) node->SetActive(bShow);
}

// The table row is the format and the value its argument. A row that cannot be formatted gives an
// empty text, so the status line stays blank while the description is still shown.
std::string CardTimes(const std::string& value) {
    std::string text;
    if (!stage::TryFormat(text, LogicCommon::TableString(eEnumType_CardTimes), value)) return {};
    return text;
}

}  // namespace

void CardLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void CardLogic::InitData() {
    // Registered ahead of the root check, so it is in place even when the widgets are not. The
    // call captures no screen: it casts the one it is handed, and any other type or null is
    // ignored.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* card = dynamic_cast<CardLogic*>(logic)) card->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_CardUI = stage::ComponentRef<CardUI>(CardUI::Attach(*root));
    const CardUI* v = m_CardUI.Get();
    if (v == nullptr) return;
    using Node = stage::SceneNode;
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](Node* o) { Button_CloseOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_BuyObject()), [this](Node* o) { Button_BuyOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_RenewObject()), [this](Node* o) { Button_RenewOnButtonClick(o); }},
    });
}

void CardLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) Refresh();
}

void CardLogic::ShowCard(std::int32_t nIndex) {
    const auto& table = CDiamondTable::Instance();
    // A number without a row also drops the earlier selection, after which Refresh and BuyCard do
    // nothing.
    m_pCurDPair = table ? table->GetCardPair(nIndex) : nullptr;
    if (m_pCurDPair) SetVisible(true);
}

void CardLogic::Refresh() {
    const CardUI* v = m_CardUI.Get();
    const CDiamondPair* card = m_pCurDPair.get();
    if (v == nullptr || card == nullptr) return;
    if (stage::TextLabel* title = v->GetLabel_TitleObject()) title->SetText(card->m_strName);
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    const std::int32_t count = quests.GetQuestCount(card->m_nQuestID);
    ShowCardButton(v->GetButton_BuyObject(), count == 0);
    ShowCardButton(v->GetButton_RenewObject(), count > 0);
    stage::TextLabel* info = v->GetLabel_MessageInfoObject();
    if (info == nullptr) return;
    std::string status;
    // The card's first counter tells whether it was bought, the second how long it runs. A second
    // counter of 9999, or a finished quest, gives the endless text; 9998 still falls through to
    // the day count.
    if (count == 0) {
        status = LogicCommon::TableString(eEnumType_NoBuyCard);
    } else if (quests.GetQuestCount(card->m_nCardQuestID) > kForeverCount || quests.IsDone(card->m_nCardQuestID)) {
        status = CardTimes(LogicCommon::TableString(eEnumType_DiamondBuffTime));
    } else {
        // Without a role the text shows 0 days.
        const std::shared_ptr<CMainRole> role = shoptexts::Role();
        status = CardTimes(stage::IntegerToString(role ? role->GetCardDays(card->m_nCradTimeID) : 0));
    }
    info->SetText(status + "\n" + card->m_strDesc);
}

// Hands the product's own id to the recharge flow, not the card number given to ShowCard.
void CardLogic::BuyCard() {
    if (!m_pCurDPair) return;
    if (VPRcLogic* rc = VPRcLogic::GetInstance()) rc->BuyVIPItemByID(m_pCurDPair->m_nID);
}
