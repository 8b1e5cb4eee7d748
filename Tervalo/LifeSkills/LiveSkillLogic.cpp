/*
 * Drives the life-skill screen, chiefly its growing page: it shows seeds or tools, the plots with
 * their tending buttons, the growing level and the farmland upgrade. InitLogic attaches the UI and
 * wires the buttons, ShowLiveSkill picks the page, and the Refresh methods redraw from the role's
 * data and the tables. A press on a seed starts a sweep that UpdateUI follows frame by frame,
 * while a drop arrives through the drag-end handlers; both end in SowAt. Tending, harvest and
 * removal send requests through LiveSkillNet, and the Ack methods write the replies into the
 * role's plot records before the cells are redrawn. List cells carry their item id as node name,
 * and clicks, presses and drags read it back from there.
 */
#include "Tervalo/LifeSkills/LiveSkillLogic.h"

#include <charconv>
#include <string_view>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/input/InputState.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/PlayerData/CGrowMapInfo.h"
#include "Tervalo/LifeSkills/GrowEvents.h"
#include "Tervalo/LifeSkills/GrowItemCtrl.h"
#include "Tervalo/LifeSkills/GrowListCtrl.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillExScreen.h"
#include "Tervalo/LifeSkills/LiveSkillOpeBtnCtrl.h"
#include "Tervalo/LifeSkills/MakingCells.h"
#include "Tervalo/LifeSkills/PlotZones.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleLiveSkillOps.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/ParticleSystemClipper.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CExp_CollectPair.h"
#include "TervaloUtil/Tables/CExp_CollectTable.h"
#include "TervaloUtil/Tables/CGrowPair.h"
#include "TervaloUtil/Tables/CGrowTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CLiveSkillPair.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/CLiveSkillToolPair.h"
#include "TervaloUtil/Tables/CLiveSkillToolTable.h"
#include "TervaloUtil/Tables/eLiveSkillEx_Type.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The growing skill's life-skill row, and the farmland as making kind and
// as the tool table's column.
constexpr std::int32_t kGrowSkillType = 4;
// The farmland has two numbers that must not be swapped: this one goes to the making screen's
// level-up, while kFarmlandColumn picks the bonus and the materials out of a tool row. That it
// equals kGrowSkillType is no link between the two.
constexpr std::int32_t kFarmlandKind = 4;
constexpr std::int32_t kFarmlandColumn = 5;
// State given to a freshly sown plot, both in the role's record and for the crop created in the
// world.
constexpr std::int32_t kSown = 1;

// Can be null, so callers test it. They keep the shared pointer in a local, which holds the role
// alive while an ops object refers to it.
std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

// Accepts a null node, so lookups such as a parent's component can be chained with one null test
// at the end.
template <class T>
T* Comp(stage::SceneNode* node) {
    return node ? node->GetComponent<T>() : nullptr;
}

using makingscreen::Formatted;
using makingscreen::Held;
using makingscreen::SetText;
using makingscreen::Show;
using makingscreen::Tip;

// A name read whole as a decimal number; false otherwise.
template <class N>
bool ParseName(const stage::SceneNode* obj, N& out) {
    // The whole name has to be consumed: "1203" gives 1203, while "12a" stops at the letter and
    // fails, as do an empty name and a number too large for N. After a failure out may still have
    // been written (12 for "12a"), so it must not be used then.
    if (obj == nullptr) return false;
    const std::string& s = obj->Name();
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}


std::shared_ptr<const CItemPair> ItemRow(std::int32_t id) { return makingcells::ItemRow(id); }

// Goes from item id to crop id to crop row. Null means that a table is not loaded or that no crop
// belongs to the item, and callers then skip their level test.
std::shared_ptr<const CGrowPair> CropOfItem(std::int32_t nItemID) {
    const auto& grows = CGrowTable::Instance();
    if (!grows) return nullptr;
    const std::int32_t nGrowID = grows->GetGrowID(nItemID);
    return nGrowID > 0 ? grows->GetGrowPair(nGrowID) : nullptr;
}

// Without a role the level counts as 0, so the level tests refuse crops that need level 1 or more.
std::int32_t GrowLevel() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetGrowLevel() : 0;
}

std::int32_t FarmlandLevel() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetLiveSkillToolLevel(eLiveSkillEx_Type::eType_ZhongZhi) : 0;
}

}  // namespace

// ---- frame

void LiveSkillLogic::CreateGrow(std::int32_t nPlotMapID, std::int32_t nGrowID, std::int32_t nState, float x, float z) {
    // The ground plane is x and z here, and the last coordinate is fixed at 0. AckGrowStart passes
    // the server's fPosY as z.
    GameGrowMgr::GetInstance().CreateGrow(nPlotMapID, nGrowID, nState, x, z, 0.0f);
}

// The update calls are registered before the root is looked up, so they exist even when the UI
// cannot be attached; the methods they reach test for a missing UI themselves. The button handlers
// capture this.
void LiveSkillLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    UIUpdate& update = UIUpdate::Instance();
    // These callbacks capture nothing and work on the Logic they are handed. The cast yields null
    // for another kind of screen, which is then left alone.
    update.SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<LiveSkillLogic*>(logic)) screen->UpdateGrowTime();
    });
    update.SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<LiveSkillLogic*>(logic)) screen->Refresh(false);
    });
    update.SetButtonUpCall([](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<LiveSkillLogic*>(logic)) screen->ClearSelGrow();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_LiveSkillUI = stage::ComponentRef<LiveSkillUI>(LiveSkillUI::Attach(*root));
    LiveSkillUI* ui = GetLiveSkillUI();
    if (ui == nullptr) return;
    RegisterButtons({
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {NodeOf(ui->GetGrowItemObject()), [this](stage::SceneNode* o) { GrowItemOnButtonClick(o); }},
        {NodeOf(ui->GetButton_TuDiLvUpObject()), [this](stage::SceneNode*) { ShowTuDiLvUp(true); }},
        {NodeOf(ui->GetButton_TuDiLevelUpObject()),
         [](stage::SceneNode*) {
             if (LiveSkillExLogic* making = LiveSkillExLogic::GetInstance()) making->StartZaoTaiLevelUp(kFarmlandKind);
         }},
        {NodeOf(ui->GetButton_CloseTuDiObject()), [this](stage::SceneNode*) { ShowTuDiLvUp(false); }},
        {NodeOf(ui->GetButton_AllGetObject()), [this](stage::SceneNode*) { ReqAllGetGrowHarvest(); }},
        {NodeOf(ui->GetButton_OtherObject()), [this](stage::SceneNode*) { SetCurGrowOpeType(eOpeType_Other); }},
        {NodeOf(ui->GetButton_ZhongZiObject()), [this](stage::SceneNode*) { SetCurGrowOpeType(eOpeType_ZhongZi); }},
    });
    RegisterFishBookButtons(*ui);
    // Gives the seed tab its pressed look at the start; from then on RefreshGrowInfo sets both
    // tabs from m_eCurGrowOpeType.
    if (auto* seeds = ui->GetButton_ZhongZiObject()) seeds->SetValue(true);
    InitGrowList();
    ShowTuDiLvUp(false);
    InitClip();
}

// Gives each plot cell and each tending row its controller, index and handlers. A negative index
// marks a controller that is not wired yet, so running this again does not register the same
// handlers twice.
void LiveSkillLogic::InitGrowList() {
    UIMessageManager& router = UIMessageManager::GetInstance();
    const auto press = [this](stage::SceneNode* o, bool bDown) { OnBtnPress(o, bDown); };
    for (std::int32_t n = 0; n < kPlots; ++n) {
        if (stage::SceneNode* cell = GetGrowListByIndex(n)) {
            auto* ctrl = cell->GetComponent<GrowListCtrl>();
            if (ctrl == nullptr) ctrl = cell->AddComponent<GrowListCtrl>();
            if (ctrl != nullptr && ctrl->GetIndex() < 0) {
                ctrl->SetIndex(n);
                if (stage::SceneNode* grow = ctrl->GetButton_GrowObj()) {
                    // The handler keeps a ComponentRef instead of the raw pointer and tests it at
                    // each click, so a controller that has gone by then is skipped.
                    const stage::ComponentRef<GrowListCtrl> ref(ctrl);
                    router.AddClickNotify(grow, [ref](stage::SceneNode* o) {
                        if (GrowListCtrl* c = ref.Get()) c->Button_GrowOnButtonClick(o);
                    });
                    router.AddPressNotify(grow, press);
                    router.AddDragEndNotify(grow, [this](stage::SceneNode* src, stage::SceneNode* target) {
                        OnDragItemToTuDi(src, target);
                    });
                }
            }
        }
        if (stage::SceneNode* row = GetGrowOpeBtnByIndex(n)) {
            auto* ctrl = row->GetComponent<LiveSkillOpeBtnCtrl>();
            if (ctrl == nullptr) ctrl = row->AddComponent<LiveSkillOpeBtnCtrl>();
            // Leaving the iteration here is fine because the row is the last thing handled for n;
            // anything added below for the same plot would be skipped for rows already wired.
            if (ctrl == nullptr || ctrl->GetIndex() >= 0) continue;
            ctrl->SetIndex(n);
            const stage::ComponentRef<LiveSkillOpeBtnCtrl> ref(ctrl);
            // The helper borrows its surroundings by reference and is called just within this
            // iteration. What it hands to the router outlives the loop, so those handlers capture
            // this, ref and type by value.
            const auto wire = [&](stage::SceneNode* button, UIMessageManager::UIMsgClickNotify click) {
                if (button == nullptr) return;
                router.AddClickNotify(button, std::move(click));
                router.AddPressNotify(button, press);
                router.AddDragEndNotify(button, [this](stage::SceneNode* src, stage::SceneNode* target) {
                    OnDragItemToOpeBtn(src, target);
                });
            };
            // Weeding, insects, fertilising, watering, animals.
            for (const std::int32_t type : {1, 3, 2, 4, 5}) {
                wire(ctrl->GetEventButton(type), [ref, type](stage::SceneNode*) {
                    if (LiveSkillOpeBtnCtrl* c = ref.Get()) c->StartGrowOpe(type);
                });
            }
            wire(ctrl->GetButton_GetObj(), [ref](stage::SceneNode* o) {
                if (LiveSkillOpeBtnCtrl* c = ref.Get()) c->Button_GetOnButtonClick(o);
            });
        }
    }
}

// Reuses a clipper already on the scroll view, so it can be called again after a list reset
// without stacking components.
void LiveSkillLogic::InitClip() {
    LiveSkillUI* ui = GetLiveSkillUI();
    stage::SceneNode* scroll = ui ? NodeOf(ui->GetScrollView_GrowListObject()) : nullptr;
    if (scroll == nullptr) return;
    auto* clip = scroll->GetComponent<ParticleSystemClipper>();
    if (clip == nullptr) clip = scroll->AddComponent<ParticleSystemClipper>();
    if (clip != nullptr) clip->ExecuteClip(true);
}

// Hiding ends the fish balance and forgets the picked seed, so neither goes on when the screen is
// shown again. The reading timer is not touched here.
void LiveSkillLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) return;
    m_bStartFishBalance = false;
    m_fFishBalanceTime = 0.0f;
    ClearSelGrow();
}

// Both timers add up the frame's delta, not the absolute time, so they stand still while
// StaysInFrame is false.
void LiveSkillLogic::UpdateUI(float /*fTime*/, float fDTime) {
    if (!StaysInFrame()) return;
    if (m_bStartBook) {
        m_fCurTime += fDTime;
        UpdateBookTimeSlider();
    }
    if (m_bStartFishBalance) {
        m_fFishBalanceTime += fDTime;
        UpdateFishBalanceSlider();
    }
    // A seed cell is remembered from its press until ClearSelGrow, and during that time the
    // pointer is checked each frame for a plot to sow.
    if (m_SelGrowObj.Get() != nullptr) UpdateStartGrow();
}

void LiveSkillLogic::ShowGrowList(std::int32_t nGrowMapID, std::int32_t uId, stage::SceneNode* obj) {
    // Holds the plot id while the screen change runs; ShowLiveSkill below then stores uId in the
    // same field.
    m_nLiveSkillID = nGrowMapID;
    m_pGrowParerntObj = obj ? obj->Ref() : stage::NodeRef();
    if (!IsShow()) {
        if (AllUIDefines* registry = AllUIDefines::Current())
            registry->ChangeTo(eUI_GameMain, eUI_LiveSkill);
    }
    ShowLiveSkillCommon(false);
    ShowLiveSkill(eLiveSkill_Grow, uId, obj, true);
    ShowTuDiLvUp(false);
}

// Sets the page's state first, because UpdateBtnShow and the refreshes below read
// m_eCurLiveSkillType to choose what to show. It also runs for a screen already open: AckGrowStart
// calls it after a sowing with bReset false, which keeps the list's scroll position.
void LiveSkillLogic::ShowLiveSkill(std::int32_t eType, std::int32_t nID, stage::SceneNode* growParentObj,
                                   bool bReset) {
    m_eCurLiveSkillType = eType;
    m_nLiveSkillID = nID;
    // The area whose GrowColliderCtrl gives the plots' world positions. With null here
    // PlotPosition fails and nothing can be sown.
    m_pGrowParerntObj = growParentObj ? growParentObj->Ref() : stage::NodeRef();
    m_bFirstFish = true;
    NewFishDeck();
    if (!IsShow()) SetVisible(true);
    LiveSkillUI* ui = GetLiveSkillUI();
    // Clears what an earlier visit to the same page may have left, before its panel is shown.
    if (eType == eLiveSkill_Book) ClearBookTime();
    else if (eType == eLiveSkill_Grow) ClearGrowEffect();
    else if (eType == eLiveSkill_Fish && ui != nullptr) Show(ui->GetFishAnimObject(), false);
    ShowTuDiLvUp(false);
    ShowLiveSkillCommon(false);
    UpdateBtnShow(false);
    if (eType == eLiveSkill_Grow) RefreshGrowInfo(bReset);
}

void LiveSkillLogic::ShowLiveSkillCommon(bool /*bShow*/) { ShowShouHuoAnim(false); }

void LiveSkillLogic::ShowShouHuoAnim(bool /*bShow*/) {
    if (LiveSkillUI* ui = GetLiveSkillUI()) Show(ui->GetPanel_ShuoHuoAnimObject(), false);
}

// Shows the info panel of the current skill and hides the other two. A page's buttons or cells are
// refilled just when that page is the current one. Sprite_Left is the reverse case: it is visible
// on each page but the growing one.
void LiveSkillLogic::UpdateBtnShow(bool /*bReset*/) {
    LiveSkillUI* ui = GetLiveSkillUI();
    if (ui == nullptr) return;
    Show(ui->GetFishInfoObject(), m_eCurLiveSkillType == eLiveSkill_Fish);
    if (m_eCurLiveSkillType == eLiveSkill_Fish) UpdateFishBtn();
    Show(ui->GetGrowInfoObject(), m_eCurLiveSkillType == eLiveSkill_Grow);
    if (m_eCurLiveSkillType == eLiveSkill_Grow) RefreshGrowModel();
    Show(NodeOf(ui->GetSprite_LeftObject()), m_eCurLiveSkillType != eLiveSkill_Grow);
    Show(ui->GetBookInfoObject(), m_eCurLiveSkillType == eLiveSkill_Book);
    if (m_eCurLiveSkillType == eLiveSkill_Book) UpdateBookBtn(true);
}

// The redraw call of UIUpdate lands here. It renews the level, land and item list but not the plot
// cells; RefreshGrow does both.
void LiveSkillLogic::Refresh(bool bReset) {
    if (IsGrow()) RefreshGrowInfo(bReset);
}

void LiveSkillLogic::RefreshGrow() {
    if (!IsGrow()) return;
    RefreshGrowModel();
    RefreshGrowInfo(false);
}

// Redraws the tabs, the level and experience, the land text and then the list of the chosen tab.
// bReset is passed on to the list and decides whether it scrolls back to its start.
void LiveSkillLogic::RefreshGrowInfo(bool bReset) {
    LiveSkillUI* ui = GetLiveSkillUI();
    if (ui == nullptr) return;
    if (auto* seeds = ui->GetButton_ZhongZiObject()) {
        seeds->SetValue(m_eCurGrowOpeType == eOpeType_ZhongZi);
        UICommon::SetButtonColor(NodeOf(seeds), m_eCurGrowOpeType == eOpeType_ZhongZi, eType_ToggleBtn);
    }
    if (auto* tools = ui->GetButton_OtherObject()) {
        tools->SetValue(m_eCurGrowOpeType == eOpeType_Other);
        UICommon::SetButtonColor(NodeOf(tools), m_eCurGrowOpeType == eOpeType_Other, eType_ToggleBtn);
    }
    const std::shared_ptr<CMainRole> role = Role();
    const std::int32_t nLevel = role ? role->GetGrowLevel() : 0;
    const std::int32_t nExp = role ? role->GetGrowExp() : 0;
    const auto& exps = CExp_CollectTable::Instance();
    // The experience needed to leave a level is stored in the next level's row: at level 3 the
    // goal is read from row 4. A missing row gives 0.
    const auto expRow = exps ? exps->GetExp_CollectPair(nLevel + 1) : nullptr;
    const std::int32_t nNeed = expRow ? expRow->m_nGrowExp : 0;
    SetText(ui->GetLabel_GrowLvObject(), stage::IntegerToString(nLevel));
    const bool bMax = exps && nLevel == exps->m_nMaxGrowLevel;
    SetText(ui->GetLabel_GrowExpObject(),
            bMax ? std::string("MAX")
                 : stage::Format("{0}/{1}", stage::IntegerToString(nExp), stage::IntegerToString(nNeed)));
    // With 40 of 160 the bar stands at 0.25. A need below 1, as when there is no next row, fills
    // the bar and avoids a division by zero. The MAX label is decided separately, from the table's
    // highest level.
    if (auto* bar = ui->GetSlider_GrowExpObject())
        bar->SetValue(nNeed < 1 ? 1.0f : static_cast<float>(nExp) / static_cast<float>(nNeed));
    const auto& skills = CLiveSkillTable::Instance();
    const auto skill = skills ? skills->GetLiveSkillPairByType(kGrowSkillType) : nullptr;
    SetText(ui->GetLabel_DescObject(), skill ? skill->m_strDesc : std::string());
    const std::int32_t nLand = FarmlandLevel();
    const auto& tools = CLiveSkillToolTable::Instance();
    const auto land = tools ? tools->GetLiveSkillToolPair(nLand) : nullptr;
    SetText(ui->GetLabel_TuDiLvObject(), stage::IntegerToString(nLand));
    // The land bonus is described when both its rate and its added count are at least 1; otherwise
    // the label is emptied, so that no earlier text stays.
    SetText(ui->GetLabel_TuDiDescObject(),
            land && land->m_nTuDiRate >= 1 && land->m_nTuDiAddCount >= 1
                ? Formatted(eEnumType_TuDiDescInfo, stage::IntegerToString(land->m_nTuDiRate),
                            stage::IntegerToString(land->m_nTuDiAddCount))
                : std::string());
    if (m_eCurGrowOpeType == eOpeType_ZhongZi) RefreshGrowList(bReset);
    else RefreshGrowOtherList(bReset);
}

// Hands out the k-th cell of a pool shared by the seed and tool lists. A living cell is reused, a
// slot whose node has gone gets a new clone in the same place, and k equal to the pool's size
// appends one. Callers count k up from 0 and raise it after a success, so k never runs past the
// size by more than that one step.
stage::SceneNode* LiveSkillLogic::ItemCell(std::size_t k, stage::SceneNode& grid, stage::SceneNode& tpl) {
    if (k < m_lstGrowItemObj.size()) {
        if (stage::SceneNode* cell = m_lstGrowItemObj[k].Get()) {
            cell->SetActive(true);
            return cell;
        }
    }
    stage::SceneNode* cell = stage::World::GetInstance().Instantiate(tpl, &grid);
    if (cell == nullptr) return nullptr;
    // The template is switched off by the callers, so a clone has to be made active itself.
    cell->SetActive(true);
    auto* ctrl = cell->GetComponent<GrowItemCtrl>();
    if (ctrl == nullptr) ctrl = cell->AddComponent<GrowItemCtrl>();
    // Handlers are registered when a cell is cloned, not when it is reused; doing it on reuse
    // would register them again at each refresh. They read the item from the node's name, so they
    // stay right when a cell changes its item.
    if (ctrl != nullptr) RegisterGrowItemOnButtonClick(*ctrl, *cell);
    if (k < m_lstGrowItemObj.size()) m_lstGrowItemObj[k] = cell->Ref();
    else m_lstGrowItemObj.push_back(cell->Ref());
    return cell;
}

// A press on the cell itself starts a sowing sweep. A press on its select button goes to
// OnBtnPress alone and starts none, and a click there is forwarded to the cell.
void LiveSkillLogic::RegisterGrowItemOnButtonClick(GrowItemCtrl& ctrl, stage::SceneNode& obj) {
    UIMessageManager& router = UIMessageManager::GetInstance();
    router.AddClickNotify(&obj, [this](stage::SceneNode* o) { GrowItemOnButtonClick(o); });
    router.AddPressNotify(&obj, [this](stage::SceneNode* o, bool down) { GrowItemOnBtnPress(o, down); });
    if (stage::SceneNode* sel = ctrl.GetSelectBtn()) {
        router.AddClickNotify(sel, [this](stage::SceneNode* o) { GrowItemSelectOnButtonClick(o); });
        router.AddPressNotify(sel, [this](stage::SceneNode* o, bool bDown) { OnBtnPress(o, bDown); });
    }
}

// Finishes a list of k cells. If the last list had 12 and this one has 9, cells 9, 10 and 11 are
// hidden, and the grid is laid out after that. The scroll position is set back just for bReset, so
// periodic redraws do not make the list jump.
void LiveSkillLogic::EndItemList(std::size_t k, bool bReset) {
    for (std::size_t i = k; i < m_lstGrowItemObj.size(); ++i) Show(m_lstGrowItemObj[i].Get(), false);
    LiveSkillUI* ui = GetLiveSkillUI();
    stage::GridLayout* grid = ui ? ui->GetGrid_GrowListObject() : nullptr;
    if (grid != nullptr) grid->Reposition();
    if (bReset && grid != nullptr) {
        UICommon::SetScrollViewInitPos(NodeOf(grid), false);
        InitClip();
    }
}

void LiveSkillLogic::RefreshGrowList(bool bReset) {
    LiveSkillUI* ui = GetLiveSkillUI();
    stage::SceneNode* grid = ui ? NodeOf(ui->GetGrid_GrowListObject()) : nullptr;
    stage::SceneNode* tpl = ui ? NodeOf(ui->GetGrowItemObject()) : nullptr;
    if (grid == nullptr || tpl == nullptr) return;
    tpl->SetActive(false);
    const std::int32_t nLevel = GrowLevel();
    const auto& items = CItemTable::Instance();
    std::size_t k = 0;
    if (items) {
        for (const std::shared_ptr<CItemPair>& item : items->m_lstGrowItem) {
            if (!item) continue;
            if (item->m_nID >= 1) {
                const auto grow = CropOfItem(item->m_nID);
                // Crops up to one level above the role's are listed as a preview: at level 5 a
                // crop needing 6 is shown (6 - 5 = 1) and one needing 7 is left out. Being listed
                // does not make it sowable, as the sweep and the drop test the level again.
                if (grow && grow->m_nNeedLevel - nLevel > 1) continue;
            }
            stage::SceneNode* cell = ItemCell(k, *grid, *tpl);
            if (cell == nullptr) continue;
            // The name is data here: ParseName turns it back into the item id on a click, press or
            // drag. Another naming would break sowing and the item details.
            cell->SetName(stage::IntegerToString(item->m_nID));
            if (auto* ctrl = cell->GetComponent<GrowItemCtrl>()) ctrl->UpdateData(item.get(), nLevel, false);
            ++k;
        }
    }
    EndItemList(k, bReset);
}

// Fills the same cells with the tending items, in the order of the XML's list. Ids of 0 or less
// are skipped, and a skipped entry does not use up a cell because k stays as it is.
void LiveSkillLogic::RefreshGrowOtherList(bool bReset) {
    LiveSkillUI* ui = GetLiveSkillUI();
    stage::SceneNode* grid = ui ? NodeOf(ui->GetGrid_GrowListObject()) : nullptr;
    stage::SceneNode* tpl = ui ? NodeOf(ui->GetGrowItemObject()) : nullptr;
    if (grid == nullptr || tpl == nullptr) return;
    tpl->SetActive(false);
    const CommonXML& xml = CommonXML::Instance();
    std::size_t k = 0;
    for (const std::int32_t id : xml.GetGrowNeedList()) {
        if (id <= 0) continue;
        stage::SceneNode* cell = ItemCell(k, *grid, *tpl);
        if (cell == nullptr) continue;
        cell->SetName(stage::IntegerToString(id));
        const std::int32_t count = Held(id);
        const auto row = ItemRow(id);
        const std::int32_t quality = row ? row->GetFirstQuality() : 1;
        // True for an item the role has run out of. The two ids excepted here need not be held,
        // and StartGrowOpe makes the same exception; the two places have to agree.
        const bool bSel = id != xml.m_nRemoveItem && id != xml.m_nChuChongItem && count < 1;
        if (auto* ctrl = cell->GetComponent<GrowItemCtrl>()) ctrl->UpdateData(id, count, quality, bSel);
        ++k;
    }
    EndItemList(k, bReset);
}

// Rebuilds the plot cells and the tending rows from the current plot data, so it has to run after
// a change to the records.
void LiveSkillLogic::RefreshGrowModel() {
    for (std::int32_t n = 0; n < kPlots; ++n) {
        if (GrowListCtrl* cell = GetGrowListCtrl(n)) cell->InitData();
        if (LiveSkillOpeBtnCtrl* row = GetGrowOpeBtnCtrl(n)) row->InitData();
    }
}

void LiveSkillLogic::ClearGrowEffect() {
    for (std::int32_t n = 0; n < kPlots; ++n) {
        if (GrowListCtrl* cell = GetGrowListCtrl(n)) cell->ClearGrowEff();
    }
}

// The selection is dropped before the list is refilled, because both tabs share their cells: the
// remembered cell would otherwise carry the name of a different item afterwards.
void LiveSkillLogic::SetCurGrowOpeType(std::int32_t type) {
    ClearSelGrow();
    m_eCurGrowOpeType = type;
    RefreshGrowInfo(true);
}

// The panel is filled when it opens; hiding it needs no data.
void LiveSkillLogic::ShowTuDiLvUp(bool bShow) {
    LiveSkillUI* ui = GetLiveSkillUI();
    if (ui == nullptr) return;
    Show(ui->GetPanel_TuDiLvUpInfoObject(), bShow);
    if (bShow) RefreshTuDiLvUpInfo();
}

// Builds two lines, the experience bonus and the land text. A level without a tool row gives a
// bonus of 0 and an empty second line, so it can be asked about the next level too.
std::string LiveSkillLogic::ToolDesc(std::int32_t nLevel) const {
    const auto& skills = CLiveSkillTable::Instance();
    const auto skill = skills ? skills->GetLiveSkillPairByType(kGrowSkillType) : nullptr;
    const auto& tools = CLiveSkillToolTable::Instance();
    const auto tool = tools ? tools->GetLiveSkillToolPair(nLevel) : nullptr;
    return Formatted(eEnumType_LiveSkillToolDesc, skill ? skill->m_strName : std::string(),
                     stage::IntegerToString(tool ? tool->GetAddExp(kFarmlandColumn) : 0)) +
           "\n" + (tool ? tool->GetTuDiDesc() : std::string());
}

void LiveSkillLogic::RefreshTuDiLvUpInfo() {
    LiveSkillUI* ui = GetLiveSkillUI();
    if (ui == nullptr) return;
    const std::int32_t nLevel = FarmlandLevel();
    const auto& tools = CLiveSkillToolTable::Instance();
    const auto tool = tools ? tools->GetLiveSkillToolPair(nLevel) : nullptr;
    const std::int32_t nMax = tools ? tools->m_nMaxLevel : 0;
    const std::int32_t nNext = nLevel + 1;
    SetText(ui->GetLabel_CurLvObject(), stage::IntegerToString(nLevel));
    SetText(ui->GetLabel_CurDescObject(), ToolDesc(nLevel));
    // With a highest level of 10, level 9 offers 10 and keeps the button enabled; at level 10 the
    // next would be 11, so both labels show the maximum text and the button is disabled. Without
    // the table the maximum is 0, which counts as reached.
    const bool bMax = nNext > nMax;
    SetText(ui->GetLabel_NextLvObject(),
            bMax ? LogicCommon::TableString(eEnumType_MaxLevel) : stage::IntegerToString(nNext));
    SetText(ui->GetLabel_NextDescObject(), bMax ? LogicCommon::TableString(eEnumType_MaxLevel) : ToolDesc(nNext));
    // The materials come from the row of the current level, not the next one. Without that row the
    // need labels keep what they showed.
    if (tool) {
        makingcells::FillToolNeeds(tool->GetNeedMaterial(kFarmlandColumn),
                                   {ui->GetLabel_Need1Object(), ui->GetLabel_Need2Object()},
                                   {ui->GetSprite_Need1Object(), ui->GetSprite_Need2Object()});
    }
    if (auto* button = ui->GetButton_TuDiLevelUpObject()) button->SetEnabledState(!bMax);
}

// Runs on the clock call. An empty string from GetGrowTime means that the plot has no time to
// show, and its label is hidden; without a role that holds for all plots.
void LiveSkillLogic::UpdateGrowTime() {
    if (!IsShow()) return;
    const std::shared_ptr<CMainRole> role = Role();
    for (std::int32_t n = 0; n < kPlots; ++n) {
        LiveSkillOpeBtnCtrl* row = GetGrowOpeBtnCtrl(n);
        if (row == nullptr) continue;
        const std::string t = role ? MainRoleLiveSkillOps(*role).GetGrowTime(n) : std::string();
        row->SetShowTime(!t.empty());
        if (!t.empty()) row->ShowTime(t);
    }
}

void LiveSkillLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    if (IsGrow()) ClearGrowEffect();
    const std::shared_ptr<CMainRole> role = Role();
    // Leaving during a reading needs a yes first. The method returns here with the screen still
    // open, and the answer goes on in CloseBookCallBack.
    if (m_eCurLiveSkillType == eLiveSkill_Book && role && role->IsStartBook()) {
        if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
            box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_CloseBookInfo),
                      [this](bool bPress) { CloseBookCallBack(bPress); },
                      eTypeYesNo);
        }
        return;
    }
    CloseLiveSkill();
    GuideData& guide = GuideData::GetInstance();
    // The main screen's guide is looked for after the closing call, and not while another guide is
    // running, so that one is not interrupted.
    if (!guide.IsGuiding()) guide.CheckGuide(eGuide_GuideType::eGuideType_GameMain);
}

void LiveSkillLogic::CloseLiveSkill() {
    // The screen stays open while a tending animation is marked as playing; GrowOpeCallBack clears
    // the mark.
    if (m_bPlayGrowOpeAnim) return;
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->ChangeTo(eUI_LiveSkill, eUI_GameMain);
    // The fields go back to their resting values, with fishing as the resting page, so IsGrow no
    // longer holds and late refreshes do nothing.
    m_eCurLiveSkillType = eLiveSkill_Fish;
    m_nLiveSkillID = 0;
    m_nWaitingCount = 0;
    m_eCurFishState = eFishState_NoStart;
    m_bFirstFish = true;
    m_bPlayGrowOpeAnim = false;
}

stage::SceneNode* LiveSkillLogic::GetGrowListByIndex(std::int32_t n) const {
    LiveSkillUI* ui = GetLiveSkillUI();
    if (ui == nullptr || n < 0 || n >= kPlots) return nullptr;
    // Eight entries, indexed by the plot id. The check above trusts kPlots, so raising kPlots
    // above 8 needs more entries here and in GetGrowOpeBtnByIndex.
    stage::SceneNode* cells[] = {ui->GetGrowList1Object(), ui->GetGrowList2Object(), ui->GetGrowList3Object(),
                                 ui->GetGrowList4Object(), ui->GetGrowList5Object(), ui->GetGrowList6Object(),
                                 ui->GetGrowList7Object(), ui->GetGrowList8Object()};
    return cells[n];
}

stage::SceneNode* LiveSkillLogic::GetGrowOpeBtnByIndex(std::int32_t n) const {
    LiveSkillUI* ui = GetLiveSkillUI();
    if (ui == nullptr || n < 0 || n >= kPlots) return nullptr;
    stage::SceneNode* rows[] = {ui->GetLiveSkillOpeBtn1Object(), ui->GetLiveSkillOpeBtn2Object(),
                                ui->GetLiveSkillOpeBtn3Object(), ui->GetLiveSkillOpeBtn4Object(),
                                ui->GetLiveSkillOpeBtn5Object(), ui->GetLiveSkillOpeBtn6Object(),
                                ui->GetLiveSkillOpeBtn7Object(), ui->GetLiveSkillOpeBtn8Object()};
    return rows[n];
}

GrowListCtrl* LiveSkillLogic::GetGrowListCtrl(std::int32_t n) const { return Comp<GrowListCtrl>(GetGrowListByIndex(n)); }

LiveSkillOpeBtnCtrl* LiveSkillLogic::GetGrowOpeBtnCtrl(std::int32_t n) const {
    return Comp<LiveSkillOpeBtnCtrl>(GetGrowOpeBtnByIndex(n));
}

stage::SceneNode* LiveSkillLogic::GetFirstGrowItem() const {
    return m_lstGrowItemObj.empty() ? nullptr : m_lstGrowItemObj.front().Get();
}

// Gives either the button that takes the click or the whole cell around it; null when the plot has
// no controller.
stage::SceneNode* LiveSkillLogic::GetFirstGrowOpeBtn(std::int32_t nIndex, bool bClick) const {
    GrowListCtrl* cell = GetGrowListCtrl(nIndex);
    if (cell == nullptr) return nullptr;
    return bClick ? cell->GetButton_GrowObj() : cell->Node();
}

void LiveSkillLogic::ShowDragRoot() {
    LiveSkillUI* ui = GetLiveSkillUI();
    stage::SceneNode* root = ui ? ui->GetPanel_DragDropRootLiveSkillObject() : nullptr;
    if (root == nullptr) return;
    // Off and on again, so that the root goes through its activation even if it was already
    // active.
    root->SetActive(false);
    root->SetActive(true);
}

// ---- planting, tending, harvest

void LiveSkillLogic::GrowItemOnButtonClick(stage::SceneNode* obj) {
    std::int64_t id = 0;
    if (!ParseName(obj, id) || id <= 0) return;
    if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance())
        tips->ShowItemDetail(static_cast<std::int32_t>(id), 0, 1);
}

void LiveSkillLogic::GrowItemSelectOnButtonClick(stage::SceneNode* obj) {
    if (obj == nullptr) return;
    // The select button is a direct child of the cell, and the item id is in the cell's name, not
    // in the button's.
    GrowItemOnButtonClick(obj->Parent());
}

void LiveSkillLogic::GrowItemOnBtnPress(stage::SceneNode* obj, bool bIsDown) {
    OnBtnPress(obj, bIsDown);
    // Starts a new sweep: the pressed cell gives the item, and the plots visited earlier are
    // forgotten so that they can be sown again. The release is not handled here; the button-up
    // call registered in InitLogic clears the selection.
    if (bIsDown && obj != nullptr) {
        m_SelGrowObj = obj->Ref();
        m_lstGrowHover.clear();
        m_lastHit = {};
    }
}

// The three fields describe one sweep and are cleared together. A leftover hover list would make
// the next sweep pass over those plots.
void LiveSkillLogic::ClearSelGrow() {
    m_SelGrowObj = {};
    m_lstGrowHover.clear();
    m_lastHit = {};
}

// Looks at the frontmost UI node under the pointer. When the pointer is not over the UI it returns
// early and the last hit stays as it was.
void LiveSkillLogic::UpdateStartGrow() {
    stage::PointerRouter& router = stage::PointerRouter::GetInstance();
    if (!router.IsOverUi()) return;
    const stage::Vector3 mouse = stage::InputState::GetInstance().MousePosition();
    const std::vector<stage::PointerRouter::Hit> hits = router.RaycastAll({mouse.x, mouse.y});
    SwipeOver(hits.empty() ? nullptr : hits.front().node);
}

// Tries each node once per sweep. Going over plots A, B and back to A calls the sowing for A and
// B; the second visit to A differs from the last hit but is found in m_lstGrowHover. Resting on
// one node ends at the comparison with the last hit.
void LiveSkillLogic::SwipeOver(stage::SceneNode* hit) {
    stage::SceneNode* before = m_lastHit.Get();
    m_lastHit = hit ? hit->Ref() : stage::NodeRef();
    if (hit == nullptr || hit == before) return;
    for (const stage::NodeRef& seen : m_lstGrowHover) {
        if (seen.Get() == hit) return;
    }
    // A node counts as a plot when its parent is one of the plot cells; other UI under the pointer
    // is passed over without being recorded.
    if (GetCurSelIndexByObj(hit) >= 0) OnDragItemToHoverTuDi(hit, false);
}

std::int32_t LiveSkillLogic::GetCurSelIndexByObj(const stage::SceneNode* obj) const {
    const stage::SceneNode* parent = obj ? obj->Parent() : nullptr;
    // This test also keeps a node without a parent from matching a plot whose cell is missing,
    // since both pointers would be null.
    if (parent == nullptr) return -1;
    for (std::int32_t n = 0; n < kPlots; ++n) {
        if (GetGrowListByIndex(n) == parent) return n;
    }
    return -1;
}

// Finds the n-th zone under the area given to ShowLiveSkill. It returns false and leaves pos alone
// when the area has gone, has no GrowColliderCtrl or has no such child, and also for -1, the
// answer of GetCurSelIndexByObj when nothing matches.
bool LiveSkillLogic::PlotPosition(std::int32_t n, stage::Vector3& pos) const {
    stage::SceneNode* area = m_pGrowParerntObj.Get();
    auto* zones = area ? area->GetComponent<GrowColliderCtrl>() : nullptr;
    stage::SceneNode* child = zones && n >= 0 ? zones->GetChildObjByIndex(n) : nullptr;
    if (child == nullptr) return false;
    pos = child->GetPlacement().WorldPosition();
    return true;
}

// Shared end of the sweep and the drop. An index of -1 is harmless, because PlotPosition refuses
// it and no request is made.
void LiveSkillLogic::SowAt(std::int32_t nItemID, std::int32_t n) {
    stage::Vector3 pos{0.0f};
    const std::shared_ptr<CMainRole> role = Role();
    if (role && PlotPosition(n, pos)) MainRoleLiveSkillOps(*role).StartGrow(nItemID, n, pos, false);
}

void LiveSkillLogic::OnDragItemToHoverTuDi(stage::SceneNode* obj, bool bIsOver) {
    if (obj == nullptr || bIsOver) return;
    // Recorded before the checks, so a plot that could not be sown is not tried again in the same
    // sweep.
    m_lstGrowHover.push_back(obj->Ref());
    std::int64_t id = 0;
    // The name is read as 64 bits and then bounded, so an id above INT32_MAX is refused instead of
    // being changed by the cast.
    if (!ParseName(m_SelGrowObj.Get(), id) || id < 1 || id > INT32_MAX) return;
    const auto grow = CropOfItem(static_cast<std::int32_t>(id));
    // A crop above the role's level ends the whole sweep, since the next plots would give the same
    // answer. No message appears here, whereas the drop shows a tip. The clearing also empties
    // m_lstGrowHover, which is why SwipeOver has finished looping over it before it calls this.
    if (grow && grow->m_nNeedLevel > GrowLevel()) {
        ClearSelGrow();
        return;
    }
    SowAt(static_cast<std::int32_t>(id), GetCurSelIndexByObj(obj));
}

// Handles an item dropped on a plot. Tending items go to the plot's controller, which removes the
// crop or starts the event matching the tool; anything else is taken as a seed and checked against
// the growing level.
void LiveSkillLogic::OnDragItemToTuDi(stage::SceneNode* srcObj, stage::SceneNode* targetObj) {
    // Ends the sweep first, so that the frames after the drop do not sow with the same item.
    ClearSelGrow();
    std::int64_t id = 0;
    if (srcObj == nullptr || targetObj == nullptr || !ParseName(srcObj, id) || id < 1 || id > INT32_MAX) return;
    const auto nItemID = static_cast<std::int32_t>(id);
    if (IsGrowOpeBtn(nItemID)) {
        auto* cell = Comp<GrowListCtrl>(targetObj->Parent());
        if (cell == nullptr) return;
        if (nItemID == CommonXML::Instance().m_nRemoveItem) cell->Button_RemoveOnButtonClick(targetObj);
        else cell->StartGrowOpe(CommonXML::Instance().GetGrowEventType(nItemID));
        return;
    }
    const auto grow = CropOfItem(nItemID);
    if (grow && grow->m_nNeedLevel > GrowLevel()) {
        if (const auto row = ItemRow(nItemID)) Tip(Formatted(eEnumType_NoNeedGrowLevel, row->GetItemName()));
        return;
    }
    SowAt(nItemID, GetCurSelIndexByObj(targetObj));
}

// Counterpart of OnDragItemToTuDi for the tending rows. Seeds are ignored here, and the controller
// is looked for on the target's parent, so the target has to be a direct child of the row.
void LiveSkillLogic::OnDragItemToOpeBtn(stage::SceneNode* srcObj, stage::SceneNode* targetObj) {
    std::int32_t id = 0;
    if (srcObj == nullptr || targetObj == nullptr || !ParseName(srcObj, id) || id <= 0 || !IsGrowOpeBtn(id)) return;
    auto* row = Comp<LiveSkillOpeBtnCtrl>(targetObj->Parent());
    if (row == nullptr) return;
    if (id == CommonXML::Instance().m_nRemoveItem) row->Button_RemoveOnButtonClick(targetObj);
    else row->StartGrowOpe(CommonXML::Instance().GetGrowEventType(id));
}

bool LiveSkillLogic::IsGrowOpeBtn(std::int32_t nItemID) { return CommonXML::Instance().IsGrowOpeItem(nItemID); }

// Sends a tending request if the plot is free, has a crop, waits for exactly this event and the
// role has the tool. True means that the checks passed and the plot was marked as busy; each
// refusal returns false with nothing marked.
bool LiveSkillLogic::StartGrowOpe(std::int32_t nIndex, std::int32_t type) {
    ClearSelGrow();
    if (IsGrowOpeAnim(nIndex)) return false;
    const std::shared_ptr<CMainRole> role = Role();
    CGrowMapInfo* plot = role ? MainRoleLiveSkillOps(*role).GetGrowMapInfo(nIndex) : nullptr;
    if (plot == nullptr) {
        LiveSkillNet::ShowTip(eEnumType_NoGrowToOpe);
        return false;
    }
    // A plot waiting for event 3 refuses type 2 and shows the mismatch tip of type 2, the one the
    // player tried. An unknown type is refused without a tip.
    if (type != plot->GetEventID()) {
        if (const GrowEventRow* row = growevents::Of(type)) LiveSkillNet::ShowTip(row->nMismatchTip);
        return false;
    }
    const CommonXML& xml = CommonXML::Instance();
    const std::int32_t tool = xml.GetGrowNeedItem(type);
    // A tool id below 1 means that the event needs no item. The two excepted items need not be in
    // the bag, the same rule as in RefreshGrowOtherList.
    if (tool < 1 || tool == xml.m_nChuChongItem || tool == xml.m_nRemoveItem || Held(tool) > 0) {
        // The mark makes IsGrowOpeAnim refuse another tending of this plot. AckGrowOpeRefused
        // takes it off again if the server says no.
        SetPlayGrowOpeAnim(nIndex, true);
        LiveSkillNet::ReqGrowOpe(nIndex, type);
        SetPlayGrowOpeBtn(nIndex, type);
        return true;
    }
    if (const auto row = ItemRow(tool))
        Tip(stage::Format("{0}{1}", LogicCommon::TableString(eEnumType_Missing), row->GetItemName()));
    return false;
}

// A plot without a cell counts as busy here, so StartGrowOpe stops at once. IsPlayGrowOpeAnim
// answers false for the same case; the two cannot replace each other.
bool LiveSkillLogic::IsGrowOpeAnim(std::int32_t nIndex) const {
    GrowListCtrl* cell = GetGrowListCtrl(nIndex);
    return cell == nullptr || cell->IsPlayGrowOpeAnim();
}

bool LiveSkillLogic::IsPlayGrowOpeAnim(std::int32_t nGrowMapID) const {
    GrowListCtrl* cell = GetGrowListCtrl(nGrowMapID);
    return cell != nullptr && cell->IsPlayGrowOpeAnim();
}

void LiveSkillLogic::SetPlayGrowOpeAnim(std::int32_t nIndex, bool bOpeAnim) {
    if (GrowListCtrl* cell = GetGrowListCtrl(nIndex)) cell->SetPlayGrowOpeAnim(bOpeAnim);
}

void LiveSkillLogic::SetPlayGrowOpeBtn(std::int32_t nIndex, std::int32_t type) {
    if (LiveSkillOpeBtnCtrl* row = GetGrowOpeBtnCtrl(nIndex)) row->SetGrowOpeBtn(type);
}

void LiveSkillLogic::StartPlayShouHuoAnim(std::int32_t nIndex) {
    if (GrowListCtrl* cell = GetGrowListCtrl(nIndex)) cell->StartPlayShouHuoAnim();
}

// Asks for the harvest of one ripe plot and changes nothing locally: the crop leaves when
// AckGrowHarvest arrives. One free bag slot is required before anything is sent.
void LiveSkillLogic::StartShouHuo(std::int32_t nGrowMapID) {
    const std::shared_ptr<CMainRole> role = Role();
    if (!role) return;
    MainRoleLiveSkillOps ops(*role);
    if (!ops.IsCanShouHuo(nGrowMapID)) return;
    const CGrowMapInfo* plot = ops.GetGrowMapInfo(nGrowMapID);
    const std::int32_t crop = plot ? plot->GetGrowID() : 0;
    if (role->HaveNullBagCount(1) && !LiveSkillNet::ReqGrowHarvest(crop, nGrowMapID, false))
        DebugCustom::LogWarning("harvest of plot " + stage::IntegerToString(nGrowMapID) +
                                " not sent: another request waits for its reply");
}

void LiveSkillLogic::ReqAllGetGrowHarvest() {
    const std::shared_ptr<CMainRole> role = Role();
    if (!role) return;
    MainRoleLiveSkillOps ops(*role);
    const std::int32_t ready = ops.GetAllShouHuoCount();
    if (ready < 1) {
        LiveSkillNet::ShowTip(eEnumType_NoCanShouHuoItem);
        return;
    }
    // Two different counts are in play: the bag is checked against GetCanShouHuoGrowCount, while
    // the request carries the number of ready plots.
    if (!role->HaveNullBagCount(ops.GetCanShouHuoGrowCount())) return;
    LiveSkillNet::ReqAllGrowHarvest(ready);
}

// Asks before removing. Plot 0 is valid, so just negative ids are turned away.
void LiveSkillLogic::StartRemoveGrow(std::int32_t nGrowMapID) {
    const std::shared_ptr<CMainRole> role = Role();
    if (nGrowMapID < 0 || !role) return;
    if (MainRoleLiveSkillOps(*role).GetGrowMapInfo(nGrowMapID) == nullptr) {
        LiveSkillNet::ShowTip(eEnumType_NoGrowToRemove);
        return;
    }
    // The answer comes later through the callback, which receives no plot id, so the id waits in
    // this field.
    m_nGrowMapID = nGrowMapID;
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
        box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_RemoveGrow),
                  [this](bool bPress) { StartRemoveGrowCallBack(bPress); }, eTypeYesNo);
    }
}

void LiveSkillLogic::StartRemoveGrowCallBack(bool bPress) {
    // The id is taken out and the field reset before anything is sent. The reset value 0 is itself
    // a valid plot, so it is bPress, not the id, that tells whether to go on.
    const std::int32_t n = m_nGrowMapID;
    m_nGrowMapID = 0;
    if (!bPress || n < 0) return;
    // The server is asked first: a request the shared lock drops must not
    // clear the plot here while the server keeps it.
    if (LiveSkillNet::ReqGrowHarvest(0, n, true)) AckRemoveGrow(n);
}

// ---- growing replies

void LiveSkillLogic::AckGrowStart(std::int32_t nGrowID, std::int32_t nGrowMapID, std::int32_t nStationID, float fPosX,
                                  float fPosY, std::int64_t lStartTime, std::int32_t nEventID) {
    const auto& grows = CGrowTable::Instance();
    const auto crop = grows ? grows->GetGrowPair(nGrowID) : nullptr;
    const std::shared_ptr<CMainRole> role = Role();
    // A reply with an unknown crop or a plot outside 0 to kPlots - 1 is dropped whole, before the
    // record or the world is touched.
    if (!crop || !role || nGrowMapID < 0 || nGrowMapID >= kPlots) return;
    MasterDataInfo* master = role->GetCharInfo().m_masterinfo;
    if (master == nullptr) return;
    // The record is stored first, since the redraw in ShowLiveSkill and the plot lookup below come
    // after it and are to find the new crop.
    master->m_pGrowData.AddGrowMapInfo(nGrowMapID, nGrowID, kSown, lStartTime, nEventID, 0, {fPosX, fPosY},
                                       nStationID);
    // Passes the current area back in, so PlotPosition keeps working for the next sowing. A hidden
    // screen is shown by this call.
    ShowLiveSkill(eLiveSkill_Grow, nGrowMapID, m_pGrowParerntObj.Get(), false);
    if (const auto item = ItemRow(crop->m_nItemID)) Tip(Formatted(eEnumType_BoZhongInfo, item->GetItemName()));
    CreateGrow(nGrowMapID, nGrowID, kSown, fPosX, fPosY);
    MainRoleLiveSkillOps ops(*role);
    if (const CGrowMapInfo* plot = ops.GetGrowMapInfo(nGrowMapID)) {
        const std::int32_t e = plot->GetEventID();
        // Event ids 1 to 5 are shown on the new crop; 0, for example, stands for no waiting event
        // and shows nothing.
        if (e >= 1 && e <= 5) ops.ShowEventEff(static_cast<std::uint64_t>(nGrowMapID), e);
    }
    if (IsShow()) RefreshGrow();
}

void LiveSkillLogic::AckGrowOpe(std::int32_t nGrowMapID, std::int32_t nEventID, std::int32_t nState,
                                std::int64_t lTime, std::int32_t nFeiCount) {
    GrowListCtrl* cell = GetGrowListCtrl(nGrowMapID);
    if (cell == nullptr) return;
    // The cell gets its answer before the record is looked up, so it is told even when the plot no
    // longer has one.
    cell->AckStartGrowOpe(nEventID);
    const std::shared_ptr<CMainRole> role = Role();
    CGrowMapInfo* plot = role ? MainRoleLiveSkillOps(*role).GetGrowMapInfo(nGrowMapID) : nullptr;
    if (plot == nullptr) return;
    // With the event back at 0, StartGrowOpe refuses types 1 to 5 for this plot until a new event
    // is set.
    plot->SetEventID(0);
    plot->SetState(nState);
    plot->SetTime(lTime);
    plot->SetHeath(nFeiCount);
}

// Undoes what StartGrowOpe did before the reply: the busy mark goes, and InitData rebuilds the row
// whose buttons SetPlayGrowOpeBtn had changed.
void LiveSkillLogic::AckGrowOpeRefused(std::int32_t nGrowMapID) {
    SetPlayGrowOpeAnim(nGrowMapID, false);
    if (LiveSkillOpeBtnCtrl* row = GetGrowOpeBtnCtrl(nGrowMapID)) row->InitData();
}

// nExp and nLevel replace the stored values and are not added to them. The plot is cleared and the
// cells redrawn even if there is no role data to update.
void LiveSkillLogic::AckGrowHarvest(std::int32_t nGrowMapID, std::int32_t nExp, std::int32_t nLevel, bool bLevelUp) {
    const std::shared_ptr<CMainRole> role = Role();
    if (MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr) {
        master->m_pGrowData.SetExp(nExp);
        master->m_pGrowData.SetLevel(nLevel);
    }
    if (bLevelUp) LiveSkillNet::ShowTip(eEnumType_GrowLevelUpSucc);
    AckRemoveGrow(nGrowMapID);
}

// Reached both from a harvest reply and from a confirmed removal. The role's record goes first,
// because RefreshGrowModel redraws the cells from what is left.
void LiveSkillLogic::AckRemoveGrow(std::int32_t nGrowMapID) {
    if (const std::shared_ptr<CMainRole> role = Role()) MainRoleLiveSkillOps(*role).RemoveGrow(nGrowMapID);
    RefreshGrowModel();
}

void LiveSkillLogic::GrowOpeCallBack() {
    // Cleared before the early returns, so that CloseLiveSkill is not blocked when the role or the
    // plot has gone in the meantime.
    m_bPlayGrowOpeAnim = false;
    const std::shared_ptr<CMainRole> role = Role();
    if (!role) return;
    MainRoleLiveSkillOps ops(*role);
    if (ops.GetGrowMapInfo(m_nLiveSkillID) == nullptr) return;
    // m_nLiveSkillID is used as the plot id here, and event 0 is passed because the tending is
    // over.
    ops.ShowEventEff(static_cast<std::uint64_t>(m_nLiveSkillID), 0);
    RefreshGrow();
}
