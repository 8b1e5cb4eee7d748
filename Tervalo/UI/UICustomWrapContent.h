#pragma once
// The game's recycling list: the toolkit's, which also says how many cell
// objects its view needs, activates every cell after sorting them by name
// and lays the cells out again from a given position.

#include <functional>

#include "Stage/ui/WrapContent.h"

class UICustomWrapContent : public stage::CopyableComponent<UICustomWrapContent, stage::WrapContent> {
public:
    void SetInitializeItemEvent(InitializeItem callback) { onInitializeItem = std::move(callback); }
    // The panel's view height over the cell size, plus 3, cut toward zero; 0
    // outside a scroll view or without its panel. The height counts for a
    // horizontal list too.
    int InitData();
    void SortAlphabetically() override;
    void ResetPositions(int nFirst);
    // The toolkit's refill: the data index is the cell's place over the
    // cell size, to the nearest whole number (ties to even).
    using WrapContent::UpdateItem;

    int m_nCount = 1;
};
