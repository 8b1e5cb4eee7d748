#pragma once
// An auction entry with the item's name, a fixed 33-byte field.

#include <array>
#include <cstdint>

#include "Tervalo/Records/SSearchItemInfo.h"

class SSearchItemInfoEx : public SSearchItemInfo {
public:
    std::array<uint8_t, 33> szName{};
};
