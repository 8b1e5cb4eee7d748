#pragma once
// A curve through keys (time, value) with in and out tangents, evaluated as
// cubic Hermite segments. Before the first key and after the last one the
// curve holds the end values.

#include <vector>

namespace stage {

class KeyedCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    KeyedCurve() = default;
    explicit KeyedCurve(std::vector<Key> keys);

    static KeyedCurve Linear(float t0, float v0, float t1, float v1);
    static KeyedCurve Constant(float t0, float t1, float value);
    static KeyedCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Keeps keys sorted by time; a key at an existing time replaces it.
    void AddKey(const Key& key);
    const std::vector<Key>& Keys() const { return keys_; }
    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

}  // namespace stage
