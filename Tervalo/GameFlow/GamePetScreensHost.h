#pragma once
// The game's answers to the pet replies: the pet screen's list and reply
// handlers, and the pet map's search spot and search result.

#include "Tervalo/Pets/PetScreensHost.h"

class GamePetScreensHost : public PetScreensHost {
public:
    void CheckResetPetList() override;
    void AckEquipPet(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID) override;
    void AckUnEquipPet(std::int64_t lHeroOnlyID) override;
    void AckUseItem(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nLevel, std::int64_t nExp) override;
    void AckBasis(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nBasis) override;
    void AckBlood(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nBlood) override;
    void ClearSelectData() override;
    void AckLock(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, bool bLock) override;
    void AckSearch() override;
    void AckTargetPos(float x, float z) override;
};
