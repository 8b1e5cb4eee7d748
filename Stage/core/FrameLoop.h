#pragma once
// The fixed frame order of the engine stand-in. Modules hang their work on a
// phase; one frame runs:
//   1. drain MainThreadQueue, then Input handlers (input snapshot, finished loads)
//   2. advance the FrameClock (scaled delta = real delta x time scale)
//   3. for each fixed step due: PhysicsStep handlers
//   4. Frame handlers (start hooks of new components, then frame hooks)
//   5. Routines handlers (the loaders' second pass, then routines whose
//      waits are over, delayed calls)
//   6. Tweens   7. Animation   8. LateFrame
//   9. Render handlers (every camera by depth), then the clock's rendered-
//      frame count grows by one
//  10. EndOfFrame handlers (deferred destroys, component removals)
// Within a phase, handlers run by their order key, then by registration.
// A handler whose owner has no work for a while rests: the phase does not
// call it until the owner wakes it, and the others keep their order.
// An exception escaping a handler is logged, the rest of that handler's work
// is skipped and the frame goes on.
//
// Tests drive Step(delta) with a fixed delta; the program calls Run(), which
// measures real time on the clock's monotonic source.

#include "Stage/core/FrameClock.h"
#include "Stage/core/MainThreadQueue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace stage {

enum class FramePhase {
    Input,
    PhysicsStep,
    Frame,
    Routines,
    Tweens,
    Animation,
    LateFrame,
    Render,
    EndOfFrame,
};

class FrameLoop {
public:
    using Handler = std::function<void()>;
    // A handler as a plain function of its owner: the phase calls it with
    // nothing between, so a pass reads only the loop's own list.
    using Callback = void (*)(void*);
    using HandlerId = std::uint64_t;

    static constexpr int kMaxFixedStepsPerFrame = 8;
    // The order key, in the Routines phase, of the loaders' second pass of a
    // frame: before the routines resume (order 0), so a load asked for by a
    // frame hook and finished there goes on in the same frame.
    static constexpr int kLoadsBeforeRoutines = -100;

    explicit FrameLoop(FrameClock& clock = FrameClock::GetInstance(),
                       MainThreadQueue& queue = MainThreadQueue::GetInstance());

    FrameClock& Clock() { return *clock_; }
    MainThreadQueue& Queue() { return *queue_; }

    HandlerId AddHandler(FramePhase phase, Handler handler, int order = 0, std::string name = {});
    HandlerId AddCallback(FramePhase phase, Callback callback, void* owner, int order = 0, std::string name = {});
    // A member function of an object that outlives the handler.
    template <auto Method, class T>
    HandlerId AddMember(FramePhase phase, T& owner, int order = 0, std::string name = {}) {
        return AddCallback(
            phase, [](void* o) { (static_cast<T*>(o)->*Method)(); }, &owner, order, std::move(name));
    }
    void RemoveHandler(HandlerId id);
    // A resting handler is not called; woken during its own phase, before
    // its turn, it runs in that same pass. Its owner wakes it in the call
    // that gives it work.
    void SetResting(HandlerId id, bool resting);
    bool IsResting(HandlerId id) const;
    // The handlers a phase calls now (for tests and benchmarks).
    std::size_t CalledCount(FramePhase phase) const;

    // One frame with the given real delta in seconds.
    void Step(double realDeltaSeconds);
    // n frames of a fixed delta.
    void StepFrames(int frames, double realDeltaSeconds);
    // One frame with the real delta measured on the clock's source.
    void StepMeasured();

    // Runs frames at the target rate until RequestQuit() or keepRunning()
    // answers false, sleeping between frames on the machine's clock. Then the
    // quit handlers run once.
    void Run(double framesPerSecond, const std::function<bool()>& keepRunning = {});
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    void AddQuitHandler(Handler handler) { quitHandlers_.push_back(std::move(handler)); }
    void RunQuitHandlers();

    std::int64_t FramesRun() const { return framesRun_; }
    // Expires when the loop is destroyed, so modules attached to it can tell
    // whether their handlers still need removing.
    std::weak_ptr<const void> AliveToken() const { return alive_; }
    // The phase whose handlers are running, for diagnostics and asserts.
    bool InPhase(FramePhase phase) const { return inPhase_ && currentPhase_ == phase; }

private:
    static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;
    // Every handler, sorted by phase, order key, then registration (the id
    // grows). The std::function form on the heap, so that it stays where it
    // is while the entries move (a handler adding one), let go of only once
    // no phase runs.
    struct Entry {
        HandlerId id;
        FramePhase phase;
        int order;
        bool removed = false;
        bool resting = false;
        Callback callback;
        void* owner;
        std::unique_ptr<const Handler> handler;
    };
    // What a phase reads: the handlers it calls, in order, each phase's
    // share from phaseBegin_[phase] to phaseBegin_[phase + 1]. Made again
    // whenever a handler comes, goes, rests or wakes (calledSerial_ moves),
    // so a steady phase reads one short run of it.
    struct Called {
        Callback callback;
        void* owner;
        HandlerId id;
        int order;
    };
    void RunPhase(FramePhase phase);
    void RunFrameAfterClock();
    HandlerId Insert(Entry e, std::string name);
    void Rebuild();

    FrameClock* clock_;
    MainThreadQueue* queue_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
    std::vector<Entry> entries_;
    std::vector<Called> called_;
    std::array<std::uint32_t, kPhaseCount + 1> phaseBegin_{};
    std::uint64_t calledSerial_ = 0;
    bool anyRemoved_ = false;
    // The handlers' names, for a debugger; no frame reads them.
    std::vector<std::pair<HandlerId, std::string>> names_;
    std::vector<Handler> quitHandlers_;
    HandlerId nextId_ = 1;
    std::int64_t framesRun_ = 0;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool quitHandled_ = false;
    bool inPhase_ = false;
    FramePhase currentPhase_ = FramePhase::Input;
};

// The resting of one handler whose owner decides each pass whether it still
// has work: the handler's pass calls BeginPass, and RestAfterPass when it
// found none; the owner's writers call Wake in the call that gives it work.
// A wake during the pass (work made by the work it did) keeps it up.
class HandlerRest {
public:
    void Attach(FrameLoop& loop, FrameLoop::HandlerId id);
    void Wake();
    void BeginPass() { woken_ = false; }
    void RestAfterPass();
    // One pass: `pass()` answers whether it found work.
    template <class Pass>
    void Run(Pass&& pass) {
        BeginPass();
        if (!pass()) RestAfterPass();
    }
    // For an owner whose test reads the state itself: rests whatever woke
    // it before.
    void RestNow();
    bool Resting() const { return resting_; }

private:
    FrameLoop* loop_ = nullptr;
    std::weak_ptr<const void> alive_;
    FrameLoop::HandlerId id_ = 0;
    bool resting_ = false;
    bool woken_ = false;
};

}  // namespace stage
