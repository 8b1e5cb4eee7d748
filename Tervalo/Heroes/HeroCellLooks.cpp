/*
 * Turns hero data into sprite names, colours, texts and bar values, and puts them on widgets. The
 * functions keep no state and can be called in any order. Widget setters skip a null target, so a
 * cell whose layout lacks a part can be drawn with the same calls. The last two functions work on
 * whole screens, found by their id.
 */
#include "Tervalo/Heroes/HeroCellLooks.h"

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"

namespace herocell {

std::string CampSprite(std::int32_t nCamp) {
    switch (nCamp) {
        case 3:
            return std::string(kCampPic) + "Xie";
        case 2:
            return std::string(kCampPic) + "Zheng";
        case 1:
            return std::string(kCampPic) + "Zhong";
        default:
            return kCampPic;
    }
}

std::string StarText(std::int32_t nStarLevel) {
    return stage::Format("{0}{1}", nStarLevel, LogicCommon::TableString(eEnumType_steps));
}

// Quality 2, for example, reads entry 20.
stage::Colour QualityColour(std::int32_t nQuality) { return CColor_Configure::Instance().getColorex(nQuality + 18); }

void SetHeadPicture(stage::ImageSprite* sprite, const CHeroPair& row) {
    if (sprite == nullptr) return;
    // The atlas is swapped only when one is found; otherwise the sprite keeps its present one and
    // still gets the new name.
    if (auto atlas = uicommoncell::ItemAtlas(row.m_strSmallIconName, eShowType_HeroHead)) sprite->SetAtlas(atlas);
    sprite->SetSpriteName(row.m_strSmallIconName);
}

void Show(stage::NodeComponent* widget, bool bShow) {
    if (widget != nullptr) Show(widget->Node(), bShow);
}

void Show(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

void ShowLevelProgress(stage::ValueSlider* bar, stage::TextLabel* label, const CHero& hero) {
    const auto& exps = CExp_HeroTable::Instance();
    // Experience is measured against the next level's row: at level 9 the row of level 10 is read.
    // With 50 of 200 points the bar stands at 0.25 and the text is "50/200".
    const auto exp = exps ? exps->GetExp_HeroPair(hero.GetLevel() + 1) : nullptr;
    const auto& qualities = CQualityTable::Instance();
    const auto quality = qualities ? qualities->GetQualityPair(hero.GetQuality()) : nullptr;
    if (bar != nullptr && quality) {
        // The missing row is tested first because the later branches read it. A need below 1 gives
        // an empty bar and avoids dividing by zero.
        if (!exp || hero.GetLevel() == quality->m_nHeroMaxLv) bar->SetValue(1.0f);
        else if (exp->m_nNeedExp < 1) bar->SetValue(0.0f);
        else bar->SetValue(static_cast<float>(hero.GetExp()) / static_cast<float>(exp->m_nNeedExp));
    }
    SetText(label, exp ? stage::Format("{0}/{1}", hero.GetExp(), exp->m_nNeedExp) : std::string("MAX"));
}

void SetText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void SetSprite(stage::ImageSprite* sprite, const std::string& name) {
    if (sprite != nullptr) sprite->SetSpriteName(name);
}

void SetColour(stage::ImageSprite* sprite, const stage::Colour& colour) {
    if (sprite != nullptr) sprite->SetColour(colour);
}

void ShowScreen(eAllUIs ui, bool bShow) {
    if (Logic* screen = Logic::FindLogicModule(ui)) screen->SetVisible(bShow);
}

// Both screens are looked up before either changes, so a missing target does not leave the source
// hidden with nothing in its place.
void SwitchScreen(eAllUIs from, eAllUIs to) {
    Logic* source = Logic::FindLogicModule(from);
    Logic* target = Logic::FindLogicModule(to);
    if (source == nullptr || target == nullptr) return;
    source->SetVisible(false);
    target->SetVisible(true);
}

}  // namespace herocell
