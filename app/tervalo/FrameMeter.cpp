/*
 * Measures frames on the main thread by putting its own malloc, calloc and realloc in front of
 * glibc's, each adding to a thread-local counter before passing the call on. Start notes the
 * counter and the clock and turns counting on; Stop turns it off and adds the differences to the
 * totals that Report logs. The counter, the counting flag and the trace budget belong to the
 * thread and not to a FrameMeter, so TraceAllocations, Start and Stop must be called on the same
 * thread. EvictBeforeFrames and TraceAllocations may allocate themselves, so they come before the
 * first Start.
 */
#include "app/tervalo/FrameMeter.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TERVALO_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TERVALO_COUNT_ALLOCATIONS 0
#endif
#endif
#if !defined(TERVALO_COUNT_ALLOCATIONS) && defined(__GLIBC__)
// The wrappers forward to glibc's __libc_ functions, so counting needs glibc. Its macro comes from
// the C library's headers, which is why this test follows the includes.
#define TERVALO_COUNT_ALLOCATIONS 1
#endif
#if !defined(TERVALO_COUNT_ALLOCATIONS)
#define TERVALO_COUNT_ALLOCATIONS 0
#endif

namespace {
// Plain thread-locals of the program itself: static TLS, which a malloc may
// read without allocating.
thread_local bool t_counting = false;
thread_local std::uint64_t t_count = 0;
}  // namespace

#if TERVALO_COUNT_ALLOCATIONS
#include <execinfo.h>
#include <unistd.h>

namespace {
// How many more counted allocations print their stack; zero leaves tracing off.
thread_local int t_traceLeft = 0;
thread_local bool t_tracing = false;

// One counted allocation's call stack on standard error; an allocation the
// printing makes itself is counted but not traced.
void TraceAllocation() {
    // Without t_tracing, an allocation made by the printing would come back here through malloc
    // and recurse.
    if (t_traceLeft <= 0 || t_tracing) return;
    t_tracing = true;
    --t_traceLeft;
    void* frames[32];
    const int depth = backtrace(frames, 32);
    const char* const header = "tervalo: a steady frame allocates:\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, header, std::strlen(header));
    // Writes straight to the descriptor, whereas backtrace_symbols would return its strings in
    // malloc'd memory.
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    t_tracing = false;
}
}  // namespace

// The program's malloc family stands in front of glibc's, as a preloaded
// counter would; only the main thread's calls during a measured frame count.
extern "C" {
// glibc's own entry points; calling malloc by its plain name in a wrapper would recurse. free
// needs no wrapper, as the blocks still come from glibc's heap.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);

void* malloc(std::size_t size) {
    if (t_counting) {
        ++t_count;
        TraceAllocation();
    }
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    if (t_counting) {
        ++t_count;
        TraceAllocation();
    }
    return __libc_calloc(count, size);
}
// Counts one for each call, whether the block grows in place, moves or is new (null p).
void* realloc(void* p, std::size_t size) {
    if (t_counting) {
        ++t_count;
        TraceAllocation();
    }
    return __libc_realloc(p, size);
}
}
#endif

bool FrameMeter::CountsAllocations() { return TERVALO_COUNT_ALLOCATIONS != 0; }

std::uint64_t FrameMeter::Counted() { return t_count; }

void FrameMeter::TraceAllocations(int count) {
#if TERVALO_COUNT_ALLOCATIONS
    // The first call loads the unwinder, allocating: made here, before any
    // measured frame.
    void* frames[1];
    backtrace(frames, 1);
    t_traceLeft = count;
#else
    (void)count;
#endif
}

void FrameMeter::EvictBeforeFrames() { evict_.assign(kEvictBytes / sizeof(std::uint64_t), 1); }

void FrameMeter::EvictCaches() {
    // One read a line; the sum is kept so the reads are not left out.
    constexpr std::size_t kStride = 64 / sizeof(std::uint64_t);
    std::uint64_t sum = evictSum_;
    // The stride is 8 elements of 8 bytes, so the 64 MiB buffer takes 1,048,576 reads. An empty
    // buffer takes none.
    for (std::size_t i = 0; i < evict_.size(); i += kStride) sum += evict_[i];
    evictSum_ = sum;
}

void FrameMeter::Start() {
    // The room for the frames' times is taken before the first one's clock
    // starts and counting begins.
    if (frameMicroseconds_.capacity() == 0) frameMicroseconds_.reserve(kMaxKept);
    countAtStart_ = t_count;
    startTicks_ = std::chrono::steady_clock::now().time_since_epoch().count();
    // Turned on last, so nothing in Start's own preparation is counted.
    t_counting = true;
}

void FrameMeter::Stop() {
    // Turned off first, so the bookkeeping below stays out of the count.
    t_counting = false;
    const std::int64_t end = std::chrono::steady_clock::now().time_since_epoch().count();
    // t_count is never reset, so the frame's share is a difference: 100 at Start and 103 here adds
    // 3.
    allocations_ += t_count - countAtStart_;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::duration(end - startTicks_)).count();
    seconds_ += seconds;
    if (frameMicroseconds_.size() < kMaxKept) frameMicroseconds_.push_back(static_cast<float>(seconds * 1.0e6));
    ++frames_;
}

double FrameMeter::MicrosecondsPerFrame() const {
    return frames_ > 0 ? seconds_ * 1.0e6 / static_cast<double>(frames_) : 0.0;
}

double FrameMeter::MedianMicroseconds() const {
    if (frameMicroseconds_.empty()) return 0.0;
    // A copy, because nth_element reorders its range and the kept times stay in frame order.
    std::vector<float> times = frameMicroseconds_;
    const std::size_t half = times.size() / 2;
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(half), times.end());
    if (times.size() % 2 != 0) return times[half];
    const float upper = times[half];
    // For an even number, the lower middle value is the largest of the front part, which
    // nth_element leaves no greater than times[half]. With 10, 40, 20, 30, half is 2, upper is 30,
    // lower is 20 and the median 25.
    const float lower = *std::max_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(half));
    return (static_cast<double>(lower) + static_cast<double>(upper)) / 2.0;
}

void FrameMeter::Report() const {
    if (frames_ == 0) {
        DebugCustom::Log("tervalo: steady frames: none measured (they are the second half of a stay in the state)");
        return;
    }
    if (!CountsAllocations()) {
        DebugCustom::Log(fmt::format(
            "tervalo: steady frames: {} frames, allocations not counted in this build, {:.1f} us a frame, median {:.1f} us",
            frames_, MicrosecondsPerFrame(), MedianMicroseconds()));
        return;
    }
    DebugCustom::Log(fmt::format("tervalo: steady frames: {} frames, {} allocations, {:.1f} us a frame, median {:.1f} us",
                                 frames_, allocations_, MicrosecondsPerFrame(), MedianMicroseconds()));
}

namespace {

class IdleComponent : public stage::NodeComponent {};

class FrameHookComponent : public stage::NodeComponent {
public:
    void OnFrame() override { ++frames_; }

private:
    std::uint64_t frames_ = 0;
};

}  // namespace

void FrameMeter::AddComponents(stage::World& world, int idle, int hooked) {
    if (idle <= 0 && hooked <= 0) return;
    stage::SceneNode* root = world.CreateNode("MeasuredComponents");
    if (root == nullptr) return;
    root->SetPersistent();
    for (int i = 0; i < idle; ++i) root->AddComponent<IdleComponent>();
    for (int i = 0; i < hooked; ++i) root->AddComponent<FrameHookComponent>();
    DebugCustom::Log(fmt::format("tervalo: {} components without hooks and {} with a frame hook added", idle, hooked));
}
