#pragma once
// Development measurement of the steady frame (--measure-frames): the heap
// allocations the main thread makes during each measured frame and the
// frame's time, for the run tests and bench_client_frame. It counts every
// malloc, calloc and realloc of the main thread (operator new included);
// in a sanitizer build, whose runtime owns the allocator, nothing is counted
// and the report says so.
//
// It also puts extra components in the world (--extra-components,
// --extra-frame-hooks) so that a run shows how the frame grows with them.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stage {
class World;
}

class FrameMeter {
public:
    // False where the allocations cannot be counted (sanitizer builds).
    static bool CountsAllocations();
    // The main thread's allocations so far while counting was on.
    static std::uint64_t Counted();

    // The first `count` allocations counted print the main thread's call
    // stack to standard error (addresses resolved by addr2line on the
    // program), to find what a steady frame allocates.
    static void TraceAllocations(int count);

    // From now on EvictCaches reads through a buffer larger than the caches
    // (taken here, before any measured frame); until then it does nothing.
    void EvictBeforeFrames();
    // Before a measured frame's Start: every line the frame touches then
    // comes from memory, as after a sleep on a busy machine.
    void EvictCaches();

    // Around one measured frame, on the main thread. The times of the first
    // kMaxKept frames are kept for the median; later ones count in the mean
    // only.
    void Start();
    void Stop();

    std::int64_t Frames() const { return frames_; }
    std::uint64_t Allocations() const { return allocations_; }
    double MicrosecondsPerFrame() const;
    // The median of the kept frames' times: a few frames the machine held
    // up (another process, a page fault) move the mean, not this.
    double MedianMicroseconds() const;
    // One log line: "tervalo: steady frames: N frames, A allocations, X us a
    // frame, median M us" (or that none were measured, or that allocations
    // are not counted in this build).
    void Report() const;

    // A persistent root holding `idle` components without per-frame hooks
    // and `hooked` with a frame hook.
    static void AddComponents(stage::World& world, int idle, int hooked);

    static constexpr std::size_t kMaxKept = 1u << 16;
    // Twice the largest last-level cache the client is measured on.
    static constexpr std::size_t kEvictBytes = std::size_t{64} << 20;

private:
    std::int64_t frames_ = 0;
    std::vector<float> frameMicroseconds_;
    std::vector<std::uint64_t> evict_;
    std::uint64_t evictSum_ = 0;
    std::uint64_t allocations_ = 0;
    double seconds_ = 0.0;
    std::uint64_t countAtStart_ = 0;
    std::int64_t startTicks_ = 0;
};
