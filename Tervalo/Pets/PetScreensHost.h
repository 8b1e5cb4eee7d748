#pragma once
// What the pet replies ask of the pet screens: the pet screen's list and its
// reply handlers, and the pet map's search and target replies. The base does
// nothing; the game installs the screens' answers (PetScreensHostSlot::Set),
// tests a recording double.

#include <cstdint>

#include "Utilites/Core/HostSlot.h"

class PetScreensHost {
public:
    virtual ~PetScreensHost() = default;

    // PetLogic.CheckResetPetList: the pet list rebuilt.
    virtual void CheckResetPetList() {}
    virtual void AckEquipPet(std::int64_t /*lHeroOnlyID*/, std::int64_t /*lPetOnlyID*/) {}
    virtual void AckUnEquipPet(std::int64_t /*lHeroOnlyID*/) {}
    virtual void AckUseItem(std::int64_t /*lHeroOnlyID*/, std::int64_t /*lPetOnlyID*/, std::int32_t /*nLevel*/,
                            std::int64_t /*nExp*/) {}
    virtual void AckBasis(std::int64_t /*lHeroOnlyID*/, std::int64_t /*lPetOnlyID*/, std::int32_t /*nBasis*/) {}
    virtual void AckBlood(std::int64_t /*lHeroOnlyID*/, std::int64_t /*lPetOnlyID*/, std::int32_t /*nBlood*/) {}
    virtual void ClearSelectData() {}
    virtual void AckLock(std::int64_t /*lHeroOnlyID*/, std::int64_t /*lPetOnlyID*/, bool /*bLock*/) {}
    // MainPetMapLogic.AckSearch and AckTargetPos.
    virtual void AckSearch() {}
    virtual void AckTargetPos(float /*x*/, float /*z*/) {}
};

using PetScreensHostSlot = HostSlot<PetScreensHost>;
