#pragma once
// The skill-secret bag: the held secrets by secret id.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Skills/CSkillSecret.h"

#include <cstdint>

class S_SkillSecretPack;

class CSkillSecretPack {
public:
    // Nothing for a null record; else the bag holds exactly its entries.
    void SetServerData(const S_SkillSecretPack* info);
    void Clear() { m_dicPackItem.Clear(); }

    stage::OrderedMap<std::int32_t, CSkillSecret> m_dicPackItem;
};
