// The server's arrays are copied only as far as the block's reach: a longer
// array from the server would otherwise write past the block's own.

#include "Tervalo/PlayerData/OtherDataInfo.h"

#include "Tervalo/PlayerData/RWCharData.h"
#include "Tervalo/Records/SOtherDataInfo.h"
#include "Tervalo/Records/S_TaskInfo.h"
#include "TervaloUtil/Tables/CNpcShopInfo.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamCounts.h"

#include <algorithm>

namespace {

// Bytes per entry, given to ReadFitting with each count. A guide is two 32-bit ints, its id and
// its step, hence 8. A change to what an entry writes has to be matched here.
constexpr std::int64_t kGuideBytes = 8;
constexpr std::int64_t kQuestBytes = 13;
constexpr std::int64_t kTimelineBytes = 4;

// Copies the shorter of the two lengths and leaves the rest of the target as it was: three values
// into five slots change the first three only. It serves both directions, from the server's record
// into the block and back.
template <class To, class From>
void CopyPrefix(To& to, const From& from) {
    const std::size_t n = std::min(to.size(), from.size());
    std::copy_n(from.begin(), n, to.begin());
}

// Builds a new client object from one server record and stores it. The key is computed from the
// object after SetServerData has filled it, because some callers read the key out of the object
// itself.
template <class Client, class Record, class Map>
void RefillShared(Map& map, const Record& record, auto key) {
    auto client = std::make_shared<Client>();
    client->SetServerData(&record);
    map.Set(key(*client), std::move(client));
}

// Logs and returns false, so that a reader can report and fail in one return statement.
bool Refused(const char* what) {
    DebugCustom::LogError(std::string("OtherDataInfo.ReadBlockData: ") + what);
    return false;
}

}  // namespace

// A new block starts at the current version. ReadBlockData branches on the same field, so the
// stored version has to be in it before the body is read.
OtherDataInfo::OtherDataInfo(DataBlockFactoryManager* creater)
    : DataBlock(strDBType::Name(eDB_Other), eDB_Other, creater) {
    m_uVersion = kVersion;
}

void OtherDataInfo::Clear() {
    m_Data_Quest.fill(0);
    m_Data_TaskCnt.fill(0);
    m_Data_Time.fill(0);
    m_nCamp.fill(0);
    m_Data_LevelGift.fill(0);
    m_lstFriend.Clear();
    // Filled task slots are reset in place and stay filled; empty ones stay empty.
    for (std::optional<CTaskInfo>& slot : m_lstTaskInfo) {
        if (slot) slot->Reset();
    }
    m_dicGuide.Clear();
    m_dicQuest.Clear();
    m_dicActiveTuJian.Clear();
    m_dicNpcShop.Clear();
    m_dicBoxShop.Clear();
    m_TLPlayedAnims.clear();
    m_mapGMailInfo.Clear();
    m_mapNpcGiveInfo.Clear();
    m_mapSecretActiveInfo.Clear();
}

// Three policies side by side: the fixed arrays take a prefix, task slots and quests are merged
// into what is held, and friends, codex, shops, mails, gifts and secrets are emptied and refilled,
// so an entry the server no longer sends disappears. Guides and played timelines are not touched;
// they come from the save.
void OtherDataInfo::SetServerData(const SOtherDataInfo& info) {
    CopyPrefix(m_Data_Quest, info.nData_Quest);
    CopyPrefix(m_Data_TaskCnt, info.nData_TaskCnt);
    CopyPrefix(m_Data_Time, info.nData_Time);
    CopyPrefix(m_nCamp, info.nCamp);
    m_lstFriend.Clear();
    for (const auto& [hero, value] : info.lstFriend) m_lstFriend.Set(hero, value);
    MergeTaskSlots(info);
    MergeQuests(info);
    RefillRecords(info);
    CopyPrefix(m_Data_LevelGift, info.nData_LevelGift);
    RefillKeyedByServer(info);
}

// Slots past the server's list keep what they held.
void OtherDataInfo::MergeTaskSlots(const SOtherDataInfo& info) {
    // Without a task list from the server, all slots stay as they are.
    if (!info.strJ13) return;
    const std::size_t n = std::min(kTaskSlots, info.strJ13->size());
    for (std::size_t i = 0; i < n; ++i) {
        // An empty entry in the server's list does not empty the slot here: a list of a task, a
        // gap and a task updates slots 0 and 2 and leaves slot 1 alone.
        if (!(*info.strJ13)[i]) continue;
        // Filled as a fresh object and then assigned over the slot, so nothing of the earlier task
        // remains.
        CTaskInfo slot;
        slot.SetServerData(*(*info.strJ13)[i]);
        m_lstTaskInfo[i] = slot;
    }
}

// A held quest keeps its tracked flag; a new one arrives tracked; a quest
// only the client holds stays.
void OtherDataInfo::MergeQuests(const SOtherDataInfo& info) {
    for (const auto& [questId, quest] : info.m_dicQuest) {
        // Updated through the held pointer, so code sharing this quest object sees the new data.
        if (std::shared_ptr<CQuestInfo>* held = m_dicQuest.Find(questId)) {
            (*held)->SetServerData(&quest, false);
            continue;
        }
        auto created = std::make_shared<CQuestInfo>();
        created->SetServerData(&quest, true);
        m_dicQuest.Set(created->nQuestID, std::move(created));
    }
}

// The codex and the shops, each under the key its new record carries.
void OtherDataInfo::RefillRecords(const SOtherDataInfo& info) {
    m_dicActiveTuJian.Clear();
    for (const auto& [type, record] : info.m_dicActiveTuJian) {
        RefillShared<CTuJianInfo>(m_dicActiveTuJian, record,
                                  [](const CTuJianInfo& c) { return static_cast<std::int32_t>(c.m_eType); });
    }
    // Both shop maps are keyed by the NPC id inside the record, not by the key of the server's
    // map.
    const auto npcOf = [](const CNpcShopDataInfo& c) { return c.GetNpcID(); };
    m_dicNpcShop.Clear();
    for (const auto& [npc, record] : info.m_dicNpcShop) RefillShared<CNpcShopDataInfo>(m_dicNpcShop, record, npcOf);
    m_dicBoxShop.Clear();
    for (const auto& [npc, record] : info.m_dicBoxShop) RefillShared<CNpcShopDataInfo>(m_dicBoxShop, record, npcOf);
}

// The mails, gifts and secrets, each under the server's key.
void OtherDataInfo::RefillKeyedByServer(const SOtherDataInfo& info) {
    m_mapGMailInfo.Clear();
    for (const auto& [mailId, record] : info.mapGMailInfo) {
        // The lambda ignores the record it is given and hands back the server's key, which is how
        // RefillShared serves these three maps too.
        const std::int64_t key = mailId;
        RefillShared<CGMailData>(m_mapGMailInfo, record, [key](const CGMailData&) { return key; });
    }
    m_mapNpcGiveInfo.Clear();
    for (const auto& [npc, record] : info.mapNpcGiveInfo) {
        const std::int32_t key = npc;
        RefillShared<CNpcGiveData>(m_mapNpcGiveInfo, record, [key](const CNpcGiveData&) { return key; });
    }
    m_mapSecretActiveInfo.Clear();
    for (const auto& [secret, record] : info.mapSecretActiveInfo) {
        const std::int32_t key = secret;
        RefillShared<CSecretActiveInfo>(m_mapSecretActiveInfo, record, [key](const CSecretActiveInfo&) { return key; });
    }
}

// Saves only guides, quests and played timelines, each list preceded by its count. ReadBlockData
// takes them in the same order with no markers between them, so the order and the fields of each
// must change on both sides together.
bool OtherDataInfo::WriteBlockData(StreamWrapper& s) {
    s.WriteInt(m_dicGuide.Count());
    for (const auto& [guide, step] : m_dicGuide) {
        s.WriteInt(guide);
        s.WriteInt(step);
    }
    s.WriteInt(m_dicQuest.Count());
    // The map key is not written: ReadQuests takes it back from the quest's own nQuestID.
    for (const auto& [questId, quest] : m_dicQuest) quest->Write(s);
    s.WriteInt(static_cast<std::int32_t>(m_TLPlayedAnims.size()));
    for (const std::string& name : m_TLPlayedAnims) s.WriteString(stage::NullableString(name));
    return true;
}

bool OtherDataInfo::ReadBlockData(StreamWrapper& s) {
    // On server data or an unknown version the body is declined and the read still counts as a
    // success; only a damaged body returns false.
    if (RWCharData::m_bUseServerData || (m_uVersion != 1 && m_uVersion != 2)) {
        DeclineBody();
        return true;
    }
    // The short circuit stops at the first part that fails, since the next would start at the
    // wrong byte. Version 1 has no timeline list, so nothing more is read for it.
    const bool whole = ReadGuides(s) && ReadQuests(s) && (m_uVersion == 1 || ReadTimelines(s));
    // Blocks carry no length: past a damaged part nothing can be found.
    if (!whole) DeclineBody();
    return whole;
}

bool OtherDataInfo::ReadGuides(StreamWrapper& s) {
    std::int32_t n = 0;
    if (!StreamCounts::ReadFitting(s, n, kGuideBytes, "guides")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        // Read into a local first: C++ does not fix the order in which arguments are evaluated, so
        // two reads inside one call could swap id and step.
        const std::int32_t guide = s.ReadInt();
        // The step is read even when the guide is already held, which keeps the stream in line for
        // the next entry.
        m_dicGuide.TryAdd(guide, s.ReadInt());
    }
    return true;
}

bool OtherDataInfo::ReadQuests(StreamWrapper& s) {
    std::int32_t n = 0;
    if (!StreamCounts::ReadFitting(s, n, kQuestBytes, "quests")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        auto quest = std::make_shared<CQuestInfo>();
        // A quest that fails to read ends the whole list; the quests read before it have already
        // been added to the map.
        if (!quest->Read(s)) return false;
        // The id is copied out before the pointer is moved into the map, as the argument order
        // would not guarantee that it is read first.
        const std::int32_t questId = quest->nQuestID;
        m_dicQuest.TryAdd(questId, std::move(quest));
    }
    return true;
}

bool OtherDataInfo::ReadTimelines(StreamWrapper& s) {
    std::int32_t n = 0;
    if (!StreamCounts::ReadFitting(s, n, kTimelineBytes, "played timelines")) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        stage::NullableString name;
        if (!s.ReadString(name)) return Refused("a timeline name passes the bytes that remain");
        m_TLPlayedAnims.push_back(name.Value());
    }
    return true;
}

// Finds the NPC's record or stores an empty one, so that the count setters work for an NPC not
// seen before.
CNpcShopDataInfo& OtherDataInfo::ShopRecord(stage::OrderedMap<std::int32_t, std::shared_ptr<CNpcShopDataInfo>>& shops,
                                            std::int32_t nNpcID) {
    if (std::shared_ptr<CNpcShopDataInfo>* held = shops.Find(nNpcID)) return **held;
    auto created = std::make_shared<CNpcShopDataInfo>();
    // Refers to the object on the heap, not to the pointer, so it stays good after the pointer is
    // moved into the map.
    CNpcShopDataInfo& record = *created;
    shops.Set(nNpcID, std::move(created));
    return record;
}

bool OtherDataInfo::AddNpcShopCount(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount) {
    ShopRecord(m_dicNpcShop, nNpcID).AddItem(nItemID, nCount);
    return true;
}

void OtherDataInfo::SetNpcShopCount(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount) {
    ShopRecord(m_dicNpcShop, nNpcID).SetItemCount(nItemID, nCount);
}

bool OtherDataInfo::AddBoxShop(std::int32_t nNpcID, const std::vector<CNpcShopInfo>& lstShop) {
    // The first stock stays: a later list for the same NPC is ignored and still reported as true.
    // An empty list also stores a record.
    if (HasBoxShop(nNpcID)) return true;
    auto record = std::make_shared<CNpcShopDataInfo>();
    for (const CNpcShopInfo& entry : lstShop) record->AddItem(entry.m_nItemID, entry.m_nCount);
    m_dicBoxShop.Set(nNpcID, std::move(record));
    return true;
}

// Unlike the overload taking a list, this one stores the given record even if the NPC already has
// one.
void OtherDataInfo::AddBoxShop(std::shared_ptr<CNpcShopDataInfo> pData) {
    if (!pData) return;
    const std::int32_t npc = pData->GetNpcID();
    m_dicBoxShop.Set(npc, std::move(pData));
}

bool OtherDataInfo::RemoveBoxShopItem(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount) {
    std::shared_ptr<CNpcShopDataInfo>* held = m_dicBoxShop.Find(nNpcID);
    if (held == nullptr) return false;
    // Widened to 64 bits so that the subtraction cannot overflow. Taking 5 from a stock of 3 gives
    // -2, which is stored as 0.
    const std::int64_t left = static_cast<std::int64_t>((*held)->GetItemCount(nItemID)) - nCount;
    (*held)->SetItemCount(nItemID, std::max<std::int64_t>(left, 0));
    return false;
}

// Puts the given object in place of any quest under the same id, tracked flag included, whereas
// MergeQuests updates the held one.
void OtherDataInfo::AddQuest(std::shared_ptr<CQuestInfo> info) {
    if (!info) return;
    const std::int32_t questId = info->nQuestID;
    m_dicQuest.Set(questId, std::move(info));
}

void OtherDataInfo::AddQuest(std::int32_t nQuestID, const stage::OrderedMap<std::int32_t, std::int32_t>& dicReq,
                             std::int64_t lStartTime, bool bTrack) {
    auto quest = std::make_shared<CQuestInfo>();
    quest->nQuestID = nQuestID;
    quest->m_dicReq = dicReq;
    quest->m_lStartTime = lStartTime;
    quest->bTrack = bTrack;
    AddQuest(std::move(quest));
}

// The map's shared pointer keeps ownership. SetServerData and Clear empty the map, so the raw
// pointer should not be kept across them; the same goes for the gift and secret getters.
CGMailData* OtherDataInfo::GetGMail(std::int64_t lMailID) const {
    const std::shared_ptr<CGMailData>* held = m_mapGMailInfo.Find(lMailID);
    return held == nullptr ? nullptr : held->get();
}

// The argument is unused: the result is the first mail in the map's own order, or null when there
// is none.
CGMailData* OtherDataInfo::GetFirstGMail(std::int64_t) const {
    return m_mapGMailInfo.Empty() ? nullptr : m_mapGMailInfo.begin()->second.get();
}

void OtherDataInfo::AddGMail(std::shared_ptr<CGMailData> pData) {
    if (!pData) return;
    const std::int64_t mailId = pData->m_lMailOnlyID;
    // TryAdd rather than Set, so a mail already held under this id is not replaced.
    m_mapGMailInfo.TryAdd(mailId, std::move(pData));
}

CNpcGiveData* OtherDataInfo::GetNpcGiveInfo(std::int32_t nNpcID) const {
    const std::shared_ptr<CNpcGiveData>* held = m_mapNpcGiveInfo.Find(nNpcID);
    return held == nullptr ? nullptr : held->get();
}

void OtherDataInfo::SetNpcGiveInfo(std::shared_ptr<CNpcGiveData> pData) {
    if (!pData) return;
    // A held record takes the new values in place, so pointers from GetNpcGiveInfo keep working;
    // only an NPC without a record stores the given object.
    if (CNpcGiveData* held = GetNpcGiveInfo(pData->m_nNpcID)) {
        held->InitData(pData.get());
        return;
    }
    const std::int32_t npc = pData->m_nNpcID;
    m_mapNpcGiveInfo.Set(npc, std::move(pData));
}

CSecretActiveInfo* OtherDataInfo::GetSecretActiveInfo(std::int32_t nSecretID) const {
    const std::shared_ptr<CSecretActiveInfo>* held = m_mapSecretActiveInfo.Find(nSecretID);
    return held == nullptr ? nullptr : held->get();
}

void OtherDataInfo::SetSecretActiveInfo(std::shared_ptr<CSecretActiveInfo> pData) {
    // The null test comes first because the id is read through the pointer. Ids of 0 and below are
    // refused; beyond that it works like SetNpcGiveInfo.
    if (!pData || pData->GetSecretID() <= 0) return;
    if (CSecretActiveInfo* held = GetSecretActiveInfo(pData->GetSecretID())) {
        held->InitData(pData.get());
        return;
    }
    const std::int32_t secret = pData->GetSecretID();
    m_mapSecretActiveInfo.Set(secret, std::move(pData));
}

namespace {

// Keyed by each new record's own key field.
template <class Record, class Map, class Local>
void FillOwnKeyed(Map& map, const Local& local, auto key) {
    map.Clear();
    for (const auto& [clientKey, client] : local) {
        Record record;
        record.InitLocalData(client.get());
        map.Set(key(record), std::move(record));
    }
}

// Keyed by the client map's key; the record is filled fresh, so nothing is emptied.
template <class Record, class Map, class Local>
void FillClientKeyed(Map& map, const Local& local) {
    for (const auto& [clientKey, client] : local) {
        Record record;
        record.InitLocalData(client.get());
        map.Set(clientKey, std::move(record));
    }
}

}  // namespace

// The times travel as their low 32 bits, as the server has always been sent them.
void SOtherDataInfo::InitLocalData(const OtherDataInfo* obj) {
    // Without a block the record is left exactly as it was.
    if (obj == nullptr) return;
    CopyPrefix(nData_Quest, obj->m_Data_Quest);
    CopyPrefix(nData_TaskCnt, obj->m_Data_TaskCnt);
    CopyPrefix(nCamp, obj->m_nCamp);
    CopyPrefix(nData_LevelGift, obj->m_Data_LevelGift);
    const std::size_t times = std::min(nData_Time.size(), obj->m_Data_Time.size());
    for (std::size_t i = 0; i < times; ++i) {
        // The unsigned step clears the upper half instead of extending the sign: -1 goes out as
        // 4294967295, and 4294967301 as 5.
        nData_Time[i] = static_cast<int64_t>(static_cast<uint32_t>(obj->m_Data_Time[i]));
    }
    lstFriend.Clear();
    for (const auto& [hero, value] : obj->m_lstFriend) lstFriend.Set(hero, static_cast<int32_t>(value));
    // Makes a full-length list of empty entries, in place of any earlier one. The loop fills only
    // the slots held here, so each task keeps its slot number and a gap travels as an empty entry.
    strJ13.emplace(OtherDataInfo::kTaskSlots);
    for (std::size_t i = 0; i < OtherDataInfo::kTaskSlots; ++i) {
        if (!obj->m_lstTaskInfo[i]) continue;
        (*strJ13)[i].emplace();
        (*strJ13)[i]->InitLocalData(&*obj->m_lstTaskInfo[i]);
    }
    FillOwnKeyed<S_QuestInfo>(m_dicQuest, obj->m_dicQuest, [](const S_QuestInfo& r) { return r.nQuestID; });
    FillOwnKeyed<S_TuJianInfo>(m_dicActiveTuJian, obj->m_dicActiveTuJian, [](const S_TuJianInfo& r) { return r.eType; });
    FillOwnKeyed<S_NpcShopDataInfo>(m_dicNpcShop, obj->m_dicNpcShop, [](const S_NpcShopDataInfo& r) { return r.nNpcID; });
    FillOwnKeyed<S_NpcShopDataInfo>(m_dicBoxShop, obj->m_dicBoxShop, [](const S_NpcShopDataInfo& r) { return r.nNpcID; });
    // Mails, gifts and secrets keep the client map's key, in line with RefillKeyedByServer, which
    // stores them under the server's key on the way in.
    FillClientKeyed<S_GMailData>(mapGMailInfo, obj->m_mapGMailInfo);
    FillClientKeyed<S_NpcGiveData>(mapNpcGiveInfo, obj->m_mapNpcGiveInfo);
    FillClientKeyed<S_SecretActiveInfo>(mapSecretActiveInfo, obj->m_mapSecretActiveInfo);
}
