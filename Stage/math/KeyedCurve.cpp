/*
 * Builds a curve from keys and samples it by cubic Hermite interpolation. The constructor and the
 * named builders all go through AddKey, which keeps key times finite, ascending and unique.
 * Evaluate relies on that order for its binary search and for a non-zero segment length.
 */
#include "Stage/math/KeyedCurve.h"

#include <algorithm>
#include <cmath>

namespace stage {

KeyedCurve::KeyedCurve(std::vector<Key> keys) {
    for (const Key& k : keys) AddKey(k);
}

KeyedCurve KeyedCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times give slope 0 instead of a division by zero; the second key then replaces the
    // first, leaving the constant v1.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return KeyedCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

KeyedCurve KeyedCurve::Constant(float t0, float t1, float value) {
    return KeyedCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

KeyedCurve KeyedCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return KeyedCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void KeyedCurve::AddKey(const Key& key) {
    if (!std::isfinite(key.time)) return;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Key& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        keys_.insert(it, key);
    }
}

float KeyedCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time || std::isnan(time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Here time lies strictly between the first and last keys, so the search yields neither begin
    // nor end and it - 1 is valid.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    const float dt = b.time - a.time;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;  // stepped segment
    const float t = (time - a.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are per unit of time, so dt scales them to t; EaseInOut(0, 0, 1, 1) at 0.25 gives
    // h01 = 0.15625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace stage
