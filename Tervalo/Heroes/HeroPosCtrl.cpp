/*
 * Fills formation cells from a CHero and passes clicks on them to the formation screens by
 * position index. In HeroPosCtrl both Init methods go through Begin, which switches the parts on
 * or off and looks up the table row, then gather their values into a Look, and Draw paints from
 * that. HeroPosExCtrl keeps the hero, its photo model and a selection flag between calls;
 * UpdateData refreshes all but the flag, and UpdateAnimPos brings the selection node into line
 * with the flag on each frame. Both classes run Bind before touching their parts, so they can be
 * filled before OnCreated has run.
 */
#include "Tervalo/Heroes/HeroPosCtrl.h"

#include <utility>

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/PositionTween.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Fight/enumFightingLV2.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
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

// HP over its maximum, 0 unless both are 1 or more.
float HPShare(std::int32_t nHP, std::int32_t nMaxHP) {
    // The maximum is tested too, so an unset 0 never becomes a divisor. 50 of 200 gives 0.25; HP
    // above the maximum gives more than 1, as nothing is clamped here.
    if (nHP < 1 || nMaxHP < 1) return 0.0f;
    return static_cast<float>(nHP) / static_cast<float>(nMaxHP);
}

bool InWorld() { return GameState::GetInstance().GetGameState() == GameState::eGame; }

}  // namespace

// ---- HeroPosCtrl

void HeroPosCtrl::Bind() {
    // Repeat calls on the same node return here, so Bind is cheap to call at will. A copied
    // HeroPosCtrl carries the source's m_pBoundTo, which differs from its own node, so the copy
    // looks up its own parts instead of keeping the source's.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Btn_Frame = node.GetComponent<stage::PushButton>();
    m_Sprite_Pos = Find<stage::ImageSprite>(node, "Sprite_Pos");
    m_Sprite_HeroHeadQuality = Find<stage::ImageSprite>(node, "Sprite_HeroHeadQuality");
    m_Sprite_HeroHead = Find<stage::ImageSprite>(node, "Sprite_HeroHead");
    m_Label_HeroLevel = Find<stage::TextLabel>(node, "Label_HeroLevel");
    m_Sprite_Camp = Find<stage::ImageSprite>(node, "Sprite_Camp");
    m_Sprite_HeroLevelQuality = Find<stage::ImageSprite>(node, "Sprite_HeroLevelQuality");
    m_Sprite_DeadState = Find<stage::ImageSprite>(node, "Sprite_DeadState");
    m_Label_HeroStarLevel = Find<stage::TextLabel>(node, "Label_HeroStarLevel");
    m_Sprite_StarLevelBg = Find<stage::ImageSprite>(node, "Sprite_StarLevelBg");
    m_Slider_posHP = Find<stage::ProgressBar>(node, "Slider_posHP");
    m_Label_HeroName = Find<stage::TextLabel>(node, "Label_HeroName");
}

// Shared start of both Init methods. A null result means either no hero or a hero ID without a
// table row, and the callers stop on both. The index is stored even for an empty cell, because the
// click handlers send it.
const CHeroPair* HeroPosCtrl::Begin(std::int32_t index, const CHero* pHero) {
    Bind();
    m_nIndex = index;
    const bool bHero = pHero != nullptr;
    for (stage::NodeComponent* w : std::initializer_list<stage::NodeComponent*>{
             m_Sprite_HeroHead, m_Sprite_HeroHeadQuality, m_Label_HeroLevel, m_Sprite_Camp, m_Sprite_HeroLevelQuality,
             m_Sprite_DeadState, m_Label_HeroStarLevel, m_Sprite_StarLevelBg, m_Slider_posHP, m_Label_HeroName})
        Show(w, bHero);
    // The empty-position sprite is the exact opposite of the hero parts, so a reused cell never
    // shows both.
    Show(m_Sprite_Pos, !bHero);
    m_bDragEnabled = bHero;
    return bHero ? hero_rows::HeroRow(pHero->ID()) : nullptr;
}

void HeroPosCtrl::Draw(const CHero& hero, const CHeroPair& row, const std::string& strHeroName, const Look& look) {
    // Death turns the head's quality frame black, while the level's quality sprite below goes to
    // white instead of its quality colour.
    const stage::Colour tint = look.bDead ? kBlack : stage::Colour::White();
    // The main hero shows its player's name, which may hold brackets.
    SetText(m_Label_HeroName,
            (hero.ID() != 0 && hero.ID() != 1) ? row.GetHeroName() : stage::Markup::Escape(strHeroName));
    herocell::SetHeadPicture(m_Sprite_HeroHead, row);
    SetText(m_Label_HeroLevel, stage::IntegerToString(look.nLevel));
    const stage::Colour colour = herocell::QualityColour(look.nQuality);
    SetColour(m_Sprite_HeroLevelQuality, look.bDead ? stage::Colour::White() : colour);
    SetSprite(m_Sprite_HeroHeadQuality, uicommoncell::QualityBg(look.nQuality));
    SetColour(m_Sprite_HeroHeadQuality, tint);
    const std::int32_t nStar = hero.GetStarLevel();
    Show(m_Sprite_StarLevelBg, nStar >= 1);
    Show(m_Label_HeroStarLevel, nStar >= 1);
    // With no stars both parts are hidden, so their old colour and text can stay as they are.
    if (nStar >= 1) {
        SetColour(m_Sprite_StarLevelBg, colour);
        SetText(m_Label_HeroStarLevel, herocell::StarText(nStar));
    }
    // With bSetCamp false the camp sprite keeps whatever picture it already had.
    if (look.bSetCamp) SetSprite(m_Sprite_Camp, herocell::CampSprite(row.m_nCamp));
    Show(m_Sprite_DeadState, look.bDead);
    Show(m_Slider_posHP, look.bShowHP);
    if (look.bShowHP && m_Slider_posHP != nullptr) m_Slider_posHP->SetValue(HPShare(look.nHP, look.nMaxHP));
}

void HeroPosCtrl::InitBattleHeroInfo(std::int32_t index, const CHero* pHero, const std::string& strHeroName) {
    const CHeroPair* row = Begin(index, pHero);
    if (row == nullptr) return;
    Look look;
    look.bDead = pHero->Die();
    look.nQuality = pHero->GetQuality();
    look.nLevel = pHero->GetLevel();
    // The HP bar belongs to heroes in the fight state; for others the HP values are still
    // gathered, but Draw does not use them.
    look.bShowHP = pHero->State() == eHS_Fight;
    look.nHP = pHero->HP();
    look.nMaxHP = pHero->GetAttribute(eFightingLV2_HPMax);
    Draw(*pHero, *row, strHeroName, look);
}

// Prefers the tournament record over the hero's own values, since HP, level and death can differ
// between the two. The name, stars and head picture still come from the hero and its row.
void HeroPosCtrl::InitTournHeroInfo(std::int32_t index, const CHero* pHero, const std::string& strHeroName) {
    const CHeroPair* row = Begin(index, pHero);
    if (row == nullptr) return;
    Look look;
    look.bSetCamp = false;
    std::int32_t nPosition = 0;
    if (const SArenaHeroInfo* record = TournData::Instance().GetArenaHeroInfoByOnlyID(pHero->OnlyID())) {
        look.bDead = record->IsDie();
        look.nQuality = record->nQuality;
        look.nLevel = record->nLevel;
        look.nHP = record->nHP;
        look.nMaxHP = record->GetvAttr(1);
        nPosition = record->nPosition;
    } else {
        look.bDead = pHero->Die();
        look.nQuality = pHero->GetQuality();
        look.nLevel = pHero->GetLevel();
    }
    // Without a record nPosition stays 0, so the bar is hidden and the unset HP values of the Look
    // are never drawn. A record at position 3 shows the bar, one at position 0 does not.
    look.bShowHP = nPosition > 0;
    Draw(*pHero, *row, strHeroName, look);
}

void HeroPosCtrl::Button_CancelOnClick(stage::SceneNode* /*obj*/) {
    if (!InWorld()) return;
    if (HeroBattleLogic* screen = HeroBattleLogic::GetInstance()) screen->ClickHeroPos(m_nIndex);
}

void HeroPosCtrl::Button_TournCancelOnClick(stage::SceneNode* /*obj*/) {
    if (!InWorld()) return;
    if (TournHeroPosLogic* screen = TournHeroPosLogic::GetInstance()) screen->ClickHeroPos(m_nIndex);
}

stage::SceneNode* HeroPosCtrl::GetButton_ClickObj() const { return m_Btn_Frame ? m_Btn_Frame->Node() : nullptr; }

// ---- HeroPosExCtrl

HeroPosExCtrl::HeroPosExCtrl(const HeroPosExCtrl& other)
    : stage::CopyableComponent<HeroPosExCtrl>(other),
      m_nIndex(other.m_nIndex),
      m_pHero(other.m_pHero),
      m_bSelHero(other.m_bSelHero) {}

// The copy constructor leaves m_pBoundTo and the part pointers null, so a copy searches its own
// node here on first use.
void HeroPosExCtrl::Bind() {
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_SelAnim = Child(node, "SelAnim");
    m_Sprite_ModelBg = Find<stage::ImageSprite>(node, "Sprite_ModelBg");
    m_Label_Name = Find<stage::TextLabel>(node, "Label_Name");
}

void HeroPosExCtrl::OnDestroyed() { RemovePhoto(); }

// The manager is told only while it still stands, which matters when cells are destroyed late. The
// pointer is dropped either way, so a second call does nothing.
void HeroPosExCtrl::RemovePhoto() {
    if (!m_pHeroPhoto) return;
    if (GameHeroPhotoMgr::IsStanding()) GameHeroPhotoMgr::GetInstance().RemovePhoto(m_pHeroPhoto);
    m_pHeroPhoto.reset();
}

stage::SceneNode* HeroPosExCtrl::GetSprite_ModelBgObj() const {
    return m_Sprite_ModelBg ? m_Sprite_ModelBg->Node() : nullptr;
}

// The hero must be stored first, as every later step reads m_pHero. The model must be shown before
// its angles are reset, because the reset does nothing without a photo.
void HeroPosExCtrl::UpdateData(std::int32_t nIndex, std::shared_ptr<CHero> pHero) {
    Bind();
    m_nIndex = nIndex;
    m_pHero = std::move(pHero);
    UpdateButtonColor();
    SetText(m_Label_Name, m_pHero ? HeroLogicCommon::GetHeroColorName(m_pHero->ID(), m_pHero->GetQuality()) : std::string());
    ShowHeroPhotoModel(GetSprite_ModelBgObj(), nullptr);
    ResetPhotoModelAngle();
    ApplyButtonColour(m_pHero ? stage::Colour::White() : kGrey);
}

// All four button states get the same colour, so hovering, pressing or disabling the button does
// not change the colour that marks the cell's state.
void HeroPosExCtrl::ApplyButtonColour(const stage::Colour& colour) {
    auto* button = Node() ? Node()->GetComponent<stage::PushButton>() : nullptr;
    if (button == nullptr) return;
    button->SetNormalColour(colour);
    button->pressedColour = colour;
    button->hoverColour = colour;
    button->disabledColour = colour;
    if (stage::SceneNode* target = button->TweenTarget()) SetColour(target->GetComponent<stage::ImageSprite>(), colour);
}

void HeroPosExCtrl::UpdateButtonColor() {
    if (!m_pHero) {
        ApplyButtonColour(kGrey);
        return;
    }
    const HeroBattleLogic* screen = HeroBattleLogic::GetInstance();
    // Compares the pointers, so the cell turns yellow only for the very same hero object, not for
    // another one with an equal ID.
    const bool bPicked = screen != nullptr && screen->m_pMoveHero == m_pHero;
    ApplyButtonColour(bPicked ? kYellow : stage::Colour::White());
}

// Keeps an existing model where it can. No hero removes the photo and hides the node; a photo with
// a matching resource is reused under the new hero ID; otherwise one is created. EffObj matters
// only on creation.
void HeroPosExCtrl::ShowHeroPhotoModel(stage::SceneNode* obj, stage::SceneNode* EffObj) {
    if (!m_pHero) {
        RemovePhoto();
        Show(obj, false);
        return;
    }
    if (m_pHeroPhoto) {
        const CHeroPair* row = hero_rows::HeroRow(m_pHero->ID());
        // Two heroes that share a resource ID can share the model, so only a different resource
        // forces a new one. A hero without a row keeps the present model.
        if (row != nullptr && row->m_nResID != m_pHeroPhoto->HeroResID()) {
            RemovePhoto();
        } else {
            m_pHeroPhoto->HeroID(m_pHero->ID());
            Show(obj, true);
            return;
        }
    }
    m_pHeroPhoto = GameHeroPhotoMgr::GetInstance().CreatePhoto(m_pHero->ID(), obj, EffObj, m_pHero->OnlyID(), false, true);
    if (m_pHeroPhoto) m_pHeroPhoto->HeroID(m_pHero->ID());
    Show(obj, true);
}

void HeroPosExCtrl::ResetPhotoModelAngle() {
    if (!m_pHeroPhoto) return;
    m_pHeroPhoto->ClearModelAngles();
    m_pHeroPhoto->ChangeParentEulerAngles({0.0f, kModelYaw, 0.0f});
}

// The flag is set before SetHeroSelAnim because that call may clear it again: SetSelect(true) on a
// cell with a hero ends with m_bSelHero false.
void HeroPosExCtrl::SetSelect(bool bSel) {
    m_bSelHero = bSel;
    SetHeroSelAnim(bSel);
    UpdateButtonColor();
}

// Only empty cells can show the selection. On an empty cell this switches the node but not
// m_bSelHero, and the next UpdateAnimPos goes by the flag, so a lasting change needs SetSelect.
void HeroPosExCtrl::SetHeroSelAnim(bool bSel) {
    Bind();
    if (m_SelAnim == nullptr) return;
    if (bSel && m_pHero) {
        m_bSelHero = false;
        m_SelAnim->SetActive(false);
    } else {
        m_SelAnim->SetActive(bSel);
    }
}

// UpdateAnimPos runs first to settle the flag and the node's visibility; the tween is then
// restarted from its beginning whatever bPlayAnim says.
void HeroPosExCtrl::PlayHeroPosAnim(bool bPlayAnim) {
    m_bSelHero = bPlayAnim;
    UpdateAnimPos();
    UpdateButtonColor();
    if (m_SelAnim == nullptr) return;
    if (auto* tween = m_SelAnim->GetComponentInChildren<stage::PositionTween>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void HeroPosExCtrl::UpdateAnimPos() {
    Bind();
    if (m_SelAnim == nullptr) return;
    // Runs each frame, so a hero placed in a selected cell ends the selection without any extra
    // call.
    if (m_pHero) m_bSelHero = false;
    m_SelAnim->SetActive(m_bSelHero);
    if (!m_bSelHero) return;
    stage::Vector3 pos = m_SelAnim->GetPlacement().LocalPosition();
    // Only the height is pinned to 0; x and z keep their values.
    pos.y = 0.0f;
    m_SelAnim->GetPlacement().SetLocalPosition(pos);
}

// The order of the cases matters. With hero A picked, a click on an empty cell or on B's cell goes
// to ClickHeroPos; a click on A's own cell falls through to its head info. An empty cell with
// nothing picked only cancels its selection, if it has one.
void HeroPosExCtrl::Button_HeroPosOnClick(stage::SceneNode* /*obj*/) {
    HeroBattleLogic* screen = HeroBattleLogic::GetInstance();
    if (screen == nullptr) return;
    const std::shared_ptr<CHero>& picked = screen->m_pMoveHero;
    if (picked && picked != m_pHero) {
        screen->ClickHeroPos(m_nIndex);
    } else if (m_pHero) {
        screen->ClickHeroHeadInfo(m_pHero->OnlyID());
    } else if (m_bSelHero) {
        screen->HideSelHeroPos();
    }
}

void HeroPosExCtrl::UpdateHeroEffect() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Needs a main role with the special weapon open and a model in this cell; otherwise nothing
    // changes.
    if (role && role->IsOpenSpeWeapon() && m_pHeroPhoto) m_pHeroPhoto->UpdateSpeWeaponEffect();
}

void HeroPosExCtrl::DeleteSpeWeaponEffect() {
    if (m_pHeroPhoto) m_pHeroPhoto->DeleteSpeWeaponEffect();
}
