#pragma once
// The routines of one owner (usually a component). The owner's end stops them:
// a component stops its host when it is disabled or destroyed, and the host's
// destructor ends whatever still runs.
//
// Stopping is safe from inside a running routine: the routine that asked is
// ended after it next suspends, never while its own code is on the stack.

#include "Stage/core/FrameClock.h"
#include "Stage/routine/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace stage {

class RoutineHost {
public:
    using Id = std::uint64_t;  // 0 is "no routine"

    explicit RoutineHost(FrameClock& clock = FrameClock::GetInstance()) : clock_(&clock) {}
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost();

    void SetClock(FrameClock& clock) {
        clock_ = &clock;
        timed_ = false;
    }
    // Told (with `context`) each time a started routine is left waiting, so
    // that an owner's frame pass visits only hosts that hold one.
    void SetWaitingListener(void (*listener)(void*), void* context) {
        listener_ = listener;
        listenerContext_ = context;
    }

    // Runs the routine to its first wait; returns its id (0 when it already
    // ended there or was empty).
    Id Start(Routine routine);
    // A repeating timer in the start order of the routines: the frames on
    // which it falls due are those of a routine looping on
    // `co_await WaitSeconds{seconds}` started now (each due time is the
    // firing frame's scaled time plus `seconds`, and never in the frame it
    // was set), and on each of them `body(context)` runs unless
    // `hasWork(context)` says it would do nothing. Re-arming an idle timer
    // needs no pass over the routines (RearmIdleTimers). An exception from
    // the body is logged and ends the timer.
    using TimerBody = void (*)(void*);
    using TimerCheck = bool (*)(void*);
    Id StartTimer(float seconds, TimerBody body, void* context, TimerCheck hasWork = nullptr);
    void Stop(Id id);
    void StopAll();
    bool IsRunning(Id id) const;
    std::size_t Count() const;

    // One pass: resumes every routine whose wait is over, in start order.
    void ResumeDue();
    // Whether every routine waits only on time on `clock` (Routine::WakeTime),
    // as the last pass left them: then no pass before the earliest of those
    // ends resumes any, and such a pass returns at once. False until a pass
    // after the last Start.
    bool WakeTime(const FrameClock& clock, double& scaled, double& real) const;
    // The same, with the timers' due times apart in `timers` (scaled time).
    bool WakeTime(const FrameClock& clock, double& scaled, double& real, double& timers) const;
    bool HasTimers() const { return timers_ > 0; }
    // For a frame on which no routine's wait is over (the owner knows it from
    // WakeTime): re-arms the timers due now when none of them has work, as
    // the pass would, and lowers `timers` to their next due time; false
    // (changing nothing) when one has work, so that the pass runs it in order.
    bool RearmIdleTimers(double& timers);

private:
    struct Entry {
        Id id;
        Routine routine;
        bool stopped = false;
        bool timer = false;
        float interval = 0.0f;
        std::int64_t frame = 0;  // the frame the timer was set in
        double due = 0.0;
        TimerBody body = nullptr;
        void* context = nullptr;
        TimerCheck hasWork = nullptr;
    };
    static bool Over(const Entry& e) { return e.stopped || (!e.timer && e.routine.Done()); }
    bool TimerDue(const Entry& e) const;
    void Rearm(Entry& e);
    void FireTimer(Entry& e);
    void Sweep();
    void NoteWake();

    FrameClock* clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    Id nextId_ = 1;
    int depth_ = 0;  // > 0 while a routine of this host is running
    // Outside a running routine and with no sweep due, every entry is a
    // routine still waiting.
    bool sweepDue_ = false;
    bool timed_ = false;
    double wakeScaled_ = 0.0;
    double wakeReal_ = 0.0;
    double wakeTimers_ = 0.0;
    std::size_t timers_ = 0;  // timer entries, stopped ones until the sweep
    void (*listener_)(void*) = nullptr;
    void* listenerContext_ = nullptr;
};

}  // namespace stage
