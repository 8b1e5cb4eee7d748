#pragma once
// One cell of a recipe's list of needed materials: the name in its quality
// colour, the item cell and the owned against the needed count.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"

namespace stage {
class ImageSprite;
class PushButton;
class TextLabel;
}  // namespace stage

class NeedMaterialItemCtrl : public stage::CopyableComponent<NeedMaterialItemCtrl> {
public:
    void OnCreated() override;
    void UpdateData(std::int32_t nItemID, std::int32_t nItemCount);

    std::int32_t ItemID() const { return m_nItemID; }
    std::int32_t ItemCount() const { return m_nItemCount; }
    stage::ImageSprite* Sprite() const { return m_Sprite; }
    stage::ImageSprite* SpriteSel() const { return m_Sprite_Sel; }

private:
    stage::TextLabel* m_Label_Name = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    stage::ImageSprite* m_Sprite = nullptr;
    stage::ImageSprite* m_Sprite_Sel = nullptr;
    stage::PushButton* m_MaterialItem = nullptr;
    std::int32_t m_nItemID = 0;
    std::int32_t m_nItemCount = 0;
};
