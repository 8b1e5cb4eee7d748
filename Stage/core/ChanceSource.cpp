/*
 * Turns a seed into a repeatable stream of 32-bit words and shapes those words into bounded
 * integers and fractions. Seed fills the four state words, NextUInt32 steps them, and the other
 * sequence draws are built on it, so an added or dropped draw shifts the numbers that follow. Both
 * Range overloads and Value first serve scripted values from their queues, while Below, NextUInt32
 * and NextDouble ignore the queues. Nothing here locks, so threads sharing an instance must
 * synchronise themselves.
 */
#include "Stage/core/ChanceSource.h"

#include <unistd.h>

#include <memory>
#include <random>

namespace stage {

namespace {

std::unique_ptr<ChanceSource>& InstanceSlot() {
    static std::unique_ptr<ChanceSource> slot;
    return slot;
}

// k must stay within 1 to 31, since a shift by 32 is undefined for this type.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t SplitMix32(std::uint32_t& state) {
    std::uint32_t z = (state += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

ChanceSource::ChanceSource(std::uint32_t seed) { Seed(seed); }

ChanceSource& ChanceSource::GetInstance() {
    auto& slot = InstanceSlot();
    if (!slot) slot = std::make_unique<ChanceSource>();
    return *slot;
}

// References obtained from GetInstance dangle after this. The next GetInstance builds a generator
// with the default seed and empty queues.
void ChanceSource::ResetInstance() { InstanceSlot().reset(); }

std::uint32_t ChanceSource::SystemSeed() {
    std::uint32_t seed = 0;
    if (getentropy(&seed, sizeof seed) == 0) return seed;
    // Only a kernel without getrandom gets here; random_device reads the
    // system's device instead.
    return std::random_device{}();
}

void ChanceSource::SeedSharedFromSystem() { GetInstance().Seed(SystemSeed()); }

void ChanceSource::Seed(std::uint32_t seed) {
    seed_ = seed;
    std::uint32_t st = seed;
    for (auto& word : s_) word = SplitMix32(st);
    // xoshiro must not start from all zeros; splitmix cannot produce four
    // zero words in a row, but keep the state valid whatever changes above.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t ChanceSource::NextUInt32() {
    const std::uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

std::uint32_t ChanceSource::Below(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-shift with rejection of the biased low zone.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt32()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound, computed in 32 bits. For bound 6 it is 4, so a product whose low
        // half is 0 to 3 is drawn again. It is always below bound, which lets the outer test skip
        // the division for most draws.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt32()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int ChanceSource::Range(int minInclusive, int maxExclusive) {
    // A scripted value is returned even if it lies outside the range or the range is empty.
    if (!queued_.empty()) {
        const int scripted = queued_.front();
        queued_.pop_front();
        return scripted;
    }
    if (maxExclusive <= minInclusive) return minInclusive;
    // The subtraction is done in 64 bits because the span can exceed an int. Range(-2, 3) has span
    // 5, Below gives 0 to 4, and the result is -2 to 2.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

bool ChanceSource::TakeQueuedFloat(float& value) {
    if (queuedFloats_.empty()) return false;
    value = queuedFloats_.front();
    queuedFloats_.pop_front();
    return true;
}

float ChanceSource::Value() {
    if (float scripted = 0.0f; TakeQueuedFloat(scripted)) return scripted;
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable.
    return static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
}

float ChanceSource::Range(float minInclusive, float maxInclusive) {
    if (float scripted = 0.0f; TakeQueuedFloat(scripted)) return scripted;
    const float t = Value();
    if (t >= 1.0f) return maxInclusive;  // exact upper end, whatever the rounding
    return minInclusive + (maxInclusive - minInclusive) * t;
}

double ChanceSource::NextDouble() {
    // Two separate statements fix the order of the two draws, which the repeatable result depends
    // on.
    const std::uint64_t hi = NextUInt32() >> 5;  // 27 bits
    const std::uint64_t lo = NextUInt32() >> 6;  // 26 bits
    return static_cast<double>((hi << 26) | lo) / 9007199254740992.0;  // / 2^53
}

}  // namespace stage
