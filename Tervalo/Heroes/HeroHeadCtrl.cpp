/*
 * Fills two kinds of hero portrait cell from hero data and a hero table row: a plain head with
 * quality backing and selection mark, and a fuller cell with level, stars, camp, lock and state
 * marks. Drawing methods first call Bind, which caches the child widgets by name, then look up the
 * table row, and draw nothing from it when the row is missing. The fuller cell has three entry
 * points, for the hero list, the battle screen and the tournament, which share DrawCommon and
 * DrawStars but differ in tinting and in what the marks mean. They also store the hero's OnlyID,
 * which the click handlers later pass to whichever screen is open.
 */
#include "Tervalo/Heroes/HeroHeadCtrl.h"

#include <string>

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Tourn/TournHeroPosLogic.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CHeroTable.h"

namespace {

using herocell::SetColour;
using herocell::SetSprite;
using herocell::SetText;
using herocell::Show;
using uicommoncell::Child;
using herocell::Find;
using herocell::kBlack;
using uicommoncell::QualityBg;

}  // namespace

// ---- HeroHeadCtrl

void HeroHeadCtrl::Bind() {
    // Lookup is repeated only when the component sits on a node other than the one last bound, so
    // callers can run Bind on each call at little cost.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Sprite_HeroHeadBg = Find<stage::ImageSprite>(node, "Sprite_HeroHeadBg");
    m_Sprite_HeroHead = Find<stage::ImageSprite>(node, "Sprite_HeroHead");
    m_Sprite_HeroHeadQuality = Find<stage::ImageSprite>(node, "Sprite_HeroHeadQuality");
    m_Sprite_SelBg = Find<stage::ImageSprite>(node, "Sprite_SelBg");
}

// Returns false for an ID without a table row, before touching any sprite, so the caller decides
// what the cell shows then: InitHeroHeadEx clears it, while InitHeroHead leaves it as it was.
bool HeroHeadCtrl::ShowHead(std::int32_t nHeroID, std::int32_t nQuality) {
    Bind();
    const CHeroPair* row = hero_rows::HeroRow(nHeroID);
    if (row == nullptr) return false;
    Show(m_Sprite_HeroHead, true);
    herocell::SetHeadPicture(m_Sprite_HeroHead, *row);
    Show(m_Sprite_HeroHeadQuality, true);
    SetSprite(m_Sprite_HeroHeadQuality, QualityBg(nQuality));
    return true;
}

void HeroHeadCtrl::InitHeroHead(std::int32_t nHeroID, std::int32_t nQuality) { ShowHead(nHeroID, nQuality); }

void HeroHeadCtrl::InitHeroHead(const CHero* pHero) {
    if (pHero == nullptr) {
        ClearHeroHead();
        return;
    }
    ShowHead(pHero->ID(), pHero->GetQuality());
}

void HeroHeadCtrl::InitHeroHeadEx(std::int32_t nHeroID, std::int32_t nQuality, bool bActive) {
    // Stored before the row check, so the ID is kept even when the head ends up cleared.
    m_nHeroID = nHeroID;
    if (!ShowHead(nHeroID, nQuality)) {
        ClearHeroHead();
        return;
    }
    // An inactive hero keeps its picture and backing, but both are tinted black.
    const stage::Colour tint = bActive ? stage::Colour::White() : kBlack;
    SetColour(m_Sprite_HeroHead, tint);
    SetColour(m_Sprite_HeroHeadQuality, tint);
}

// Hides the head and its quality backing only; the selection mark stays under the control of
// SetSelHero.
void HeroHeadCtrl::ClearHeroHead() {
    Bind();
    Show(m_Sprite_HeroHead, false);
    Show(m_Sprite_HeroHeadQuality, false);
}

void HeroHeadCtrl::SetSelHero(bool bSel) {
    Bind();
    Show(m_Sprite_SelBg, bSel);
}

// ---- HeroHeadInfoCtrl

void HeroHeadInfoCtrl::Bind() {
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    // The button is a component of the cell's own node, whereas the widgets below are found by
    // name.
    m_Btn_Frame = node.GetComponent<stage::PushButton>();
    m_Sprite_ExpState = Find<stage::ImageSprite>(node, "Sprite_ExpState");
    m_Sprite_Camp = Find<stage::ImageSprite>(node, "Sprite_Camp");
    m_Label_HeroStarLevel = Find<stage::TextLabel>(node, "Label_HeroStarLevel");
    m_Sprite_DeadState = Find<stage::ImageSprite>(node, "Sprite_DeadState");
    m_obj_Sel = Child(node, "obj_Sel");
    m_Sprite_StarLevelBg = Find<stage::ImageSprite>(node, "Sprite_StarLevelBg");
    m_Sprite_HeroLevelQuality = Find<stage::ImageSprite>(node, "Sprite_HeroLevelQuality");
    m_Label_HeroLevel = Find<stage::TextLabel>(node, "Label_HeroLevel");
    m_obj_Lock = Child(node, "obj_Lock");
    m_Sprite_BattleState = Find<stage::ImageSprite>(node, "Sprite_BattleState");
    m_Sprite_HeroHead = Find<stage::ImageSprite>(node, "Sprite_HeroHead");
    m_Sprite_HeroHeadQuality = Find<stage::ImageSprite>(node, "Sprite_HeroHeadQuality");
}

void HeroHeadInfoCtrl::DrawCommon(const CHero& hero, const CHeroPair& row, std::int32_t nLevel) {
    SetText(m_Label_HeroLevel, stage::IntegerToString(nLevel));
    // Exactly one of the two lock pictures is shown, by the hero's lock flag. They are looked up
    // under obj_Lock on each draw instead of being cached by Bind.
    if (m_obj_Lock != nullptr) {
        Show(Child(*m_obj_Lock, "Sprite_Lock"), hero.IsLock());
        Show(Child(*m_obj_Lock, "Sprite_UnLock"), !hero.IsLock());
    }
    SetSprite(m_Sprite_Camp, herocell::CampSprite(row.m_nCamp));
}

// A star level below 1 hides both the backing and the label and returns before any tint or text is
// set. From 1 upwards the backing takes colour when bColoured is true, otherwise other.
void HeroHeadInfoCtrl::DrawStars(std::int32_t nStarLevel, bool bColoured, const stage::Colour& colour,
                                 const stage::Colour& other) {
    const bool bStars = nStarLevel >= 1;
    Show(m_Sprite_StarLevelBg, bStars);
    Show(m_Label_HeroStarLevel, bStars);
    if (!bStars) return;
    SetColour(m_Sprite_StarLevelBg, bColoured ? colour : other);
    SetText(m_Label_HeroStarLevel, herocell::StarText(nStarLevel));
}

void HeroHeadInfoCtrl::InitHeroData(const CHero* pHero) {
    Bind();
    if (pHero == nullptr) return;
    // Taken before the row lookup, so a click still reports this hero even if nothing could be
    // drawn.
    m_lOnlyID = pHero->OnlyID();
    const CHeroPair* row = hero_rows::HeroRow(pHero->ID());
    if (row == nullptr) return;
    // Here the head is drawn through the button and its tween target; the battle and tournament
    // variants draw on Sprite_HeroHead instead.
    if (m_Btn_Frame != nullptr) {
        m_Btn_Frame->normalSprite = row->m_strSmallIconName;
        if (stage::SceneNode* target = m_Btn_Frame->TweenTarget())
            herocell::SetHeadPicture(target->GetComponent<stage::ImageSprite>(), *row);
    }
    SetSprite(m_Sprite_HeroHeadQuality, QualityBg(pHero->GetQuality()));
    const stage::Colour colour = herocell::QualityColour(pHero->GetQuality());
    SetColour(m_Sprite_HeroLevelQuality, colour);
    DrawStars(pHero->GetStarLevel(), true, colour, colour);
    DrawCommon(*pHero, *row, pHero->GetLevel());
    HeroBattleLogic* battle = HeroBattleLogic::GetInstance();
    // In this variant obj_Sel marks heroes placed in formation while the battle screen is showing.
    // A fighting hero at position 9 gets it; one at position 0 or 10 gets only the battle mark.
    const bool bInFormation = pHero->State() == eHS_Fight && pHero->PosIndex() >= 1 && pHero->PosIndex() <= 9;
    Show(m_obj_Sel, battle != nullptr && battle->IsShow() && bInFormation);
    Show(m_Sprite_BattleState, pHero->State() == eHS_Fight);
    Show(m_Sprite_DeadState, pHero->State() == eHS_Dead);
    Show(m_Sprite_ExpState, !pHero->IsCanExperience());
}

void HeroHeadInfoCtrl::InitBattleHeroData(const CHero* pHero, const CHero* pSelHero, bool bMainCity) {
    Bind();
    if (pHero == nullptr) return;
    m_lOnlyID = pHero->OnlyID();
    const CHeroPair* row = hero_rows::HeroRow(pHero->ID());
    if (row == nullptr) return;
    // Either sign of death is enough, and the dead mark below uses this combined result.
    const bool bDead = pHero->Die() || pHero->State() == eHS_Dead;
    // Black applies outside the main city or to a dead hero. For example, a living hero with
    // bMainCity false gets a black quality backing and black star backing, but a white level
    // backing; a dead one with bMainCity true keeps the quality colour on the level backing.
    const stage::Colour dim = (!bMainCity || bDead) ? kBlack : stage::Colour::White();
    herocell::SetHeadPicture(m_Sprite_HeroHead, *row);
    SetSprite(m_Sprite_HeroHeadQuality, QualityBg(pHero->GetQuality()));
    SetColour(m_Sprite_HeroHeadQuality, dim);
    const stage::Colour colour = herocell::QualityColour(pHero->GetQuality());
    SetColour(m_Sprite_HeroLevelQuality, bMainCity ? colour : stage::Colour::White());
    DrawStars(pHero->GetStarLevel(), bMainCity && !bDead, colour, dim);
    DrawCommon(*pHero, *row, pHero->GetLevel());
    // Compared by OnlyID, so two different objects describing the same hero still match.
    Show(m_obj_Sel, pSelHero != nullptr && pSelHero->OnlyID() == pHero->OnlyID());
    Show(m_Sprite_BattleState, pHero->State() == eHS_Fight);
    Show(m_Sprite_DeadState, bDead);
    Show(m_Sprite_ExpState, !pHero->IsCanExperience());
}

void HeroHeadInfoCtrl::InitTournHeroData(const CHero* pHero, const CHero* pSelHero) {
    Bind();
    if (pHero == nullptr) return;
    m_lOnlyID = pHero->OnlyID();
    const CHeroPair* row = hero_rows::HeroRow(pHero->ID());
    if (row == nullptr) return;
    // An arena record, when there is one, overrides the hero's own death state, quality and level:
    // a record at level 40 for a level 55 hero shows 40. Star level and lock state still come from
    // the hero.
    const SArenaHeroInfo* record = TournData::Instance().GetArenaHeroInfoByOnlyID(pHero->OnlyID());
    const bool bDead = record ? record->IsDie() : pHero->Die();
    const std::int32_t nQuality = record ? record->nQuality : pHero->GetQuality();
    const std::int32_t nLevel = record ? record->nLevel : pHero->GetLevel();
    const stage::Colour tint = bDead ? kBlack : stage::Colour::White();
    herocell::SetHeadPicture(m_Sprite_HeroHead, *row);
    SetSprite(m_Sprite_HeroHeadQuality, QualityBg(nQuality));
    SetColour(m_Sprite_HeroHeadQuality, tint);
    const stage::Colour colour = herocell::QualityColour(nQuality);
    SetColour(m_Sprite_HeroLevelQuality, colour);
    DrawStars(pHero->GetStarLevel(), !bDead, colour, tint);
    DrawCommon(*pHero, *row, nLevel);
    Show(m_obj_Sel, pSelHero != nullptr && pSelHero->OnlyID() == pHero->OnlyID());
    // The battle mark here means that an arena record exists; the hero's State is not consulted.
    Show(m_Sprite_BattleState, record != nullptr);
    Show(m_Sprite_DeadState, bDead);
    Show(m_Sprite_ExpState, false);
}

// Overrides the mark until the next Init call, which works it out afresh.
void HeroHeadInfoCtrl::SetSelPicVisable(bool bSelect) {
    Bind();
    Show(m_obj_Sel, bSelect);
}

// The selection is not stored separately but read from the mark's own active flag; before the
// first Bind the answer is false.
bool HeroHeadInfoCtrl::IsSel() const { return m_obj_Sel != nullptr && m_obj_Sel->ActiveSelf(); }

// Does not bind by itself, so it returns null until some other method has bound the cell.
stage::SceneNode* HeroHeadInfoCtrl::GetHeroHeadInfoBtnObj() const { return m_Btn_Frame ? m_Btn_Frame->Node() : nullptr; }

void HeroHeadInfoCtrl::SetButton_HeroHeadEnable(bool bEnable) {
    Bind();
    stage::SceneNode* obj = GetHeroHeadInfoBtnObj();
    if (obj == nullptr) return;
    // The node may carry several button components, and all of them must agree on the enabled
    // state.
    for (stage::PushButton* button : obj->GetComponents<stage::PushButton>()) button->SetEnabledState(bEnable);
    // The node is switched off and then put back to the state it had, so a hidden cell stays
    // hidden.
    const bool bActive = obj->ActiveSelf();
    obj->SetActive(false);
    obj->SetActive(bActive);
}

void HeroHeadInfoCtrl::Button_HeroHeadInfoOnClick(stage::SceneNode* /*obj*/) {
    // Uses the OnlyID from the last Init call; without an instance of the battle screen the click
    // is ignored.
    if (HeroBattleLogic* screen = HeroBattleLogic::GetInstance()) screen->ClickHeroState(m_lOnlyID, true);
}

void HeroHeadInfoCtrl::Button_TournHeroHeadInfoOnClick(stage::SceneNode* /*obj*/) {
    if (TournHeroPosLogic* screen = TournHeroPosLogic::GetInstance()) screen->ClickHeroState(m_lOnlyID, true);
}

void HeroHeadInfoCtrl::Button_HeroOnClick(stage::SceneNode* /*obj*/) {
    if (HeroDetailLogic* screen = HeroDetailLogic::GetInstance()) screen->ClickHeroState(m_lOnlyID);
}
