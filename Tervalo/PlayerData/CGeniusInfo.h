#pragma once
// One genius (talent) slot of a hero character.

#include <cstdint>

class S_GeniusInfo;

class CGeniusInfo {
public:
    // Nothing for a null source.
    void InitData(const CGeniusInfo* info);
    void SetServerData(const S_GeniusInfo* info);
    void Clear() { *this = CGeniusInfo{}; }

    std::int32_t nGeniusID = 0;
    bool bLock = false;
    bool bCanUse = false;
};
