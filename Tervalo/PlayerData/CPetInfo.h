#pragma once
// One pet of the player; 0 as its pet id marks an empty record. The pet
// lies in the pet pack or is carried by one hero (the hero record's pet).

#include <cstdint>
#include <memory>

class S_Pet;

class CPetInfo {
public:
    // Nothing for a null record.
    void SetServerData(const S_Pet* info);
    // All nine fields; nothing for a null source.
    void InitData(const CPetInfo* info) {
        if (info != nullptr) *this = *info;
    }
    void Clear() { *this = CPetInfo{}; }
    bool IsNull() const { return ustPetID == 0; }

    std::int32_t GetPetID() const { return ustPetID; }
    std::int64_t GetOnlyID() const { return dwOnlyID; }
    std::int32_t GetQuality() const { return nQuality; }
    std::int32_t GetLevel() const { return ustLevel; }
    std::int64_t GetExp() const { return nExp; }
    std::int32_t GetBasis() const { return ustBasis; }
    std::int32_t GetBlood() const { return ustBlood; }
    // The 16-bit fields keep the low 16 bits of what they are given.
    void SetPetID(std::int32_t n) { ustPetID = static_cast<std::uint16_t>(n); }
    void SetOnlyID(std::int64_t l) { dwOnlyID = l; }
    void SetQuality(std::int32_t n) { nQuality = static_cast<std::uint16_t>(n); }
    void SetLevel(std::int32_t n) { ustLevel = static_cast<std::uint16_t>(n); }
    void SetExp(std::int64_t l) { nExp = l; }
    void SetBasis(std::int32_t n) { ustBasis = static_cast<std::uint16_t>(n); }
    void SetBlood(std::int32_t n) { ustBlood = static_cast<std::uint16_t>(n); }

    // A base attribute of the pet row at a level: trunc((1 + a) x ((L - 1) x
    // q x v + v)) in single precision, in this order of operations.
    static std::int32_t GetBaseAttr(std::int32_t nValue, float fQuality, std::int32_t nLevel, float fAddPer);
    // A buff attribute: trunc(v + a) in single precision.
    static std::int32_t GetBuffAttr(std::int32_t nValue, float fAddPer);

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

// A listed pet with the hero that carries it (0 for a pet in the pack). The
// record is the live one, in the pack or in the hero's record, never a copy.
class CPetInfoEx {
public:
    std::shared_ptr<CPetInfo> pPet;
    std::int64_t lPetOnlyID = 0;
    std::int64_t lHeroOnlyID = 0;
};
