/*
 * Splits the world's creature calls among the NPC, crop and pet managers, and sends map-point
 * questions to the table rules. The managers are driven from outside: the caller creates, updates
 * and cleans up each kind separately, since no call here triggers another.
 */
#include "Tervalo/GameFlow/GameWorldCreatureHost.h"

#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/World/TableCommonWorld.h"

std::int32_t GameWorldCreatureHost::CreateMapPointBiology(std::int32_t nRowID, std::int32_t nMapID,
                                                          std::int32_t nIndex, std::optional<SceneItemPoint>& point,
                                                          bool bTime, bool bCreate) {
    // The bool becomes 1 or 0 for the interface. The point goes by non-const reference, so the
    // caller's value may differ after the call.
    return TableCommonWorld::CreateBiology(nRowID, nMapID, nIndex, point, bTime, bCreate) ? 1 : 0;
}

bool GameWorldCreatureHost::HasMat(std::int64_t lPointID, std::int32_t& nID, std::int32_t& nCount) {
    // Both outputs are passed through by reference and get no default here.
    return TableCommonWorld::HasMat(lPointID, nID, nCount);
}

std::shared_ptr<CBiology> GameWorldCreatureHost::CreateGrow(tEntity_Class eClass, std::uint64_t uId,
                                                            std::int32_t nGrowID, std::int32_t nState) {
    // The crop manager takes the entity class as a plain integer, hence the cast; CreateNpc does
    // the same.
    const std::shared_ptr<CGrow> grow = GameGrowMgr::GetInstance().Create(static_cast<std::int32_t>(eClass), uId);
    // Without a crop there is nothing to set up, and the caller must handle the null.
    if (!grow) return nullptr;
    // State, id and name plate are set before the crop is returned, so the caller receives it
    // already configured.
    grow->CurGrowState(static_cast<eGrowState>(nState));
    grow->GrowID(nGrowID);
    grow->NeedShowGrowName(false);
    return grow;
}

void GameWorldCreatureHost::UpdateGrows(float fTime, float fDTime) { GameGrowMgr::GetInstance().Update(fTime, fDTime); }

void GameWorldCreatureHost::CleanUpGrows(bool bNative) { GameGrowMgr::GetInstance().CleanUp(bNative); }

std::shared_ptr<CBiology> GameWorldCreatureHost::CreatePet(std::uint64_t uId) {
    return GamePetMgr::GetInstance().Create(uId);
}

// The result shares ownership, so holding it keeps the pet object alive even if the manager lets
// go of it.
std::shared_ptr<CBiology> GameWorldCreatureHost::FindPet(std::uint64_t uId) { return GamePetMgr::GetInstance().Get(uId); }

std::shared_ptr<CBiology> GameWorldCreatureHost::FindPet(const std::string& strName) {
    return GamePetMgr::GetInstance().Get(strName);
}

void GameWorldCreatureHost::SetPetsHide(bool bHide, bool bNative) { GamePetMgr::GetInstance().SetHide(bHide, bNative); }

void GameWorldCreatureHost::UpdatePets(float fTime, float fDTime) { GamePetMgr::GetInstance().Update(fTime, fDTime); }

// This second pet step is not reached from UpdatePets; the caller has to run both.
void GameWorldCreatureHost::UpdatePetsAfter(float fTime, float fDTime) {
    GamePetMgr::GetInstance().UpdateAfter(fTime, fDTime);
}

void GameWorldCreatureHost::CleanUpPets(bool bNative) { GamePetMgr::GetInstance().CleanUp(bNative); }

std::shared_ptr<CNpc> GameWorldCreatureHost::CreateNpc(tEntity_Class eClass, std::uint64_t uId, bool bArea) {
    return GameNpcMgr::GetInstance().Create(static_cast<std::int32_t>(eClass), uId, bArea);
}

std::shared_ptr<CBiology> GameWorldCreatureHost::FindNpc(std::uint64_t uId) { return GameNpcMgr::GetInstance().Get(uId); }

std::shared_ptr<CBiology> GameWorldCreatureHost::FindNpc(const std::string& strName) {
    return GameNpcMgr::GetInstance().Get(strName);
}

// Creating an NPC does not tie it to a map point: CreateNpc takes no point index, so that link is
// made by this separate call.
bool GameWorldCreatureHost::AddMapPointNpc(const std::shared_ptr<CNpc>& npc, std::int32_t nPointIndex) {
    return GameNpcMgr::GetInstance().AddMapPointNpc(npc, nPointIndex);
}

void GameWorldCreatureHost::RemoveNpc(std::uint64_t uId) { GameNpcMgr::GetInstance().RemoveNpc(uId); }

void GameWorldCreatureHost::CheckActiveStation(std::int32_t nStationID) {
    GameNpcMgr::GetInstance().CheckActiveStation(nStationID);
}

void GameWorldCreatureHost::UpdateNpcs(float fTime, float fDTime) { GameNpcMgr::GetInstance().Update(fTime, fDTime); }

void GameWorldCreatureHost::CleanUpNpcs(bool bNative) { GameNpcMgr::GetInstance().CleanUp(bNative); }
