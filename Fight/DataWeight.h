#pragma once
// The layered values of fighter attributes: the layer numbers, the 8-byte
// value union that attribute values travel in, and one attribute's six
// layers with their cached sum.

#include <array>
#include <cstdint>
#include <cstring>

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

    // Six layers and their cached sum; sums wrap in 32 bits.
    struct SStoreIntData {
        std::int32_t nbase = 0;
        std::int32_t item_extra = 0;
        std::int32_t status_extra = 0;
        std::int32_t skill_extra = 0;
        std::int32_t other_extra = 0;
        std::int32_t auras_extra = 0;
        std::int32_t final = 0;

        void Clear() { *this = SStoreIntData{}; }
        // The layer of flag 0..5; null for any other flag.
        std::int32_t* Layer(int flag);
        const std::int32_t* Layer(int flag) const;
        std::int32_t Sum() const;
        void UpdateFinal() { final = Sum(); }
        std::int32_t GetFinalVal() {
            UpdateFinal();
            return final;
        }

        friend SStoreIntData operator+(const SStoreIntData& a, const SStoreIntData& b);
        // Each layer through single precision, truncated toward zero and held
        // at the 32-bit limits.
        friend SStoreIntData operator*(const SStoreIntData& a, float factor);
        friend bool operator==(const SStoreIntData&, const SStoreIntData&) = default;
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
};
