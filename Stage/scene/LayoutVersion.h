#pragma once
// A number that moves whenever something that decides a pointer hit
// changes: the placement of a watched node (Placement::Watch: the hit
// test's candidates, their parents and the UI cameras' nodes), the size or
// pivot of a widget or the layer of a watched node, any widget's depth, a
// collider's box, a clipping panel's area or depth. With the world's tree
// version (joins, leaves, activation, components turning on or off) it
// tells the pointer router whether the hits of an unmoved pointer still
// stand, so a still frame casts no ray while animations play elsewhere.
//
// One number for every world: a change anywhere costs at most a fresh hit
// test, never a stale one. Main thread only, like the scene it follows.

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace stage {

class LayoutVersion {
public:
    static std::uint64_t Current() { return value_; }
    static void Note() { ++value_; }

    // Stores the value; true when its bits differed. Bits, not ==, since 0
    // and -0 compare equal yet may not compute alike: a setter called every
    // frame with the value it already holds changes nothing.
    template <class T>
    static bool Store(T& field, const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return false;
        field = value;
        return true;
    }
    // Stores the value, noting a change of its bits.
    template <class T>
    static void Assign(T& field, const T& value) {
        if (Store(field, value)) Note();
    }

private:
    static inline std::uint64_t value_ = 0;
};

}  // namespace stage
