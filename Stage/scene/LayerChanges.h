#pragma once
// One count for all nodes of the times a node took another layer, so a pass
// that keeps what it read of many nodes' layers checks one number.

#include <atomic>
#include <cstdint>

namespace stage {

class LayerChanges {
public:
    static std::uint64_t Count() { return count_.load(std::memory_order_relaxed); }
    static void Note() { count_.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<std::uint64_t> count_{0};
};

}  // namespace stage
