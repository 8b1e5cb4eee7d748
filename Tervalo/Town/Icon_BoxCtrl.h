#pragma once
// One box (or box item) cell of the treasure house: quality frame, icon,
// count and the score price of a box item. Finds its four direct children
// once; every step skips a child that is missing.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"

namespace stage {
class ImageSprite;
class TextLabel;
}  // namespace stage
struct STHouseBoxCfg;
class CTreasureHouseBoxItemPair;

class Icon_BoxCtrl : public stage::CopyableComponent<Icon_BoxCtrl> {
public:
    Icon_BoxCtrl() = default;
    // A copy of a cell finds the children of its own node, not the
    // original's.
    Icon_BoxCtrl(const Icon_BoxCtrl& other)
        : CopyableComponent(other), m_nBoxCount(other.m_nBoxCount), m_nPrice(other.m_nPrice) {}
    Icon_BoxCtrl& operator=(const Icon_BoxCtrl&) = delete;

    void OnCreated() override { Bind(); }
    void Bind();

    // The box drawn in full colour when the count is 1 or more or
    // bShowColor, black otherwise; the count shown only from 1. No box
    // clears the cell.
    void UpdateIcon(const STHouseBoxCfg* pInfo, std::int32_t nCount, bool bShowColor);
    void ClearIcon();
    // A box-item row as an item cell, its price count x score; no row or an
    // item missing from the item table clears the cell.
    void UpdateItemIcon(const CTreasureHouseBoxItemPair* pair);

    std::int32_t GetPrice() const { return m_nPrice; }
    std::int32_t GetBoxCount() const { return m_nBoxCount; }

private:
    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    stage::TextLabel* m_Label_Count = nullptr;
    std::int32_t m_nBoxCount = 0;
    std::int32_t m_nPrice = 0;
    bool m_bBound = false;
};
