#pragma once
// The pet pack: the player's pets by only id. It owns its records; an entry
// handed out stays valid after its pet has left the pack.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CPetInfo.h"

#include <cstdint>
#include <memory>

class S_PetPack;

class CPetPack {
public:
    using PetPtr = std::shared_ptr<CPetInfo>;
    // More than this many pets make the pack full.
    static constexpr std::int32_t kMaxPets = 99;

    // Nothing for a null record; else the pack holds exactly its entries.
    void SetServerData(const S_PetPack* info);
    // Fresh copies of the other pack's records; nothing for a null pack.
    void InitData(const CPetPack* info);
    void Clear() { m_dicPackItem.Clear(); }

    CPetInfo* GetPetByOnlyID(std::int64_t lOnlyID) const {
        const PetPtr* pet = m_dicPackItem.Find(lOnlyID);
        return pet ? pet->get() : nullptr;
    }
    // The pack's own handle of the record, for lists that must outlive it.
    PetPtr GetPetPtr(std::int64_t lOnlyID) const {
        const PetPtr* pet = m_dicPackItem.Find(lOnlyID);
        return pet ? *pet : nullptr;
    }
    // A null pet or an empty one (pet id 0) is left out; a pet whose only id
    // is held is copied into the held record; otherwise the pack takes the
    // object itself. The limit is the caller's to test.
    void AddPet(PetPtr pet);
    void RemovePet(std::int64_t lOnlyID) { m_dicPackItem.Remove(lOnlyID); }
    std::int32_t GetPetCount() const { return m_dicPackItem.Count(); }
    bool IsPetMax() const { return GetPetCount() > kMaxPets; }

    stage::OrderedMap<std::int64_t, PetPtr> m_dicPackItem;
};
