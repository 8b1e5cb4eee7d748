/*
 * Draws one hero cell of the battle screens: lock, empty background, portrait, quality frame,
 * level, soldier bar and the done and dead labels. InitHeroData sets the whole cell from a hero
 * and two counts; the smaller methods afterwards change single parts, such as the bar or the dead
 * look. Public methods that touch widgets call Bind first, so they work in any order, while
 * GetSlider uses only what has been bound already. Some widgets have two uses: the level label
 * also shows a countdown, and the portrait also shows an item icon.
 */
#include "Tervalo/Battle/BattleHeroCtrl.h"

#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CHeroPair.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "Utilites/Defines/CommonDefine.h"

namespace {

using herocell::Find;
using herocell::kBlack;
using herocell::SetColour;
using herocell::SetSprite;
using herocell::SetText;
using herocell::Show;

// The frame's sprite name is a common prefix with the quality number appended.
std::string QualityFrame(std::int32_t nQuality) { return BattleHeroCtrl::m_strQRolePic + stage::IntegerToString(nQuality); }

void SetBar(stage::SceneNode* bar, float fValue) {
    if (bar == nullptr) return;
    if (auto* slider = bar->GetComponent<stage::ValueSlider>()) slider->SetValue(fValue);
}

}  // namespace

void BattleHeroCtrl::Bind() {
    // Compares nodes instead of keeping a plain flag, so the widgets are looked up again if the
    // component finds itself on another node.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Sprite_BattleHeroLock = Find<stage::ImageSprite>(node, "Sprite_BattleHeroLock");
    m_Sprite_BattleHeroEmptyBg = Find<stage::ImageSprite>(node, "Sprite_BattleHeroEmptyBg");
    m_Sprite_HeroHeadIcon = Find<stage::ImageSprite>(node, "Sprite_HeroHeadIcon");
    m_Sprite_HeroBattleQuality = Find<stage::ImageSprite>(node, "Sprite_HeroBattleQuality");
    m_Slider_SoliderCount = uicommoncell::Child(node, "Slider_SoliderCount");
    m_Label_BattleHeroLevel = Find<stage::TextLabel>(node, "Label_BattleHeroLevel");
    m_Label_Done = Find<stage::TextLabel>(node, "Label_Done");
    m_Label_Dead = Find<stage::TextLabel>(node, "Label_Dead");
    m_Sprite_BattleHeroLevelBg = Find<stage::ImageSprite>(node, "Sprite_BattleHeroLevelBg");
    m_Label_ShangZhen = Find<stage::TextLabel>(node, "Label_ShangZhen");
    m_Label_Kaiqi = Find<stage::TextLabel>(node, "Label_Kaiqi");
}

stage::SceneNode* BattleHeroCtrl::NodeOfLabel(const stage::TextLabel* label) { return label ? label->Node() : nullptr; }

// Three cases are drawn: locked, empty (no hero and no lock) and shown (a hero and no lock). A
// lock wins over a hero, whose portrait, frame, level and bar are then hidden.
void BattleHeroCtrl::InitHeroData(bool bLock, const CHero* pHero, std::int32_t nSliderCount,
                                  std::int32_t nSliderMacCount) {
    Bind();
    m_lOnlyID = pHero ? pHero->OnlyID() : 0;
    Show(m_Sprite_BattleHeroLock, bLock);
    Show(m_Sprite_BattleHeroEmptyBg, pHero == nullptr && !bLock);
    const CHeroPair* row = pHero ? hero_rows::HeroRow(pHero->ID()) : nullptr;
    // A hero without a table row stops the drawing here.
    if (pHero != nullptr && row == nullptr) return;
    const bool bShown = pHero != nullptr && !bLock;
    const bool bDead = pHero != nullptr && pHero->Die();
    const stage::Colour tint = bDead ? kBlack : stage::Colour::White();
    const std::int32_t nQuality = pHero ? pHero->GetQuality() : 1;

    Show(m_Sprite_HeroHeadIcon, bShown);
    if (bShown && m_Sprite_HeroHeadIcon != nullptr) {
        // The row can't be null here: bShown implies a hero, and a hero without a row has returned
        // above.
        herocell::SetHeadPicture(m_Sprite_HeroHeadIcon, *row);
        if (CommonDefine::ComCore()) LogicCommon::UpdateSpriteAtlas(m_Sprite_HeroHeadIcon);
        SetColour(m_Sprite_HeroHeadIcon, tint);
    }
    Show(m_Sprite_HeroBattleQuality, bShown);
    if (bShown) {
        SetSprite(m_Sprite_HeroBattleQuality, QualityFrame(nQuality));
        SetColour(m_Sprite_HeroBattleQuality, tint);
    }
    Show(m_Sprite_BattleHeroLevelBg, bShown);
    if (bShown) SetColour(m_Sprite_BattleHeroLevelBg, bDead ? kBlack : herocell::QualityColour(nQuality));
    Show(m_Label_BattleHeroLevel, bShown);
    if (bShown) SetText(m_Label_BattleHeroLevel, stage::IntegerToString(pHero->GetLevel()));

    float r = 0.0f;
    if (bShown) {
        // A maximum below 1 or a negative count leaves r at 0, which avoids a division by zero and
        // draws a full bar.
        if (nSliderMacCount >= 1 && nSliderCount >= 0)
            r = static_cast<float>(nSliderCount) / static_cast<float>(nSliderMacCount);
        Show(m_Slider_SoliderCount, !bDead);
        // The bar runs down as the count goes up: 30 of 120 gives r = 0.25 and a bar of 0.75, and
        // 120 of 120 empties it and brings up the done label below.
        SetBar(m_Slider_SoliderCount, 1.0f - r);
    } else {
        Show(m_Slider_SoliderCount, false);
    }
    Show(m_Label_Done, bShown && !bDead && r >= 1.0f);
    // Depends on the hero alone, so a dead hero in a locked cell still gets this label.
    Show(m_Label_Dead, bDead);
    DrawOpenLevel(bShown);
}

// Tells the player about a cell without a visible hero: either it can be filled, or the main
// hero's level at which it opens. Both labels are hidden when a hero is shown.
void BattleHeroCtrl::DrawOpenLevel(bool bShown) {
    if (bShown) {
        Show(m_Label_ShangZhen, false);
        Show(m_Label_Kaiqi, false);
        return;
    }
    const auto& levels = CommonXML::Instance().m_dicMaxFightHero;
    // An index outside the table leaves both labels as they were.
    if (m_nIndex < 0 || static_cast<std::size_t>(m_nIndex) >= levels.size()) return;
    const std::int32_t nLevel = levels[static_cast<std::size_t>(m_nIndex)].nLevel;
    const GameHeroMgr::HeroPtr main = GameHeroMgr::Instance().GetMainHero();
    // Without a main hero the level counts as not reached.
    const bool bReached = main != nullptr && main->GetLevel() >= nLevel;
    Show(m_Label_ShangZhen, bReached);
    Show(m_Label_Kaiqi, !bReached);
    if (bReached) return;
    std::string text;
    // If the table's text can't be formatted with the level, the label is blanked so that no
    // half-made text shows.
    if (!stage::TryFormat(text, LogicCommon::TableString(eEnumType_OpenLevel), nLevel)) text.clear();
    SetText(m_Label_Kaiqi, text);
}

// Writes the time in its largest whole unit, rounded down: 7325 becomes "2h", 150 becomes "2m" and
// 59 stays "59". It overwrites the level text, which returns with the next InitHeroData that shows
// a hero.
void BattleHeroCtrl::UpdateCountDown(std::int64_t nCurTime) {
    Bind();
    std::string text;
    if (nCurTime > 3599) {
        text = stage::IntegerToString(nCurTime / 3600) + "h";
    } else if (nCurTime > 59) {
        text = stage::IntegerToString(nCurTime / 60) + "m";
    } else {
        text = stage::IntegerToString(nCurTime);
    }
    SetText(m_Label_BattleHeroLevel, text);
}

void BattleHeroCtrl::UpdateMainBattle(float fSilder) {
    Bind();
    // Reversed as in InitHeroData: the caller passes the share reached, and the bar shows what is
    // left.
    SetBar(m_Slider_SoliderCount, 1.0f - fSilder);
}

stage::ValueSlider* BattleHeroCtrl::GetSlider() const {
    return m_Slider_SoliderCount ? m_Slider_SoliderCount->GetComponent<stage::ValueSlider>() : nullptr;
}

void BattleHeroCtrl::ShowHeroLockSprite(bool bShow) {
    Bind();
    Show(m_Sprite_BattleHeroLock, bShow);
}

// Sets the dead or living look without a full redraw. For a dead hero the frame falls back to
// quality 1 and the portrait and level background turn black; for a living one both take the
// hero's quality, or 1 without a hero.
void BattleHeroCtrl::ShowHeroDie(bool bShow, bool bShowDie, const CHero* pHero) {
    Bind();
    Show(m_Label_Done, bShow);
    Show(m_Label_Dead, bShowDie);
    SetColour(m_Sprite_HeroHeadIcon, bShowDie ? kBlack : stage::Colour::White());
    const std::int32_t nQuality = pHero && !bShowDie ? pHero->GetQuality() : 1;
    SetSprite(m_Sprite_HeroBattleQuality, QualityFrame(nQuality));
    const std::int32_t nColourQuality = pHero ? pHero->GetQuality() : 1;
    SetColour(m_Sprite_BattleHeroLevelBg, bShowDie ? kBlack : herocell::QualityColour(nColourQuality));
    // Only hides the bar; calling again with false does not bring it back.
    if (bShowDie) Show(m_Slider_SoliderCount, false);
}

void BattleHeroCtrl::ShowHeroDieEx(bool bDie) {
    Bind();
    // Changes the label alone; colours and bar stay as they are, unlike in ShowHeroDie.
    Show(m_Label_Dead, bDie);
}

// Puts an item's icon into the portrait widget. An unknown item hides the widget, and a later
// known one shows it again.
void BattleHeroCtrl::SetItemSprite(std::int32_t nItemID) {
    Bind();
    if (m_Sprite_HeroHeadIcon == nullptr) return;
    const std::shared_ptr<const CItemPair> row = uicommoncell::ItemRow(nItemID);
    if (!row) {
        Show(m_Sprite_HeroHeadIcon, false);
        return;
    }
    const std::string& icon = row->GetIconFile();
    // If no atlas is found the sprite keeps its current one, and the icon name is set all the
    // same.
    if (auto atlas = uicommoncell::ItemAtlas(icon, eShowType_Item)) m_Sprite_HeroHeadIcon->SetAtlas(atlas);
    m_Sprite_HeroHeadIcon->SetSpriteName(icon);
    Show(m_Sprite_HeroHeadIcon, true);
}
