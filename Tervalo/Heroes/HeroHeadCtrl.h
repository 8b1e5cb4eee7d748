#pragma once
// A hero as a head icon in lists. HeroHeadCtrl is the plain head
// (background, head, quality frame, selection mark); HeroHeadInfoCtrl is the
// head cell of the hero strips (the hero detail strip, the battle team list
// and the tournament positions), which adds level, star level, camp, lock,
// formation, death and experience-trip marks and a click. Both find their
// children by name when their object is created; a missing child is
// skipped. They keep only the shown hero's id. Main thread only.

#include <cstdint>

#include "Stage/math/Colour.h"
#include "Stage/scene/NodeComponent.h"

class CHero;
class CHeroPair;

namespace stage {
class ImageSprite;
class PushButton;
class SceneNode;
class TextLabel;
}  // namespace stage

class HeroHeadCtrl : public stage::CopyableComponent<HeroHeadCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // Nothing for an id without a hero table row.
    void InitHeroHead(std::int32_t nHeroID, std::int32_t nQuality);
    // A null hero clears the head; a hero without a row changes nothing.
    void InitHeroHead(const CHero* pHero);
    // Stores the id; an unknown id clears the head; the head and its frame
    // are white when active, black when not.
    void InitHeroHeadEx(std::int32_t nHeroID, std::int32_t nQuality, bool bActive);
    void ClearHeroHead();
    void SetSelHero(bool bSel);
    // Set only by InitHeroHeadEx.
    std::int32_t GetHeroID() const { return m_nHeroID; }

private:
    bool ShowHead(std::int32_t nHeroID, std::int32_t nQuality);

    stage::ImageSprite* m_Sprite_HeroHeadBg = nullptr;
    stage::ImageSprite* m_Sprite_HeroHead = nullptr;
    stage::ImageSprite* m_Sprite_HeroHeadQuality = nullptr;
    stage::ImageSprite* m_Sprite_SelBg = nullptr;
    std::int32_t m_nHeroID = 0;
    // The object the children were found under (a copy finds its own).
    const stage::SceneNode* m_pBoundTo = nullptr;
};

class HeroHeadInfoCtrl : public stage::CopyableComponent<HeroHeadInfoCtrl> {
public:
    static constexpr const char* m_strQRolePic = "QualityBg";
    static constexpr const char* m_strComPic = "ZhenYing_";

    void OnCreated() override { Bind(); }
    void Bind();

    // The hero detail strip's form.
    void InitHeroData(const CHero* pHero);
    // The battle team form: dim (black) outside the main city or for a dead
    // hero; selected when pSelHero is the same hero.
    void InitBattleHeroData(const CHero* pHero, const CHero* pSelHero, bool bMainCity);
    // The tournament form: death, quality and level from the hero's
    // tournament record when it has one.
    void InitTournHeroData(const CHero* pHero, const CHero* pSelHero);

    void SetSelPicVisable(bool bSelect);
    bool IsSel() const;
    std::int64_t GetOnlyID() const { return m_lOnlyID; }
    stage::SceneNode* GetHeroHeadInfoBtnObj() const;
    // Every button of the frame object on or off, redrawn at once.
    void SetButton_HeroHeadEnable(bool bEnable);

    // Click handlers that the owning screen binds to the frame button.
    void Button_HeroHeadInfoOnClick(stage::SceneNode* obj);
    void Button_TournHeroHeadInfoOnClick(stage::SceneNode* obj);
    // A material cell of the hero detail screen's upgrade page.
    void Button_HeroOnClick(stage::SceneNode* obj);

private:
    // The steps the three forms share: level, lock, camp and the marks.
    void DrawCommon(const CHero& hero, const CHeroPair& row, std::int32_t nLevel);
    void DrawStars(std::int32_t nStarLevel, bool bColoured, const stage::Colour& colour, const stage::Colour& other);

    stage::PushButton* m_Btn_Frame = nullptr;
    stage::ImageSprite* m_Sprite_HeroHeadQuality = nullptr;
    stage::ImageSprite* m_Sprite_HeroHead = nullptr;
    stage::ImageSprite* m_Sprite_Camp = nullptr;
    stage::ImageSprite* m_Sprite_BattleState = nullptr;
    stage::SceneNode* m_obj_Lock = nullptr;
    stage::TextLabel* m_Label_HeroLevel = nullptr;
    stage::SceneNode* m_obj_Sel = nullptr;
    stage::ImageSprite* m_Sprite_HeroLevelQuality = nullptr;
    stage::ImageSprite* m_Sprite_DeadState = nullptr;
    stage::TextLabel* m_Label_HeroStarLevel = nullptr;
    stage::ImageSprite* m_Sprite_StarLevelBg = nullptr;
    stage::ImageSprite* m_Sprite_ExpState = nullptr;
    std::int64_t m_lOnlyID = 0;
    // The object the children were found under (a copy finds its own).
    const stage::SceneNode* m_pBoundTo = nullptr;
};
