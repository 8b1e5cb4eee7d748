#pragma once
// A pair of unsigned coordinates; its stored size is that of the two values.

#include <cstdint>

class Point {
public:
    static constexpr int32_t GetSize() { return 8; }
    void Clear() {
        x = 0;
        y = 0;
    }

    uint32_t x = 0;
    uint32_t y = 0;
};
