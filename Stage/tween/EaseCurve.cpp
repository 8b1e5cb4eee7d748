/*
 * Maps a fraction of a tween's run to an eased fraction through one switch over the ease number.
 * Small helpers hold the in and out shapes, and most in-out curves join two half-size copies at
 * one half. Helpers whose formula only comes near 0 or 1 at the ends return the end value
 * outright. The fraction is not clamped here, and back and elastic curves leave the range 0 to 1
 * on the way.
 */
#include "Stage/tween/EaseCurve.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr double kPiD = 3.14159265358979323846;

// The runtime's single-precision maths: widened to double, narrowed once.
float Pow(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }

float InPow(float t, int n) { return Pow(t, static_cast<float>(n)); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, static_cast<float>(n)); }
// Both halves meet at 0.5. With n = 2, t = 0.25 gives 0.5 * 0.5 * 0.5 = 0.125 and t = 0.75 gives
// 0.875.
float InOutPow(float t, int n) {
    return t < 0.5f ? Pow(2.0f * t, static_cast<float>(n)) * 0.5f
                    : 1.0f - Pow(2.0f - 2.0f * t, static_cast<float>(n)) * 0.5f;
}

// Four parabolas of the same steepness. 7.5625 is 2.75 squared, so the first reaches 1 at t = 1 /
// 2.75; the later ones are centred on their shifted t and dip to 0.75, 0.9375 and 0.984375 before
// returning to 1.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Without the test, t = 0 would give 2^-10, about 0.001, and the value would start with a small
// jump; OutExpo has the same gap at 1.
float InExpo(float t) { return t <= 0.0f ? 0.0f : Pow(2.0f, 10.0f * (t - 1.0f)); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - Pow(2.0f, -10.0f * t); }

constexpr float kBack = 1.70158f;
// Goes below 0 first: t = 0.5 gives about -0.088. OutBack mirrors it and passes above 1.
float InBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float OutBack(float t) {
    const float u = t - 1.0f;
    return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
}
float InOutBack(float t) {
    // The larger overshoot applies to each half-height half; both formulas give 0.5 at t = 0.5,
    // whatever s is.
    const float s = kBack * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
    }
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// Period 0.3 (0.45 for in-out), amplitude 1: the curves pass 0 and 1
// exactly at the ends.
float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // The quarter-period shift puts the sine at -1 when u is 0, so the curve arrives at exactly 1.
    const float p = 0.3f, s = p / 4.0f;
    const float u = t - 1.0f;
    return -(Pow(2.0f, 10.0f * u) * Sin((u - s) * 2.0f * kPi / p));
}
float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float p = 0.3f, s = p / 4.0f;
    return Pow(2.0f, -10.0f * t) * Sin((t - s) * 2.0f * kPi / p) + 1.0f;
}
float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float p = 0.45f, s = p / 4.0f;
    const float u = 2.0f * t - 1.0f;
    if (u < 0.0f) return -0.5f * Pow(2.0f, 10.0f * u) * Sin((u - s) * 2.0f * kPi / p);
    return 0.5f * Pow(2.0f, -10.0f * u) * Sin((u - s) * 2.0f * kPi / p) + 1.0f;
}

float Spring(float t) {
    // Past t = 1 the fractional power has a negative base and yields NaN; the return below picks 1
    // there instead.
    const float v = (Sin(t * kPi * (0.2f + 2.5f * t * t * t)) * Pow(1.0f - t, 2.2f) + t) *
                    (1.0f + 1.2f * (1.0f - t));
    return t >= 1.0f ? 1.0f : v;
}

// A decaying shake: 0 at both ends.
float Punch(float t) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    const float p = 0.3f;
    // The swing halves with each 0.1 of t; the first peak is near 0.59, at about t = 0.07.
    return Pow(2.0f, -10.0f * t) * Sin(t * 2.0f * kPi / p);
}

// Kind 0 is in, 1 is out, and other numbers are in-out, which calls the first two on a doubled t.
// The max keeps rounding, or a t past the ends, from giving sqrt a negative number.
float Circ(int kind, float t) {
    switch (kind) {
        case 0: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case 1: return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        default:
            return t < 0.5f ? 0.5f * Circ(0, 2.0f * t) : 0.5f + 0.5f * Circ(1, 2.0f * t - 1.0f);
    }
}

}  // namespace

float EaseCurve::Evaluate(int ease, float t) {
    switch (ease) {
        // Numbers 0 to 11 come in threes (in, out, in-out) per power: 7 is an out curve with 7 / 3
        // + 2 = 4.
        case 0: case 3: case 6: case 9: return InPow(t, ease / 3 + 2);
        case 1: case 4: case 7: case 10: return OutPow(t, ease / 3 + 2);
        case 2: case 5: case 8: case 11: return InOutPow(t, ease / 3 + 2);
        // The sines in double, so that 13 at one half is sin(pi/4) rounded once.
        case 12: return static_cast<float>(1.0 - std::cos(t * kPiD * 0.5));
        case 13: return static_cast<float>(std::sin(t * kPiD * 0.5));
        case 14: return static_cast<float>(-0.5 * (std::cos(kPiD * t) - 1.0));
        case 15: return InExpo(t);
        case 16: return OutExpo(t);
        case 17: return t < 0.5f ? 0.5f * InExpo(2.0f * t) : 0.5f + 0.5f * OutExpo(2.0f * t - 1.0f);
        case 18: case 19: case 20: return Circ(ease - 18, t);
        case 21: return t;
        case 22: return Spring(t);
        case 23: return 1.0f - OutBounce(1.0f - t);
        case 24: return OutBounce(t);
        case 25: return t < 0.5f ? 0.5f - 0.5f * OutBounce(1.0f - 2.0f * t) : 0.5f + 0.5f * OutBounce(2.0f * t - 1.0f);
        case 26: return InBack(t);
        case 27: return OutBack(t);
        case 28: return InOutBack(t);
        case 29: return InElastic(t);
        case 30: return OutElastic(t);
        case 31: return InOutElastic(t);
        case 32: return Punch(t);
        default: break;
    }
    static bool warned[256] = {};
    // The low eight bits pick the slot, so a negative number stays inside the table: -1 uses slot
    // 255.
    if (!warned[static_cast<unsigned>(ease) & 255u]) {
        warned[static_cast<unsigned>(ease) & 255u] = true;
        spdlog::warn("tween: no ease number {}; easing linearly", ease);
    }
    return t;
}

}  // namespace stage
