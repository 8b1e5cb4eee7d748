#pragma once
// One status with its level on a fighter of a fight the client simulated, as
// the fight log sends it: three bytes.

#include <cstdint>

#include "Utilites/Streams/NativeCursor.h"

class SStatusInfo {
public:
    static constexpr int kSize = 3;

    bool Write(NativeCursor& ptr) const;
    // Reads the three bytes back (the server never sends them; tests and
    // tools read what was written).
    bool Init(NativeCursor& ptr);

    int16_t ustStatusID = 0;
    uint8_t nLevel = 0;
};
