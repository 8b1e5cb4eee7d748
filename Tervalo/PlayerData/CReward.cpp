/*
 * Fills a reward by whole-object copy or from the server's record, writing the 64-bit fields
 * directly, past the int32 setters.
 */
#include "Tervalo/PlayerData/CReward.h"

#include "TervaloUtil/Records/SReward.h"

void CReward::InitData(const CReward* info) {
    if (info != nullptr) *this = *info;
}

void CReward::SetServerData(const SReward* info) {
    if (info == nullptr) return;
    strItemID = info->nItemID;
    strItemCnt = info->nItemCnt;
    strQuality = info->nQuality;
}
