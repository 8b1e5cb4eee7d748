// The pair slots carry decimal texts two at a time: "14ME" a map point id
// and the server time its material comes back, "15TC" a map-point NPC id and
// its show flag ("1" or "0"; above 0 is shown). A repeated id keeps the first
// pair, logged, as the keyed record maps do. "34VI" holds the twelve visit
// slots: always written as twelve entries, null past the items held.

#include "Tervalo/Records/SMasterDataInfo.h"

#include <algorithm>

#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Records/KeyedRefill.h"
#include "Utilites/Json/JsonSlotList.h"
#include "Utilites/Net/JasonMsgProcess.h"

namespace {

// Taken from the block's constant, so the record and the block agree on the number of visit slots.
constexpr std::size_t kVisitSlots = MasterDataInfo::kVisitItemSlots;

// Walks the texts two at a time and hands the second of each pair to convert. A last text without
// a partner is ignored: five texts give the pairs 0-1 and 2-3, and text 4 is skipped. An absent
// slot leaves the map as it is.
template <class V, class Convert>
void ReadTextPairs(const std::optional<std::vector<stage::NullableString>>& slot,
                   stage::OrderedMap<int64_t, V>& map, const char* what, Convert convert) {
    if (!slot) return;
    for (std::size_t i = 0; i + 1 < slot->size(); i += 2) {
        // Declared inside the loop, so each pair starts from 0 and no key carries over from the
        // pair before.
        int64_t key = 0;
        JasonMsgProcess::ReadJasonParse((*slot)[i], key);
        JsonSlotList::AddKeyed(map, key, convert((*slot)[i + 1]), what);
    }
}

// The reverse of ReadTextPairs: key and value texts alternate in the map's walk order, so two
// entries make four texts.
template <class V, class Convert>
void WriteTextPairs(std::optional<std::vector<stage::NullableString>>& slot,
                    const stage::OrderedMap<int64_t, V>& map, Convert convert) {
    // An empty map leaves the slot as it was instead of writing an empty array.
    if (map.Empty()) return;
    std::vector<stage::NullableString> out;
    out.reserve(static_cast<std::size_t>(map.Count()) * 2);
    for (const auto& [key, value] : map) {
        out.push_back(JasonMsgProcess::WriteJasonParse(key));
        out.push_back(convert(value));
    }
    slot = std::move(out);
}

// Adapts a part's InitLocalData, which takes a pointer, to the two-reference convert call of
// KeyedRefill.
template <class Record, class Local>
void FromLocal(Record& made, const Local& local) {
    made.InitLocalData(&local);
}

// An existing part is kept with its content, so this may run again at any time.
template <class T>
void Create(std::optional<T>& part) {
    if (!part) part.emplace();
}

}  // namespace

SMasterDataInfo::SMasterDataInfo() { Init(); }

void SMasterDataInfo::CreateParts() {
    Create(pCollectData);
    Create(pCollectKuangData);
    Create(pFishData);
    Create(pGrowData);
    Create(pHuntData);
    Create(pLianDanData);
    Create(pDiaoZhuoData);
    Create(pCookData);
    Create(pZuiJiuData);
    Create(pTreasureBoxData);
    Create(pNiangJiuData);
    Create(pNpcVisitData);
}

// Gives every part an object and empties the record's own containers and numbers. The content of
// parts that already exist is not reset.
void SMasterDataInfo::Init() {
    CreateParts();
    Clear();
}

// Resets what the record holds directly. The part records and the raw text slots are not touched.
void SMasterDataInfo::Clear() {
    dicCollectMat.Clear();
    dicBookInfo.Clear();
    dicBookData.Clear();
    dicMainRoleStatus.Clear();
    dicMatRefTime.Clear();
    dicTaskNpc.Clear();
    dicMapMonster.Clear();
    dicEnterBuildInfo.Clear();
    lstEnterBuildMonster.clear();
    dicLiveSkill.Clear();
    lstQuestCollect.clear();
    lstEventEquipBox.clear();
    lstVisitItem.clear();
    nEnterBuildID = 0;
    nActiveGiftID = 0;
    lLevelGiftTime = 0;
    nActiveGiftSkillType = 0;
    lAdsDaysEndTime = 0;
    nEventID = 0;
    nEventMapID = 0;
    lstLiveSkillToolLv.fill(0);
    lstSpeEventID.fill(0);
}

// Init comes first, so the clearing cannot wipe what is read afterwards. InitJsonFields must run
// before the conversions, which take their input from the raw slots it fills.
void SMasterDataInfo::InitJson() {
    Init();
    InitJsonFields();
    ReadTextPairs(strJ14, dicMatRefTime, "SMasterDataInfo.dicMatRefTime", [](const stage::NullableString& text) {
        // The time starts at 0 for each text, so no value carries over from an earlier pair.
        int64_t time = 0;
        JasonMsgProcess::ReadJasonParse(text, time);
        return time;
    });
    ReadTextPairs(strJ15, dicTaskNpc, "SMasterDataInfo.dicTaskNpc", [](const stage::NullableString& text) {
        int32_t flag = 0;
        JasonMsgProcess::ReadJasonParse(text, flag);
        return flag > 0;
    });
    // Without the slot the visit list stays empty, as Init left it.
    if (!strJ34) return;
    // A slot that arrives null stands as an empty item, so that the later
    // items keep their slots; nulls after the last item are no items.
    std::size_t count = std::min(strJ34->size(), kVisitSlots);
    while (count > 0 && !(*strJ34)[count - 1]) --count;
    // With item, null, item and then nulls, the count above is 3: the list gets the item, an empty
    // item and the second item, which stays at index 2.
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<S_NpcVisitItem>& element = (*strJ34)[i];
        lstVisitItem.push_back(element ? *element : S_NpcVisitItem{});
    }
}

// Only creates missing parts; calling Init here would clear the very data about to be written. The
// raw slots are filled before WriteJsonFields, which writes them out.
void SMasterDataInfo::WriteJson() {
    CreateParts();
    WriteTextPairs(strJ14, dicMatRefTime, [](int64_t time) { return JasonMsgProcess::WriteJasonParse(time); });
    WriteTextPairs(strJ15, dicTaskNpc, [](bool shown) { return stage::NullableString(shown ? "1" : "0"); });
    // Starts as twelve nulls. Three items fill the first three and leave nine null; items past the
    // twelfth are not written.
    std::vector<std::optional<S_NpcVisitItem>> visits(kVisitSlots);
    const std::size_t items = std::min(lstVisitItem.size(), kVisitSlots);
    std::copy_n(lstVisitItem.begin(), items, visits.begin());
    strJ34 = std::move(visits);
    WriteJsonFields();
}

void SMasterDataInfo::InitLocalData(const MasterDataInfo* obj) {
    if (obj == nullptr) return;
    // Creates the parts dereferenced below and empties the containers, so the visit list at the
    // end is built from nothing.
    Init();
    pCollectData->InitLocalData(&obj->m_pCollectData);
    pCollectKuangData->InitLocalData(&obj->m_pCollectKuangData);
    pFishData->InitLocalData(&obj->m_pFishData);
    pGrowData->InitLocalData(&obj->m_pGrowData);
    pHuntData->InitLocalData(&obj->m_pHuntData);
    pLianDanData->InitLocalData(&obj->m_pLianDanData);
    pDiaoZhuoData->InitLocalData(&obj->m_pDiaoZhuoData);
    pCookData->InitLocalData(&obj->m_pCookData);
    pZuiJiuData->InitLocalData(&obj->m_pZuiJiuData);
    nEnterBuildID = obj->GetEnterBuildID();

    KeyedRefill(dicCollectMat, obj->m_dicCollectMat, FromLocal<S_CollectMat, CCollectMat>);
    KeyedRefill(dicBookInfo, obj->m_dicBookInfo, FromLocal<S_BookExpInfo, CBookExpInfo>);
    KeyedRefill(dicBookData, obj->m_dicBookData, FromLocal<S_BookDataInfo, CBookDataInfo>);
    KeyedRefill(dicMainRoleStatus, obj->m_dicMainRoleStatus, FromLocal<S_StatusInfo, CMainRoleStatusInfo>);
    // The block calls this map m_dicTaskMonster; the record's name for it differs.
    KeyedRefill(dicMapMonster, obj->m_dicTaskMonster, FromLocal<S_MapMonsterInfo, CMapMonsterInfo>);
    KeyedRefill(dicEnterBuildInfo, obj->m_dicEnterBuildInfo, FromLocal<S_EnterBuildInfo, CEnterBuildInfo>);
    // Live skills use the same record and block types as the building entries above.
    KeyedRefill(dicLiveSkill, obj->m_dicLiveSkill, FromLocal<S_EnterBuildInfo, CEnterBuildInfo>);
    // Plain values need no record conversion, so the lambda just assigns them.
    KeyedRefill(dicMatRefTime, obj->m_dicMatRefTime, [](int64_t& to, int64_t from) { to = from; });
    KeyedRefill(dicTaskNpc, obj->m_dicTaskNpc, [](bool& to, bool from) { to = from; });
    lstEnterBuildMonster = obj->m_lstEnterBuildMonster;
    lstQuestCollect = obj->m_lstQuestCollect;
    lstEventEquipBox = obj->m_lstEventEquipBox;

    nActiveGiftID = obj->GetActiveGiftID();
    lLevelGiftTime = obj->GetLevelGiftTime();
    nActiveGiftSkillType = obj->GetActiveGiftSkillType();
    lAdsDaysEndTime = obj->GetAdsDaysEndTime();
    pTreasureBoxData->InitLocalData(&obj->m_pTreasureBoxData);
    for (int i = 0; i < MasterDataInfo::kToolSlots; ++i) {
        lstLiveSkillToolLv[static_cast<std::size_t>(i)] = obj->GetLiveSkillToolLv(i);
    }
    pNiangJiuData->InitLocalData(&obj->m_pNiangJiuData);
    nEventID = obj->GetEventID();
    nEventMapID = obj->GetEventMapID();
    for (int i = 0; i < MasterDataInfo::kSpeEventSlots; ++i) {
        lstSpeEventID[static_cast<std::size_t>(i)] = obj->GetSpeEventID(i);
    }
    pNpcVisitData->InitLocalData(&obj->m_pNpcVisitData);
    // Each slot adds an item, even an empty one, which stays at its default values. Skipping empty
    // slots would move later items to lower positions.
    for (const std::optional<CNpcVisitItem>& slot : obj->m_vVisitItem) {
        S_NpcVisitItem& item = lstVisitItem.emplace_back();
        if (slot) item.InitLocalData(&*slot);
    }
}
