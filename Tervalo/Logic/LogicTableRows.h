#pragma once
// The item and equipment rows the shared helper reads; null without the
// table or the row.

#include <cstdint>
#include <memory>

#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CItemTable.h"

namespace logicrows {

inline std::shared_ptr<const CItemPair> ItemPair(std::int32_t nItemID) {
    const auto& items = CItemTable::Instance();
    return items ? items->GetItemPair(nItemID) : nullptr;
}

inline std::shared_ptr<const CEquipPair> EquipPair(std::int32_t nItemID) {
    const auto& equips = CEquipTable::Instance();
    return equips ? equips->GetEquipPair(nItemID) : nullptr;
}

}  // namespace logicrows
