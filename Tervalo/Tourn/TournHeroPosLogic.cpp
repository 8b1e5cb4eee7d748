/*
 * Runs the formation screen, where the player picks a hero from the scrolling list and puts it on
 * a place by clicks or by dragging. SynHeroPos copies the formation from TournData into
 * m_vBattleHero, and the Update methods paint from that copy. Clicks and drops do not edit the
 * copy; they send requests through TournNet. m_pMoveHero is the picked hero, and m_mapShowHero and
 * m_mapHeroPosObj tie hero ids and place numbers to their widgets. InitLogic has to run before the
 * screen is shown, since it attaches the UI and builds the places.
 */
#include "Tervalo/Tourn/TournHeroPosLogic.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Tourn/TournNet.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Base of a run of table strings, one for each limit: a limit of 3 heroes shows string 191 + 3 =
// 194.
constexpr std::int32_t eEnumType_MaxFightHeroTips0 = 191;

// The roster's heroes in a state, in its order.
HeroLogicCommon::HeroList HeroesInState(std::int32_t nState) {
    // The list is copied, so the caller can sort it without reordering the roster's own; a null
    // list becomes an empty one.
    const GameHeroMgr::HeroList* list = GameHeroMgr::Instance().GetHeroListByState(nState);
    return list ? HeroLogicCommon::HeroList(list->begin(), list->end()) : HeroLogicCommon::HeroList{};
}

// A hero by only id; the roster logs a missing one.
std::shared_ptr<CHero> FindHero(std::int64_t lOnlyID) { return GameHeroMgr::Instance().FindHero(lOnlyID, true); }

// The widget's cell, attached when missing.
template <class T>
T& CellOf(stage::SceneNode& node) {
    T* cell = node.GetComponent<T>();
    return cell != nullptr ? *cell : *node.AddComponent<T>();
}

}  // namespace

std::int64_t TournHeroPosLogic::OnlyID(const CHero& hero) { return hero.OnlyID(); }

std::int32_t TournHeroPosLogic::MaxFightHero() {
    const std::shared_ptr<CHero> main = GameHeroMgr::Instance().GetMainHero();
    const std::int32_t nLevel = main ? main->GetLevel() : 0;
    // Without a main hero the limit is looked up for level 0. It never drops below 1, so at least
    // one hero can be fielded.
    return std::max(1, CommonXML::Instance().GetMaxFightHero(nLevel));
}

void TournHeroPosLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The callback captures nothing and tests the type of the logic it is handed, so a different
    // screen or a null is ignored. The refresh does not sort, which keeps the list order the
    // player sees.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* screen = dynamic_cast<TournHeroPosLogic*>(logic)) screen->Refresh(false, false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_TournHeroPosUI = stage::ComponentRef<TournHeroPosUI>(TournHeroPosUI::Attach(*root));
    TournHeroPosUI* ui = GetTournHeroPosUI();
    if (ui == nullptr) return;
    RegisterButtons({
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode*) { SetVisible(false); }},
        {NodeOf(ui->GetButton_OKObject()), [](stage::SceneNode*) {}},
        {NodeOf(ui->GetHeroHeadInfoObject()), [](stage::SceneNode*) {}},
    });
    BuildPlaces();
}

void TournHeroPosLogic::BuildPlaces() {
    TournHeroPosUI* ui = GetTournHeroPosUI();
    if (stage::SceneNode* group = ui ? ui->Getobj_posNewObject() : nullptr) group->SetActive(true);
    m_mapHeroPosObj.clear();
    if (ui == nullptr) return;
    using Getter = stage::PushButton* (TournHeroPosUI::*)() const;
    // Entries stand in place order, since the loop below picks the getter by place number;
    // swapping two would swap their places on screen.
    static constexpr std::array<Getter, kPlaces> kPlaceButtons{
        &TournHeroPosUI::GetHeroPosInfo1Object, &TournHeroPosUI::GetHeroPosInfo2Object,
        &TournHeroPosUI::GetHeroPosInfo3Object, &TournHeroPosUI::GetHeroPosInfo4Object,
        &TournHeroPosUI::GetHeroPosInfo5Object, &TournHeroPosUI::GetHeroPosInfo6Object,
        &TournHeroPosUI::GetHeroPosInfo7Object, &TournHeroPosUI::GetHeroPosInfo8Object,
        &TournHeroPosUI::GetHeroPosInfo9Object};
    UIMessageManager& router = UIMessageManager::GetInstance();
    for (std::int32_t p = 1; p <= kPlaces; ++p) {
        stage::SceneNode* place = NodeOf((ui->*kPlaceButtons[Index(p)])());
        // A place without a widget gets no map entry. The later lookups allow for that gap, so the
        // remaining places still work.
        if (place == nullptr) continue;
        RegisterEventClick(place, place->GetComponent<EventNotify>());
        // The place number is captured by value, because p changes with each turn of the loop.
        // Clicks count only in the eGame state.
        router.AddClickNotify(place, [this, p](stage::SceneNode*) {
            if (GameState::GetInstance().GetGameState() == GameState::eGame) ClickHeroPos(p);
        });
        router.AddPressNotify(place, [this](stage::SceneNode* o, bool down) { OnBtnPress(o, down); });
        router.AddDragEndNotify(place, [this](stage::SceneNode* src, stage::SceneNode* tar) { OnDropItem(src, tar); });
        m_mapHeroPosObj[p] = place->Ref();
    }
}

void TournHeroPosLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    // Clear comes first because it drops the old pick and reloads m_vBattleHero; Refresh only
    // paints what it finds there. Hiding the screen leaves both untouched until the next showing.
    Clear();
    Refresh(true, false);
    if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance(); money && money->IsShow()) money->SetVisible(false);
    LogicCommon& common = LogicCommon::Instance();
    TournHeroPosUI* ui = GetTournHeroPosUI();
    if (ui != nullptr && common.IsNeedCheckBtnPos())
        common.UpdatePlatShowPosY(NodeOf(ui->GetButton_CloseObject()), true, false);
}

void TournHeroPosLogic::ShowTourn(bool bOnlySwap) {
    // Set before the screen opens, and also when it is already open, in which case only the mode
    // changes.
    m_bOnlySwapPos = bOnlySwap;
    if (!IsShow()) SetVisible(true);
}

// Repaints the list, the places and the tip from the data already held. It does not read the
// formation from TournData again; that is left to SynHeroPos.
void TournHeroPosLogic::Refresh(bool bSort, bool /*bReset*/) {
    UpdateHeroData(bSort);
    UpdateHeroPos();
    RefreshShowBtn();
}

void TournHeroPosLogic::Clear() {
    if (m_pMoveHero) {
        // The mark is taken off while m_pMoveHero still gives the id needed to find the cell.
        SetHeroSelete(OnlyID(*m_pMoveHero), false);
        m_pMoveHero.reset();
    }
    SynHeroPos();
    HideSelHeroPos();
}

// Rebuilds the copy from nothing, so without a player record every place ends up empty. If two
// slots name the same place, the later one wins.
void TournHeroPosLogic::SynHeroPos() {
    m_vBattleHero.fill(nullptr);
    const auto slots = TournData::Instance().GetFightHeroLst();
    if (!slots) return;
    for (SArenaHeroInfo* slot : *slots) {
        if (!IsPlace(slot->nPosition)) {
            // The slot belongs to TournData's record, so this reset of an invalid place is written
            // back there.
            slot->nPosition = 0;
            continue;
        }
        std::shared_ptr<CHero> hero = FindHero(slot->nOnlyID);
        if (!hero) {
            DebugCustom::LogWarning("tournament formation: no hero " + std::to_string(slot->nOnlyID) + " in the roster");
            continue;
        }
        m_vBattleHero[Index(slot->nPosition)] = std::move(hero);
    }
}

void TournHeroPosLogic::ClickHeroState(std::int64_t lOnlyID, bool bRefresh) {
    std::shared_ptr<CHero> hero = FindHero(lOnlyID);
    if (!hero) return;
    if (m_pMoveHero) {
        // Compared before the pick is dropped, so a second click on the picked hero only unpicks
        // it, while a click on another hero goes on to pick that one.
        const bool bSame = OnlyID(*m_pMoveHero) == lOnlyID;
        SetHeroSelete(OnlyID(*m_pMoveHero), false);
        m_pMoveHero.reset();
        if (bSame) return;
    }
    if (!CanAddFight(lOnlyID)) return;
    m_pMoveHero = hero;
    SetHeroSelete(lOnlyID, true);
    HideSelHeroPos();
    // Places count from 1 and the lookup index from 0: place 3 goes in as 2 and is found under key
    // 3. A slot at place 0 finds no widget, and then nothing is highlighted.
    if (const SArenaHeroInfo* slot = TournData::Instance().GetArenaHeroInfoByOnlyID(lOnlyID))
        SetCurSelHeroPos(GetHeroPosObjByIndex(slot->nPosition - 1));
    if (bRefresh) Refresh(false, false);
}

bool TournHeroPosLogic::CanAddFight(std::int64_t lOnlyID) {
    TournData& data = TournData::Instance();
    const auto list = data.GetFightHeroLst();
    if (!list) return false;
    // A hero already in the formation takes no further place, so neither the limit nor the main
    // hero rule applies to it.
    if (data.GetArenaHeroInfoByOnlyID(lOnlyID) != nullptr) return true;
    const std::int32_t nMax = MaxFightHero();
    const auto nCount = static_cast<std::int32_t>(list->size());
    if (nCount >= nMax) {
        TournNet::ShowTip(eEnumType_Hero_FightMax);
        return false;
    }
    // The last free place is held back for the main hero. With a limit of 3, the first two heroes
    // may be anyone; with two in, a third passes only if the main hero is already there or is the
    // one being added.
    if (nCount < nMax - 1) return true;
    const std::shared_ptr<CHero> main = GameHeroMgr::Instance().GetMainHero();
    const std::int64_t lMainID = main ? OnlyID(*main) : 0;
    if ((lMainID > 0 && data.IsFight(lMainID)) || lOnlyID == lMainID) return true;
    TournNet::ShowTip(eEnumType_MainHeroMustFight);
    return false;
}

void TournHeroPosLogic::ClickHeroPos(std::int32_t nPlace) {
    if (!IsPlace(nPlace)) return;
    if (m_bOnlySwapPos) {
        TournNet::ShowTip(eEnumType_TournTip6);
        // In this mode clicks neither add nor remove a hero. Dragging from place to place still
        // works, because MoveHeroPos does not look at the flag.
        UpdateHeroPos();
        return;
    }
    std::int64_t lOnlyID = 0;
    bool bCancel = false;
    // The occupant is looked at first, so a click on a filled place asks for its removal even
    // while another hero is picked. An empty place takes the picked hero, or just repaints when
    // there is none.
    if (const std::shared_ptr<CHero>& there = m_vBattleHero[Index(nPlace)]) {
        lOnlyID = OnlyID(*there);
        bCancel = true;
    } else {
        if (!m_pMoveHero) {
            Refresh(false, false);
            return;
        }
        lOnlyID = OnlyID(*m_pMoveHero);
    }
    if (lOnlyID >= 1) TournNet::ReqTournSetHeroPos(lOnlyID, nPlace, bCancel);
    Refresh(false, false);
}

// Only the source hero is sent with its new place; nothing is done here about a hero standing on
// the target. An empty source sends nothing.
void TournHeroPosLogic::MoveHeroPos(std::int32_t nSource, std::int32_t nTarget) {
    if (nSource == nTarget || !IsPlace(nSource) || !IsPlace(nTarget)) return;
    if (const std::shared_ptr<CHero>& hero = m_vBattleHero[Index(nSource)])
        TournNet::ReqTournSetHeroPos(OnlyID(*hero), nTarget, false);
}

std::int32_t TournHeroPosLogic::PlaceOf(const stage::SceneNode* node) const {
    for (const auto& [p, ref] : m_mapHeroPosObj) {
        if (node != nullptr && ref.Get() == node) return static_cast<std::int32_t>(p);
    }
    // Places start at 1, so 0 can stand for a node that is no place. OnDropItem relies on this.
    return 0;
}

std::int64_t TournHeroPosLogic::HeroOf(const stage::SceneNode* node) const {
    for (const auto& [id, ref] : m_mapShowHero) {
        if (node != nullptr && ref.Get() == node) return id;
    }
    return 0;
}

void TournHeroPosLogic::OnDropItem(stage::SceneNode* dragged, stage::SceneNode* target) {
    if (!IsShow() || dragged == nullptr || target == nullptr) return;
    const std::int32_t nTarget = PlaceOf(target);
    if (nTarget == 0) return;
    // The dragged node is tried as a place first and then as a list cell. Anything else, or a drop
    // outside the places, has no effect.
    if (const std::int32_t nSource = PlaceOf(dragged)) {
        MoveHeroPos(nSource, nTarget);
        return;
    }
    if (const std::int64_t lHero = HeroOf(dragged)) {
        // The list click's own refresh is skipped, because ClickHeroPos repaints the places right
        // after.
        ClickHeroState(lHero, false);
        ClickHeroPos(nTarget);
    }
}

void TournHeroPosLogic::UpdateHeroPos() {
    for (std::int32_t p = 1; p <= kPlaces; ++p) {
        const auto it = m_mapHeroPosObj.find(p);
        if (it == m_mapHeroPosObj.end() || !it->second) continue;
        // A null hero is passed on for an empty place, so that a hero who has left is painted
        // over.
        CellOf<HeroPosCtrl>(*it->second).InitTournHeroInfo(p, m_vBattleHero[Index(p)].get(), std::string());
    }
}

stage::SceneNode* TournHeroPosLogic::HeadCell(std::int64_t lOnlyID) const {
    const auto it = m_mapShowHero.find(lOnlyID);
    return it != m_mapShowHero.end() ? it->second.Get() : nullptr;
}

void TournHeroPosLogic::UpdateHeroData(bool bSort) {
    TournHeroPosUI* ui = GetTournHeroPosUI();
    stage::PushButton* templ = ui ? ui->GetHeroHeadInfoObject() : nullptr;
    if (templ == nullptr || templ->Node() == nullptr) return;
    templ->Node()->SetActive(false);
    stage::GridLayout* grid = ui->GetGrid_HeroHeadInfoObject();
    if (grid == nullptr || grid->Node() == nullptr) return;
    // Only a sorting call reads the roster again: fighting heroes first, then dead, then normal,
    // each group sorted by itself. Other calls reuse the stored list, so a click does not move
    // heroes about.
    if (bSort) {
        m_lstAllHeroList.clear();
        for (const std::int32_t state : {eHS_Fight, eHS_Dead, eHS_Normal}) {
            HeroLogicCommon::HeroList group = HeroesInState(state);
            HeroLogicCommon::SortHero(group);
            m_lstAllHeroList.insert(m_lstAllHeroList.end(), group.begin(), group.end());
        }
    }
    if (m_lstAllHeroList.empty()) {
        ClearAllHero();
    } else {
        // Starts with the id of every existing cell; each hero still listed strikes its own out.
        // What remains belongs to heroes no longer in the list.
        std::set<std::int64_t> stale;
        for (const auto& [id, cell] : m_mapShowHero) stale.insert(id);
        UIMessageManager& router = UIMessageManager::GetInstance();
        for (const std::shared_ptr<CHero>& hero : m_lstAllHeroList) {
            const std::int64_t id = OnlyID(*hero);
            if (stage::SceneNode* cell = HeadCell(id)) {
                CellOf<HeroHeadInfoCtrl>(*cell).InitTournHeroData(hero.get(), m_pMoveHero.get());
                stale.erase(id);
                continue;
            }
            stage::SceneNode* cell = stage::World::GetInstance().AddChild(grid->Node(), *templ->Node());
            if (cell == nullptr) continue;
            cell->SetName(stage::IntegerToString(id));
            // The copy is made from a template that was hidden above, so it has to be switched on.
            cell->SetActive(true);
            CellOf<HeroHeadInfoCtrl>(*cell).InitTournHeroData(hero.get(), m_pMoveHero.get());
            RegisterEventClick(cell, cell->GetComponent<EventNotify>());
            // The cell's hero is looked up when clicked: ResetShowHeroInfo re-binds cells.
            router.AddClickNotify(cell, [this](stage::SceneNode* o) {
                if (const std::int64_t lHero = HeroOf(o)) ClickHeroState(lHero, true);
            });
            router.AddPressNotify(cell, [this](stage::SceneNode* o, bool down) { OnBtnPress(o, down); });
            m_mapShowHero[id] = cell->Ref();
        }
        // The ids sit in a set of their own, so erasing from m_mapShowHero does not disturb the
        // loop.
        for (const std::int64_t id : stale) {
            if (stage::SceneNode* cell = HeadCell(id)) stage::World::GetInstance().Destroy(cell);
            m_mapShowHero.erase(id);
        }
        grid->Reposition();
        ResetShowHeroInfo(m_lstAllHeroList);
        // Done only for a sorted rebuild, so a refresh after a click leaves the scroll position
        // alone.
        if (bSort) UICommon::SetScrollViewInitPos(grid->Node(), false);
    }
    if (stage::TextLabel* label = ui->GetLable_MaxFightHeroTipsObject())
        label->SetText(LogicCommon::TableString(eEnumType_MaxFightHeroTips0 + MaxFightHero()));
}

void TournHeroPosLogic::ClearAllHero() {
    TournHeroPosUI* ui = GetTournHeroPosUI();
    if (stage::GridLayout* grid = ui ? ui->GetGrid_HeroHeadInfoObject() : nullptr) grid->Reposition();
    for (const auto& [id, cell] : m_mapShowHero) {
        if (cell) stage::World::GetInstance().Destroy(cell.Get());
    }
    m_mapShowHero.clear();
}

void TournHeroPosLogic::ResetShowHeroInfo(const HeroLogicCommon::HeroList& list) {
    // The loop takes one list entry for each cell, so equal sizes keep list[k++] within the list.
    // With unequal sizes the bindings stay as they are.
    if (list.size() == m_mapShowHero.size()) {
        // Collected in a second map, because the ids are the keys and cannot be changed in the map
        // being walked.
        std::map<std::int64_t, stage::NodeRef> rebound;
        std::size_t k = 0;
        for (const auto& [id, cell] : m_mapShowHero) {
            const std::shared_ptr<CHero>& hero = list[k++];
            const std::int64_t lHero = OnlyID(*hero);
            if (id != lHero && cell) {
                CellOf<HeroHeadInfoCtrl>(*cell).InitTournHeroData(hero.get(), m_pMoveHero.get());
                cell->SetName(stage::IntegerToString(lHero));
            }
            rebound[lHero] = cell;
        }
        m_mapShowHero = std::move(rebound);
    }
    RefreshShowBtn();
}

void TournHeroPosLogic::RefreshShowBtn() {
    TournHeroPosUI* ui = GetTournHeroPosUI();
    if (stage::TextLabel* label = ui ? ui->GetLable_HeroTipsObject() : nullptr)
        label->SetText(LogicCommon::TableString(eEnumType_HeroMoveTipsMain));
}

void TournHeroPosLogic::SetHeroSelete(std::int64_t lOnlyID, bool bSelect) {
    // A hero without a cell in the list is passed over, so callers need not check.
    if (stage::SceneNode* cell = HeadCell(lOnlyID)) CellOf<HeroHeadInfoCtrl>(*cell).SetSelPicVisable(bSelect);
}

// Takes an index from 0, while the map's keys are places from 1. An index of -1 looks for key 0,
// which BuildPlaces never makes, and gives null.
stage::SceneNode* TournHeroPosLogic::GetHeroPosObjByIndex(std::int32_t nIndex) const {
    const auto it = m_mapHeroPosObj.find(nIndex + 1);
    return it != m_mapHeroPosObj.end() ? it->second.Get() : nullptr;
}

void TournHeroPosLogic::SetCurSelHeroPos(stage::SceneNode* place) {
    // The old highlight goes first, so at most one place is lit. A null place therefore just
    // clears it.
    HideSelHeroPos();
    if (place == nullptr) return;
    m_pCurSelHeroPos = place->Ref();
    if (auto* model = place->GetComponent<HeroPosExCtrl>()) model->SetSelect(true);
}

void TournHeroPosLogic::HideSelHeroPos() {
    if (stage::SceneNode* place = m_pCurSelHeroPos.Get()) {
        if (auto* model = place->GetComponent<HeroPosExCtrl>()) model->SetSelect(false);
    }
    // The reference is dropped even when its node could not be reached, so no later call works on
    // an outdated place.
    m_pCurSelHeroPos = stage::NodeRef();
}
