#pragma once
// One cell of the learn-skill row (and of the forget-skill list): a skill
// book's icon and quality frame with a selection mark and up to twelve
// stars. Three forms: a learnable entry (grey when it cannot be learnt), a
// bag book for a custom-skill material slot, and a learnt skill with its
// stars. The children are found by name when the object is created (a copy
// finds its own). Main thread only.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"

class CCharItem;
class CCharSkill;
struct CCanLearnSkill;

namespace stage {
class ImageSprite;
class SceneNode;
}  // namespace stage

class LearnSkillItemCtrl : public stage::CopyableComponent<LearnSkillItemCtrl> {
public:
    static constexpr std::int32_t kStars = 12;

    void OnCreated() override { Bind(); }
    void Bind();

    // A learnable entry; none hides the cell.
    void InitData(const CCanLearnSkill* pSkill, std::int64_t nSelSkillID, bool bCanLearn);
    // A bag book (mode of a custom-skill material); nothing without one.
    void InitData(const CCharItem* pItem, std::int64_t lSelOnlyID);
    // A learnt skill with its stars.
    void InitData(const CCharSkill* pSkill, std::int64_t nSelSkillID);
    void SetSkillStar(std::int32_t nStar);
    std::int64_t GetSkillID() const { return m_nSkillID; }

private:
    void MarkSelected(std::int64_t nSelID);

    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::ImageSprite* m_Sprite_SelItem = nullptr;
    stage::ImageSprite* m_Sprite_Star[kStars] = {};
    std::int64_t m_nSkillID = 0;
    const stage::SceneNode* m_pBoundTo = nullptr;
};
