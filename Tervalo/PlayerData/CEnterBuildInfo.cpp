/*
 * Keeps an id with its list of ids and copies the pair between client object and server record.
 * AddUnique alone checks for repeats; the copies replace the whole list as it comes, repeats
 * included.
 */
#include "Tervalo/PlayerData/CEnterBuildInfo.h"

#include <algorithm>

#include "Tervalo/Records/S_EnterBuildInfo.h"

bool CEnterBuildInfo::Contains(int32_t nID) const {
    return std::find(lstEnterData.begin(), lstEnterData.end(), nID) != lstEnterData.end();
}

void CEnterBuildInfo::AddUnique(int32_t nID) {
    // The search runs through the whole list, so the cost of each add grows with its length.
    if (!Contains(nID)) lstEnterData.push_back(nID);
}

void CEnterBuildInfo::InitData(const CEnterBuildInfo* info) {
    if (info == nullptr) return;
    *this = *info;
}

void CEnterBuildInfo::SetServerData(const S_EnterBuildInfo* info) {
    if (info == nullptr) return;
    nEnterID = info->nEnterID;
    lstEnterData = info->lstEnterData;
}

void S_EnterBuildInfo::InitLocalData(const CEnterBuildInfo* obj) {
    if (obj == nullptr) return;
    nEnterID = obj->GetEnterID();
    lstEnterData = obj->lstEnterData;
}
