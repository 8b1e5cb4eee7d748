#pragma once
// One cell of the forging screen's equipment grid: the item's icon, quality
// frame and intensify mark, and the selection mark. It binds its direct
// children "Item_Bg", "Item_Icon", "Item_Quality", "Sprite_Sel" and
// "Item_Intensify" when its object is created, and holds the item it shows.

#include <memory>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

class CCharItem;

class EquipInfoCtrl : public stage::CopyableComponent<EquipInfoCtrl> {
public:
    void OnCreated() override { Bind(); }
    void Bind();

    // Stores the item and fills the cell from it (a null item clears the
    // cell, its quality frame shown), then sets the selection mark.
    void InitData(std::shared_ptr<CCharItem> pItem, bool bSel);
    void SetSelect(bool bSel);
    const std::shared_ptr<CCharItem>& GetCharItem() const { return m_pCharItem; }
    bool IsSelected() const { return m_bSelect; }

private:
    stage::NodeRef m_ItemBg;
    stage::NodeRef m_ItemIcon;
    stage::NodeRef m_ItemQuality;
    stage::NodeRef m_SpriteSel;
    stage::NodeRef m_ItemIntensify;
    std::shared_ptr<CCharItem> m_pCharItem;
    bool m_bSelect = false;
};
