#pragma once
// One cell of the material picker's list: a bag item's icon with its
// intensify level and count, and the selection mark. The cell remembers the
// only id of the item it shows (0 for none). It binds its direct children
// "ItemIcon" and "Sprite_Select" when it is created; without an icon child
// the cell itself shows the item.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class CCharItem;

class SearchMatItemCtrl : public stage::CopyableComponent<SearchMatItemCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // Shows the item (the whole cell is hidden without one) and its mark.
    void UpdateData(const CCharItem* pCharItem, bool bSel);
    void SetSelect(bool bSel);

    std::int64_t OnlyID() const { return m_lOnlyID; }
    bool IsSelect() const { return m_bSelect; }

private:
    stage::NodeRef m_ItemIcon;
    stage::NodeRef m_Sprite_Select;
    std::int64_t m_lOnlyID = 0;
    bool m_bSelect = false;
};
