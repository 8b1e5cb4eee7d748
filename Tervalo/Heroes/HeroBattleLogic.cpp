/*
 * Draws the battle formation screen from the roster's hero records and turns clicks, presses and
 * drags on it into server requests. InitLogic binds the view and builds the position cells; after
 * that, SetVisible(true) rebuilds the formation with Clear and draws it with Refresh. Picking a
 * hero stores it in m_pMoveHero, and a position click or a drop then sends
 * ReqSetHeroFightAndPosIndex. AckSetHeroFight writes the accepted change to the hero records and
 * runs Clear and Refresh again, so the records lead and the cells follow. TryBattle checks the
 * formation and starts the pending speedy fight, the cart fight or the flight to the selected map.
 */
#include "Tervalo/Heroes/HeroBattleLogic.h"

#include <algorithm>
#include <set>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleData.h"
#include "Tervalo/Heroes/HeroBattleNet.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/BoomBirthTipsLogic.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/CartLogic.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Utilites/Defines/CommonDefine.h"

namespace {

GameHeroMgr& Roster() { return GameHeroMgr::Instance(); }

// Null is accepted, so callers can pass a widget straight from a view that may lack it.
void Show(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

void Show(const stage::NodeComponent* c, bool bShow) { Show(NodeOf(c), bShow); }

// The main role's answers, read off the roster as the role reads them.
bool IsMainHero(const CHero& hero) { return hero.IsMainHero(); }

// False without a main hero, and also while the main hero is dead: eHS_Dead heroes keep their
// place in the formation but do not count as fighting here.
bool MainHeroIsFight() {
    const GameHeroMgr::HeroPtr main = Roster().GetMainHero();
    return main && main->State() == eHS_Fight;
}

}  // namespace

// The limit comes from the main hero's level; without a main hero the table is asked for level 0.
std::int32_t HeroBattleLogic::MaxFightHero() {
    const GameHeroMgr::HeroPtr main = Roster().GetMainHero();
    return CommonXML::Instance().GetMaxFightHero(main ? main->GetLevel() : 0);
}

void HeroBattleLogic::ShowTip(std::int32_t nText) { HeroBattleNet::ShowTip(nText); }

// ---- set-up and showing

void HeroBattleLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The redraw call hands over a plain Logic, so the cast is checked and another screen or null
    // is ignored. Both flags are false: a redraw keeps the list order, the scroll position and the
    // remove button as they are.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<HeroBattleLogic*>(logic)) screen->Refresh(false, false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_HeroBattleUI = stage::ComponentRef<HeroBattleUI>(HeroBattleUI::Attach(*root));
    HeroBattleUI* ui = GetUI();
    if (ui == nullptr) return;
    using Handler = void (HeroBattleLogic::*)(stage::SceneNode*);
    // Binds a member handler to this object. The closure holds a plain this pointer, so the
    // registered buttons count on the screen outliving them.
    auto route = [this](Handler h) { return [this, h](stage::SceneNode* o) { (this->*h)(o); }; };
    RegisterButtons({
        {NodeOf(ui->GetButton_CloseObject()), route(&HeroBattleLogic::Button_CloseOnButtonClick),
         PressSlot::OnBtnCloseWindowPress},
        {NodeOf(ui->GetButton_BattleObject()), route(&HeroBattleLogic::Button_BattleOnButtonClick)},
        {NodeOf(ui->GetButton_OKObject()), route(&HeroBattleLogic::Button_OKOnButtonClick)},
        {NodeOf(ui->GetButton_RemoveObject()), route(&HeroBattleLogic::Button_RemoveOnButtonClick)},
        {NodeOf(ui->GetBattle_Item1Object()), route(&HeroBattleLogic::Battle_Item1OnButtonClick)},
        {NodeOf(ui->GetBattle_Item2Object()), route(&HeroBattleLogic::Battle_Item2OnButtonClick)},
        {NodeOf(ui->GetButton_CloseRestoreObject()), route(&HeroBattleLogic::Button_CloseRestoreOnButtonClick)},
        {NodeOf(ui->GetButton_RestoreOKObject()), route(&HeroBattleLogic::Button_RestoreOKOnButtonClick)},
        {NodeOf(ui->GetButton_RestoreCancleObject()), route(&HeroBattleLogic::Button_RestoreCancleOnButtonClick)},
    });
    // This object is the template for the list cells: it stays hidden, and UpdateHeroData copies
    // it once per hero and activates the copy.
    Show(ui->GetHeroHeadInfoObject(), false);
    Show(ui->GetHeroPosObject(), false);
    Show(ui->Getobj_posObject(), false);
    BuildPositions();
    ShowRestoreItem(false);
}

void HeroBattleLogic::BuildPositions() {
    HeroBattleUI* ui = GetUI();
    Show(ui ? ui->Getobj_posNewObject() : nullptr, true);
    // Cleared before the view is checked, so that without a view no references to earlier position
    // nodes remain.
    m_mapHeroPosObj.Clear();
    if (ui == nullptr) return;
    using Getter = stage::PushButton* (HeroBattleUI::*)() const;
    // The array order is the position number: entry 0 is position 1 and entry 8 is position 9,
    // which is how Index(n) reads it.
    static constexpr std::array<Getter, kPositions> kPosButtons{
        &HeroBattleUI::GetHeroPosInfo1Object, &HeroBattleUI::GetHeroPosInfo2Object,
        &HeroBattleUI::GetHeroPosInfo3Object, &HeroBattleUI::GetHeroPosInfo4Object,
        &HeroBattleUI::GetHeroPosInfo5Object, &HeroBattleUI::GetHeroPosInfo6Object,
        &HeroBattleUI::GetHeroPosInfo7Object, &HeroBattleUI::GetHeroPosInfo8Object,
        &HeroBattleUI::GetHeroPosInfo9Object};
    UIMessageManager& router = UIMessageManager::GetInstance();
    for (std::int32_t n = 1; n <= kPositions; ++n) {
        stage::SceneNode* pos = NodeOf((ui->*kPosButtons[Index(n)])());
        if (pos == nullptr) continue;
        // An existing component is reused, so building the positions again does not put a second
        // HeroPosCtrl on the node.
        HeroPosCtrl* cell = pos->GetComponent<HeroPosCtrl>();
        if (cell == nullptr) cell = pos->AddComponent<HeroPosCtrl>();
        cell->Bind();
        RegisterEventClick(pos, pos->GetComponent<EventNotify>());
        // The cell is looked up through its node reference at click time, so the closure keeps no
        // pointer to a component that may be gone by then.
        router.AddClickNotify(pos, [ref = pos->Ref()](stage::SceneNode* o) {
            if (stage::SceneNode* node = ref.Get())
                if (auto* c = node->GetComponent<HeroPosCtrl>()) c->Button_CancelOnClick(o);
        });
        router.AddPressNotify(pos, [this](stage::SceneNode* o, bool down) { OnBtnPress(o, down); });
        router.AddDragEndNotify(pos, [this](stage::SceneNode* src, stage::SceneNode* tar) { OnDropItem(src, tar); });
        if (auto* model = pos->GetComponent<HeroPosExCtrl>()) model->Bind();
        // Keys are the positions 1 to 9. A button the view lacks leaves a gap, so lookups must
        // expect null for a position that is in range.
        m_mapHeroPosObj.Set(static_cast<std::int64_t>(n), pos->Ref());
    }
}

// Hiding stops after the base call, so the picked hero and the selection stay until the next
// showing. On showing, Clear must come before Refresh: it rereads the formation that Refresh then
// draws.
void HeroBattleLogic::SetVisible(bool bShow) {
    GameData::GetInstance().SetMainLight(bShow);
    Logic::SetVisible(bShow);
    if (!bShow) return;
    Clear();
    Refresh(true, true);
    if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance(); money && money->IsShow()) money->SetVisible(false);
}

void HeroBattleLogic::Clear() {
    // The cell is unmarked while m_pMoveHero still holds the id needed to find it; after the reset
    // the mark could not be traced.
    if (m_pMoveHero) SetHeroSelete(m_pMoveHero->OnlyID(), false);
    m_pMoveHero.reset();
    SynHeroPos();
    HideSelHeroPos();
}

void HeroBattleLogic::SynHeroPos() { ReadFormation(m_vBattleHero); }

// Besides filling the array it corrects the records. A fighting hero with PosIndex 3 goes to entry
// 2; one with PosIndex 12 goes nowhere and its record is set to 0. Dead heroes are read second, so
// on a shared position the dead hero replaces the fighting one.
void HeroBattleLogic::ReadFormation(std::array<std::shared_ptr<CHero>, kPositions>& formation) {
    formation.fill(nullptr);
    for (const std::int32_t state : {eHS_Fight, eHS_Dead}) {
        const GameHeroMgr::HeroList* list = Roster().GetHeroListByState(state);
        if (list == nullptr) continue;
        for (const GameHeroMgr::HeroPtr& hero : *list) {
            if (!hero) continue;
            if (IsPos(hero->PosIndex())) {
                formation[Index(hero->PosIndex())] = hero;
            } else {
                hero->PosIndex(0);
            }
        }
    }
}

// Draws what m_vBattleHero already holds and does not reread the roster's formation; a caller that
// changed positions runs Clear or SynHeroPos first. bSort rebuilds the hero list and its order,
// bReset sets the remove button from the picked hero.
void HeroBattleLogic::Refresh(bool bSort, bool bReset) {
    UpdateHeroData(bSort);
    UpdateHeroPos();
    UpdateHeroPosEx();
    RefreshBattleItemInfo();
    RefreshShowBtn(bReset);
    Roster().UpdateFightHero();
}

// ---- the list

stage::SceneNode* HeroBattleLogic::HeadCell(std::int64_t lOnlyID) const {
    const stage::NodeRef* ref = m_mapShowHero.Find(lOnlyID);
    return ref ? ref->Get() : nullptr;
}

void HeroBattleLogic::SetHeroSelete(std::int64_t lOnlyID, bool bSelect) {
    if (stage::SceneNode* cell = HeadCell(lOnlyID))
        if (auto* head = cell->GetComponent<HeroHeadInfoCtrl>()) head->SetSelPicVisable(bSelect);
}

// Matches the list cells to the heroes, reusing a cell whose hero is still listed. With cells for
// 5, 7 and 9 and heroes 7, 9 and 12, cells 7 and 9 are redrawn, 12 gets a new copy of the template
// and 5 is destroyed.
void HeroBattleLogic::UpdateHeroData(bool bSort) {
    HeroBattleUI* ui = GetUI();
    stage::PushButton* templ = ui ? ui->GetHeroHeadInfoObject() : nullptr;
    if (templ == nullptr || templ->Node() == nullptr) return;
    stage::GridLayout* grid = ui->GetGrid_HeroHeadInfoObject();
    // Without bSort the stored list is used as it stands, so a hero who joined the roster since
    // then appears only after a sorted refresh.
    if (bSort) {
        m_lstAllHeroList.clear();
        // Each state is sorted on its own, which keeps fighting heroes first, dead ones next and
        // the rest last, whatever order SortHero gives inside a group.
        for (const std::int32_t state : {eHS_Fight, eHS_Dead, eHS_Normal}) {
            const GameHeroMgr::HeroList* list = Roster().GetHeroListByState(state);
            if (list == nullptr) continue;
            HeroLogicCommon::HeroList group(list->begin(), list->end());
            HeroLogicCommon::SortHero(group);
            m_lstAllHeroList.insert(m_lstAllHeroList.end(), group.begin(), group.end());
        }
        // The loops below and ResetShowHeroInfo read each entry without a null check, so empty
        // pointers must leave the list here.
        std::erase(m_lstAllHeroList, nullptr);
    }
    if (m_lstAllHeroList.empty()) {
        ClearAllHero();
    } else if (grid != nullptr && grid->Node() != nullptr) {
        // Starts with every shown id; each hero found in the list strikes its own out, and what is
        // left belongs to heroes no longer listed.
        std::set<std::int64_t> stale;
        for (const auto& [id, cell] : m_mapShowHero) stale.insert(id);
        UIMessageManager& router = UIMessageManager::GetInstance();
        for (const std::shared_ptr<CHero>& hero : m_lstAllHeroList) {
            const std::int64_t id = hero->OnlyID();
            if (stage::SceneNode* cell = HeadCell(id)) {
                if (auto* head = cell->GetComponent<HeroHeadInfoCtrl>())
                    head->InitBattleHeroData(hero.get(), m_pMoveHero.get(), true);
                stale.erase(id);
                continue;
            }
            stage::SceneNode* cell = stage::World::GetInstance().AddChild(grid->Node(), *templ->Node());
            if (cell == nullptr) continue;
            // The name is the link back from a node to its hero: HeroOf parses it when the cell is
            // dragged onto a position.
            cell->SetName(stage::IntegerToString(id));
            cell->SetActive(true);
            HeroHeadInfoCtrl* head = cell->GetComponent<HeroHeadInfoCtrl>();
            if (head == nullptr) head = cell->AddComponent<HeroHeadInfoCtrl>();
            head->Bind();
            head->InitBattleHeroData(hero.get(), m_pMoveHero.get(), true);
            RegisterEventClick(cell, cell->GetComponent<EventNotify>());
            router.AddClickNotify(cell, [ref = cell->Ref()](stage::SceneNode* o) {
                if (stage::SceneNode* node = ref.Get())
                    if (auto* c = node->GetComponent<HeroHeadInfoCtrl>()) c->Button_HeroHeadInfoOnClick(o);
            });
            router.AddPressNotify(cell, [this](stage::SceneNode* o, bool down) { OnBtnPress(o, down); });
            m_mapShowHero.Set(id, cell->Ref());
        }
        // The map entry is removed after the node is destroyed, because HeadCell finds the node
        // through that entry.
        for (const std::int64_t id : stale) {
            if (stage::SceneNode* cell = HeadCell(id)) stage::World::GetInstance().Destroy(cell);
            m_mapShowHero.Remove(id);
        }
        grid->Reposition();
        ResetShowHeroInfo(m_lstAllHeroList);
        // Skipped for unsorted refreshes, so picking a hero does not throw the player back to the
        // start of the list.
        if (bSort) UICommon::SetScrollViewInitPos(grid->Node(), false);
    }
    // The tips lie one after another in the string table, one per limit: with a limit of 4 the
    // text is 191 + 4 = 195. A limit beyond the run would read an unrelated text.
    if (stage::TextLabel* label = ui->GetLable_MaxFightHeroTipsObject())
        label->SetText(LogicCommon::TableString(eEnumType_MaxFightHeroTips0 + MaxFightHero()));
}

void HeroBattleLogic::ClearAllHero() {
    // The entries are dropped together after the loop, so the map does not change while it is
    // being walked.
    for (const auto& [id, cell] : m_mapShowHero) {
        if (cell) stage::World::GetInstance().Destroy(cell.Get());
    }
    m_mapShowHero.Clear();
}

// Keeps the cells where they are and hands them the heroes in list order. Cells held as 5, 7, 9
// with the list 9, 5, 7 become 9, 5, 7: each is redrawn and renamed. Cells that already match are
// only carried over.
void HeroBattleLogic::ResetShowHeroInfo(const HeroList& list) {
    // Cells and heroes are paired by counting, so with unequal numbers, as when a cell could not
    // be created, the cells stay bound as they are.
    if (list.size() != static_cast<std::size_t>(m_mapShowHero.Count())) return;
    // Built as a second map because old and new ids overlap: writing hero 9 into the old map
    // during the walk would overwrite the entry of a cell not yet visited.
    stage::OrderedMap<std::int64_t, stage::NodeRef> rebound;
    std::size_t k = 0;
    for (const auto& [id, cell] : m_mapShowHero) {
        const std::shared_ptr<CHero>& hero = list[k++];
        const std::int64_t lHero = hero->OnlyID();
        if (id != lHero && cell) {
            if (auto* head = cell->GetComponent<HeroHeadInfoCtrl>())
                head->InitBattleHeroData(hero.get(), m_pMoveHero.get(), true);
            cell->SetName(stage::IntegerToString(lHero));
        }
        rebound.Set(lHero, cell);
    }
    m_mapShowHero = std::move(rebound);
}

// ---- the positions

HeroPosExCtrl* HeroBattleLogic::PosExCtrl(std::int32_t nPos) const {
    // Positions here count from 1, while GetHeroPosObjByIndex counts from 0.
    stage::SceneNode* pos = GetHeroPosObjByIndex(nPos - 1);
    return pos ? pos->GetComponent<HeroPosExCtrl>() : nullptr;
}

void HeroBattleLogic::UpdateHeroPos() {
    for (std::int32_t n = 1; n <= kPositions; ++n) {
        stage::SceneNode* pos = GetHeroPosObjByIndex(n - 1);
        if (auto* cell = pos ? pos->GetComponent<HeroPosCtrl>() : nullptr)
            cell->InitBattleHeroInfo(n, m_vBattleHero[Index(n)].get(), std::string());
    }
}

void HeroBattleLogic::UpdateHeroPosEx() {
    for (std::int32_t n = 1; n <= kPositions; ++n) {
        if (HeroPosExCtrl* cell = PosExCtrl(n)) cell->UpdateData(n, m_vBattleHero[Index(n)]);
    }
}

void HeroBattleLogic::RefreshShowBtn(bool bReset) {
    HeroBattleUI* ui = GetUI();
    if (ui == nullptr) return;
    Show(ui->GetButton_BattleObject(), false);
    Show(ui->GetButton_OKObject(), false);
    // Without bReset the remove button keeps the state SetCurSelHeroPos gave it, which
    // ClickHeroState relies on when it selects a position and then refreshes.
    if (bReset) ShowRemoveOpe(m_pMoveHero.get());
    if (stage::TextLabel* label = ui->GetLable_HeroTipsObject())
        label->SetText(LogicCommon::TableString(eEnumType_HeroMoveTipsMain));
}

// Only a fighting hero other than the main hero can be removed; a dead hero on a position, an
// empty position and null all hide the button.
void HeroBattleLogic::ShowRemoveOpe(const CHero* hero) {
    HeroBattleUI* ui = GetUI();
    Show(ui ? ui->GetButton_RemoveObject() : nullptr,
         hero != nullptr && !IsMainHero(*hero) && hero->State() == eHS_Fight);
}

std::int32_t HeroBattleLogic::PosOf(const stage::SceneNode* node) const {
    if (node == nullptr) return 0;
    for (const auto& [n, ref] : m_mapHeroPosObj) {
        if (ref.Get() == node) return static_cast<std::int32_t>(n);
    }
    return 0;
}

// A list cell is named with its hero's only id: a name that is no number,
// or a node that is not that hero's cell, gives 0.
std::int64_t HeroBattleLogic::HeroOf(const stage::SceneNode* node) const {
    std::int64_t lOnlyID = 0;
    if (node == nullptr || !stage::TryParseInt64(node->Name(), lOnlyID)) return 0;
    return HeadCell(lOnlyID) == node ? lOnlyID : 0;
}

// ---- picking and placing

void HeroBattleLogic::ClickHeroState(std::int64_t lOnlyID, bool bRefeash) {
    GameHeroMgr::HeroPtr hero = Roster().FindHero(lOnlyID, true);
    if (!hero) return;
    // A pick works as a toggle. With hero 12 picked, clicking 12 again unpicks it and ends there,
    // while clicking 15 unpicks 12 and goes on to pick 15. The old pick is dropped before
    // CanAddFight runs, so a refusal leaves nobody picked.
    if (m_pMoveHero) {
        const bool bSame = m_pMoveHero->OnlyID() == lOnlyID;
        SetHeroSelete(m_pMoveHero->OnlyID(), false);
        m_pMoveHero.reset();
        if (bSame) {
            ShowRemoveOpe(nullptr);
            return;
        }
    }
    if (!CanAddFight(lOnlyID)) return;
    m_pMoveHero = hero;
    SetHeroSelete(lOnlyID, true);
    // A hero with PosIndex 0 stands nowhere, so null is passed, which clears the selected position
    // and hides the remove button.
    SetCurSelHeroPos(hero->PosIndex() > 0 ? PosExCtrl(hero->PosIndex()) : nullptr);
    if (bRefeash) Refresh(false, false);
}

// Decides whether a hero may be picked and shows the reason when not. One already fighting passes
// even with a full formation, since moving it takes no further place.
bool HeroBattleLogic::CanAddFight(std::int64_t lOnlyID) {
    const GameHeroMgr::HeroList* fight = Roster().GetHeroListByState(eHS_Fight);
    if (fight == nullptr) return true;
    const GameHeroMgr::HeroPtr hero = Roster().FindHero(lOnlyID, false);
    if (hero && hero->State() == eHS_Fight) return true;
    const std::int32_t m = MaxFightHero();
    const auto c = static_cast<std::int32_t>(fight->size());
    if (c < m) {
        const bool bIsMain = hero && IsMainHero(*hero);
        // The last free place is kept for the main hero. With a limit of 4 and three others
        // fighting, 4 == 3 + 1 holds, so another hero is refused until the main hero has joined;
        // the main hero passes.
        if (m == c + 1 && !MainHeroIsFight() && !bIsMain) {
            ShowTip(eEnumType_MainHeroMustFight);
            return false;
        }
        return true;
    }
    ShowTip(eEnumType_Hero_FightMax);
    return false;
}

void HeroBattleLogic::ClickHeroPos(std::int32_t nIndex) {
    // Reported before the checks, so the click counts for the quest even if it changes nothing in
    // the formation.
    GameQuestMgr::GetInstance().CheckQuest(static_cast<eRequirement_Type>(eType_Battle), 0, 1, false, false, 0);
    if (!IsPos(nIndex)) return;
    if (GameState::GetInstance().GetGameState() == GameState::eProbe) {
        ShowTip(eEnumType_NoCanFightByProbe);
        UpdateHeroPos();
        return;
    }
    std::int64_t lOnlyID = 0;
    bool bCancel = false;
    // Whoever stands on the position comes before the picked hero. With hero 12 on position 4 and
    // 15 picked, the request is to take 12 off; with position 4 empty, it is to place 15 there.
    if (const std::shared_ptr<CHero>& there = m_vBattleHero[Index(nIndex)]) {
        lOnlyID = there->OnlyID();
        bCancel = true;
    } else if (m_pMoveHero) {
        lOnlyID = m_pMoveHero->OnlyID();
    }
    if (lOnlyID > 0) HeroBattleNet::ReqSetHeroFightAndPosIndex(lOnlyID, nIndex, bCancel);
    Refresh(false, false);
}

// Unlike ClickHeroPos, this sends the picked hero to the position even when it is occupied, and
// does not ask to cancel the hero standing there. AckSetHeroFight handles the replacement or the
// exchange that comes back.
void HeroBattleLogic::ClickHeroPosEx(std::int32_t nTargetIndex) {
    GameQuestMgr::GetInstance().CheckQuest(static_cast<eRequirement_Type>(eType_Battle), 0, 1, false, false, 0);
    if (!IsPos(nTargetIndex)) return;
    if (m_pMoveHero) {
        const std::shared_ptr<CHero>& there = m_vBattleHero[Index(nTargetIndex)];
        // A hero from the reserve may not push the main hero out. One already in the formation may
        // still be sent there, because that exchanges places and the main hero keeps fighting.
        if (there && IsMainHero(*there) && m_pMoveHero->State() == eHS_Normal) {
            ShowTip(eEnumType_NoChangeMainRole);
            return;
        }
        if (m_pMoveHero->OnlyID() > 0) HeroBattleNet::ReqSetHeroFightAndPosIndex(m_pMoveHero->OnlyID(), nTargetIndex, false);
    }
    Refresh(false, false);
    // A click with nobody picked acts as a reset: it rereads the formation and drops the selected
    // position.
    if (!m_pMoveHero) Clear();
}

// Sends the request and leaves the view as it is; an empty source, equal positions or a number
// outside 1 to 9 sends nothing.
void HeroBattleLogic::MoveHeroPos(std::int32_t nSource, std::int32_t nTarget) {
    if (nSource == nTarget || !IsPos(nSource) || !IsPos(nTarget)) return;
    if (const std::shared_ptr<CHero>& hero = m_vBattleHero[Index(nSource)]; hero && hero->OnlyID() > 0)
        HeroBattleNet::ReqSetHeroFightAndPosIndex(hero->OnlyID(), nTarget, false);
}

// The target must be a position. The source may be another position, which moves its hero, or a
// list cell, which acts as a pick followed by a position click; other nodes are ignored.
void HeroBattleLogic::OnDropItem(stage::SceneNode* srcObj, stage::SceneNode* desObj) {
    if (srcObj == nullptr || desObj == nullptr) return;
    const std::int32_t nTarget = PosOf(desObj);
    if (nTarget == 0) return;
    if (const std::int32_t nSource = PosOf(srcObj)) {
        MoveHeroPos(nSource, nTarget);
        return;
    }
    if (const std::int64_t lHero = HeroOf(srcObj)) {
        // The false leaves out the refresh, as ClickHeroPos does the redrawing right after.
        ClickHeroState(lHero, false);
        ClickHeroPos(nTarget);
    }
}

void HeroBattleLogic::SetCurSelHeroPos(HeroPosExCtrl* ctrl) {
    // The old cell is switched off before the new one is switched on. In the other order,
    // selecting the same cell again would leave it unmarked.
    if (HeroPosExCtrl* old = m_pCurSelHeroPosCtrl.Get()) old->SetSelect(false);
    m_pCurSelHeroPosCtrl = stage::ComponentRef<HeroPosExCtrl>(ctrl);
    if (ctrl != nullptr) {
        ctrl->SetSelect(true);
        ShowRemoveOpe(ctrl->GetHero().get());
    } else {
        ShowRemoveOpe(nullptr);
    }
}

void HeroBattleLogic::HideSelHeroPos() {
    if (HeroPosExCtrl* old = m_pCurSelHeroPosCtrl.Get()) old->SetSelect(false);
    m_pCurSelHeroPosCtrl = stage::ComponentRef<HeroPosExCtrl>();
    ShowRemoveOpe(nullptr);
}

void HeroBattleLogic::RegisterHeroPosEx(HeroPosExCtrl& cell, stage::SceneNode* widget) {
    UIMessageManager& router = UIMessageManager::GetInstance();
    // The widget and the model background lead to the same cell, so a click on either counts as a
    // click on the position.
    for (stage::SceneNode* obj : {widget, cell.GetSprite_ModelBgObj()}) {
        if (obj == nullptr) continue;
        router.AddClickNotify(obj, [ref = stage::ComponentRef<HeroPosExCtrl>(&cell)](stage::SceneNode* o) {
            if (HeroPosExCtrl* c = ref.Get()) c->Button_HeroPosOnClick(o);
        });
        router.AddPressNotify(obj, [this](stage::SceneNode* o, bool down) { OnBtnPress(o, down); });
    }
}

// The ids tell the kinds of change apart. With bNewAdd, lFightOnlyID enters at nIndex and replaces
// lCancleOnlyID if given. Otherwise, no lFightOnlyID means lCancleOnlyID leaves, lFightOnlyID
// alone moves to nIndex, and both ids exchange places.
void HeroBattleLogic::AckSetHeroFight(std::int64_t lFightOnlyID, std::int64_t lCancleOnlyID, std::int32_t nIndex,
                                      bool bNewAdd) {
    if (!IsPos(nIndex)) return;
    const std::size_t i = Index(nIndex);
    GameHeroMgr& roster = Roster();
    if (bNewAdd) {
        // The leaving hero goes first: its branch empties the slot, which would wipe out the new
        // hero if it ran second.
        if (lCancleOnlyID > 0) {
            if (GameHeroMgr::HeroPtr cancel = roster.FindHero(lCancleOnlyID, true)) {
                cancel->State(eHS_Normal);
                cancel->PosIndex(0);
                m_vBattleHero[i].reset();
                cancel->Update();
            }
        }
        if (GameHeroMgr::HeroPtr fight = roster.FindHero(lFightOnlyID, true)) {
            fight->State(eHS_Fight);
            fight->PosIndex(nIndex);
            m_vBattleHero[i] = fight;
            const std::string name = HeroLogicCommon::GetHeroColorName(fight->ID(), fight->GetQuality());
            std::string text;
            // The formation is already changed at this point, so a text that fails to format costs
            // only the tip.
            if (stage::TryFormat(text, LogicCommon::TableString(eEnumType_HeroBattleName), name) && !text.empty())
                LogicCommon::ShowTips(text);
        }
    } else if (lFightOnlyID < 1) {
        if (GameHeroMgr::HeroPtr cancel = roster.FindHero(lCancleOnlyID, true)) {
            cancel->State(eHS_Normal);
            cancel->PosIndex(0);
            m_vBattleHero[i].reset();
            cancel->Update();
        }
    } else {
        GameHeroMgr::HeroPtr fight = roster.FindHero(lFightOnlyID, true);
        if (!fight) return;
        // The old position is read before line by line changes overwrite it. Hero 12 moving from 2
        // to 5, where 15 stands, gives p = 2: 15 takes 2, then 12 takes 5.
        const std::int32_t p = fight->PosIndex();
        if (lCancleOnlyID < 1) {
            // A hero who should move but has no position means the local records do not fit the
            // reply, so the tip is shown and nothing is changed.
            if (!IsPos(p)) {
                ShowTip(eEnumType_DataError_ReLogin);
                return;
            }
            m_vBattleHero[Index(p)].reset();
        } else if (GameHeroMgr::HeroPtr swapped = roster.FindHero(lCancleOnlyID, true)) {
            if (!IsPos(p)) {
                ShowTip(eEnumType_DataError_ReLogin);
                return;
            }
            swapped->PosIndex(p);
            m_vBattleHero[Index(p)] = swapped;
        }
        // Written after the old slot was emptied or refilled, so a reply naming the position the
        // hero already holds still leaves it in the view.
        fight->PosIndex(nIndex);
        m_vBattleHero[i] = fight;
    }
    // Clear rebuilds m_vBattleHero from the records just changed and drops the pick and the
    // selection. The refresh sorts because a state change moves a hero to another group of the
    // list.
    Clear();
    Refresh(true, true);
    HeroData& heroes = HeroData::GetInstance();
    const std::int64_t lSel = heroes.SelOnlyID();
    if (lSel != 0 && (lSel == lFightOnlyID || lSel == lCancleOnlyID)) heroes.SelOnlyID(0);
}

// ---- the battle

void HeroBattleLogic::SpeedyFight(std::int32_t nDifficulty, std::int32_t nOPIndex, std::int32_t nMonsterID,
                                  LogicCommon::CALLFightOver call, bool bShowWarning,
                                  LogicCommon::CALLCleared cleared) {
    // Recorded before anything starts, because TryBattle and CanBattle ask LogicCommon whether a
    // speedy fight is pending.
    LogicCommon::GetInstance().RecordSpeedyFight(nDifficulty, nOPIndex, nMonsterID, std::move(call),
                                                 std::move(cleared));
    if (!bShowWarning) {
        ReturnBattleCallBack(true);
        return;
    }
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
        box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_UseLasterBattle),
                  [](bool bYes) { ReturnBattleCallBack(bYes); }, eTypeYesNo);
    }
}

void HeroBattleLogic::ReturnBattleCallBack(bool bPressedYes) {
    // The screen is looked up when the answer arrives, so the message box callback carries no
    // pointer to it.
    HeroBattleLogic* formation = GetInstance();
    if (formation == nullptr) return;
    if (bPressedYes) {
        formation->TryBattle();
    } else {
        formation->SetVisible(true);
    }
}

bool HeroBattleLogic::CanBattle() {
    const GameHeroMgr::HeroList* fight = Roster().GetHeroListByState(eHS_Fight);
    if (fight != nullptr && !fight->empty()) return true;
    ShowTip(eEnumType_NeedHero);
    // A speedy fight can start without the formation screen being open, so it is opened here for
    // the player to place heroes.
    if (LogicCommon::GetInstance().IsSpeedFight()) SetVisible(true);
    return false;
}

void HeroBattleLogic::TryBattle() {
    LogicCommon::Instance().Info("zhandou");
    if (CommonDefine::ComCore() && LogicCommon::NotExploreMap) {
        if (BoomBirthTipsLogic* boom = BoomBirthTipsLogic::GetInstance()) boom->DoneBoom();
        return;
    }
    if (!CanBattle()) return;
    if (!MainHeroIsFight()) {
        ShowTip(eEnumType_MainHeroMustFight);
        return;
    }
    LogicCommon& common = LogicCommon::GetInstance();
    // The pending speedy fight is asked for first, then the cart fight; the selected map is used
    // when neither is pending. The close button tests them in the same order.
    if (common.IsSpeedFight()) {
        common.StartSpeedFight();
        return;
    }
    if (CartData::GetInstance().IsCartFight()) {
        CartLogic::ReqStartCartFight();
        return;
    }
    const std::int32_t nMapID = BigMapData::GetInstance().CurSelWorldMapID();
    const std::shared_ptr<const CWorldMapCfgPair> row = worldnet::MapRow(nMapID);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const bool bInCity = role && role->IsInMainCity();
    // The request is held back only when all four hold: the map has a row, the role is in the main
    // city, the map is an explore map and m_bCanCityIn is not set. A map without a row is
    // therefore still requested.
    if (!row || !bInCity || !row->IsExploreMap() || row->m_bCanCityIn) WorldMapNet::ReqFlyToMap(nMapID, true);
}

void HeroBattleLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    LogicCommonNet::IsLock(false);
    BigMapData::GetInstance().CurSelWorldMapID(-1);
    LogicCommon& common = LogicCommon::GetInstance();
    CartData& cart = CartData::GetInstance();
    // The pending fight is dropped along with the screen, since TryBattle reads the same state and
    // would otherwise take that branch next time.
    if (common.IsSpeedFight()) {
        common.ClearSpeedFight();
        SetVisible(false);
    } else if (cart.IsCartFight()) {
        cart.ForgetCartFight();
        SetVisible(false);
    } else {
        HeroBattleData::GetInstance().CloseHeroBattle();
    }
}

void HeroBattleLogic::Button_BattleOnButtonClick(stage::SceneNode* /*obj*/) { TryBattle(); }

void HeroBattleLogic::Button_OKOnButtonClick(stage::SceneNode* /*obj*/) { HeroBattleData::GetInstance().CloseHeroBattle(); }

void HeroBattleLogic::Button_RemoveOnButtonClick(stage::SceneNode* /*obj*/) {
    HeroPosExCtrl* cell = m_pCurSelHeroPosCtrl.Get();
    if (cell == nullptr) return;
    const std::shared_ptr<CHero>& hero = cell->GetHero();
    if (!hero || IsMainHero(*hero) || hero->OnlyID() < 1) return;
    // The selection stays until the reply, when AckSetHeroFight clears it through Clear.
    HeroBattleNet::ReqSetHeroFightAndPosIndex(hero->OnlyID(), cell->GetIndex(), true);
}

// ---- the guide's widgets

stage::SceneNode* HeroBattleLogic::GetCanFightHero(std::int32_t nHeroID) {
    const GameHeroMgr::HeroPtr hero = Roster().GetHeroByHeroID(nHeroID);
    if (!hero) return nullptr;
    // A sorted update comes first so that a hero new to the roster has a cell to return. It also
    // reorders the list and resets its scroll position.
    UpdateHeroData(true);
    return HeadCell(hero->OnlyID());
}

stage::SceneNode* HeroBattleLogic::GetEmptyHeroPos() const {
    // Positions 4 and 6 are not offered, so null can come back while one of them is still empty. A
    // position without a HeroPosExCtrl is passed over too.
    for (const std::int32_t n : {1, 2, 3, 5, 7, 8, 9}) {
        if (m_vBattleHero[Index(n)]) continue;
        if (PosExCtrl(n) != nullptr) return GetHeroPosObjByIndex(n - 1);
    }
    return nullptr;
}

// nIndex counts from 0 and the map keys from 1: index 0 finds position 1. An index out of range
// finds no entry and gives null.
stage::SceneNode* HeroBattleLogic::GetHeroPosObjByIndex(std::int32_t nIndex) const {
    const stage::NodeRef* ref = m_mapHeroPosObj.Find(static_cast<std::int64_t>(nIndex) + 1);
    return ref ? ref->Get() : nullptr;
}

stage::SceneNode* HeroBattleLogic::GetFirstHeroHead() const {
    // The loop ends in its first round: only the first cell is looked at, and if its node is gone
    // the answer is null even when later cells exist.
    for (const auto& [id, cell] : m_mapShowHero) {
        if (stage::SceneNode* node = cell.Get()) {
            auto* head = node->GetComponent<HeroHeadInfoCtrl>();
            return head ? head->GetHeroHeadInfoBtnObj() : node;
        }
        return nullptr;
    }
    return nullptr;
}

stage::SceneNode* HeroBattleLogic::GetButtonBattleObject() const {
    HeroBattleUI* ui = GetUI();
    return ui ? NodeOf(ui->GetButton_BattleObject()) : nullptr;
}

stage::SceneNode* HeroBattleLogic::GetHeroPosBtn(std::int32_t n) const {
    HeroBattleUI* ui = GetUI();
    if (ui == nullptr || !IsPos(n)) return nullptr;
    using Getter = stage::PushButton* (HeroBattleUI::*)() const;
    static constexpr std::array<Getter, kPositions> kSprites{
        &HeroBattleUI::GetSprite_Pos1Object, &HeroBattleUI::GetSprite_Pos2Object, &HeroBattleUI::GetSprite_Pos3Object,
        &HeroBattleUI::GetSprite_Pos4Object, &HeroBattleUI::GetSprite_Pos5Object, &HeroBattleUI::GetSprite_Pos6Object,
        &HeroBattleUI::GetSprite_Pos7Object, &HeroBattleUI::GetSprite_Pos8Object, &HeroBattleUI::GetSprite_Pos9Object};
    return NodeOf((ui->*kSprites[Index(n)])());
}
