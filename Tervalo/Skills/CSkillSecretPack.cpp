/*
 * Copies skill secrets and whole bags of them between the client objects and their record forms,
 * in both directions. The pack functions run the single-entry copies through KeyedRefill, so a new
 * entry field reaches the bag too once both entry copies carry it. A null source leaves the target
 * unchanged.
 */
#include "Tervalo/Skills/CSkillSecretPack.h"

#include "Tervalo/Records/KeyedRefill.h"
#include "Tervalo/Records/S_SkillSecret.h"
#include "Tervalo/Records/S_SkillSecretPack.h"

void CSkillSecret::SetServerData(const S_SkillSecret* info) {
    if (info == nullptr) return;
    strSkillSecretID = info->nSkillSecretID;
    strCount = info->nCount;
}

void S_SkillSecret::InitLocalData(const CSkillSecret* obj) {
    if (obj == nullptr) return;
    nSkillSecretID = obj->strSkillSecretID;
    nCount = obj->strCount;
}

void CSkillSecretPack::SetServerData(const S_SkillSecretPack* info) {
    if (info == nullptr) return;
    KeyedRefill(m_dicPackItem, info->dicPackItem,
                [](CSkillSecret& secret, const S_SkillSecret& record) { secret.SetServerData(&record); });
}

void S_SkillSecretPack::InitLocalData(const CSkillSecretPack* obj) {
    if (obj == nullptr) return;
    KeyedRefill(dicPackItem, obj->m_dicPackItem,
                [](S_SkillSecret& record, const CSkillSecret& secret) { record.InitLocalData(&secret); });
}
