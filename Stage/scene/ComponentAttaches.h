#pragma once
// One count of the components attached to any node (added or copied with
// their node). A caller that found no component of a kind on a node knows,
// while the node and this count stand, that there is still none: a
// component leaves a node but never comes back to it.

#include <atomic>
#include <cstdint>

namespace stage {

class ComponentAttaches {
public:
    static std::uint64_t Count() { return count_.load(std::memory_order_relaxed); }
    static void Note() { count_.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<std::uint64_t> count_{0};
};

}  // namespace stage
