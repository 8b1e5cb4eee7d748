/*
 * Holds the main player's activity state: gathering and craft records, books, live skills, map and
 * building entries, events and visit slots. Nearly all of it comes from the server record through
 * SetServerData, and Clear brings it back to blank. The data file's own block carries just one
 * value, the id of the entered building, and that is read only when server data is not in use.
 */
#include "Tervalo/PlayerData/MasterDataInfo.h"

#include <algorithm>

#include "Tervalo/PlayerData/RWCharData.h"
#include "Tervalo/Records/KeyedRefill.h"
#include "Tervalo/Records/SMasterDataInfo.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// A block record filled from the server record of the same entry.
template <class Record, class Server>
void FromServer(Record& made, const Server& server) {
    // The records take a pointer, while the refill hands over a reference; this adapter bridges
    // the two.
    made.SetServerData(&server);
}

}  // namespace

MasterDataInfo::MasterDataInfo(DataBlockFactoryManager* creater)
    : DataBlock(strDBType::Name(eDB_Master), eDB_Master, creater) {
    // ReadBlockData compares against this same constant, so raising it makes bodies of older
    // versions go unread.
    m_uVersion = kVersion;
}

bool MasterDataInfo::WriteBlockData(StreamWrapper& s) {
    s.WriteLong(m_strEnterBuildID);
    return true;
}

bool MasterDataInfo::ReadBlockData(StreamWrapper& s) {
    // Declining here is a normal outcome, hence true: the stored id is passed over and the member
    // keeps its value.
    if (m_uVersion != kVersion || RWCharData::m_bUseServerData) {
        DeclineBody();
        return true;
    }
    // Read into a local first, so a body shorter than 8 bytes leaves the held id untouched.
    int64_t building = 0;
    if (s.ReadLong(building) != 8) {
        DebugCustom::LogError("MasterDataInfo.ReadBlockData: the body ends before the building id");
        DeclineBody();
        return false;
    }
    m_strEnterBuildID = building;
    return true;
}

void MasterDataInfo::Clear() {
    m_dicCollectMat.Clear();
    m_pCollectData.Init();
    m_pCollectKuangData.Init();
    m_pFishData.Init();
    m_pGrowData.Init();
    m_pHuntData.Init();
    m_dicBookInfo.Clear();
    m_dicBookData.Clear();
    m_pLianDanData.Init();
    m_pDiaoZhuoData.Init();
    m_pCookData.Init();
    m_pZuiJiuData.Init();
    m_dicMainRoleStatus.Clear();
    m_dicMatRefTime.Clear();
    m_dicTaskNpc.Clear();
    m_dicTaskMonster.Clear();
    m_strEnterBuildID = 0;
    m_dicEnterBuildInfo.Clear();
    m_lstEnterBuildMonster.clear();
    m_dicLiveSkill.Clear();
    m_lstQuestCollect.clear();
    m_pTreasureBoxData.Clear();
    ClearLiveSkillToolLv();
    // Brewing goes to level 0, where the other skills go back to level 1.
    m_pNiangJiuData.Clear();
    ClearEventInfo();
    m_lstEventEquipBox.clear();
    m_pNpcVisitData.Clear();
    for (std::optional<CNpcVisitItem>& slot : m_vVisitItem) {
        // A filled slot is blanked but stays present; a slot that never had an item remains
        // without one.
        if (slot) slot->Clear();
    }
    m_strActiveGiftID = 0;
    m_strLevelGiftTime = 0;
    m_strActiveGiftSkillType = 0;
    m_strAdsDaysEndTime = 0;
}

void MasterDataInfo::SetServerData(const SMasterDataInfo& info) {
    auto fill = [](auto& record, const auto& server) {
        // A part absent from the record leaves the held one as it is. Call Clear beforehand if old
        // values must not survive.
        if (server) record.SetServerData(&*server);
    };
    fill(m_pCollectData, info.pCollectData);
    fill(m_pCollectKuangData, info.pCollectKuangData);
    fill(m_pFishData, info.pFishData);
    fill(m_pGrowData, info.pGrowData);
    fill(m_pHuntData, info.pHuntData);
    fill(m_pLianDanData, info.pLianDanData);
    fill(m_pDiaoZhuoData, info.pDiaoZhuoData);
    fill(m_pCookData, info.pCookData);
    fill(m_pZuiJiuData, info.pZuiJiuData);
    m_strEnterBuildID = info.nEnterBuildID;

    KeyedRefill(m_dicCollectMat, info.dicCollectMat, FromServer<CCollectMat, S_CollectMat>);
    KeyedRefill(m_dicBookInfo, info.dicBookInfo, FromServer<CBookExpInfo, S_BookExpInfo>);
    KeyedRefill(m_dicBookData, info.dicBookData, FromServer<CBookDataInfo, S_BookDataInfo>);
    KeyedRefill(m_dicMainRoleStatus, info.dicMainRoleStatus, FromServer<CMainRoleStatusInfo, S_StatusInfo>);
    // The two sides use different names here: the record's map monsters fill the task monsters.
    KeyedRefill(m_dicTaskMonster, info.dicMapMonster, FromServer<CMapMonsterInfo, S_MapMonsterInfo>);
    KeyedRefill(m_dicEnterBuildInfo, info.dicEnterBuildInfo, FromServer<CEnterBuildInfo, S_EnterBuildInfo>);
    KeyedRefill(m_dicLiveSkill, info.dicLiveSkill, FromServer<CEnterBuildInfo, S_EnterBuildInfo>);
    // Plain values have no SetServerData, so this map and the next one assign directly.
    KeyedRefill(m_dicMatRefTime, info.dicMatRefTime, [](int64_t& to, int64_t from) { to = from; });
    KeyedRefill(m_dicTaskNpc, info.dicTaskNpc, [](bool& to, bool from) { to = from; });
    m_lstEnterBuildMonster = info.lstEnterBuildMonster;
    m_lstQuestCollect = info.lstQuestCollect;
    m_lstEventEquipBox = info.lstEventEquipBox;

    m_strAdsDaysEndTime = info.lAdsDaysEndTime;
    fill(m_pTreasureBoxData, info.pTreasureBoxData);
    // Goes slot by slot through the setter; the record must have at least kToolSlots levels. The
    // special event ids below follow the same pattern with kSpeEventSlots.
    for (int i = 0; i < kToolSlots; ++i) SetLiveSkillToolLv(i, info.lstLiveSkillToolLv[static_cast<std::size_t>(i)]);
    fill(m_pNiangJiuData, info.pNiangJiuData);
    m_nEventID = info.nEventID;
    m_nEventMapID = info.nEventMapID;
    for (int i = 0; i < kSpeEventSlots; ++i) SetSpeEventID(i, info.lstSpeEventID[static_cast<std::size_t>(i)]);
    fill(m_pNpcVisitData, info.pNpcVisitData);
    // Slots beyond the record's items keep what they held.
    const std::size_t items = std::min<std::size_t>(info.lstVisitItem.size(), kVisitItemSlots);
    for (std::size_t i = 0; i < items; ++i) {
        // Builds a new item even where the slot already had one, so nothing of the former visit
        // carries over. With 2 items in the record, slots 0 and 1 are rebuilt.
        m_vVisitItem[i].emplace();
        m_vVisitItem[i]->SetServerData(&info.lstVisitItem[i]);
    }
}
