#pragma once
// What the item replies ask of other parts of the game: the bag
// screen's cells (StoreLogic.DeleteItem, DeleteItemList), a hero's pill
// record (CHero.AddDanYaoCount) and the forging screen (EquipLogic). The
// base answers as a game without them: no bag cell to hide (index -1), the
// quick-sold items taken out of the bag, no pill record, no forging screen
// to redraw. The game installs its answer (ItemInfoNetHostSlot::Set),
// tests a double.

#include <cstdint>
#include <vector>

#include "Utilites/Core/HostSlot.h"

class CHero;
class CItemPair;

class ItemInfoNetHost {
public:
    virtual ~ItemInfoNetHost() = default;

    // StoreLogic.DeleteItem: drops the item's custom-skill record and new
    // mark and hides its bag cell; the index of the cell that takes its
    // place, -1 when no cell is left shown.
    virtual std::int32_t DeleteItem(std::int64_t /*lOnlyID*/, std::int32_t /*nRefreshIndex*/) { return -1; }
    // StoreLogic.DeleteItemList: every listed item leaves the bag with its
    // custom-skill record and new mark.
    virtual void DeleteItemList(const std::vector<std::int64_t>& lstOnlyID);
    // CHero.AddDanYaoCount: the hero records the use of an attribute pill.
    virtual void AddDanYaoCount(CHero& /*hero*/, const CItemPair& /*row*/, std::int32_t /*nCount*/) {}
    // EquipLogic.ShowIntensifyEff(true) and EquipLogic.Refresh(false).
    virtual void ShowIntensifyEff() {}
    virtual void RefreshEquip() {}
};

using ItemInfoNetHostSlot = HostSlot<ItemInfoNetHost>;
