// The forging screen's frame: binding, opening and tab changes, the tab
// widgets, the equipment grid of the intensify and level-up tabs with its
// pooled cells and wearer map, the shared detail rules, the forge caps and
// the tool tab.

#include "Tervalo/Items/EquipLogic.h"

#include <algorithm>

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/EquipInfoCtrl.h"
#include "Tervalo/Items/ItemInfoTipsParts.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CLiveSkillTable.h"
#include "TervaloUtil/Tables/CLiveSkillToolTable.h"
#include "TervaloUtil/Tables/eLiveSkillEx_Type.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

using itemtipsparts::Role;
using itemtipsparts::SetText;
using uicommoncell::SetShown;

// The making kind whose tool governs forging: its level sets the forge caps, and its tool type
// picks the descriptions and needs on the tool tab.
constexpr std::int32_t kEquipCarving = static_cast<std::int32_t>(eLiveSkillEx_Type::eType_DiaoZhuo);
// The forge's list in the tool rows.
constexpr std::int32_t kEquipForgeTool = 3;

// Sets the check and the matching button colour together, so a tab never shows one without the
// other; a missing toggle is skipped.
void EquipSetToggle(stage::CheckToggle* toggle, bool on) {
    if (toggle == nullptr) return;
    toggle->Set(on, false);
    UICommon::SetButtonColor(toggle->Node(), on, eType_EquipBtn);
}

std::string EquipDecimal(std::int64_t n) { return std::to_string(n); }

}  // namespace

// ---- binding

void EquipLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

// Without a root or a bound EquipUI no button is registered, and the redraw methods later return
// early on the null GetEquipUI().
void EquipLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_EquipUI = stage::ComponentRef<EquipUI>(EquipUI::Attach(*root));
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return;
    // Builds one handler for each tab button; the type is copied into the handler, so it outlives
    // this call.
    const auto tab = [this](std::int32_t eType) { return [this, eType](stage::SceneNode*) { SetCurShowType(eType); }; };
    const auto nothing = [](stage::SceneNode*) {};
    RegisterButtons({
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {NodeOf(ui->GetButton_ZaoTaiLevelUpObject()), [this](stage::SceneNode* o) { Button_ZaoTaiLevelUpOnButtonClick(o); }},
        {NodeOf(ui->GetButton_OpeHeChengObject()), [this](stage::SceneNode* o) { Button_OpeHeChengOnCheckBoxChecked(o); }},
        {NodeOf(ui->GetButton_OpeIntensifyObject()), tab(eType_QiangHua)},
        {NodeOf(ui->GetButton_OpeLevelUpObject()), tab(eType_LevelUp)},
        {NodeOf(ui->GetButton_OpeUpgradeObject()), tab(eType_Upgrade)},
        {NodeOf(ui->GetButton_OpeToolObject()), tab(eType_Tool)},
        {NodeOf(ui->GetToggle_UpgradeEquipObject()), [this](stage::SceneNode*) { SetCurEquipUpgradeType(eType_UpgradeEquip); }},
        {NodeOf(ui->GetToggle_MatEquipObject()), [this](stage::SceneNode*) { SetCurEquipUpgradeType(eType_MatEquip); }},
        {NodeOf(ui->GetButton_MakeObject()), [this](stage::SceneNode*) { ReqMakeEquip(); }},
        {NodeOf(ui->GetButton_IntensifyObject()), [this](stage::SceneNode*) { ReqIntensifyEquip(); }},
        {NodeOf(ui->GetButton_levelUpObject()), [this](stage::SceneNode*) { ReqSuitEquipLevelUp(); }},
        {NodeOf(ui->GetButton_UpgradeEquipObject()), [this](stage::SceneNode*) { ReqSuitEquipUpgrade(); }},
        {NodeOf(ui->GetMaterialAddItem1Object()), [this](stage::SceneNode*) { TryAddSpeMaterial(0); }},
        {NodeOf(ui->GetMaterialAddItem2Object()), [this](stage::SceneNode*) { TryAddSpeMaterial(1); }},
        {NodeOf(ui->GetEquipInfoObject()), nothing},
        {NodeOf(ui->GetUpgradeItemInfoObject()), nothing},
        {NodeOf(ui->GetItemEquipInfoObject()), nothing},
        {NodeOf(ui->GetUpgradeEquipInfoObject()), nothing},
        {NodeOf(ui->GetUpgradeEquipInfo1Object()), nothing},
    });
}

// The reverse of the change made in ShowEquip. The selection is left as it is here and is cleared
// on the next opening.
void EquipLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->ChangeTo(eUI_Equip, eUI_GameMain);
}

// The making tab can't be opened from its button. m_eCurShowType stays unchanged, so RefreshShow
// puts every tab's check back to the current tab after the touch.
void EquipLogic::Button_OpeHeChengOnCheckBoxChecked(stage::SceneNode* /*obj*/) {
    LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_NoOpenFunction));
    RefreshShow();
}

void EquipLogic::Button_ZaoTaiLevelUpOnButtonClick(stage::SceneNode* /*obj*/) {
    if (LiveSkillExLogic* making = LiveSkillExLogic::GetInstance()) making->StartZaoTaiLevelUp(kEquipCarving);
}

// ---- opening, tabs and redrawing

void EquipLogic::ClearData() {
    // Callers run this before Refresh. ShowEquipList clicks the first cell only when no cell is
    // selected, and compares items with m_pSelItem, so a leftover selection would carry over into
    // the new tab.
    m_pEquipSelCtrl = nullptr;
    m_pSelEquipPair = nullptr;
    m_pSelItem = nullptr;
    ClearSpeMaterial();
    m_eCurSuitEquipType = eType_UpgradeEquip;
    ClearSelSuitList();
    m_pSelEquipMat = stage::NodeRef();
    m_pSelEquipUpgrade = stage::NodeRef();
}

// The type is set before the change of screen, so a redraw during the opening already draws the
// wanted tab. If the screen is open, the change is skipped and only the redraw below runs.
void EquipLogic::ShowEquip(std::int32_t eType) {
    ClearData();
    m_eCurShowType = eType;
    if (!IsShow()) {
        if (AllUIDefines* registry = AllUIDefines::Current())
            registry->ChangeTo(eUI_GameMain, eUI_Equip);
    }
    Refresh(true);
}

void EquipLogic::SetCurShowType(std::int32_t eType) {
    ClearData();
    m_eCurShowType = eType;
    Refresh(true);
}

// Unlike a tab change this keeps m_pSelItem, so the chosen item stays while the list beside it
// switches between the two kinds.
void EquipLogic::SetCurEquipUpgradeType(std::int32_t eType) {
    if (eType != m_eCurSuitEquipType) {
        m_eCurSuitEquipType = eType;
        RefreshSuitEquipList(true);
        RefeashUpgrade(m_pSelItem);
    }
    // Runs even when the type is unchanged: touching the toggle that is already on must leave it
    // on and the other one off.
    RefeshEquipUpgradeShow();
}

// Panels are switched first, then only the current tab's contents are filled. A type outside the
// five cases fills nothing, and RefreshShow hides all the tab panels.
void EquipLogic::Refresh(bool bReset) {
    RefreshShow();
    switch (m_eCurShowType) {
        case eType_Make: RefreshMakeInfo(bReset); break;
        case eType_QiangHua: RefreshQiangHuaInfo(bReset); break;
        case eType_LevelUp: RefreshLevelUpInfo(bReset); break;
        case eType_Upgrade: RefreshUpgradeInfo(bReset); break;
        case eType_Tool: RefreshToolInfo(); break;
        default: break;
    }
}

// The list goes first: m_nMakeItemID is read only after it, so a choice made while listing reaches
// the detail pane.
void EquipLogic::RefreshMakeInfo(bool bReset) {
    RefreshMakeEquipList(bReset);
    RefeashEquipMake(m_nMakeItemID, false);
}

void EquipLogic::RefreshQiangHuaInfo(bool bReset) { RefreshQHEquipList(bReset); }

void EquipLogic::RefreshLevelUpInfo(bool bReset) { RefreshLvUpEquipList(bReset); }

// As in the making tab, m_pSelItem is read after the list is rebuilt, so the detail follows any
// change made there.
void EquipLogic::RefreshUpgradeInfo(bool bReset) {
    RefreshSuitEquipList(bReset);
    RefeashUpgrade(m_pSelItem);
}

// Some panels serve several tabs, so each is tested against every type that uses it. For
// eType_LevelUp the equipment list, the shared detail panel, the item's info and the level-up
// panel are on and the other panels are off. A new tab must be added to each shared test it needs.
void EquipLogic::RefreshShow() {
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return;
    const std::int32_t T = m_eCurShowType;
    EquipSetToggle(ui->GetButton_OpeHeChengObject(), T == eType_Make);
    SetShown(ui->GetEquipMakeInfoObject(), T == eType_Make);
    SetShown(ui->GetEquipListInfoObject(), T == eType_Make || T == eType_QiangHua || T == eType_LevelUp);
    EquipSetToggle(ui->GetButton_OpeIntensifyObject(), T == eType_QiangHua);
    SetShown(ui->GetQiangHuaCommonObject(), T == eType_QiangHua);
    SetShown(ui->GetEquipQiangHuaInfoObject(), T == eType_QiangHua || T == eType_LevelUp || T == eType_Upgrade);
    SetShown(NodeOf(ui->GetItemEquipInfoObject()), T == eType_QiangHua || T == eType_LevelUp);
    EquipSetToggle(ui->GetButton_OpeLevelUpObject(), T == eType_LevelUp);
    SetShown(ui->GetLevelUpCommonObject(), T == eType_LevelUp);
    RefeshEquipUpgradeShow();
    EquipSetToggle(ui->GetButton_OpeUpgradeObject(), T == eType_Upgrade);
    SetShown(ui->GetUpgradeCommonObject(), T == eType_Upgrade);
    SetShown(ui->GetEquipUpgradeInfoObject(), T == eType_Upgrade);
    EquipSetToggle(ui->GetButton_OpeToolObject(), T == eType_Tool);
    SetShown(ui->GetZaoTaiInfoObject(), T == eType_Tool);
}

void EquipLogic::RefeshEquipUpgradeShow() {
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return;
    if (auto* toggle = ui->GetToggle_UpgradeEquipObject()) toggle->Set(m_eCurSuitEquipType == eType_UpgradeEquip, false);
    if (auto* toggle = ui->GetToggle_MatEquipObject()) toggle->Set(m_eCurSuitEquipType == eType_MatEquip, false);
}

// The control is switched off before it is enabled, so showing the effect while it already runs
// still takes it from off to on.
void EquipLogic::ShowIntensifyEff(bool bShow) {
    EquipUI* ui = GetEquipUI();
    stage::SceneNode* eff = ui ? NodeOf(ui->GetSprite_IntensifyEffObject()) : nullptr;
    if (eff == nullptr) return;
    eff->SetActive(bShow);
    if (auto* ctrl = eff->GetComponent<UIEffectCtrl>()) {
        uicommoncell::SwitchOff(*ctrl);
        if (bShow) ctrl->SetEnabled(true);
    }
}

// ---- the equipment grid

bool EquipLogic::HasGrid() const {
    // ShowEquipList uses the screen, grid and template without testing them, so its callers must
    // check this first.
    EquipUI* ui = GetEquipUI();
    stage::GridLayout* grid = ui ? ui->GetGrid_EquipObject() : nullptr;
    return grid != nullptr && grid->Node() != nullptr && NodeOf(ui->GetEquipInfoObject()) != nullptr;
}

// Gives cell n of a pool, making it only when slot n is missing or its node is gone. Callers raise
// n by one for each cell they get, so n is at most the pool's size and push_back puts the new cell
// at index n. Null means the clone failed; the caller then keeps n for the next item.
stage::SceneNode* EquipLogic::PooledCell(std::vector<stage::NodeRef>& pool, std::size_t n, stage::SceneNode& grid,
                                         stage::SceneNode& tmpl, void (*prepare)(stage::SceneNode&),
                                         void (EquipLogic::*onClick)(stage::SceneNode*)) {
    if (n < pool.size()) {
        if (stage::SceneNode* cell = pool[n].Get()) return cell;
    }
    stage::SceneNode* cell = stage::World::GetInstance().Instantiate(tmpl, &grid);
    if (cell == nullptr) return nullptr;
    // The template is kept hidden, so its clone needs switching on. A reused cell is returned as
    // it is, and the caller activates it.
    cell->SetActive(true);
    prepare(*cell);
    // Done only for a new cell, so a reused one does not get a second handler. The handler reads
    // the cell's current item when touched.
    RegisterButtons({{cell, [this, onClick](stage::SceneNode* o) { (this->*onClick)(o); }}});
    if (n < pool.size()) {
        pool[n] = stage::NodeRef(cell);
    } else {
        pool.push_back(stage::NodeRef(cell));
    }
    return cell;
}

// The component is added only when the clone has not brought one from the template.
stage::SceneNode* EquipLogic::EquipCell(std::size_t n, stage::SceneNode& grid, stage::SceneNode& tmpl) {
    const auto prepare = [](stage::SceneNode& cell) {
        if (cell.GetComponent<EquipInfoCtrl>() == nullptr) cell.AddComponent<EquipInfoCtrl>();
    };
    return PooledCell(m_lstEquipObj, n, grid, tmpl, prepare, &EquipLogic::EquipItemOnButtonClick);
}

stage::SceneNode* EquipLogic::ShowDetailItem(std::shared_ptr<CCharItem> pItem, stage::SceneNode* big) {
    // Stored before the name is refreshed, and taken by value so that passing m_pSelItem itself
    // works. A null item hides the hero name and clears the big cell.
    m_pSelItem = std::move(pItem);
    RefreshHeroName(m_pSelItem.get());
    if (big != nullptr) SetBigItemCell(big, m_pSelItem, false);
    return big;
}

// Fills the pool from its start and hides what is left over. bMakeList picks which row test an
// item must pass; bReset returns the scroll to its start; bClickFirst selects the first cell when
// nothing is selected. The caller must have checked HasGrid.
void EquipLogic::ShowEquipList(const ItemList& lst, bool bMakeList, bool bReset, bool bClickFirst) {
    EquipUI* ui = GetEquipUI();
    stage::GridLayout* grid = ui->GetGrid_EquipObject();
    stage::SceneNode* tmpl = NodeOf(ui->GetEquipInfoObject());
    tmpl->SetActive(false);
    std::size_t n = 0;
    for (const std::shared_ptr<CCharItem>& item : lst) {
        const auto row = item ? uicommoncell::ItemRow(item->m_nItemID) : nullptr;
        if (!row || (bMakeList ? !row->IsEquipment() : !row->IsEquip())) continue;
        stage::SceneNode* cell = EquipCell(n, *grid->Node(), *tmpl);
        if (cell == nullptr) continue;
        // Counted before the component test, so the cell keeps its place and is not hidden by the
        // loop below.
        ++n;
        cell->SetActive(true);
        auto* ctrl = cell->GetComponent<EquipInfoCtrl>();
        if (ctrl == nullptr) continue;
        // The same object is meant, not an equal id: two pieces of one kind are told apart. Null
        // items were skipped above, so an empty selection matches nothing.
        const bool bSel = item == m_pSelItem;
        ctrl->InitData(item, bSel);
        // Clicking the cell again moves the selection to where the item now stands and redraws its
        // details with the current values.
        if (bSel) EquipItemOnButtonClick(cell);
    }
    // With five pooled cells and three items, cells 3 and 4 are switched off and kept for a longer
    // list. This must come before the test of the first cell below, which takes a hidden first
    // cell to mean an empty list.
    for (std::size_t i = n; i < m_lstEquipObj.size(); ++i) {
        if (stage::SceneNode* cell = m_lstEquipObj[i].Get()) cell->SetActive(false);
    }
    if (bClickFirst && m_pEquipSelCtrl.Get() == nullptr && !m_lstEquipObj.empty()) {
        stage::SceneNode* first = m_lstEquipObj.front().Get();
        if (first != nullptr && first->ActiveSelf()) {
            // The click fills the detail pane as a touch would. With an empty list the branches
            // below pass null instead, so the pane does not keep the last item.
            EquipItemOnButtonClick(first);
        } else if (m_eCurShowType == eType_LevelUp) {
            RefeashLevelUp(nullptr);
        } else if (m_eCurShowType == eType_QiangHua) {
            RefeashQiangHua(nullptr);
        }
    }
    // Placed after all cells have their final active state.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

namespace {

// The items worn by the roster's heroes in the fight state, then the normal
// state (only suit pieces with bOnlySuit); each is entered in the map with
// its wearer.
EquipLogic::ItemList HeroAllEquip(EquipLogic::WearerMap& wearers, bool bOnlySuit) {
    EquipLogic::ItemList out;
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    // Both lists are read through the same tests, and a state without a list is skipped.
    for (const std::int32_t eState : {eHS_Fight, eHS_Normal}) {
        const GameHeroMgr::HeroList* heroes = roster.GetHeroListByState(eState);
        if (heroes == nullptr) continue;
        for (const GameHeroMgr::HeroPtr& hero : *heroes) {
            if (!hero) continue;
            for (const std::shared_ptr<CCharItem>& item : hero->GetHeroInfo().m_vecEquip) {
                // Ids 1 to 65,534: an empty slot's number is no item.
                if (!item || item->IsNull() || item->m_nItemID > CCharItem::kNullItemID) continue;
                if (bOnlySuit && item->m_nSuitID <= 0) continue;
                out.push_back(item);
                // Keyed by the item's unique id, so two pieces with the same table id can have
                // different wearers.
                wearers[item->nOnlyInt] = hero->OnlyID();
            }
        }
    }
    return out;
}

// The worn items sorted, then the bag's items sorted.
EquipLogic::ItemList WornThenBag(EquipLogic::WearerMap& wearers, bool bOnlySuit) {
    // Cleared first, or equipment taken off since the last redraw would still name its old wearer.
    wearers.clear();
    EquipLogic::ItemList worn = HeroAllEquip(wearers, bOnlySuit);
    LogicCommon::SortItem(worn);
    EquipLogic::ItemList bag;
    const std::shared_ptr<CMainRole> role = Role();
    if (const CPack* pack = role ? role->GetBag() : nullptr) {
        if (bOnlySuit) {
            // Without a suit list the bag adds nothing, and only worn suit pieces are returned.
            if (auto suits = pack->GetBagSuitList()) bag = std::move(*suits);
        } else {
            bag = pack->GetPackItems();
        }
    }
    LogicCommon::SortItem(bag);
    // The two parts are sorted apart and then joined; one sort over both could mix bag items in
    // among the worn ones.
    worn.insert(worn.end(), bag.begin(), bag.end());
    return worn;
}

}  // namespace

// The argument is built before the call, so m_dicHeroEquip is already filled when ShowEquipList
// clicks a cell and RefreshHeroName looks up the wearer.
void EquipLogic::RefreshQHEquipList(bool bReset) {
    if (!HasGrid()) return;
    ShowEquipList(WornThenBag(m_dicHeroEquip, false), false, bReset, true);
}

void EquipLogic::RefreshLvUpEquipList(bool bReset) {
    if (!HasGrid()) return;
    const ItemList lst = WornThenBag(m_dicHeroEquip, true);
    ShowEquipList(lst, false, bReset, true);
    // Judged by the list before ShowEquipList drops items without a fitting table row.
    SetShown(GetEquipUI()->GetLabel_NoLevelUpMatObject() ? GetEquipUI()->GetLabel_NoLevelUpMatObject()->Node() : nullptr,
             lst.empty());
}

void EquipLogic::EquipItemOnButtonClick(stage::SceneNode* obj) {
    auto* ctrl = obj ? obj->GetComponent<EquipInfoCtrl>() : nullptr;
    if (ctrl == nullptr) return;
    // The old mark goes off before the new one goes on. If the same cell is clicked again, the
    // other order would leave it unmarked.
    if (EquipInfoCtrl* prev = m_pEquipSelCtrl.Get()) prev->SetSelect(false);
    m_pEquipSelCtrl = stage::ComponentRef<EquipInfoCtrl>(ctrl);
    ctrl->SetSelect(true);
    // Moves on to the detail pane of the current tab. For other types only the mark and
    // m_pEquipSelCtrl change.
    switch (m_eCurShowType) {
        case eType_Make: EquipItem_MakeOnButtonClick(obj); break;
        case eType_QiangHua: EquipItem_QiangHuaOnButtonClick(obj); break;
        case eType_LevelUp: EquipItem_LevelUpOnButtonClick(obj); break;
        default: break;
    }
}

void EquipLogic::EquipItem_QiangHuaOnButtonClick(stage::SceneNode* obj) {
    auto* ctrl = obj ? obj->GetComponent<EquipInfoCtrl>() : nullptr;
    RefeashQiangHua(ctrl ? ctrl->GetCharItem() : nullptr);
}

void EquipLogic::EquipItem_LevelUpOnButtonClick(stage::SceneNode* obj) {
    auto* ctrl = obj ? obj->GetComponent<EquipInfoCtrl>() : nullptr;
    RefeashLevelUp(ctrl ? ctrl->GetCharItem() : nullptr);
}

// Answers from the map of the last list built. 0 means not worn, and RefreshHeroName takes it as
// no hero.
std::int64_t EquipLogic::GetHeroIDByEquip(std::int64_t lItemID) const {
    const auto it = m_dicHeroEquip.find(lItemID);
    return it != m_dicHeroEquip.end() ? it->second : 0;
}

// ---- shared detail rules

void EquipLogic::RefreshHeroName(const CCharItem* pItem) {
    EquipUI* ui = GetEquipUI();
    stage::TextLabel* label = ui ? ui->GetLabel_HeroNameObject() : nullptr;
    if (label == nullptr) return;
    // Only an item with a positive unique id can have a wearer. A bag item gives 0 here, so no
    // hero is searched for and the label is hidden.
    const std::int64_t lHeroID = pItem != nullptr && pItem->nOnlyInt > 0 ? GetHeroIDByEquip(pItem->nOnlyInt) : 0;
    const GameHeroMgr::HeroPtr hero = lHeroID > 0 ? GameHeroMgr::GetInstance().FindHero(lHeroID, false) : nullptr;
    if (!hero) {
        SetShown(label->Node(), false);
        return;
    }
    std::string name;
    const std::shared_ptr<CMainRole> role = Role();
    // Heroes 0 and 1 carry the role's own name, escaped because the label reads markup. Without a
    // role or with an empty name, the table name is used.
    if ((hero->ID() == 0 || hero->ID() == 1) && role) name = stage::Markup::Escape(role->Name());
    if (name.empty()) {
        const auto& heroes = CHeroTable::Instance();
        const auto row = heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
        if (!row) {
            SetShown(label->Node(), false);
            return;
        }
        name = row->GetHeroName();
    }
    SetShown(label->Node(), true);
    label->SetText(name);
}

// Draws the large item picture, adding the StoreItemCtrl on first use. With m_bOpenEquipGem set
// that component draws everything, gems included; otherwise the plain icon is drawn and the gem
// part is hidden.
void EquipLogic::SetBigItemCell(stage::SceneNode* obj, const std::shared_ptr<CCharItem>& pItem, bool bNextUpgrade) {
    if (obj == nullptr) return;
    auto* cell = obj->GetComponent<StoreItemCtrl>();
    if (cell == nullptr) cell = obj->AddComponent<StoreItemCtrl>();
    const std::shared_ptr<CMainRole> role = Role();
    if (role && role->m_bOpenEquipGem) {
        if (pItem) {
            cell->InitItemData(pItem, ItemShowType::eType_ShowMax, false, true, false, bNextUpgrade);
        } else {
            cell->ClearItemInfo();
        }
        return;
    }
    if (pItem) {
        UICommon::SetItemBaseIcon(obj, static_cast<std::uint16_t>(pItem->m_nItemID), pItem.get(), false, true, true,
                                  false, false, bNextUpgrade);
    } else {
        UICommon::ClearItemIcon(obj, true, false);
    }
    cell->HideEquipGem();
}

// A null item gives an empty text. Only the three preview flags vary; the other switches are fixed
// here so that the texts compared side by side have the same form.
std::string EquipLogic::GetItemProText(const CCharItem* pItem, bool bNextIntensify, bool bNextSuit, bool bNextUpgrade) {
    if (pItem == nullptr) return {};
    return ItemInfoTipsLogic::GetItemProInfo(*pItem, true, false, false, false, bNextIntensify, false, false, false,
                                             false, nullptr, bNextSuit, bNextUpgrade);
}

// ---- the forge caps

std::int32_t EquipLogic::GetToolLevel() {
    const std::shared_ptr<CMainRole> role = Role();
    const std::int32_t level = role ? role->GetLiveSkillToolLevel(eLiveSkillEx_Type::eType_DiaoZhuo) : 1;
    // Without a role the level is 1, and a level below 1 is raised to 1, so the tool table is not
    // asked for a row under 1.
    return std::max(level, 1);
}

std::shared_ptr<const CLiveSkillToolPair> EquipLogic::GetToolPair() {
    const auto& tools = CLiveSkillToolTable::Instance();
    return tools ? tools->GetLiveSkillToolPair(GetToolLevel()) : nullptr;
}

// 0 also stands for a missing tool row, so a caller can't tell that from a cap of 0.
std::int32_t EquipLogic::GetForgeCap(std::int32_t k) {
    const auto row = GetToolPair();
    return row ? row->GetQualityRate(kEquipForgeTool, k) : 0;
}

// The cap itself is allowed: with a cap of 10, level 10 passes and 11 does not. A missing row
// refuses every level, even 0, which a comparison with GetForgeCap's 0 would let through.
bool EquipLogic::ToolAllows(std::int32_t nLevel, std::int32_t k) {
    const auto row = GetToolPair();
    return row && nLevel <= row->GetQualityRate(kEquipForgeTool, k);
}

// ---- the tool tab

void EquipLogic::RefreshToolInfo() {
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return;
    // The current level and row feed the upper half and the needs; the next level feeds the
    // preview and the button.
    const std::int32_t L = GetToolLevel();
    const auto& tools = CLiveSkillToolTable::Instance();
    const auto row = tools ? tools->GetLiveSkillToolPair(L) : nullptr;
    const std::int32_t nToolType = LogicCommon::GetSkillToolType(kEquipCarving);

    std::string toolName;
    const auto& skills = CLiveSkillTable::Instance();
    if (const auto skill = skills ? skills->GetLiveSkillPairByType(LogicCommon::GetLiveSkillType(kEquipCarving)) : nullptr)
        toolName = skill->m_strToolName;
    SetText(ui->GetLabel_CurLvTitleObject(),
            TableText::Format(eEnumType_CurZaoTaiTitle, LogicCommon::TableString(eEnumType_CurZaoTaiTitle), toolName));
    SetText(ui->GetLabel_CurLvObject(), EquipDecimal(L));

    const std::vector<std::string> lines = row ? row->GetQualityRateDescList(nToolType) : std::vector<std::string>{};
    // All four labels are written each time: with two lines, labels 2 and 3 are blanked and don't
    // keep text from an earlier level.
    for (std::int32_t i = 0; i < 4; ++i)
        SetText(GetDuanZaoDescLabel(i), static_cast<std::size_t>(i) < lines.size() ? lines[static_cast<std::size_t>(i)] : "");

    const std::int32_t N = L + 1;
    // Without the table the maximum is 0, so any level counts as the highest and the button is
    // off. With a maximum of 5, level 4 previews 5; level 5 gives N = 6, shows the maximum text
    // and leaves the preview empty.
    const std::int32_t M = tools ? tools->m_nMaxLevel : 0;
    SetText(ui->GetLabel_NextLvObject(), N > M ? LogicCommon::TableString(eEnumType_MaxLevel) : EquipDecimal(N));
    const auto next = N <= M && tools ? tools->GetLiveSkillToolPair(N) : nullptr;
    // k counts from 1 and the list and labels from 0, hence k - 1. A short list blanks the labels
    // beyond its end.
    for (std::int32_t k = 1; k <= 4; ++k) {
        const std::vector<std::int32_t>* caps = next ? &next->m_lstDuanZaoQualityRate : nullptr;
        const bool has = caps != nullptr && static_cast<std::size_t>(k) <= caps->size();
        SetText(GetNextDuanZaoDescLabel(k - 1), has ? EquipDecimal((*caps)[static_cast<std::size_t>(k - 1)]) : "");
    }

    // The two needs, in the row's order; a widget without an entry is hidden.
    std::int32_t i = 0;
    if (row) {
        // i counts filled widgets, not entries. An entry without an item row takes no place: if
        // the first of three is unknown, the second and third fill the two widgets.
        for (const auto& [nItemID, nCount] : row->GetNeedMaterial(nToolType)) {
            if (i >= 2) break;
            const auto item = uicommoncell::ItemRow(nItemID);
            if (!item) continue;
            const std::shared_ptr<CMainRole> role = Role();
            // Having exactly the needed count is enough; without a role the need counts as not
            // met.
            const bool met = role && role->GetItemCount(nItemID) >= nCount;
            if (stage::TextLabel* label = GetNeedLabel(i)) {
                // Shown again because an earlier redraw with fewer needs may have hidden it.
                SetShown(label->Node(), true);
                label->SetText(itemtipsparts::Colour(met ? CC_Meet_Color : CC_NotMeet_Color) + EquipDecimal(nCount));
            }
            if (stage::ImageSprite* sprite = GetNeedSprite(i)) {
                SetShown(sprite->Node(), true);
                sprite->SetSpriteName(item->m_strIconFile);
            }
            ++i;
        }
    }
    // Goes on from the i reached above: one need hides the second pair, and no row hides both.
    for (; i < 2; ++i) {
        if (stage::TextLabel* label = GetNeedLabel(i)) SetShown(label->Node(), false);
        if (stage::ImageSprite* sprite = GetNeedSprite(i)) SetShown(sprite->Node(), false);
    }
    // Depends on the level alone; the needs only colour the counts and do not switch the button
    // off.
    if (stage::PushButton* button = ui->GetButton_ZaoTaiLevelUpObject()) button->SetEnabledState(N <= M);
}

// ---- widget getters

stage::PushButton* EquipLogic::GetSpeMaterialObj(std::int32_t i) const {
    // As in the getters below, an index outside the widgets gives null, as does an unbound screen,
    // so callers test the result instead of the range.
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return nullptr;
    return i == 0 ? ui->GetMaterialAddItem1Object() : i == 1 ? ui->GetMaterialAddItem2Object() : nullptr;
}

stage::TextLabel* EquipLogic::GetMaterialProObj(std::int32_t i) const {
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return nullptr;
    return i == 0 ? ui->GetLabel_BasePro1Object() : i == 1 ? ui->GetLabel_BasePro2Object() : nullptr;
}

stage::ImageSprite* EquipLogic::GetAddSpeMaterialObj(std::int32_t i) const {
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return nullptr;
    return i == 0 ? ui->GetSprite_AddMaterial1Object() : i == 1 ? ui->GetSprite_AddMaterial2Object() : nullptr;
}

stage::TextLabel* EquipLogic::GetNeedLabel(std::int32_t i) const {
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return nullptr;
    return i == 0 ? ui->GetLabel_Need1Object() : i == 1 ? ui->GetLabel_Need2Object() : nullptr;
}

stage::ImageSprite* EquipLogic::GetNeedSprite(std::int32_t i) const {
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return nullptr;
    return i == 0 ? ui->GetSprite_Need1Object() : i == 1 ? ui->GetSprite_Need2Object() : nullptr;
}

stage::TextLabel* EquipLogic::GetDuanZaoDescLabel(std::int32_t i) const {
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return nullptr;
    // Four labels, indexes 0 to 3, the range the tool tab's loop runs over.
    switch (i) {
        case 0: return ui->GetLabel_CurDesc1Object();
        case 1: return ui->GetLabel_CurDesc2Object();
        case 2: return ui->GetLabel_CurDesc3Object();
        case 3: return ui->GetLabel_CurDesc4Object();
        default: return nullptr;
    }
}

stage::TextLabel* EquipLogic::GetNextDuanZaoDescLabel(std::int32_t i) const {
    EquipUI* ui = GetEquipUI();
    if (ui == nullptr) return nullptr;
    // Indexed from 0 as well; RefreshToolInfo passes k - 1 for its count from 1.
    switch (i) {
        case 0: return ui->GetLabel_NextDesc1Object();
        case 1: return ui->GetLabel_NextDesc2Object();
        case 2: return ui->GetLabel_NextDesc3Object();
        case 3: return ui->GetLabel_NextDesc4Object();
        default: return nullptr;
    }
}

stage::TextLabel* EquipLogic::GetNeedItemLabel(std::int32_t i) const {
    EquipUI* ui = GetEquipUI();
    // There is a single such label, so only index 0 gives one. The index is kept so that it is
    // called like the paired getters.
    return ui != nullptr && i == 0 ? ui->GetLabel_NeedItemObject() : nullptr;
}

stage::ImageSprite* EquipLogic::GetNeedItemSprite(std::int32_t i) const {
    EquipUI* ui = GetEquipUI();
    return ui != nullptr && i == 0 ? ui->GetSprite_NeedItemObject() : nullptr;
}
