/*
 * Draws the codex screen from TuJianData and the main role, and turns clicks into changes of that
 * state. Clicks on the kind buttons just store the new kind; the drawing follows in UpdateUI,
 * which opens the screen if needed and runs Refresh. Refresh sets the buttons, prepares the rows
 * of the hero or item list and fills the reward line. The rows are a small set of reused objects:
 * the wrap component calls back with an object index and a list index, and FillRowCells writes the
 * matching entries into the cells. The entry lists therefore have to be current before the wrap
 * component runs.
 */
#include "Tervalo/Items/TuJianLogic.h"

#include <charconv>
#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/PlayerData/CTuJianInfo.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Items/TuJianData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICustomWrapContent.h"
#include "Tervalo/UI/UIWrapContentItem.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CTuJianRewardTable.h"
#include "TervaloUtil/Tables/CTuJianTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// Compared with the number of the kind shown, so it has to stay equal to eType_Hero.
constexpr std::int32_t kHero = 1;
// The item's first quality is added to this to get the colour: quality 2 reads colour 20.
constexpr std::int32_t kRewardColourBase = 18;

// Accepts null, so callers can pass optional nodes and empty references, and skips nodes already
// in the wanted state.
void Show(stage::SceneNode* node, bool bShow) {
    if (node != nullptr && node->ActiveSelf() != bShow) node->SetActive(bShow);
}

// The reward texts of a kind: with a next reward row, and with every reward claimed.
struct RewardTexts {
    // A format text, filled with the needed count, the colour, the item name and the item count,
    // in that order.
    int nNext;
    // Shown as it stands, without arguments.
    int nAllClaimed;
};

RewardTexts RewardTextsOf(std::int32_t eType) {
    switch (static_cast<eTuJian_Type>(eType)) {
    case eTuJian_Type::eType_Skill: return {eEnumType_TuJianSkillRewardInfo, eEnumType_TuJianSkillMaxRewardInfo};
    case eTuJian_Type::eType_Equip: return {eEnumType_TuJianEquipRewardInfo, eEnumType_TuJianEquipMaxRewardInfo};
    case eTuJian_Type::eType_Jiu: return {eEnumType_TuJianJiuRewardInfo, eEnumType_TuJianJiuMaxRewardInfo};
    case eTuJian_Type::eType_Food: return {eEnumType_TuJianFoodRewardInfo, eEnumType_TuJianFoodMaxRewardInfo};
    case eTuJian_Type::eType_DanYao: return {eEnumType_TuJianDanYaoRewardInfo, eEnumType_TuJianDanYaoMaxRewardInfo};
    case eTuJian_Type::eType_Material:
        return {eEnumType_TuJianMaterialRewardInfo, eEnumType_TuJianMaterialMaxRewardInfo};
    // Heroes and any value without a case of its own share the hero texts.
    default: return {eEnumType_TuJianHeroRewardInfo, eEnumType_TuJianHeroMaxRewardInfo};
    }
}

}  // namespace

// What RefreshList needs to serve both lists with one body. The vectors are references to the
// members of TuJianLogic, so rows and cells added through them stay for later refreshes; the
// struct itself is built for a single call.
struct TuJianLogic::ListParts {
    stage::SceneNode* grid;
    stage::SceneNode* cellTemplate;
    std::vector<stage::NodeRef>& cells;
    std::vector<stage::NodeRef>& rows;
    // Picks the control type and the click handler given to new cells.
    bool hero;
};

void TuJianLogic::InitLogic(const std::string& strRootName) {
    // The base class is given the root name first, because InitData starts from the root object.
    Logic::InitLogic(strRootName);
    InitData();
}

void TuJianLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_TuJianUI = stage::ComponentRef<TuJianUI>(TuJianUI::Attach(*root));
    TuJianUI* ui = GetTuJianUI();
    if (ui == nullptr) return;
    // Builds the click handler of one kind. The number is copied into the handler, so it stays
    // valid after InitData has returned.
    const auto kind = [this](std::int32_t eType) { return [this, eType](stage::SceneNode*) { SetCurShowType(eType); }; };
    // The numbers are eTuJian_Type values, not button positions, which is why food (5) stands
    // before jiu (4). The same pairs appear in RefreshBtnShow and have to agree with these. The
    // two cell templates are given handlers that do nothing.
    RegisterButtons({
        {NodeOf(ui->GetButton_RewardObject()), [this](stage::SceneNode* o) { Button_RewardOnButtonClick(o); }},
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {NodeOf(ui->GetTuJianItemInfoObject()), [](stage::SceneNode*) {}},
        {NodeOf(ui->GetTuJianHeroInfoObject()), [](stage::SceneNode*) {}},
        {NodeOf(ui->GetButton_HeroObject()), kind(1)},
        {NodeOf(ui->GetButton_SkillObject()), kind(2)},
        {NodeOf(ui->GetButton_EquipObject()), kind(3)},
        {NodeOf(ui->GetButton_FoodObject()), kind(5)},
        {NodeOf(ui->GetButton_JiuObject()), kind(4)},
        {NodeOf(ui->GetButton_DanYaoObject()), kind(6)},
        {NodeOf(ui->GetButton_MaterialObject()), kind(7)},
    });
    // The wrap callbacks are set up on one run; a later InitData registers the buttons again and
    // stops here. The flag is raised even when a grid or its wrap component is missing.
    if (m_bCallbacksSet) return;
    m_bCallbacksSet = true;
    if (stage::SceneNode* grid = ui->GetGrid_TuJianHeroObject()) {
        if (auto* wrap = grid->GetComponent<UICustomWrapContent>())
            wrap->SetInitializeItemEvent([this](stage::SceneNode& go, int w, int r) { UpdateScrollHeroCallBack(go, w, r); });
    }
    if (stage::SceneNode* grid = ui->GetGrid_TuJianItemObject()) {
        if (auto* wrap = grid->GetComponent<UICustomWrapContent>())
            wrap->SetInitializeItemEvent([this](stage::SceneNode& go, int w, int r) { UpdateScrollItemCallBack(go, w, r); });
    }
}

void TuJianLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    TuJianData& data = TuJianData::GetInstance();
    // With nothing to draw, the screen takes itself out of the frame pass;
    // TuJianData::IsNeedRefresh(true) asks for it again through RedrawInFrame.
    if (!data.IsNeedRefresh()) {
        SetFrameWork(false);
        return;
    }
    // Lowered before drawing, so a redraw asked for while ShowRefresh runs stays pending for a
    // later pass.
    data.IsNeedRefresh(false);
    ShowRefresh(data.IsNeedReset());
    data.IsNeedReset(false);
}

void TuJianLogic::SetCurShowType(std::int32_t eType) { TuJianData::GetInstance().SetCurShowType(eType); }

void TuJianLogic::ShowRefresh(bool bReset) {
    // This is how ShowTuJian opens the codex: it just raises the flags, and the change from the
    // main screen happens here. Without a registry the contents are still refreshed.
    if (!IsShow()) {
        if (AllUIDefines* registry = AllUIDefines::Current()) registry->ChangeTo(eUI_GameMain, eUI_TuJian);
    }
    Refresh(bReset);
}

void TuJianLogic::Refresh(bool bReset) {
    TuJianData& data = TuJianData::GetInstance();
    // eType_Max is not a kind that can be shown, so it is replaced in the shared state before the
    // buttons and lists read it.
    if (data.CurShowTuJianType() == eTuJian_Type::eType_Max) data.CurShowTuJianType(eTuJian_Type::eType_Hero);
    RefreshBtnShow();
    const auto kind = static_cast<std::int32_t>(data.CurShowTuJianType());
    if (kind == kHero) {
        RefreshHeroList(bReset);
        RefreshRewardInfo(kHero);
    } else {
        RefreshItemList(kind, bReset);
        RefreshRewardInfo(kind);
    }
}

void TuJianLogic::RefreshBtnShow() {
    TuJianUI* ui = GetTuJianUI();
    if (ui == nullptr) return;
    TuJianData& data = TuJianData::GetInstance();
    const auto shown = static_cast<std::int32_t>(data.CurShowTuJianType());
    const std::pair<stage::CheckToggle*, std::int32_t> toggles[] = {
        {ui->GetButton_HeroObject(), 1}, {ui->GetButton_SkillObject(), 2},  {ui->GetButton_EquipObject(), 3},
        {ui->GetButton_FoodObject(), 5}, {ui->GetButton_JiuObject(), 4},    {ui->GetButton_DanYaoObject(), 6},
        {ui->GetButton_MaterialObject(), 7},
    };
    for (const auto& [toggle, kind] : toggles) {
        if (toggle == nullptr) continue;
        const bool on = kind == shown;
        // Every button is set on each refresh, not just the clicked one, because the kind can also
        // change from outside, as ShowTuJian does.
        toggle->Set(on, false);
        UICommon::SetButtonColor(toggle->Node(), on, eType_ToggleBtnEx);
        // The alert follows each kind's own claimable reward, whichever kind is shown.
        UICommon::ShowAlert(toggle->Node(), data.IsHaveReward(kind));
    }
    // Heroes have a scroll view of their own; the other kinds share the second one and refill it.
    Show(NodeOf(ui->GetScrollView_TuJianHeroObject()), shown == kHero);
    Show(NodeOf(ui->GetScrollView_TuJianObject()), shown != kHero);
}

// The number of cells in a row, taken from the row template. It is at least 1, so RefreshList can
// divide by it. The builder and the scroll callbacks both use it for cell indices, so they have to
// see the same value.
std::int32_t TuJianLogic::CellsPerRow() const {
    TuJianUI* ui = GetTuJianUI();
    stage::SceneNode* row = ui != nullptr ? ui->GetContent_ItemObject() : nullptr;
    const auto* layout = row != nullptr ? row->GetComponent<UIWrapContentItem>() : nullptr;
    return layout != nullptr && layout->m_Count > 0 ? layout->m_Count : 1;
}

void TuJianLogic::RefreshItemList(std::int32_t eType, bool bReset) {
    TuJianUI* ui = GetTuJianUI();
    if (ui == nullptr || !GamePlayerMgr::GetInstance().GetMaster()) return;
    stage::SceneNode* cell = NodeOf(ui->GetTuJianItemInfoObject());
    stage::SceneNode* grid = ui->GetGrid_TuJianItemObject();
    if (grid == nullptr || ui->GetContent_ItemObject() == nullptr || cell == nullptr) return;
    // The row and the cell here are templates to copy from and stay hidden themselves; RefreshList
    // shows the row copies and FillRowCells shows the cells that have an entry.
    Show(ui->GetContent_ItemObject(), false);
    Show(cell, false);
    // Stored before the wrap component is touched, since UpdateScrollItemCallBack reads its
    // entries from this member.
    m_lstItem = TuJianData::GetInstance().GetTuJianItem(eType);
    // An empty list skips RefreshList, so cells filled for an earlier kind have to be hidden
    // explicitly.
    if (m_lstItem.empty()) {
        ClearItemList();
        return;
    }
    RefreshList({grid, cell, m_lstTuJianItem, m_lstTuJianItemContent, false}, m_lstItem.size(), bReset);
}

void TuJianLogic::RefreshHeroList(bool bReset) {
    TuJianUI* ui = GetTuJianUI();
    if (ui == nullptr || !GamePlayerMgr::GetInstance().GetMaster()) return;
    stage::SceneNode* cell = NodeOf(ui->GetTuJianHeroInfoObject());
    stage::SceneNode* grid = ui->GetGrid_TuJianHeroObject();
    if (grid == nullptr || ui->GetContent_ItemObject() == nullptr || cell == nullptr) return;
    Show(ui->GetContent_ItemObject(), false);
    Show(cell, false);
    // UpdateScrollHeroCallBack reads this member, so it is replaced before RefreshList runs.
    m_lstHero = TuJianData::GetInstance().GetTuJianHero();
    if (m_lstHero.empty()) {
        ClearHeroList();
        return;
    }
    RefreshList({grid, cell, m_lstTuJianHero, m_lstTuJianHeroContent, true}, m_lstHero.size(), bReset);
}

// Prepares the row objects of a list and the index range of its wrap component; the cell contents
// come from the scroll callbacks. The callers have already checked the UI, the grid, both
// templates and that there is at least one entry. Existing rows are kept together with their
// cells, and new ones are built just where a reference is empty.
void TuJianLogic::RefreshList(const ListParts& parts, std::size_t nEntries, bool bReset) {
    TuJianUI* ui = GetTuJianUI();
    stage::SceneNode* rowTemplate = ui->GetContent_ItemObject();
    const auto* layout = rowTemplate->GetComponent<UIWrapContentItem>();
    const std::int32_t n = CellsPerRow();
    const std::int32_t spacing = layout != nullptr ? layout->m_Width : 0;
    auto* wrap = parts.grid->GetComponent<UICustomWrapContent>();
    // The number of row objects to have, as the wrap component reports it; it does not depend on
    // the number of entries. Without the component no row is built.
    const int nRowObjects = wrap != nullptr ? wrap->InitData() : 0;
    // Rounds up so that a partly filled last row counts: 11 entries at 4 per row give (11 + 3) / 4
    // = 3 rows.
    const auto rows = static_cast<std::int32_t>((static_cast<std::int32_t>(nEntries) + n - 1) / n);
    if (wrap != nullptr) {
        // List rows count downwards from 0: 3 rows use the indices 0, -1 and -2, so the minimum is
        // 1 - 3 = -2. The scroll callbacks negate the index to get the row.
        wrap->minIndex = rows < 1 ? 0 : 1 - rows;
        wrap->maxIndex = 0;
    }
    stage::World& world = stage::World::GetInstance();
    for (int r = 0; r < nRowObjects; ++r) {
        stage::SceneNode* row = nullptr;
        if (static_cast<std::size_t>(r) < parts.rows.size()) row = parts.rows[static_cast<std::size_t>(r)].Get();
        if (row == nullptr) {
            row = world.AddChild(parts.grid, *rowTemplate);
            if (row == nullptr) continue;
            for (std::int32_t k = 0; k < n; ++k) {
                stage::SceneNode* cell = world.AddChild(row, *parts.cellTemplate);
                if (cell == nullptr) continue;
                // Cells sit side by side at multiples of the template's width: with 90, cell 2 is
                // placed at x = 180. Without a layout the width is 0, but then a row has just one
                // cell.
                cell->GetPlacement().SetLocalPosition(stage::Vector3(static_cast<float>(k * spacing), 0.0f, 0.0f));
                // The fill callbacks look for this control and leave the cell's contents alone
                // without it, so it is added when the template does not bring one.
                if (parts.hero) {
                    if (cell->GetComponent<HeroHeadCtrl>() == nullptr) cell->AddComponent<HeroHeadCtrl>();
                } else if (cell->GetComponent<StoreItemCtrl>() == nullptr) {
                    cell->AddComponent<StoreItemCtrl>();
                }
                // Both lambdas are converted to the same notify type because the conditional
                // operator cannot combine two different lambda types.
                const auto click = parts.hero
                                       ? UIMessageManager::UIMsgClickNotify([this](stage::SceneNode* o) { TuJianHeroHeadOnButtonClick(o); })
                                       : UIMessageManager::UIMsgClickNotify([this](stage::SceneNode* o) { TuJianItemOnButtonClick(o); });
                RegisterButtons({{cell, click}});
                // Appended in building order; FillRowCells finds cell k of row object r at r * n +
                // k.
                parts.cells.emplace_back(cell);
            }
            // A row whose reference was empty goes back into its own place; one past the end of
            // the list is appended.
            if (static_cast<std::size_t>(r) < parts.rows.size()) parts.rows[static_cast<std::size_t>(r)] = stage::NodeRef(row);
            else parts.rows.emplace_back(row);
        }
        // The name is the row's index and is set for reused rows too, before SortAlphabetically
        // runs.
        row->SetName(std::to_string(r));
        Show(row, true);
    }
    // A reset comes from SetCurShowType; a plain refresh leaves out this step.
    if (bReset) UICommon::SetScrollViewInitPos(parts.grid, false);
    // Comes last, when the index range, the rows, their names and the entry list are all in place.
    if (wrap != nullptr) wrap->SortAlphabetically();
}

namespace {

// Fills the cells of row object wrapIndex with the entries of list row
// `row`: a cell past the entries is hidden; the first cell filled becomes
// the selection when there is none; the selected cell becomes `current`.
template <class Row, class Fill>
void FillRowCells(const std::vector<stage::NodeRef>& cells, const std::vector<std::shared_ptr<const Row>>& entries,
                  std::int32_t n, int wrapIndex, std::int32_t row, std::int32_t& nSel, stage::NodeRef& current,
                  Fill fill) {
    for (std::int32_t k = 0; k < n; ++k) {
        // Two indices are in play: the cell belongs to the reused row object, the entry to the
        // list row it now stands for. With 4 cells per row, object 1 and list row 5, k = 2 means
        // cell 6 and entry 22.
        const auto c = static_cast<std::size_t>(wrapIndex * n + k);
        stage::SceneNode* cell = c < cells.size() ? cells[c].Get() : nullptr;
        if (cell == nullptr) continue;
        const auto e = static_cast<std::size_t>(row * n + k);
        // With 22 entries the last index is 21, so entry 22 of that example leaves its cell
        // hidden.
        if (e >= entries.size()) {
            Show(cell, false);
            continue;
        }
        // The cell may have been hidden by a shorter row or by clearing the list, so it is shown
        // again here.
        Show(cell, true);
        const std::shared_ptr<const Row>& shown = entries[e];
        const Row& entry = *shown;
        // The name carries the entry's id; EntryOf reads it back when the cell is clicked.
        cell->SetName(std::to_string(entry.m_nID));
        // Changes the caller's variable, which the callback then stores in TuJianData, so later
        // rows see the choice and do not pick another.
        if (nSel < 1) nSel = entry.m_nID;
        const bool selected = entry.m_nID == nSel;
        // Called for unselected cells as well, since a reused cell may still carry the mark of the
        // entry it showed before.
        fill(*cell, shown, selected);
        if (selected) current = stage::NodeRef(cell);
    }
}

}  // namespace

void TuJianLogic::UpdateScrollItemCallBack(stage::SceneNode& /*go*/, int wrapIndex, int realIndex) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // List rows run from 0 downwards, so a positive index names no row. For the others -realIndex
    // is the row: -2 means the third one.
    if (realIndex > 0 || !role) return;
    TuJianData& data = TuJianData::GetInstance();
    const auto kind = static_cast<std::int32_t>(data.CurShowTuJianType());
    std::int32_t nSel = data.SelItemID();
    FillRowCells(m_lstTuJianItem, m_lstItem, CellsPerRow(), wrapIndex, -realIndex, nSel, m_pCurSelItemCtrl,
                 [&](stage::SceneNode& cell, const std::shared_ptr<const CItemPair>& entry, bool selected) {
                     auto* ctrl = cell.GetComponent<StoreItemCtrl>();
                     if (ctrl == nullptr) return;
                     // The flag is true for an entry that is not yet activated, the opposite of
                     // what the hero callback passes.
                     ctrl->InitItemDataEx(entry, !role->IsActiveTuJian(kind, entry->m_nID));
                     ctrl->SetSelect(selected);
                 });
    // FillRowCells may have chosen a first selection, so the value is written back.
    data.SelItemID(nSel);
}

void TuJianLogic::UpdateScrollHeroCallBack(stage::SceneNode& /*go*/, int wrapIndex, int realIndex) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (realIndex > 0 || !role) return;
    TuJianData& data = TuJianData::GetInstance();
    std::int32_t nSel = data.SelHeroID();
    FillRowCells(m_lstTuJianHero, m_lstHero, CellsPerRow(), wrapIndex, -realIndex, nSel, m_pCurSelHeadCtrl,
                 [&](stage::SceneNode& cell, const std::shared_ptr<const CHeroPair>& entry, bool selected) {
                     auto* ctrl = cell.GetComponent<HeroHeadCtrl>();
                     if (ctrl == nullptr) return;
                     // The kind is fixed here, because this callback serves the hero list alone;
                     // the item callback has to ask for the kind shown.
                     ctrl->InitHeroHeadEx(entry->m_nID, entry->GetQuality(), role->IsActiveTuJian(kHero, entry->m_nID));
                     ctrl->SetSelHero(selected);
                 });
    data.SelHeroID(nSel);
}

void TuJianLogic::RefreshRewardInfo(std::int32_t eType) {
    TuJianUI* ui = GetTuJianUI();
    if (ui == nullptr) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CTuJianInfo* record = role ? role->GetActiveTuJian(eType) : nullptr;
    const auto& rewards = CTuJianRewardTable::Instance();
    // The step after the claimed ones, or the table's first step when the role has no record. With
    // neither a record nor a table it is 0, and the reward area is hidden.
    const std::int32_t nNext =
        record != nullptr ? record->GetCurDoneCnt() + 1 : (rewards ? rewards->GetFirstTuJianID() : 0);
    const std::int32_t nActive = record != nullptr ? record->GetActiveCount() : 0;
    Show(ui->GetRewardInfoObject(), nNext > 0);
    if (nNext <= 0) return;
    const auto row = rewards ? rewards->GetTuJianRewardPair(nNext) : nullptr;
    const TuJianReward* reward = row ? row->GetReward(static_cast<eTuJian_Type>(eType)) : nullptr;
    // A row without a reward for this kind leaves the zeros: the text is empty, and the button is
    // visible but disabled.
    const std::int32_t nNeed = reward != nullptr ? reward->m_nNeedCount : 0;
    const std::int32_t nItem = reward != nullptr ? reward->m_nItemID : 0;
    const std::int32_t nCount = reward != nullptr ? reward->m_nItemCount : 0;
    const auto& items = CItemTable::Instance();
    const auto itemRow = items ? items->GetItemPair(nItem) : nullptr;
    const std::string colour =
        itemRow ? CColor_Configure::Instance().getColorString(kRewardColourBase + itemRow->GetFirstQuality()) : std::string();
    if (stage::TextLabel* label = ui->GetLabel_RewardInfoObject()) {
        const RewardTexts texts = RewardTextsOf(eType);
        std::string text;
        // A step without a row gets the text for a kind whose rewards are all claimed, and the
        // button is hidden further down.
        if (!row) {
            text = LogicCommon::TableString(texts.nAllClaimed);
        } else if (nNeed >= 1) {
            text = TableText::Format(texts.nNext, LogicCommon::TableString(texts.nNext), nNeed, colour,
                                     itemRow ? itemRow->GetItemName() : std::string(), nCount);
        }
        label->SetText(text);
    }
    const std::int32_t nTotal = GetTotalCount(eType);
    if (stage::TextLabel* label = ui->GetLabel_CurActiveCntObject()) {
        Show(label->Node(), nTotal > 0);
        // Activated entries against all entries, for example 3/40; the label is hidden when the
        // kind has none.
        if (nTotal > 0) label->SetText(stage::Format("{0}/{1}", nActive, nTotal));
    }
    if (stage::PushButton* button = ui->GetButton_RewardObject()) {
        Show(button->Node(), row != nullptr);
        // The same count test as in TryGetReward: 10 needed and 9 active keeps the button
        // disabled, 10 enables it. The test on nNeed stops 0 active out of 0 needed from enabling
        // it.
        button->SetEnabledState(nNeed > 0 && nActive >= nNeed);
    }
}

// Counts the table's entries as they are, including those the list methods leave out, so it can be
// larger than the number of cells filled.
std::int32_t TuJianLogic::GetTotalCount(std::int32_t eType) const {
    const auto& table = CTuJianTable::Instance();
    const auto* rows = table ? table->GetTuJianList(static_cast<eTuJian_Type>(eType)) : nullptr;
    return rows != nullptr ? static_cast<std::int32_t>(rows->size()) : 0;
}

// Hides the cells but keeps rows, cells and handlers, so the next list with entries can reuse
// them.
void TuJianLogic::ClearItemList() {
    for (const stage::NodeRef& cell : m_lstTuJianItem) Show(cell.Get(), false);
}

void TuJianLogic::ClearHeroList() {
    for (const stage::NodeRef& cell : m_lstTuJianHero) Show(cell.Get(), false);
}

// The conditions and their tips are checked in TryGetReward, so a click needs no test here.
void TuJianLogic::Button_RewardOnButtonClick(stage::SceneNode* /*obj*/) { TuJianData::GetInstance().TryGetReward(); }

void TuJianLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    // The reverse of the change ShowRefresh makes when it opens the screen.
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->ChangeTo(eUI_TuJian, eUI_GameMain);
}

// Reads the id that FillRowCells wrote into the cell's name. The whole name has to be a number
// that fits: "105" gives 105, while "105a", an empty name or an overflow gives 0, which the click
// handlers ignore.
std::int32_t TuJianLogic::EntryOf(const stage::SceneNode* obj) {
    if (obj == nullptr) return 0;
    const std::string& name = obj->Name();
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    return ec == std::errc() && end == name.data() + name.size() ? id : 0;
}

void TuJianLogic::TuJianItemOnButtonClick(stage::SceneNode* obj) {
    const std::int32_t id = EntryOf(obj);
    if (id < 1) return;
    // The old mark is removed before the new one is set; in the other order, a second click on the
    // same cell would leave it unmarked.
    if (stage::SceneNode* old = m_pCurSelItemCtrl.Get()) {
        if (auto* ctrl = old->GetComponent<StoreItemCtrl>()) ctrl->SetSelect(false);
    }
    m_pCurSelItemCtrl = stage::NodeRef(obj);
    if (auto* ctrl = obj->GetComponent<StoreItemCtrl>()) ctrl->SetSelect(true);
    // Stored so that the entry is marked again when its cell is refilled after scrolling.
    TuJianData::GetInstance().SelItemID(id);
    const auto& items = CItemTable::Instance();
    if (items && items->GetItemPair(id)) {
        if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance()) tips->ShowItemDetail(id, 0, 1);
    }
}

void TuJianLogic::TuJianHeroHeadOnButtonClick(stage::SceneNode* obj) {
    const std::int32_t id = EntryOf(obj);
    if (id < 1) return;
    // The same order as for items: unmark first, so that clicking the selected hero again keeps
    // its mark.
    if (stage::SceneNode* old = m_pCurSelHeadCtrl.Get()) {
        if (auto* ctrl = old->GetComponent<HeroHeadCtrl>()) ctrl->SetSelHero(false);
    }
    m_pCurSelHeadCtrl = stage::NodeRef(obj);
    if (auto* ctrl = obj->GetComponent<HeroHeadCtrl>()) ctrl->SetSelHero(true);
    TuJianData::GetInstance().SelHeroID(id);
    // The selection is already stored at this point, so it holds even when there is no hero panel
    // to open.
    if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance()) panel->ShowHeroInfo(id, false, nullptr);
}
