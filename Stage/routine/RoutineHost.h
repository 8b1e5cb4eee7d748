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

private:
    struct Entry {
        Id id;
        Routine routine;
        bool stopped = false;
    };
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
    void (*listener_)(void*) = nullptr;
    void* listenerContext_ = nullptr;
};

}  // namespace stage
