#pragma once
// The quest monsters the player has on one map, by their only id.

#include <cstdint>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CTaskMonster.h"

class S_MapMonsterInfo;
class StreamWrapper;

class CMapMonsterInfo {
public:
    void Init();
    void Clear() { Init(); }
    // A second monster with the same only id replaces the first.
    void AddMonster(const CTaskMonster* pMonster);
    bool IsTaskMonster(int64_t lOnlyID) const { return dicMonster.Find(lOnlyID) != nullptr; }
    const CTaskMonster* GetTaskMonster(int64_t lOnlyID) const { return dicMonster.Find(lOnlyID); }
    std::vector<CTaskMonster> GetTaskMonsterList() const;
    void RemoveTaskMonster(int64_t lOnlyID);
    void InitData(const CMapMonsterInfo* info);
    void SetServerData(const S_MapMonsterInfo* info);

    void WriteData(StreamWrapper& lf) const;
    // False, logged, on a count the remaining bytes cannot hold or a stream
    // that ends inside a monster; the monsters read before stay.
    bool ReadData(StreamWrapper& lf);

    int32_t nMapID = 0;
    stage::OrderedMap<int64_t, CTaskMonster> dicMonster;
};
