#pragma once
// The cell of the hero defending a town building: the name in its quality
// colour, "Lv" and the level with the experience bar, the quality-and-star
// text and up to nine stars. It finds its direct children by name when its
// object is created; a missing child is skipped. The statics attach it to
// an object and refresh it there (InitHeroDefend, RefreshDefendHero); no
// screen shows it yet. Main thread only.

#include <array>
#include <cstdint>

#include "Stage/math/Colour.h"
#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;

namespace stage {
class ImageSprite;
class ProgressBar;
class PushButton;
class SceneNode;
class TextLabel;
}  // namespace stage

enum eDefendType : std::int32_t {
    eDB_None = 0,
    eDB_Core = 1,
    eDB_BingYin = 4,
    eDB_ShiChang = 5,
    eDB_LingDi = 6,
    eDB_XueYuan = 7,
    eDB_KuangChang = 8,
    eDB_max = 9,
};

class HeroDefendInfoCtrl : public stage::CopyableComponent<HeroDefendInfoCtrl> {
public:
    static constexpr int kStars = 9;

    // Nothing to do: each cell is attached on its own.
    static void InitAllHeroDefend() {}
    // Attaches the cell to the object (nothing for null).
    static void InitHeroDefend(stage::SceneNode* obj);
    // The object's cell shows the defender of the building type, or the hero.
    static void RefreshDefendHero(stage::SceneNode* obj, std::int32_t eDefendType);
    static void RefreshDefendHero(stage::SceneNode* obj, const CHero* pHero);
    // Nothing for a hero the roster does not hold.
    static void RefreshDefendHeroByID(stage::SceneNode* obj, std::int64_t lHeroOnlyID);
    // The cell's hero button; null without a cell.
    static stage::SceneNode* GetDefendHeroBtn(stage::SceneNode* obj);

    void OnCreated() override { Bind(); }
    void Bind();

    // Shows the hero (nothing for null); the building type is not kept.
    void UpdateDefendInfo(const CHero* pHero, eDefendType eType);
    // Keeps the type and shows the roster's defender of that building.
    void UpdateDefendInfo(eDefendType eType);
    // Nothing without the hero or its hero-table row.
    void Refresh(const CHero* pHero);
    // Star n (1 to 9) shows from star level n.
    void SetStar(std::int32_t nStarLevel);
    // The butler hero's button blinks: its animation's target plays its
    // alpha tween forward (unless already running); any other hero stops it
    // and whitens the target's sprite.
    void ShowButtonTween(bool bButler);
    stage::SceneNode* GetButton_HeroObject() const;
    void Button_ChangeHero(stage::SceneNode* /*obj*/) {}
    void ShowDefendSkill() {}

    eDefendType ShowDefendType() const { return m_eShowDefendType; }

private:
    stage::ImageSprite* m_Sprite_HeroQuallity = nullptr;
    stage::ImageSprite* m_Sprite_HeroPic = nullptr;
    stage::TextLabel* m_Label_HeroName = nullptr;
    stage::TextLabel* m_Label_HeroIntensify = nullptr;
    std::array<stage::ImageSprite*, kStars> m_Sprite_Star{};
    stage::TextLabel* m_Label_HeroLevel = nullptr;
    stage::ProgressBar* m_Slider_HeroLevel = nullptr;
    stage::PushButton* m_Button_Hero = nullptr;
    stage::PushButton* m_Button_HeroUnLock = nullptr;
    stage::PushButton* m_Button_HeroLock = nullptr;
    stage::TextLabel* m_Label_HeroPropertyInfo = nullptr;
    eDefendType m_eShowDefendType = eDB_max;
    stage::Colour m_colNormal{1.0f, 1.0f, 1.0f, 1.0f};
    stage::Colour m_colBlack{0.01f, 0.01f, 0.01f, 1.0f};
    // The object the children were found under (a copy finds its own).
    const stage::SceneNode* m_pBoundTo = nullptr;
};
