/*
 * Holds tasks under a mutex beside an atomic count, and runs them in batches on whichever thread
 * drains. Post, Clear and DrainQueued change list and count under the same lock, so the inline
 * Drain can skip an empty queue by the count alone.
 */
#include "Stage/core/MainThreadQueue.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace stage {

namespace {
std::unique_ptr<MainThreadQueue>& Slot() {
    static std::unique_ptr<MainThreadQueue> slot;
    return slot;
}
std::mutex& SlotMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

MainThreadQueue& MainThreadQueue::GetInstance() {
    std::lock_guard lock(SlotMutex());
    auto& s = Slot();
    if (!s) s = std::make_unique<MainThreadQueue>();
    return *s;
}

// Tasks still waiting are destroyed without being run, and references from GetInstance end here.
void MainThreadQueue::ResetInstance() {
    std::lock_guard lock(SlotMutex());
    Slot().reset();
}

void MainThreadQueue::Post(Task task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    queued_.store(tasks_.size(), std::memory_order_release);
}

std::size_t MainThreadQueue::DrainQueued() {
    std::unique_lock lock(mutex_);
    // A Clear may have come between the count's look and the lock; a deque
    // allocates even when empty, so no batch is built then.
    if (tasks_.empty()) return 0;
    std::deque<Task> batch;
    // With 3 tasks queued and one of them posting another, this drain returns 3 and leaves 1 for
    // the next.
    batch.swap(tasks_);
    queued_.store(0, std::memory_order_release);
    // Released before the tasks run, because a task may call Post and the mutex is not recursive.
    lock.unlock();
    for (auto& t : batch) {
        try {
            t();
        } catch (const std::exception& e) {
            spdlog::error("MainThreadQueue: task failed: {}", e.what());
        } catch (...) {
            spdlog::error("MainThreadQueue: task failed with an unknown error");
        }
    }
    return batch.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    tasks_.clear();
    queued_.store(0, std::memory_order_release);
}

}  // namespace stage
