#pragma once
// The stored forms of the master block's small records read whole or not at
// all: each value is read into a scratch copy, which the record takes only
// when the stream held every one of them.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Utilites/Logging/DebugCustom.h"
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

}  // namespace storedvalues
