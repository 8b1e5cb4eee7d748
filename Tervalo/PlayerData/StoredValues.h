#pragma once
// The stored forms of the master block's small records read whole or not at
// all: each value is read into a scratch copy, which the record takes only
// when the stream held every one of them.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamCounts.h"
#include "Utilites/Streams/StreamWrapper.h"

namespace storedvalues {

inline bool Ended(const char* what) {
    DebugCustom::LogError(std::string(what) + ".ReadData: the stream ends inside the record");
    return false;
}

inline bool ReadLongs(StreamWrapper& lf, std::initializer_list<int64_t*> values, const char* what) {
    for (int64_t* value : values) {
        if (lf.ReadLong(*value) != 8) return Ended(what);
    }
    return true;
}

inline bool ReadInts(StreamWrapper& lf, std::initializer_list<int32_t*> values, const char* what) {
    for (int32_t* value : values) {
        if (lf.ReadInt(*value) != 4) return Ended(what);
    }
    return true;
}

inline bool ReadFloats(StreamWrapper& lf, std::initializer_list<float*> values, const char* what) {
    for (float* value : values) {
        if (lf.ReadFloat(*value) != 4) return Ended(what);
    }
    return true;
}

// The int32 count of a list of entries of at least `each` bytes: false,
// logged, when the stream ends before it, when it is negative or when the
// entries cannot fit the bytes that remain.
inline bool ReadCount(StreamWrapper& lf, int32_t& count, int64_t each, const char* what) {
    if (!StreamCounts::ReadFitting(lf, count, each, what)) return false;
    if (count >= 0) return true;
    DebugCustom::LogError(std::string(what) + ".ReadData: a negative count (" + std::to_string(count) + ")");
    return false;
}

}  // namespace storedvalues
