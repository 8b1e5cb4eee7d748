#include "Stage/routine/RoutineHost.h"

#include <algorithm>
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
    Entry* e = entry.get();
    entries_.push_back(std::move(entry));
    timed_ = false;
    ++depth_;
    e->routine.Begin(*clock_);
    --depth_;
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
                       [&](const auto& e) { return e->id == id && !e->stopped && !e->routine.Done(); });
}

std::size_t RoutineHost::Count() const {
    if (depth_ == 0 && !sweepDue_) return entries_.size();
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->stopped && !e->routine.Done();
    }));
}

void RoutineHost::ResumeDue() {
    // The waits the last pass left end on time only, and none is over yet.
    if (timed_ && clock_->TimeAsDouble() < wakeScaled_ && clock_->UnscaledTimeAsDouble() < wakeReal_) return;
    const std::size_t n = entries_.size();  // routines started during the pass wait for the next
    ++depth_;
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (e->stopped) continue;
        if (e->routine.Poll()) {
            e->stopped = true;
            sweepDue_ = true;
        }
    }
    --depth_;
    if (depth_ == 0) {
        if (sweepDue_) Sweep();
        NoteWake();
    }
}

void RoutineHost::NoteWake() {
    double scaled = std::numeric_limits<double>::infinity();
    double real = std::numeric_limits<double>::infinity();
    timed_ = true;
    for (const auto& e : entries_) {
        if (!e->routine.WakeTime(*clock_, scaled, real)) {
            timed_ = false;
            return;
        }
    }
    wakeScaled_ = scaled;
    wakeReal_ = real;
}

bool RoutineHost::WakeTime(const FrameClock& clock, double& scaled, double& real) const {
    if (!timed_ || &clock != clock_) return false;
    scaled = std::min(scaled, wakeScaled_);
    real = std::min(real, wakeReal_);
    return true;
}

void RoutineHost::Sweep() {
    sweepDue_ = false;
    std::erase_if(entries_, [](const auto& e) { return e->stopped || e->routine.Done(); });
}

}  // namespace stage
