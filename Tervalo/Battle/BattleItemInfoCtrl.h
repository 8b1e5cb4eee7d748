#pragma once
// An item cell of the formation screen's restore-item picker: icon, quality
// frame, count, name and a selection mark over a bag item. It finds its
// children by name when its object is created (a missing child is skipped)
// and keeps the drawn item and its table id. Main thread only.

#include <cstdint>
#include <memory>

#include "Stage/scene/NodeComponent.h"

class CCharItem;

namespace stage {
class ImageSprite;
class SceneNode;
class TextLabel;
}  // namespace stage

class BattleItemInfoCtrl : public stage::CopyableComponent<BattleItemInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // Null clears the cell and its id; an item without a table row clears
    // the cell and keeps its id. The cell keeps a copy of the item as drawn,
    // so it never outlives the bag's own.
    void InitData(const CCharItem* pItem);
    void ClearData(bool bResetID);
    void SetSelect(bool bSelect);
    std::int32_t GetItemID() const { return m_nItemID; }
    const std::shared_ptr<const CCharItem>& GetCharItem() const { return m_pItem; }

private:
    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    stage::TextLabel* m_Item_name = nullptr;
    stage::ImageSprite* m_Sprite_Use = nullptr;
    std::int32_t m_nItemID = 0;
    std::shared_ptr<const CCharItem> m_pItem;
    const stage::SceneNode* m_pBoundTo = nullptr;
};
