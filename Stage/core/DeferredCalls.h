#pragma once
// Calls of an object's operations by name after a delay, once or repeating,
// measured in scaled time (a paused game delays them too). The names go
// through the object's MethodTable, so an unknown name is a logged no-op when
// it falls due.

#include "Stage/core/FrameClock.h"
#include "Stage/core/MethodTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stage {

class DeferredCalls {
public:
    explicit DeferredCalls(FrameClock& clock = FrameClock::GetInstance()) : clock_(&clock) {}

    void SetClock(FrameClock& clock) { clock_ = &clock; }
    // Told (with `context`) each time a call is asked for, so that an
    // owner's frame pass visits only objects that have calls waiting.
    void SetWaitingListener(void (*listener)(void*), void* context) {
        listener_ = listener;
        listenerContext_ = context;
    }

    // Calls `name` once, `delay` seconds from now (a negative delay counts as 0).
    void Invoke(std::string name, float delay);
    // Calls `name` after `delay` and then every `rate` seconds. A rate of 0 or
    // less would fire every frame forever; it is refused with a logged error.
    void InvokeRepeating(std::string name, float delay, float rate);
    void Cancel(std::string_view name);
    void CancelAll();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Fires what is due against the table, earliest first (ties in the order
    // they were asked for). A repeating call fires at most once per pass.
    void FireDue(const MethodTable& methods);
    // Lowers `due` to the earliest call's time on `clock` (none fires in a
    // pass before it); false when the calls follow another clock.
    bool WakeTime(const FrameClock& clock, double& due) const;

private:
    struct Call {
        std::string name;
        double due;
        double rate;  // 0: once
        std::uint64_t order;
        bool cancelled = false;
    };
    FrameClock* clock_;
    std::vector<Call> calls_;
    // The due calls of the firing in progress, kept from frame to frame so
    // that a repeating call allocates nothing when it fires.
    std::vector<std::pair<double, std::uint64_t>> dueKeys_;
    static constexpr std::size_t kKeptDueKeys = 8;
    std::uint64_t nextOrder_ = 0;
    bool firing_ = false;
    void (*listener_)(void*) = nullptr;
    void* listenerContext_ = nullptr;
};

}  // namespace stage
