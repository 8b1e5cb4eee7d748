/*
 * Keeps the real, scaled and fixed time lines of a frame loop. Advance takes its delta from the
 * caller and Tick measures it on the monotonic source, then both pass it to StartFrame, which
 * updates the frame's values together. Those values hold until the next frame, whereas
 * RealtimeSinceStartupAsDouble, TickCount and WallNow read a source at each call. Nothing here
 * locks.
 */
#include "Stage/core/FrameClock.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <memory>

namespace stage {

struct FrameClock::Slot {
    std::unique_ptr<FrameClock> clock;
    // The destructor body runs before the members are destroyed, so kept_ is cleared while the
    // clock still exists.
    ~Slot() { kept_ = nullptr; }
};

FrameClock::Slot& FrameClock::InstanceSlot() {
    static Slot slot;
    return slot;
}

FrameClock::FrameClock() = default;

FrameClock& FrameClock::MakeInstance() {
    auto& slot = InstanceSlot();
    if (!slot.clock) slot.clock = std::make_unique<FrameClock>();
    kept_ = slot.clock.get();
    return *kept_;
}

void FrameClock::ResetInstance() {
    kept_ = nullptr;
    InstanceSlot().clock.reset();
}

std::chrono::nanoseconds FrameClock::MonotonicNow() const {
    return monotonic_ ? monotonic_() : manualNow_;
}

void FrameClock::SetMonotonicSource(MonotonicSource source) {
    monotonic_ = std::move(source);
    // Keep the real time already elapsed continuous across the switch.
    const auto now = MonotonicNow();
    // With 12 s elapsed and a new source reading 100 s, the start becomes 88 s, so the real time
    // since start still reads 12 s.
    start_ = now - std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::duration<double>(unscaledTime_));
    lastFrameStart_ = now;
}

void FrameClock::SetWallSource(WallSource source) { wall_ = std::move(source); }

void FrameClock::UseSystemSources() {
    SetMonotonicSource([] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    });
    SetWallSource([] { return std::chrono::system_clock::now(); });
}

void FrameClock::Advance(double realDeltaSeconds) {
    if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0.0) {
        spdlog::error("FrameClock: refused frame delta {}; using 0", realDeltaSeconds);
        realDeltaSeconds = 0.0;
    }
    if (!monotonic_) {
        // Accumulate exactly in nanoseconds, carrying the rest, so that many
        // small steps do not drift from their sum.
        const double ns = realDeltaSeconds * 1e9 + manualFraction_;
        // Two steps of 0.4 ns show the carry: the first moves 0 and keeps 0.4, the second sees
        // 0.8, moves 1 and keeps -0.2.
        const double whole = std::nearbyint(ns);
        manualFraction_ = ns - whole;
        manualNow_ += std::chrono::nanoseconds(static_cast<std::int64_t>(whole));
    }
    // Moving the frame start here keeps a later Tick from counting this time again.
    lastFrameStart_ = MonotonicNow();
    StartFrame(realDeltaSeconds);
}

// With the manual source the reading has not moved since the last frame start, so this counts a
// frame with a delta of 0.
void FrameClock::Tick() {
    const auto now = MonotonicNow();
    auto delta = now - lastFrameStart_;
    if (delta.count() < 0) delta = std::chrono::nanoseconds(0);  // a source that went back
    lastFrameStart_ = now;
    StartFrame(std::chrono::duration<double>(delta).count());
}

void FrameClock::StartFrame(double realDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    // The cap applies before the scale and leaves real time untouched. A 2 s hitch at scale 0.5
    // with the default maximum adds 2 s of real time but only 1/6 s of scaled time.
    const double capped = realDelta > maximumDeltaTime_ ? maximumDeltaTime_ : realDelta;
    deltaTime_ = capped * timeScale_;
    time_ += deltaTime_;
    smoothDeltaTime_ = frameCount_ == 1 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * 0.2;
}

double FrameClock::RealtimeSinceStartupAsDouble() const {
    return std::chrono::duration<double>(MonotonicNow() - start_).count();
}

void FrameClock::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        spdlog::error("FrameClock: refused time scale {}", scale);
        return;
    }
    // The new scale takes effect at the next StartFrame; the current frame's delta stays as it
    // was.
    timeScale_ = scale;
}

void FrameClock::SetFixedDeltaTime(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        spdlog::error("FrameClock: refused fixed step {}", seconds);
        return;
    }
    fixedDeltaTime_ = seconds;
}

void FrameClock::SetMaximumDeltaTime(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        spdlog::error("FrameClock: refused maximum delta {}", seconds);
        return;
    }
    maximumDeltaTime_ = seconds;
}

void FrameClock::BeginFixedStep() { inFixedStep_ = true; }

void FrameClock::EndFixedStep() {
    inFixedStep_ = false;
    // Fixed time moves only after the step, so code inside it reads the step's start time.
    fixedTime_ += fixedDeltaTime_;
}

std::int32_t FrameClock::TickCount() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(MonotonicNow()).count();
    // Going through unsigned types keeps the low 32 bits: 2147483648 ms becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)));
}

std::chrono::system_clock::time_point FrameClock::WallNow() const {
    if (wall_) return wall_();
    // Without a wall source the date follows the monotonic one: 90 s after the start it reads
    // 00:01:30 on the starting day.
    const auto elapsed = MonotonicNow() - start_;
    return std::chrono::system_clock::time_point(std::chrono::seconds(kManualWallStartUnixSeconds)) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

}  // namespace stage
