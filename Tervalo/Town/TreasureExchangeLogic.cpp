/*
 * Lists the boxes that can be bought with box score and sends the purchase for the row whose price
 * button is clicked. Each draw reads the score and the configured list afresh, then hands every
 * row its box through an ExchangeItemCtrl. A click walks back from the button to that control to
 * learn the box, checks the score and sends the request; nothing is deducted here.
 */
#include "Tervalo/Town/TreasureExchangeLogic.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Town/ExchangeItemCtrl.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/WorldMapScreenRules.h"

namespace w = worldmapscreens;
constexpr auto NodeOf = &WidgetNodes::NodeOf;

namespace {

// Without a main role the score counts as 0, so the label shows 0 and a box with a positive price
// is refused.
std::int32_t BoxScore() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetBoxScore() : 0;
}

}  // namespace

void TreasureExchangeLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void TreasureExchangeLogic::InitData() {
    // Registered before the root is looked up, so the redraw call exists even when the screen has
    // no root; the refresh methods then return on the null view. The cast lets other screens pass
    // through untouched, and false keeps the player's scroll position.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* exchange = dynamic_cast<TreasureExchangeLogic*>(logic)) exchange->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_TreasureExchangeUI = stage::ComponentRef<TreasureExchangeUI>(TreasureExchangeUI::Attach(*root));
    const TreasureExchangeUI* v = m_TreasureExchangeUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
    });
}

void TreasureExchangeLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) Refresh(true);
}

void TreasureExchangeLogic::Refresh(bool bReset) {
    RefreshInfo();
    RefreshExchangeItemList(bReset);
}

void TreasureExchangeLogic::RefreshInfo() {
    const TreasureExchangeUI* v = m_TreasureExchangeUI.Get();
    if (v == nullptr) return;
    if (stage::TextLabel* score = v->GetLabel_MyScoreObject()) score->SetText(stage::IntegerToString(BoxScore()));
    if (stage::TextLabel* desc = v->GetLabel_DescObject()) {
        desc->SetText(LogicCommon::TableString(eEnumType_TresureExchangDesc));
    }
}

void TreasureExchangeLogic::RefreshExchangeItemList(bool bReset) {
    const TreasureExchangeUI* v = m_TreasureExchangeUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_ExchangeItemObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? NodeOf(v->GetExchangeItemObject()) : nullptr;
    if (grid == nullptr || pattern == nullptr) return;
    pattern->SetActive(false);
    const std::vector<STHouseBoxCfg> boxes = CommonXML::Instance().GetThouseExchangeList();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        stage::SceneNode* row = w::PooledCopy(m_lstExchangeObj, i, *grid->Node(), *pattern, [this](stage::SceneNode& node) {
            // The control is added before RegisterButtons because the price button is fetched from
            // it.
            ExchangeItemCtrl* ctrl = node.AddComponent<ExchangeItemCtrl>();
            RegisterButtons({{ctrl->GetButton_PriceObect(), [this](stage::SceneNode* o) { Button_PriceOnButtonClick(o); }}});
        });
        if (row == nullptr) continue;
        row->SetActive(true);
        if (ExchangeItemCtrl* ctrl = row->GetComponent<ExchangeItemCtrl>()) ctrl->UpdateExchangeData(&boxes[i]);
    }
    // Rows left from a longer list are hidden before the grid lays itself out: after 5 boxes, a
    // list of 3 hides from index 3 on.
    w::HideFrom(m_lstExchangeObj, boxes.size());
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void TreasureExchangeLogic::Button_PriceOnButtonClick(stage::SceneNode* button) {
    // The price button has to be a direct child of the row, since the control is looked up on its
    // parent only. A button placed deeper finds no control and the click does nothing.
    stage::SceneNode* row = button != nullptr ? button->Parent() : nullptr;
    ExchangeItemCtrl* ctrl = row != nullptr ? row->GetComponent<ExchangeItemCtrl>() : nullptr;
    const STHouseBoxCfg* box = ctrl != nullptr ? ctrl->GetThouseBoxCfg() : nullptr;
    if (box == nullptr) return;
    // A score equal to the price is enough: 50 passes for a price of 50, while 49 shows the tip
    // and sends nothing.
    if (BoxScore() < box->nExChangeNeedScore) {
        LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_THouseMsgErr4));
        return;
    }
    MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_ExChange, box->nBoxID);
}

void TreasureExchangeLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    w::ChangeTo(eUI_TreasureExchange, eUI_MainTreasure);
}
