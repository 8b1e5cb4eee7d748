#include "Stage/core/FrameLoop.h"

#include "Stage/core/UncaughtErrors.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

namespace stage {

FrameLoop::FrameLoop(FrameClock& clock, MainThreadQueue& queue) : clock_(&clock), queue_(&queue) {}

FrameLoop::HandlerId FrameLoop::AddHandler(FramePhase phase, Handler handler, int order, std::string name) {
    const HandlerId id = nextId_++;
    Entry e{id, phase, order, false, std::make_unique<const Handler>(std::move(handler))};
    if (!name.empty()) names_.emplace_back(id, std::move(name));
    // Stable position: after every handler of a lower or equal key.
    auto it = std::upper_bound(entries_.begin(), entries_.end(), e, [](const Entry& a, const Entry& b) {
        if (a.phase != b.phase) return a.phase < b.phase;
        return a.order < b.order;
    });
    entries_.insert(it, std::move(e));
    return id;
}

void FrameLoop::RemoveHandler(HandlerId id) {
    for (auto& e : entries_) {
        if (e.id == id) e.removed = true;
    }
    std::erase_if(names_, [id](const auto& n) { return n.first == id; });
    if (!inPhase_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void FrameLoop::RunPhase(FramePhase phase) {
    const bool outer = !inPhase_;
    inPhase_ = true;
    currentPhase_ = phase;
    // Collect ids first: a handler may add or remove handlers. Each nesting
    // depth keeps its own list, reused from frame to frame, so a steady frame
    // allocates nothing.
    if (phaseDepth_ == phaseIds_.size()) phaseIds_.emplace_back();
    std::vector<PhaseId>& ids = phaseIds_[phaseDepth_++];
    ids.clear();
    // The entries stand sorted by phase: only this phase's are read.
    const auto first = std::lower_bound(entries_.begin(), entries_.end(), phase,
                                        [](const Entry& e, FramePhase p) { return e.phase < p; });
    for (auto e = first; e != entries_.end() && e->phase == phase; ++e) {
        if (!e->removed) ids.push_back({e->id, static_cast<std::size_t>(e - entries_.begin())});
    }
    for (const PhaseId& at : ids) {
        const HandlerId id = at.id;
        // Where it stood, unless a handler before it added or removed one.
        auto it = at.index < entries_.size() && entries_[at.index].id == id
                      ? entries_.begin() + static_cast<std::ptrdiff_t>(at.index)
                      : std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || it->removed) continue;
        // Borrowed: a handler that adds handlers moves the entries, not the
        // handler, and a removed one is let go of only after the outermost
        // phase.
        const Handler* h = it->handler.get();
        try {
            (*h)();
        } catch (const std::exception& e) {
            spdlog::error("FrameLoop: handler {} failed in frame {}: {}", id, clock_->FrameCount(), e.what());
            UncaughtErrors::Report("frame handler", std::current_exception());
        } catch (...) {
            spdlog::error("FrameLoop: handler {} failed in frame {} with an unknown error", id, clock_->FrameCount());
            UncaughtErrors::Report("frame handler", std::current_exception());
        }
    }
    --phaseDepth_;
    if (outer) {
        inPhase_ = false;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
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
    const double step = clock_->FixedDeltaTimeAsDouble();
    int steps = 0;
    while (fixedAccumulator_ + 1e-9 >= step && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        clock_->BeginFixedStep();
        RunPhase(FramePhase::PhysicsStep);
        clock_->EndFixedStep();
    }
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
    quitHandled_ = true;
    for (auto& h : quitHandlers_) {
        try {
            h();
        } catch (const std::exception& e) {
            spdlog::error("FrameLoop: quit handler failed: {}", e.what());
        }
    }
}

}  // namespace stage
