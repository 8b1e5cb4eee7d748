/*
 * Presents the outcome of a box opening: the items won, the score gained and the dig items used.
 * ShowResult takes over the shared result map and the gained amount, shows the window if needed
 * and draws it. Later redraws read the same map again, while the used amount is fetched from
 * TreasureBoxLogic at each draw. Clicking an item opens its tips, found through the cell's name.
 */
#include "Tervalo/Town/TreasureOpenResultLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CItemPair.h"

namespace w = worldmapscreens;

void TreasureOpenResultLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void TreasureOpenResultLogic::InitData() {
    // A redraw passes false so that the list keeps its scroll position; ShowResult passes true to
    // start at the top.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<TreasureOpenResultLogic*>(logic)) screen->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_TreasureOpenResultUI = stage::ComponentRef<TreasureOpenResultUI>(TreasureOpenResultUI::Attach(*root));
    const TreasureOpenResultUI* v = m_TreasureOpenResultUI.Get();
    if (v == nullptr) return;
    const auto back = [](stage::SceneNode*) { w::ChangeTo(eUI_TreasureOpenResult, eUI_MainTreasure); };
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), back},
        {WidgetNodes::NodeOf(v->GetButton_OKObject()), back},
        {WidgetNodes::NodeOf(v->GetIcon_RewardItemObject()), [](stage::SceneNode*) {}},
    });
}

void TreasureOpenResultLogic::ShowResult(std::shared_ptr<TreasureBoxLogic::ResultMap> dicItem, std::int64_t nGetCount) {
    // A null map is replaced by an empty one, because RefreshList dereferences m_dicItemCount
    // without a check.
    m_dicItemCount = dicItem ? std::move(dicItem) : std::make_shared<TreasureBoxLogic::ResultMap>();
    m_lGetCount = nGetCount;
    // SetVisible draws nothing in this class, so the two refresh calls follow whether or not the
    // window was already open.
    if (!IsShow()) SetVisible(true);
    RefreshInfo();
    RefreshList(true);
}

void TreasureOpenResultLogic::Refresh(bool bReset) {
    RefreshInfo();
    RefreshList(bReset);
}

void TreasureOpenResultLogic::RefreshInfo() {
    const TreasureOpenResultUI* v = m_TreasureOpenResultUI.Get();
    if (v == nullptr) return;
    if (stage::TextLabel* money = v->GetLabel_GetMoneyObject()) money->SetText(stage::IntegerToString(m_lGetCount));
    if (stage::TextLabel* used = v->GetLabel_DecMoneyObject()) {
        // If the box opening screen has no instance, the used amount reads 0.
        const TreasureBoxLogic* box = TreasureBoxLogic::GetInstance();
        used->SetText(stage::IntegerToString(box != nullptr ? box->GetCurConsumeSpeItem() : 0));
    }
}

void TreasureOpenResultLogic::RegisterItemOnButton(stage::SceneNode& obj) {
    RegisterButtons({{&obj, [this](stage::SceneNode* o) { IconItemOnButtonClick(o); }}});
}

void TreasureOpenResultLogic::RefreshList(bool bReset) {
    const TreasureOpenResultUI* v = m_TreasureOpenResultUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_RewardItemObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? WidgetNodes::NodeOf(v->GetIcon_RewardItemObject()) : nullptr;
    if (grid == nullptr || pattern == nullptr) return;
    pattern->SetActive(false);
    std::size_t used = 0;
    for (const auto& [item, count] : *m_dicItemCount) {
        stage::SceneNode* cell = w::PooledCopy(m_lstItemObj, used, *grid->Node(), *pattern,
                                               [this](stage::SceneNode& node) { RegisterItemOnButton(node); });
        if (cell == nullptr) continue;
        // Counted before the item lookup, so an entry without an item row still uses up its cell,
        // which is switched off. With three entries and the second one unknown, cells 0 and 2 show
        // and cell 1 stays hidden.
        ++used;
        const auto row = uicommoncell::ItemRow(item);
        if (!row) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(item), row->GetFirstQuality(), count, false, false,
                                  false, true, false, false, false, false);
        // The name holds the plain item id, which IconItemOnButtonClick parses; the count is left
        // out because the click looks up its own.
        cell->SetName(stage::IntegerToString(item));
    }
    w::HideFrom(m_lstItemObj, static_cast<std::size_t>(m_dicItemCount->Count()));
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void TreasureOpenResultLogic::IconItemOnButtonClick(stage::SceneNode* obj) {
    std::int32_t nItemID = 0;
    if (obj == nullptr || !stage::TryParseInt32(obj->Name(), nItemID) || nItemID < 1) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The count comes from the role at the time of the click, not from the result map. An item the
    // role no longer holds there, or a missing role, opens no tips.
    const std::int32_t count = role ? role->GetTreasureItemCount(nItemID) : 0;
    if (count <= 0) return;
    if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance()) {
        tips->RefeashItemInfo(static_cast<std::uint16_t>(nItemID), count, ItemShowType::eType_ShowMax, nullptr, true,
                              true, true, false, false);
    }
}
