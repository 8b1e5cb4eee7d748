#pragma once
// One cell of the roster grid: the hero's head, camp badge, level and star
// level in the quality tint, and the formation, death, trip, hint and
// selection marks. The cell binds its direct children by name when its
// object is created (a copied cell binds its own); a missing child is
// skipped. The clickable background is "Sprite_HeroBg". Main thread only.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;

namespace stage {
class ImageSprite;
class PushButton;
class SceneNode;
class TextLabel;
}  // namespace stage

class HeroInfoCtrl : public stage::CopyableComponent<HeroInfoCtrl> {
public:
    static constexpr float kSelectScale = 1.1f;
    // Shown while custom-skill materials are being chosen.

    void OnCreated() override { Bind(); }
    void Bind();

    // Shows the hero; null (or a cell without its head object) empties the
    // cell, a hero without a hero-table row empties it but keeps the id.
    void InitHeroData(const CHero* pHero, bool bSelect);
    void ClearData(bool bResetID);
    void SetCurSelect(bool bSelect);
    void ShowAtlasTips(bool bShow);
    stage::SceneNode* GetHeroInfoBtnObj() const;
    // Selects the cell's hero for the detail screen and plays its voice.
    void Button_HeroInfoOnClick(stage::SceneNode* obj);

    std::int64_t OnlyID() const { return m_lOnlyID; }
    bool IsSelected() const { return m_bSelected; }

private:
    stage::PushButton* m_Sprite_HeroBg = nullptr;
    stage::SceneNode* m_HeroHead = nullptr;
    stage::TextLabel* m_Label_HeroLevel = nullptr;
    stage::ImageSprite* m_Sprite_BattleState = nullptr;
    stage::ImageSprite* m_Sprite_LevelBg = nullptr;
    stage::ImageSprite* m_Sprite_Camp = nullptr;
    stage::ImageSprite* m_tishi = nullptr;
    stage::TextLabel* m_Label_HeroStarLevel = nullptr;
    stage::ImageSprite* m_Sprite_StarLevelBg = nullptr;
    stage::ImageSprite* m_Sprite_ExpState = nullptr;
    stage::ImageSprite* m_Sprite_SelBg = nullptr;
    stage::ImageSprite* m_Sprite_DeadState = nullptr;
    std::int64_t m_lOnlyID = 0;
    bool m_bSelected = false;
    const stage::SceneNode* m_pBoundTo = nullptr;
};
