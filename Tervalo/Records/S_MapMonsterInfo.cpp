/*
 * Copies a map's id and its monsters, each converted to a record under its own id; a null source
 * changes nothing.
 */
#include "Tervalo/Records/S_MapMonsterInfo.h"

#include "Tervalo/PlayerData/CMapMonsterInfo.h"

void S_MapMonsterInfo::InitLocalData(const CMapMonsterInfo* obj) {
    if (obj == nullptr) return;
    nMapID = obj->nMapID;
    for (const auto& [id, monster] : obj->dicMonster) {
        S_TaskMonster spawn;
        spawn.InitLocalData(&monster);
        dicMonster.TryAdd(id, spawn);
    }
}
