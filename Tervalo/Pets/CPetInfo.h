#pragma once
// One pet of the player; 0 as its pet id marks an empty record.

#include <cstdint>

class S_Pet;

class CPetInfo {
public:
    // Nothing for a null record.
    void SetServerData(const S_Pet* info);
    // Nothing for a null source.
    void InitData(const CPetInfo* info) {
        if (info != nullptr) *this = *info;
    }

    std::int64_t GetOnlyID() const { return dwOnlyID; }
    std::int32_t GetPetID() const { return ustPetID; }
    std::int32_t GetQuality() const { return nQuality; }
    bool IsNull() const { return ustPetID == 0; }

    std::uint16_t ustPetID = 0;
    std::int64_t dwOnlyID = 0;
    std::uint16_t nQuality = 0;
    std::uint8_t bySex = 0;
    std::uint16_t ustLevel = 0;
    std::int64_t nExp = 0;
    std::uint16_t ustBasis = 0;
    std::uint16_t ustBlood = 0;
    bool bLock = false;
};
