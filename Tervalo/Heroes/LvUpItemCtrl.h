#pragma once
// The experience-item cell: an item's icon (black when the bag holds none),
// its random-quality frame and coloured name, "held/1" in the met or unmet
// colour, and a selection mark. It binds its direct children by name when
// its object is created. Main thread only.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"

class CItemPair;

namespace stage {
class ImageSprite;
class SceneNode;
class TextLabel;
}  // namespace stage

class LvUpItemCtrl : public stage::CopyableComponent<LvUpItemCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // Null empties the cell (quality frame shown) and leaves it unselected.
    void UpdateData(const CItemPair* row, bool bSelected);
    void SetSel(bool bSel);
    std::int32_t GetSelItemID() const { return m_nItemID; }
    std::int32_t Quality() const { return m_nQuality; }
    bool IsSel() const { return m_bSel; }

private:
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    stage::ImageSprite* m_Sprite_Sel = nullptr;
    stage::TextLabel* m_Item_name = nullptr;
    std::int32_t m_nItemID = 0;
    std::int32_t m_nQuality = 0;
    bool m_bSel = false;
    const stage::SceneNode* m_pBoundTo = nullptr;
};
