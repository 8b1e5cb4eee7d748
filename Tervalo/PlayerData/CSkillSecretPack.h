#pragma once
// The skill-secret bag: the held secrets by secret id.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CSkillSecret.h"

#include <cstdint>
#include <vector>

class S_SkillSecretPack;
enum class eSkillSecret_SkillType : std::int32_t;

class CSkillSecretPack {
public:
    // Nothing for a null pack; else the bag holds copies of its records and
    // shares none of them.
    void InitData(const CSkillSecretPack* info);
    // Nothing for a null record; else the bag holds exactly its entries.
    void SetServerData(const S_SkillSecretPack* info);
    void Clear() { m_dicPackItem.Clear(); }

    // The record's count added to the stack of its id (a new stack takes the
    // record): 0; a null record or an id of 0 or less: 9.
    std::int32_t AddSkillSecret(const CSkillSecret* pSecret);
    CSkillSecret* GetSkillSecretByID(std::int32_t nSecretID);
    // The stacks whose secret row has that skill type, in walk order; none
    // without the secret table.
    std::vector<CSkillSecret*> GetItemListByType(eSkillSecret_SkillType eType);
    void RemoveSecret(std::int32_t nSecretID) { m_dicPackItem.Remove(nSecretID); }
    // Sets the stack's count (also 0 or less: the entry stays), making the
    // stack when missing; the record changed or made, null for an id of 0 or
    // less.
    CSkillSecret* UpdateSkillSecret(std::int32_t nSecretID, std::int32_t nCount);
    // The entries, those of count 0 included.
    std::int32_t GetSecretSize() const { return m_dicPackItem.Count(); }

    stage::OrderedMap<std::int32_t, CSkillSecret> m_dicPackItem;
};
