/*
 * Draws the making screen and turns its clicks and drags into changes of LiveSkillExData, which
 * holds the real state of slots, selection and running making. Cells and marks here are copies, so
 * handlers change the data and then redraw from it. InitLogic must have attached the UI first,
 * since the drawing methods return without it. SetVisible resets and redraws the screen, UpdateUI
 * feeds frame time to the running making, and the start, make-all and level-up handlers check
 * their conditions before anything is started or sent. What differs between the making skills
 * comes from one table row per type, read through TypeRowOf.
 */
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"

#include <array>
#include <charconv>

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/LifeSkills/DanFangItemCtrl.h"
#include "Tervalo/LifeSkills/DanLuInfoCtrl.h"
#include "Tervalo/LifeSkills/LiveSkillExScreen.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"
#include "Tervalo/LifeSkills/MakingCells.h"
#include "Tervalo/LifeSkills/MaterialItemInfoCtrl.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "TervaloUtil/Tables/CExp_CollectPair.h"
#include "TervaloUtil/Tables/CExp_CollectTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CLiveSkillExPair.h"
#include "TervaloUtil/Tables/CLiveSkillExTable.h"
#include "TervaloUtil/Tables/CLiveSkillPair.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

using namespace makingscreen;

namespace {

// The position is the key: TypeRowOf reads the row at type minus 1, so type 3 gets the third row,
// and inserting or moving a row shifts the types behind it. A message row of 0 means there is no
// message; the close and make-all handlers test for it before they show a tip.
constexpr std::array<LiveSkillExTypeRow, 5> kMakingTypes{{
    {7, 3, "vfx_cut01", "", 468, 1004, 993, 771, 1008},
    {6, 2, "vfx_liandan", "Sprite_LianDanBg", 467, 1001, 992, 769, 1007},
    {9, 1, "vfx_cook", "Sprite_PengRenBg", 469, 1002, 990, 770, 1005},
    {4, 5, "", "", 469, 0, 0, 770, 1005},
    // The carving background is the brewing screen's, as the art has it.
    {15, 4, "vfx_liangjiu", "Sprite_DiaoZhuoBg", 832, 1003, 991, 833, 1006},
}};
// Stands in for a type outside the table, so that callers can read a row without a null check.
constexpr LiveSkillExTypeRow kMakingOtherType{0, 0, "", "", 469, 0, 0, 770, 1005};

// The furnace hint by matched material count, with and without the recipe flag.
std::int32_t MakingHintRow(std::int32_t n, bool bIsCaiPu) {
    // With the flag set, each count from 0 to 4 has a hint of its own. Any other count gives 0,
    // which the caller turns into an empty text.
    if (bIsCaiPu) {
        switch (n) {
            case 0: return eEnumType_DragMatToHere;
            case 1: return eEnumType_LiveSkillDesc1;
            case 2: return eEnumType_LiveSkillDesc3;
            case 3: return eEnumType_LiveSkillDesc4;
            case 4: return eEnumType_LiveSkillDesc5;
            default: return 0;
        }
    }
    // Without the flag the hint is coarser: 1, 2 and 3 share one row and only a count of 4 gets
    // the other.
    if (n == 0) return eEnumType_DragMatToHere;
    return n == 4 ? eEnumType_LiveSkillDesc2 : eEnumType_LiveSkillDesc1;
}

// Goes from the making type to the skill number in its type row and from there to the skill table.
// Null when the table is not loaded, the type has no skill or the skill has no row, so callers
// test the result and show empty texts instead.
std::shared_ptr<const CLiveSkillPair> MakingSkillRow(std::int32_t eType) {
    const auto& skills = CLiveSkillTable::Instance();
    const std::int32_t skill = LiveSkillExLogic::TypeRowOf(eType).nSkill;
    return skills && skill != 0 ? skills->GetLiveSkillPairByType(skill) : nullptr;
}

// Clears an effect carrier: no effect name, its effect dropped, hidden.
void MakingClearEffect(stage::SceneNode* sprite) {
    if (sprite == nullptr) return;
    if (auto* eff = sprite->GetComponent<UIEffectCtrl>()) {
        eff->strResName.clear();
        eff->EndEffect();
    }
    sprite->SetActive(false);
}

// Shows an effect carrier with an effect (none for an empty name).
void MakingShowEffect(stage::SceneNode* sprite, const std::string& strResName) {
    if (sprite == nullptr) return;
    sprite->SetActive(true);
    auto* eff = sprite->GetComponent<UIEffectCtrl>();
    if (eff == nullptr) return;
    eff->strResName = strResName;
    eff->EndEffect();
    if (strResName.empty()) return;
    // Re-enabling starts the effect.
    eff->SetEnabled(false);
    eff->SetEnabled(true);
}

}  // namespace

// Accepts any number: 1 to 5 map to indexes 0 to 4, while 0, negatives and 6 or more get the
// fallback row. Both tables are constants, so the returned reference stays valid for good.
const LiveSkillExTypeRow& LiveSkillExLogic::TypeRowOf(std::int32_t eType) {
    if (eType < 1 || eType > static_cast<std::int32_t>(kMakingTypes.size())) return kMakingOtherType;
    return kMakingTypes[static_cast<std::size_t>(eType - 1)];
}

// ---- frame

void LiveSkillExLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The redraw call hands over a plain Logic pointer, so the cast skips a logic of another
    // class. It refreshes with false to leave the player's scroll position in the bag list alone.
    // Being set before the root check, it can run without an attached UI, which the refresh
    // methods tolerate.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<LiveSkillExLogic*>(logic)) screen->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_LiveSkillExUI = stage::ComponentRef<LiveSkillExUI>(LiveSkillExUI::Attach(*root));
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return;
    // For the template nodes in the list below, which get an empty handler. The copies that CellAt
    // makes of the bag and slot templates receive their working handlers in the register methods.
    const auto nothing = [](stage::SceneNode*) {};
    RegisterButtons({
        {NodeOf(ui->GetButton_MaterialObject()),
         [this](stage::SceneNode*) { ShowCurShowType(eLiveSkillOpeType::eLiveSkillOpeType_ShiCai); }},
        {NodeOf(ui->GetButton_ZaoTaiObject()),
         [this](stage::SceneNode*) { ShowCurShowType(eLiveSkillOpeType::eLiveSkillOpeType_ZaoTai); }},
        {NodeOf(ui->GetButton_StartObject()), [this](stage::SceneNode* o) { Button_StartOnButtonClick(o); }},
        {NodeOf(ui->GetButton_DanFangObject()), [this](stage::SceneNode*) { ShowDanFang(true, false); }},
        {NodeOf(ui->GetButton_SelectObject()), [this](stage::SceneNode*) { ShowDanFang(true, true); }},
        {NodeOf(ui->GetButton_CloseDanFangObject()), [this](stage::SceneNode*) { ShowDanFang(false, false); }},
        {NodeOf(ui->GetButton_PrePageObject()), [this](stage::SceneNode* o) { Button_PrePageOnButtonClick(o); }},
        {NodeOf(ui->GetButton_NextPageObject()), [this](stage::SceneNode* o) { Button_NextPageOnButtonClick(o); }},
        {NodeOf(ui->GetButton_AllMakeObject()), [this](stage::SceneNode* o) { Button_AllMakeOnButtonClick(o); }},
        {NodeOf(ui->GetButton_ZaoTaiLevelUpObject()), [this](stage::SceneNode*) { StartZaoTaiLevelUp(CurType()); }},
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {NodeOf(ui->GetDanFangItemObject()), nothing},
        {NodeOf(ui->GetMaterialItemInfoObject()), nothing},
        {NodeOf(ui->GetDanLuInfoObject()), nothing},
    });
    // A drop on the furnace background names no slot, so it has a handler of its own that looks
    // for a free one. The slots register their own drag-end handler when they are created.
    if (stage::SceneNode* furnace = NodeOf(ui->GetSprite_DanluDragBgObject())) {
        UIMessageManager::GetInstance().AddDragEndNotify(
            furnace, [this](stage::SceneNode* src, stage::SceneNode* target) { OnDragItemToDanLuBg(src, target); });
    }
    InitData();
    InitAnim();
}

// Forgets the cells and marks without destroying any node, so the next refresh builds new cells
// from the templates. It therefore belongs to a freshly attached screen; called later, it would
// leave the old cells in the grids beside the new ones.
void LiveSkillExLogic::InitData() {
    m_lstDanFangObj.clear();
    m_lstBagMaterialObj.clear();
    m_lstSelMaterialObj.clear();
    m_pSelMaterialCtrl = {};
    m_pSelBagMaterialCtrl = {};
    m_bPlayCookAnim = false;
}

// Puts a HeroAnim on the animation node, reusing one that is already there, and names its callback
// as a finish call of the play trigger. The finish call is appended on every run, so a second run
// on the same node would make it fire twice.
void LiveSkillExLogic::InitAnim() {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    stage::SceneNode* anim = ui ? ui->GetCookSuccAnimObject() : nullptr;
    if (anim == nullptr) return;
    HeroAnim* relay = anim->GetComponent<HeroAnim>();
    if (relay == nullptr) relay = anim->AddComponent<HeroAnim>();
    m_pHeroAnim = stage::ComponentRef<HeroAnim>(relay);
    if (auto* clips = anim->GetComponent<stage::WidgetAnimation>()) clips->SetEnabled(true);
    if (auto* play = anim->GetComponent<stage::PlayAnimationTrigger>())
        play->finishCalls.emplace_back(stage::NodeRef(anim), HeroAnim::kCookSuccAnimCallBack);
}

// Hiding does nothing beyond the base call. Showing first wipes what an earlier visit may have
// left: the product icon, the animation flag and hidden start buttons. The page must be set before
// the refresh, because Refresh reads it to decide what to draw; the true scrolls the bag list back
// to its start.
void LiveSkillExLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    ClearCookIcon();
    CookSuccAnimCallBack();
    SetStartBtnVisable(true);
    ShowDanFang(false, false);
    LiveSkillExData::GetInstance().CurSkillOpeType(eLiveSkillOpeType::eLiveSkillOpeType_ShiCai);
    Refresh(true);
}

void LiveSkillExLogic::UpdateUI(float fTime, float fDTime) {
    // Leaving here also skips the making timer, so a running making gets no time from this screen
    // in such a frame.
    if (!StaysInFrame()) return;
    // The making state sends the making once the working time is reached,
    // and shows the start buttons again when nothing could be sent.
    LiveSkillExData::GetInstance().UpdateLianDan(fDTime);
    UpdateDanFangList(fTime, fDTime);
}

// Stores the type before asking for the screen change, so that a screen drawn during the change
// already finds the new skill. The number is cast unchecked; one outside 1 to 5 ends at the
// fallback row of TypeRowOf.
void LiveSkillExLogic::SetCurLiveSkillType(std::int32_t eType) {
    LiveSkillExData::GetInstance().CurLiveSkillType(static_cast<eLiveSkillEx_Type>(eType));
    if (AllUIDefines* registry = AllUIDefines::Current())
        registry->ChangeTo(eUI_GameMain, eUI_LiveSkillEx);
}

void LiveSkillExLogic::ShowCurShowType(eLiveSkillOpeType type) {
    LiveSkillExData::GetInstance().CurSkillOpeType(type);
    Refresh(false);
}

// Redraws the tabs, then the page on show, then the part both pages share. RefreshCommon also
// redraws the slots, so they follow the data even while the tool page is open. bReset reaches only
// the bag list, where it resets the scroll position.
void LiveSkillExLogic::Refresh(bool bReset) {
    const eLiveSkillOpeType page = LiveSkillExData::GetInstance().CurSkillOpeType();
    RefreshCurShow(page);
    if (page == eLiveSkillOpeType::eLiveSkillOpeType_ZaoTai) RefreshZaoTaiInfo();
    else if (page == eLiveSkillOpeType::eLiveSkillOpeType_ShiCai) RefreshBagMaterial(bReset);
    RefreshCommon();
}

void LiveSkillExLogic::RefreshCurShow(eLiveSkillOpeType type) {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return;
    const bool bMaterials = type == eLiveSkillOpeType::eLiveSkillOpeType_ShiCai;
    const bool bTool = type == eLiveSkillOpeType::eLiveSkillOpeType_ZaoTai;
    if (auto* tab = ui->GetButton_MaterialObject()) {
        tab->SetValue(bMaterials);
        UICommon::SetButtonColor(NodeOf(tab), bMaterials, eType_ToggleBtn);
    }
    if (auto* tab = ui->GetButton_ZaoTaiObject()) {
        tab->SetValue(bTool);
        UICommon::SetButtonColor(NodeOf(tab), bTool, eType_ToggleBtn);
    }
    const std::int32_t eType = CurType();
    const auto row = MakingSkillRow(eType);
    // Without a skill row the texts are set empty rather than left alone, since the labels may
    // still hold those of the skill shown before.
    SetText(ui->GetLabel_MatTitleObject(), row ? row->m_strMatTitle : std::string());
    SetText(ui->GetLabel_ToolTitleObject(), row ? row->m_strToolName : std::string());
    Show(ui->GetSelMaterialListObject(), bMaterials);
    Show(ui->GetZaoTaiInfoObject(), bTool);
    SetText(ui->GetLabel_DanFangObject(), LogicCommon::TableString(TypeRowOf(eType).nRecipeLabel));
    SetText(ui->GetLabel_MaterialInfoObject(),
            row ? FormatText(row->m_strLvDesc, stage::IntegerToString(SkillLevel(eType))) : std::string());
}

// Returns cell i of a reused list, cloning the template only when there is no living cell at that
// index. Callers must count up from 0 without gaps, because a new cell is appended: with 3 cells,
// asking for index 3 adds it there, but asking for 5 would also store it at 3. Null only when
// cloning fails, and then the list is unchanged.
stage::SceneNode* LiveSkillExLogic::CellAt(std::vector<stage::NodeRef>& cells, std::size_t i, stage::SceneNode& grid,
                                           stage::SceneNode& tpl,
                                           void (LiveSkillExLogic::*registerCell)(stage::SceneNode&)) {
    if (i < cells.size()) {
        // The reference can outlive its node. A dead one falls through to the cloning below, which
        // writes the new cell into the same place, so the later cells keep their indexes.
        if (stage::SceneNode* cell = cells[i].Get()) {
            cell->SetActive(true);
            return cell;
        }
    }
    stage::SceneNode* cell = stage::World::GetInstance().Instantiate(tpl, &grid);
    if (cell == nullptr) return nullptr;
    cell->SetActive(true);
    (this->*registerCell)(*cell);
    // The handlers are registered for new cells only; a reused cell returned above still has its
    // own, and registering again on each refresh would be repeated work.
    if (i < cells.size()) cells[i] = cell->Ref();
    else cells.push_back(cell->Ref());
    return cell;
}

// Called once per new cell. The template may already carry the control, in which case the copy has
// it too and a second one must not be added.
void LiveSkillExLogic::RegisterBagMaterialOnButtonClick(stage::SceneNode& obj) {
    if (obj.GetComponent<MaterialItemInfoCtrl>() == nullptr) obj.AddComponent<MaterialItemInfoCtrl>();
    UIMessageManager& router = UIMessageManager::GetInstance();
    router.AddClickNotify(&obj, [this](stage::SceneNode* o) { BagMaterialOnButtonClick(o); });
    router.AddPressNotify(&obj, [this](stage::SceneNode* o, bool bDown) { OnBtnPress(o, bDown); });
}

// Unlike a bag cell, a slot also takes a drag-end handler, because it is the target of the drop;
// the bag cell is the source.
void LiveSkillExLogic::RegisterDanLuInfoOnbuttonClick(stage::SceneNode& obj) {
    if (obj.GetComponent<DanLuInfoCtrl>() == nullptr) obj.AddComponent<DanLuInfoCtrl>();
    UIMessageManager& router = UIMessageManager::GetInstance();
    router.AddClickNotify(&obj, [this](stage::SceneNode* o) { DanLuMaterialOnButtonClick(o); });
    router.AddPressNotify(&obj, [this](stage::SceneNode* o, bool bDown) { OnBtnPress(o, bDown); });
    router.AddDragEndNotify(&obj,
                            [this](stage::SceneNode* src, stage::SceneNode* target) { OnDragItemToDanLu(src, target); });
}

// Shows for each material what the bag holds minus what lies in the slots; the bag itself is not
// touched by placing. With no main role or no bag the list stays empty and all old cells are
// hidden. Anything that changes the slots has to run this again, or the shown counts go stale.
void LiveSkillExLogic::RefreshBagMaterial(bool bReset) {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    stage::GridLayout* gridLayout = ui ? ui->GetGrid_MaterialObject() : nullptr;
    stage::SceneNode* grid = NodeOf(gridLayout);
    stage::SceneNode* tpl = ui ? NodeOf(ui->GetMaterialItemInfoObject()) : nullptr;
    if (grid == nullptr || tpl == nullptr) return;
    tpl->SetActive(false);
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    const LiveSkillExData::ItemCounts placed = data.GetMaterial();
    const std::int32_t eType = CurType();

    // The bag's materials of the type, one entry per item id: the stacks'
    // counts summed, the first stack's quality, in first-met order.
    struct Entry {
        std::int32_t id;
        std::int32_t quality;
        // Wider than a stack's count, so that adding many stacks cannot overflow; it is cut back
        // to 32 bits only for display.
        std::int64_t count;
    };
    std::vector<Entry> entries;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (CPack* bag = role ? role->GetBag() : nullptr) {
        if (std::optional<CPack::ItemList> list = bag->getLiveSkillItemListByChildType(eType)) {
            // Sorting has to come before the merge: entries keep first-met order and the first
            // stack's quality, so the sorted order decides both the cell order and the quality
            // shown.
            LogicCommon::SortMatItem(*list, eType);
            for (const auto& item : *list) {
                if (!item) continue;
                auto it = std::find_if(entries.begin(), entries.end(),
                                       [&](const Entry& e) { return e.id == item->m_nItemID; });
                if (it != entries.end()) it->count += item->m_nItemCount;
                else entries.push_back({item->m_nItemID, item->m_nQuality, item->m_nItemCount});
            }
        }
    }

    const std::int32_t level = SkillLevel(eType);
    const std::int32_t sel = data.CurSelItemID();
    std::size_t k = 0;
    for (const Entry& e : entries) {
        stage::SceneNode* cell = CellAt(m_lstBagMaterialObj, k, *grid, *tpl, &LiveSkillExLogic::RegisterBagMaterialOnButtonClick);
        // k is not advanced, so the next entry tries the same index again and the list gets no
        // gap, as CellAt requires.
        if (cell == nullptr) continue;
        ++k;
        cell->SetName(stage::IntegerToString(e.id));
        auto* ctrl = cell->GetComponent<MaterialItemInfoCtrl>();
        if (ctrl == nullptr) continue;
        const std::int32_t* inSlots = placed.Find(e.id);
        // Each filled slot stands for one piece. Stacks of 5 and 3 with the item in two slots give
        // 8 - 2 = 6. The floor of 0 covers more slots than pieces: 1 owned and 2 placed shows 0,
        // not -1.
        const std::int64_t left = std::max<std::int64_t>(0, e.count - (inSlots ? *inSlots : 0));
        const auto count = static_cast<std::int32_t>(std::min<std::int64_t>(left, INT32_MAX));
        ctrl->InitData(e.id, e.quality, count, e.id == sel, level, static_cast<eLiveSkillEx_Type>(eType));
        // Remembers the cell now showing the selected item, as cells are reused and the same item
        // may sit in another one than before. The marked slot is brought into line too: it keeps
        // its mark only while it holds this item.
        if (e.id == sel) {
            m_pSelBagMaterialCtrl = stage::ComponentRef<MaterialItemInfoCtrl>(ctrl);
            if (DanLuInfoCtrl* slot = m_pSelMaterialCtrl.Get()) slot->SetSelect(slot->GetItemID() == sel);
        }
    }
    // Surplus cells are hidden and kept for a later refresh. With 5 cells and 3 entries, indexes 3
    // and 4 go dark. The layout runs afterwards, when it is settled which cells are visible.
    for (std::size_t i = k; i < m_lstBagMaterialObj.size(); ++i) Show(m_lstBagMaterialObj[i].Get(), false);
    gridLayout->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid, false);
}

void LiveSkillExLogic::RefreshCommon() {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return;
    const std::int32_t eType = CurType();
    const LiveSkillExTypeRow& type = TypeRowOf(eType);
    const auto row = MakingSkillRow(eType);
    const auto& exps = CExp_CollectTable::Instance();
    // Without a skill or an experience table the maximum counts as 1, so a skill at level 1 takes
    // the MAX branch below instead of showing progress towards a level nobody defined.
    const std::int32_t maxLevel = type.nSkill != 0 && exps ? exps->GetLiveSkillMaxLevel(eType) : 1;
    SetText(ui->GetLabel_TitleObject(), row ? row->m_strName : std::string());
    const std::int32_t level = SkillLevel(eType);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int32_t exp = role ? role->GetLiveSkillExp(static_cast<eLiveSkillEx_Type>(eType)) : 0;
    // The cost of a level is kept in the row of the level to be reached, hence level + 1. At level
    // 4 with 30 experience and 120 in row 5, the bar stands at 0.25 and the text reads 30/120.
    const auto nextRow = exps ? exps->GetExp_CollectPair(level + 1) : nullptr;
    const std::int32_t need = nextRow ? nextRow->GetLiveSkillExExp(eType) : 0;
    SetText(ui->GetLabel_LianDanLvObject(), stage::IntegerToString(level));
    SetText(ui->GetLabel_LianDanTypeObject(),
            row ? row->m_strName + LogicCommon::TableString(eEnumType_Level) : std::string());
    auto* bar = ui->GetSlider_LianDanExpObject();
    if (level < maxLevel) {
        // A missing next row (need 0) shows a full bar, not a division by zero.
        if (bar != nullptr) bar->SetValue(need < 1 ? 1.0f : static_cast<float>(exp) / static_cast<float>(need));
        SetText(ui->GetLabel_LianDanExpObject(),
                stage::Format("{0}/{1}", stage::IntegerToString(exp), stage::IntegerToString(need)));
    } else {
        if (bar != nullptr) bar->SetValue(1.0f);
        SetText(ui->GetLabel_LianDanExpObject(), "MAX");
    }
    const std::int32_t toolLevel = ToolLevel(eType);
    const auto tool = ToolRow(toolLevel);
    SetText(ui->GetLabel_LianDanToolLvObject(), stage::IntegerToString(toolLevel));
    SetText(ui->GetLabel_LianDanToolTypeObject(),
            row ? row->m_strToolName + LogicCommon::TableString(eEnumType_Level) : std::string());
    // The bonus is looked up by the tool kind of the type row, not by the making type itself. The
    // text stays empty when the tool row is missing or gives no bonus.
    const std::int32_t bonus = tool ? tool->GetAddExp(type.nToolKind) : 0;
    SetText(ui->GetLabel_LianDanToolDescObject(),
            tool && row && bonus > 0 ? Formatted(eEnumType_LiveSkillToolDesc, row->m_strName, stage::IntegerToString(bonus))
                                     : std::string());
    RefreshSelMaterial();
    // Types 2, 3 and 5 have a background sprite each. All three are set every time, so switching
    // the skill also hides the previous one; for types 1 and 4 none is shown.
    Show(NodeOf(ui->GetSprite_LianDanBgObject()), eType == 2);
    Show(NodeOf(ui->GetSprite_PengRenBgObject()), eType == 3);
    Show(NodeOf(ui->GetSprite_DiaoZhuoBgObject()), eType == 5);
}

// Rebuilds the slot cells from the data, one per slot whether filled or not, so cell i always
// stands for slot i. The index handed to InitData is what the drag and click handlers later read
// back to know which slot they change.
void LiveSkillExLogic::RefreshSelMaterial() {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    stage::SceneNode* grid = ui ? NodeOf(ui->GetGrid_DanLuObject()) : nullptr;
    stage::SceneNode* tpl = ui ? NodeOf(ui->GetDanLuInfoObject()) : nullptr;
    if (grid == nullptr || tpl == nullptr) return;
    tpl->SetActive(false);
    const LiveSkillExData& data = LiveSkillExData::GetInstance();
    for (std::int32_t i = 0; i < LiveSkillExData::kSlots; ++i) {
        stage::SceneNode* cell = CellAt(m_lstSelMaterialObj, static_cast<std::size_t>(i), *grid, *tpl,
                                        &LiveSkillExLogic::RegisterDanLuInfoOnbuttonClick);
        auto* slot = cell ? cell->GetComponent<DanLuInfoCtrl>() : nullptr;
        if (slot == nullptr) continue;
        const std::int32_t id = data.GetSlot(i);
        slot->InitData(id, 1, id == data.CurSelItemID(), i);
    }
    if (auto* layout = ui->GetGrid_DanLuObject()) layout->Reposition();
    RefreshSelMaterialDesc();
}

// Picks the hint under the furnace. With 0 or 1 filled slots the count itself decides. From 2 on
// it is replaced by how many of the placed materials the found recipe matches, and the recipe flag
// comes from the same lookup. Three filled slots that make no recipe therefore count as 0 and show
// the same hint as an empty furnace.
void LiveSkillExLogic::RefreshSelMaterialDesc() {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    stage::TextLabel* hint = ui ? ui->GetLabel_SelMaterialDescObject() : nullptr;
    if (hint == nullptr) return;
    const LiveSkillExData& data = LiveSkillExData::GetInstance();
    std::int32_t n = data.GetSelMaterialCount();
    bool bIsCaiPu = false;
    if (n > 1) {
        const std::int32_t id = data.GetCurRecipeID(bIsCaiPu);
        const auto& recipes = CLiveSkillExTable::Instance();
        const auto recipe = id >= 1 && recipes ? recipes->GetLiveSkillExPair(id) : nullptr;
        const LiveSkillExData::ItemCounts placed = data.GetMaterial();
        n = recipe ? recipe->GetMaterialCount(&placed) : 0;
    }
    const std::int32_t rowId = MakingHintRow(n, bIsCaiPu);
    hint->SetText(rowId != 0 ? LogicCommon::TableString(rowId) : std::string());
    // The hint stays hidden while the product animation plays; CookSuccAnimCallBack shows it again
    // at the end.
    Show(hint->Node(), !m_bPlayCookAnim);
}

// The three buttons go together: during a making the player can neither start another nor open the
// recipe list through them.
void LiveSkillExLogic::SetStartBtnVisable(bool bVisable) {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return;
    Show(NodeOf(ui->GetButton_StartObject()), bVisable);
    Show(NodeOf(ui->GetButton_SelectObject()), bVisable);
    Show(NodeOf(ui->GetButton_DanFangObject()), bVisable);
}

// ---- placing and removing materials

void LiveSkillExLogic::PlaceMaterial(MaterialItemInfoCtrl& material, DanLuInfoCtrl& slot) {
    // Shared end of both drop handlers. The data must be changed before RefreshBagMaterial, which
    // works out the remaining counts from the slots and the marks from the selected item. The slot
    // cell was already redrawn by its own InitData, so only the hint needs a refresh besides the
    // bag, not the whole slot grid.
    const std::int32_t id = material.GetItemID();
    const std::int32_t i = slot.GetIndex();
    slot.InitData(id, 1, true, i);
    // At most one slot carries the mark, so the old one gives it up, unless the drop hit the
    // marked slot itself, which InitData has just marked.
    if (DanLuInfoCtrl* marked = m_pSelMaterialCtrl.Get(); marked != nullptr && marked != &slot)
        marked->SetSelect(false);
    m_pSelMaterialCtrl = stage::ComponentRef<DanLuInfoCtrl>(&slot);
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    data.AddMaterial(id, i);
    data.CurSelItemID(id);
    RefreshBagMaterial(false);
    RefreshSelMaterialDesc();
}

// Any dragged node can end here, so the source must carry a bag material control that is active,
// and the target must be a slot. Everything else is ignored without a message.
void LiveSkillExLogic::OnDragItemToDanLu(stage::SceneNode* srcObj, stage::SceneNode* targetObj) {
    if (srcObj == nullptr || targetObj == nullptr) return;
    auto* material = srcObj->GetComponent<MaterialItemInfoCtrl>();
    auto* slot = targetObj->GetComponent<DanLuInfoCtrl>();
    if (material == nullptr || !material->IsActive() || slot == nullptr) return;
    PlaceMaterial(*material, *slot);
}

// Puts the material into the first slot holding no item. With slots 0 and 2 filled it goes to slot
// 1; with all slots filled nothing happens. The return after placing keeps one drop from filling
// every free slot.
void LiveSkillExLogic::OnDragItemToDanLuBg(stage::SceneNode* srcObj, stage::SceneNode* /*targetObj*/) {
    auto* material = srcObj ? srcObj->GetComponent<MaterialItemInfoCtrl>() : nullptr;
    if (material == nullptr || !material->IsActive() || m_lstSelMaterialObj.empty()) return;
    for (const stage::NodeRef& ref : m_lstSelMaterialObj) {
        stage::SceneNode* cell = ref.Get();
        auto* slot = cell ? cell->GetComponent<DanLuInfoCtrl>() : nullptr;
        if (slot != nullptr && slot->GetItemID() < 1) {
            PlaceMaterial(*material, *slot);
            return;
        }
    }
}

void LiveSkillExLogic::DanLuMaterialOnButtonClick(stage::SceneNode* obj) {
    auto* slot = obj ? obj->GetComponent<DanLuInfoCtrl>() : nullptr;
    if (slot == nullptr) return;
    // Item and index are read before InitData, which overwrites the slot with an empty one;
    // afterwards the removed item could no longer be selected.
    const std::int32_t held = slot->GetItemID();
    const std::int32_t i = slot->GetIndex();
    slot->InitData(0, 0, false, i);
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    data.RemoveMaterial(i);
    // Selecting the removed item lets the refresh mark its bag cell, where the piece now counts as
    // available again.
    data.CurSelItemID(held);
    RefreshBagMaterial(false);
    RefreshSelMaterialDesc();
}

void LiveSkillExLogic::BagMaterialOnButtonClick(stage::SceneNode* obj) {
    auto* material = obj ? obj->GetComponent<MaterialItemInfoCtrl>() : nullptr;
    if (material == nullptr) return;
    // Both old marks are taken away before the item check, so clicking a cell without an item
    // leaves nothing marked.
    if (DanLuInfoCtrl* slot = m_pSelMaterialCtrl.Get()) slot->SetSelect(false);
    m_pSelMaterialCtrl = {};
    if (MaterialItemInfoCtrl* last = m_pSelBagMaterialCtrl.Get()) last->SetSelect(false);
    if (material->GetItemID() <= 0) return;
    m_pSelBagMaterialCtrl = stage::ComponentRef<MaterialItemInfoCtrl>(material);
    // An inactive material gets no mark, but its details are still shown, so the player can look
    // up a material that cannot be used.
    if (material->IsActive()) material->SetSelect(true);
    if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance())
        tips->ShowItemDetail(material->GetItemID(), material->GetQuality(), 1);
}

// ---- making

void LiveSkillExLogic::Button_StartOnButtonClick(stage::SceneNode* /*obj*/) {
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    data.StartLianDan();
    // The return value of StartLianDan is not needed: the running flag tells whether a making
    // began. A refused start leaves the screen as it was, with the buttons still there for another
    // try.
    if (!data.IsStartLianDan()) return;
    ShowLianDanEff();
    Refresh(false);
    SetStartBtnVisable(false);
}

// Starts the skill's working effect and clears whatever the previous making left: the big, success
// and failure effects and the product icon. The two result methods rely on this and do not clear
// each other's effect.
void LiveSkillExLogic::ShowLianDanEff() {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return;
    MakingShowEffect(NodeOf(ui->GetSprite_LianDanEffObject()), TypeRowOf(CurType()).strWorkEffect);
    MakingClearEffect(NodeOf(ui->GetSprite_LianDanBigEffObject()));
    MakingClearEffect(NodeOf(ui->GetSprite_LianDanSuccEffObject()));
    MakingClearEffect(NodeOf(ui->GetSprite_LianDanFailEffObject()));
    ClearCookIcon();
}

// Switches from the working effect to the success one. Unlike the failure case it leaves the
// product icon alone, which ShowGetSuccItem sets.
void LiveSkillExLogic::ShowLianDanSuccEff() {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return;
    MakingShowEffect(NodeOf(ui->GetSprite_LianDanSuccEffObject()), std::string());
    MakingClearEffect(NodeOf(ui->GetSprite_LianDanEffObject()));
    MakingClearEffect(NodeOf(ui->GetSprite_LianDanBigEffObject()));
}

void LiveSkillExLogic::ShowLianDanFailEff() {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return;
    MakingShowEffect(NodeOf(ui->GetSprite_LianDanFailEffObject()), std::string());
    MakingClearEffect(NodeOf(ui->GetSprite_LianDanEffObject()));
    MakingClearEffect(NodeOf(ui->GetSprite_LianDanBigEffObject()));
    ClearCookIcon();
}

// Shows the made item's icon and plays its animation. An id below 1, an unknown item or one
// without an icon name hides the icon and leaves the animation flag alone, so the hint is not
// hidden for a product that cannot be shown.
void LiveSkillExLogic::ShowGetSuccItem(std::int32_t nItemID) {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    stage::ImageSprite* icon = ui ? ui->GetSprite_CookIconObject() : nullptr;
    if (icon == nullptr) return;
    const auto item = nItemID >= 1 ? makingcells::ItemRow(nItemID) : nullptr;
    const std::string name = item ? item->GetIconFile() : std::string();
    if (name.empty()) {
        Show(icon->Node(), false);
        return;
    }
    ComAtlasLogic* atlases = ComAtlasLogic::GetInstance();
    // The atlas is set before the sprite name, because the name has to be found in the atlas that
    // holds this item's icon, which may differ from the last one.
    icon->SetAtlas(atlases != nullptr ? atlases->GetItemAtlas(name, eShowType_Item) : nullptr);
    icon->SetSpriteName(name);
    Show(icon->Node(), true);
    m_bPlayCookAnim = true;
    ShowCookSuccAnim();
}

void LiveSkillExLogic::ShowCookSuccAnim() {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    stage::SceneNode* anim = ui ? ui->GetCookSuccAnimObject() : nullptr;
    // Without the relay nothing could report the end of the animation, so it is not started at
    // all.
    if (m_pHeroAnim.Get() == nullptr || anim == nullptr) return;
    if (auto* clips = anim->GetComponent<stage::WidgetAnimation>()) clips->SetEnabled(true);
    if (auto* play = anim->GetComponent<stage::PlayAnimationTrigger>()) play->PlayForward();
}

// Ends the product display: flag down, icon hidden, hint back. SetVisible calls it too, as a reset
// for an animation that was cut off when the screen closed.
void LiveSkillExLogic::CookSuccAnimCallBack() {
    m_bPlayCookAnim = false;
    LiveSkillExUI* ui = GetLiveSkillExUI();
    if (ui == nullptr) return;
    Show(NodeOf(ui->GetSprite_CookIconObject()), false);
    Show(NodeOf(ui->GetLabel_SelMaterialDescObject()), true);
}

void LiveSkillExLogic::ClearCookIcon() {
    if (LiveSkillExUI* ui = GetLiveSkillExUI()) Show(NodeOf(ui->GetSprite_CookIconObject()), false);
}

// ---- make-all and the tool level-up

void LiveSkillExLogic::ReqStartAllMake() {
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    // This is the data's own map, not a copy. ClearAllMakeData empties it, so the clearing has to
    // wait until the request has been sent.
    const LiveSkillExData::ItemCounts& picked = data.GetAllMake();
    if (picked.Empty()) return;
    const std::int32_t eType = CurType();
    const auto& recipes = CLiveSkillExTable::Instance();
    for (const auto& [id, count] : picked) {
        const auto row = recipes ? recipes->GetLiveSkillExPair(id) : nullptr;
        // One recipe of another making skill stops the whole request, since it is sent for a
        // single type.
        if (row && static_cast<std::int32_t>(row->m_eLiveSkillType) != eType) return;
    }
    const std::int32_t recipeCount = picked.Count();
    const auto tool = ToolRow(ToolLevel(eType));
    if (!tool) return;
    // The tool limits how many different recipes go into one request, not how many makings: 3
    // recipes picked 5 times each count as 3. The same number is used further down for the free
    // bag places.
    if (tool->GetMakeCount(eType) < recipeCount) {
        const std::int32_t rowId = TypeRowOf(eType).nTooManyRecipes;
        if (rowId != 0) Tip(LogicCommon::TableString(rowId));
        return;
    }
    const LiveSkillExData::ItemCounts& reserved = data.GetAllMakeMaterialCount();
    if (reserved.Empty()) return;
    for (const auto& [id, total] : reserved) {
        // The totals are those of the whole list, so a material shared by two recipes is checked
        // once against their sum. If two recipes need 4 and 3 of it, 6 owned pieces are too few
        // even though each recipe alone would pass.
        if (Held(id) < total) return;
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || !role->HaveNullBagCount(recipeCount)) return;
    // A make-all the request lock dropped keeps the picked recipes on screen.
    if (!LiveSkillNet::ReqAllLiveSkillMakeResult(eType, &picked)) {
        DebugCustom::LogWarning("make-all not sent: another request waits for its reply");
        return;
    }
    ShowDanFang(false, false);
    data.ClearAllMakeData();
}

// Checks the level and the materials for the tool's next level and then only sends the request;
// neither the level nor the bag is changed here. Without a tool table the maximum is 0, so the
// method stops at the level check.
void LiveSkillExLogic::StartZaoTaiLevelUp(std::int32_t eCurType) {
    const std::int32_t level = ToolLevel(eCurType);
    const auto& tools = CLiveSkillToolTable::Instance();
    const std::int32_t maxLevel = tools ? tools->m_nMaxLevel : 0;
    if (level >= maxLevel) {
        Tip(LogicCommon::TableString(eEnumType_MaxLevel));
        return;
    }
    const auto tool = ToolRow(level);
    if (!tool) return;
    for (const auto& [id, count] : tool->GetNeedMaterial(TypeRowOf(eCurType).nToolKind)) {
        const auto item = makingcells::ItemRow(id);
        if (!item) continue;
        const std::int32_t have = Held(id);
        // Stops at the first material that runs short and names the missing amount, not the full
        // need: 10 needed and 4 held reports 6.
        if (have < count) {
            Tip(Formatted(eEnumType_NoPackItem, item->GetItemName(),
                          stage::IntegerToString(std::int64_t{count} - have)));
            return;
        }
    }
    LiveSkillNet::ReqLiveSkillToolLevelUp(eCurType);
}

// ---- closing and the tutorial

void LiveSkillExLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    LiveSkillExData& data = LiveSkillExData::GetInstance();
    // The screen cannot be left while a making runs, because ClearData below would throw that
    // making away. The refusal text depends on the skill, and a type without one refuses silently.
    if (data.IsStartLianDan()) {
        const std::int32_t rowId = TypeRowOf(CurType()).nNoClose;
        if (rowId != 0) Tip(LogicCommon::TableString(rowId));
        return;
    }
    if (GameMainLogic* town = GameMainLogic::GetInstance()) town->SetGameMainVisable(true);
    data.ClearData(true);
    // The marks are dropped together with the slots and the selection they stood for, so the next
    // visit does not start with a mark from this one.
    m_pSelMaterialCtrl = {};
    m_pSelBagMaterialCtrl = {};
    if (AllUIDefines* registry = AllUIDefines::Current())
        registry->ChangeTo(eUI_LiveSkillEx, eUI_GameMain);
    GuideData& guide = GuideData::GetInstance();
    // Checked after the change to the main screen, and only when no guide is running, so that a
    // guide in progress is not disturbed.
    if (!guide.IsGuiding()) guide.CheckGuide(eGuide_GuideType::eGuideType_GameMain);
}

// Gives the first bag cell, or null before any was built. Cells are hidden rather than removed, so
// the cell can be an inactive one when the bag holds no material of this type.
stage::SceneNode* LiveSkillExLogic::GetCookMat() const {
    return m_lstBagMaterialObj.empty() ? nullptr : m_lstBagMaterialObj.front().Get();
}

void LiveSkillExLogic::ShowDragRoot() {
    LiveSkillExUI* ui = GetLiveSkillExUI();
    stage::SceneNode* root = ui ? ui->GetPanel_DragDropRootExObject() : nullptr;
    if (root == nullptr) return;
    // Switching off first matters when the root is already active: setting it active alone would
    // then change nothing, while this way it is enabled anew.
    root->SetActive(false);
    root->SetActive(true);
}
