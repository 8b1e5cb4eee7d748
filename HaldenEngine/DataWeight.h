#pragma once
// The layered values of fighter attributes: the layer numbers, the 8-byte
// value union that attribute values travel in, and the records of one
// attribute's six layers with their cached total (integer, float and flag
// forms, and the attack/defence element). All are plain values: no heap, and
// the total changes only through UpdateFinal, GetFinalVal or an operator.

#include <array>
#include <cstdint>
#include <cstring>

class NativeCursor;
class StreamWrapper;

class DataWeight {
public:
    enum DataFlag : int {
        DataFlag_Base = 0,
        DataFlag_item = 1,
        DataFlag_status = 2,
        DataFlag_skill = 3,
        DataFlag_other = 4,
        DataFlag_auras = 5,
        DataFlag_Max = 6,  // all layers together
    };

    // Every view starts at the first byte of the same eight bytes
    // (little-endian, as the fight data travels). Views are read and written
    // by copying bytes, so no view ever aliases another.
    class SingleUnion {
    public:
        static SingleUnion FromInt(std::int32_t v) { return From(v); }
        static SingleUnion FromFloat(float v) { return From(v); }
        static SingleUnion FromLong(std::int64_t v) { return From(v); }

        std::int8_t _sbVal() const { return View<std::int8_t>(); }
        std::int16_t _shVal() const { return View<std::int16_t>(); }
        std::int32_t _iVal() const { return View<std::int32_t>(); }
        float _fVal() const { return View<float>(); }
        std::int64_t _lVal() const { return View<std::int64_t>(); }

        void Set_sbVal(std::int8_t v) { Store(v); }
        void Set_shVal(std::int16_t v) { Store(v); }
        void Set_iVal(std::int32_t v) { Store(v); }
        void Set_fVal(float v) { Store(v); }
        void Set_lVal(std::int64_t v) { Store(v); }

        void Clear() { m_bytes.fill(0); }
        const std::array<std::uint8_t, 8>& Bytes() const { return m_bytes; }

        // The eight bytes as one int64.
        void Write(StreamWrapper& stream) const;
        void Read(StreamWrapper& stream);
        // The 64-bit values added, wrapping.
        friend SingleUnion operator+(const SingleUnion& a, const SingleUnion& b) {
            return FromLong(static_cast<std::int64_t>(static_cast<std::uint64_t>(a._lVal()) +
                                                      static_cast<std::uint64_t>(b._lVal())));
        }

    private:
        template <class T>
        static SingleUnion From(T v) {
            SingleUnion u;
            u.Store(v);
            return u;
        }
        template <class T>
        T View() const {
            T v;
            std::memcpy(&v, m_bytes.data(), sizeof v);
            return v;
        }
        template <class T>
        void Store(T v) {
            std::memcpy(m_bytes.data(), &v, sizeof v);
        }

        std::array<std::uint8_t, 8> m_bytes{};
    };

    // Six integer layers and their cached sum; sums wrap in 32 bits. The
    // three integer records share this one form: SStoreIntData (held by the
    // attribute sets, no stream form), SSignedStoreData and
    // SUnsignedStoreData (signed fields too, with a stream form).
    template <bool Streamed>
    struct IntStore {
        std::int32_t nbase = 0;
        std::int32_t item_extra = 0;
        std::int32_t status_extra = 0;
        std::int32_t skill_extra = 0;
        std::int32_t other_extra = 0;
        std::int32_t auras_extra = 0;
        std::int32_t final = 0;

        // The seven fields in order, the stored total as it stands.
        void Init(NativeCursor& cursor);
        void Clear() { *this = IntStore{}; }
        // The layer of flag 0..5; null for any other flag.
        std::int32_t* Layer(int flag) {
            return const_cast<std::int32_t*>(static_cast<const IntStore*>(this)->Layer(flag));
        }
        const std::int32_t* Layer(int flag) const {
            switch (flag) {
                case DataFlag_Base: return &nbase;
                case DataFlag_item: return &item_extra;
                case DataFlag_status: return &status_extra;
                case DataFlag_skill: return &skill_extra;
                case DataFlag_other: return &other_extra;
                case DataFlag_auras: return &auras_extra;
                default: return nullptr;
            }
        }
        std::int32_t Sum() const {
            std::int32_t sum = 0;
            for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) sum = WrapAdd(sum, *Layer(flag));
            return sum;
        }
        void UpdateFinal() { final = Sum(); }
        std::int32_t GetFinalVal() {
            UpdateFinal();
            return final;
        }

        // The six layers, never the total; Read leaves the total as it was.
        void Write(StreamWrapper& stream) const requires Streamed;
        void Read(StreamWrapper& stream) requires Streamed;

        friend IntStore operator+(const IntStore& a, const IntStore& b) {
            IntStore r;
            for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) {
                *r.Layer(flag) = WrapAdd(*a.Layer(flag), *b.Layer(flag));
            }
            r.UpdateFinal();
            return r;
        }
        // Each layer through single precision, truncated toward zero and held
        // at the 32-bit limits; the total is the sum of the scaled layers.
        friend IntStore operator*(const IntStore& a, float factor) {
            IntStore r;
            for (int flag = DataFlag_Base; flag < DataFlag_Max; ++flag) {
                *r.Layer(flag) = ScaleInt(*a.Layer(flag), factor);
            }
            r.UpdateFinal();
            return r;
        }
        friend bool operator==(const IntStore&, const IntStore&) = default;
    };
    using SStoreIntData = IntStore<false>;
    using SSignedStoreData = IntStore<true>;
    using SUnsignedStoreData = IntStore<true>;

    // Six single-precision layers; the total adds them in layer order.
    struct SStoreFloatData {
        float fBase = 0.0f;
        float fItem_Extra = 0.0f;
        float fStatus_Extra = 0.0f;
        float fSkill_Extra = 0.0f;
        float fOther_Extra = 0.0f;
        float fAuras_Extra = 0.0f;
        float fFinal = 0.0f;

        void Init(NativeCursor& cursor);
        void Clear() { *this = SStoreFloatData{}; }
        float* Layer(int flag);
        const float* Layer(int flag) const;
        float Sum() const;
        void UpdateFinal() { fFinal = Sum(); }
        float GetFinalVal() {
            UpdateFinal();
            return fFinal;
        }
        void Write(StreamWrapper& stream) const;
        void Read(StreamWrapper& stream);
        // The named record writers carry nothing.
        void WriteStoreFloatData(StreamWrapper&) const {}
        void ReadStoreFloatData(StreamWrapper&) {}

        friend SStoreFloatData operator+(const SStoreFloatData& a, const SStoreFloatData& b);
        friend SStoreFloatData operator*(const SStoreFloatData& a, float factor);
        friend bool operator==(const SStoreFloatData&, const SStoreFloatData&) = default;
    };

    // Six flag layers; the total is true when any layer is.
    struct SBoolStoreData {
        bool bbase = false;
        bool item_extra = false;
        bool status_extra = false;
        bool skill_extra = false;
        bool other_extra = false;
        bool auras_extra = false;
        bool bfinal = false;

        // Seven bytes, each true when nonzero.
        void Init(NativeCursor& cursor);
        void Clear() { *this = SBoolStoreData{}; }
        bool* Layer(int flag);
        const bool* Layer(int flag) const;
        bool Sum() const;
        void UpdateFinal() { bfinal = Sum(); }
        bool GetFinalVal() {
            UpdateFinal();
            return bfinal;
        }
        void Write(StreamWrapper& stream) const;
        void Read(StreamWrapper& stream);

        // Layer by layer OR; the operands' totals play no part.
        friend SBoolStoreData operator+(const SBoolStoreData& a, const SBoolStoreData& b);
        friend bool operator==(const SBoolStoreData&, const SBoolStoreData&) = default;
    };

    // An attack/defence pair per layer over five layers (no base layer);
    // the stored totals are held at 0 by the Update calls.
    struct Element {
        std::int32_t item_stAtt = 0;
        std::int32_t item_stDef = 0;
        std::int32_t exec_stAtt = 0;
        std::int32_t exec_stDef = 0;
        std::int32_t status_stAtt = 0;
        std::int32_t status_stDef = 0;
        std::int32_t other_stAtt = 0;
        std::int32_t other_stDef = 0;
        std::int32_t auras_stAtt = 0;
        std::int32_t auras_stDef = 0;
        std::int32_t final_Att = 0;
        std::int32_t final_Def = 0;

        void Init(NativeCursor& cursor);
        void Clear() { *this = Element{}; }
        void ClearAtt();
        void ClearDef();
        std::int32_t SumAtt() const;
        std::int32_t SumDef() const;
        // Store the sum held at 0.
        void UpdateFinal_Att() { final_Att = SumAtt() < 0 ? 0 : SumAtt(); }
        void UpdateFinal_Def() { final_Def = SumDef() < 0 ? 0 : SumDef(); }
        // Return the sum held at 0 but store the raw sum.
        std::int32_t GetFinal_Att() {
            final_Att = SumAtt();
            return final_Att < 0 ? 0 : final_Att;
        }
        std::int32_t GetFinal_Def() {
            final_Def = SumDef();
            return final_Def < 0 ? 0 : final_Def;
        }
        // An element travels on no stream.
        void Write(StreamWrapper&) const {}
        void Read(StreamWrapper&) {}
        void WriteElement(StreamWrapper&) const {}
        void ReadElement(StreamWrapper&) {}

        // Ten layers scaled as the integer records scale; the totals are the
        // raw sums of the scaled layers.
        friend Element operator*(const Element& a, float factor);
        friend bool operator==(const Element&, const Element&) = default;
    };

    // Wrapping 32-bit addition, whatever the compiler flags.
    static std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    static std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    }
    // float to int32 by truncation, held at the limits; NaN gives 0.
    static std::int32_t SaturateToInt32(float v);
    // v converted to single precision, times factor in single precision,
    // then SaturateToInt32.
    static std::int32_t ScaleInt(std::int32_t v, float factor) {
        const float product = static_cast<float>(v) * factor;
        return SaturateToInt32(product);
    }
};
