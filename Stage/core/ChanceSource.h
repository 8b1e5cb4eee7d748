#pragma once
// A seedable pseudo-random generator with the engine's drawing conventions:
// integer ranges exclude their upper end, float ranges include both ends.
//
// The shared instance is the engine's one generator that game code draws from
// without holding a generator of its own. It starts from a fixed seed, which
// tests rely on; the client seeds it once at start-up from the operating
// system (SeedSharedFromSystem), so no two runs draw the same numbers (the
// launcher's cache-busting query among them). Independent generators are
// plain instances. The sequence is xoshiro128** over a splitmix-expanded
// seed: the same seed gives the same numbers on every machine and compiler
// (no standard-library distributions are involved).

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace stage {

class ChanceSource {
public:
    static constexpr std::uint32_t kDefaultSeed = 0x5EED1234u;

    explicit ChanceSource(std::uint32_t seed = kDefaultSeed);

    static ChanceSource& GetInstance();
    static void ResetInstance();

    // 32 bits from the operating system's random source.
    static std::uint32_t SystemSeed();
    // The client's start-up: the shared instance restarts from SystemSeed().
    static void SeedSharedFromSystem();

    // Restarts the sequence from the seed.
    void Seed(std::uint32_t seed);
    std::uint32_t CurrentSeed() const { return seed_; }

    // An integer in [minInclusive, maxExclusive). When maxExclusive is not
    // above minInclusive the range is empty and the result is minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive], both ends reachable. Reversed
    // ends are allowed (the result lies between them).
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends reachable.
    float Value();
    // A double in [0, 1): for code that wants a fraction that never reaches 1.
    double NextDouble();
    // 32 random bits.
    std::uint32_t NextUInt32();
    // An unsigned value in [0, bound) without modulo bias; 0 when bound is 0.
    std::uint32_t Below(std::uint32_t bound);

    // Tests only: the next integer draws (Range(int, int)) return these
    // values in order, as given; once they are used up, draws come from the
    // sequence again, which the queued values have not advanced.
    void QueueDraws(std::initializer_list<int> values) { queued_.insert(queued_.end(), values); }
    void ClearQueuedDraws() {
        queued_.clear();
        queuedFloats_.clear();
    }
    std::size_t QueuedDraws() const { return queued_.size(); }
    // Tests only: the next float draws (Range(float, float) and Value())
    // return these values in order, as given, in the same way.
    void QueueFloatDraws(std::initializer_list<float> values) {
        queuedFloats_.insert(queuedFloats_.end(), values);
    }
    std::size_t QueuedFloatDraws() const { return queuedFloats_.size(); }

private:
    bool TakeQueuedFloat(float& value);

    std::uint32_t seed_ = kDefaultSeed;
    std::array<std::uint32_t, 4> s_{};
    std::deque<int> queued_;
    std::deque<float> queuedFloats_;
};

}  // namespace stage
