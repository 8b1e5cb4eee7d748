#pragma once
// The count of a list in a save layout, checked against the bytes that
// remain before anything is made: a damaged count of n entries of at least
// `each` bytes cannot allocate past the file.

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace StreamCounts {

inline std::int64_t Remaining(const StreamWrapper& s) { return s.Length() - s.GetOffset(); }

// True when n is not negative and n entries of `each` bytes fit the bytes
// that remain; the caller reports the refusal.
inline bool Within(const StreamWrapper& s, std::int64_t n, std::int64_t each) {
    return n >= 0 && n * each <= Remaining(s);
}

// True for a count of 0 or less (nothing to read) and for one that fits;
// false, logged with `what`, otherwise.
inline bool Fits(const StreamWrapper& s, std::int32_t n, std::int64_t each, std::string_view what) {
    if (n <= 0 || static_cast<std::int64_t>(n) * each <= s.Length() - s.GetOffset()) return true;
    DebugCustom::LogError("the count of " + std::string(what) + " (" + std::to_string(n) +
                          ") passes the bytes that remain");
    return false;
}

// Reads the int32 count and checks it as Fits does; false, logged, also when
// the stream ends before the count.
inline bool ReadFitting(StreamWrapper& s, std::int32_t& n, std::int64_t each, std::string_view what) {
    if (s.ReadInt(n) != 4) {
        DebugCustom::LogError("the stream ends before the count of " + std::string(what));
        return false;
    }
    return Fits(s, n, each, what);
}

// ReadFitting for a layout whose lists are never negative: a negative count
// is damage, refused and logged, not an empty list.
inline bool ReadCount(StreamWrapper& s, std::int32_t& n, std::int64_t each, std::string_view what) {
    if (!ReadFitting(s, n, each, what)) return false;
    if (n >= 0) return true;
    DebugCustom::LogError("the count of " + std::string(what) + " (" + std::to_string(n) + ") is negative");
    return false;
}

}  // namespace StreamCounts
