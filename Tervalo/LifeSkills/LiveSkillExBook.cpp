// The making screen's recipe book (one recipe level per page, in list or
// make-all mode) and its tool page (the workplace's tool at its current and
// next level, its quality chances and the cost of the next level).

#include <algorithm>

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/LifeSkills/DanFangItemCtrl.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillExScreen.h"
#include "Tervalo/LifeSkills/MakingCells.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CLiveSkillExPair.h"
#include "TervaloUtil/Tables/CLiveSkillExTable.h"
#include "TervaloUtil/Tables/CLiveSkillPair.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

using namespace makingscreen;

namespace {

// Must match the cases 0 to 4 of GetCurQualityRate and GetNextQualityRate, which supply one label
// for each line.
constexpr std::int32_t kQualityLines = 5;

}  // namespace

// ---- recipe book

void LiveSkillExLogic::ShowDanFang(bool bShow, bool bAllMake) {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui != nullptr) Show(ui->GetDanFangInfoObject(), bShow);
    // The mode is stored before the refresh below, since RefreshDanFangInfo reads it to choose
    // between learnt recipes and the whole level. It is stored when the book is being hidden as
    // well.
    LiveSkillExData::GetInstance().IsAllMake(bAllMake);
    if (bShow) RefreshDanFangList(true);
}

// Rebuilds the learnt lists, which also moves the page back to the highest level the player has
// reached. To redraw the page the player is on, call RefreshDanFangInfo alone.
void LiveSkillExLogic::RefreshDanFangList(bool bReset) {
    LiveSkillExData::GetInstance().UpdateDanFangList();
    RefreshDanFangInfo(bReset);
}

// Fills the grid from a pool of cells: it first collects the page's recipes with their locks, then
// gives each a cell from m_lstDanFangObj and hides the cells left over. The page and the mode come
// from LiveSkillExData. Without the grid or the template cell nothing is drawn.
void LiveSkillExLogic::RefreshDanFangInfo(bool bReset) {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    stage::GridLayout* layout = ui ? ui->GetGrid_DanFangObject() : nullptr;
    stage::SceneNode* grid = NodeOf(layout);
    stage::SceneNode* tpl = ui ? NodeOf(ui->GetDanFangItemObject()) : nullptr;
    if (grid == nullptr || tpl == nullptr) return;
    // The template is a pattern for the cells and must not show up as a recipe itself.
    tpl->SetActive(false);
    const LiveSkillExData& data = LiveSkillExData::GetInstance();
    const std::int32_t page = data.CurShowLevel();
    const std::int32_t eType = CurType();
    const std::vector<std::int32_t>* known = data.GetDanFangList(page);
    const bool bAllMake = data.IsAllMake();

    // The recipes of the page with their lock: the learnt ones in make-all
    // mode, every recipe of the level in list mode.
    std::vector<std::pair<std::int32_t, bool>> shown;
    if (bAllMake) {
        // A null list means that no recipe of this level is learnt; the page is then empty.
        if (known != nullptr)
            for (const std::int32_t id : *known) shown.emplace_back(id, false);
    } else if (const auto& recipes = CLiveSkillExTable::Instance()) {
        for (const auto& row : recipes->GetLiveListByLevel(eType, page)) {
            if (!row) continue;
            // With 11 and 12 in the level and only 12 learnt, 11 is shown locked and 12 open.
            const bool learnt = known != nullptr && std::find(known->begin(), known->end(), row->m_nID) != known->end();
            shown.emplace_back(row->m_nID, !learnt);
        }
    }
    std::size_t k = 0;
    for (const auto& [id, bLock] : shown) {
        stage::SceneNode* cell = CellAt(m_lstDanFangObj, k, *grid, *tpl, &LiveSkillExLogic::NewDanFangCell);
        if (cell == nullptr) continue;
        // Counts the cells really obtained, so a recipe without a cell leaves no gap in the pool's
        // numbering.
        ++k;
        cell->SetName(stage::IntegerToString(id));
        if (auto* ctrl = cell->GetComponent<DanFangItemCtrl>()) ctrl->UpdateData(id, bAllMake, bLock);
    }
    // A page with fewer recipes than the one before leaves cells over: with 7 in the pool and 4
    // recipes, cells 4 to 6 are hidden. They stay in the pool for later pages.
    for (std::size_t i = k; i < m_lstDanFangObj.size(); ++i) Show(m_lstDanFangObj[i].Get(), false);
    // Without a reset the scroll position is left as the player had it. With one, the cells are
    // laid out first and the view then goes back to its start.
    if (bReset) {
        layout->Reposition();
        UICommon::SetScrollViewInitPos(grid, false);
    }
    // The screen is not null from here on, because the grid checked at the top came from it.
    Show(NodeOf(ui->GetButton_AllMakeObject()), bAllMake);
    SetText(ui->GetLabel_CurPageObject(), stage::IntegerToString(page));
    const LiveSkillExTypeRow& type = TypeRowOf(eType);
    SetText(ui->GetLabel_DanFangTypeObject(), Formatted(type.nPageTitle, stage::IntegerToString(page)));
    SetText(ui->GetLabel_AllMakeTitleObject(), LogicCommon::TableString(type.nAllMakeTitle));
}

// Passed to CellAt as the set-up step of a cell. A controller the cell already carries is used as
// it is, so this step does not add a second one.
void LiveSkillExLogic::NewDanFangCell(stage::SceneNode& obj) {
    auto* ctrl = obj.GetComponent<DanFangItemCtrl>();
    if (ctrl == nullptr) ctrl = obj.AddComponent<DanFangItemCtrl>();
    if (ctrl != nullptr) RegisterDanFangOnButtonClick(obj, *ctrl);
}

void LiveSkillExLogic::RegisterDanFangOnButtonClick(stage::SceneNode& /*obj*/, DanFangItemCtrl& ctrl) {
    UIMessageManager& router = UIMessageManager::GetInstance();
    // The handlers hold this reference and not the bare pointer: they ask for the cell at the time
    // of the event and do nothing when it no longer exists.
    const stage::ComponentRef<DanFangItemCtrl> ref(&ctrl);
    const auto press = [this](stage::SceneNode* o, bool bDown) { OnBtnPress(o, bDown); };
    // The made item and its materials share one click handler, which receives the clicked node and
    // can tell them apart by it.
    std::vector<stage::SceneNode*> icons{ctrl.GetDanItemObj()};
    for (std::int32_t i = 0; i < DanFangItemCtrl::kMaterialCells; ++i) icons.push_back(ctrl.GetMaterialObj(i));
    for (stage::SceneNode* icon : icons) {
        if (icon == nullptr) continue;
        router.AddClickNotify(icon, [ref](stage::SceneNode* o) {
            if (DanFangItemCtrl* c = ref.Get()) c->Button_DanItemOnButtonClick(o);
        });
        router.AddPressNotify(icon, press);
    }
    if (stage::SceneNode* add = ctrl.GetButton_AddObj()) {
        router.AddClickNotify(add, [ref](stage::SceneNode* o) {
            if (DanFangItemCtrl* c = ref.Get()) c->Button_AddOnButtonClick(o);
        });
        router.AddPressNotify(add, press);
        // Holding is reported apart from clicking, so the cell can treat a long press on the add
        // button in its own way.
        router.AddHoldNotify(add, [ref](stage::SceneNode* o, bool bHold) {
            if (DanFangItemCtrl* c = ref.Get()) c->Button_AddOnButtonHold(o, bHold);
        });
    }
    if (stage::SceneNode* dec = ctrl.GetButton_DecObj()) {
        router.AddClickNotify(dec, [ref](stage::SceneNode* o) {
            if (DanFangItemCtrl* c = ref.Get()) c->Button_DecOnButtonClick(o);
        });
        router.AddPressNotify(dec, press);
        router.AddHoldNotify(dec, [ref](stage::SceneNode* o, bool bHold) {
            if (DanFangItemCtrl* c = ref.Get()) c->Button_DecOnButtonHold(o, bHold);
        });
    }
}

// Passes the frame time on to the cells while the book is visible. Despite its name it does not
// rebuild the learnt lists; the method of the same name in LiveSkillExData does that.
void LiveSkillExLogic::UpdateDanFangList(float fTime, float fDTime) {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    stage::SceneNode* book = ui ? ui->GetDanFangInfoObject() : nullptr;
    if (book == nullptr || !book->ActiveInHierarchy()) return;
    for (const stage::NodeRef& ref : m_lstDanFangObj) {
        stage::SceneNode* cell = ref.Get();
        if (auto* ctrl = cell ? cell->GetComponent<DanFangItemCtrl>() : nullptr) ctrl->UpdateUI(fTime, fDTime);
    }
}

void LiveSkillExLogic::Button_PrePageOnButtonClick(stage::SceneNode* /*obj*/) {
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    const std::int32_t level = data.GetPreLevelSkill();
    // Zero means that there is no page further down, and the book stays where it is.
    if (level <= 0) return;
    data.CurShowLevel(level);
    // RefreshDanFangList would not do here: it sets the page anew and would undo the level just
    // chosen.
    RefreshDanFangInfo(true);
}

void LiveSkillExLogic::Button_NextPageOnButtonClick(stage::SceneNode* /*obj*/) {
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    const std::int32_t level = data.GetNextLevelSkill();
    // Zero means that there is no page further up.
    if (level <= 0) return;
    data.CurShowLevel(level);
    RefreshDanFangInfo(true);
}

// ---- tool page

stage::TextLabel* LiveSkillExLogic::GetCurQualityRate(std::int32_t nQuality) const {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return nullptr;
    // Qualities count from 0 and the labels from 1, so quality 2 is written to the third label.
    // Other numbers have no label.
    switch (nQuality) {
        case 0: return ui->GetLabel_CurQualityRate1Object();
        case 1: return ui->GetLabel_CurQualityRate2Object();
        case 2: return ui->GetLabel_CurQualityRate3Object();
        case 3: return ui->GetLabel_CurQualityRate4Object();
        case 4: return ui->GetLabel_CurQualityRate5Object();
        default: return nullptr;
    }
}

stage::TextLabel* LiveSkillExLogic::GetNextQualityRate(std::int32_t nQuality) const {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return nullptr;
    // The same numbering as for the current level; the two switches have to be kept in step with
    // each other and with kQualityLines.
    switch (nQuality) {
        case 0: return ui->GetLabel_NextQualityRate1Object();
        case 1: return ui->GetLabel_NextQualityRate2Object();
        case 2: return ui->GetLabel_NextQualityRate3Object();
        case 3: return ui->GetLabel_NextQualityRate4Object();
        case 4: return ui->GetLabel_NextQualityRate5Object();
        default: return nullptr;
    }
}

stage::TextLabel* LiveSkillExLogic::GetNeedLabel(std::int32_t nIndex) const {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return nullptr;
    // The page has room for two materials; an index other than 0 or 1 gives null.
    return nIndex == 0 ? ui->GetLabel_Need1Object() : nIndex == 1 ? ui->GetLabel_Need2Object() : nullptr;
}

stage::ImageSprite* LiveSkillExLogic::GetNeedSprite(std::int32_t nIndex) const {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return nullptr;
    return nIndex == 0 ? ui->GetSprite_Need1Object() : nIndex == 1 ? ui->GetSprite_Need2Object() : nullptr;
}

// Writes to the whole column and not just to the lines given: with three lines the fourth and
// fifth labels are emptied, so no text of an earlier tool stays behind. A null list empties the
// column.
void LiveSkillExLogic::FillQualityLines(const std::vector<std::string>* lines, bool bNext) {
    for (std::int32_t q = 0; q < kQualityLines; ++q) {
        const auto i = static_cast<std::size_t>(q);
        SetText(bNext ? GetNextQualityRate(q) : GetCurQualityRate(q),
                lines != nullptr && i < lines->size() ? (*lines)[i] : std::string());
    }
}

void LiveSkillExLogic::RefreshZaoTaiInfo() {
    // Opening or refreshing the tool page drops the make-all list, the filled slots and the book's
    // page. This happens before the screen is looked for, so it takes effect without one too.
    LiveSkillExData::GetInstance().ClearAllMakeData();
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return;
    const std::int32_t eType = CurType();
    const std::int32_t level = ToolLevel(eType);
    const std::int32_t kind = TypeRowOf(eType).nToolKind;
    const auto& skills = CLiveSkillTable::Instance();
    const std::int32_t skill = TypeRowOf(eType).nSkill;
    // Skill 0 stands for a type without a skill row; its name and tool name then stay empty in the
    // texts below.
    const auto row = skills && skill != 0 ? skills->GetLiveSkillPairByType(skill) : nullptr;
    const std::string name = row ? row->m_strName : std::string();
    const auto tool = ToolRow(level);
    const auto& tools = CLiveSkillToolTable::Instance();
    // Without the tool table the maximum is 0, so from level 0 upwards the page shows the
    // top-level text and the upgrade button is disabled.
    const std::int32_t maxLevel = tools ? tools->m_nMaxLevel : 0;

    SetText(ui->GetLabel_CurLvTitleObject(), Formatted(eEnumType_CurZaoTaiTitle, row ? row->m_strToolName : std::string()));
    SetText(ui->GetLabel_CurLvObject(), stage::IntegerToString(level));
    SetText(ui->GetLabel_CurDescObject(),
            Formatted(eEnumType_LiveSkillToolDesc, name, stage::IntegerToString(tool ? tool->GetAddExp(kind) : 0)));
    const std::vector<std::string> curLines = tool ? tool->GetQualityRateDescList(kind) : std::vector<std::string>();
    FillQualityLines(&curLines, false);

    const std::int32_t next = level + 1;
    // With a maximum of 10, level 10 gives next 11 and the top text in the whole right column,
    // while level 9 still shows the values of level 10.
    if (next > maxLevel) {
        const std::string top = LogicCommon::TableString(eEnumType_MaxLevel);
        SetText(ui->GetLabel_NextLvObject(), top);
        SetText(ui->GetLabel_NextDescObject(), top);
        for (std::int32_t q = 0; q < kQualityLines; ++q) SetText(GetNextQualityRate(q), top);
    } else {
        const auto nextTool = ToolRow(next);
        SetText(ui->GetLabel_NextLvObject(), stage::IntegerToString(next));
        SetText(ui->GetLabel_NextDescObject(),
                Formatted(eEnumType_LiveSkillToolDesc, name, stage::IntegerToString(nextTool ? nextTool->GetAddExp(kind) : 0)));
        const std::vector<std::string> nextLines =
            nextTool ? nextTool->GetQualityRateDescList(kind) : std::vector<std::string>();
        FillQualityLines(&nextLines, true);
    }

    if (tool) {
        // The cost is read from the row of the current level, not of the next one.
        makingcells::FillToolNeeds(tool->GetNeedMaterial(kind), {GetNeedLabel(0), GetNeedLabel(1)},
                                   {GetNeedSprite(0), GetNeedSprite(1)});
    }
    if (auto* button = ui->GetButton_ZaoTaiLevelUpObject()) button->SetEnabledState(next <= maxLevel);
}
