/*
 * Builds the roster grid and keeps its cells in step with the player's heroes. Refresh drives it:
 * OrderedHeroes gathers the heroes by state, MakeCell creates what is lacking, cells of departed
 * heroes are destroyed, and ResetShowInfo then pairs cells with list positions. The shared state
 * is m_mapShowHero, from hero only id to cell, together with the selection held in HeroData, which
 * Refresh fills in when none is set. The queries for other screens read that map, so they find a
 * cell only after a Refresh has made one. The worn-equipment walks use the hero manager alone and
 * need no cells.
 */
#include "Tervalo/Heroes/HeroLogic.h"

#include <set>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroAnim.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroInfoCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"

namespace {

GameHeroMgr& RosterMgr() { return GameHeroMgr::Instance(); }

// The listed states, in the order of the grid.
constexpr std::int32_t kRosterOrder[] = {eHS_Fight, eHS_Dead, eHS_Experience, eHS_ExperienceDead, eHS_WaitPickUp,
                                       eHS_Normal};

}  // namespace

// ---- set-up and showing

void HeroLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The callback captures nothing and works on the screen it is handed; the cast skips a Logic
    // of another type. Refresh itself returns early when the UI is not attached.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<HeroLogic*>(logic)) screen->Refresh();
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_HeroUI = stage::ComponentRef<HeroUI>(HeroUI::Attach(*root));
    // The root's animation finishes the roster's closing (HeroAnim.CloseHeroHead).
    if (root->GetComponent<HeroAnim>() == nullptr) root->AddComponent<HeroAnim>();
    if (auto* play = root->GetComponent<stage::PlayAnimationTrigger>())
        play->finishCalls.emplace_back(stage::NodeRef(root), HeroAnim::kCloseHeroHead);
    if (HeroUI* ui = GetUI()) {
        RegisterButtons({{NodeOf(ui->GetButton_CloseObject()),
                          [this](stage::SceneNode* o) { Button_CloseOnClick(o); }, PressSlot::OnBtnCloseWindowPress}});
    }
    if (IsShow()) Logic::SetVisible(false);
}

// Hiding stops after the base call; the rest is for opening. Refresh comes before the detail
// screen is shown, so with a hero in the list a selection already exists by then.
void HeroLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    ShowHeroAnim(true);
    Refresh();
    herocell::ShowScreen(eUI_HeroDetail, true);
    if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance(); money && money->IsShow()) money->SetVisible(false);
    CheckPos();
}

void HeroLogic::ShowHeroAnim(bool bForward) {
    HeroData& data = HeroData::GetInstance();
    // Closing sets only the flag and leaves the detail page type as it was, while opening resets
    // the page to the head and clears the flag.
    if (bForward) data.m_eCurShowHeroDetalType = HeroData::eType_HeroHead;
    data.m_bIsCloseHeroHead = !bForward;
}

void HeroLogic::CheckPos() {
    LogicCommon& common = LogicCommon::GetInstance();
    if (!common.IsNeedCheckBtnPos()) return;
    if (HeroUI* ui = GetUI()) common.UpdatePlatShowPosX(NodeOf(ui->GetButton_CloseObject()), false);
}

void HeroLogic::Button_CloseOnClick(stage::SceneNode* /*obj*/) {
    SetVisible(false);
    LogicCommonNet::IsLock(false);
    // The way back depends on the game state: from eProbe it leads to eUI_MainProbe, otherwise to
    // eUI_GameMain.
    const bool bProbe = GameState::GetInstance().GetGameState() == GameState::eProbe;
    herocell::SwitchScreen(eUI_HeroDetail, bProbe ? eUI_MainProbe : eUI_GameMain);
}

// ---- the grid

HeroLogic::HeroList HeroLogic::OrderedHeroes() {
    HeroList out;
    for (const std::int32_t state : kRosterOrder) {
        const GameHeroMgr::HeroList* list = RosterMgr().GetHeroListByState(state);
        if (list == nullptr) continue;
        // The group is a copy, so sorting leaves the manager's own list in its order. Null entries
        // go before the sort, and Refresh and ResetShowInfo rely on that when they dereference
        // heroes unchecked. Sorting per state keeps the groups apart: two formation heroes and
        // three idle ones give positions 0 and 1, then 2 to 4.
        HeroLogicCommon::HeroList group(list->begin(), list->end());
        std::erase(group, nullptr);
        HeroLogicCommon::SortHero(group);
        out.insert(out.end(), group.begin(), group.end());
    }
    return out;
}

// Null covers three cases: no entry for the id, a reference whose object is gone, and an object
// without the component. Refresh treats them alike and makes a new cell.
HeroInfoCtrl* HeroLogic::Cell(std::int64_t lOnlyID) const {
    const stage::NodeRef* ref = m_mapShowHero.Find(lOnlyID);
    stage::SceneNode* cell = ref ? ref->Get() : nullptr;
    return cell ? cell->GetComponent<HeroInfoCtrl>() : nullptr;
}

stage::SceneNode* HeroLogic::ButtonOf(const stage::NodeRef& cell) {
    HeroInfoCtrl* ctrl = cell ? cell->GetComponent<HeroInfoCtrl>() : nullptr;
    return ctrl ? ctrl->GetHeroInfoBtnObj() : nullptr;
}

stage::SceneNode* HeroLogic::MakeCell(stage::SceneNode& grid, const stage::SceneNode& templ, std::int64_t lOnlyID) {
    stage::SceneNode* cell = stage::World::GetInstance().AddChild(&grid, templ);
    if (cell == nullptr) return nullptr;
    cell->SetName(stage::IntegerToString(lOnlyID));
    // Refresh deactivates the template before copying it, so the copy has to be switched on here.
    cell->SetActive(true);
    HeroInfoCtrl* ctrl = cell->GetComponent<HeroInfoCtrl>();
    if (ctrl == nullptr) ctrl = cell->AddComponent<HeroInfoCtrl>();
    ctrl->Bind();
    if (stage::SceneNode* button = ctrl->GetHeroInfoBtnObj()) {
        RegisterEventClick(button, button->GetComponent<EventNotify>());
        UIMessageManager& router = UIMessageManager::GetInstance();
        // The handler holds a reference to the cell, not a raw pointer, and does nothing once that
        // yields no object. It also captures no hero id: the cell's stored id is read at click
        // time, so the handler stays right after ResetShowInfo gives the cell another hero.
        router.AddClickNotify(button, [ref = cell->Ref()](stage::SceneNode* o) {
            if (stage::SceneNode* node = ref.Get())
                if (auto* c = node->GetComponent<HeroInfoCtrl>()) c->Button_HeroInfoOnClick(o);
        });
        router.AddPressNotify(button, [this](stage::SceneNode* o, bool down) { OnBtnPress(o, down); });
    }
    m_mapShowHero.Set(lOnlyID, cell->Ref());
    return cell;
}

void HeroLogic::Refresh() {
    HeroUI* ui = GetUI();
    if (ui == nullptr) return;
    stage::SceneNode* templ = ui->GetHeroInfoObject();
    if (templ != nullptr) templ->SetActive(false);
    stage::GridLayout* grid = ui->GetGrid_HeroInfoObject();
    if (grid == nullptr || grid->Node() == nullptr) return;
    const HeroList list = OrderedHeroes();
    if (list.empty()) {
        ClearAll();
        return;
    }
    HeroData& data = HeroData::GetInstance();
    std::int64_t lSel = data.SelOnlyID();
    HeroInfoCtrl* chosen = nullptr;
    std::shared_ptr<CHero> chosenHero;
    std::set<std::int64_t> listed;
    for (const std::shared_ptr<CHero>& hero : list) {
        const std::int64_t id = hero->OnlyID();
        listed.insert(id);
        HeroInfoCtrl* ctrl = Cell(id);
        // Without a template no cell can be made; the hero is then skipped but still counts as
        // listed.
        if (ctrl == nullptr && templ != nullptr) {
            if (stage::SceneNode* cell = MakeCell(*grid->Node(), *templ, id)) ctrl = cell->GetComponent<HeroInfoCtrl>();
        }
        if (ctrl == nullptr) continue;
        ctrl->InitHeroData(hero.get(), lSel == id);
        // With no selection the first hero that gets a cell is taken. For heroes 7 and 9 and a
        // selection of 0, cell 7 is first drawn unmarked, then lSel becomes 7, so cell 9 compares
        // against 7 and stays unmarked too.
        if (lSel < 1) {
            lSel = id;
            data.SelOnlyID(id);
            chosen = ctrl;
            chosenHero = hero;
        }
        if (lSel == id) data.CurSelObj(ctrl->GetHeroInfoBtnObj());
    }
    // The default choice is marked and clicked only after the loop, when every listed hero has
    // been through it. Going through the click handler gives the detail screen the same call as a
    // click by the player.
    if (chosen != nullptr) {
        chosen->InitHeroData(chosenHero.get(), true);
        chosen->Button_HeroInfoOnClick(chosen->GetHeroInfoBtnObj());
    }
    // Stale ids are collected first and removed in a second loop, because removing entries while
    // iterating over the map would disturb the iteration.
    std::vector<std::int64_t> stale;
    for (const auto& [id, cell] : m_mapShowHero)
        if (!listed.contains(id)) stale.push_back(id);
    for (const std::int64_t id : stale) {
        if (stage::SceneNode* cell = m_mapShowHero.Get(id).Get()) stage::World::GetInstance().Destroy(cell);
        m_mapShowHero.Remove(id);
    }
    // The layout runs once cells have been both added and removed, so that it covers the final
    // set.
    grid->Reposition();
    UIUpdate::Instance().NowUpdateAlert(true);
    ResetShowInfo(list);
}

void HeroLogic::ResetShowInfo(const HeroList& list) {
    // The loop below indexes the list by cell position, so the counts must match. They differ when
    // a hero got no cell, for instance without a template, and the cells then keep their heroes.
    if (list.size() != static_cast<std::size_t>(m_mapShowHero.Count())) return;
    HeroData& data = HeroData::GetInstance();
    const std::int64_t lSel = data.SelOnlyID();
    // The new pairing goes into a separate map because keys can trade cells. With cells A for 7
    // and B for 9 and the list now 9, 7, the result is 9 to A and 7 to B; writing 9 to A in place
    // would lose B before it was reached.
    stage::OrderedMap<std::int64_t, stage::NodeRef> rebound;
    std::size_t k = 0;
    for (const auto& [id, cell] : m_mapShowHero) {
        const std::shared_ptr<CHero>& hero = list[k++];
        const std::int64_t lHero = hero->OnlyID();
        HeroInfoCtrl* ctrl = cell ? cell->GetComponent<HeroInfoCtrl>() : nullptr;
        // A cell already holding the right hero was drawn by Refresh just before, so only the
        // moved ones are drawn and renamed.
        if (ctrl != nullptr && ctrl->OnlyID() != lHero) {
            // The mark goes with the selected hero, not with the cell.
            ctrl->InitHeroData(hero.get(), lHero == lSel);
            cell->SetName(stage::IntegerToString(lHero));
        }
        rebound.Set(lHero, cell);
    }
    m_mapShowHero = std::move(rebound);
    // The selected hero may now sit in another cell, so the button kept in HeroData is looked up
    // again through the new map.
    if (const stage::NodeRef* sel = m_mapShowHero.Find(lSel)) data.CurSelObj(ButtonOf(*sel));
    UIUpdate::Instance().NowUpdateAlert(true);
}

void HeroLogic::ClearAll() {
    if (HeroUI* ui = GetUI())
        if (stage::GridLayout* grid = ui->GetGrid_HeroInfoObject()) grid->Reposition();
    for (const auto& [id, cell] : m_mapShowHero) {
        if (cell) stage::World::GetInstance().Destroy(cell.Get());
    }
    m_mapShowHero.Clear();
}

// ---- queries of other screens

stage::SceneNode* HeroLogic::GetMainHeroInfoObj() const {
    // Only ids from 1 upwards count as real, the same limit Refresh uses for the selection.
    const GameHeroMgr::HeroPtr main = RosterMgr().GetMainHero();
    if (!main || main->OnlyID() < 1) return nullptr;
    const stage::NodeRef* cell = m_mapShowHero.Find(main->OnlyID());
    return cell ? ButtonOf(*cell) : nullptr;
}

stage::SceneNode* HeroLogic::GetAddPointHeroObj(std::int32_t nPoint) const {
    const GameHeroMgr::HeroList* list = RosterMgr().GetHeroListByState(eHS_Fight);
    if (list == nullptr) return nullptr;
    // The manager's order decides here, not the sorted grid order. For nPoint 5 and heroes with 3,
    // 5 and 8 points the second is taken; if it has no cell in the map, the search goes on to the
    // third.
    for (const GameHeroMgr::HeroPtr& hero : *list) {
        if (!hero || hero->GetAddPoint() < nPoint) continue;
        if (const stage::NodeRef* cell = m_mapShowHero.Find(hero->OnlyID())) return ButtonOf(*cell);
    }
    return nullptr;
}

// This looks at heroes only, not at cells, so it can be true while GetHaveHeroActiveJingMai
// returns null, as before the grid is first filled. Reaching the opening level exactly is enough.
bool HeroLogic::IsHaveHeroActiveJingMai() {
    const std::int32_t nOpenLevel = CommonXML::Instance().m_nJingMaiOpenLevel;
    for (const std::int32_t eState : {eHS_Fight, eHS_Normal}) {
        const GameHeroMgr::HeroList* list = RosterMgr().GetHeroListByState(eState);
        if (list == nullptr) continue;
        for (const GameHeroMgr::HeroPtr& hero : *list)
            if (hero && hero->GetLevel() >= nOpenLevel) return true;
    }
    return false;
}

stage::SceneNode* HeroLogic::GetHaveHeroActiveJingMai() const {
    const std::int32_t nOpenLevel = CommonXML::Instance().m_nJingMaiOpenLevel;
    for (const std::int32_t eState : {eHS_Fight, eHS_Normal}) {
        const GameHeroMgr::HeroList* list = RosterMgr().GetHeroListByState(eState);
        if (list == nullptr) continue;
        for (const GameHeroMgr::HeroPtr& hero : *list) {
            if (!hero || hero->GetLevel() < nOpenLevel) continue;
            // A hero whose cell is missing or destroyed is passed over for the next. The result is
            // the cell object itself, whereas the neighbouring queries return its button.
            if (const stage::NodeRef* cell = m_mapShowHero.Find(hero->OnlyID()); cell && cell->Get()) return cell->Get();
        }
    }
    return nullptr;
}

stage::SceneNode* HeroLogic::GetHeroInfoByIndex(std::int32_t nCurIndex) const {
    if (nCurIndex < 0) return nullptr;
    std::int32_t i = 0;
    // The index is zero-based and counts map entries; one at or past the end falls through to
    // null.
    for (const auto& [id, cell] : m_mapShowHero) {
        if (i++ == nCurIndex) return ButtonOf(cell);
    }
    return nullptr;
}

stage::SceneNode* HeroLogic::GetButton_CloseObject() const {
    HeroUI* ui = GetUI();
    return ui ? NodeOf(ui->GetButton_CloseObject()) : nullptr;
}

// ---- the worn equipment

namespace {

// Each worn piece of the formation heroes, then of the idle ones.
template <class Visit>
void WalkWornEquipment(Visit visit) {
    for (const std::int32_t state : {eHS_Fight, eHS_Normal}) {
        const GameHeroMgr::HeroList* list = RosterMgr().GetHeroListByState(state);
        if (list == nullptr) continue;
        for (const GameHeroMgr::HeroPtr& hero : *list) {
            if (!hero) continue;
            for (std::size_t part = 0; part < HeroInfo::kEquipSlots; ++part) {
                // Empty slots are filtered here, both null pointers and null items, so visitors
                // can take references.
                CCharItem* item = hero->GetEquip(static_cast<std::int32_t>(part));
                if (item != nullptr && !item->IsNull()) visit(*hero, *item);
            }
        }
    }
}

}  // namespace

// The returned pointers refer to the very objects GetEquip hands out, not to copies, so changes
// made through them reach the worn pieces.
HeroLogic::EquipList HeroLogic::GetHeroALLEquip() {
    EquipList out;
    WalkWornEquipment([&](const CHero&, CCharItem& item) { out.push_back(&item); });
    return out;
}

HeroLogic::EquipList HeroLogic::GetHeroALLEquip(EquipWearers& dicHeroEquip, bool bSuitEquip) {
    EquipList out;
    WalkWornEquipment([&](const CHero& hero, CCharItem& item) {
        // A suit id of 0 or less marks a piece outside a suit; when filtered it enters neither the
        // list nor the map.
        if (bSuitEquip && item.m_nSuitID <= 0) return;
        out.push_back(&item);
        dicHeroEquip.Set(item.nOnlyInt, hero.OnlyID());
    });
    return out;
}

HeroLogic::EquipList HeroLogic::GetHeroALLEquip(std::optional<EquipWearers>& dicHeroEquip) {
    // A map passed in keeps its entries, and these win over the walk: if piece 50 is already
    // recorded, its value stays. The value is the hero's ID(), unlike the OnlyID() stored by the
    // overload above, so the two maps are not interchangeable.
    if (!dicHeroEquip) dicHeroEquip.emplace();
    EquipList out;
    WalkWornEquipment([&](const CHero& hero, CCharItem& item) {
        out.push_back(&item);
        if (!dicHeroEquip->ContainsKey(item.nOnlyInt)) dicHeroEquip->Set(item.nOnlyInt, hero.ID());
    });
    return out;
}
