/*
 * Shows the treasure ranking with the player's own rank and score above it. Opening the screen
 * sends a ranking request and at once draws what THouseData already holds; the registered redraw
 * call draws again from the same store. Rows are pooled nodes, each filled by its SortItemCtrl.
 */
#include "Tervalo/Town/TreasureSortLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/Town/SortItemCtrl.h"
#include "Tervalo/Town/THouseData.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/WorldMapScreenRules.h"

namespace w = worldmapscreens;
constexpr auto NodeOf = &WidgetNodes::NodeOf;

void TreasureSortLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void TreasureSortLogic::InitData() {
    // Passing false keeps the scroll position when the list is redrawn while the player is reading
    // it.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* sort = dynamic_cast<TreasureSortLogic*>(logic)) sort->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_TreasureSortUI = stage::ComponentRef<TreasureSortUI>(TreasureSortUI::Attach(*root));
    const TreasureSortUI* v = m_TreasureSortUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
    });
}

void TreasureSortLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // The draw below does not wait for an answer to this request, so it shows the ranking held at
    // that moment.
    MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_Ranking, 0);
    RefreshMyInfo();
    RefreshSortList(true);
}

void TreasureSortLogic::Refresh(bool bReset) {
    RefreshMyInfo();
    RefreshSortList(bReset);
}

void TreasureSortLogic::RefreshMyInfo() {
    const TreasureSortUI* v = m_TreasureSortUI.Get();
    if (v == nullptr) return;
    if (stage::TextLabel* mine = v->GetLabel_MySortObject()) {
        const std::int32_t rank = THouseData::Instance().MyRanking();
        // Ranks outside 1 to 999 share one text: 999 prints "999", while 1000 and also 0 print
        // "999+".
        mine->SetText(rank >= 1 && rank <= 999 ? stage::IntegerToString(rank) : std::string("999+"));
    }
    if (stage::TextLabel* count = v->GetLabel_MyCountObject()) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        // Without a main role the score reads 0.
        count->SetText(stage::IntegerToString(role ? role->GetScore() : 0));
    }
}

void TreasureSortLogic::RefreshSortList(bool bReset) {
    const TreasureSortUI* v = m_TreasureSortUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_SortItemObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? v->GetSortItemObject() : nullptr;
    if (grid == nullptr || pattern == nullptr) return;
    pattern->SetActive(false);
    std::size_t r = 0;
    for (const auto& [rank, entry] : THouseData::Instance().Ranking()) {
        (void)rank;
        // The control is attached in the set-up callback and looked up again below, where each row
        // receives its entry.
        stage::SceneNode* row = w::PooledCopy(m_lstSortItemObj, r++, *grid->Node(), *pattern,
                                              [](stage::SceneNode& node) { node.AddComponent<SortItemCtrl>(); });
        if (row == nullptr) continue;
        row->SetActive(true);
        if (SortItemCtrl* ctrl = row->GetComponent<SortItemCtrl>()) ctrl->UpdateItemInfo(&entry);
    }
    // The loop fills a row for every entry, and this cuts the visible list to kMaxRows. A shorter
    // list hides from its own length instead: 3 entries hide the rows from index 3 on, provided
    // kMaxRows is at least 3.
    w::HideFrom(m_lstSortItemObj, std::min(r, kMaxRows));
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void TreasureSortLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { w::ChangeTo(eUI_TreasureSort, eUI_MainTreasure); }
