#pragma once
// A routine: a C++20 coroutine that the frame loop resumes between frames.
//
//   stage::Routine Blink(Lamp& lamp) {
//       for (;;) {
//           lamp.Toggle();
//           co_await stage::WaitSeconds{0.5f};
//       }
//   }
//
// A routine runs at once when started, up to its first wait; afterwards it is
// resumed by its RoutineHost once per frame after the frame hooks, when its
// wait is over. A wait never ends in the pass in which it began, so every
// wait lasts at least until the next frame, except a wait for an
// asynchronous task: it ends in the first pass that finds the task done,
// also in the frame in which it began, so a load that finished before the
// routines resume (the loaders' pass just before them) goes on in that same
// frame. Waits:
//   WaitSeconds{s}       scaled time (stands still while the time scale is 0)
//   WaitRealSeconds{s}   real time
//   NextFrame{}          the next pass
//   WaitUntil{pred}      the first pass in which pred() is true
//   WaitWhile{pred}      the first pass in which pred() is false
//   a shared_ptr to an AsyncTask   the first pass in which it is done
//   another Routine      runs it as a child and continues when it ends
// An exception that escapes a routine is logged and ends that routine only.

#include "Stage/core/FrameClock.h"
#include "Stage/routine/AsyncTask.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace stage {

struct WaitSeconds {
    float seconds = 0.0f;
};
struct WaitRealSeconds {
    float seconds = 0.0f;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const;

    // Used by RoutineHost: bind to a clock, run to the first wait.
    void Begin(FrameClock& clock);
    // Resumes when the wait is over; returns true once the routine has ended.
    bool Poll();
    // Whether only time can end the wait, on `clock`: then the wait is not
    // over before `scaled` (scaled time) and `real` (real time) are reached,
    // each lowered to the wait's end when it is sooner. False for a wait
    // that must be asked each pass (a frame, a predicate, a task) or one on
    // another clock, and for an ended routine (its parent's wait is over).
    bool WakeTime(const FrameClock& clock, double& scaled, double& real) const;

    struct Awaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct ScaledUntil {
        double time;
        std::int64_t frame;
    };
    struct RealUntil {
        double time;
        std::int64_t frame;
    };
    struct FrameAfter {
        std::int64_t frame;
    };
    struct Predicate {
        std::function<bool()> fn;
        bool wanted;
        std::int64_t frame;
    };
    struct Task {
        std::shared_ptr<const AsyncTask> task;
    };
    struct Child {
        std::unique_ptr<Routine> routine;
    };
    using Wait = std::variant<std::monostate, ScaledUntil, RealUntil, FrameAfter, Predicate, Task, Child>;

    struct promise_type {
        FrameClock* clock = nullptr;
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        std::int64_t Frame() const { return clock ? clock->FrameCount() : 0; }
        Awaiter await_transform(WaitSeconds w);
        Awaiter await_transform(WaitRealSeconds w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(Routine child);
        template <class T>
            requires std::is_base_of_v<AsyncTask, T>
        Awaiter await_transform(std::shared_ptr<T> task) {
            wait = Task{std::shared_ptr<const AsyncTask>(std::move(task))};
            return {};
        }
    };

private:
    explicit Routine(Handle h) : h_(h) {}
    bool WaitOver();

    Handle h_;
};

}  // namespace stage
