#pragma once
// The frame clock that game code reads for time, deltas and frame numbers.
//
// Two time lines advance once per frame: real (unscaled) time, which follows
// the monotonic source, and scaled time, which advances by the real delta
// times the time scale (a scale of 0 stops it, so paused fights stand still
// while real-time widgets keep running). The scaled delta is capped by the
// maximum delta so one long hitch does not make the game jump.
//
// Sources are injectable. By default both are manual and deterministic: the
// monotonic source only moves when a frame is advanced by a given delta, and
// the wall clock is a fixed instant plus the elapsed monotonic time. A program
// that wants the machine's clocks asks for them with UseSystemSources().

#include <chrono>
#include <cstdint>
#include <functional>

namespace stage {

class FrameClock {
public:
    // Monotonic time since an arbitrary origin.
    using MonotonicSource = std::function<std::chrono::nanoseconds()>;
    using WallSource = std::function<std::chrono::system_clock::time_point()>;

    // The wall-clock instant of a clock with manual sources at start:
    // 2025-01-01T00:00:00Z.
    static constexpr std::int64_t kManualWallStartUnixSeconds = 1735689600;
    static constexpr double kDefaultFixedDeltaTime = 0.02;
    static constexpr double kDefaultMaximumDeltaTime = 1.0 / 3.0;

    FrameClock();

    // The clock that the frame loop of the program advances. Read by every
    // creature every frame: a kept pointer, not the guarded slot each time.
    static FrameClock& GetInstance() { return kept_ != nullptr ? *kept_ : MakeInstance(); }
    static void ResetInstance();

    // Replace the sources. Setting a monotonic source restarts the real time
    // line at the source's current reading (scaled time and counts stay).
    void SetMonotonicSource(MonotonicSource source);
    void SetWallSource(WallSource source);
    void UseSystemSources();
    bool HasManualMonotonicSource() const { return !monotonic_; }

    // Ends the current frame and starts the next one with a real delta of
    // realDeltaSeconds. With the manual source this also moves the monotonic
    // time; with an injected source the delta is taken as given. A negative
    // or non-finite delta is refused (logged) and counts as 0.
    void Advance(double realDeltaSeconds);
    // Starts the next frame with the real delta measured on the monotonic
    // source since the previous frame start.
    void Tick();

    // Scaled time.
    float Time() const { return static_cast<float>(time_); }
    double TimeAsDouble() const { return time_; }
    // Inside a fixed step the delta is the fixed delta, as physics code expects.
    float DeltaTime() const { return static_cast<float>(inFixedStep_ ? fixedDeltaTime_ : deltaTime_); }
    double DeltaTimeAsDouble() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    // Real time of the current frame start and the real delta of this frame.
    float UnscaledTime() const { return static_cast<float>(unscaledTime_); }
    double UnscaledTimeAsDouble() const { return unscaledTime_; }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    // Real time since the clock started, read from the source at call time.
    float RealtimeSinceStartup() const { return static_cast<float>(RealtimeSinceStartupAsDouble()); }
    double RealtimeSinceStartupAsDouble() const;
    // Frames started so far (0 before the first Advance/Tick).
    std::int64_t FrameCount() const { return frameCount_; }
    // Frames whose render step has finished: it grows once per frame after
    // every camera has rendered, so inside a frame's render it is one less
    // than after it.
    std::int64_t RenderedFrameCount() const { return renderedFrameCount_; }
    void CountRenderedFrame() { ++renderedFrameCount_; }
    // The scaled delta smoothed as s += (delta - s) x 0.2, starting at the
    // first frame's delta.
    float SmoothDeltaTime() const { return static_cast<float>(smoothDeltaTime_); }
    // Scaled time since the world was last loaded (World::ChangeScene), or
    // since the clock started.
    float TimeSinceWorldLoad() const { return static_cast<float>(time_ - worldLoadTime_); }
    void MarkWorldLoaded() { worldLoadTime_ = time_; }

    float TimeScale() const { return static_cast<float>(timeScale_); }
    // A negative or non-finite scale is refused with a logged error.
    void SetTimeScale(float scale);

    float FixedDeltaTime() const { return static_cast<float>(fixedDeltaTime_); }
    double FixedDeltaTimeAsDouble() const { return fixedDeltaTime_; }
    // A step of 0 or less (or non-finite) is refused with a logged error.
    void SetFixedDeltaTime(double seconds);
    // Scaled time at the start of the current fixed step.
    float FixedTime() const { return static_cast<float>(fixedTime_); }
    double FixedTimeAsDouble() const { return fixedTime_; }
    float MaximumDeltaTime() const { return static_cast<float>(maximumDeltaTime_); }
    void SetMaximumDeltaTime(double seconds);

    // Bookkeeping of the frame loop around each fixed step.
    void BeginFixedStep();
    void EndFixedStep();
    bool InFixedStep() const { return inFixedStep_; }

    // Milliseconds of the monotonic source as a 32-bit count that wraps,
    // like a system tick counter (intervals are differences of two counts).
    std::int32_t TickCount() const;
    // Monotonic reading, for intervals measured outside the frame rhythm.
    std::chrono::nanoseconds MonotonicNow() const;
    // The wall clock (server stamps, saved dates).
    std::chrono::system_clock::time_point WallNow() const;

private:
    struct Slot;
    static Slot& InstanceSlot();
    static FrameClock& MakeInstance();
    void StartFrame(double realDelta);

    // The slot's clock while there is one; the slot (made at the first call,
    // so it goes at exit where it went before) forgets it as it goes.
    static inline FrameClock* kept_ = nullptr;

    MonotonicSource monotonic_;  // empty: the manual source below
    WallSource wall_;            // empty: manual start instant + elapsed monotonic
    std::chrono::nanoseconds manualNow_{0};
    std::chrono::nanoseconds start_{0};
    std::chrono::nanoseconds lastFrameStart_{0};
    double manualFraction_ = 0.0;  // sub-nanosecond rest of manual advances

    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double timeScale_ = 1.0;
    double fixedDeltaTime_ = kDefaultFixedDeltaTime;
    double fixedTime_ = 0.0;
    double maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    bool inFixedStep_ = false;
    std::int64_t frameCount_ = 0;
    std::int64_t renderedFrameCount_ = 0;
    double smoothDeltaTime_ = 0.0;
    double worldLoadTime_ = 0.0;
};

}  // namespace stage
