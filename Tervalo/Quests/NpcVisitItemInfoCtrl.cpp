/*
 * Draws the header shared by the visitor screens and the single cell of a wanted item. A cell
 * binds its child widgets once, then InitData stores the record with its index and paints the
 * icon. The stored pair is what a click handler later reads back from the cell to learn which
 * wanted item was chosen.
 */
#include "Tervalo/Quests/NpcVisitItemInfoCtrl.h"

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/PlayerData/CNpcVisitItem.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CTaskTable.h"

void NpcVisitHeader::Show(stage::ImageSprite* head, stage::TextLabel* name, const CNpcPair* npc) {
    if (name != nullptr) name->SetText(npc != nullptr ? npc->strName() : std::string());
    if (head == nullptr) return;
    if (npc == nullptr) {
        head->Node()->SetActive(false);
        return;
    }
    const ComAtlasLogic* atlases = ComAtlasLogic::GetInstance();
    const auto atlas =
        atlases && !npc->m_strIcon.empty() ? atlases->GetItemAtlas(npc->m_strIcon, eShowType_HeroHead) : nullptr;
    // The active state is left alone too, so a head hidden by an earlier call without an NPC stays
    // hidden here.
    if (!atlas) return;
    head->SetAtlas(atlas);
    head->SetSpriteName(npc->m_strIcon);
    head->Node()->SetActive(true);
}

std::string NpcVisitHeader::TaskTalk(std::int32_t nTaskID) {
    const std::shared_ptr<CTaskTable>& tasks = CTaskTable::Instance();
    const auto line = tasks ? tasks->GetTaskPair(nTaskID, 1) : nullptr;
    return line ? TableCommon::Instance().GetTalk(line.get()) : std::string();
}

void NpcVisitItemInfoCtrl::Bind() {
    // The flag is set only once a node exists, so a call made too early does no harm to a later
    // one.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    using uicommoncell::Child;
    using uicommoncell::WidgetOf;
    stage::SceneNode& node = *Node();
    m_Item_Bg = WidgetOf<stage::ImageSprite>(Child(node, "Item_Bg"));
    m_Item_Icon = WidgetOf<stage::ImageSprite>(Child(node, "Item_Icon"));
    m_Item_Quality = WidgetOf<stage::ImageSprite>(Child(node, "Item_Quality"));
    m_Label_Count = WidgetOf<stage::TextLabel>(Child(node, "Label_Count"));
    m_Item_name = WidgetOf<stage::TextLabel>(Child(node, "Item_name"));
}

// The record is kept as a raw pointer and not owned, so it must outlive its use through
// GetVisitItem. It is stored before the checks below, so even a hidden cell drops its former
// record. This method hides a cell without a wanted item but does not show one again; that is left
// to the caller.
void NpcVisitItemInfoCtrl::InitData(const CNpcVisitItem* pVisitItem, std::int32_t nIndex) {
    Bind();
    m_pVisitItem = pVisitItem;
    m_nIndex = nIndex;
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    if (pVisitItem == nullptr || pVisitItem->m_nVisitItemID < 1) {
        UICommon::ClearItemIcon(node, false, false);
        node->SetActive(false);
        return;
    }
    const std::int32_t id = pVisitItem->m_nVisitItemID;
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    const auto row = items ? items->GetItemPair(id) : nullptr;
    // An id too large for 16 bits becomes 0 instead of wrapping onto another item: 65537 would
    // otherwise turn into 1.
    const std::uint16_t ustID = id <= 0xFFFF ? static_cast<std::uint16_t>(id) : 0;
    UICommon::SetItemBaseIcon(node, ustID, row ? row->GetFirstQuality() : 1, 0, false, !pVisitItem->m_bItemActive,
                              false, false, true, false, false, false);
}

void NpcVisitItemInfoCtrl::SetQuality(std::int32_t nQuality) {
    Bind();
    if (m_Item_Quality != nullptr) m_Item_Quality->SetSpriteName(stage::Format("QualityBg{0}", nQuality < 1 ? 1 : nQuality));
}
