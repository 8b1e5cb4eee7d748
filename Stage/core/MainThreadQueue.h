#pragma once
// Work handed to the main thread. Any thread may post; the frame loop drains
// the queue at the start of each frame. A drain runs only what was queued
// when it began, so work that posts more work cannot keep a frame from ending.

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
    // logged and the rest still run. Returns how many tasks ran.
    std::size_t Drain();
    std::size_t Pending() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<Task> tasks_;
};

}  // namespace stage
