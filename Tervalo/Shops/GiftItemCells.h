#pragma once
// The display items of a free or first-purchase gift and their cells: made
// once per run from the configured (item id, count) pairs, each with a
// random quality drawn then, cloned from the screen's hidden template into
// its table and named after the item's unique number; redrawn on every
// refresh and opening the item tips when clicked. The first-charge and the
// creation-gift screens share them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "Stage/runtime/OrderedMap.h"
#include "Stage/scene/NodeRef.h"

class CCharItem;
namespace stage {
class SceneNode;
class TableLayout;
}  // namespace stage

class GiftItemCells {
public:
    using RegisterCell = std::function<void(stage::SceneNode*)>;

    // Once per run: an item id without an item row is left out. Nothing is
    // built again on later calls, whatever the arguments.
    void Build(stage::TableLayout& table, const stage::SceneNode& pattern,
               const stage::OrderedMap<std::int32_t, std::int32_t>& dicItem, const RegisterCell& registerCell);
    // Shows and redraws every cell (the quality effect from the configured
    // quality on), then asks the table to lay out again.
    void Refresh(stage::TableLayout* table);
    // The item tips of the clicked cell's item; a name that is no number or
    // names no item opens nothing.
    void OpenTips(const stage::SceneNode* cell) const;

    const std::map<std::int64_t, std::shared_ptr<CCharItem>>& Items() const { return m_dicShowItem; }
    const std::map<std::int64_t, stage::NodeRef>& Cells() const { return m_dicShowItemObj; }

private:
    bool m_bInit = false;
    std::map<std::int64_t, std::shared_ptr<CCharItem>> m_dicShowItem;
    std::map<std::int64_t, stage::NodeRef> m_dicShowItemObj;
};
