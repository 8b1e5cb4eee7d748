#pragma once
// A gem-hole cell: it binds its direct children "GemItem", "Label_Name",
// "Label_GemPro" and "Sprite_Add" when its object is created and holds a
// gem id (0) and a hole index (-1). It has no filling of its own: a screen
// that inlays gems fills the bound widgets itself.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class AddGemInfoCtrl : public stage::CopyableComponent<AddGemInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();
    void InitData(std::int32_t /*nGemID*/, std::int32_t /*nIndex*/) {}

    std::int32_t GetGemID() const { return m_nGemID; }
    std::int32_t GetIndex() const { return m_nIndex; }
    stage::SceneNode* GemItem() const { return m_GemItem.Get(); }
    stage::SceneNode* NameLabel() const { return m_LabelName.Get(); }
    stage::SceneNode* GemProLabel() const { return m_LabelGemPro.Get(); }
    stage::SceneNode* AddSprite() const { return m_SpriteAdd.Get(); }

private:
    stage::NodeRef m_GemItem;
    stage::NodeRef m_LabelName;
    stage::NodeRef m_LabelGemPro;
    stage::NodeRef m_SpriteAdd;
    std::int32_t m_nGemID = 0;
    std::int32_t m_nIndex = -1;
};
