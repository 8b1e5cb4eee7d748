#pragma once
// One row of the treasure-house ranking: the medal of the first three or
// the rank number, the name with the level, and the score.

#include "Stage/scene/NodeComponent.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class STop_THouse;

namespace stage {
class ImageSprite;
class TextLabel;
}  // namespace stage

class SortItemCtrl : public stage::CopyableComponent<SortItemCtrl> {
public:
    void OnCreated() override { Bind(); }
    // Finds the row's direct children once.
    void Bind();

    // Nothing, or a negative rank, clears the row.
    void UpdateItemInfo(const STop_THouse* data);
    void ClearItemInfo();

private:
    stage::ImageSprite* m_Sprite_Bg = nullptr;
    stage::ImageSprite* m_Sprite_SortBg = nullptr;
    stage::TextLabel* m_Label_SortNum = nullptr;
    stage::TextLabel* m_Label_Name = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    bool m_bBound = false;
};
