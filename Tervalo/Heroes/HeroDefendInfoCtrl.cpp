/*
 * Fills the defending hero's cell. The static entry points find the component on an object and
 * pass it a hero, a roster id or a building type; a hero that is found ends in Refresh, which
 * writes the labels, the experience bar and the stars. Refresh, SetStar and ShowButtonTween run
 * Bind first, so they share one set of widget pointers and need no setup beyond InitHeroDefend.
 * When no hero is found, the cell keeps what it showed before.
 */
#include "Tervalo/Heroes/HeroDefendInfoCtrl.h"

#include <string>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/AlphaTween.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"

void HeroDefendInfoCtrl::Bind() {
    // The search runs once per object. A copied component still carries the source's pointers, and
    // the differing node makes it search again. Because the node is recorded before the search, a
    // child added later is not picked up.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    using herocell::Find;
    m_Sprite_HeroQuallity = Find<stage::ImageSprite>(node, "Sprite_HeroQuallity");
    m_Sprite_HeroPic = Find<stage::ImageSprite>(node, "Sprite_HeroPic");
    m_Label_HeroName = Find<stage::TextLabel>(node, "Label_HeroName");
    m_Label_HeroIntensify = Find<stage::TextLabel>(node, "Label_HeroIntensify");
    for (int i = 0; i < kStars; ++i) {
        // Node names count from 1 and the array from 0: index 0 is "Sprite_Star1", index 8 is
        // "Sprite_Star9".
        const std::string name = "Sprite_Star" + std::to_string(i + 1);
        m_Sprite_Star[static_cast<std::size_t>(i)] = Find<stage::ImageSprite>(node, name.c_str());
    }
    m_Label_HeroLevel = Find<stage::TextLabel>(node, "Label_HeroLevel");
    m_Slider_HeroLevel = Find<stage::ProgressBar>(node, "Slider_HeroLevel");
    m_Button_Hero = Find<stage::PushButton>(node, "Button_Hero");
    m_Button_HeroUnLock = Find<stage::PushButton>(node, "Button_HeroUnLock");
    m_Button_HeroLock = Find<stage::PushButton>(node, "Button_HeroLock");
    m_Label_HeroPropertyInfo = Find<stage::TextLabel>(node, "Label_HeroPropertyInfo");
}

void HeroDefendInfoCtrl::UpdateDefendInfo(const CHero* pHero, eDefendType /*eType*/) {
    if (pHero != nullptr) Refresh(pHero);
}

void HeroDefendInfoCtrl::UpdateDefendInfo(eDefendType eType) {
    // Stored before the lookup, so ShowDefendType reports the requested building even when it has
    // no defender.
    m_eShowDefendType = eType;
    if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetHeroByDefendBuild(eType)) {
        UpdateDefendInfo(hero.get(), eType);
    }
}

void HeroDefendInfoCtrl::Refresh(const CHero* pHero) {
    Bind();
    // This return comes before the first label is written, so a cell is not left half updated.
    if (pHero == nullptr || hero_rows::HeroRow(pHero->ID()) == nullptr) return;
    const bool bButler = pHero->IsButlerHero();
    herocell::SetText(m_Label_HeroName, bButler ? LogicCommon::TableString(eEnumType_NoDefendHero)
                                                : HeroLogicCommon::GetHeroColorName(pHero->ID(), pHero->GetQuality()));
    herocell::SetText(m_Label_HeroLevel, "Lv" + std::to_string(pHero->GetLevel()));
    const std::shared_ptr<CExp_HeroTable>& exp = CExp_HeroTable::Instance();
    // The bar is the hero's experience over the need of the next level: 30 of 120 gives 0.25.
    // Without a row for that level, or with a need of 0, the bar keeps its value and nothing is
    // divided by zero.
    const auto next = exp ? exp->GetExp_HeroPair(pHero->GetLevel() + 1) : nullptr;
    if (next && next->m_nNeedExp > 0 && m_Slider_HeroLevel != nullptr) {
        m_Slider_HeroLevel->SetValue(static_cast<float>(pHero->GetExp()) / static_cast<float>(next->m_nNeedExp));
    }
    herocell::SetText(m_Label_HeroIntensify,
                      bButler ? std::string() : LogicCommon::GetHeroColorQuality(pHero->GetQuality(), pHero->GetStarLevel()));
    SetStar(pHero->GetStarLevel());
}

void HeroDefendInfoCtrl::SetStar(std::int32_t nStarLevel) {
    Bind();
    // Each star is set either way, so a reused cell loses the surplus stars of the previous hero.
    // Level 3 shows indexes 0 to 2 and hides 3 to 8.
    for (int i = 0; i < kStars; ++i) herocell::Show(m_Sprite_Star[static_cast<std::size_t>(i)], nStarLevel >= i + 1);
}

void HeroDefendInfoCtrl::ShowButtonTween(bool bButler) {
    Bind();
    // The sprite and tween sit on the node that the button's trigger animates, not on the button
    // itself. A break anywhere in this chain leaves target null and ends the call.
    stage::SceneNode* button = GetButton_HeroObject();
    auto* trigger = button ? button->GetComponent<stage::PlayAnimationTrigger>() : nullptr;
    stage::WidgetAnimation* animation = trigger ? trigger->Target() : nullptr;
    stage::SceneNode* target = animation ? animation->Node() : nullptr;
    auto* sprite = target ? target->GetComponent<stage::ImageSprite>() : nullptr;
    auto* tween = target ? target->GetComponent<stage::AlphaTween>() : nullptr;
    if (sprite == nullptr || tween == nullptr) return;
    if (!bButler) {
        sprite->SetColour(m_colNormal);
        tween->SetEnabled(false);
    } else if (!tween->Enabled()) {
        tween->PlayForward();
    }
}

// Does not bind by itself: it relies on OnCreated or an earlier Bind having found the button.
stage::SceneNode* HeroDefendInfoCtrl::GetButton_HeroObject() const { return stage::NodeOf(m_Button_Hero); }

// ---- attached to an object

namespace {
HeroDefendInfoCtrl* DefendCell(stage::SceneNode* obj) {
    return obj != nullptr ? obj->GetComponent<HeroDefendInfoCtrl>() : nullptr;
}
}  // namespace

void HeroDefendInfoCtrl::InitHeroDefend(stage::SceneNode* obj) {
    if (obj != nullptr) obj->AddComponent<HeroDefendInfoCtrl>();
}

void HeroDefendInfoCtrl::RefreshDefendHero(stage::SceneNode* obj, std::int32_t eDefendType) {
    // The parameter hides the enum of the same name, so the cast needs the leading colons.
    if (HeroDefendInfoCtrl* cell = DefendCell(obj)) cell->UpdateDefendInfo(static_cast<::eDefendType>(eDefendType));
}

void HeroDefendInfoCtrl::RefreshDefendHero(stage::SceneNode* obj, const CHero* pHero) {
    HeroDefendInfoCtrl* cell = DefendCell(obj);
    // eDB_None only fills an unread parameter; the stored building type stays as it was.
    if (cell != nullptr && pHero != nullptr) cell->UpdateDefendInfo(pHero, eDB_None);
}

void HeroDefendInfoCtrl::RefreshDefendHeroByID(stage::SceneNode* obj, std::int64_t lHeroOnlyID) {
    if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(lHeroOnlyID, false)) {
        RefreshDefendHero(obj, hero.get());
    }
}

stage::SceneNode* HeroDefendInfoCtrl::GetDefendHeroBtn(stage::SceneNode* obj) {
    HeroDefendInfoCtrl* cell = DefendCell(obj);
    return cell != nullptr ? cell->GetButton_HeroObject() : nullptr;
}
