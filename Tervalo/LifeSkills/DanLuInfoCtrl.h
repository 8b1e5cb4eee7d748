#pragma once
// One of the four furnace slots of the making screen: one material or
// nothing, with its selection mark. It holds only what the screen gives it.
// The cell binds its direct children by name once, when it is created.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"
#include "Tervalo/LifeSkills/MakingCells.h"

class DanLuInfoCtrl : public stage::CopyableComponent<DanLuInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // An item id below 1 empties the slot (a bare grade-1 frame, no mark).
    void InitData(std::int32_t nItemID, std::int32_t nCount, bool bSel, std::int32_t nIndex);
    void SetSelect(bool bSel);

    std::int32_t GetItemID() const { return m_nItemID; }
    std::int32_t GetCount() const { return m_nCount; }
    std::int32_t GetIndex() const { return m_nIndex; }

private:
    makingcells::ItemCellWidgets m_Cell;
    std::int32_t m_nItemID = 0;
    std::int32_t m_nCount = 0;
    std::int32_t m_nIndex = -1;
    bool m_bBound = false;
};
