// The operations through which the features read and change the master
// block, nearly always after a server reply. A refused call changes nothing.

#include <algorithm>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Records/S_NpcVisitItem.h"
#include "TervaloUtil/Tables/eLiveSkillEx_Type.h"

namespace {

// Erases at most one match and keeps the order of the rest: taking 4 from {4, 7, 4} leaves {7, 4}.
// A value that is not in the list changes nothing.
template <class T>
void RemoveFirst(std::vector<T>& list, const T& value) {
    auto at = std::find(list.begin(), list.end(), value);
    if (at != list.end()) list.erase(at);
}

// Both ends are tested on the signed index, before callers cast it to size_t; there, -1 would turn
// into a huge index past the array.
bool InSlots(int32_t nIndex, int slots) { return nIndex >= 0 && nIndex < slots; }

// The record under the key, made with that id when missing.
CEnterBuildInfo& EnterRecord(stage::OrderedMap<int32_t, CEnterBuildInfo>& map, int32_t id) {
    CEnterBuildInfo* record = map.Find(id);
    if (record == nullptr) {
        CEnterBuildInfo made;
        // The record carries its own id as well as being stored under it, so the id is set before
        // the record is moved into the map.
        made.SetEnterID(id);
        map.Set(id, std::move(made));
        // The local was moved from, so the stored record is looked up again. Callers get a
        // reference into the map and use it at once.
        record = map.Find(id);
    }
    return *record;
}

}  // namespace

void MasterDataInfo::SetFishCount(int32_t nCount) {
    // Only the upper end is capped: with a limit of 20, a count of 25 is stored as 20 and 7 stays
    // 7.
    m_pFishData.SetCount(std::min(nCount, CommonXML::Instance().m_nFishCount));
}

// Hunts are kept by nHuntID, so the unnamed only-id is dropped here; bNeedSet is passed on for the
// hunt data to apply.
void MasterDataInfo::AddHunt(int64_t, int32_t nHuntID, int64_t lTime, stage::Vector2 vecPos, bool bIsBeHunt,
                             bool bNeedSet) {
    m_pHuntData.AddHuntInfo(nHuntID, lTime, vecPos, bIsBeHunt, bNeedSet);
}

// Moves a hunt that is already recorded; an unknown id is ignored and no record is made for it.
void MasterDataInfo::SetHuntPos(int32_t nHuntID, stage::Vector2 vecPos) {
    CHuntMapInfo* hunt = GetHuntMapInfo(nHuntID);
    if (hunt != nullptr) hunt->SetVecPos(vecPos.x, vecPos.y);
}

void MasterDataInfo::SetHuntIsBeTrap(int32_t nHuntID, bool bIsBeTrap) {
    CHuntMapInfo* hunt = GetHuntMapInfo(nHuntID);
    if (hunt != nullptr) hunt->IsBeHunt(bIsBeTrap);
}

// The pointer leads into the block's own member, so changes through it change the block and the
// caller must not free it. The level and experience getters below rest on the null for other
// kinds.
CCollectDataInfo* MasterDataInfo::GetLiveSkillExData(int32_t type) {
    switch (static_cast<eLiveSkillEx_Type>(type)) {
        case eLiveSkillEx_Type::eType_DiaoZhuo: return &m_pDiaoZhuoData;
        case eLiveSkillEx_Type::eType_DanYao: return &m_pLianDanData;
        case eLiveSkillEx_Type::eType_PengRen: return &m_pCookData;
        case eLiveSkillEx_Type::eType_NiangJiu: return &m_pNiangJiuData;
        default: return nullptr;
    }
}

int32_t MasterDataInfo::GetLiveSkillExLevel(int32_t type) {
    const CCollectDataInfo* record = GetLiveSkillExData(type);
    return record != nullptr ? record->GetLevel() : 1;
}

int32_t MasterDataInfo::GetLiveSkillExExp(int32_t type) {
    const CCollectDataInfo* record = GetLiveSkillExData(type);
    return record != nullptr ? record->GetExp() : 0;
}

CBookExpInfo& MasterDataInfo::AddBookExpInfo(int32_t nLevel, int32_t nExp, int32_t nType) {
    // An empty record is stored first when the type is new, so the Find below has something to
    // return and SetData runs the same way for new and held types.
    if (!m_dicBookInfo.ContainsKey(nType)) m_dicBookInfo.Set(nType, CBookExpInfo{});
    CBookExpInfo& record = *m_dicBookInfo.Find(nType);
    record.SetData(nLevel, nExp, nType);
    return record;
}

CBookDataInfo& MasterDataInfo::AddBookDataInfo(int32_t nBookID, int32_t nItemExp) {
    if (!m_dicBookData.ContainsKey(nBookID)) m_dicBookData.Set(nBookID, CBookDataInfo{});
    CBookDataInfo& record = *m_dicBookData.Find(nBookID);
    record.SetData(nBookID, nItemExp);
    return record;
}

int32_t MasterDataInfo::GetLiveSkillToolLv(int32_t nIndex) const {
    if (!InSlots(nIndex, kToolSlots)) return 0;
    return static_cast<int32_t>(m_lstLiveSkilToolLv[static_cast<std::size_t>(nIndex)]);
}

void MasterDataInfo::SetLiveSkillToolLv(int32_t nIndex, int32_t nValue) {
    if (InSlots(nIndex, kToolSlots)) m_lstLiveSkilToolLv[static_cast<std::size_t>(nIndex)] = nValue;
}

void MasterDataInfo::AddCollect(int32_t nCollectID, int32_t nCount, int64_t lTime, stage::Vector2 vecPos,
                                bool bNeedSet) {
    // bNeedSet matters only for a material already held. A new one is stored whatever the flag; a
    // held one is left alone when it is false, and otherwise SetData receives the new count
    // itself, not a sum with the old.
    CCollectMat* held = m_dicCollectMat.Find(nCollectID);
    if (held == nullptr) {
        CCollectMat made;
        made.SetData(nCollectID, nCount, lTime, vecPos);
        m_dicCollectMat.Set(nCollectID, made);
    } else if (bNeedSet) {
        held->SetData(nCollectID, nCount, lTime, vecPos);
    }
}

void MasterDataInfo::AddQuestCollect(int32_t nCollectID) {
    if (std::find(m_lstQuestCollect.begin(), m_lstQuestCollect.end(), nCollectID) == m_lstQuestCollect.end()) {
        m_lstQuestCollect.push_back(nCollectID);
    }
}

// 0 also comes back for a point without a time; IsHaveMatRefTime tells that apart from a stored 0.
int64_t MasterDataInfo::GetMatRefTime(int64_t lMapPointID) const {
    const int64_t* time = m_dicMatRefTime.Find(lMapPointID);
    return time != nullptr ? *time : 0;
}

bool MasterDataInfo::IsShowTaskNpc(int64_t nMapPointNpcID) const {
    const bool* shown = m_dicTaskNpc.Find(nMapPointNpcID);
    // Only a stored false hides the NPC. The null test has to come first, since it guards the
    // dereference.
    return shown == nullptr || *shown;
}

void MasterDataInfo::AddTaskMonster(int32_t nMapID, const CTaskMonster* pMonster) {
    if (pMonster == nullptr) return;
    CMapMonsterInfo* map = m_dicTaskMonster.Find(nMapID);
    // The first monster on a map creates that map's record, which is then found again because the
    // local one was moved from.
    if (map == nullptr) {
        CMapMonsterInfo made;
        made.nMapID = nMapID;
        m_dicTaskMonster.Set(nMapID, std::move(made));
        map = m_dicTaskMonster.Find(nMapID);
    }
    map->AddMonster(pMonster);
}

bool MasterDataInfo::IsTaskMonster(int32_t nMapID, int64_t lOnlyID) const {
    const CMapMonsterInfo* map = m_dicTaskMonster.Find(nMapID);
    return map != nullptr && map->IsTaskMonster(lOnlyID);
}

const CTaskMonster* MasterDataInfo::GetTaskMonsterInfo(int32_t nMapID, int64_t lOnlyID) const {
    const CMapMonsterInfo* map = m_dicTaskMonster.Find(nMapID);
    return map != nullptr ? map->GetTaskMonster(lOnlyID) : nullptr;
}

// Returns the list by value, so edits to it do not reach the block. No value means that the map
// has no record; RemoveTaskMonster keeps the record, so a map whose monsters were removed still
// yields a list.
std::optional<std::vector<CTaskMonster>> MasterDataInfo::GetTaskMonsterList(int32_t nMapID) const {
    const CMapMonsterInfo* map = m_dicTaskMonster.Find(nMapID);
    if (map == nullptr) return std::nullopt;
    return map->GetTaskMonsterList();
}

void MasterDataInfo::RemoveTaskMonster(int32_t nMapID, int64_t lOnlyID) {
    CMapMonsterInfo* map = m_dicTaskMonster.Find(nMapID);
    if (map != nullptr) map->RemoveTaskMonster(lOnlyID);
}

std::vector<int32_t>* MasterDataInfo::GetEnterBuildList(int32_t nEnterID) {
    CEnterBuildInfo* record = m_dicEnterBuildInfo.Find(nEnterID);
    return record != nullptr ? &record->lstEnterData : nullptr;
}

void MasterDataInfo::AddEnterBuildInfo(int32_t nEnterID, int32_t nMapPointID) {
    // The test must precede EnterRecord, which would otherwise create a record for the refused id.
    if (nEnterID < 1) return;
    EnterRecord(m_dicEnterBuildInfo, nEnterID).AddUnique(nMapPointID);
}

void MasterDataInfo::DelEnterBuildInfo(int32_t nEnterID, int32_t nMapPointID) {
    std::vector<int32_t>* list = nEnterID < 1 ? nullptr : GetEnterBuildList(nEnterID);
    if (list != nullptr) RemoveFirst(*list, nMapPointID);
}

// Because the record stays, InitEnterBuildNpc will not fill this building again after the clear.
void MasterDataInfo::DelEnterBuildInfo(int32_t nEnterID) {
    std::vector<int32_t>* list = nEnterID < 1 ? nullptr : GetEnterBuildList(nEnterID);
    if (list != nullptr) list->clear();
}

void MasterDataInfo::InitEnterBuildNpc(int32_t nEnterID, const std::vector<int32_t>* lstNpc) {
    // The record is tested once, before the loop, because the first NPC added creates it; a test
    // inside the loop would stop after one. If no NPC qualifies, no record is made and a later
    // call can still fill the building. For example {5, 0, 9} with 9 recorded as hidden stores
    // only 5.
    if (lstNpc == nullptr || m_dicEnterBuildInfo.ContainsKey(nEnterID)) return;
    for (int32_t id : *lstNpc) {
        if (id > 0 && IsShowTaskNpc(id)) AddEnterBuildInfo(nEnterID, id);
    }
}

// Takes out one entry per call. AddEnterBuildMonster does not check for repeats, so an id added
// twice has to be deleted twice.
void MasterDataInfo::DelEnterBuildMonster(int32_t nMapPointMonsterID) {
    RemoveFirst(m_lstEnterBuildMonster, nMapPointMonsterID);
}

void MasterDataInfo::InitEnterBuildMonster(const std::vector<int32_t>* lstMonsterID) {
    m_lstEnterBuildMonster.clear();
    if (lstMonsterID != nullptr) m_lstEnterBuildMonster = *lstMonsterID;
}

// Recipes reuse the building record: its id is the item child type and its list holds the recipe
// ids. Unlike the building calls, no type is refused.
void MasterDataInfo::AddLiveSkill(int32_t type, int32_t nID) { EnterRecord(m_dicLiveSkill, type).AddUnique(nID); }

bool MasterDataInfo::IsHaveLiveSkill(int32_t type, int32_t nID) const {
    const CEnterBuildInfo* record = m_dicLiveSkill.Find(type);
    return record != nullptr && record->Contains(nID);
}

std::vector<int32_t>* MasterDataInfo::GetLiveSkillList(int32_t type) {
    CEnterBuildInfo* record = m_dicLiveSkill.Find(type);
    return record != nullptr ? &record->lstEnterData : nullptr;
}

void MasterDataInfo::SetSpeEventID(int32_t nIndex, int32_t nValue) {
    if (InSlots(nIndex, kSpeEventSlots)) m_lstSpeEventID[static_cast<std::size_t>(nIndex)] = nValue;
}

int32_t MasterDataInfo::GetSpeEventID(int32_t nIndex) const {
    if (!InSlots(nIndex, kSpeEventSlots)) return 0;
    return static_cast<int32_t>(m_lstSpeEventID[static_cast<std::size_t>(nIndex)]);
}

void MasterDataInfo::SetSpeEventIDByID(int32_t nEventID, int32_t nValue) {
    if (nEventID < 0) return;
    // Runs through all slots without stopping at a match: {7, 7} with 7 to 9 becomes {9, 9}. As
    // cleared slots hold 0, an nEventID of 0 fills those.
    for (int64_t& slot : m_lstSpeEventID) {
        if (slot == nEventID) slot = nValue;
    }
}

// The event equipment boxes are not part of this reset; ClearEventEquipBox empties them.
void MasterDataInfo::ClearEventInfo() {
    m_nEventID = 0;
    m_nEventMapID = 0;
    ClearSpeEventID();
}

void MasterDataInfo::AddEventEquipBox(int32_t nTreasureBoxID) {
    if (nTreasureBoxID < 1) return;
    // Each id is held once, which is why removing the first match is enough in
    // RemoveEventEquipBox.
    if (std::find(m_lstEventEquipBox.begin(), m_lstEventEquipBox.end(), nTreasureBoxID) == m_lstEventEquipBox.end()) {
        m_lstEventEquipBox.push_back(nTreasureBoxID);
    }
}

void MasterDataInfo::RemoveEventEquipBox(int32_t nTreasureBoxID) {
    if (nTreasureBoxID >= 1) RemoveFirst(m_lstEventEquipBox, nTreasureBoxID);
}

void MasterDataInfo::ClearNpcVisitData(int64_t lTime) {
    m_pNpcVisitData.Clear();
    // Set after Clear, so that the new time stands whatever Clear resets. The twelve visit items
    // are a separate member and are not touched here.
    m_pNpcVisitData.SetVisitTime(lTime);
}

CNpcVisitItem* MasterDataInfo::GetVisitItemByIndex(int32_t nIndex) {
    if (!InSlots(nIndex, kVisitItemSlots)) return nullptr;
    std::optional<CNpcVisitItem>& slot = m_vVisitItem[static_cast<std::size_t>(nIndex)];
    return slot ? &*slot : nullptr;
}

void MasterDataInfo::SetVisitItemByIndex(int32_t nIndex, const S_NpcVisitItem* data) {
    if (data == nullptr || !InSlots(nIndex, kVisitItemSlots)) return;
    std::optional<CNpcVisitItem>& slot = m_vVisitItem[static_cast<std::size_t>(nIndex)];
    // An item is made only for an empty slot; a filled one is updated in place, so pointers from
    // GetVisitItemByIndex stay valid.
    if (!slot) slot.emplace();
    slot->SetServerData(data);
}
