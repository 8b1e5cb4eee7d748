/*
 * Implements the stream and record forms of the layered values and the arithmetic that combines
 * them. Init fills a record from a native cursor, stored total included, whereas the Write and
 * Read of the layered records carry only the layers, so after Read a caller needs UpdateFinal or
 * GetFinalVal for a current total. The loops reach fields through Layer, which ties the order in
 * the stream to the flag numbers. The operators build a new record and recompute its total from
 * the resulting layers.
 */
#include "HaldenEngine/DataWeight.h"

#include "Stage/runtime/CheckedNumber.h"
#include "Utilites/Streams/IntptrToObject.h"
#include "Utilites/Streams/NativeCursor.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <cmath>

template <bool Streamed>
void DataWeight::IntStore<Streamed>::Init(NativeCursor& cursor) {
    // Flags 0 to 5 each have a layer, so the pointer is never null inside this loop; DataFlag_Max
    // itself would give null.
    for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) *Layer(flag) = IntptrToObject::GetInt(cursor);
    final = IntptrToObject::GetInt(cursor);
}

template <bool Streamed>
void DataWeight::IntStore<Streamed>::Write(StreamWrapper& stream) const requires Streamed {
    for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) stream.WriteInt(*Layer(flag));
}

template <bool Streamed>
void DataWeight::IntStore<Streamed>::Read(StreamWrapper& stream) requires Streamed {
    // Must follow the same order as Write, since no flag number travels with a value.
    for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) stream.ReadInt(*Layer(flag));
}

// The member bodies live in this file, so both forms are instantiated here for other files to link
// against. The false form gets no Write or Read, because their constraint is not met.
template struct DataWeight::IntStore<false>;
template struct DataWeight::IntStore<true>;

// ---- float record -------------------------------------------------------

using SStoreFloatData = DataWeight::SStoreFloatData;

void SStoreFloatData::Init(NativeCursor& cursor) {
    for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) *Layer(flag) = IntptrToObject::GetFloat(cursor);
    fFinal = IntptrToObject::GetFloat(cursor);
}

float* SStoreFloatData::Layer(int flag) {
    // Casting const away is sound because the object reached through this overload is not const.
    return const_cast<float*>(static_cast<const SStoreFloatData*>(this)->Layer(flag));
}

const float* SStoreFloatData::Layer(int flag) const {
    switch (flag) {
        case DataFlag_Base: return &fBase;
        case DataFlag_item: return &fItem_Extra;
        case DataFlag_status: return &fStatus_Extra;
        case DataFlag_skill: return &fSkill_Extra;
        case DataFlag_other: return &fOther_Extra;
        case DataFlag_auras: return &fAuras_Extra;
        default: return nullptr;
    }
}

float SStoreFloatData::Sum() const {
    // One single-precision addition at a time, in layer order.
    float sum = fBase;
    // The order changes the result: base 1e8, item 1 and status -1e8 give 0, since 1e8 + 1 rounds
    // back to 1e8, while adding the item last would give 1.
    for (int flag = DataFlag_item; flag < DataFlag_Max; ++flag) sum = sum + *Layer(flag);
    return sum;
}

void SStoreFloatData::Write(StreamWrapper& stream) const {
    for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) stream.WriteFloat(*Layer(flag));
}

void SStoreFloatData::Read(StreamWrapper& stream) {
    for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) stream.ReadFloat(*Layer(flag));
}

SStoreFloatData operator+(const SStoreFloatData& a, const SStoreFloatData& b) {
    SStoreFloatData r;
    for (int flag = DataWeight::DataFlag_Base; flag < DataWeight::DataFlag_Max; ++flag) {
        *r.Layer(flag) = *a.Layer(flag) + *b.Layer(flag);
    }
    // The total is summed anew from the added layers, so stale totals in the operands do no harm.
    r.UpdateFinal();
    return r;
}

SStoreFloatData operator*(const SStoreFloatData& a, float factor) {
    SStoreFloatData r;
    for (int flag = DataWeight::DataFlag_Base; flag < DataWeight::DataFlag_Max; ++flag) {
        *r.Layer(flag) = *a.Layer(flag) * factor;
    }
    r.UpdateFinal();
    return r;
}

// ---- flag record --------------------------------------------------------

using SBoolStoreData = DataWeight::SBoolStoreData;

void SBoolStoreData::Init(NativeCursor& cursor) {
    for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) *Layer(flag) = IntptrToObject::GetByte(cursor) != 0;
    bfinal = IntptrToObject::GetByte(cursor) != 0;
}

bool* SBoolStoreData::Layer(int flag) {
    return const_cast<bool*>(static_cast<const SBoolStoreData*>(this)->Layer(flag));
}

const bool* SBoolStoreData::Layer(int flag) const {
    switch (flag) {
        case DataFlag_Base: return &bbase;
        case DataFlag_item: return &item_extra;
        case DataFlag_status: return &status_extra;
        case DataFlag_skill: return &skill_extra;
        case DataFlag_other: return &other_extra;
        case DataFlag_auras: return &auras_extra;
        default: return nullptr;
    }
}

bool SBoolStoreData::Sum() const {
    bool any = false;
    for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) any = any || *Layer(flag);
    return any;
}

void SBoolStoreData::Write(StreamWrapper& stream) const {
    for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) stream.WriteBool(*Layer(flag));
}

void SBoolStoreData::Read(StreamWrapper& stream) {
    for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) stream.ReadBool(*Layer(flag));
}

SBoolStoreData operator+(const SBoolStoreData& a, const SBoolStoreData& b) {
    SBoolStoreData r;
    for (int flag = DataWeight::DataFlag_Base; flag < DataWeight::DataFlag_Max; ++flag) {
        *r.Layer(flag) = *a.Layer(flag) || *b.Layer(flag);
    }
    r.UpdateFinal();
    return r;
}

// ---- element ------------------------------------------------------------

using Element = DataWeight::Element;

namespace {
// The attack and defence layers of an element, in field order.
constexpr std::int32_t Element::* kAttLayers[] = {&Element::item_stAtt, &Element::exec_stAtt,
                                                   &Element::status_stAtt, &Element::other_stAtt,
                                                   &Element::auras_stAtt};
constexpr std::int32_t Element::* kDefLayers[] = {&Element::item_stDef, &Element::exec_stDef,
                                                   &Element::status_stDef, &Element::other_stDef,
                                                   &Element::auras_stDef};

// Taking the array by reference to exactly five entries makes a list of another length fail to
// compile. The sum wraps: 2147483647 plus 1 gives -2147483648.
std::int32_t SumOf(const Element& e, const std::int32_t Element::* const (&layers)[5]) {
    std::int32_t sum = 0;
    for (auto layer : layers) sum = DataWeight::WrapAdd(sum, e.*layer);
    return sum;
}
}  // namespace

void Element::Init(NativeCursor& cursor) {
    // The record alternates attack and defence for each layer, so it cannot be read through the
    // two lists above. Both totals are taken as stored, even when negative.
    for (std::int32_t* field : {&item_stAtt, &item_stDef, &exec_stAtt, &exec_stDef, &status_stAtt, &status_stDef,
                                &other_stAtt, &other_stDef, &auras_stAtt, &auras_stDef, &final_Att, &final_Def}) {
        *field = IntptrToObject::GetInt(cursor);
    }
}

void Element::ClearAtt() {
    for (auto layer : kAttLayers) this->*layer = 0;
    final_Att = 0;
}

void Element::ClearDef() {
    for (auto layer : kDefLayers) this->*layer = 0;
    final_Def = 0;
}

std::int32_t Element::SumAtt() const { return SumOf(*this, kAttLayers); }
std::int32_t Element::SumDef() const { return SumOf(*this, kDefLayers); }

Element operator*(const Element& a, float factor) {
    Element r;
    // Each layer is truncated before the sum: layers 3 and 3 times 0.5 give 1 + 1 = 2, not 3.
    for (auto layer : kAttLayers) r.*layer = DataWeight::ScaleInt(a.*layer, factor);
    for (auto layer : kDefLayers) r.*layer = DataWeight::ScaleInt(a.*layer, factor);
    // A negative sum is kept, so -10 stays -10 here where UpdateFinal_Att would store 0.
    r.final_Att = r.SumAtt();
    r.final_Def = r.SumDef();
    return r;
}

// ---- value union --------------------------------------------------------

void DataWeight::SingleUnion::Write(StreamWrapper& stream) const { stream.WriteLong(_lVal()); }

void DataWeight::SingleUnion::Read(StreamWrapper& stream) {
    std::int64_t v = 0;
    stream.ReadLong(v);
    // Replaces all eight bytes, unlike Set_iVal, which leaves the last four as they were.
    Set_lVal(v);
}

// For example, -2.9 gives -2 and 3000000000 gives 2147483647.
std::int32_t DataWeight::SaturateToInt32(float v) { return stage::ClampFloatTo<std::int32_t>(v); }
