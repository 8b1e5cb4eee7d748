/*
 * Keeps one map's quest monsters by id and copies them to and from the server record and the
 * stream. The ways in differ: InitData starts from an empty list, while SetServerData and ReadData
 * add to what is held. When an id is already held, SetServerData keeps the held monster, but
 * AddMonster and ReadData replace it.
 */
#include "Tervalo/PlayerData/CMapMonsterInfo.h"

#include <string>

#include "Tervalo/Records/S_MapMonsterInfo.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"

namespace {
// Bytes counted for each stored monster when ReadData checks the count.
constexpr int64_t kStoredMonsterBytes = 28;
}

void CMapMonsterInfo::Init() {
    nMapID = 0;
    dicMonster.Clear();
}

void CMapMonsterInfo::AddMonster(const CTaskMonster* pMonster) {
    if (pMonster == nullptr) return;
    dicMonster.Set(pMonster->m_lOnlyID, *pMonster);
}

// Returns copies in the container's order, so changing them does not change the held monsters.
std::vector<CTaskMonster> CMapMonsterInfo::GetTaskMonsterList() const {
    std::vector<CTaskMonster> out;
    out.reserve(static_cast<std::size_t>(dicMonster.Count()));
    for (const auto& entry : dicMonster) out.push_back(entry.second);
    return out;
}

void CMapMonsterInfo::RemoveTaskMonster(int64_t lOnlyID) { dicMonster.Remove(lOnlyID); }

void CMapMonsterInfo::InitData(const CMapMonsterInfo* info) {
    if (info == nullptr) return;
    Init();
    nMapID = info->nMapID;
    for (const auto& [id, monster] : info->dicMonster) {
        CTaskMonster copy;
        copy.InitData(&monster);
        dicMonster.Set(id, copy);
    }
}

void CMapMonsterInfo::SetServerData(const S_MapMonsterInfo* info) {
    if (info == nullptr) return;
    nMapID = info->nMapID;
    for (const auto& [id, server] : info->dicMonster) {
        CTaskMonster monster;
        monster.SetServerData(&server);
        // The key is the one the server's list uses, not the id inside the monster. Fresh data for
        // a held monster takes effect only after Clear or RemoveTaskMonster.
        if (!dicMonster.TryAdd(id, monster)) {
            DebugCustom::LogError("CMapMonsterInfo.SetServerData: monster " + std::to_string(id) +
                                  " is already held; the held one stays");
        }
    }
}

void CMapMonsterInfo::WriteData(StreamWrapper& lf) const {
    lf.WriteInt(nMapID);
    lf.WriteInt(dicMonster.Count());
    for (const auto& entry : dicMonster) entry.second.WriteData(lf);
}

bool CMapMonsterInfo::ReadData(StreamWrapper& lf) {
    int32_t map = 0;
    int32_t count = 0;
    if (lf.ReadInt(map) != 4 || lf.ReadInt(count) != 4) {
        DebugCustom::LogError("CMapMonsterInfo.ReadData: the stream ends inside the header");
        return false;
    }
    nMapID = map;
    // A count of 10 needs 280 remaining bytes; the product is 64-bit and cannot overflow. The map
    // id has already been replaced when the count is refused.
    if (count < 0 || count * kStoredMonsterBytes > lf.Length() - lf.GetOffset()) {
        DebugCustom::LogError("CMapMonsterInfo.ReadData: " + std::to_string(count) +
                              " monsters do not fit the bytes that remain");
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        CTaskMonster monster;
        if (!monster.ReadData(lf)) return false;
        dicMonster.Set(monster.m_lOnlyID, monster);
    }
    return true;
}
