/*
 * Gives a quality's scale, or the neutral 1 when the table or row is absent.
 */
#include "TervaloUtil/Tables/CEquipQualityTable.h"

float CEquipQualityTable::GetQiHuaScale(std::int32_t nQuality) {
    const auto& table = Instance();
    const auto row = table ? table->GetEquipQualityPair(nQuality) : nullptr;
    return row ? row->m_fQiHuaScale : 1.0f;
}
