#pragma once
// Block 18 ("master") of the player's data file: the life-skill progress,
// quest-driven map state, building interiors and learned recipes, the gift
// and advert timers, the hero-search event, the treasure location and the
// NPC visits. Nearly all of it is the server's: the save keeps only the
// building the player is inside, which decides at login whether the saved
// position gives way to the server's. Version 2 is that one int64; any
// other stored version, or a login on the server's data, declines the body.
//
// Every 64-bit value is handed out through its low 32 bits, signed.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CCollectDataInfo.h"
#include "Tervalo/PlayerData/CCollectMat.h"
#include "Tervalo/PlayerData/CFishDataInfo.h"
#include "Tervalo/PlayerData/CGrowDataInfo.h"
#include "Tervalo/PlayerData/CTrapDataInfo.h"
#include "Tervalo/PlayerData/CMainRoleStatusInfo.h"
#include "Tervalo/PlayerData/CBookDataInfo.h"
#include "Tervalo/PlayerData/CBookExpInfo.h"
#include "Tervalo/PlayerData/CEnterBuildInfo.h"
#include "Tervalo/PlayerData/CMapMonsterInfo.h"
#include "Tervalo/PlayerData/CNpcVisitData.h"
#include "Tervalo/PlayerData/CNpcVisitItem.h"
#include "Tervalo/PlayerData/CTreasureBox.h"
#include "Tervalo/PlayerData/CZuiJiuDataInfo.h"
#include "Utilites/Data/DataBlock.h"

class SMasterDataInfo;
class S_NpcVisitData;
class S_NpcVisitItem;
class S_TreasureBox;

class MasterDataInfo : public DataBlock {
public:
    static constexpr std::uint32_t kVersion = 2;
    static constexpr int kToolSlots = 6;
    static constexpr int kSpeEventSlots = 2;
    static constexpr int kVisitItemSlots = 12;

    explicit MasterDataInfo(DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper& kStream) override;
    bool WriteBlockData(StreamWrapper& kStream) override;
    void UpdateVerion() { m_uVersion = kVersion; }
    void Clear();
    // The server's record, all but the three level-gift values.
    void SetServerData(const SMasterDataInfo& info);

    // --- life-skill records
    int32_t GetCollectLevel() const { return m_pCollectData.GetLevel(); }
    int32_t GetCollectExp() const { return m_pCollectData.GetExp(); }
    int32_t GetCollectKuangLevel() const { return m_pCollectKuangData.GetLevel(); }
    int32_t GetCollectKuangExp() const { return m_pCollectKuangData.GetExp(); }
    int32_t GetFishLevel() const { return m_pFishData.GetLevel(); }
    int32_t GetFishExp() const { return m_pFishData.GetExp(); }
    int32_t GetFishCount() const { return m_pFishData.GetCount(); }
    // At most the uses per rod of Common.xml.
    void SetFishCount(int32_t nCount);
    int32_t GetGrowLevel() const { return m_pGrowData.GetLevel(); }
    int32_t GetGrowExp() const { return m_pGrowData.GetExp(); }
    CGrowMapInfo* GetGrowMapInfo(int32_t nGrowMapID) { return m_pGrowData.GetGrowMapInfo(nGrowMapID); }
    void RemoveGrowMapInfo(int32_t nGrowMapID) { m_pGrowData.RemoveGrowMapInfo(nGrowMapID); }
    int32_t GetHuntLevel() const { return m_pHuntData.GetLevel(); }
    int32_t GetHuntExp() const { return m_pHuntData.GetExp(); }
    CHuntMapInfo* GetHuntMapInfo(int32_t nHuntMapID) { return m_pHuntData.GetHuntMapInfo(nHuntMapID); }
    void SetHuntMapInfo(const CHuntMapInfo& info) { m_pHuntData.SetHuntMapInfo(info); }
    void RemoveHuntMapInfo(int32_t nHuntID) { m_pHuntData.RemoveHuntMapInfo(nHuntID); }
    void AddHunt(int64_t lOnlyID, int32_t nHuntID, int64_t lTime, stage::Vector2 vecPos, bool bIsBeHunt,
                 bool bNeedSet);
    void SetHuntPos(int32_t nHuntID, stage::Vector2 vecPos);
    void SetHuntIsBeTrap(int32_t nHuntID, bool bIsBeTrap);
    void DelHunt(int64_t) {}
    void AddTrap(int64_t lOnlyID, int32_t nTrapID, int64_t lTime, stage::Vector2 vecPos, int32_t nStationID) {
        m_pHuntData.AddTrapInfo(lOnlyID, nTrapID, lTime, vecPos, nStationID);
    }
    void DelTrap(int64_t lOnlyID) { m_pHuntData.RemoveTrapInfo(lOnlyID); }
    CTrapInfo* GetTrapInfo(int64_t uTrapOnlyID) { return m_pHuntData.GetTrapInfo(uTrapOnlyID); }
    // Carving 1, alchemy 2, cooking 3, brewing 5; none for any other kind.
    CCollectDataInfo* GetLiveSkillExData(int32_t type);
    // Level 1 and experience 0 for a kind without a record.
    int32_t GetLiveSkillExLevel(int32_t type);
    int32_t GetLiveSkillExExp(int32_t type);
    CBookExpInfo& AddBookExpInfo(int32_t nLevel, int32_t nExp, int32_t nType);
    CBookDataInfo& AddBookDataInfo(int32_t nBookID, int32_t nItemExp);
    // 0 outside the six slots; a set outside them is ignored.
    int32_t GetLiveSkillToolLv(int32_t nIndex) const;
    void SetLiveSkillToolLv(int32_t nIndex, int32_t nValue);
    void ClearLiveSkillToolLv() { m_lstLiveSkilToolLv.fill(0); }

    // --- gathered materials and quest collects
    void AddCollect(int32_t nCollectID, int32_t nCount, int64_t lTime, stage::Vector2 vecPos, bool bNeedSet);
    CCollectMat* GetCollectMat(int32_t nCollectID) { return m_dicCollectMat.Find(nCollectID); }
    bool DelCollectMat(int32_t nCollectID) { return m_dicCollectMat.Remove(nCollectID); }
    void AddQuestCollect(int32_t nCollectID);
    // The material goes; the quest-collect list stays as it is.
    void ClearQuestCollect(int32_t nCollectID) { DelCollectMat(nCollectID); }

    // --- material refresh times (server seconds)
    void AddMatRefTime(int64_t lMapPointID, int64_t lEndTime) { m_dicMatRefTime.Set(lMapPointID, lEndTime); }
    bool IsHaveMatRefTime(int64_t lMapPointID) const { return m_dicMatRefTime.ContainsKey(lMapPointID); }
    int64_t GetMatRefTime(int64_t lMapPointID) const;
    bool RemoveMatRefTime(int64_t lMapPoindID) { return m_dicMatRefTime.Remove(lMapPoindID); }
    stage::OrderedMap<int64_t, int64_t>& GetMatRefTime() { return m_dicMatRefTime; }

    // --- task NPCs and task monsters
    void SetTaskNpc(int64_t nMapPointNpcID, bool bShow) { m_dicTaskNpc.Set(nMapPointNpcID, bShow); }
    // True for an NPC never recorded.
    bool IsShowTaskNpc(int64_t nMapPointNpcID) const;
    bool IsHaveTaskNpc(int64_t nMapPointNpcID) const { return m_dicTaskNpc.ContainsKey(nMapPointNpcID); }
    void AddTaskMonster(int32_t nMapID, const CTaskMonster* pMonster);
    bool IsTaskMonster(int32_t nMapID, int64_t lOnlyID) const;
    const CTaskMonster* GetTaskMonsterInfo(int32_t nMapID, int64_t lOnlyID) const;
    std::optional<std::vector<CTaskMonster>> GetTaskMonsterList(int32_t nMapID) const;
    void RemoveTaskMonster(int32_t nMapID, int64_t lOnlyID);

    // --- enterable buildings; an id below 1 is refused where it names one
    void SetEnterBuildID(int32_t nValue) { m_strEnterBuildID = nValue; }
    int32_t GetEnterBuildID() const { return static_cast<int32_t>(m_strEnterBuildID); }
    std::vector<int32_t>* GetEnterBuildList(int32_t nEnterID);
    void AddEnterBuildInfo(int32_t nEnterID, int32_t nMapPointID);
    void DelEnterBuildInfo(int32_t nEnterID, int32_t nMapPointID);
    // Empties the building's list and keeps its record.
    void DelEnterBuildInfo(int32_t nEnterID);
    // Only for a building without a record: the shown NPCs above 0.
    void InitEnterBuildNpc(int32_t nEnterID, const std::vector<int32_t>* lstNpc);
    void ClearEnterBuildMonster() { m_lstEnterBuildMonster.clear(); }
    void AddEnterBuildMonster(int32_t nMapPointMonsterID) { m_lstEnterBuildMonster.push_back(nMapPointMonsterID); }
    void DelEnterBuildMonster(int32_t nMapPointMonsterID);
    void InitEnterBuildMonster(const std::vector<int32_t>* lstMonsterID);

    // --- learned recipes by item child type
    void AddLiveSkill(int32_t type, int32_t nID);
    bool IsHaveLiveSkill(int32_t type, int32_t nID) const;
    std::vector<int32_t>* GetLiveSkillList(int32_t type);

    // --- level gift and advert-free days
    void SetActiveGiftID(int32_t nValue) { m_strActiveGiftID = nValue; }
    int32_t GetActiveGiftID() const { return static_cast<int32_t>(m_strActiveGiftID); }
    void SetLevelGiftTime(int64_t lValue) { m_strLevelGiftTime = lValue; }
    int32_t GetLevelGiftTime() const { return static_cast<int32_t>(m_strLevelGiftTime); }
    void SetActiveGiftSkillType(int32_t nValue) { m_strActiveGiftSkillType = nValue; }
    int32_t GetActiveGiftSkillType() const { return static_cast<int32_t>(m_strActiveGiftSkillType); }
    void SetAdsDaysEndTime(int64_t lValue) { m_strAdsDaysEndTime = lValue; }
    int32_t GetAdsDaysEndTime() const { return static_cast<int32_t>(m_strAdsDaysEndTime); }

    // --- hero-search event, special events, event equipment boxes
    void SetEventID(int32_t nValue) { m_nEventID = nValue; }
    int32_t GetEventID() const { return static_cast<int32_t>(m_nEventID); }
    void SetEventMapID(int32_t nValue) { m_nEventMapID = nValue; }
    int32_t GetEventMapID() const { return static_cast<int32_t>(m_nEventMapID); }
    void SetSpeEventID(int32_t nIndex, int32_t nValue);
    int32_t GetSpeEventID(int32_t nIndex) const;
    // Refused below 0; every slot holding nEventID takes nValue.
    void SetSpeEventIDByID(int32_t nEventID, int32_t nValue);
    void ClearSpeEventID() { m_lstSpeEventID.fill(0); }
    void ClearEventInfo();
    void AddEventEquipBox(int32_t nTreasureBoxID);
    void RemoveEventEquipBox(int32_t nTreasureBoxID);
    void ClearEventEquipBox() { m_lstEventEquipBox.clear(); }

    // --- treasure location and NPC visits
    void SetTreasureBox(const S_TreasureBox* data) { m_pTreasureBoxData.SetServerData(data); }
    void SetNpcVisitData(const S_NpcVisitData* data) { m_pNpcVisitData.SetServerData(data); }
    void ClearNpcVisitData(int64_t lTime);
    // None outside the twelve slots or for an empty slot.
    CNpcVisitItem* GetVisitItemByIndex(int32_t nIndex);
    // Ignored outside the twelve slots; an empty slot gets a new item.
    void SetVisitItemByIndex(int32_t nIndex, const S_NpcVisitItem* data);

    stage::OrderedMap<int32_t, CCollectMat> m_dicCollectMat;
    CCollectDataInfo m_pCollectData;
    CCollectDataInfo m_pCollectKuangData;
    CFishDataInfo m_pFishData;
    CGrowDataInfo m_pGrowData;
    CTrapDataInfo m_pHuntData;
    stage::OrderedMap<int32_t, CBookExpInfo> m_dicBookInfo;
    stage::OrderedMap<int32_t, CBookDataInfo> m_dicBookData;
    CCollectDataInfo m_pLianDanData;
    CCollectDataInfo m_pDiaoZhuoData;
    CCollectDataInfo m_pCookData;
    CZuiJiuDataInfo m_pZuiJiuData;
    stage::OrderedMap<int32_t, CMainRoleStatusInfo> m_dicMainRoleStatus;
    stage::OrderedMap<int64_t, int64_t> m_dicMatRefTime;
    stage::OrderedMap<int64_t, bool> m_dicTaskNpc;
    stage::OrderedMap<int32_t, CMapMonsterInfo> m_dicTaskMonster;
    int64_t m_strEnterBuildID = 0;
    stage::OrderedMap<int32_t, CEnterBuildInfo> m_dicEnterBuildInfo;
    std::vector<int32_t> m_lstEnterBuildMonster;
    stage::OrderedMap<int32_t, CEnterBuildInfo> m_dicLiveSkill;
    std::vector<int32_t> m_lstQuestCollect;
    int64_t m_strActiveGiftID = 0;
    int64_t m_strLevelGiftTime = 0;
    int64_t m_strActiveGiftSkillType = 0;
    int64_t m_strAdsDaysEndTime = 0;
    CTreasureBox m_pTreasureBoxData;
    std::array<int64_t, kToolSlots> m_lstLiveSkilToolLv{};
    CCollectDataInfo m_pNiangJiuData;
    int64_t m_nEventID = 0;
    int64_t m_nEventMapID = 0;
    std::array<int64_t, kSpeEventSlots> m_lstSpeEventID{};
    std::vector<int32_t> m_lstEventEquipBox;
    CNpcVisitData m_pNpcVisitData;
    std::array<std::optional<CNpcVisitItem>, kVisitItemSlots> m_vVisitItem;
};
