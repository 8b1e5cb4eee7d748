// The base property page: the hero's name, level and stars, its fighting
// attributes and its cultivation.

#include "Tervalo/Heroes/HeroDetailLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Heroes/HeroDetailLogicParts.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "TervaloUtil/Tables/CHeroPair.h"
#include "TervaloUtil/Tables/CHeroTable.h"

namespace {

// The movement-skill slot and the speed attributes of the action speed.
constexpr std::int32_t kSelShenFa = 5;
constexpr std::int32_t kSpeedAttr = 14;
// Read through GetFloatAttr, unlike kSpeedAttr, which goes through GetAttribute; the two numbers
// are not interchangeable.
constexpr std::int32_t kSpeedPerAttr = 25;

}  // namespace

// The star strip shared with the other hero screens.
namespace herodetail {
namespace {

// A layout without the strip simply shows no stars, and the rest of the page is still filled.
void UpDateStar(stage::SceneNode* strip, const CHero& hero) {
    if (strip != nullptr) CellOf<HeroStarCtrl>(*strip).UpDateStar(hero);
}

}  // namespace
}  // namespace herodetail

// ---- the page refreshes of this screen's own pages

void HeroDetailLogic::RefreshBaseProperty(CHero& hero) {
    // Each step checks for itself what it needs. When RefreshHeroInfo gives up because the hero
    // has no table row, the attributes, cultivation and equipment are still drawn.
    RefreshHeroInfo(hero);
    RefreshF2(hero);
    RefreshXiuWei(hero);
    RefreshEquip(hero);
}

// Fills the head of the page. The table row serves only as proof that the hero is known; the
// values shown come from the hero itself.
void HeroDetailLogic::RefreshHeroInfo(CHero& hero) {
    HeroDetailUI* ui = GetUI();
    const auto& heroes = CHeroTable::Instance();
    const auto row = heroes ? heroes->GetHeroPair(hero.ID()) : nullptr;
    // Leaves before any label is written, so the earlier texts stay as they were.
    if (ui == nullptr || !row) return;
    herodetail::SetDetailText(ui->GetLabel_NameObject(), HeroLogicCommon::GetHeroColorName(hero.ID(), hero.GetQuality()));
    herodetail::SetDetailText(ui->GetLabel_LvObject(), LogicCommon::TableFormat(eEnumType_SpeWeaponNameInfo, hero.GetLevel(), ""));
    herodetail::UpDateStar(ui->GetHeroBaseStarObject(), hero);
    herodetail::SetDetailText(ui->GetLabel_WuXinObject(), stage::FloatToString(hero.GetWuXing()));
    herocell::ShowLevelProgress(ui->GetSlider_HeroLevelUpObject(), ui->GetLabel_ValueObject(), hero);
    if (stage::SceneNode* lock = Widget("Button_Lock")) {
        // The main hero gets no lock button. Its toggle is still set below, which keeps it in step
        // with the hero while hidden.
        lock->SetActive(!hero.IsMainHero());
        if (auto* toggle = lock->GetComponent<stage::CheckToggle>()) toggle->Set(hero.IsLock(), false);
    }
}

// Writes the plain attributes first, then corrects the HP label for the probe state, and last
// works out the action speed, which is not a single stored attribute.
void HeroDetailLogic::RefreshF2(CHero& hero) {
    HeroDetailUI* ui = GetUI();
    if (ui == nullptr) return;
    struct F2Label {
        stage::TextLabel* (HeroDetailUI::*label)() const;
        std::int32_t attr;
    };
    // Pairs a label getter with the attribute number it shows. Attribute 14 appears here as a
    // plain value and is also kSpeedAttr, one of the inputs of the action speed below.
    static constexpr std::array<F2Label, 11> kLabels{{
        {&HeroDetailUI::GetLabel_AttackObject, 3},   {&HeroDetailUI::GetLabel_DefObject, 4},
        {&HeroDetailUI::GetLabel_HPObject, 1},       {&HeroDetailUI::GetLabel_SpeedObject, 14},
        {&HeroDetailUI::GetLabel_HitObject, 6},      {&HeroDetailUI::GetLabel_DodgeObject, 5},
        {&HeroDetailUI::GetLabel_CritObject, 7},     {&HeroDetailUI::GetLabel_CritDefObject, 8},
        {&HeroDetailUI::GetLabel_DamDeepenObject, 9}, {&HeroDetailUI::GetLabel_DamCutObject, 10},
        {&HeroDetailUI::GetLabel_FanJiObject, 18},
    }};
    for (const F2Label& l : kLabels) herodetail::SetDetailText((ui->*l.label)(), LogicCommon::GetAbbrNumber(hero.GetAttribute(l.attr)));
    // Must come after the loop, which has just written the bare maximum into the same label. In
    // the probe state the text becomes current HP, a slash and the maximum from attribute 1.
    if (GameState::GetInstance().IsProbeState())
        herodetail::SetDetailText(ui->GetLabel_HPObject(), stage::Format("{0}/{1}", LogicCommon::GetAbbrNumber(hero.HP()),
                                                             LogicCommon::GetAbbrNumber(hero.GetAttribute(1))));
    const auto& heroes = CHeroTable::Instance();
    const auto row = heroes ? heroes->GetHeroPair(hero.ID()) : nullptr;
    // Stays 0 when the hero has no table row, so the label reads "0.00" instead of keeping the
    // last hero's speed.
    float fSpeed = 0.0f;
    if (row) {
        std::int32_t nSecretID = 0;
        std::int32_t nSecretLv = 0;
        // Fills the id and level of the skill chosen in the movement slot. Without a role both
        // remain 0, and the speed is worked out with those zeros.
        if (CMainRole* role = herodetail::DetailRole()) role->GetSelSecretActiveInfo(&hero, kSelShenFa, nSecretID, nSecretLv);
        fSpeed = LogicCommon::GetHeroSpeed(row->m_fSpeed, hero.GetAttribute(kSpeedAttr), hero.GetFloatAttr(kSpeedPerAttr),
                                           nSecretID, nSecretLv);
    }
    // Two decimals and at least one digit before the point: 1.5 shows as "1.50".
    herodetail::SetDetailText(ui->GetLabel_SkillSpeedObject(), stage::FormatNumber(fSpeed, "#0.00"));
}

void HeroDetailLogic::RefreshXiuWei(CHero& hero) {
    HeroDetailUI* ui = GetUI();
    if (ui == nullptr) return;
    using U = HeroDetailUI;
    // The order is the mapping: a label's position decides which cultivation kind it shows, so
    // moving an entry would put values under the wrong names.
    static constexpr std::array<stage::TextLabel* (U::*)() const, 6> kLabels{
        &U::GetLabel_BoxingObject, &U::GetLabel_KnifeObject,  &U::GetLabel_GunObject,
        &U::GetLabel_SwordObject,  &U::GetLabel_QiGongObject, &U::GetLabel_NeiGongObject};
    // Kinds count from 1 and the array from 0, so the first label reads kind 1 and the last, at
    // index 5, kind 6.
    for (std::size_t i = 0; i < kLabels.size(); ++i)
        herodetail::SetDetailText((ui->*kLabels[i])(),
                      stage::IntegerToString(hero.GetHeroInfo().GetXiuWei(static_cast<std::int32_t>(i) + 1)));
}
