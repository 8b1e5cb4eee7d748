/*
 * Relays pet replies to the two screen objects that handle them: list, equipment, item, basis,
 * blood and lock replies go to PetLogic, the search result and target position to MainPetMapLogic.
 * Nothing is stored or queued here, so a reply that comes while its screen object is missing is
 * dropped and is not delivered later.
 */
#include "Tervalo/GameFlow/GamePetScreensHost.h"

#include "Tervalo/Pets/MainPetMapLogic.h"
#include "Tervalo/Pets/PetLogic.h"

void GamePetScreensHost::CheckResetPetList() {
    if (PetLogic* pet = PetLogic::GetInstance()) pet->CheckResetPetList();
}

// The hero id comes before the pet id in each reply that carries both. They share a type, so a
// swapped pair would still compile.
void GamePetScreensHost::AckEquipPet(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID) {
    if (PetLogic* pet = PetLogic::GetInstance()) pet->AckEquipPet(lHeroOnlyID, lPetOnlyID);
}

// Only the hero id is passed; finding the pet that comes off is left to PetLogic.
void GamePetScreensHost::AckUnEquipPet(std::int64_t lHeroOnlyID) {
    if (PetLogic* pet = PetLogic::GetInstance()) pet->AckUnEquipPet(lHeroOnlyID);
}

void GamePetScreensHost::AckUseItem(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nLevel,
                                    std::int64_t nExp) {
    if (PetLogic* pet = PetLogic::GetInstance()) pet->AckUseItem(lHeroOnlyID, lPetOnlyID, nLevel, nExp);
}

void GamePetScreensHost::AckBasis(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nBasis) {
    if (PetLogic* pet = PetLogic::GetInstance()) pet->AckBasis(lHeroOnlyID, lPetOnlyID, nBasis);
}

void GamePetScreensHost::AckBlood(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, std::int32_t nBlood) {
    if (PetLogic* pet = PetLogic::GetInstance()) pet->AckBlood(lHeroOnlyID, lPetOnlyID, nBlood);
}

void GamePetScreensHost::ClearSelectData() {
    if (PetLogic* pet = PetLogic::GetInstance()) pet->ClearSelectData();
}

void GamePetScreensHost::AckLock(std::int64_t lHeroOnlyID, std::int64_t lPetOnlyID, bool bLock) {
    if (PetLogic* pet = PetLogic::GetInstance()) pet->AckLock(lHeroOnlyID, lPetOnlyID, bLock);
}

void GamePetScreensHost::AckSearch() {
    if (MainPetMapLogic* map = MainPetMapLogic::GetInstance()) map->AckSearch();
}

void GamePetScreensHost::AckTargetPos(float x, float z) {
    if (MainPetMapLogic* map = MainPetMapLogic::GetInstance()) map->AckTargetPos(x, z);
}
