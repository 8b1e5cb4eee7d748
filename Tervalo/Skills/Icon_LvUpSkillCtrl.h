#pragma once
// The skill icon cell of the skill-star screen: icon, quality frame, name in
// its quality colour, a selection mark and twelve stars. Four forms: a
// learnt skill (with its stars), a table skill, a picked bag book (selected,
// remembering its only id) and a placeholder named after a quality and a
// child type. The children are found by name when the object is created.
// Main thread only.

#include <cstdint>
#include <string>

#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CCharItem;
class CCharSkill;

namespace stage {
class ImageSprite;
class SceneNode;
class TextLabel;
}  // namespace stage

class Icon_LvUpSkillCtrl : public stage::CopyableComponent<Icon_LvUpSkillCtrl> {
public:
    static constexpr std::int32_t kStars = 12;
    static constexpr std::int32_t eEnumType_SkillChildType = 704;

    void OnCreated() override { Bind(); }
    void Bind();

    // Null clears the cell.
    void InitData(const CCharSkill* pSkill);
    void InitData(std::int64_t nSkillID);
    void InitData(const CCharItem* pItem, bool bSelect);
    void InitDataByQuality(std::int32_t nQuality, std::int32_t nChildType);
    void ClearLvUpCtrl();
    void SetSkillStar(std::int32_t nStar);
    void SetSelect(bool bSelect);
    std::int64_t GetSkillID() const { return m_nSkillID; }
    // The name the cell shows (also without a name label).
    const std::string& GetName() const { return m_strName; }

private:
    // Icon, name and frame of a skill-table row (quality 1 without a row).
    void ShowRow(std::int64_t nSkillID, std::int32_t nQuality);
    void SetIcon(const std::string& strIcon);
    void SetName(const std::string& strName, std::int32_t nQuality);
    void SetQuality(std::int32_t nQuality);

    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::ImageSprite* m_Sprite_Select = nullptr;
    stage::TextLabel* m_Item_name = nullptr;
    stage::ImageSprite* m_Sprite_Star[kStars] = {};
    std::int64_t m_nSkillID = 0;
    std::string m_strName;
    const stage::SceneNode* m_pBoundTo = nullptr;
};
