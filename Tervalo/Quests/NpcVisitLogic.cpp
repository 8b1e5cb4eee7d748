/*
 * Draws the visit from two sources that every refresh reads afresh: the role's visit record, which
 * holds the asked qualities, and the shared NpcVisitData, which holds the picked item ids.
 * InitLogic binds widgets and buttons, and SetVisible prepares the picks and draws. A click on a
 * slot or a bag cell changes the picks first and then runs RefreshNpcInfo and RefreshBagItemInfo;
 * the only thing a click reads back from a widget is the item id in a bag cell's name.
 * StartOpeNpcVisit compares picks with record and sends the request, and AckNpcVisitQuality
 * finishes the visit once it is accepted.
 */
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Quests/NpcVisitLogic.h"

#include <algorithm>
#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CNpcVisitData.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Quests/NpcVisitData.h"
#include "Tervalo/Quests/NpcVisitItemInfoCtrl.h"
#include "Tervalo/Quests/NpcVisitItemNet.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CVisitQualityTable.h"
#include "TervaloUtil/Tables/eNpcVisitType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

std::shared_ptr<CMainRole> VisitRole() { return GamePlayerMgr::GetInstance().GetMaster(); }

// Null both without a role and without a record, so callers test a single pointer.
const CNpcVisitData* VisitOf(const std::shared_ptr<CMainRole>& role) {
    return role ? role->GetNpcVisitData() : nullptr;
}

// Ids of 0 or less are not looked up and give null, as do a missing role or bag, so callers can
// pass a slot's pick straight in.
CCharItem* BagItem(const std::shared_ptr<CMainRole>& role, std::int64_t lOnlyID) {
    CPack* bag = role ? role->GetBag() : nullptr;
    return bag != nullptr && lOnlyID > 0 ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
}

// The row is chosen by the sum of the asked qualities, not by one slot. A total of 0 or less, or a
// missing table, gives null, and callers then fall back to task id 0 or no reward cells.
std::shared_ptr<const CVisitQualityPair> VisitQualityRow(const CNpcVisitData& visit) {
    const std::int32_t total = visit.GetTotalQuality();
    const std::shared_ptr<CVisitQualityTable>& table = CVisitQualityTable::Instance();
    return total > 0 && table ? table->GetVisitQualityPair(total) : nullptr;
}

void VisitShown(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

}  // namespace

void NpcVisitLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

// Without a root or an attached view it stops early and m_NpcVisitUI stays empty, which is why the
// drawing methods test the view again.
void NpcVisitLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_NpcVisitUI = stage::ComponentRef<NpcVisitUI>(NpcVisitUI::Attach(*root));
    const NpcVisitUI* v = m_NpcVisitUI.Get();
    if (v == nullptr) return;
    using Node = stage::SceneNode;
    using W = WidgetNodes;
    // The slot handlers carry the index 0 to 2 that SlotObj, AddBgObj and the picks also use. The
    // template's own handler does nothing; its copies get theirs in RefreshBagItemInfo.
    RegisterButtons({
        {W::NodeOf(v->GetButton_CloseObject()), [this](Node* o) { Button_CloseOnButtonClick(o); }},
        {W::NodeOf(v->GetNpcVisitItemInfoObject()), [](Node*) {}},
        {W::NodeOf(v->GetNpcVisitMatInfo1Object()), [this](Node*) { NpcVisitMatInfoOnButtonClick(0); }},
        {W::NodeOf(v->GetNpcVisitMatInfo2Object()), [this](Node*) { NpcVisitMatInfoOnButtonClick(1); }},
        {W::NodeOf(v->GetNpcVisitMatInfo3Object()), [this](Node*) { NpcVisitMatInfoOnButtonClick(2); }},
        {W::NodeOf(v->GetButton_OKObject()), [this](Node*) { StartOpeNpcVisit(); }},
    });
    // RefreshNpcInfo shows an empty slot's asked quality through this component. The test keeps a
    // slot from getting a second one if it already has it.
    for (std::int32_t i = 0; i < kDrawnSlots; ++i) {
        stage::SceneNode* slot = SlotObj(i);
        if (slot != nullptr && slot->GetComponent<NpcVisitItemInfoCtrl>() == nullptr)
            slot->AddComponent<NpcVisitItemInfoCtrl>();
    }
}

// Maps the zero-based index to widgets numbered from 1, so 0 gives NpcVisitMatInfo1. An index
// outside 0 to 2 or a missing view gives null, which callers skip.
stage::SceneNode* NpcVisitLogic::SlotObj(std::int32_t i) const {
    const NpcVisitUI* v = m_NpcVisitUI.Get();
    if (v == nullptr) return nullptr;
    switch (i) {
        case 0: return WidgetNodes::NodeOf(v->GetNpcVisitMatInfo1Object());
        case 1: return WidgetNodes::NodeOf(v->GetNpcVisitMatInfo2Object());
        case 2: return WidgetNodes::NodeOf(v->GetNpcVisitMatInfo3Object());
        default: return nullptr;
    }
}

// Same mapping as SlotObj, for the background that is shown while a slot holds no item.
stage::SceneNode* NpcVisitLogic::AddBgObj(std::int32_t i) const {
    const NpcVisitUI* v = m_NpcVisitUI.Get();
    if (v == nullptr) return nullptr;
    switch (i) {
        case 0: return WidgetNodes::NodeOf(v->GetSprite_AddBg1Object());
        case 1: return WidgetNodes::NodeOf(v->GetSprite_AddBg2Object());
        case 2: return WidgetNodes::NodeOf(v->GetSprite_AddBg3Object());
        default: return nullptr;
    }
}

// Hiding does no more than the base call. On showing, NpcVisitData is set up before the two
// refreshes because both read the picks.
void NpcVisitLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    NpcVisitData::GetInstance().InitData();
    const CNpcVisitData* visit = VisitOf(VisitRole());
    // Only three slots are drawn; the further ones are filled and handed
    // over all the same.
    if (visit != nullptr && visit->m_lstVisitQuality.size() > static_cast<std::size_t>(kDrawnSlots))
        DebugCustom::LogWarning("visit asks " + std::to_string(visit->m_lstVisitQuality.size()) +
                                " slots; only the first three are shown");
    RefreshNpcInfo();
    RefreshBagItemInfo(true);
}

// bReset only affects the scroll position of the bag list; the picks stay as they are.
void NpcVisitLogic::Refresh(bool bReset) {
    RefreshNpcInfo();
    RefreshBagItemInfo(bReset);
}

// The NPC is not named by the record: the visit type selects one of two ids from CommonXML. Any
// other type leaves the id at 0 and gives null, and RefreshNpcInfo then shows an empty talk.
std::shared_ptr<const CNpcPair> NpcVisitLogic::VisitNpc() const {
    const CNpcVisitData* visit = VisitOf(VisitRole());
    if (visit == nullptr) return nullptr;
    std::int32_t nNpcID = 0;
    if (visit->m_nVisitType == static_cast<std::int32_t>(eNpcVisitType::eNpcVisitType_DanYao)) {
        nNpcID = CommonXML::Instance().m_nVistNpcDanID;
    } else if (visit->m_nVisitType == static_cast<std::int32_t>(eNpcVisitType::eNpcVisitType_Jiu)) {
        nNpcID = CommonXML::Instance().m_nVistNpcJiuID;
    }
    const std::shared_ptr<CNpcTable>& npcs = CNpcTable::Instance();
    return nNpcID != 0 && npcs ? npcs->GetNpcPair(nNpcID) : nullptr;
}

void NpcVisitLogic::RefreshNpcInfo() {
    const NpcVisitUI* v = m_NpcVisitUI.Get();
    if (v == nullptr) return;
    const std::shared_ptr<CMainRole> role = VisitRole();
    const CNpcVisitData* visit = VisitOf(role);
    const std::shared_ptr<const CNpcPair> npc = VisitNpc();
    NpcVisitHeader::Show(v->GetSprite_NpcHeadObject(), v->GetLabel_NpcNameObject(), npc.get());
    std::string talk;
    if (npc && visit != nullptr) {
        const auto row = VisitQualityRow(*visit);
        talk = NpcVisitHeader::TaskTalk(row ? row->GetTaskID(visit->m_nVisitType) : 0);
    }
    // Set even when the talk is empty, so that the text of an earlier visit does not remain.
    if (stage::TextLabel* desc = v->GetLabel_NpcDescObject()) desc->SetText(talk);

    const NpcVisitData& picks = NpcVisitData::GetInstance();
    for (std::int32_t i = 0; i < kDrawnSlots; ++i) {
        stage::SceneNode* slot = SlotObj(i);
        if (slot == nullptr) continue;
        // A slot with no asked quality is hidden, and its icon and background are not touched.
        const std::int32_t quality = visit != nullptr ? visit->GetQualityByIndex(i) : 0;
        slot->SetActive(quality > 0);
        if (quality <= 0) continue;
        // The pick is looked up in the bag on each draw. If the item is no longer there, the slot
        // is drawn as empty with its asked quality.
        CCharItem* item = BagItem(role, picks.GetVisitItemByIndex(i));
        if (item != nullptr) {
            UICommon::SetItemBaseIcon(slot, static_cast<std::uint16_t>(item->m_nItemID), item, false, true, false,
                                      false, false, false);
            VisitShown(AddBgObj(i), false);
        } else {
            UICommon::ClearItemIcon(slot, false, false);
            if (auto* ctrl = slot->GetComponent<NpcVisitItemInfoCtrl>()) ctrl->SetQuality(quality);
            VisitShown(AddBgObj(i), true);
        }
    }
}

// Works in three steps: find the asked qualities that are still open, fetch the bag items of the
// visit's type for them, then show those in kept cells. Cells are reused by position, so one cell
// may stand for different items from one call to the next.
void NpcVisitLogic::RefreshBagItemInfo(bool bReset) {
    const NpcVisitUI* v = m_NpcVisitUI.Get();
    if (v == nullptr) return;
    stage::SceneNode* tmpl = WidgetNodes::NodeOf(v->GetNpcVisitItemInfoObject());
    // The template is only a pattern for copies and must not show up as a cell; each copy is
    // switched on by itself below.
    VisitShown(tmpl, false);
    stage::GridLayout* grid = v->GetGrid_MaterialObject();
    const std::shared_ptr<CMainRole> role = VisitRole();
    const CNpcVisitData* visit = VisitOf(role);
    std::vector<std::shared_ptr<CCharItem>> candidates;
    if (visit != nullptr && role && role->GetBag() != nullptr) {
        eItem_Type type = static_cast<eItem_Type>(0);
        if (visit->m_nVisitType == static_cast<std::int32_t>(eNpcVisitType::eNpcVisitType_Jiu)) type = eItem_Type::eType_HeJiu;
        if (visit->m_nVisitType == static_cast<std::int32_t>(eNpcVisitType::eNpcVisitType_DanYao)) type = eItem_Type::eType_DanYao;
        // A copy, so the record keeps its full list. Each pick strikes out one entry of its
        // quality, not all equal ones: with 3, 3 and 5 asked and one item of quality 3 picked, 3
        // and 5 remain and further items of quality 3 are still wanted.
        std::vector<std::int32_t> remaining = visit->m_lstVisitQuality;
        for (const std::int64_t id : NpcVisitData::GetInstance().GetVisitQualityItem()) {
            const CCharItem* item = BagItem(role, id);
            if (item == nullptr || item->m_nQuality <= 0) continue;
            const auto it = std::find(remaining.begin(), remaining.end(), item->m_nQuality);
            if (it != remaining.end()) remaining.erase(it);
        }
        std::int32_t money = 0;
        if (auto list = role->GetBag()->GetItemListByTypeQuality(type, &remaining, money, false, false))
            candidates = std::move(*list);
    }
    // Counts the cells taken in this pass and is also the index of the next cell to reuse.
    std::size_t used = 0;
    for (const std::shared_ptr<CCharItem>& item : candidates) {
        if (!item || grid == nullptr || tmpl == nullptr) continue;
        stage::SceneNode* cell = used < m_lstBagMatObj.size() ? m_lstBagMatObj[used].Get() : nullptr;
        if (cell == nullptr) {
            cell = stage::World::GetInstance().AddChild(grid->Node(), *tmpl);
            if (cell == nullptr) break;
            RegisterButtons({{cell, [this](stage::SceneNode* o) { ButtonVisitItemCtrlOnButtonClick(o); }}});
            // A kept reference that no longer yields a node is replaced at its own index; the list
            // grows only past its end. That keeps cell positions and the used count in step.
            if (used < m_lstBagMatObj.size()) {
                m_lstBagMatObj[used] = stage::NodeRef(cell);
            } else {
                m_lstBagMatObj.push_back(stage::NodeRef(cell));
            }
        }
        ++used;
        // The name is how ButtonVisitItemCtrlOnButtonClick learns which item was clicked, so it
        // must be rewritten whenever a cell is reused.
        cell->SetName(stage::IntegerToString(item->nOnlyInt));
        // Shows what is left of the stack after the picks: 5 in the bag with 2 picked shows 3,
        // while a single item already picked leaves 0 and its cell is hidden.
        const std::int32_t count =
            item->m_nItemCount - NpcVisitData::GetInstance().GetVisitItemCountByOnlyID(item->nOnlyInt);
        if (count > 0) {
            cell->SetActive(true);
            UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(item->m_nItemID), item->m_nQuality, count, false,
                                      false, false, true, true, false, false, false);
        } else {
            UICommon::ClearItemIcon(cell, false, false);
            cell->SetActive(false);
        }
    }
    // Cells left over from a longer list are hidden and kept: with 8 cells and 5 used, indexes 5
    // to 7 go dark until needed again.
    for (std::size_t i = used; i < m_lstBagMatObj.size(); ++i) VisitShown(m_lstBagMatObj[i].Get(), false);
    if (grid == nullptr) return;
    // Comes last, when each cell has its final shown or hidden state.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void NpcVisitLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    herocell::SwitchScreen(eUI_NpcVisit, eUI_GameMain);
}

// Takes the pick out before redrawing, so both the slot and the list of open qualities are built
// from the new state.
void NpcVisitLogic::NpcVisitMatInfoOnButtonClick(std::int32_t nIndex) {
    NpcVisitData::GetInstance().RemoveVisitItemByIndex(nIndex);
    RefreshNpcInfo();
    RefreshBagItemInfo(true);
}

void NpcVisitLogic::ButtonVisitItemCtrlOnButtonClick(stage::SceneNode* obj) {
    std::int64_t lOnlyID = 0;
    // The id comes from the name given in RefreshBagItemInfo. A name that is not a number is
    // logged and ignored; a null node is ignored silently.
    if (obj == nullptr || !stage::TryParseInt64(obj->Name(), lOnlyID)) {
        if (obj != nullptr) DebugCustom::LogError("visit bag cell name is no item id: " + obj->Name());
        return;
    }
    const CCharItem* item = lOnlyID >= 1 ? BagItem(VisitRole(), lOnlyID) : nullptr;
    if (item == nullptr || item->m_nQuality < 1) return;
    NpcVisitData& picks = NpcVisitData::GetInstance();
    // A negative index means no slot is open for this quality, and the click then changes nothing.
    const std::int32_t slot = picks.GetEmptyVisitIndex(item->m_nQuality);
    if (slot < 0) return;
    picks.SetSelVisitItem(slot, lOnlyID);
    RefreshNpcInfo();
    RefreshBagItemInfo(true);
}

// Only a closed function and a lack of bag space give a tip; picks that do not fit the record end
// the call silently. The request is sent only after all checks have passed.
void NpcVisitLogic::StartOpeNpcVisit() {
    const std::shared_ptr<CMainRole> role = VisitRole();
    if (!role || !role->IsOpenNpcVisit()) {
        const std::string text = LogicCommon::TableString(eEnumType_NoOpenFunction);
        if (!text.empty()) LogicCommon::ShowTips(text);
        return;
    }
    const CNpcVisitData* visit = VisitOf(role);
    if (visit == nullptr) return;
    const NpcVisitData& picks = NpcVisitData::GetInstance();
    const bool bExtra = visit->IsHaveQuality(CommonXML::Instance().m_nVisitRwdQuality);
    if (picks.GetSelVisitItemCount() != visit->GetQualityCount()) return;
    // Picked amounts are summed per quality. An item no longer in the bag is left out, so it
    // cannot help to meet the need.
    stage::OrderedMap<std::int32_t, std::int32_t> given;
    for (const auto& [id, n] : picks.GetSelVisitItem()) {
        const CCharItem* item = BagItem(role, id);
        if (item == nullptr) continue;
        if (std::int32_t* have = given.Find(item->m_nQuality)) {
            *have += n;
        } else {
            given.TryAdd(item->m_nQuality, n);
        }
    }
    const stage::OrderedMap<std::int32_t, std::int32_t> need = visit->GetNeedQuality();
    // Equal numbers of qualities plus a matching amount for each needed one make the two maps
    // identical. Needing two of quality 3 and one of 5, a pick of one 3 and two 5s passes this
    // line but fails in the loop, as 1 is not 2.
    if (given.Count() != need.Count()) return;
    for (const auto& [quality, n] : need) {
        const std::int32_t* have = given.Find(quality);
        if (have == nullptr || *have != n) return;
    }
    std::int32_t cells = 0;
    if (const auto row = VisitQualityRow(*visit)) {
        cells = row->GetDropCount(visit->m_nVisitType);
        // The extra drops count only if the configured reward quality is among those asked. With 4
        // normal and 2 extra drops, 6 free cells are required and exactly 6 is enough; a negative
        // extra count cannot lower the demand.
        if (bExtra) cells += std::max(0, row->GetDropExCount(visit->m_nVisitType));
    }
    if (ItemLogicCommon::GetNullBagCount(*role->GetBag()) < cells) {
        const std::string text = LogicCommon::TableString(eEnumType_Pack_NoEnoughtCount);
        if (!text.empty()) LogicCommon::ShowTips(text);
        return;
    }
    if (picks.GetVisitQualityItem().empty()) return;
    // The picks are not cleared here; AckNpcVisitQuality does that when the hand-over is accepted.
    NpcVisitItemNet::ReqOpeNpcVisit(picks.GetVisitQualityItem());
    herocell::SwitchScreen(eUI_NpcVisit, eUI_GameMain);
}

// Static, so it needs no screen instance. It switches the screen again although StartOpeNpcVisit
// has already done so.
void NpcVisitLogic::AckNpcVisitQuality(std::int64_t lTime) {
    herocell::SwitchScreen(eUI_NpcVisit, eUI_GameMain);
    NpcVisitData::GetInstance().ClearVisitData();
    const std::shared_ptr<CMainRole> role = VisitRole();
    if (!role) return;
    if (const CNpcVisitData* visit = role->GetNpcVisitData()) {
        const auto row = VisitQualityRow(*visit);
        const std::int32_t nTaskID = row ? row->GetLeaveTaskID(visit->m_nVisitType) : 0;
        if (nTaskID > 0) {
            if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowTask(nTaskID, 1, false, false);
        }
    }
    // Must stay last: the leave talk above is chosen by the record's total quality and visit type.
    // It also runs when there is no talk to show.
    role->ClearNpcVisitData(lTime);
}
