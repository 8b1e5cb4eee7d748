/*
 * Moves a secret's progress between local copies and the server's record through the accessors.
 * The secret id and level therefore keep only their low 32 bits and the flag becomes 0 or 1, while
 * the skill's only id passes at full width.
 */
#include "Tervalo/PlayerData/CSecretActiveInfo.h"

#include "Tervalo/Records/S_SecretActiveInfo.h"

void CSecretActiveInfo::InitData(const CSecretActiveInfo* info) {
    if (info == nullptr) return;
    Init();
    SetSecretID(info->GetSecretID());
    SetActive(info->GetActive());
    SetLevel(info->GetLevel());
    SetSkilOnlyID(info->GetSkilOnlyID());
}

void CSecretActiveInfo::SetServerData(const S_SecretActiveInfo* info) {
    if (info == nullptr) return;
    SetSecretID(info->nSecretID);
    SetActive(info->bActive);
    SetLevel(info->nLevel);
    SetSkilOnlyID(info->lSkillOnlyID);
}

void S_SecretActiveInfo::InitLocalData(const CSecretActiveInfo* obj) {
    if (obj == nullptr) return;
    nSecretID = obj->GetSecretID();
    bActive = obj->GetActive();
    nLevel = obj->GetLevel();
    lSkillOnlyID = obj->GetSkilOnlyID();
}
