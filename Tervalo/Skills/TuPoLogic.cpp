/*
 * Runs the screen on which a player fills material slots with skill books and starts a skill's
 * breakthrough. ShowTupo builds the slot list from the table row and then shows the screen, which
 * draws the slots through RefreshOther and the fitting books through RefreshMat. A tap on a book
 * or a slot changes both m_lstTupo and HeroData::lstTuPoMat and then marks the UI dirty, so the
 * redraw comes later through the updater's call to Refresh(false). The two lists must be changed
 * together: the slots decide what is drawn and whether the button is enabled, while the picks
 * decide what is highlighted and sent.
 */
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Skills/TuPoLogic.h"

#include <algorithm>
#include <array>
#include <memory>

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailSkillInfoCtrl.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/LogicView.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillTuPoTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The row of the screen updater that redraws this screen.
constexpr std::size_t kTuPoRedrawRow = 32;
constexpr std::int32_t kTuPoOuterArt = 1;

// Gives null for ids below 1, before the table is loaded and for unknown items, so callers need
// only one test.
std::shared_ptr<const CItemPair> TuPoItemRow(std::int32_t nItemID) {
    const auto& items = CItemTable::Instance();
    return nItemID >= 1 && items ? items->GetItemPair(nItemID) : nullptr;
}

// Null until there is a main role. The bag stays owned by the role, so the pointer is fetched anew
// for each use and not stored.
CPack* TuPoBag() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetBag() : nullptr;
}

bool IsCustom(std::int64_t nID) { return GameCustomSkillMgr::GetInstance().IsCustomSkill(nID); }

// A custom-skill book is named by its only id, every other book by its item id.
std::int64_t BookID(const CCharItem& item) {
    const auto row = TuPoItemRow(item.m_nItemID);
    if (row && row->IsCustomSkill() && IsCustom(item.nOnlyInt)) return item.nOnlyInt;
    return item.m_nItemID;
}

// The selected skill's quality: its custom record's or its row's; 1 without either.
std::int32_t SkillQualityOf(std::int64_t nSkillID) {
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(nSkillID)) return custom->nQuality;
    return hero_rows::SkillQuality(nSkillID).value_or(1);
}

// The selected skill's child type for the slot placeholders.
std::int32_t SkillChildOf(std::int64_t nSkillID) {
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(nSkillID))
        return custom->nChildType;
    return hero_rows::SkillChildType(nSkillID).value_or(0);
}

// The index is not checked, so i must be below kSlotCells. The array is rebuilt on each call from
// the view's widgets, and an entry may be null.
stage::PushButton* SlotCell(TuPoUI& ui, std::size_t i) {
    const std::array<stage::PushButton*, TuPoLogic::kSlotCells> cells{
        ui.GetMaterialAddItem1Object(), ui.GetMaterialAddItem2Object(), ui.GetMaterialAddItem3Object()};
    return cells[i];
}

stage::ImageSprite* SlotMark(TuPoUI& ui, std::size_t i) {
    const std::array<stage::ImageSprite*, TuPoLogic::kSlotCells> marks{
        ui.GetSprite_AddMaterial1Object(), ui.GetSprite_AddMaterial2Object(), ui.GetSprite_AddMaterial3Object()};
    return marks[i];
}

// Returns the node's component, adding one only when there is none, so repeated refreshes reuse
// the same controller instead of piling up new ones.
template <class C>
C& ComponentOf(stage::SceneNode& node) {
    auto* c = node.GetComponent<C>();
    return c != nullptr ? *c : *node.AddComponent<C>();
}

// Removes one entry at most. If an id was picked twice, the second entry stays for the other slot
// that holds it.
void ErasePick(std::int64_t nID) {
    std::vector<std::int64_t>& picks = HeroData::GetInstance().lstTuPoMat;
    const auto it = std::find(picks.begin(), picks.end(), nID);
    if (it != picks.end()) picks.erase(it);
}

}  // namespace

// ---- set-up and showing

void TuPoLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The updater hands over a plain Logic pointer, so the cast makes the call do nothing for
    // another screen or for null. Passing false keeps the scroll position when a pick causes the
    // redraw.
    UIUpdate::Instance().SetRedrawCall(kTuPoRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<TuPoLogic*>(logic)) screen->Refresh(false);
    });
    InitData();
}

void TuPoLogic::InitData() {
    if (GetRootObj() == nullptr) return;
    m_TuPoUI = LogicView::Attach<TuPoUI>(*this);
    TuPoUI* ui = GetUI();
    if (ui == nullptr) return;
    // The selected skill and the cell template are registered with a handler that does nothing, so
    // a tap on them has no effect here.
    auto nothing = [](stage::SceneNode*) {};
    RegisterButtons({
        {stage::NodeOf(ui->GetMaterialAddItem1Object()), [this](stage::SceneNode*) { MaterialAddItemOnButtonClick(0); }},
        {stage::NodeOf(ui->GetMaterialAddItem2Object()), [this](stage::SceneNode*) { MaterialAddItemOnButtonClick(1); }},
        {stage::NodeOf(ui->GetMaterialAddItem3Object()), [this](stage::SceneNode*) { MaterialAddItemOnButtonClick(2); }},
        {stage::NodeOf(ui->GetButton_MakeObject()), [this](stage::SceneNode* o) { Button_MakeOnButtonClick(o); }},
        {stage::NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {stage::NodeOf(ui->GetCurSkillObject()), nothing},
        {stage::NodeOf(ui->GetItemInfoObject()), nothing},
    });
    // The template only serves as the source for the cells cloned in RefreshMat and must not show
    // up as a book itself.
    if (stage::PushButton* tmpl = ui->GetItemInfoObject()) tmpl->Node()->SetActive(false);
}


// Draws from the slots as they stand and does not build them. To open the screen for a skill,
// ShowTupo has to fill m_lstTupo first.
void TuPoLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    RefreshOther();
    RefreshMat(true);
}

void TuPoLogic::Refresh(bool bReset) {
    RefreshOther();
    RefreshMat(bReset);
}

// The row is found by the skill's big level, and the skill's quality then selects the needs within
// it. Each need becomes one empty slot; a need of count 2 and quality 4 becomes {0, 2, 4}. All
// early returns come before the old slots are cleared, so a failed opening changes nothing.
void TuPoLogic::ShowTupo() {
    HeroData& state = HeroData::GetInstance();
    if (!state.m_pHero) return;
    const std::int64_t skill = state.m_nCurSelSkillID;
    const auto& table = CSkillTuPoTable::Instance();
    const auto row = table ? table->GetSkillTuPoPair(state.m_pHero->GetSkillBigLv(skill)) : nullptr;
    if (!row) return;
    m_lstTupo.clear();
    for (const CSkillTuPoInfo& need : row->GetNeedQuality(SkillQualityOf(skill)))
        m_lstTupo.push_back({0, need.m_nCount, need.m_nQuality});
    if (m_lstTupo.size() > kSlotCells)
        DebugCustom::LogWarning("TuPoLogic: breakthrough row " + std::to_string(row->m_nID) + " lists " +
                                std::to_string(m_lstTupo.size()) + " materials for skill " + std::to_string(skill) +
                                "; the request carries the first " + std::to_string(kSlotCells));
    // Picks of an earlier opening never carry over: the request sends this list.
    state.lstTuPoMat.clear();
    SetVisible(true);
}

bool TuPoLogic::GetSel(std::int64_t nID) const {
    const std::vector<std::int64_t>& picks = HeroData::GetInstance().lstTuPoMat;
    return std::find(picks.begin(), picks.end(), nID) != picks.end();
}

// ---- drawing

bool TuPoLogic::IsSlotMet(const CSkillTuPoSlot& slot) const {
    CPack* bag = TuPoBag();
    if (IsCustom(slot.m_nItemID))
        return bag != nullptr && bag->IsHaveItemByOnlyID(slot.m_nItemID) && slot.m_nItemID >= 1 && slot.m_nCount <= 1;
    if (slot.m_nItemID <= 0) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->GetItemCount(static_cast<std::int32_t>(slot.m_nItemID)) >= slot.m_nCount;
}

// Redraws the selected skill, the slots and the button from the current state, and changes neither
// the slots nor the picks.
void TuPoLogic::RefreshOther() {
    TuPoUI* ui = GetUI();
    HeroData& state = HeroData::GetInstance();
    if (ui == nullptr) return;
    const std::int64_t skill = state.m_nCurSelSkillID;
    if (stage::PushButton* cur = ui->GetCurSkillObject()) {
        // The record is null when no hero is selected, and the controller is still initialised
        // with that null.
        const CCharSkill* record = state.m_pHero ? state.m_pHero->GetSkillByID(skill) : nullptr;
        ComponentOf<HeroDetailSkillInfoCtrl>(*cur->Node()).InitSkillData(record, nullptr, false, false, false, 0, 0);
    }
    const std::int32_t child = SkillChildOf(skill);
    for (std::size_t i = 0; i < kSlotCells; ++i) {
        // A cell beyond the end of the list gets no slot and is hidden: with two needs, cells 0
        // and 1 show and cell 2 does not.
        const CSkillTuPoSlot* slot = i < m_lstTupo.size() ? &m_lstTupo[i] : nullptr;
        if (stage::PushButton* cell = SlotCell(*ui, i)) {
            cell->Node()->SetActive(slot != nullptr);
            if (slot != nullptr)
                ComponentOf<StoreItemCtrl>(*cell->Node()).InitTupoItem(slot->m_nItemID, slot->m_nQuality, slot->m_nCount,
                                                                       child);
        }
        // The add mark shows only on a slot that exists and is still empty.
        if (stage::ImageSprite* mark = SlotMark(*ui, i))
            mark->Node()->SetActive(slot != nullptr && slot->m_nItemID == 0);
    }
    // The button follows the slots and not the picks, and is checked against the bag again at each
    // refresh. A row that asks for no materials leaves the list empty, for which all_of is true,
    // so the button is enabled.
    if (stage::PushButton* make = ui->GetButton_MakeObject())
        make->SetEnabledState(std::all_of(m_lstTupo.begin(), m_lstTupo.end(),
                                          [this](const CSkillTuPoSlot& s) { return IsSlotMet(s); }));
}

// Lists the bag's books that fit the selected skill's type and any quality the slots ask for.
// Filled slots count too, so a picked book stays in the list and can be tapped again to give it
// back.
void TuPoLogic::RefreshMat(bool bReset) {
    TuPoUI* ui = GetUI();
    if (ui == nullptr) return;
    std::vector<std::int32_t> needed;
    for (const CSkillTuPoSlot& slot : m_lstTupo)
        if (slot.m_nQuality > 0) needed.push_back(slot.m_nQuality);
    const std::int64_t skill = HeroData::GetInstance().m_nCurSelSkillID;
    std::int32_t type = 0;
    std::int32_t child = 0;
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(skill)) {
        type = custom->nSkillType;
        // The child type narrows the search only for skills of type kTuPoOuterArt; every other
        // type passes 0.
        child = type == kTuPoOuterArt ? custom->nChildType : 0;
    } else if (const auto t = hero_rows::SkillType(skill)) {
        type = *t;
        child = type == kTuPoOuterArt ? hero_rows::SkillChildType(skill).value_or(0) : 0;
    }
    CPack* bag = TuPoBag();
    LogicCommon::ItemList books;
    if (bag != nullptr)
        if (auto found = ItemLogicCommon::GetSkillByQuality(*bag, type, child, &needed)) books = std::move(*found);
    if (stage::TextLabel* none = ui->GetLabel_NoMatObject()) {
        none->Node()->SetActive(books.empty());
        if (books.empty()) none->SetText(LogicCommon::TableString(eEnumType_NoTupoMat));
    }
    LogicCommon::SortItem(books);
    stage::GridLayout* grid = ui->GetGrid_TupoObject();
    stage::PushButton* tmpl = ui->GetItemInfoObject();
    // Counts the cells in use. It advances only after a cell is filled, so skipped items leave no
    // gap in the grid.
    std::size_t n = 0;
    if (grid != nullptr && tmpl != nullptr) {
        for (const std::shared_ptr<CCharItem>& item : books) {
            if (!item || !TuPoItemRow(item->m_nItemID)) continue;
            // Cells are reused by position. The reference comes back null if its node has gone,
            // and a new clone then takes the same place in the list.
            stage::SceneNode* cell = n < m_mapShowItem.size() ? m_mapShowItem[n].Get() : nullptr;
            if (cell == nullptr) {
                cell = stage::World::GetInstance().Instantiate(*tmpl->Node(), grid->Node());
                if (cell == nullptr) continue;
                ComponentOf<StoreItemCtrl>(*cell);
                // Registered once, when the cell is made. The handler reads the book from the
                // cell's controller at the time of the tap, so it stays right when a later refresh
                // puts another book in the cell.
                RegisterButtons({{cell, [this](stage::SceneNode* o) { ItemOnButtonClick(o); }}});
                if (n < m_mapShowItem.size()) m_mapShowItem[n] = stage::NodeRef(cell);
                else m_mapShowItem.emplace_back(cell);
            }
            cell->SetName(std::to_string(item->nOnlyInt));
            // Clones come from the hidden template, and reused cells may have been hidden by an
            // earlier, shorter list.
            cell->SetActive(true);
            // The pick list holds only ids for custom books and item ids for the others, so the
            // lookup has to use the matching kind. All stacks of one ordinary book are therefore
            // highlighted together.
            const bool bSelect = IsCustom(item->nOnlyInt) ? GetSel(item->nOnlyInt) : GetSel(item->m_nItemID);
            ComponentOf<StoreItemCtrl>(*cell).InitItemData(item, ItemShowType::eType_StorePack, bSelect, false, true, false);
            ++n;
        }
    }
    // Surplus cells are hidden and kept for later: with five cells and three books, cells 3 and 4
    // are switched off.
    for (std::size_t i = n; i < m_mapShowItem.size(); ++i)
        if (stage::SceneNode* cell = m_mapShowItem[i].Get()) cell->SetActive(false);
    if (grid != nullptr) {
        // Runs after the cells have been shown and hidden, so that the layout works from the final
        // set.
        grid->Reposition();
        if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
    }
}

// ---- picking

void TuPoLogic::ItemOnButtonClick(stage::SceneNode* obj) {
    const auto* ctrl = obj != nullptr ? obj->GetComponent<StoreItemCtrl>() : nullptr;
    const std::shared_ptr<CCharItem> item = ctrl != nullptr ? ctrl->GetCharItem() : nullptr;
    if (!item) return;
    std::int32_t mismatches = 0;
    bool bDone = false;
    if (item->m_nItemID >= 1 && TuPoItemRow(item->m_nItemID)) {
        const std::int64_t id = BookID(*item);
        const std::int32_t quality = item->m_nQuality;
        std::vector<std::int64_t>& picks = HeroData::GetInstance().lstTuPoMat;
        for (CSkillTuPoSlot& slot : m_lstTupo) {
            if (slot.m_nItemID == 0 && slot.m_nQuality == quality) {
                slot.m_nItemID = id;
                if (picks.size() < m_lstTupo.size()) picks.push_back(id);
                bDone = true;
                break;
            }
            if (slot.m_nItemID == id && slot.m_nQuality == quality) {
                slot.m_nItemID = 0;
                ErasePick(id);
                bDone = true;
                break;
            }
            if (slot.m_nItemID == 0) ++mismatches;
        }
    }
    // The tip needs an empty slot that the book does not fit. When the slots are all filled with
    // other books, mismatches stays 0 and the tap passes silently.
    if (!bDone && mismatches > 0) hero_rows::ShowTip(LogicCommon::TableString(eEnumType_NoTuPoQuality));
    UIUpdate::Instance().NeedUpdateUI(true);
}

void TuPoLogic::MaterialAddItemOnButtonClick(std::size_t nSlot) {
    if (nSlot >= m_lstTupo.size() || m_lstTupo[nSlot].m_nItemID <= 0) return;
    // The pick is erased first, because its id is read from the slot that the next line empties.
    ErasePick(m_lstTupo[nSlot].m_nItemID);
    m_lstTupo[nSlot].m_nItemID = 0;
    UIUpdate::Instance().NeedUpdateUI(true);
}

void TuPoLogic::Button_MakeOnButtonClick(stage::SceneNode* /*obj*/) {
    HeroData& state = HeroData::GetInstance();
    if (!state.m_pHero) return;
    const std::vector<std::int64_t>& picks = state.lstTuPoMat;
    // Compares each pair of picks once and refuses the request if one id appears twice. Picks 101,
    // 205, 101 stop at the first and third entries, with a tip and nothing sent.
    for (std::size_t i = 0; i < picks.size(); ++i)
        for (std::size_t j = i + 1; j < picks.size(); ++j)
            if (picks[i] > 0 && picks[i] == picks[j]) {
                hero_rows::ShowTip(LogicCommon::TableString(eEnumType_NoMeetCond));
                return;
            }
    // The picks go out in the order they were tapped, which can differ from the slot order after a
    // slot has been emptied and filled again.
    HeroNet::Instance().ReqTuPoSkill(state.m_pHero->OnlyID(), state.m_nCurSelSkillID, picks);
}

void TuPoLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    // Both lists are emptied before hiding, so no book stays marked as picked in the shared hero
    // data.
    m_lstTupo.clear();
    HeroData::GetInstance().lstTuPoMat.clear();
    SetVisible(false);
}
