#pragma once
// One skill book of the custom-skill page's bag list: frame, icon, quality
// frame, name in its quality colour, the copies not yet placed in a
// material cell and a selection mark. A book whose every copy is placed
// hides its cell. The children are found by name when the cell is created.
// Main thread only.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"

class CCharItem;

namespace stage {
class ImageSprite;
class SceneNode;
class TextLabel;
}  // namespace stage

class SelCustomSkillInfoCtrl : public stage::CopyableComponent<SelCustomSkillInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // Null shows the empty cell.
    void UpdateData(const CCharItem* pCharItem, bool bSelect, std::int32_t nSelCount);
    void SetSelect(bool bSel);
    std::int64_t GetOnlyID() const { return m_lOnlyID; }

private:
    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::ImageSprite* m_Item_SelectBg = nullptr;
    stage::TextLabel* m_Label_Name = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    std::int64_t m_lOnlyID = 0;
    const stage::SceneNode* m_pBoundTo = nullptr;
};
