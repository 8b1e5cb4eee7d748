/*
 * Keeps pets registered by uid and runs their frame work in passes over a copied list. RemovePet
 * only marks a pet; the next Update still steps it once, then destroys and unregisters it together
 * with the others found killed. The passes share the vector beUpdates, so one must end before
 * another begins, and each clears it afterwards so that it keeps no removed pet alive.
 */
#include "Tervalo/Pets/GamePetMgr.h"

#include "HaldenEngine/Scene/MathEx.h"
#include "ImitatorLib/StateID.h"
#include "Stage/core/ProfileSample.h"
#include "Stage/nav/PathFollower.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/StringHelper.h"

GamePetMgr::PetPtr GamePetMgr::Create(std::uint64_t uId) {
    if (const PetPtr* registered = m_dicPet.Find(uId)) return *registered;
    PetPtr pet = std::make_shared<CPet>(uId);
    m_dicPet.Add(uId, pet);
    return pet;
}

// A second call with the same id reuses the registered creature and sets it up again beside the
// role.
void GamePetMgr::LoadPet(std::int32_t nPetID, std::int64_t lPetOnlyID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const auto uOnlyID = static_cast<std::uint64_t>(lPetOnlyID);
    const PetPtr pet = Create(uOnlyID);
    if (!pet) return;
    role->PetOnlyID(lPetOnlyID);
    pet->PetID(nPetID);
    pet->PushCommand(StateID_Stand);
    pet->InBattle = false;
    const stage::Vector3 at = role->GetPos();
    // With the role at x 10, z 20 the pet enters at x 12.7, z 19.5.
    CreatureWorld::EnterScene(pet, at.x + kWorldPetOffsetX, at.z + kWorldPetOffsetZ, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    pet->FaceToLockTarget(std::static_pointer_cast<CBiology>(role));
    // Turning comes after entering the scene, as the direction depends on where the pet stands;
    // BornDir then stores the turned rotation.
    pet->BornDir(pet->GetRotate());
    stage::PathFollower* agent = pet->GetNav();
    const stage::PathFollower* roleAgent = role->GetNav();
    if (agent != nullptr && roleAgent != nullptr) agent->speed = roleAgent->speed;
}

GamePetMgr::PetPtr GamePetMgr::Get(std::uint64_t uId) const {
    const PetPtr* pet = m_dicPet.Find(uId);
    return pet ? *pet : nullptr;
}

GamePetMgr::PetPtr GamePetMgr::Get(const std::string& strName) const {
    if (strName.empty()) return nullptr;
    for (const auto& [uid, pet] : m_dicPet) {
        if (pet && StringHelper::EngineFunc_Strncmp(pet->GetName(), strName) == 0) return pet;
    }
    return nullptr;
}

// The returned reference is beUpdates itself, which the next call empties and refills.
std::vector<GamePetMgr::PetPtr>& GamePetMgr::Snapshot() {
    beUpdates.clear();
    for (const auto& [uid, pet] : m_dicPet) {
        if (pet) beUpdates.push_back(pet);
    }
    return beUpdates;
}

void GamePetMgr::SetHide(bool bHide, bool bNative) {
    // The flag stays readable through IsShield; the loop reaches only pets registered now.
    m_bShield = bHide;
    for (const PetPtr& pet : Snapshot()) pet->SetHide(bHide, bNative);
    beUpdates.clear();
}

void GamePetMgr::SetAllPetHideName(bool bHide) {
    if (m_dicPet.Empty()) return;
    for (const PetPtr& pet : Snapshot()) pet->ShowHeadTopInfo(!bHide);
    beUpdates.clear();
}

void GamePetMgr::RemovePet(const PetPtr& pet) {
    if (!pet) return;
    pet->beKilled = true;
    DebugCustom::Log("RemovePet,UID=" + std::to_string(pet->GetUid()));
}

void GamePetMgr::RemovePet(std::uint64_t uId) { RemovePet(Get(uId)); }

void GamePetMgr::Update(float fTime, float fDeltaTime) {
    // No pet and none to remove: nothing to do, nor to sample.
    if (m_dicPet.Empty() && bekills.empty()) return;
    stage::ProfileSample sample("GamePetMgrUpdate");
    if (!m_dicPet.Empty()) {
        // An update may make or kill pets: the pass walks a snapshot.
        for (const PetPtr& pet : Snapshot()) {
            pet->Update(fTime, fDeltaTime);
            // A pet killed by a later pet's step has already passed this test and is collected in
            // the next Update.
            if (pet->Killed()) bekills.push_back(pet);
        }
        beUpdates.clear();
    }
    if (bekills.empty()) return;
    // bekills still holds a reference to the pet, so it can be logged after leaving the registry.
    for (const PetPtr& pet : bekills) {
        pet->Destroy();
        m_dicPet.Remove(pet->GetUid());
        DebugCustom::Log("m_dicPet.Remove : " + std::to_string(pet->GetUid()) + "  " + pet->GetName());
    }
    bekills.clear();
}

void GamePetMgr::UpdateAfter(float fTime, float fDeltaTime) {
    if (m_dicPet.Empty()) return;
    for (const PetPtr& pet : Snapshot()) pet->MakeSureStateProcessInOneFrame(fTime, fDeltaTime);
    beUpdates.clear();
}

GamePetMgr::PetPtr GamePetMgr::GetNearestBiology(const std::shared_ptr<CBiology>& creature, float fLimit) const {
    if (!creature) return nullptr;
    const stage::Vector3 pos = creature->GetPos();
    return GetNearestBiology(pos.x, pos.z, fLimit);
}

GamePetMgr::PetPtr GamePetMgr::GetNearestBiology(float x, float z, float fLimit) const {
    PetPtr nearest;
    for (const auto& [uid, pet] : m_dicPet) {
        if (!pet || !pet->GetActive() || pet->IsHide() || pet->IsDied() || pet->Killed() || pet->Die()) continue;
        const stage::Vector3 pos = pet->GetPos();
        const float d = MathEx::FastDistance(pos.x, pos.z, x, z);
        // The limit shrinks to the best distance so far. With limit 25 and pets at squared
        // distances 16, 9 and 9, the first lowers it to 16, the second to 9, and the third fails
        // the strict comparison.
        if (d < fLimit) {
            nearest = pet;
            fLimit = d;
        }
    }
    return nearest;
}

void GamePetMgr::CleanUp(bool bNative) {
    for (const PetPtr& pet : Snapshot()) {
        if (!bNative || !pet->IsNative()) pet->Destroy();
    }
    beUpdates.clear();
    m_dicPet.Clear();
}
