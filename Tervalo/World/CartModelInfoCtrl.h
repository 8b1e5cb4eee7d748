#pragma once
// One cart quality in a list: icon, name, selection marker and quality
// sprite; without a row the cell clears and hides itself.

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

class CCartPair;

namespace stage {
class ImageSprite;
class TextLabel;
}  // namespace stage

class CartModelInfoCtrl : public stage::CopyableComponent<CartModelInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    void InitData(const CCartPair* pRow, bool bSelected);
    void ClearData();
    void SetSlect(bool bSelected);

private:
    stage::ComponentRef<stage::ImageSprite> m_Sprite_Icon;
    stage::ComponentRef<stage::TextLabel> m_Label_Name;
    stage::ComponentRef<stage::ImageSprite> m_Sprite_Select;
    stage::ComponentRef<stage::ImageSprite> m_Sprite_Quality;
    bool m_bBound = false;
};
