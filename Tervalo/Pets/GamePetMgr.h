#pragma once
// The registry of the pet creatures of the current scene: the pet walking
// beside the main role and the pets standing beside fighters. It makes them
// under their uid, finds them (by uid, by name, nearest to a point), runs
// their frame update and after-update, removes the killed ones at the end of
// the update that finds them, and destroys them all when the scene's
// creatures are cleaned up. The pet creature owns its model, following and
// fight behaviour.
//
// A singleton whose three registry passes do nothing: the game flow calls
// Update from its own frame (nothing in the game drives UpdateAfter).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CBiology;
class CPet;

class GamePetMgr : public Singleton, public InstanceHolder<GamePetMgr> {
public:
    using PetPtr = std::shared_ptr<CPet>;
    // Uid -> pet, in registration order (a freed slot is reused first).
    using Registry = stage::OrderedMap<std::uint64_t, PetPtr>;

    GamePetMgr() : Singleton(true) {}

    void SingletonBeforeUpdate(float, float) override {}
    void SingletonUpdate(float, float) override {}
    void SingletonAfterUpdate(float, float) override {}

    // The main role's pet walks at (x + 2.7, z - 0.5) of the role.
    static constexpr float kWorldPetOffsetX = 2.7f;
    static constexpr float kWorldPetOffsetZ = -0.5f;

    // The registered pet of the uid, made when missing.
    PetPtr Create(std::uint64_t uId);
    // The main role's pet in the world: made under its unique id (which the
    // role then holds), standing beside the role, facing it and as fast as
    // it; nothing without a main role.
    void LoadPet(std::int32_t nPetID, std::int64_t lPetOnlyID);
    PetPtr Get(std::uint64_t uId) const;
    // The first in registry order whose name equals, ignoring case; an
    // empty name matches nothing.
    PetPtr Get(const std::string& strName) const;
    std::int32_t Count() const { return m_dicPet.Count(); }
    const Registry& PetMgr() const { return m_dicPet; }

    // Stores the flag and passes it to every pet.
    void SetHide(bool bHide, bool bNative);
    bool IsShield() const { return m_bShield; }
    void SetAllPetHideName(bool bHide);
    // Marks the pet killed; it stays registered until the next Update ends.
    void RemovePet(const PetPtr& pet);
    void RemovePet(std::uint64_t uId);

    void Update(float fTime, float fDeltaTime);
    // Update has a pet to step or one to remove; without either the frame
    // does not call it.
    bool HasFrameWork() const { return !m_dicPet.Empty() || !bekills.empty(); }
    void UpdateAfter(float fTime, float fDeltaTime);

    PetPtr GetNearestBiology(const std::shared_ptr<CBiology>& creature, float fLimit) const;
    // The limit is compared with squared ground distances: 25 finds pets
    // closer than 5 units. Equal distances keep the one registered first.
    PetPtr GetNearestBiology(float x, float z, float fLimit) const;
    // Destroys every pet (with bNative only those not native: a pet is
    // never native) and empties the registry either way.
    void CleanUp(bool bNative);

private:
    std::vector<PetPtr>& Snapshot();

    Registry m_dicPet;
    bool m_bShield = false;
    std::vector<PetPtr> bekills;
    std::vector<PetPtr> beUpdates;
};
