#pragma once
// A value passed to or returned from a platform class through the bridge.

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace stage {

// A platform object handed to a platform method: the current activity, its
// application context, or a listener the game implements (by interface
// name). The bridge takes it afresh for each call and releases it after.
struct BridgeObject {
    std::string kind;
    bool operator==(const BridgeObject&) const = default;
};

inline const BridgeObject kActivity{"activity"};
inline const BridgeObject kApplicationContext{"context"};

using BridgeValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, BridgeObject>;

// The value as T, or T's neutral value (false, 0, "") when it holds another
// kind, which is how a development build answers calls it cannot make.
template <class T>
T BridgeAs(const BridgeValue& v) {
    if (const T* p = std::get_if<T>(&v)) return *p;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (const int* i = std::get_if<int>(&v)) return static_cast<T>(*i);
        if (const std::int64_t* l = std::get_if<std::int64_t>(&v)) return static_cast<T>(*l);
    }
    return T{};
}

}  // namespace stage
