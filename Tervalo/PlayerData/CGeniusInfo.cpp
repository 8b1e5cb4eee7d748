/*
 * Copies a slot's id and two flags between client object and server record; a null source changes
 * nothing, so old values stay until Clear or a real copy.
 */
#include "Tervalo/PlayerData/CGeniusInfo.h"

#include "Tervalo/Records/S_GeniusInfo.h"

void CGeniusInfo::InitData(const CGeniusInfo* info) {
    if (info != nullptr) *this = *info;
}

void CGeniusInfo::SetServerData(const S_GeniusInfo* info) {
    if (info == nullptr) return;
    nGeniusID = info->nGeniusID;
    bLock = info->bLock;
    bCanUse = info->bCanUse;
}

void S_GeniusInfo::InitLocalData(const CGeniusInfo* obj) {
    if (obj == nullptr) return;
    nGeniusID = obj->nGeniusID;
    bLock = obj->bLock;
    bCanUse = obj->bCanUse;
}
