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

void MainThreadQueue::ResetInstance() {
    std::lock_guard lock(SlotMutex());
    Slot().reset();
}

void MainThreadQueue::Post(Task task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::Drain() {
    std::unique_lock lock(mutex_);
    // Most frames find nothing queued; they leave without building a batch
    // (a deque allocates even when empty).
    if (tasks_.empty()) return 0;
    std::deque<Task> batch;
    batch.swap(tasks_);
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
}

}  // namespace stage
