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

    stage::OrderedMap<std::int64_t, CPetInfo> m_dicPackItem;
};
