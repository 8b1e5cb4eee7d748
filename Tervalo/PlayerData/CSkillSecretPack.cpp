/*
 * Keeps the skill-secret bag and converts it to and from the server's records. The map holds the
 * secrets by value, so the pointers handed out lead to the bag's own records: a change made
 * through one changes the bag, and none may be used after its entry is gone. AddSkillSecret adds
 * to a stack, while UpdateSkillSecret overwrites its count and falls back on AddSkillSecret for a
 * missing id.
 */
#include "Tervalo/PlayerData/CSkillSecretPack.h"

#include "Tervalo/Records/KeyedRefill.h"
#include "Tervalo/Records/S_SkillSecret.h"
#include "Tervalo/Records/S_SkillSecretPack.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"

void CSkillSecret::InitData(const CSkillSecret* info) {
    if (info == nullptr) return;
    SetSkillSecretID(info->GetSkillSecretID());
    SetCount(info->GetCount());
}

void CSkillSecret::SetServerData(const S_SkillSecret* info) {
    if (info == nullptr) return;
    SetSkillSecretID(info->nSkillSecretID);
    SetCount(info->nCount);
}

void S_SkillSecret::InitLocalData(const CSkillSecret* obj) {
    if (obj == nullptr) return;
    nSkillSecretID = obj->GetSkillSecretID();
    nCount = obj->GetCount();
}

void CSkillSecretPack::SetServerData(const S_SkillSecretPack* info) {
    if (info == nullptr) return;
    KeyedRefill(m_dicPackItem, info->dicPackItem,
                [](CSkillSecret& secret, const S_SkillSecret& record) { secret.SetServerData(&record); });
}

void CSkillSecretPack::InitData(const CSkillSecretPack* info) {
    if (info == nullptr || info == this) return;
    KeyedRefill(m_dicPackItem, info->m_dicPackItem,
                [](CSkillSecret& secret, const CSkillSecret& source) { secret.InitData(&source); });
}

void S_SkillSecretPack::InitLocalData(const CSkillSecretPack* obj) {
    if (obj == nullptr) return;
    KeyedRefill(dicPackItem, obj->m_dicPackItem,
                [](S_SkillSecret& record, const CSkillSecret& secret) { record.InitLocalData(&secret); });
}

// With 3 held, a record of count 2 makes 5. The count itself is not tested, so a negative one
// lowers the stack, and a stack that reaches 0 stays listed.
std::int32_t CSkillSecretPack::AddSkillSecret(const CSkillSecret* pSecret) {
    if (pSecret == nullptr || pSecret->GetSkillSecretID() <= 0) return 9;
    if (CSkillSecret* held = GetSkillSecretByID(pSecret->GetSkillSecretID())) {
        held->SetCount(held->GetCount() + pSecret->GetCount());
    } else {
        // Stores a copy; the caller's record stays its own.
        m_dicPackItem.Set(pSecret->GetSkillSecretID(), *pSecret);
    }
    return 0;
}

CSkillSecret* CSkillSecretPack::GetSkillSecretByID(std::int32_t nSecretID) {
    return nSecretID < 1 ? nullptr : m_dicPackItem.Find(nSecretID);
}

std::vector<CSkillSecret*> CSkillSecretPack::GetItemListByType(eSkillSecret_SkillType eType) {
    std::vector<CSkillSecret*> list;
    const std::shared_ptr<CSkillSecretTable>& table = CSkillSecretTable::Instance();
    if (!table) return list;
    std::vector<std::int32_t> ids;
    // The ids are gathered first, so the walk over the bag is finished before the lookups start.
    for (const auto& entry : m_dicPackItem) ids.push_back(entry.first);
    for (std::int32_t id : ids) {
        const auto row = table->GetSkillSecretPair(id);
        // A held id without a table row is left out of every type's list.
        if (row && CSkillSecretTable::GetSkillType(row->m_strSkillType) == eType) list.push_back(m_dicPackItem.Find(id));
    }
    return list;
}

// With 3 held, nCount 2 leaves 2, where AddSkillSecret would make 5.
CSkillSecret* CSkillSecretPack::UpdateSkillSecret(std::int32_t nSecretID, std::int32_t nCount) {
    if (nSecretID <= 0) return nullptr;
    if (CSkillSecret* held = GetSkillSecretByID(nSecretID)) {
        held->SetCount(nCount);
        return held;
    }
    CSkillSecret secret;
    secret.SetSkillSecretID(nSecretID);
    secret.SetCount(nCount);
    AddSkillSecret(&secret);
    // AddSkillSecret stored a copy, so the bag is searched again; the address of the local secret
    // would be dead after the return.
    return GetSkillSecretByID(nSecretID);
}
