/*
 * Turns a JSON list of keys into a KeyedCurve, building the keys aside and assigning the result
 * only after every entry has passed.
 */
#include "Stage/ui/UiSettings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace stage::uisettings {

bool ReadCurve(const nlohmann::json& keys, KeyedCurve& out) {
    if (!keys.is_array()) return false;
    // A double beyond the float range has no float value to convert to.
    const auto isFloat = [](const nlohmann::json& v) {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
    };
    std::vector<KeyedCurve::Key> read;
    // An empty list passes too and gives a curve built from no keys.
    read.reserve(keys.size());
    for (const auto& k : keys) {
        // Two numbers are time and value, four add the in and out tangents; with two, the key
        // keeps its default tangents.
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) return false;
        for (const auto& v : k) {
            if (!isFloat(v)) return false;
        }
        KeyedCurve::Key key;
        key.time = k[0].get<float>();
        key.value = k[1].get<float>();
        if (k.size() == 4) {
            key.inTangent = k[2].get<float>();
            key.outTangent = k[3].get<float>();
        }
        read.push_back(key);
    }
    out = KeyedCurve(std::move(read));
    return true;
}

}  // namespace stage::uisettings
