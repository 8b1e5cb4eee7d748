/*
 * Draws the star upgrade page and turns the player's choice of material heroes into one upgrade
 * request. Widget events enter through OnWidget by handler name: a filter toggle stores its state
 * in HeroData and redraws the page with a reset, the confirm button starts the request. A single
 * material goes through OnUpgradeStar(bool), which changes the list of chosen ids and the pending
 * experience together. RefreshStarExp reads that pending sum, so it has to run after a change to
 * it. The item cells at the end use the same HeroData fields, with an item id in place of hero
 * ids.
 */
#include "Tervalo/Heroes/HeroDetailUpgradePage.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"
#include "Tervalo/Heroes/LvUpItemCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CExp_HeroStarPair.h"
#include "TervaloUtil/Tables/CExp_HeroStarTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "Utilites/Core/OutsideValue.h"

namespace {

// The attributes of the page: attack, maximum HP, defence.
constexpr std::int32_t kUpAttack = 3, kUpHPMax = 1, kUpDef = 4;

// Null without the table; callers test the result before they read a field.
std::shared_ptr<const CExp_HeroStarPair> UpStarRow(std::int32_t nQuality, std::int32_t nStar) {
    const auto& table = CExp_HeroStarTable::Instance();
    return table ? table->GetExp_HeroStarPair(nQuality, nStar) : nullptr;
}

// Without the table the maximum is 0, so a hero at star 0 or above counts as fully starred: the
// page shows MAX and hides the confirm button.
std::int32_t UpStarMax(std::int32_t nQuality) {
    const auto& table = CExp_HeroStarTable::Instance();
    return table ? table->GetStarMax(nQuality) : 0;
}

// Without the table the limit is 7, above the six filter qualities, so RefreshMaterial shows no
// material of quality 1 to 6.
std::int32_t UpQualityLimit(std::int32_t nQuality, std::int32_t nStar) {
    const auto& table = CExp_HeroStarTable::Instance();
    return table ? table->GetQualityLimit(nQuality, nStar) : 7;
}

// A missing node or label is skipped, so a layout that lacks one widget still gets the others
// drawn.
void UpText(stage::SceneNode* node, const std::string& text) {
    if (auto* label = node != nullptr ? node->GetComponent<stage::TextLabel>() : nullptr) label->SetText(text);
}

void UpBar(stage::SceneNode* node, float value) {
    if (auto* bar = node != nullptr ? node->GetComponent<stage::ValueSlider>() : nullptr) bar->SetValue(value);
}

void UpTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

// Returned by value: the caller's copy keeps the hero alive through a whole redraw, even if the
// selection in HeroData changes meanwhile.
std::shared_ptr<CHero> UpSelectedHero() { return HeroData::GetInstance().m_pHero; }

}  // namespace

// Finds the page component on the screen's root or adds it, so the page's state lasts from call to
// call. Null without a root.
HeroDetailUpgradePage* HeroDetailUpgradePage::Of(HeroDetailLogic& detail) {
    stage::SceneNode* root = detail.GetRootObj();
    if (root == nullptr) return nullptr;
    HeroDetailUpgradePage* page = root->GetComponent<HeroDetailUpgradePage>();
    if (page == nullptr) page = root->AddComponent<HeroDetailUpgradePage>();
    // Set on each call, because a newly added component starts without its screen and then finds
    // no widgets.
    page->m_pDetail = &detail;
    return page;
}

// Looks the page up afresh, for callbacks that may run after the screen has gone; null in that
// case.
HeroDetailUpgradePage* HeroDetailUpgradePage::Current() {
    HeroDetailLogic* detail = HeroDetailLogic::GetInstance();
    return detail != nullptr ? Of(*detail) : nullptr;
}

// Null without a screen; UpText and UpBar accept that null.
stage::SceneNode* HeroDetailUpgradePage::W(const char* name) const {
    return m_pDetail != nullptr ? m_pDetail->Widget(name) : nullptr;
}

// Takes the quality from the digit right after the prefix: "Button_Quality3" gives '3' - '0' = 3.
// "Button_Quality7" is outside 1 to 6 and falls through to false, as a handler of another page
// does.
bool HeroDetailUpgradePage::OnWidget(std::string_view handler, stage::SceneNode* /*obj*/) {
    constexpr std::string_view kQuality = "Button_Quality";
    if (handler == "Button_HeroUpgradeOKOnButtonClick") {
        Button_HeroUpgradeOKOnButtonClick();
        return true;
    }
    // The size test has to come before the digit is read, since string_view's index operator does
    // no bounds check.
    if (handler.starts_with(kQuality) && handler.size() > kQuality.size()) {
        const char digit = handler[kQuality.size()];
        if (digit >= '1' && digit <= '6') {
            SetSelQuality(digit - '0');
            return true;
        }
    }
    return false;
}

// ---- the quality filters

stage::SceneNode* HeroDetailUpgradePage::GetQualityObj(std::int32_t nQuality) const {
    if (nQuality < 1 || nQuality > kQualities) return nullptr;
    const std::string name = "Button_Quality" + std::to_string(nQuality);
    return W(name.c_str());
}

// Here the toggle is the source and HeroData the copy; RefreshSelQualityObj goes the other way.
// Without a selected hero the filter is stored but nothing is redrawn.
void HeroDetailUpgradePage::SetSelQuality(std::int32_t nQuality) {
    stage::SceneNode* obj = GetQualityObj(nQuality);
    auto* toggle = obj != nullptr ? obj->GetComponent<stage::CheckToggle>() : nullptr;
    if (toggle != nullptr) HeroData::GetInstance().SetSelQuality(nQuality, toggle->Value());
    if (const std::shared_ptr<CHero> hero = UpSelectedHero()) RefreshHeroUpgrade(*hero, true);
}

void HeroDetailUpgradePage::RefreshSelQualityObj() {
    const auto& filters = HeroData::GetInstance().m_dicSelQuality;
    for (std::int32_t q = 1; q <= kQualities; ++q) {
        stage::SceneNode* obj = GetQualityObj(q);
        auto* toggle = obj != nullptr ? obj->GetComponent<stage::CheckToggle>() : nullptr;
        if (toggle == nullptr) continue;
        // A quality without an entry counts as off. find is used rather than operator[], so that
        // drawing never adds entries.
        const auto it = filters.find(q);
        toggle->Set(it != filters.end() && it->second, false);
    }
}

// ---- drawing

void HeroDetailUpgradePage::RefreshHeroUpgrade(CHero& hero, bool bReset) {
    // The reset comes first: RefreshMaterial then rebuilds the candidate list and RefreshStarExp
    // reads the pending sum, so both work on the cleared state.
    if (bReset) {
        HeroData::GetInstance().ClearHeroUpgrade();
        m_pCurSelObj = stage::NodeRef();
    }
    RefreshSelQualityObj();
    RefreshMaterial(bReset);
    if (m_pDetail != nullptr) m_pDetail->RefreshSelectHero(true);
    RefreshStarExp(hero);
    RefreshStarAttr(hero);
    RefreshStar(hero);
}

// Fills one cell per candidate, keyed by its index in the list. Cells are kept between redraws and
// only renamed and refilled; the name is the OnlyID of the hero now shown, which is how
// OnUpgradeStar(bool) finds the cell again.
void HeroDetailUpgradePage::RefreshMaterial(bool bReset) {
    HeroDetailUI* ui = m_pDetail != nullptr ? m_pDetail->GetUI() : nullptr;
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_HeroUpgradeObject() : nullptr;
    stage::SceneNode* tmpl = W("HeroUpgradeInfo");
    if (grid == nullptr || grid->Node() == nullptr || tmpl == nullptr) return;
    // The template is itself a node of the layout, so it stays hidden and each new clone is
    // switched on explicitly.
    tmpl->SetActive(false);
    HeroData& state = HeroData::GetInstance();
    if (bReset) state.CheckUpgradeList();
    const auto& candidates = state.m_lstAllHeroList;
    // With no candidates the cells are left to ClearAllHero, and the grid and scroll position are
    // not touched here.
    if (candidates.empty()) return m_pDetail->ClearAllHero();
    auto& cells = m_pDetail->ShowHeroCells();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::shared_ptr<CHero>& mat = candidates[i];
        const auto key = static_cast<std::int32_t>(i);
        // count is asked first because operator[] alone would add an empty entry. A reference that
        // yields no node leads to a new clone under the same key.
        stage::SceneNode* cell = cells.count(key) != 0 ? cells[key].Get() : nullptr;
        if (cell == nullptr) {
            cell = stage::World::GetInstance().Instantiate(*tmpl, grid->Node());
            if (cell == nullptr) continue;
            cell->SetActive(true);
            HeroHeadInfoCtrl* head = cell->GetComponent<HeroHeadInfoCtrl>();
            if (head == nullptr) head = cell->AddComponent<HeroHeadInfoCtrl>();
            // Registered once, when the cell is made; a reused cell keeps its registration.
            m_pDetail->RegisterHeroHeadBtnOnClick(cell, head->GetHeroHeadInfoBtnObj());
            cells[key] = stage::NodeRef(cell);
        }
        cell->SetName(std::to_string(mat->OnlyID()));
        // A hero of quality 3 whose limit is 4 still gets a cell, but a hidden one. That keeps the
        // cell keys equal to the candidate indexes.
        const bool bShow = mat->GetQuality() >= UpQualityLimit(mat->GetQuality(), mat->GetStarLevel());
        cell->SetActive(bShow);
        if (bShow) cell->GetComponent<HeroHeadInfoCtrl>()->InitHeroData(mat.get());
    }
    // When the list shrinks from 8 to 5, cells 5, 6 and 7 are hidden and kept for a longer list
    // later.
    for (auto& [index, ref] : cells)
        if (index >= static_cast<std::int32_t>(candidates.size())) herocell::Show(ref.Get(), false);
    // Laid out after the loops, when each cell has its final visibility.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

float HeroDetailUpgradePage::UpgradeRatio(std::int32_t nStarExp, std::int64_t nPending, std::int32_t nNeed) {
    // A star row needing less than 1 is damaged: its bar stays empty, as the
    // detail screen's other bars do.
    if (nNeed < 1) return 0.0f;
    // The result is not capped: 30 owned plus 90 pending of 100 gives 1.2, and the confirm button
    // relies on seeing values above 1.
    return static_cast<float>(outside::Add(nStarExp, nPending, "hero star experience")) / static_cast<float>(nNeed);
}

// The need comes from the row of the next star: a hero at star 2 is measured against row 3. With
// 30 owned, 50 pending and 100 needed, the wait bar stands at 0.8, the upgrade bar at 0.3 and the
// label reads "80/100".
void HeroDetailUpgradePage::RefreshStarExp(CHero& hero) {
    const std::int32_t star = hero.GetStarLevel();
    if (star < UpStarMax(hero.GetQuality())) {
        const auto row = UpStarRow(hero.GetQuality(), star + 1);
        // Without the row, the bars, label and button keep what was last drawn.
        if (!row) return;
        const std::int32_t need = row->m_nNeedExp;
        const std::int64_t pending = HeroData::GetInstance().m_nWaitAddValue;
        UpBar(W("Slider_HeroWait"), UpgradeRatio(hero.GetStarExp(), pending, need));
        UpBar(W("Slider_HeroUpgrade"), UpgradeRatio(hero.GetStarExp(), 0, need));
        UpText(W("Label_UpgradeValue"),
               stage::Format("{0}/{1}", outside::Add(hero.GetStarExp(), pending, "hero star experience"), need));
        herocell::Show(W("Button_HeroUpgradeOK"), true);
        return;
    }
    UpBar(W("Slider_HeroWait"), 0.0f);
    UpBar(W("Slider_HeroUpgrade"), 0.0f);
    UpText(W("Label_UpgradeValue"), "MAX");
    herocell::Show(W("Button_HeroUpgradeOK"), false);
}

void HeroDetailUpgradePage::RefreshStarAttr(CHero& hero) {
    const bool bNext = hero.GetStarLevel() < UpStarMax(hero.GetQuality());
    const struct {
        const char* now;
        const char* next;
        std::int32_t attr;
    } lines[] = {{"Label_Star_Attack", "Label_NextStar_Attack", kUpAttack},
                 {"Label_Star_HP", "Label_NextStar_HP", kUpHPMax},
                 {"Label_Star_DF", "Label_NextStar_DF", kUpDef}};
    for (const auto& line : lines) {
        const std::int32_t value = hero.GetAttribute(line.attr);
        UpText(W(line.now), std::to_string(value));
        // At the top star nothing is added, so both columns show the same number. Below it, an
        // attack of 120 with 15 to gain shows 120 and 135.
        const std::int64_t next = bNext ? hero.GetNextStarAddValue(line.attr) : 0;
        // Widened to 64 bits before the addition, so a large attribute cannot overflow the 32-bit
        // type.
        UpText(W(line.next), stage::IntegerToString(std::int64_t{value} + next));
    }
}

void HeroDetailUpgradePage::RefreshStar(CHero& hero) {
    UpText(W("Label_HeroName"), HeroLogicCommon::GetHeroColorName(hero.ID(), hero.GetQuality()));
    if (stage::SceneNode* strip = W("HeroStar")) {
        HeroStarCtrl* stars = strip->GetComponent<HeroStarCtrl>();
        // The strip gets its control on the first draw; later draws reuse it.
        if (stars == nullptr) stars = strip->AddComponent<HeroStarCtrl>();
        stars->UpDateStar(hero);
    }
}

// ---- choosing and confirming

void HeroDetailUpgradePage::OnUpgradeStar(bool bPressYes) {
    // Toggles the hero in m_lSelMatHeroOnlyID: a chosen one is dropped, another one is added. A
    // "no" changes nothing.
    if (!bPressYes || m_pDetail == nullptr) return;
    HeroData& state = HeroData::GetInstance();
    stage::SceneNode* cell = nullptr;
    for (const auto& [index, ref] : m_pDetail->ShowHeroCells()) {
        stage::SceneNode* c = ref.Get();
        std::int64_t id = 0;
        // Hidden cells are skipped because they keep the name of the hero they last showed. The
        // parse has to succeed before id is compared.
        if (c != nullptr && c->ActiveSelf() && stage::TryParseInt64(c->Name(), id) && id == state.m_lSelMatHeroOnlyID) {
            cell = c;
            break;
        }
    }
    if (cell != nullptr) {
        const GameHeroMgr::HeroPtr mat = GameHeroMgr::Instance().FindHero(state.m_lSelMatHeroOnlyID, false);
        // The material's own quality and current star decide what it gives (m_nGetExp), unlike the
        // upgraded hero, who is measured by the row of the next star.
        const auto row = mat ? UpStarRow(mat->GetQuality(), mat->GetStarLevel()) : nullptr;
        if (!row) return;
        auto& chosen = state.m_lstSelectList;
        const auto it = std::find(chosen.begin(), chosen.end(), mat->OnlyID());
        if (it != chosen.end()) {
            // The sum and the list have to change together. With 50 pending, dropping a material
            // worth 20 leaves 30, and taking it again restores 50.
            state.m_nWaitAddValue = outside::Sub(state.m_nWaitAddValue, row->m_nGetExp, "hero star experience chosen");
            chosen.erase(it);
            if (auto* head = cell->GetComponent<HeroHeadInfoCtrl>()) head->SetSelPicVisable(false);
        } else {
            state.m_nWaitAddValue = outside::Add(state.m_nWaitAddValue, row->m_nGetExp, "hero star experience chosen");
            chosen.push_back(mat->OnlyID());
        }
        state.m_nWaitAddValue = std::max<std::int64_t>(0, state.m_nWaitAddValue);
        const std::shared_ptr<CHero> hero = UpSelectedHero();
        if (!hero) return;
        RefreshStarExp(*hero);
    }
    m_pDetail->RefreshSelectHero(false);
    // Cleared even when no cell matched, so the id does not carry over to the next call.
    state.m_lSelMatHeroOnlyID = 0;
}

void HeroDetailUpgradePage::Button_HeroUpgradeOKOnButtonClick() {
    HeroData& state = HeroData::GetInstance();
    // Both are tested, so a choice whose materials add up to 0 experience gets the same tip as an
    // empty one.
    if (state.m_nWaitAddValue < 1 || state.m_lstSelectList.empty()) {
        UpTip(LogicCommon::TableString(eEnumType_NoSelectHero));
        return;
    }
    const std::shared_ptr<CHero> hero = UpSelectedHero();
    if (!hero || hero->GetStarLevel() >= UpStarMax(hero->GetQuality())) return;
    const auto row = UpStarRow(hero->GetQuality(), hero->GetStarLevel() + 1);
    if (!row) return;
    // Only a real surplus asks first: 30 owned plus 70 pending of 100 is exactly 1.0 and is sent
    // at once, while 30 plus 90 gives 1.2 and opens the question.
    if (UpgradeRatio(hero->GetStarExp(), state.m_nWaitAddValue, row->m_nNeedExp) > 1.0f) {
        if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) {
            box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_HeroUpStarExpMax),
                      [](bool bYes) {
                          // The lambda captures no pointer and looks the page up when the answer
                          // comes, so an answer given after the screen has gone is dropped.
                          if (HeroDetailUpgradePage* page = Current()) page->HeroUpgradeCallBack(bYes);
                      },
                      eTypeYesNo);
        }
        return;
    }
    HeroUpgradeCallBack(true);
}

void HeroDetailUpgradePage::HeroUpgradeCallBack(bool bPressYes) {
    if (!bPressYes) return;
    HeroData& state = HeroData::GetInstance();
    // Sends the choice as it stands in HeroData now, which after a question is the moment of the
    // answer. The list is not cleared here.
    HeroNet::Instance().ReqHeroUpgrade(state.SelOnlyID(), state.m_lstSelectList);
}

// ---- the experience-item cells

void HeroDetailUpgradePage::RefreshLvItem() {
    HeroDetailUI* ui = m_pDetail != nullptr ? m_pDetail->GetUI() : nullptr;
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_HeroUpgradeObject() : nullptr;
    stage::SceneNode* tmpl = W("HeroUpgradeInfo");
    const auto& items = CItemTable::Instance();
    if (grid == nullptr || grid->Node() == nullptr || tmpl == nullptr || !items) return;
    tmpl->SetActive(false);
    // The keys here are item ids, whereas RefreshMaterial keys the same map by candidate index.
    auto& cells = m_pDetail->ShowHeroCells();
    for (const auto& [id, row] : items->m_dicAddStarExp) {
        stage::SceneNode* cell = cells.count(id) != 0 ? cells[id].Get() : nullptr;
        if (cell == nullptr) {
            cell = stage::World::GetInstance().Instantiate(*tmpl, grid->Node());
            if (cell == nullptr) continue;
            if (cell->GetComponent<LvUpItemCtrl>() == nullptr) cell->AddComponent<LvUpItemCtrl>();
            Logic::RegisterEventClick(cell, cell->GetComponent<EventNotify>());
            UIMessageManager& router = UIMessageManager::GetInstance();
            // The click handler holds this page and the press handler the screen, both by raw
            // pointer, so both must outlive the registrations.
            router.AddClickNotify(cell, [this](stage::SceneNode* o) { AddExpItemOnButtonClick(o); });
            HeroDetailLogic* detail = m_pDetail;
            router.AddPressNotify(cell, [detail](stage::SceneNode* o, bool bDown) { detail->OnBtnPress(o, bDown); });
            cells[id] = stage::NodeRef(cell);
        }
        cell->SetActive(true);
        cell->SetName(tmpl->Name() + "_" + std::to_string(id));
        cell->GetComponent<LvUpItemCtrl>()->UpdateData(row.get(), id == HeroData::GetInstance().m_nCurSelItemID);
    }
}

void HeroDetailUpgradePage::AddExpItemOnButtonClick(stage::SceneNode* cell) {
    // A second click on the selected cell does nothing, so a click can move the selection but not
    // remove it.
    if (cell == nullptr || cell == m_pCurSelObj.Get()) return;
    if (stage::SceneNode* last = m_pCurSelObj.Get())
        if (auto* ctrl = last->GetComponent<LvUpItemCtrl>()) ctrl->SetSel(false);
    auto* ctrl = cell->GetComponent<LvUpItemCtrl>();
    if (ctrl == nullptr) return;
    m_pCurSelObj = stage::NodeRef(cell);
    ctrl->SetSel(true);
    // Stored before OnUpgradeStar runs, which reads the item id from HeroData.
    HeroData::GetInstance().m_nCurSelItemID = ctrl->GetSelItemID();
    OnUpgradeStar();
}

void HeroDetailUpgradePage::OnUpgradeStar() {
    HeroData& state = HeroData::GetInstance();
    const auto& items = CItemTable::Instance();
    const auto row = items ? items->GetItemPair(state.m_nCurSelItemID) : nullptr;
    if (!row) return;
    // Replaces the choice instead of adding to it: picking an item worth 50 after one worth 20
    // leaves 50 pending, not 70. A negative table value counts as 0.
    state.m_nWaitAddValue = std::max<std::int64_t>(0, row->m_nAddStarExp);
    state.m_lstSelectList = {state.m_nCurSelItemID};
    if (const std::shared_ptr<CHero> hero = UpSelectedHero()) RefreshStarExp(*hero);
}
