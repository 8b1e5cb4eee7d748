/*
 * Draws and drives meridian training for the hero held in HeroData. Widget events enter through
 * OnWidget() and either change the ids in HeroData or send a request through HeroNet, and the
 * drawing methods then read those ids again. Of() must have run before a drawing method can find
 * widgets, since it stores the screen that W() asks. The three Refresh parts work on the same
 * meridian id, so RefreshJingMai() settles that id before it calls them. UpdateEarnings() stands
 * apart: it is static, walks the whole roster and accepts a null screen.
 */
#include "Tervalo/Heroes/HeroDetailJingMaiPage.h"

#include <memory>
#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Heroes/JingMaiCtrls.h"
#include "Tervalo/Heroes/LearnJingMaiLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CHero_JingMaiPair.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CHero_XueWeiPair.h"
#include "TervaloUtil/Tables/CHero_XueWeiTable.h"

namespace {

// The local depth of an effect sprite placed on an acupoint button.
constexpr float kJmEffectDepth = -10.0f;

// Gives null both when the table is not loaded and when it has no such row, so callers need one
// test for either case.
std::shared_ptr<const CHero_JingMaiPair> JmMeridianRow(std::int32_t nID) {
    const auto& table = CHero_JingMaiTable::Instance();
    return table ? table->GetHero_JingMaiPair(nID) : nullptr;
}

std::shared_ptr<const CHero_XueWeiPair> JmAcupointRow(std::int32_t nID) {
    const auto& table = CHero_XueWeiTable::Instance();
    return table ? table->GetHero_XueWeiPair(nID) : nullptr;
}

bool JmHasMeridianRows() {
    const auto& table = CHero_JingMaiTable::Instance();
    return table && table->GetJingMaiMaxCount() > 0;
}

// An empty text shows no tip box at all.
void JmTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

stage::TextLabel* JmLabelOf(stage::SceneNode* node) {
    return node != nullptr ? node->GetComponent<stage::TextLabel>() : nullptr;
}

void JmSetText(stage::SceneNode* node, const std::string& text) {
    if (stage::TextLabel* label = JmLabelOf(node)) label->SetText(text);
}

void JmSetEnabled(stage::SceneNode* node, bool bEnable) {
    auto* button = node != nullptr ? node->GetComponent<stage::PushButton>() : nullptr;
    if (button != nullptr) button->SetEnabledState(bEnable);
}

// The effect sprite onto a button: its world position, local depth -10,
// shown or hidden, its effect stopped and, when shown, started again.
void JmPlaceEffect(stage::SceneNode& eff, const stage::SceneNode& on, bool bShow) {
    // The order matters: copying the world position also overwrites the sprite's depth, so the
    // local z is set to -10 only afterwards. Swapping the two steps would lose the depth.
    eff.GetPlacement().SetWorldPosition(on.GetPlacement().WorldPosition());
    stage::Vector3 local = eff.GetPlacement().LocalPosition();
    local.z = kJmEffectDepth;
    eff.GetPlacement().SetLocalPosition(local);
    eff.SetActive(bShow);
    if (auto* effect = eff.GetComponent<UIEffectCtrl>()) {
        // Switching the effect off first makes a repeated show start it anew instead of leaving a
        // running one as it is.
        effect->SetEnabled(false);
        if (bShow) effect->SetEnabled(true);
    }
}

}  // namespace

// Finds the page on the screen's root or adds it there, so repeated calls give the same component.
// The screen pointer is written on each call, which keeps a page that already existed tied to the
// screen passed in.
HeroDetailJingMaiPage* HeroDetailJingMaiPage::Of(HeroDetailLogic& detail) {
    stage::SceneNode* root = detail.GetRootObj();
    if (root == nullptr) return nullptr;
    HeroDetailJingMaiPage* page = root->GetComponent<HeroDetailJingMaiPage>();
    if (page == nullptr) page = root->AddComponent<HeroDetailJingMaiPage>();
    page->m_pDetail = &detail;
    return page;
}

HeroDetailJingMaiPage* HeroDetailJingMaiPage::Current() {
    HeroDetailLogic* detail = HeroDetailLogic::GetInstance();
    return detail != nullptr ? Of(*detail) : nullptr;
}

// Null before Of() has set the screen as well as for a widget the view lacks; callers must test
// the result.
stage::SceneNode* HeroDetailJingMaiPage::W(const char* name) const {
    return m_pDetail != nullptr ? m_pDetail->Widget(name) : nullptr;
}

// The map control is added by the first RefreshXueWeiList(), so before that drawing this can be
// null even though the map node exists.
JingMaiInfoCtrl* HeroDetailJingMaiPage::MapCtrl() const {
    stage::SceneNode* map = W("JingMaiInfo");
    return map != nullptr ? map->GetComponent<JingMaiInfoCtrl>() : nullptr;
}

// The strings are the handler names built by HeroDetailLogic::BindingTable(), so a widget renamed
// there must be renamed here. Returning false lets OnPageWidget() offer the event to the next
// page.
bool HeroDetailJingMaiPage::OnWidget(std::string_view handler, stage::SceneNode* obj) {
    if (handler == "Button_ChongJiXueWeiOnButtonClick") TrySetCurXueWei();
    else if (handler == "Button_CoverOnButtonClick") TryCover();
    else if (handler == "Button_FinishOnButtonClick") TryAddCurXueWei();
    else if (handler == "Button_NewJingMaiOnButtonClick") Button_NewJingMaiOnButtonClick();
    else if (handler == "Button_AllJingMainOnButtonClick") Button_AllJingMainOnButtonClick();
    else if (handler == "XueWeiBtnOnButtonClick") XueWeiBtnOnButtonClick(obj);
    else return false;
    return true;
}

// ---- drawing

void HeroDetailJingMaiPage::SetCurShowPage(std::int32_t /*nJingMaiIndex*/, bool /*bResetData*/) {
    // Both arguments are ignored: the meridian drawn is the one in HeroData, and no reset takes
    // place.
    if (const std::shared_ptr<CHero> hero = HeroData::GetInstance().m_pHero) RefreshJingMai(*hero, false);
}

void HeroDetailJingMaiPage::RefreshJingMai(CHero& hero, bool bReset) {
    // Must come first, because the three drawing steps below read the shown meridian and acupoint
    // from HeroData.
    if (bReset) HeroData::GetInstance().UpdateCurJingMaiInfo();
    RefreshCurJingMaiInfo(hero);
    RefreshJingMaiList(hero, bReset);
    RefreshXueWeiList(hero);
}

// Two flags pick the step on offer. With a false, the open button and the acupoint's cost show.
// With a true and b false, the cover button and the meridian's cost show. With both true, the
// finish button, the silver label and the countdown show, while the cover button stays visible but
// disabled. A covered meridian hides the whole operation block and shows the complete label
// instead.
void HeroDetailJingMaiPage::RefreshCurJingMaiInfo(CHero& hero) {
    const HeroData& state = HeroData::GetInstance();
    const std::int32_t M = state.m_nShowJingMainID;
    const auto meridian = JmMeridianRow(M);
    if (!meridian) return;
    JmSetText(W("Label_JingMaiName"), meridian->m_strName);
    const auto acupoint = JmAcupointRow(state.m_nShowIDXueWei);
    // Without an acupoint row only the meridian's name has been updated; the other labels and
    // buttons keep what they last showed.
    if (!acupoint) return;
    JmSetText(W("Label_XueWeiName"), acupoint->m_strName);
    JmSetText(W("Label_JingMaiDesc"), acupoint->m_strDesc);
    JmSetText(W("Label_JingMaiProperty"), acupoint->GetProInfo(false));
    JmSetText(W("Label_CoverProperty"), meridian->GetProInfo(false));
    const bool a = state.CheckCover(M);
    const bool b = hero.IsLevelUpXueWei(M);
    const bool bCovered = hero.IsCoverJingMai(M);
    const TableCommon& common = TableCommon::Instance();
    if (stage::SceneNode* n = W("Label_ChongXueNeed")) {
        n->SetActive(!a);
        JmSetText(n, common.GetNeedItemInfo(acupoint.get()));
    }
    if (stage::SceneNode* n = W("Label_CoverNeed")) {
        n->SetActive(a && !b);
        JmSetText(n, common.GetNeedItemInfo(meridian->m_dicNeedItem));
    }
    if (stage::SceneNode* n = W("Label_JingMaiMoney")) {
        n->SetActive(a && b);
        JmSetText(n, std::to_string(hero.GetNeedSilverOfLevelUpXueWei()));
    }
    herocell::Show(W("Label_Complete"), bCovered);
    herocell::Show(W("OpeXueWeiInfo"), !bCovered);
    herocell::Show(W("Label_JingMaiTime"), b);
    herocell::Show(W("Button_ChongJiXueWei"), !a);
    if (stage::SceneNode* n = W("Button_Cover")) {
        n->SetActive(a);
        JmSetEnabled(n, !b);
    }
    if (stage::SceneNode* n = W("Button_Finish")) {
        n->SetActive(a && b);
        JmSetEnabled(n, b);
    }
    stage::SceneNode* learn = W("Button_NewJingMai");
    // The alert is worked out only while the button is active, which skips the search for
    // learnable meridians when nobody can see the result.
    if (learn != nullptr && learn->ActiveSelf())
        UICommon::ShowAlert(learn, !LearnJingMaiLogic::GetCanLearnJingMai(hero).empty());
}

// Cells are pooled by index: cell i shows the i-th held meridian, is made once and is then
// refilled on later calls. For example, with 5 cells and 3 held meridians, cells 0 to 2 are filled
// and cells 3 and 4 are hidden, not destroyed.
void HeroDetailJingMaiPage::RefreshJingMaiList(CHero& hero, bool bReset) {
    HeroDetailUI* ui = m_pDetail != nullptr ? m_pDetail->GetUI() : nullptr;
    stage::GridLayout* grid = ui != nullptr ? ui->GetGrid_JingMaiListObject() : nullptr;
    stage::PushButton* tmpl = ui != nullptr ? ui->GetJingMaiCellObject() : nullptr;
    if (grid == nullptr || tmpl == nullptr || tmpl->Node() == nullptr || grid->Node() == nullptr) return;
    // The template must stay hidden, as it is only the source for the copies; each copy is
    // activated on its own below.
    tmpl->Node()->SetActive(false);
    const std::vector<CCharJingMai>& held = hero.GetHeroInfo().m_lstJingMai;
    const std::int32_t shown = HeroData::GetInstance().m_nShowJingMainID;
    std::int32_t nSelIndex = 0;
    for (std::size_t i = 0; i < held.size(); ++i) {
        stage::SceneNode* cell = i < m_lstJingMaiObj.size() ? m_lstJingMaiObj[i].Get() : nullptr;
        // A null here means either that the slot is new or that its node is gone. The handlers are
        // registered only inside this branch, so a reused cell does not gain a second click
        // handler on each refresh.
        if (cell == nullptr) {
            cell = stage::World::GetInstance().Instantiate(*tmpl->Node(), grid->Node());
            if (cell == nullptr) continue;
            JingMaiCellCtrl* ctrl = cell->GetComponent<JingMaiCellCtrl>();
            if (ctrl == nullptr) ctrl = cell->AddComponent<JingMaiCellCtrl>();
            Logic::RegisterEventClick(cell, cell->GetComponent<EventNotify>());
            UIMessageManager& router = UIMessageManager::GetInstance();
            // The click holds a NodeRef and looks the node up when it fires, so a click for a
            // vanished cell does nothing.
            stage::NodeRef ref(cell);
            router.AddClickNotify(cell, [ref](stage::SceneNode*) {
                if (stage::SceneNode* c = ref.Get())
                    if (auto* cc = c->GetComponent<JingMaiCellCtrl>()) cc->JingMaiBtnOnClick();
            });
            HeroDetailLogic* detail = m_pDetail;
            router.AddPressNotify(cell, [detail](stage::SceneNode* o, bool bDown) { detail->OnBtnPress(o, bDown); });
            if (i < m_lstJingMaiObj.size()) m_lstJingMaiObj[i] = stage::NodeRef(cell);
            else m_lstJingMaiObj.emplace_back(cell);
        }
        cell->SetName(std::to_string(i));
        cell->SetActive(true);
        const bool bSel = held[i].m_nJingMaiID == shown;
        if (bSel) nSelIndex = static_cast<std::int32_t>(i);
        cell->GetComponent<JingMaiCellCtrl>()->UpdateData(held[i].m_nJingMaiID, bSel);
    }
    // Hiding the surplus cells comes before Reposition(), so the grid is laid out with the final
    // set of shown cells.
    for (std::size_t i = held.size(); i < m_lstJingMaiObj.size(); ++i) herocell::Show(m_lstJingMaiObj[i].Get(), false);
    grid->Reposition();
    // Scrolls only on a reset, so an ordinary redraw does not move the list under the player's
    // finger. If no held meridian is the shown one, the index is still 0 and the list goes to its
    // start.
    if (bReset) UICommon::SetScrollViewPos(grid, nSelIndex, ePosType_Width);
}

void HeroDetailJingMaiPage::RegisterXueWeiBtnOnButtonClick(stage::SceneNode* obj) {
    if (obj == nullptr || m_pDetail == nullptr) return;
    Logic::RegisterEventClick(obj, obj->GetComponent<EventNotify>());
    UIMessageManager& router = UIMessageManager::GetInstance();
    // The click looks the page up when it fires rather than capturing this one, and does nothing
    // when no detail screen is registered.
    router.AddClickNotify(obj, [](stage::SceneNode* o) {
        if (HeroDetailJingMaiPage* page = Current()) page->XueWeiBtnOnButtonClick(o);
    });
    HeroDetailLogic* detail = m_pDetail;
    router.AddPressNotify(obj, [detail](stage::SceneNode* o, bool bDown) { detail->OnBtnPress(o, bDown); });
}

// The map control lays out the buttons and lines from the two templates, which are hidden here. It
// gets a callback through which a button is wired to this page's click handler.
void HeroDetailJingMaiPage::RefreshXueWeiList(CHero& hero) {
    const auto meridian = JmMeridianRow(HeroData::GetInstance().m_nShowJingMainID);
    stage::SceneNode* map = W("JingMaiInfo");
    stage::SceneNode* btn = W("XueWeiBtn");
    stage::SceneNode* line = W("Sprite_Line");
    if (!meridian || map == nullptr || btn == nullptr || line == nullptr) return;
    btn->SetActive(false);
    line->SetActive(false);
    JingMaiInfoCtrl* ctrl = map->GetComponent<JingMaiInfoCtrl>();
    if (ctrl == nullptr) ctrl = map->AddComponent<JingMaiInfoCtrl>();
    ctrl->UpdateJingMaiData(*meridian, hero, btn, line,
                            [this](stage::SceneNode* b) { RegisterXueWeiBtnOnButtonClick(b); });
}

// ---- choosing

void HeroDetailJingMaiPage::OnChangeJingMai() {
    if (!JmHasMeridianRows() || !HeroData::GetInstance().m_pHero) return;
    if (HeroDetailJingMaiPage* page = Current()) {
        // The effects are hidden before the redraw, while the map control still lists the buttons
        // they were placed on.
        page->PlayJingMaiEff(false);
        page->SetCurShowPage(0, false);
    }
}

void HeroDetailJingMaiPage::OnChangePage(bool /*bLeft*/) {
    // A swipe redraws the page; the meridian on show stays.
    if (JmHasMeridianRows()) SetCurShowPage(0, false);
}

void HeroDetailJingMaiPage::XueWeiBtnOnButtonClick(stage::SceneNode* obj) {
    const XueWeiBtnCtrl* ctrl = obj != nullptr ? obj->GetComponent<XueWeiBtnCtrl>() : nullptr;
    if (ctrl == nullptr) return;
    const std::int32_t id = ctrl->GetXueWeiID();
    HeroData& state = HeroData::GetInstance();
    // Choosing the acupoint already on show changes nothing and asks for no redraw; an id of 0 or
    // less is not taken as a choice.
    if (id <= 0 || id == state.m_nShowIDXueWei) return;
    state.m_nShowIDXueWei = id;
    // The shown meridian follows the acupoint's own row, so the two ids in HeroData agree when the
    // page is next drawn.
    if (const auto row = JmAcupointRow(id); row && row->m_nJIngMainID != state.m_nShowJingMainID)
        state.m_nShowJingMainID = row->m_nJIngMainID;
    UIUpdate::Instance().NeedUpdateUI(true);
}

// ---- the three steps

void HeroDetailJingMaiPage::TrySetCurXueWei() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    const std::int32_t M = state.m_nShowJingMainID;
    const auto meridian = JmMeridianRow(M);
    if (!hero || !meridian) return;
    // The level is checked before anything is sent; a hero exactly at the needed level passes.
    // With a need of 30, level 29 gets the tip and level 30 goes on.
    if (hero->GetLevel() < meridian->m_nNeedLevel) {
        JmTip(LogicCommon::TableFormat(eEnumType_NeedJingMaiLevel, meridian->m_nNeedLevel,
                              meridian->m_strName));
        return;
    }
    // A learnt acupoint cannot be opened again, so the choice moves to the one the hero can learn
    // next in this meridian. HeroData is changed too, so the page then shows the acupoint the
    // request names.
    if (hero->IsLearnXueWeiByID(state.m_nShowIDXueWei)) state.m_nShowIDXueWei = hero->GetCanLearnXueWeiID(M);
    HeroNet::Instance().ReqTrySetCurXueWei(hero->OnlyID(), state.m_nShowIDXueWei, M);
}

void HeroDetailJingMaiPage::TryCover() {
    HeroData& state = HeroData::GetInstance();
    const std::shared_ptr<CHero> hero = state.m_pHero;
    const std::int32_t M = state.m_nShowJingMainID;
    if (!hero || !JmMeridianRow(M)) return;
    const std::int32_t busy = hero->GetLevelUpXueWeiID();
    // One cover at a time: the running id is looked up among the meridians to name it in the tip.
    // If no row is found, the request is sent all the same.
    if (busy > 0) {
        if (const auto row = JmMeridianRow(busy)) {
            JmTip(LogicCommon::TableFormat(eEnumType_JingMaiCovering, row->m_strName));
            return;
        }
    }
    HeroNet::Instance().ReqCover(hero->OnlyID(), M);
}

void HeroDetailJingMaiPage::TryAddCurXueWei() {
    if (const std::shared_ptr<CHero> hero = HeroData::GetInstance().m_pHero) hero->TryAddXueWei(true);
}

void HeroDetailJingMaiPage::Button_NewJingMaiOnButtonClick() {
    const std::shared_ptr<CHero> hero = HeroData::GetInstance().m_pHero;
    // With something to learn, the choice screen opens and no tip is given; the tip is for the
    // case where nothing can be learnt.
    if (hero && !LearnJingMaiLogic::GetCanLearnJingMai(*hero).empty()) {
        if (LearnJingMaiLogic* learn = LearnJingMaiLogic::GetInstance()) learn->SetVisible(true);
        return;
    }
    JmTip(LogicCommon::TableString(eEnumType_NotNewJingMai));
}

void HeroDetailJingMaiPage::Button_AllJingMainOnButtonClick() { herocell::ShowScreen(eUI_AddjingMainInfo, true); }

// ---- the cover watch

void HeroDetailJingMaiPage::UpdateEarnings(HeroDetailLogic* detail) {
    // The roster pass makes no text: nothing is allocated per hero.
    for (const auto& entry : GameHeroMgr::Instance().Heroes()) {
        CHero* hero = entry.second.get();
        if (hero == nullptr) continue;
        const HeroInfo& info = hero->GetHeroInfo();
        // Both values must be above 0, which passes over heroes without a running cover.
        if (info.m_nCurLevelUpXueWeiID > 0 && info.m_lLevelUpXueWeiTime > 0) hero->IsCoverOver(true);
    }
    // Leaving only here, after the roster pass, keeps covers watched while the screen is hidden or
    // when the caller passes null.
    if (detail == nullptr || !detail->IsShow()) return;
    const std::shared_ptr<CHero> hero = HeroData::GetInstance().m_pHero;
    if (!hero) return;
    std::string strTime;
    hero->CheckTimeOfLevelUpXueWei(strTime, false);
    JmSetText(detail->Widget("Label_JingMaiTime"), strTime);
    if (stage::TextLabel* money = JmLabelOf(detail->Widget("Label_JingMaiMoney"))) {
        const std::int32_t need = hero->GetNeedSilverOfLevelUpXueWei();
        money->SetText(std::to_string(need));
        const std::shared_ptr<CMainRole>& role = GamePlayerMgr::GetInstance().GetMaster();
        const std::int32_t silver = role ? role->GetSliver() : 0;
        // Silver equal to the need counts as enough: with a need of 500, 499 takes the not-met
        // colour and 500 the met colour. Without a main role the silver counts as 0.
        money->SetColour(CColor_Configure::Instance().getColorex(silver < need ? CC_NotMeet_Color : CC_Meet_Color));
    }
}

// ---- effects

stage::SceneNode* HeroDetailJingMaiPage::GetJingMaiEffBg(std::int32_t index) const {
    // The sprites are numbered from 1 and the index from 0: index 0 gives Sprite_JingMaiEff1,
    // index 8 gives Sprite_JingMaiEff9, and index 9 gives null.
    if (index < 0 || index >= static_cast<std::int32_t>(kEffectSprites)) return nullptr;
    const std::string name = "Sprite_JingMaiEff" + std::to_string(index + 1);
    return W(name.c_str());
}

// Pairs the n-th button of the map with the n-th numbered sprite. Buttons past the ninth get no
// effect, and the call does nothing, even for hiding, unless the screen is shown on the meridian
// page.
void HeroDetailJingMaiPage::PlayJingMaiEff(bool bShow) {
    if (m_pDetail == nullptr || !m_pDetail->IsShow() ||
        HeroData::GetInstance().m_eCurShowHeroDetalState != HeroData::eShowType_JingMai)
        return;
    const JingMaiInfoCtrl* map = MapCtrl();
    if (map == nullptr) return;
    const std::vector<stage::SceneNode*> buttons = map->GetXueWeiListObj();
    for (std::size_t i = 0; i < buttons.size() && i < kEffectSprites; ++i)
        if (stage::SceneNode* eff = GetJingMaiEffBg(static_cast<std::int32_t>(i))) JmPlaceEffect(*eff, *buttons[i], bShow);
}

// Uses the single sprite without a number, so just one acupoint can carry this effect at a time; a
// new call moves the sprite.
void HeroDetailJingMaiPage::PlayXueWeiEff(bool bShow, std::int32_t nXueWeiID) {
    const JingMaiInfoCtrl* map = MapCtrl();
    stage::SceneNode* btn = map != nullptr ? map->GetXueWeiObj(nXueWeiID) : nullptr;
    stage::SceneNode* eff = W("Sprite_JingMaiEff");
    if (btn != nullptr && eff != nullptr) JmPlaceEffect(*eff, *btn, bShow);
}
