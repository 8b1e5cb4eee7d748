#pragma once
// The main hero's portrait that the town and exploration HUDs share: the
// name in the hero's quality colour, the level, the head by the role's sex,
// the experience bar against the next level's need and the energy bar
// against the configured TP. Both views name these widgets alike.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"

namespace hudportrait {

// The experience bar's value: full at the quality's top level or without a
// row for the next level (a need of 0 or less counts as none), else the
// experience over that row's need.
inline float ExpValue(std::int32_t nLevel, std::int64_t lExp, std::int32_t nHeroMaxLv) {
    const auto& exps = CExp_HeroTable::Instance();
    const auto next = exps ? exps->GetExp_HeroPair(nLevel + 1) : nullptr;
    if (nLevel == nHeroMaxLv || !next || next->m_nNeedExp <= 0) return 1.0f;
    return static_cast<float>(static_cast<double>(lExp) / static_cast<double>(next->m_nNeedExp));
}

// The portrait of the roster's main hero on the view; false (nothing
// changed) without the role, the hero or its row.
template <class View>
bool Refresh(View& ui, std::int32_t nNameColourBase) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetMainHero();
    if (!role || !hero) return false;
    const std::int32_t nLevel = hero->GetLevel();
    const std::int32_t nQuality = hero->GetQuality();
    const auto& heroes = CHeroTable::Instance();
    const auto heroRow = heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
    if (!heroRow) return false;
    if (stage::TextLabel* name = ui.GetLabel_NameObject()) {
        const std::string roleName = role->Name();
        name->SetText(roleName.empty() ? heroRow->m_strName : roleName);
        name->SetColour(CColor_Configure::Instance().getColorex(nQuality + nNameColourBase));
    }
    if (stage::TextLabel* level = ui.GetLabel_LevelObject()) level->SetText("Lv" + std::to_string(nLevel));
    if (stage::ImageSprite* head = ui.GetSprite_HeroHeadObject())
        head->SetSpriteName(role->Sex() == 1 ? "roleHeadEx" : "roleHead");
    const auto& qualities = CQualityTable::Instance();
    if (const auto quality = qualities ? qualities->GetQualityPair(nQuality) : nullptr) {
        if (stage::ValueSlider* exp = ui.GetSlider_ExpObject())
            exp->SetValue(ExpValue(nLevel, hero->GetExp(), quality->m_nHeroMaxLv));
    }
    if (stage::TextLabel* expText = ui.GetExp_ValueObject()) expText->SetText("");
    const std::int32_t tpVar = CommonXML::Instance().m_nTPVar;
    const std::int32_t tp = role->GetTP();
    const float energy = (tpVar < 1 || tp < 1) ? 1.0f : static_cast<float>(tp) / static_cast<float>(tpVar);
    if (stage::ValueSlider* bar = ui.GetSlider_JingLiObject()) bar->SetValue(energy);
    if (stage::TextLabel* tpText = ui.GetJingLi_ValueObject()) tpText->SetText("");
    return true;
}

// The level-gift icon's effect switched on or off, when it carries one.
inline void EnableEffect(stage::SceneNode* node, bool bOn) {
    if (UIEffectCtrl* effect = node ? node->GetComponent<UIEffectCtrl>() : nullptr) effect->SetEnabled(bOn);
}

}  // namespace hudportrait
