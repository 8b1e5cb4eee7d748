// The done points travel as (point id, 0 or 1) pairs; a map whose body holds
// no key keeps the one it had, so a partial update does not lose it.

#include "Tervalo/Records/S_MapInfo.h"

#include "Tervalo/PlayerData/CMapInfo.h"
#include "Utilites/Json/JsonSlotList.h"

void S_MapInfo::InitJson() {
    const int64_t heldKey = lMapKey;
    InitJsonFields();
    if (strJ9.IsNull()) lMapKey = heldKey;
    dicDone.Clear();
    if (!strJ8) return;
    const std::vector<int32_t>& pairs = *strJ8;
    for (std::size_t k = 0; 2 * k + 1 < pairs.size(); ++k) {
        JsonSlotList::AddKeyed(dicDone, pairs[2 * k], pairs[2 * k + 1] != 0, "S_MapInfo.dicDone");
    }
}

void S_MapInfo::WriteJson() {
    WriteJsonFields();
    if (dicDone.Empty()) return;
    std::vector<int32_t> pairs;
    pairs.reserve(static_cast<std::size_t>(dicDone.Count()) * 2);
    for (const auto& [point, done] : dicDone) {
        pairs.push_back(point);
        pairs.push_back(done ? 1 : 0);
    }
    strJ8 = std::move(pairs);
}

void S_MapInfo::InitLocalData(const CMapInfo* obj) {
    if (obj == nullptr) return;
    ustMapID = obj->MapID();
    bUnLock = obj->UnLock();
    nDoneCount = obj->DoneCount();
    nMaxCount = obj->MaxCount();
    bDoneFirstFullExplore = obj->bDoneFirstFullExplore();
    bDoneFullExplore = obj->bDoneFullExplore();
    for (const auto& [point, done] : obj->m_dicDone) dicDone.TryAdd(point, done);
    lMapKey = obj->m_lMapKey;
}
