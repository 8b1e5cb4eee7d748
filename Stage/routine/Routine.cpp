/*
 * Drives coroutines by polling: each co_await records a wait in the promise and suspends, and Poll
 * resumes the body once WaitOver says that wait has ended. Begin must come first, since it
 * supplies the clock that the waits read. A child routine is owned by its parent's wait and
 * advances only when the parent is polled.
 */
#include "Stage/routine/Routine.h"

#include "Stage/core/UncaughtErrors.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

namespace stage {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The coroutine frame belongs to this object alone, so the old one is destroyed before the
        // handle is replaced.
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool Routine::Done() const { return !h_ || h_.done(); }

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        spdlog::error("Routine ended by an error: {}", e.what());
    } catch (...) {
        spdlog::error("Routine ended by an unknown error");
    }
    // The exception is still being handled here, as the rethrow above was nested inside it, so
    // current_exception still returns it.
    UncaughtErrors::Report("routine", std::current_exception());
}

Routine::Awaiter Routine::promise_type::await_transform(WaitSeconds w) {
    const double now = clock ? clock->TimeAsDouble() : 0.0;
    // Stores an end time and the starting frame: 0.5 s begun at 10.0 in frame 100 ends at 10.5,
    // and not before frame 101 even for 0 s.
    wait = ScaledUntil{now + w.seconds, Frame()};
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
    const double now = clock ? clock->UnscaledTimeAsDouble() : 0.0;
    wait = RealUntil{now + w.seconds, Frame()};
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) {
    wait = FrameAfter{Frame()};
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    wait = Predicate{std::move(w.predicate), true, Frame()};
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    wait = Predicate{std::move(w.predicate), false, Frame()};
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(Routine child) {
    auto owned = std::make_unique<Routine>(std::move(child));
    // The child runs to its first wait right here, before the parent suspends.
    if (owned->Valid() && clock) owned->Begin(*clock);
    wait = Child{std::move(owned)};
    return {};
}

void Routine::Begin(FrameClock& clock) {
    if (!h_ || h_.done()) return;
    // Set before resuming, because the body's first co_await already reads the clock.
    h_.promise().clock = &clock;
    h_.promise().wait = std::monostate{};
    h_.resume();
}

bool Routine::WaitOver() {
    auto& p = h_.promise();
    const std::int64_t frame = p.Frame();
    return std::visit(
        [&](auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<W, ScaledUntil>) {
                return frame > w.frame && p.clock->TimeAsDouble() >= w.time;
            } else if constexpr (std::is_same_v<W, RealUntil>) {
                return frame > w.frame && p.clock->UnscaledTimeAsDouble() >= w.time;
            } else if constexpr (std::is_same_v<W, FrameAfter>) {
                return frame > w.frame;
            } else if constexpr (std::is_same_v<W, Predicate>) {
                // The predicate is not called in the frame in which the wait began. An empty
                // function counts as true.
                if (frame <= w.frame) return false;
                const bool value = w.fn ? w.fn() : true;
                return value == w.wanted;
            } else if constexpr (std::is_same_v<W, Task>) {
                return !w.task || w.task->IsDone();
            } else {
                // Polling is also what moves the child forward; when it ends, the parent goes on
                // in the same pass.
                return !w.routine || w.routine->Poll();
            }
        },
        p.wait);
}

bool Routine::WakeTime(const FrameClock& clock, double& scaled, double& real) const {
    // An ended child ends its parent's wait at the next poll.
    if (!h_ || h_.done()) return false;
    const auto& p = h_.promise();
    if (p.clock != &clock) return false;
    if (const auto* w = std::get_if<ScaledUntil>(&p.wait)) {
        scaled = std::min(scaled, w->time);
        return true;
    }
    if (const auto* w = std::get_if<RealUntil>(&p.wait)) {
        real = std::min(real, w->time);
        return true;
    }
    // A parent waiting on a child can sleep exactly as long as the child can.
    if (const auto* w = std::get_if<Child>(&p.wait)) return w->routine && w->routine->WakeTime(clock, scaled, real);
    return false;
}

bool Routine::Poll() {
    if (!h_ || h_.done()) return true;
    if (!h_.promise().clock) return false;  // never begun
    if (!WaitOver()) return false;
    // Cleared before resuming, which frees an ended child; clearing afterwards would wipe the wait
    // that the body has just recorded.
    h_.promise().wait = std::monostate{};
    h_.resume();
    return h_.done();
}

}  // namespace stage
