#pragma once
// What both fighter attribute sets share: Count layered values for the
// attribute numbers 1..Count, the layer clears, the per-attribute update and
// read, and the layer-wise sum. The block identity comes from DataBlock; the
// values never travel through a block file (the owners rebuild them), so no
// block operation is overridden.

#include "HaldenEngine/DataWeight.h"
#include "Utilites/Data/DataBlock.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

template <int Count>
class FightingAttrSet : public DataBlock {
public:
    using SStoreIntData = DataWeight::SStoreIntData;

    FightingAttrSet(std::string strType, int iType, DataBlockFactoryManager* creater)
        : DataBlock(std::move(strType), iType, creater) {}
    // A copy is an anonymous set: empty name, block type -1, no creator.
    FightingAttrSet(const FightingAttrSet& lrs) : DataBlock("", -1, nullptr), m_data(lrs.m_data) {}
    FightingAttrSet& operator=(const FightingAttrSet&) = default;

    static constexpr bool InRange(int attrType) { return attrType >= 1 && attrType <= Count; }

    // The record of attribute 1..Count (callers check InRange first).
    SStoreIntData& Record(int attrType) { return m_data[static_cast<std::size_t>(attrType - 1)]; }
    const SStoreIntData& Record(int attrType) const { return m_data[static_cast<std::size_t>(attrType - 1)]; }

    void Clear_base() { ClearLayer(DataWeight::DataFlag_Base); }
    void Clear_item_extra() { ClearLayer(DataWeight::DataFlag_item); }
    void Clear_status_extra() { ClearLayer(DataWeight::DataFlag_status); }
    void Clear_skill_extra() { ClearLayer(DataWeight::DataFlag_skill); }
    void Clear_other_extra() { ClearLayer(DataWeight::DataFlag_other); }
    void Clear_auras_extra() { ClearLayer(DataWeight::DataFlag_auras); }
    // The six layers of every attribute; the cached finals stay.
    void Clear() {
        for (int flag = DataWeight::DataFlag_Base; flag < DataWeight::DataFlag_Max; ++flag) ClearLayer(flag);
    }

    // Flag 0..5 sets (bReset) or adds to that layer; any other flag makes
    // the value the whole record's base. The final is not recomputed.
    void UpdateSingleData(int attrType, DataWeight::SingleUnion newValue, int flag, bool bReset) {
        if (!InRange(attrType)) return;
        SStoreIntData& rec = Record(attrType);
        const std::int32_t v = newValue._iVal();
        if (std::int32_t* layer = rec.Layer(flag)) {
            *layer = bReset ? v : DataWeight::WrapAdd(*layer, v);
            return;
        }
        rec.Clear();
        rec.nbase = v;
    }

    void Updatefinal() {
        for (SStoreIntData& rec : m_data) rec.UpdateFinal();
    }

    // One layer or (any other flag) the sum, without touching the cache.
    std::int32_t GetData(int attrType, int flag) const {
        return InRange(attrType) ? GetValue(Record(attrType), flag) : 0;
    }

    static std::int32_t GetValue(const SStoreIntData& sData, int flag) {
        const std::int32_t* layer = sData.Layer(flag);
        return layer != nullptr ? *layer : sData.Sum();
    }

protected:
    // Every record becomes the layer-wise sum of the two operands' records.
    void AssignSum(const FightingAttrSet& lrs, const FightingAttrSet& rrs) {
        for (std::size_t i = 0; i < m_data.size(); ++i) m_data[i] = lrs.m_data[i] + rrs.m_data[i];
    }
    void AssignScaled(const FightingAttrSet& lrs, float fValue) {
        for (std::size_t i = 0; i < m_data.size(); ++i) m_data[i] = lrs.m_data[i] * fValue;
    }

    void ClearLayer(int flag) {
        for (SStoreIntData& rec : m_data) *rec.Layer(flag) = 0;
    }

    std::array<SStoreIntData, Count> m_data{};
};
