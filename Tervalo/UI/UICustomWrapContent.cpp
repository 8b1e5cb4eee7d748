/*
 * Sizes and lays out the cells of a recycling list. InitData tells how many cell objects the view
 * needs, sorting also reactivates hidden cells, and ResetPositions spaces the cells by itemSize
 * and refills each through UpdateItem.
 */
#include "Tervalo/UI/UICustomWrapContent.h"

#include <string>
#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ClipPanel.h"
#include "Utilites/Logging/DebugCustom.h"

int UICustomWrapContent::InitData() {
    if (ScrollView() == nullptr) CacheScrollView();
    const stage::ClipPanel* panel = ScrollView() != nullptr ? Panel() : nullptr;
    if (panel == nullptr) return 0;
    if (itemSize < 1) {
        // A count from a division by zero would be no number at all.
        DebugCustom::LogError("UICustomWrapContent: cell size " + std::to_string(itemSize) + " below 1");
        return 0;
    }
    // A view 500 high with cells of 120 gives 4.17 + 3, cut to 7.
    return static_cast<int>(panel->ViewSize().y / static_cast<float>(itemSize) + 3.0f);
}

void UICustomWrapContent::SortAlphabetically() {
    WrapContent::SortAlphabetically();
    for (stage::NodeRef& cell : Children()) {
        if (stage::SceneNode* node = cell.Get(); node != nullptr && !node->ActiveSelf()) node->SetActive(true);
    }
}

void UICustomWrapContent::ResetPositions(int nFirst) {
    std::vector<stage::NodeRef>& cells = Children();
    const bool horizontal = IsHorizontal();
    // A negative nFirst starts at 0; one past the end does nothing.
    for (int i = nFirst < 0 ? 0 : nFirst; i < static_cast<int>(cells.size()); ++i) {
        stage::SceneNode* cell = cells[static_cast<std::size_t>(i)].Get();
        // A missing cell still takes up its slot, because places follow the index.
        if (cell == nullptr) continue;
        const float at = static_cast<float>(i * itemSize);
        cell->GetPlacement().SetLocalPosition(horizontal ? stage::Vector3(at, 0.0f, 0.0f)
                                                         : stage::Vector3(0.0f, -at, 0.0f));
        // Must follow the move, since UpdateItem derives the data index from the cell's place.
        UpdateItem(*cell, i);
    }
}
