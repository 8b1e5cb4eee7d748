#pragma once
// The pet pack: the player's pets by only id; it owns them.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Pets/CPetInfo.h"

#include <cstdint>

class S_PetPack;

class CPetPack {
public:
    // Nothing for a null record; else the pack holds exactly its entries.
    void SetServerData(const S_PetPack* info);
    void Clear() { m_dicPackItem.Clear(); }

    CPetInfo* GetPetByOnlyID(std::int64_t lOnlyID) { return m_dicPackItem.Find(lOnlyID); }
    // A new pet, or a copy into the record of its only id; an empty pet
    // (pet id 0) is left out.
    void AddPet(const CPetInfo& pet);
    void RemovePet(std::int64_t lOnlyID) { m_dicPackItem.Remove(lOnlyID); }

    stage::OrderedMap<std::int64_t, CPetInfo> m_dicPackItem;
};
