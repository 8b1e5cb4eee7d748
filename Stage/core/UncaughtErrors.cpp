/*
 * Keeps one handler for the process behind a mutex and passes escaped errors to it. Report copies
 * the shared pointer under the lock and calls outside it, so a handler may call SetHandler, and
 * one replaced meanwhile lives until its call returns.
 */
#include "Stage/core/UncaughtErrors.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>

namespace stage {

namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<const UncaughtErrors::Handler>& Slot() {
    static std::shared_ptr<const UncaughtErrors::Handler> slot;
    return slot;
}
}  // namespace

void UncaughtErrors::SetHandler(Handler handler) {
    std::lock_guard lock(Mutex());
    // An empty handler is stored as null, so the other methods need only test the pointer.
    Slot() = handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
}

bool UncaughtErrors::HasHandler() {
    std::lock_guard lock(Mutex());
    return Slot() != nullptr;
}

void UncaughtErrors::Report(std::string_view where, std::exception_ptr error) noexcept {
    std::shared_ptr<const Handler> h;
    {
        std::lock_guard lock(Mutex());
        h = Slot();
    }
    if (!h) return;
    try {
        (*h)(where, error);
    } catch (const std::exception& e) {
        spdlog::error("The handler of uncaught errors failed: {}", e.what());
    } catch (...) {
        spdlog::error("The handler of uncaught errors failed with an unknown error");
    }
}

}  // namespace stage
