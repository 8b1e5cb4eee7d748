/*
 * Keeps routines and repeating timers in one list, in the order they were started, and runs the
 * due ones each time ResumeDue is called. While one of them runs, depth_ is above zero and
 * stopping merely marks entries; Sweep erases the marked ones once the outermost call is back.
 * After a pass, NoteWake records the earliest times at which something can fall due, and later
 * passes return at once until then. Start, StartTimer and SetClock discard that record by clearing
 * timed_.
 */
#include "Stage/routine/RoutineHost.h"

#include "Stage/core/UncaughtErrors.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>
#include <limits>

namespace stage {

RoutineHost::~RoutineHost() {
    // Destroying frames here is safe: no routine of this host can be running
    // while its host is being destroyed by someone else.
    entries_.clear();
}

RoutineHost::Id RoutineHost::Start(Routine routine) {
    if (!routine.Valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->routine = std::move(routine);
    // The entry lives on the heap, so this pointer stays good when Begin starts further routines
    // and entries_ reallocates.
    Entry* e = entry.get();
    entries_.push_back(std::move(entry));
    timed_ = false;
    ++depth_;
    e->routine.Begin(*clock_);
    --depth_;
    // Id and result are copied out before Sweep, which frees the entry if the routine has already
    // ended.
    const Id id = e->id;
    const bool ended = e->routine.Done();
    if (ended) e->stopped = true;
    if (depth_ == 0) {
        Sweep();
    } else if (ended) {
        sweepDue_ = true;
    }
    if (!ended && listener_) listener_(listenerContext_);
    return ended ? 0 : id;
}

RoutineHost::Id RoutineHost::StartTimer(float seconds, TimerBody body, void* context, TimerCheck hasWork) {
    if (!body) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->timer = true;
    entry->interval = seconds;
    entry->body = body;
    entry->context = context;
    entry->hasWork = hasWork;
    Rearm(*entry);
    const Id id = entry->id;
    entries_.push_back(std::move(entry));
    ++timers_;
    // The new due time may be earlier than the recorded wake time, so the next ResumeDue has to
    // make a full pass.
    timed_ = false;
    if (listener_) listener_(listenerContext_);
    return id;
}

bool RoutineHost::TimerDue(const Entry& e) const {
    // A routine's WaitSeconds test, on the same numbers.
    return clock_->FrameCount() > e.frame && clock_->TimeAsDouble() >= e.due;
}

void RoutineHost::Rearm(Entry& e) {
    // As the routine's next WaitSeconds would set it: the float interval
    // added to the frame's double time.
    e.due = clock_->TimeAsDouble() + e.interval;
    e.frame = clock_->FrameCount();
}

void RoutineHost::FireTimer(Entry& e) {
    // Re-armed first, from the firing time rather than the missed due time: an interval of 1.0 due
    // at 11.0 but fired at 11.02 is next due at 12.02. An idle timer thus keeps the same rhythm as
    // one whose body runs.
    Rearm(e);
    if (e.hasWork && !e.hasWork(e.context)) return;
    try {
        e.body(e.context);
    } catch (const std::exception& ex) {
        spdlog::error("Routine ended by an error: {}", ex.what());
        UncaughtErrors::Report("routine", std::current_exception());
        e.stopped = true;
        sweepDue_ = true;
    } catch (...) {
        spdlog::error("Routine ended by an unknown error");
        UncaughtErrors::Report("routine", std::current_exception());
        e.stopped = true;
        sweepDue_ = true;
    }
}

// An unknown id changes nothing. timed_ may stay set, because losing an entry can only make the
// recorded wake times too early, which costs an idle pass but skips no wait.
void RoutineHost::Stop(Id id) {
    for (auto& e : entries_) {
        if (e->id == id) e->stopped = true;
    }
    if (depth_ == 0) {
        Sweep();
    } else {
        sweepDue_ = true;
    }
}

void RoutineHost::StopAll() {
    for (auto& e : entries_) e->stopped = true;
    if (depth_ == 0) {
        Sweep();
    } else {
        sweepDue_ = true;
    }
}

bool RoutineHost::IsRunning(Id id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == id && !Over(*e); });
}

std::size_t RoutineHost::Count() const {
    // Outside a pass with no sweep pending the list holds no ended entries; otherwise those still
    // awaiting the sweep must be left out.
    if (depth_ == 0 && !sweepDue_) return entries_.size();
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !Over(*e); }));
}

void RoutineHost::ResumeDue() {
    // The waits the last pass left end on time only, and none is over yet.
    if (timed_) {
        const double now = clock_->TimeAsDouble();
        // A kind of wait that nobody has is recorded as infinity and so never forces a pass. The
        // strict comparison lets a pass run at exactly the due time, as TimerDue does.
        if (now < wakeScaled_ && now < wakeTimers_ && clock_->UnscaledTimeAsDouble() < wakeReal_) return;
    }
    const std::size_t n = entries_.size();  // routines started during the pass wait for the next
    ++depth_;
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        // Resuming an entry may append to entries_ but cannot shrink it, since sweeps wait while
        // depth_ is above zero.
        Entry* e = entries_[i].get();
        if (e->stopped) continue;
        if (e->timer) {
            if (TimerDue(*e)) FireTimer(*e);
            continue;
        }
        if (e->routine.Poll()) {
            e->stopped = true;
            sweepDue_ = true;
        }
    }
    --depth_;
    if (depth_ == 0) {
        if (sweepDue_) Sweep();
        // Runs after the sweep, so that stopped entries do not hold the wake times down.
        NoteWake();
    }
}

void RoutineHost::NoteWake() {
    double scaled = std::numeric_limits<double>::infinity();
    double real = std::numeric_limits<double>::infinity();
    double timers = std::numeric_limits<double>::infinity();
    timed_ = true;
    for (const auto& e : entries_) {
        if (e->timer) {
            timers = std::min(timers, e->due);
        } else if (!e->routine.WakeTime(*clock_, scaled, real)) {
            // One routine waiting on something other than time is enough to require a pass on
            // every call.
            timed_ = false;
            return;
        }
    }
    wakeScaled_ = scaled;
    wakeReal_ = real;
    wakeTimers_ = timers;
}

bool RoutineHost::WakeTime(const FrameClock& clock, double& scaled, double& real) const {
    double timers = std::numeric_limits<double>::infinity();
    if (!WakeTime(clock, scaled, real, timers)) return false;
    scaled = std::min(scaled, timers);
    return true;
}

bool RoutineHost::WakeTime(const FrameClock& clock, double& scaled, double& real, double& timers) const {
    if (!timed_ || &clock != clock_) return false;
    // Results are merged with min into what the caller passed in, so one set of variables, started
    // at infinity, can collect several hosts.
    scaled = std::min(scaled, wakeScaled_);
    real = std::min(real, wakeReal_);
    timers = std::min(timers, wakeTimers_);
    return true;
}

bool RoutineHost::RearmIdleTimers(double& timers) {
    if (!timed_ || depth_ > 0) return false;
    // All due timers are asked before one is re-armed, which is how a false result leaves
    // everything unchanged. A timer without hasWork counts as having work. The check must not
    // start or stop entries here, as depth_ is not raised during this loop.
    for (const auto& e : entries_) {
        if (e->timer && !e->stopped && TimerDue(*e) && (!e->hasWork || e->hasWork(e->context))) return false;
    }
    double wake = std::numeric_limits<double>::infinity();
    for (const auto& e : entries_) {
        if (!e->timer || e->stopped) continue;
        if (TimerDue(*e)) Rearm(*e);
        wake = std::min(wake, e->due);
    }
    // Without this update ResumeDue would still see the old due time and make the pass this call
    // is meant to spare.
    wakeTimers_ = wake;
    timers = std::min(timers, wake);
    return true;
}

void RoutineHost::Sweep() {
    sweepDue_ = false;
    std::erase_if(entries_, [](const auto& e) { return Over(*e); });
    timers_ = static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->timer; }));
}

}  // namespace stage
