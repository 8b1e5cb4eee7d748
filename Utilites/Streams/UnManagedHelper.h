#pragma once
// Native memory copies and fills, the system's clocks, random numbers and
// unique identifiers.

#include "Utilites/Streams/NativeCursor.h"

#include <cstdint>
#include <functional>
#include <vector>

class UnManagedHelper {
public:
    // The size of the native scratch blocks the system once reserved; nothing
    // uses them, so only the constant remains.
    static constexpr int s_nMaxLen = 65535;

    // Local date-time ticks: 100 ns units since 0001-01-01 00:00 in the
    // device's zone.
    using LocalTicksSource = std::function<std::int64_t()>;

    // Copies nSize bytes at the position into the start of the array, the
    // position unchanged. Nothing for a null position or nSize < 1; refused
    // (false, logged) when the buffer or the array holds fewer bytes.
    static bool OnPtrToByte(const NativeCursor& pPtr, std::vector<std::uint8_t>& bytes, int nSize);

    // Sets nLen bytes at the position to bVal, the position unchanged.
    // Nothing for a null position or nLen < 1; refused (false, logged) when
    // fewer bytes remain or the buffer is read-only.
    static bool memset(const NativeCursor& pSrc, std::uint8_t bVal, int nLen);

    // Milliseconds of the engine's monotonic clock as a 32-bit count that
    // wraps; intervals are differences of two counts.
    static std::int32_t GetTickCount();

    // The device's local wall clock in milliseconds: local date-time ticks
    // divided by 10,000. The time base of the network layer's timers, the
    // request cache and the save timer.
    static std::int64_t HQ_TimeGetTime();

    // Tests fix the clock; an empty source restores the device clock.
    static void SetLocalTicksSource(LocalTicksSource source);
    static void ResetToDefaults();

    // A uniform integer in [0, nMax); nMax 0 means [0, 2,147,483,647). A
    // negative nMax is an empty range and gives 0.
    static int rand(int nMax);
    // A uniform integer in [nMin, nMax); nMin when the range is empty.
    static int rand(int nMin, int nMax);

    // The first 8 bytes, little-endian, of a new random (version 4) unique
    // identifier in the byte order the system's identifiers were laid out in;
    // its version nibble makes every id positive, 0x40... to 0x4F....
    static std::int64_t CreateOnlyID();

private:
    static std::int64_t DeviceLocalTicks();
};
