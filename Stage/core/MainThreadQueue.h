#pragma once
// Work handed to the main thread. Any thread may post; the frame loop drains
// the queue at the start of each frame. A drain runs only what was queued
// when it began, so work that posts more work cannot keep a frame from ending.

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace stage {

class MainThreadQueue {
public:
    using Task = std::function<void()>;

    static MainThreadQueue& GetInstance();
    static void ResetInstance();

    void Post(Task task);
    // Runs the queued work in posting order; an exception from one task is
    // logged and the rest still run. Returns how many tasks ran. A frame
    // with nothing queued reads one count and takes no lock.
    std::size_t Drain() { return queued_.load(std::memory_order_acquire) == 0 ? 0 : DrainQueued(); }
    std::size_t Pending() const;
    void Clear();

private:
    std::size_t DrainQueued();

    // The tasks' count, written under the lock beside every change of the
    // list: a task posted before a frame's look is seen by it, one posted
    // during it by the next frame's, as with the lock alone.
    std::atomic<std::size_t> queued_{0};
    mutable std::mutex mutex_;
    std::deque<Task> tasks_;
};

}  // namespace stage
