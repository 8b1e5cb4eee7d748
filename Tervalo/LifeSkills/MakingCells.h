#pragma once
// What the making screen's recipe, furnace-slot and bag-material cells
// share: showing a bound widget (nothing for a missing one), the item row, and the one item-cell fill they all use (no
// effect, no grey, no held count, no minus number, no plus sign, no
// intensify level; the name shown).

#include <array>
#include <cstdint>
#include <memory>

#include "Stage/runtime/OrderedMap.h"

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/SceneNode.h"

class CItemPair;

namespace stage {
class ImageSprite;
class TextLabel;
}  // namespace stage

namespace makingcells {

// The item-cell children a furnace slot and a bag material both bind:
// "Item_Bg" (bound, not used), "Item_Icon", "Item_Quality" and
// "Label_Count" (drawn by the shared fillers) and "Sprite_Sel".
struct ItemCellWidgets {
    // Binds the child when its name is one of the above; true when it was.
    bool Take(stage::SceneNode& child);

    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    stage::ImageSprite* m_Sprite_Sel = nullptr;
};

inline void Show(const stage::NodeComponent* widget, bool bShow) {
    if (stage::SceneNode* node = stage::NodeOf(widget)) node->SetActive(bShow);
}

std::shared_ptr<const CItemPair> ItemRow(std::int32_t nItemID);

void FillIcon(stage::SceneNode* cell, std::int32_t nItemID, std::int32_t nQuality, std::int32_t nCount,
              bool bShowCount);

// The two need slots of a tool level-up (the making screen's tool page, the
// growing page's land panel): the first two materials with an item row, in
// the row's order, each a count coloured by whether the main role holds that
// many and the item's icon. A slot without an entry keeps what it showed.
void FillToolNeeds(const stage::OrderedMap<std::int32_t, std::int32_t>& needs,
                   const std::array<stage::TextLabel*, 2>& labels, const std::array<stage::ImageSprite*, 2>& icons);

}  // namespace makingcells
