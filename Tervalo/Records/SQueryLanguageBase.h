#pragma once
// The window of a log query: its first index and the number of entries.

#include <cstdint>

class SQueryLanguageBase {
public:
    int16_t QStartIndex = 0;
    int16_t QLogNum = 0;
};
