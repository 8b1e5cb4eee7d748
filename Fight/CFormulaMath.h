#pragma once
// The readers and float steps the fight formulas share. Each sum of the
// formulas is written out step by step in single precision; these helpers
// keep one rounding per call, so a caller's expression never fuses two.

#include "Fight/CFormularData.h"
#include "Fight/CSkillData.h"
#include "Utilites/Config/GlobleConfig.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// The fight numbers must round as the server's do: IEEE single precision,
// every float operation evaluated in float (no wider intermediates). The
// build also keeps -ffp-contract=off, so no multiply-add is fused.
static_assert(std::numeric_limits<float>::is_iec559, "the fight formulas need IEEE 754 single precision");
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "the fight formulas need FLT_EVAL_METHOD == 0 (float expressions evaluated in float)"
#endif

namespace formulamath {

// A fighter's fight attribute as the formulas read it; 0 without a set.
inline float Attr(const CFormularData& x, int attr) {
    return x.m_lv2 != nullptr ? x.m_lv2->GetFloatDataEx(attr) : 0.0f;
}
inline float Attr(const CSkillData& s, int attr) { return s.m_lv2 != nullptr ? s.m_lv2->GetFloatDataEx(attr) : 0.0f; }

inline float Buff(const CFormularData& x, int attr) {
    return x.m_charother != nullptr ? static_cast<float>(x.m_charother->GetBuffAttr(attr)) : 0.0f;
}
inline float Fetter(const CFormularData& x, int attr) {
    return x.m_charother != nullptr ? static_cast<float>(x.m_charother->GetJiBanAttr(attr)) : 0.0f;
}

// One layer of a fighter's fight attribute; 0 without a set.
inline std::int32_t Layer(const CFormularData& x, int attr, std::int32_t DataWeight::SStoreIntData::*layer) {
    return x.m_lv2 != nullptr ? x.m_lv2->Record(attr).*layer : 0;
}
inline std::int32_t Final(const CFormularData& x, int attr) {
    return x.m_lv2 != nullptr ? x.m_lv2->Record(attr).GetFinalVal() : 0;
}

inline std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Coefficient i of the row; 0 past a short row.
inline float Mod(const std::vector<float>& mods, std::size_t i) { return i < mods.size() ? mods[i] : 0.0f; }

inline float Pow(float x, float e) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(e))); }

// p / (k + p), for a power p = d^e already worked out.
inline float CurveOfPower(float p, float k) {
    const float sum = k + p;
    return p / sum;
}

// d^e / (k + d^e).
inline float Curve(float d, float e, float k) { return CurveOfPower(Pow(d, e), k); }

// The powers an engine worked out, kept by their exact operands: a fight
// works out the same attacker against the same target again and again, and
// the power is the costliest step of a hit. Each answer is Pow's own.
class PowMemo {
public:
    float Pow(float x, float e) {
        const auto xb = std::bit_cast<std::uint32_t>(x);
        const auto eb = std::bit_cast<std::uint32_t>(e);
        Entry& entry = entries_[((xb * 0x9E3779B1u) ^ eb) * 0x85EBCA6Bu >> (32 - kBits)];
        if (!entry.used || entry.x != xb || entry.e != eb) entry = {xb, eb, formulamath::Pow(x, e), true};
        return entry.value;
    }
    // Curve with the memo's power.
    float Curve(float d, float e, float k) { return CurveOfPower(Pow(d, e), k); }

private:
    static constexpr int kBits = 5;
    struct Entry {
        std::uint32_t x = 0;
        std::uint32_t e = 0;
        float value = 0.0f;
        bool used = false;
    };
    std::array<Entry, std::size_t{1} << kBits> entries_{};
};

// The larger of two floats; a NaN on either side is the answer.
inline float Max(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<float>::quiet_NaN();
    return a > b ? a : b;
}

// v limited to lo ... hi (a NaN stays NaN).
inline float Limit(float v, float lo, float hi) { return v > hi ? hi : (v < lo ? lo : v); }

inline float PerMille(std::int32_t value) { return static_cast<float>(value) / GlobleConfig::RatePer_1000(); }

}  // namespace formulamath
