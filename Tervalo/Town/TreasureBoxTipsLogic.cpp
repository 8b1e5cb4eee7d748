/*
 * Shows what one box kind can give, with a detail pane for the row the player picks. ShowBoxInfo
 * stores the box id and its rows and raises the window if there are rows and it is hidden;
 * SetVisible then draws the cells, the box heading and the details of the selected row. A click
 * comes back through the cell's name, from which the row index is read into m_nSelIndex. The
 * detail texts and the rate lookup both work from that index and m_nBoxID, so these have to be set
 * before drawing.
 */
#include "Tervalo/Town/TreasureBoxTipsLogic.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Town/Icon_BoxCtrl.h"
#include "Tervalo/Town/THouseData.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemTable.h"

namespace w = worldmapscreens;
constexpr auto NodeOf = &WidgetNodes::NodeOf;

void TreasureBoxTipsLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void TreasureBoxTipsLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_TreasureBoxTipsUI = stage::ComponentRef<TreasureBoxTipsUI>(TreasureBoxTipsUI::Attach(*root));
    const TreasureBoxTipsUI* v = m_TreasureBoxTipsUI.Get();
    if (v == nullptr) return;
    // Close hides the window but leaves the box id, rows and selection in place. The two icons get
    // handlers that do nothing.
    RegisterButtons({
        {NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode*) { SetVisible(false); }},
        {NodeOf(v->GetIcon_ItemObject()), [](stage::SceneNode*) {}},
        {NodeOf(v->Geticon_BoxItemObject()), [](stage::SceneNode*) {}},
    });
}

// Showing draws from the members as they stand, so ShowBoxInfo fills them before it calls this.
void TreasureBoxTipsLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) Refresh();
}

// The old rows are dropped before the lookup, so a box with no table or no rows ends with an empty
// list and does not raise the window.
void TreasureBoxTipsLogic::ShowBoxInfo(std::int32_t nBoxID) {
    m_nBoxID = nBoxID;
    m_nSelIndex = 0;
    m_lstItem.clear();
    const auto& table = CTreasureHouseBoxItemTable::Instance();
    if (const auto* rows = table ? table->GetTreasureBoxItemList(nBoxID) : nullptr) m_lstItem = *rows;
    if (!m_lstItem.empty() && !IsShow()) SetVisible(true);
}

// The cells come first because RefreshInfo ends in RefreshSelectItem, which gives up when the
// selection has no cell in m_lstItemObj. On the first draw the other order would leave the details
// unfilled.
void TreasureBoxTipsLogic::Refresh() {
    RefreshItemLst();
    RefreshInfo();
}

void TreasureBoxTipsLogic::RefreshItemLst() {
    const TreasureBoxTipsUI* v = m_TreasureBoxTipsUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_ItemObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? NodeOf(v->GetIcon_ItemObject()) : nullptr;
    if (grid == nullptr || pattern == nullptr) return;
    pattern->SetActive(false);
    std::size_t used = 0;
    for (std::size_t i = 0; i < m_lstItem.size(); ++i) {
        const CTreasureHouseBoxItemPair* row = m_lstItem[i].get();
        if (row == nullptr) continue;
        stage::SceneNode* cell = w::PooledCopy(m_lstItemObj, used++, *grid->Node(), *pattern, [this](stage::SceneNode& node) {
            RegisterButtons({{&node, [this](stage::SceneNode* o) { IconItemOnButtonClick(o); }}});
        });
        if (cell == nullptr) continue;
        // An item id without a table row still gets a cell, drawn with quality 1.
        const auto item = uicommoncell::ItemRow(row->m_nItemID);
        UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(row->m_nItemID), item ? item->GetFirstQuality() : 1,
                                  row->m_nCount, true, false, false, true, false, false, false, false);
        // The name is the only link from a clicked cell back to its row: row 3 holding item 1205
        // becomes "3_1205", which IconItemOnButtonClick splits again.
        cell->SetName(stage::IntegerToString(i) + "_" + stage::IntegerToString(row->m_nItemID));
    }
    w::HideFrom(m_lstItemObj, used);
    grid->Reposition();
    UICommon::SetScrollViewInitPos(grid->Node(), false);
}

// An unknown box id returns before any label is written, so the earlier texts stay.
void TreasureBoxTipsLogic::RefreshInfo() {
    const TreasureBoxTipsUI* v = m_TreasureBoxTipsUI.Get();
    stage::SceneNode* icon = v != nullptr ? NodeOf(v->Geticon_BoxItemObject()) : nullptr;
    if (icon == nullptr) return;
    const STHouseBoxCfg* box = THouseData::GetBoxCfg(m_nBoxID);
    if (box == nullptr) return;
    // The control is added to the icon on the first draw and found again on later ones.
    Icon_BoxCtrl* ctrl = icon->GetComponent<Icon_BoxCtrl>();
    if (ctrl == nullptr) ctrl = icon->AddComponent<Icon_BoxCtrl>();
    if (ctrl != nullptr) ctrl->UpdateIcon(box, 0, true);
    if (stage::TextLabel* name = v->GetLabel_BoxNameObject()) {
        name->SetText(LogicCommon::GetItemColorName(box->strName, box->nQuality));
    }
    if (m_nSelIndex >= 0 && static_cast<std::size_t>(m_nSelIndex) < m_lstItem.size()) RefreshSelectItem();
}

void TreasureBoxTipsLogic::IconItemOnButtonClick(stage::SceneNode* obj) {
    if (obj == nullptr) return;
    const std::string& name = obj->Name();
    const std::size_t cut = name.find('_');
    // Exactly one underscore is accepted: "3_1205" gives index 3 and item 1205, while "3" or
    // "3_12_5" is ignored and the selection stays.
    if (cut == std::string::npos || name.find('_', cut + 1) != std::string::npos) return;
    std::int32_t nIndex = 0;
    std::int32_t nItemID = 0;
    if (!stage::TryParseInt32(std::string_view(name).substr(0, cut), nIndex) ||
        !stage::TryParseInt32(std::string_view(name).substr(cut + 1), nItemID) || nItemID <= 0) {
        return;
    }
    m_nSelIndex = nIndex;
    RefreshSelectItem();
}

void TreasureBoxTipsLogic::RefreshSelectItem() {
    // The index may come from a cell's name, so it is checked against both the rows and the cells
    // before either is read.
    if (m_nSelIndex < 0 || static_cast<std::size_t>(m_nSelIndex) >= m_lstItem.size() ||
        static_cast<std::size_t>(m_nSelIndex) >= m_lstItemObj.size()) {
        return;
    }
    const CTreasureHouseBoxItemPair* row = m_lstItem[static_cast<std::size_t>(m_nSelIndex)].get();
    const auto item = row != nullptr ? uicommoncell::ItemRow(row->m_nItemID) : nullptr;
    const TreasureBoxTipsUI* v = m_TreasureBoxTipsUI.Get();
    if (!item || v == nullptr) return;
    if (stage::TextLabel* name = v->GetLabel_SelItemNameObject()) name->SetText(LogicCommon::GetItemColorNameEx(row->m_nItemID));
    if (stage::TextLabel* desc = v->GetLabel_DescObject()) desc->SetText(item->strDesc());
    stage::SceneNode* cell = m_lstItemObj[static_cast<std::size_t>(m_nSelIndex)].Get();
    if (stage::SceneNode* sel = NodeOf(v->GetSprite_SelObject()); sel != nullptr && cell != nullptr) {
        // World coordinates put the marker on the cell even when the two nodes have different
        // parents.
        sel->GetPlacement().SetWorldPosition(cell->GetPlacement().WorldPosition());
    }
    if (stage::TextLabel* rate = v->GetLabel_RateObject()) {
        const auto& table = CTreasureHouseBoxItemTable::Instance();
        // GetRate's value is printed without scaling, so 12.5 reads as "12.5%"; without a table
        // the label shows a rate of 0.
        const float fRate = table ? table->GetRate(m_nBoxID, m_nSelIndex) : 0.0f;
        rate->SetText(stage::FormatNumber(fRate, "0.##") + "%");
    }
}
