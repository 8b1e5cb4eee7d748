#pragma once
// One count of the writes that can change what a collision test finds
// without moving a node: a collider's shape or trigger flag, a body's
// kinematic and collision flags, a collider joining or leaving a world. A
// pass that kept a result from the colliders knows, while the count and
// the placements stand, that the result still holds.

#include <atomic>
#include <cstdint>
#include <cstring>

#include "Stage/scene/SceneChangeWake.h"

namespace stage {

class CollisionWrites {
public:
    static std::uint64_t Count() { return count_.load(std::memory_order_relaxed); }
    static void Note() {
        count_.fetch_add(1, std::memory_order_relaxed);
        SceneChangeWake::Note();
    }

    // Stores the value, noting a write when it differs to the bit (a
    // minus zero or another NaN is a change to a pass that compares bits).
    template <class T>
    static bool Store(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return false;
        field = value;
        Note();
        return true;
    }

private:
    static inline std::atomic<std::uint64_t> count_{0};
};

}  // namespace stage
