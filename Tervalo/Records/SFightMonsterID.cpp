/*
 * Copies the monster fight's identifying values and its monster list from another record; null
 * changes nothing.
 */
#include "Tervalo/Records/SFightMonsterID.h"

void SFightMonsterID::SetServerData(const SFightMonsterID* info) {
    if (info == nullptr) return;
    nElementID = info->nElementID;
    nMapID = info->nMapID;
    nHardLv = info->nHardLv;
    nNpcID = info->nNpcID;
    nFightType = info->nFightType;
    lstMonster = info->lstMonster;
}
