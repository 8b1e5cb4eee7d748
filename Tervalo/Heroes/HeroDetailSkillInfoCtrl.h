#pragma once
// One cell of the hero detail screen that shows a skill or a genius: the
// skills page's list cells, type tabs and six use slots, the genius page's
// slots and the breakthrough screen's skill cells. A list or tab cell shows
// the skill's icon, quality frame, coloured name, level and stars with its
// in-use, chain, can-change, selected, can-level-up and breakthrough marks;
// a use slot the same with the round frame; a genius slot its unlock text,
// bonds, active mark and lock. The children are found by name when the
// object is created (a copy finds its own); a missing child is skipped.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharSkill;
class CCustomSkill;
class CHero;
class CSkillPair;

namespace stage {
class ImageSprite;
class PushButton;
class SceneNode;
class TextLabel;
}  // namespace stage

// The records a skill identity is drawn from: a custom skill's own record
// and the skill-table row of its icon skill, or a table skill's row.
struct HeroSkillLook {
    static HeroSkillLook Of(std::int64_t nSkillID);
    // The custom-skill manager knows the identity (its record may be gone).
    bool IsCustom() const { return bCustom; }
    bool Found() const { return row != nullptr && (!bCustom || custom != nullptr); }
    std::int32_t Quality() const;
    // A custom skill's player-chosen name comes escaped, so that a "[" in it
    // cannot open a colour tag; a table name as it stands.
    std::string Name() const;

    bool bCustom = false;
    const CCustomSkill* custom = nullptr;
    std::shared_ptr<const CSkillPair> row;
};

class HeroDetailSkillInfoCtrl : public stage::CopyableComponent<HeroDetailSkillInfoCtrl> {
public:
    static constexpr std::int32_t kStars = 12;
    // At most this many geniuses are locked for a re-roll.
    static constexpr std::size_t kMaxGeniusLocks = 2;

    void OnCreated() override { Bind(); }
    void Bind();

    // List and tab form; a null skill clears the cell.
    void InitSkillData(const CCharSkill* pSkill, const std::vector<std::int64_t>* lstSelSkillID, bool bShowChange,
                       bool bSelect, bool bCanLvlUp, std::int32_t nNextActID, std::int32_t childType);
    // Use-slot form: the round frame; the in-use mark names the selected skill.
    void InitSkillDataEx(const CCharSkill* pSkill, std::int64_t nSelSkillID, bool bShowChange, bool bSelect,
                         bool bCanLvlUp);
    // Empty form: no icon, frame "skillPro1" (bCircle) or "QualityBg1", no
    // marks and no stars; name, level and breakthrough texts are kept.
    void ClearData(bool bClear, bool bCircle, bool bSelect);
    void SetSkillStar(std::int32_t nStar);
    // Genius-slot form: nIndex is the slot number counted from 1.
    void UpdateGeniusData(std::int32_t nSelSkillID, std::int32_t nIndex);
    void UpdateTrickData(std::int32_t /*nSelTrickID*/, bool /*bSelect*/, const CHero* /*pHero*/) {}

    // A list cell's click: the skill and its first trick are selected and
    // the skills page redraws its header, detail (reset) and list.
    void SkillInfoOnClick(stage::SceneNode* obj);
    void GeniusInfoOnClick(stage::SceneNode* obj);
    void LockGeniusOnClick(stage::SceneNode* obj);
    void TrickOnClick(stage::SceneNode* obj);

    std::int64_t GetSkillID() const { return m_ustSkillID; }
    // The world position of the background; zero without it.
    stage::Vector3 GetIconPos();
    // Asked before the cell is first shown: the children are found first.
    stage::SceneNode* GetButton_LockObj();

private:
    void FillSkill(const CCharSkill& skill, bool bSlot, const std::vector<std::int64_t>* lstSelSkillID,
                   std::int64_t nSelSkillID, bool bShowChange, bool bSelect, bool bCanLvlUp, std::int32_t nNextActID,
                   std::int32_t childType);

    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::ImageSprite* m_Item_CanChange = nullptr;
    stage::ImageSprite* m_Item_UseBg = nullptr;
    stage::ImageSprite* m_Item_SelectBg = nullptr;
    stage::ImageSprite* m_tishi = nullptr;
    stage::ImageSprite* m_Item_Lock = nullptr;
    stage::TextLabel* m_Label_Name = nullptr;
    stage::TextLabel* m_Label_Level = nullptr;
    stage::TextLabel* m_Label_TuPoing = nullptr;
    stage::ImageSprite* m_Item_Init = nullptr;
    stage::TextLabel* m_Label_Desc = nullptr;
    stage::PushButton* m_Button_Lock = nullptr;
    stage::ImageSprite* m_Sprite_NextBg = nullptr;
    stage::ImageSprite* m_Sprite_Star[kStars] = {};
    std::int64_t m_ustSkillID = 0;
    const stage::SceneNode* m_pBoundTo = nullptr;
};
