/*
 * Runs registered handlers phase by phase, one frame at a time. entries_ is the sorted master
 * list, and Rebuild derives from it the flat called_ array that RunPhase walks, so an add, removal
 * or rest change takes effect only through Rebuild. Step and StepMeasured drain the queue, run
 * Input and move the clock before RunFrameAfterClock does the fixed steps and the remaining
 * phases; Run repeats this at a target rate and then runs the quit handlers. HandlerRest switches
 * one handler off and on through SetResting. The lists have no lock, so they must be changed on
 * the thread that runs the frames.
 */
#include "Stage/core/FrameLoop.h"

#include "Stage/core/UncaughtErrors.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

namespace stage {

FrameLoop::FrameLoop(FrameClock& clock, MainThreadQueue& queue) : clock_(&clock), queue_(&queue) {}

namespace {

void CallHandler(void* handler) { (*static_cast<const FrameLoop::Handler*>(handler))(); }

}  // namespace

FrameLoop::HandlerId FrameLoop::AddHandler(FramePhase phase, Handler handler, int order, std::string name) {
    auto held = std::make_unique<const Handler>(std::move(handler));
    // The pointer is taken before held is moved into the entry; moving a unique_ptr leaves its
    // heap object where it is, so owner stays valid.
    void* owner = const_cast<Handler*>(held.get());
    return Insert(Entry{0, phase, order, false, false, &CallHandler, owner, std::move(held)}, std::move(name));
}

FrameLoop::HandlerId FrameLoop::AddCallback(FramePhase phase, Callback callback, void* owner, int order,
                                            std::string name) {
    return Insert(Entry{0, phase, order, false, false, callback, owner, nullptr}, std::move(name));
}

FrameLoop::HandlerId FrameLoop::Insert(Entry e, std::string name) {
    // Ids start at 1 and only grow, which lets RunPhase use 0 for none and compare ids to tell
    // older handlers from newer ones.
    const HandlerId id = nextId_++;
    e.id = id;
    if (!name.empty()) names_.emplace_back(id, std::move(name));
    // Stable position: after every handler of a lower or equal key.
    auto it = std::upper_bound(entries_.begin(), entries_.end(), e, [](const Entry& a, const Entry& b) {
        if (a.phase != b.phase) return a.phase < b.phase;
        return a.order < b.order;
    });
    entries_.insert(it, std::move(e));
    Rebuild();
    return id;
}

void FrameLoop::RemoveHandler(HandlerId id) {
    bool found = false;
    for (auto& e : entries_) {
        if (e.id == id && !e.removed) {
            e.removed = true;
            found = true;
        }
    }
    std::erase_if(names_, [id](const auto& n) { return n.first == id; });
    if (!found) return;
    anyRemoved_ = true;
    // During a phase the entry is only flagged, since the function being removed may be the one
    // now running. Rebuild still takes it out of called_ at once, and the outermost RunPhase
    // erases it later.
    if (!inPhase_) {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        anyRemoved_ = false;
    }
    Rebuild();
}

void FrameLoop::SetResting(HandlerId id, bool resting) {
    for (auto& e : entries_) {
        if (e.id != id || e.removed) continue;
        // Without a real change the list is not rebuilt, so calledSerial_ stays put and a running
        // phase need not find its place again.
        if (e.resting == resting) return;
        e.resting = resting;
        Rebuild();
        return;
    }
}

bool FrameLoop::IsResting(HandlerId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.removed && e.resting; });
}

std::size_t FrameLoop::CalledCount(FramePhase phase) const {
    const auto p = static_cast<std::size_t>(phase);
    return phaseBegin_[p + 1] - phaseBegin_[p];
}

// Fills called_ and the phase bounds in one walk over the sorted entries. With two Input handlers
// and one Frame handler, phaseBegin_ becomes 0, 2, 2, 3 and then 3 to the end: Input owns 0 to 2,
// PhysicsStep is empty, Frame owns 2 to 3.
void FrameLoop::Rebuild() {
    // In place: once grown, a handler resting or waking allocates nothing.
    called_.clear();
    std::size_t phase = 0;
    phaseBegin_[0] = 0;
    for (const Entry& e : entries_) {
        if (e.removed || e.resting) continue;
        const auto p = static_cast<std::size_t>(e.phase);
        while (phase < p) phaseBegin_[++phase] = static_cast<std::uint32_t>(called_.size());
        called_.push_back({e.callback, e.owner, e.id, e.order});
    }
    while (phase < kPhaseCount) phaseBegin_[++phase] = static_cast<std::uint32_t>(called_.size());
    ++calledSerial_;
}

void FrameLoop::RunPhase(FramePhase phase) {
    // A handler may run a phase itself; only the outermost call clears inPhase_ and erases flagged
    // entries, so the outer handler's function outlives the inner pass.
    const bool outer = !inPhase_;
    inPhase_ = true;
    currentPhase_ = phase;
    const auto p = static_cast<std::size_t>(phase);
    // The handlers there when the phase began run, in order, those removed
    // or set resting meanwhile excepted; one added meanwhile waits for the
    // next pass (its id is newer). Once a handler changed the list, the
    // rest are found again after the last one run, by its key: the order
    // key, then the id.
    const HandlerId newest = nextId_ - 1;
    std::uint64_t serial = calledSerial_;
    HandlerId lastId = 0;
    int lastOrder = 0;
    for (std::size_t i = phaseBegin_[p];;) {
        if (serial != calledSerial_) {
            serial = calledSerial_;
            i = phaseBegin_[p];
            if (lastId != 0) {
                // If the last one run had order 0 and id 3, this passes order -5 and order 0 with
                // id 2, and stops at order 0 with id 5. The last one itself need not be in the
                // list any more. A handler woken behind this point waits for the next pass.
                while (i < phaseBegin_[p + 1] &&
                       (called_[i].order < lastOrder || (called_[i].order == lastOrder && called_[i].id <= lastId))) {
                    ++i;
                }
            }
        }
        if (i >= phaseBegin_[p + 1]) break;
        // Copied, because the callback may cause a Rebuild that overwrites called_.
        const Called c = called_[i++];
        if (c.id > newest) continue;
        lastId = c.id;
        lastOrder = c.order;
        try {
            c.callback(c.owner);
        } catch (const std::exception& e) {
            spdlog::error("FrameLoop: handler {} failed in frame {}: {}", c.id, clock_->FrameCount(), e.what());
            UncaughtErrors::Report("frame handler", std::current_exception());
        } catch (...) {
            spdlog::error("FrameLoop: handler {} failed in frame {} with an unknown error", c.id, clock_->FrameCount());
            UncaughtErrors::Report("frame handler", std::current_exception());
        }
    }
    if (outer) {
        inPhase_ = false;
        // A removed handler's function is let go of only once no phase runs.
        if (anyRemoved_) {
            std::erase_if(entries_, [](const Entry& e) { return e.removed; });
            anyRemoved_ = false;
        }
    }
}

void FrameLoop::Step(double realDeltaSeconds) {
    queue_->Drain();
    RunPhase(FramePhase::Input);
    clock_->Advance(realDeltaSeconds);
    RunFrameAfterClock();
}

void FrameLoop::StepMeasured() {
    queue_->Drain();
    RunPhase(FramePhase::Input);
    clock_->Tick();
    RunFrameAfterClock();
}

void FrameLoop::StepFrames(int frames, double realDeltaSeconds) {
    for (int i = 0; i < frames; ++i) Step(realDeltaSeconds);
}

void FrameLoop::RunFrameAfterClock() {
    // Fixed steps follow scaled time, so a paused game runs none.
    fixedAccumulator_ += clock_->DeltaTimeAsDouble();
    // With a fixed step of 0.02 and a frame of 0.05, two steps run and 0.01 is carried to the next
    // frame. The 1e-9 lets a step run when rounding left the sum a hair short.
    const double step = clock_->FixedDeltaTimeAsDouble();
    int steps = 0;
    while (fixedAccumulator_ + 1e-9 >= step && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        clock_->BeginFixedStep();
        RunPhase(FramePhase::PhysicsStep);
        clock_->EndFixedStep();
    }
    // A 1 second frame at a 0.02 step runs 8 steps and has 0.84 left, which is dropped; a
    // remainder shorter than one step is kept.
    if (steps == kMaxFixedStepsPerFrame && fixedAccumulator_ >= step) {
        // A frame far behind drops the backlog instead of spiralling.
        fixedAccumulator_ = 0.0;
    }
    RunPhase(FramePhase::Frame);
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animation);
    RunPhase(FramePhase::LateFrame);
    RunPhase(FramePhase::Render);
    clock_->CountRenderedFrame();
    RunPhase(FramePhase::EndOfFrame);
    ++framesRun_;
}

void FrameLoop::Run(double framesPerSecond, const std::function<bool()>& keepRunning) {
    // Written as a negated test so that NaN, like zero and negative rates, falls back to 30.
    if (!(framesPerSecond > 0.0)) framesPerSecond = 30.0;
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    auto next = std::chrono::steady_clock::now();
    auto last = std::chrono::steady_clock::now();
    while (!quitRequested_ && (!keepRunning || keepRunning())) {
        if (clock_->HasManualMonotonicSource()) {
            // A clock left on its manual source would see no time pass;
            // give it the machine's real frame time instead.
            const auto now = std::chrono::steady_clock::now();
            queue_->Drain();
            RunPhase(FramePhase::Input);
            clock_->Advance(std::chrono::duration<double>(now - last).count());
            last = now;
            RunFrameAfterClock();
        } else {
            StepMeasured();
        }
        // The deadline moves by a fixed period rather than from the frame's end, so the time a
        // frame takes shortens its sleep instead of lowering the rate.
        next += period;
        const auto now = std::chrono::steady_clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else {
            next = now;  // behind: do not try to catch up
        }
    }
    RunQuitHandlers();
}

void FrameLoop::RunQuitHandlers() {
    if (quitHandled_) return;
    // Set before the handlers run, so a quit handler that calls back in here does not start them
    // again.
    quitHandled_ = true;
    for (auto& h : quitHandlers_) {
        try {
            h();
        } catch (const std::exception& e) {
            spdlog::error("FrameLoop: quit handler failed: {}", e.what());
        }
    }
}

// Starts out as awake, so the handler given here must not be resting in the loop already.
void HandlerRest::Attach(FrameLoop& loop, FrameLoop::HandlerId id) {
    loop_ = &loop;
    alive_ = loop.AliveToken();
    id_ = id;
    resting_ = false;
    woken_ = false;
}

void HandlerRest::Wake() {
    // Noted even when the handler is already up: that is how a wake in the middle of a pass keeps
    // RestAfterPass from resting it.
    woken_ = true;
    if (!resting_) return;
    resting_ = false;
    if (loop_ && !alive_.expired()) loop_->SetResting(id_, false);
}

void HandlerRest::RestAfterPass() {
    if (!woken_) RestNow();
}

void HandlerRest::RestNow() {
    // loop_ is a plain pointer, so the token is checked before the loop is touched. Returning when
    // already resting keeps repeated calls from searching the loop's entries.
    if (resting_ || !loop_ || alive_.expired()) return;
    resting_ = true;
    loop_->SetResting(id_, true);
}

}  // namespace stage
