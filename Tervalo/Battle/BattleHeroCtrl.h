#pragma once
// A card of the battle screen: one formation slot with the hero's head,
// quality frame, level, a bar, and the lock, empty, done, dead, open-slot
// and open-level marks. The same cell serves as a multiplier countdown with
// an item icon. It finds its children by name when its object is created
// (a missing child is skipped) and keeps only the drawn hero's id and its
// slot index. Main thread only.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CHero;

namespace stage {
class ImageSprite;
class SceneNode;
class TextLabel;
class ValueSlider;
}  // namespace stage

class BattleHeroCtrl : public stage::CopyableComponent<BattleHeroCtrl> {
public:
    static constexpr const char* m_strQRolePic = "QualityBg";

    void OnCreated() override { Bind(); }
    void Bind();

    // Draws the slot: a hero counts as shown when it is given, the slot is
    // not locked and the hero has a table row.
    void InitHeroData(bool bLock, const CHero* pHero, std::int32_t nSliderCount, std::int32_t nSliderMacCount);
    // The level label as a time: "{0}h" above 3599 s, "{0}m" above 59 s,
    // else the plain seconds.
    void UpdateCountDown(std::int64_t nCurTime);
    void UpdateMainBattle(float fSilder);
    void ShowHeroLockSprite(bool bShow);
    void ShowHeroDie(bool bShow, bool bShowDie, const CHero* pHero);
    void ShowHeroDieEx(bool bDie);
    // The head icon shows the item's icon; hidden without the item's row.
    void SetItemSprite(std::int32_t nItemID);

    stage::ValueSlider* GetSlider() const;
    std::int64_t GetOnlyID() const { return m_lOnlyID; }
    stage::SceneNode* getSpriteDone() const { return NodeOfLabel(m_Label_Done); }
    stage::SceneNode* getSpriteDead() const { return NodeOfLabel(m_Label_Dead); }
    stage::SceneNode* getShangZhen() const { return NodeOfLabel(m_Label_ShangZhen); }
    stage::SceneNode* getKaiqi() const { return NodeOfLabel(m_Label_Kaiqi); }
    std::int32_t BattleHeroIndex() const { return m_nIndex; }
    void BattleHeroIndex(std::int32_t n) { m_nIndex = n; }

private:
    static stage::SceneNode* NodeOfLabel(const stage::TextLabel* label);
    void DrawOpenLevel(bool bShown);

    stage::ImageSprite* m_Sprite_BattleHeroLock = nullptr;
    stage::ImageSprite* m_Sprite_BattleHeroEmptyBg = nullptr;
    stage::ImageSprite* m_Sprite_HeroHeadIcon = nullptr;
    stage::ImageSprite* m_Sprite_HeroBattleQuality = nullptr;
    stage::SceneNode* m_Slider_SoliderCount = nullptr;
    stage::TextLabel* m_Label_BattleHeroLevel = nullptr;
    stage::TextLabel* m_Label_Done = nullptr;
    stage::TextLabel* m_Label_Dead = nullptr;
    stage::ImageSprite* m_Sprite_BattleHeroLevelBg = nullptr;
    stage::TextLabel* m_Label_ShangZhen = nullptr;
    stage::TextLabel* m_Label_Kaiqi = nullptr;
    std::int64_t m_lOnlyID = 0;
    std::int32_t m_nIndex = 0;
    // The object the children were found under (a copy finds its own).
    const stage::SceneNode* m_pBoundTo = nullptr;
};
