/*
 * Fills two sets of position cells, one with the player's own fighters and one with the heroes of
 * the selected cart. InitLogic attaches the view and stores the cells, so it has to run before
 * ShowCartHero can fill them. Each refresh marks the taken positions in the shared m_vHasHero,
 * then EmptyUnmarked blanks the others. Hero data counts positions from 1, the arrays from 0.
 */
#include "Tervalo/World/HeroViewShowLogic.h"

#include <memory>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Records/SCartDataServer.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/CartLogic.h"
#include "Tervalo/World/CartScreenRules.h"

namespace {

// The hero state of the formation's fighters.
constexpr std::int32_t kViewFightState = 1;

// Null for an empty reference as well as for a node without the component, so the refreshes can
// skip a missing cell with one test.
HeroPosCtrl* ViewPosCell(const stage::NodeRef& ref) {
    stage::SceneNode* node = ref.Get();
    return node != nullptr ? node->GetComponent<HeroPosCtrl>() : nullptr;
}

}  // namespace

void HeroViewShowLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_HeroViewShowUI = stage::ComponentRef<HeroViewShowUI>(HeroViewShowUI::Attach(*root));
    const HeroViewShowUI* v = m_HeroViewShowUI.Get();
    if (v == nullptr) return;
    std::vector<ButtonEvent> buttons{
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }}};
    // The position cells are read-only: their clicks do nothing.
    for (std::int32_t i = 0; i < kPositions; ++i) {
        buttons.push_back({GetMyHeroPosObj(i), [](stage::SceneNode*) {}});
        buttons.push_back({GetDstHeroPosObj(i), [](stage::SceneNode*) {}});
    }
    RegisterButtons(buttons);
    InitMyHeroPos();
    InitDstHeroPos();
}

stage::SceneNode* HeroViewShowLogic::GetMyHeroPosObj(std::int32_t nIndex) const {
    const HeroViewShowUI* v = m_HeroViewShowUI.Get();
    if (v == nullptr) return nullptr;
    const stage::PushButton* cells[kPositions] = {
        v->GetMyPosInfo1Object(), v->GetMyPosInfo2Object(), v->GetMyPosInfo3Object(),
        v->GetMyPosInfo4Object(), v->GetMyPosInfo5Object(), v->GetMyPosInfo6Object(),
        v->GetMyPosInfo7Object(), v->GetMyPosInfo8Object(), v->GetMyPosInfo9Object()};
    // The range is tested before the array is read, so an index outside it gives null. Index 0 is
    // MyPosInfo1.
    return nIndex >= 0 && nIndex < kPositions ? WidgetNodes::NodeOf(cells[nIndex]) : nullptr;
}

stage::SceneNode* HeroViewShowLogic::GetDstHeroPosObj(std::int32_t nIndex) const {
    const HeroViewShowUI* v = m_HeroViewShowUI.Get();
    if (v == nullptr) return nullptr;
    const stage::PushButton* cells[kPositions] = {
        v->GetTargetPosInfo1Object(), v->GetTargetPosInfo2Object(), v->GetTargetPosInfo3Object(),
        v->GetTargetPosInfo4Object(), v->GetTargetPosInfo5Object(), v->GetTargetPosInfo6Object(),
        v->GetTargetPosInfo7Object(), v->GetTargetPosInfo8Object(), v->GetTargetPosInfo9Object()};
    return nIndex >= 0 && nIndex < kPositions ? WidgetNodes::NodeOf(cells[nIndex]) : nullptr;
}

// The getter comes in as a pointer to member, so both sides share one loop and differ only in
// their cells and map.
void HeroViewShowLogic::InitHeroPos(PosMap& map, stage::SceneNode* (HeroViewShowLogic::*get)(std::int32_t) const) {
    // Emptied first, so a position whose widget is missing ends up with an empty reference and not
    // one from an earlier call.
    map.fill(stage::NodeRef());
    for (std::int32_t i = 0; i < kPositions; ++i) {
        stage::SceneNode* node = (this->*get)(i);
        if (node == nullptr) continue;
        node->SetActive(true);
        HeroPosCtrl* cell = node->AddComponent<HeroPosCtrl>();
        // The cell is told its position counted from 1, as the heroes' own positions are: index 0
        // shows position 1.
        if (cell != nullptr) cell->InitBattleHeroInfo(i + 1, nullptr, {});
        map[static_cast<std::size_t>(i)] = node->Ref();
    }
}

void HeroViewShowLogic::InitMyHeroPos() { InitHeroPos(m_mapMyHeroPosObj, &HeroViewShowLogic::GetMyHeroPosObj); }

void HeroViewShowLogic::InitDstHeroPos() { InitHeroPos(m_mapDstHeroPosObj, &HeroViewShowLogic::GetDstHeroPosObj); }

void HeroViewShowLogic::ShowCartHero(eShowHeroType eType) {
    // Stored before the refreshes, because Refresh_View_DstHero reads it and hides the screen
    // again for a type other than eShowType_Cart.
    m_eShowHeroType = eType;
    if (!IsShow()) SetVisible(true);
    Refresh_View_MyHero();
    Refresh_View_DstHero();
}

// Relies on the marks of the fill just before it. Both sides share m_vHasHero, so it has to run
// before the other side resets them.
void HeroViewShowLogic::EmptyUnmarked(PosMap& map) {
    for (std::int32_t i = 0; i < kPositions; ++i) {
        if (m_vHasHero[static_cast<std::size_t>(i)]) continue;
        if (HeroPosCtrl* cell = ViewPosCell(map[static_cast<std::size_t>(i)])) cell->InitBattleHeroInfo(i + 1, nullptr, {});
    }
}

void HeroViewShowLogic::Refresh_View_MyHero() {
    const GameHeroMgr::HeroList* heroes = GameHeroMgr::GetInstance().GetHeroListByState(kViewFightState);
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Leaves before the marks are reset, so without the list or the role the cells keep what they
    // showed.
    if (heroes == nullptr || !role) return;
    const std::string strName = role->Name();
    m_vHasHero.fill(false);
    for (const auto& hero : *heroes) {
        if (!hero) continue;
        const std::int32_t nPos = hero->PosIndex();
        // Keeps the array index within range: position 0 would become -1 below. Such a hero is
        // skipped and the others are still shown.
        if (nPos < 1 || nPos > kPositions) continue;
        m_vHasHero[static_cast<std::size_t>(nPos - 1)] = true;
        if (HeroPosCtrl* cell = ViewPosCell(m_mapMyHeroPosObj[static_cast<std::size_t>(nPos - 1)]))
            cell->InitBattleHeroInfo(nPos, hero.get(), strName);
    }
    EmptyUnmarked(m_mapMyHeroPosObj);
}

void HeroViewShowLogic::Refresh_View_DstHero() {
    const std::optional<SCartDataServer>& sel = CartData::GetInstance().SelCartData();
    // Without a selected cart and its heroes the whole screen is hidden, the player's own side
    // included.
    if (m_eShowHeroType != eShowType_Cart || !sel || !sel->sHeros) {
        if (IsShow()) SetVisible(false);
        return;
    }
    // The cells escape the name they show themselves.
    const std::string strOwner = sel->sDataBase ? sel->sDataBase->m_szCharName.Value() : std::string();
    if (const HeroViewShowUI* v = m_HeroViewShowUI.Get())
        cartscreens::SetText(v->GetLable_TargetNameObject(), stage::Markup::Escape(strOwner));
    if (!sel->sHeros->sHeroData) return;
    m_vHasHero.fill(false);
    // One hero object is reused for all entries, with id, quality and level written anew before
    // each cell. It ends with this function, so a cell must take what it needs during the call and
    // not keep the pointer.
    CHero scratch;
    for (const auto& entry : *sel->sHeros->sHeroData) {
        // A negative hero number marks an entry to skip. Its position stays unmarked, so
        // EmptyUnmarked blanks that cell unless another entry takes it.
        if (!entry || entry->nHeroID < 0) continue;
        const std::int32_t nPos = entry->nPosition;
        if (nPos < 1 || nPos > kPositions) continue;
        m_vHasHero[static_cast<std::size_t>(nPos - 1)] = true;
        HeroPosCtrl* cell = ViewPosCell(m_mapDstHeroPosObj[static_cast<std::size_t>(nPos - 1)]);
        if (cell == nullptr) continue;
        scratch.ID(entry->nHeroID);
        scratch.SetQuality(entry->nQuality);
        scratch.SetLevel(entry->nLevel);
        cell->InitBattleHeroInfo(nPos, &scratch, strOwner);
    }
    EmptyUnmarked(m_mapDstHeroPosObj);
}

void HeroViewShowLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    SetVisible(false);
    CartLogic* cart = CartLogic::GetInstance();
    // The cart screen's display is brought back only if that screen is still open; closing this
    // view doesn't open it.
    if (cart != nullptr && cart->IsShow()) cart->SetCartShowVisable(true);
}
