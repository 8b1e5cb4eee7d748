#pragma once
// A reward cell that fills itself: an item with its count through the item
// cell's item form, or a hero's small head with its quality frame.

#include <cstdint>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {
class ImageSprite;
}

class ShowItemCtrl : public stage::CopyableComponent<ShowItemCtrl> {
public:
    void ReadSettings(const stage::SettingsReader& s) override;
    // Binds the sprites of the direct children "Item_Icon" and "Item_Quality".
    void OnCreated() override;
    void VisitReferences(stage::ReferenceVisitor& v) override;

    // An item number below 1 empties the cell.
    void UpdateData(std::int32_t nItemID, std::int32_t nCount);
    void UpdateHeroData(std::int32_t nHeroID);
    // Number and count 0, the cell emptied with its frame shown, the cell hidden.
    void ClearShowItem();
    std::int32_t GetItemID() const { return m_nItemID; }
    std::int32_t GetItemCount() const { return m_nItemCnt; }

    stage::ComponentRef<stage::ImageSprite> m_Item_Icon;
    stage::ComponentRef<stage::ImageSprite> m_Item_Quality;

private:
    std::int32_t m_nItemID = 0;
    std::int32_t m_nItemCnt = 0;
};
