/*
 * Runs the visit-item screen from the master role's records and the choice held in
 * NpcVisitItemData. InitData hooks the screen into UIUpdate and wires the buttons; Refresh then
 * redraws the header and the wanted items. A click on a wanted item stores its index and opens the
 * bag panel, a click there stores the item's unique id, and StartSelVisitItem checks both before
 * sending the give. Nothing is marked as given here: the reply handler writes the role's record
 * and asks for a redraw. The reward takes a similar path and ends in AckVisitItemReward.
 */
#include "Tervalo/Quests/NpcVisitItemLogic.h"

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
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/PlayerData/CNpcVisitItem.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Quests/NpcVisitItemData.h"
#include "Tervalo/Quests/NpcVisitItemInfoCtrl.h"
#include "Tervalo/Quests/NpcVisitItemNet.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// A text id that yields an empty string shows no tip at all.
void VisitItemTip(int nText) {
    const std::string text = LogicCommon::TableString(nText);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

// Null when the configured id is below 1, the table is not there or it has no such row, so callers
// test the result.
std::shared_ptr<const CNpcPair> VisitItemNpc() {
    const std::int32_t nNpcID = CommonXML::Instance().m_nVistItemID;
    const std::shared_ptr<CNpcTable>& npcs = CNpcTable::Instance();
    return nNpcID >= 1 && npcs ? npcs->GetNpcPair(nNpcID) : nullptr;
}

void VisitItemShown(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

// Reuses pooled cell i or copies the template under the grid; null when
// the copy fails.
stage::SceneNode* PooledCell(std::vector<stage::NodeRef>& pool, std::size_t i, stage::GridLayout& grid,
                             stage::SceneNode& tmpl, bool& bMade) {
    bMade = false;
    // An entry may exist while its node is gone; Get then gives null and a new copy takes over the
    // same index.
    stage::SceneNode* cell = i < pool.size() ? pool[i].Get() : nullptr;
    if (cell != nullptr) return cell;
    cell = stage::World::GetInstance().AddChild(grid.Node(), tmpl);
    if (cell == nullptr) return nullptr;
    // Tells the caller to add the component and the click handler, which a reused cell already
    // has.
    bMade = true;
    if (i < pool.size()) {
        pool[i] = stage::NodeRef(cell);
    } else {
        // Callers count i up from 0 without gaps, so the pushed cell lands at index i.
        pool.push_back(stage::NodeRef(cell));
    }
    return cell;
}

}  // namespace

void NpcVisitItemLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void NpcVisitItemLogic::InitData() {
    UIUpdate& update = UIUpdate::Instance();
    // Both callbacks capture nothing and find the screen through the Logic they are handed, so
    // they hold no pointer to this object. They are set before the root is looked up and so stay
    // registered even when the view cannot be attached.
    update.SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<NpcVisitItemLogic*>(logic)) screen->UpDateTime();
    });
    update.SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<NpcVisitItemLogic*>(logic)) screen->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_NpcVisitItemUI = stage::ComponentRef<NpcVisitItemUI>(NpcVisitItemUI::Attach(*root));
    const NpcVisitItemUI* v = m_NpcVisitItemUI.Get();
    if (v == nullptr) return;
    using Node = stage::SceneNode;
    using W = WidgetNodes;
    // The two cell templates get handlers that do nothing; the copies made from them receive their
    // own when they are created. The view's other buttons lead to the give, the reward, the tip,
    // closing the panel and leaving for the main screen.
    RegisterButtons({
        {W::NodeOf(v->GetButton_CloseObject()), [](Node*) { herocell::SwitchScreen(eUI_NpcVisitItem, eUI_GameMain); }},
        {W::NodeOf(v->GetNpcVisitMatInfoObject()), [](Node*) { VisitItemTip(eEnumType_VisitItemRewardTips); }},
        {W::NodeOf(v->GetButton_OKObject()), [this](Node*) { StartGetVisitItemReward(); }},
        {W::NodeOf(v->GetNpcVisitItemInfoObject()), [](Node*) {}},
        {W::NodeOf(v->GetButton_CloseSelObject()), [this](Node*) { ShowSelMaterial(false); }},
        {W::NodeOf(v->GetButton_SelectObject()), [this](Node*) { StartSelVisitItem(); }},
        {W::NodeOf(v->GetSelNpcVisitItemInfoObject()), [](Node*) {}},
    });
    VisitItemShown(v->GetPanel_SelVisitItemObject(), false);
}

void NpcVisitItemLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    // Opening resets the scroll position, while a redraw through UIUpdate passes false and leaves
    // the player's scrolling alone.
    if (bVisable) Refresh(true);
}

// The bag panel is not redrawn here; ShowSelMaterial fills it each time it opens.
void NpcVisitItemLogic::Refresh(bool bReset) {
    RefreshNpcInfo();
    RefreshVisitItem(bReset);
}

bool NpcVisitItemLogic::IsVisitQuestRunning() {
    const std::int32_t nQuest = CommonXML::Instance().m_nVisitItemQuest;
    // A configured quest id below 1 counts as not running.
    return nQuest >= 1 && GameQuestMgr::GetInstance().GetQuestCount(nQuest) > 0;
}

void NpcVisitItemLogic::RefreshNpcInfo() {
    const NpcVisitItemUI* v = m_NpcVisitItemUI.Get();
    if (v == nullptr) return;
    const std::shared_ptr<const CNpcPair> npc = VisitItemNpc();
    NpcVisitHeader::Show(v->GetSprite_NpcHeadObject(), v->GetLabel_NpcNameObject(), npc.get());
    const bool bRunning = IsVisitQuestRunning();
    std::string talk;
    // The talk depends on the quest state; without an NPC it stays empty and clears the label.
    if (npc) talk = NpcVisitHeader::TaskTalk(bRunning ? npc->m_nZhaoMuLeaveTaskID : npc->m_nDefineTaskID);
    if (stage::TextLabel* desc = v->GetLabel_NpcDescObject()) desc->SetText(talk);
    if (stage::TextLabel* time = v->GetLabel_TimeObject()) {
        // The label has to be activated before UpDateTime, because ShowTime writes to an active
        // label only. In the other order the first text would be lost until the next clock call.
        time->Node()->SetActive(bRunning);
        if (bRunning) UpDateTime();
    }
}

void NpcVisitItemLogic::UpDateTime() {
    std::string strText;
    RoleLogicCommon::CheckReset_Time(40, 86400, strText);
    // The clock row may call this while the screen is hidden; the text is then worked out but not
    // written.
    if (IsShow()) ShowTime(strText);
}

void NpcVisitItemLogic::ShowTime(const std::string& strText) {
    const NpcVisitItemUI* v = m_NpcVisitItemUI.Get();
    stage::TextLabel* time = v != nullptr ? v->GetLabel_TimeObject() : nullptr;
    if (time != nullptr && time->Node()->ActiveSelf()) time->SetText(strText);
}

void NpcVisitItemLogic::RefreshVisitItem(bool bReset) {
    const NpcVisitItemUI* v = m_NpcVisitItemUI.Get();
    if (v == nullptr) return;
    stage::SceneNode* tmpl = WidgetNodes::NodeOf(v->GetNpcVisitItemInfoObject());
    // The template is just a source for copies and must not appear beside them.
    VisitItemShown(tmpl, false);
    stage::GridLayout* grid = v->GetGrid_MaterialObject();
    if (grid == nullptr || tmpl == nullptr) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::vector<CNpcVisitItem*> items = role ? role->GetVisitItem() : std::vector<CNpcVisitItem*>{};
    std::size_t used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        bool bMade = false;
        stage::SceneNode* cell = PooledCell(m_lstVisitItemObj, used, *grid, *tmpl, bMade);
        // When a copy fails, the cells filled so far stay and the loop after this one hides the
        // rest of the pool.
        if (cell == nullptr) break;
        if (bMade) {
            // A copy may already carry the component from its template, so it is added only when
            // absent.
            if (cell->GetComponent<NpcVisitItemInfoCtrl>() == nullptr) cell->AddComponent<NpcVisitItemInfoCtrl>();
            RegisterButtons({{cell, [this](stage::SceneNode* o) { Button_VisitItemOnButtonClick(o); }}});
        }
        ++used;
        // Activation comes before InitData, which hides the cell again for a null record or an id
        // below 1. Swapped, such an empty cell would show.
        cell->SetActive(true);
        cell->SetName(stage::IntegerToString(items[i] != nullptr ? items[i]->m_nVisitItemID : 0));
        if (auto* ctrl = cell->GetComponent<NpcVisitItemInfoCtrl>())
            ctrl->InitData(items[i], static_cast<std::int32_t>(i));
    }
    // Cells are kept for reuse, not destroyed: with 12 pooled and 5 used, indices 5 to 11 are
    // hidden.
    for (std::size_t i = used; i < m_lstVisitItemObj.size(); ++i) VisitItemShown(m_lstVisitItemObj[i].Get(), false);
    // The layout runs after every cell has its final visibility.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

// The panel is activated before it is filled. Hiding it leaves the chosen index and the picked id
// in NpcVisitItemData as they were.
void NpcVisitItemLogic::ShowSelMaterial(bool bShow) {
    const NpcVisitItemUI* v = m_NpcVisitItemUI.Get();
    VisitItemShown(v != nullptr ? v->GetPanel_SelVisitItemObject() : nullptr, bShow);
    if (bShow) RefreshSelMat(true);
}

void NpcVisitItemLogic::RefreshSelMat(bool bReset) {
    const NpcVisitItemUI* v = m_NpcVisitItemUI.Get();
    if (v == nullptr) return;
    stage::SceneNode* tmpl = WidgetNodes::NodeOf(v->GetSelNpcVisitItemInfoObject());
    VisitItemShown(tmpl, false);
    stage::GridLayout* grid = v->GetGrid_SelMaterialObject();
    if (grid == nullptr || tmpl == nullptr) return;
    const NpcVisitItemData& sel = NpcVisitItemData::GetInstance();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // A non-null wanted implies a non-null role, which is why the next test can use role without
    // checking it again.
    const CNpcVisitItem* wanted = role && sel.CurSelIndex() >= 0 ? role->GetVisitItemByIndex(sel.CurSelIndex()) : nullptr;
    std::vector<std::shared_ptr<CCharItem>> items;
    // A wanted item already given leaves the list empty, so the whole pool is hidden below.
    if (wanted != nullptr && !wanted->m_bItemActive && wanted->m_nVisitItemID > 0 && role->GetBag() != nullptr) {
        if (auto list = role->GetBag()->getItemListByID(wanted->m_nVisitItemID, nullptr)) items = std::move(*list);
    }
    std::size_t used = 0;
    for (const std::shared_ptr<CCharItem>& item : items) {
        bool bMade = false;
        stage::SceneNode* cell = PooledCell(m_lstVisitSelMatObj, used, *grid, *tmpl, bMade);
        if (cell == nullptr) break;
        if (bMade) {
            if (cell->GetComponent<StoreItemCtrl>() == nullptr) cell->AddComponent<StoreItemCtrl>();
            RegisterButtons({{cell, [this](stage::SceneNode* o) { Button_SelMatItemOnButtonClick(o); }}});
        }
        // A null item or one with an id below 1 still uses up a cell, which is then left hidden.
        ++used;
        const bool bShow = item && item->m_nItemID >= 1;
        cell->SetActive(bShow);
        if (!bShow) continue;
        if (auto* ctrl = cell->GetComponent<StoreItemCtrl>())
            ctrl->InitItemData(item, ItemShowType::eType_StorePack, item->nOnlyInt == sel.CurSelOnlyID(), true, true,
                               false);
    }
    for (std::size_t i = used; i < m_lstVisitSelMatObj.size(); ++i) VisitItemShown(m_lstVisitSelMatObj[i].Get(), false);
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

// A cell without a record closes the panel, and an item already given answers with a tip and
// leaves the panel as it is.
void NpcVisitItemLogic::Button_VisitItemOnButtonClick(stage::SceneNode* obj) {
    auto* ctrl = obj != nullptr ? obj->GetComponent<NpcVisitItemInfoCtrl>() : nullptr;
    const CNpcVisitItem* item = ctrl != nullptr ? ctrl->GetVisitItem() : nullptr;
    if (item == nullptr) {
        ShowSelMaterial(false);
        return;
    }
    if (item->m_bItemActive) {
        VisitItemTip(eEnumType_NoCanActive);
        return;
    }
    // The index is stored before the panel opens, because RefreshSelMat reads it to choose which
    // bag items to list.
    NpcVisitItemData::GetInstance().CurSelIndex(ctrl->GetSelIndex());
    ShowSelMaterial(true);
}

void NpcVisitItemLogic::Button_SelMatItemOnButtonClick(stage::SceneNode* obj) {
    // The old cell is cleared before the new one is marked. Clicking the same cell twice therefore
    // leaves it selected; in reverse order it would end up cleared.
    if (stage::SceneNode* last = m_pSelMatCtrl.Get()) {
        if (auto* prev = last->GetComponent<StoreItemCtrl>()) prev->SetSelect(false);
    }
    auto* ctrl = obj != nullptr ? obj->GetComponent<StoreItemCtrl>() : nullptr;
    if (ctrl != nullptr) ctrl->SetSelect(true);
    m_pSelMatCtrl = obj != nullptr ? stage::NodeRef(obj) : stage::NodeRef();
    const std::shared_ptr<CCharItem> item = ctrl != nullptr ? ctrl->GetCharItem() : nullptr;
    // A cell without an item stores 0, which StartSelVisitItem treats as nothing picked.
    NpcVisitItemData::GetInstance().CurSelOnlyID(item ? item->nOnlyInt : 0);
}

void NpcVisitItemLogic::StartSelVisitItem() {
    const NpcVisitItemData& sel = NpcVisitItemData::GetInstance();
    const std::int32_t nIndex = sel.CurSelIndex();
    // Valid indices run from 0 to 11; -1, the value for no choice, returns without a tip.
    if (nIndex < 0 || nIndex >= kVisitItems) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CNpcVisitItem* wanted = role ? role->GetVisitItemByIndex(nIndex) : nullptr;
    if (wanted == nullptr || wanted->m_nVisitItemID < 1) return;
    if (sel.CurSelOnlyID() < 1) {
        VisitItemTip(eEnumType_NoSelFood);
        return;
    }
    const CCharItem* item = role->GetBag() != nullptr ? role->GetBag()->GetItemByOnlyeID(sel.CurSelOnlyID()) : nullptr;
    // The picked id outlives a change of wanted item, so it may belong to a different item or to
    // one no longer in the bag. Such a pick ends here without a message and nothing is sent.
    if (item == nullptr || item->m_nItemID != wanted->m_nVisitItemID) return;
    NpcVisitItemNet::ReqVisitItem(nIndex, sel.CurSelOnlyID());
    // The panel closes without waiting for the reply; the cell changes once the accepted give has
    // been written to the role.
    ShowSelMaterial(false);
}

// With 11 items given the player sees the NoFullFood tip, and with 12 given while the quest is
// running the NoCanReward tip. The request goes out only with all twelve given and no quest
// running. A missing role counts as 0 given.
void NpcVisitItemLogic::StartGetVisitItemReward() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t nActive = role ? role->GetVisitItemActCount() : 0;
    if (nActive < kVisitItems) {
        VisitItemTip(eEnumType_NoFullFood);
        return;
    }
    const std::int32_t nQuest = CommonXML::Instance().m_nVisitItemQuest;
    if (nQuest < 1 || GameQuestMgr::GetInstance().GetQuestCount(nQuest) < 1) {
        NpcVisitItemNet::ReqVisitItemReward(nActive);
    } else {
        VisitItemTip(eEnumType_NoCanReward);
    }
}

void NpcVisitItemLogic::AckVisitItemReward() {
    // This is static because the reply handler has no screen at hand; the instance may be null,
    // and the switch and the talk below still go ahead.
    if (NpcVisitItemLogic* screen = GetInstance()) screen->ShowSelMaterial(false);
    herocell::SwitchScreen(eUI_NpcVisitItem, eUI_GameMain);
    const std::shared_ptr<const CNpcPair> npc = VisitItemNpc();
    if (npc && npc->m_nLeaveTaskID > 0) {
        // The talk is shown after the screen switch, and skipped when the NPC names no leave task
        // or there is no dialogue instance.
        if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->ShowTask(npc->m_nLeaveTaskID, 1, false, false);
    }
}
