#pragma once
// One cell of the growing page's item list: a seed (greyed, masked and
// labelled with the level it needs while the growing level is too low) or
// a tending tool with its held count. Its name is the item id in decimal,
// the only link from a dragged cell to its item. The cell binds its direct
// children by name once, when it is created; a missing child skips every
// step that needs it.

#include <cstdint>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class CCharItem;
class CItemPair;

class GrowItemCtrl : public stage::CopyableComponent<GrowItemCtrl> {
public:
    void OnCreated() override { Bind(); }
    void VisitReferences(stage::ReferenceVisitor& v) override;
    void Bind();

    // A seed cell; nGrowLevel is the main role's growing level.
    void UpdateData(const CItemPair* pItem, std::int32_t nGrowLevel, bool bSel);
    // A tool cell: the count shows only for a tool other than the clearing
    // and insect tools and above 0.
    void UpdateData(std::int32_t nItemID, std::int32_t nItemCount, std::int32_t nQuality, bool bSel);
    // An owned item's cell: its icon, quality, name and count as the bag
    // shows them; null clears the cell. The growing page itself uses the
    // two forms above.
    void UpdateData(const CCharItem* pItem, bool bSel);
    void SetSelect(bool bSel);
    stage::SceneNode* GetSelectBtn() const { return m_Sprite_Sel.Get(); }
    bool IsGray() const { return m_bGray; }

private:
    stage::NodeRef m_Item_Growname;
    stage::NodeRef m_Sprite_Sel;
    stage::NodeRef m_Item_Mask;
    bool m_bBound = false;
    bool m_bGray = false;
};
