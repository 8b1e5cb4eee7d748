#include "Tervalo/Skills/CSkillSecretPack.h"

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
    m_dicPackItem.Clear();
    for (const auto& [id, record] : info->dicPackItem) {
        CSkillSecret secret;
        secret.SetServerData(&record);
        m_dicPackItem.Set(id, secret);
    }
}

void S_SkillSecretPack::InitLocalData(const CSkillSecretPack* obj) {
    if (obj == nullptr) return;
    dicPackItem.Clear();
    for (const auto& [id, secret] : obj->m_dicPackItem) {
        S_SkillSecret record;
        record.InitLocalData(&secret);
        dicPackItem.Set(id, std::move(record));
    }
}
