/*
 * Shows the own cart's history as a pool of reusable lines. Showing the screen runs Refresh, which
 * hands the screen's pool, table and template to FillLines; that takes the entries from
 * ShownEntries and lets a CartHistoryInfoCtrl write each line. InitLogic has to attach the view
 * first, as Refresh does nothing without it.
 */
#include "Tervalo/World/CartHistoryLogic.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TableLayout.h"
#include "Tervalo/Records/SCartDataServer.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/CartHistoryInfoCtrl.h"
#include "Tervalo/World/WorldMapScreenRules.h"

namespace {

// The slots of a cart's history.
constexpr int kHistorySlots = 30;

}  // namespace

void CartHistoryLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_CartHistoryUI = stage::ComponentRef<CartHistoryUI>(CartHistoryUI::Attach(*root));
    const CartHistoryUI* v = m_CartHistoryUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
    });
}

void CartHistoryLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    // Refilled at each showing, so changes to the record made while the screen was hidden appear.
    if (bShow) Refresh(true);
}

// The pointers refer to entries inside sData and hold just as long as its history is not changed.
// FillLines uses them up within one call.
std::vector<const SCartHistoryInfo*> CartHistoryLogic::ShownEntries(const SCartDataServer& sData) {
    std::vector<const SCartHistoryInfo*> out;
    if (!sData.sCartHistory || !sData.sCartHistory->sCartHistory) return out;
    const auto& slots = *sData.sCartHistory->sCartHistory;
    for (int i = kHistorySlots - 1; i >= 0; --i) {
        // A shorter list is allowed: with 12 slots, 29 to 12 are skipped and the first line shows
        // slot 11.
        if (static_cast<std::size_t>(i) >= slots.size()) continue;
        const auto& entry = slots[static_cast<std::size_t>(i)];
        if (!entry || entry->lStartTime <= 0) continue;
        out.push_back(&*entry);
    }
    return out;
}

void CartHistoryLogic::Refresh(bool bReset) {
    const CartHistoryUI* v = m_CartHistoryUI.Get();
    if (v == nullptr) return;
    FillLines(m_lstHistoryObj, v->GetTable_HistoryObject(), v->GetCartHistoryInfoObject(), bReset);
}

void CartHistoryLogic::FillLines(std::vector<stage::NodeRef>& lines, stage::TableLayout* table,
                                 stage::SceneNode* pattern, bool bReset) {
    // Done before the checks, so the template is hidden even when there is no table to fill.
    if (pattern != nullptr) pattern->SetActive(false);
    if (table == nullptr || pattern == nullptr || table->Node() == nullptr) return;
    std::size_t n = 0;
    for (const SCartHistoryInfo* entry : ShownEntries(CartData::GetInstance().GetMyCartData())) {
        stage::SceneNode* line =
            worldmapscreens::PooledCopy(lines, n++, *table->Node(), *pattern,
                                        [](stage::SceneNode& node) { node.AddComponent<CartHistoryInfoCtrl>(); });
        if (line == nullptr) continue;
        if (CartHistoryInfoCtrl* ctrl = line->GetComponent<CartHistoryInfoCtrl>()) ctrl->InitData(entry);
    }
    // Lines left from a longer earlier history are hidden before the table is laid out; with 5
    // entries, lines from index 5 on go.
    worldmapscreens::HideFrom(lines, n);
    table->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(table->Node(), false);
}

void CartHistoryLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }
