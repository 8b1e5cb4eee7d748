/*
 * Keeps the treasure house's client state and turns operation replies into record changes, tips
 * and screen calls. The stored record belongs to the main role and is fetched anew for each query.
 * A dig reply is compared with that record to find the new boxes, while failed replies go through
 * one tip table. The made-up players feed the bulletin, so they have to be drawn before it.
 */
#include "Tervalo/Town/THouseData.h"

#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Account/BaiJiaXingXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_S_C_AckTHouseOpe.h"
#include "Tervalo/Town/CTreasureHouseData.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/Town/MainTreasureLogic.h"
#include "Tervalo/Town/TreasureBagLogic.h"
#include "Tervalo/Town/TreasureBoxLogic.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// The single owner of the object; ResetInstance empties it, which ends every reference Instance
// gave out before.
std::unique_ptr<THouseData>& Holder() {
    static std::unique_ptr<THouseData> holder;
    return holder;
}

// The tip of a failed operation: one row per result, one column per
// operation group (dig, open, exchange box, exchange items, move items);
// 0 shows nothing. Results without a row use the last one.
struct FailRow {
    std::int32_t nRet;
    // Indexed by FailColumn, so a new column needs a change there and in each row.
    std::array<std::int32_t, 5> texts;
};
// FailTipText takes the first match and -1 matches every result, so that row has to stay last and
// new rows go above it.
constexpr std::array<FailRow, 9> kFailTips{{
    {1, {282, 282, 282, 292, 292}},
    {5, {0, 0, 0, 0, 0}},
    {8, {1163, 282, 1163, 282, 282}},
    {14, {282, 282, 1165, 1166, 282}},
    {15, {1164, 282, 282, 282, 282}},
    {16, {123, 123, 282, 282, 282}},
    {26, {1162, 1162, 1162, 1162, 1162}},
    {33, {288, 282, 282, 282, 282}},
    {-1, {eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin}},
}};

// The column of an operation; -1 for those that never tip.
constexpr int FailColumn(std::int32_t nOpe) {
    switch (nOpe) {
        case eTHOT_Dig: return 0;
        case eTHOT_Open: return 1;
        case eTHOT_ExChange: return 2;
        case eTHOT_ExChangeOne:
        case eTHOT_ExChangeAll: return 3;
        case eTHOT_GetOne:
        case eTHOT_GetAll: return 4;
        default: return -1;
    }
}

std::shared_ptr<CMainRole> Master() { return GamePlayerMgr::GetInstance().GetMaster(); }

// The dig screen, when it is made.
MainTreasureLogic* Dig() { return MainTreasureLogic::GetInstance(); }

void DigAnsweredWithoutBoxes() {
    if (MainTreasureLogic* dig = Dig()) dig->DigAnsweredWithoutBoxes();
}

// The big minimap's switch turns the treasure-house sounds off; they stay on
// without the minimap.
bool IsCloseTHouseSound() {
    const BigMinimapLogic* minimap = BigMinimapLogic::GetInstance();
    return minimap != nullptr && minimap->IsCloseTHouseSound();
}

// Place i of a bag as (item, count); a place the bag lacks is (0, 0).
std::pair<std::int32_t, std::int32_t> Slot(const std::vector<CReward>& bag, std::size_t i) {
    // Reading a missing place as empty lets bags of different lengths be compared place by place.
    if (i >= bag.size()) return {0, 0};
    return {bag[i].GetItemID(), bag[i].GetItemCnt()};
}

std::int32_t At(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace

THouseData& THouseData::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<THouseData>();
        // Registered along with each new object, so one made after a reset is registered as well.
        ResetRegistry::Register(&THouseData::ResetInstance);
    }
    return *holder;
}

void THouseData::ResetInstance() { Holder().reset(); }

// The pointer does not keep the role alive, so callers ask again each time instead of storing it.
CTreasureHouseData* THouseData::Record() {
    const std::shared_ptr<CMainRole> role = Master();
    return role ? &role->GetTreasureHouseData() : nullptr;
}

// Unlike Record, this also gives null while the treasure house is closed for the role; the
// free-dig, item and box queries use it.
CTreasureHouseData* THouseData::OpenRecord() {
    const std::shared_ptr<CMainRole> role = Master();
    return role && role->IsOpenTHouse() ? &role->GetTreasureHouseData() : nullptr;
}

void THouseData::InitPlayerData() {
    m_lstPlayerData.clear();
    const auto& heroes = CHeroTable::Instance();
    if (!heroes || heroes->GetHeroList().empty()) return;
    const auto& rows = heroes->GetHeroList();
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    const std::int32_t nCount = CommonXML::Instance().GetTHouseCfg().m_nPlayerCnt;
    for (std::int32_t i = 0; i < nCount; ++i) {
        // The result is used directly as an index, so this relies on Range leaving out its upper
        // bound.
        const int pick = chance.Range(0, static_cast<int>(rows.size()));
        const auto& row = rows[static_cast<std::size_t>(pick)];
        if (!row) return;
        THousePlayer player;
        player.nModleID = row->m_nResID;
        // The hero row picks both model and name, so the name is drawn to go with that row's
        // m_nSex.
        player.strPlayerName = BaiJiaXingXML::Instance().GetRandName(row->m_nSex == 0).Value();
        m_lstPlayerData.push_back(std::move(player));
    }
    // The bulletin draws its names from the list just filled, and the dig screen is told only
    // after both are ready.
    InitBullData();
    if (MainTreasureLogic* dig = Dig()) {
        dig->CheckFullBullTips();
        dig->CheckShowBull();
    }
}

void THouseData::InitBullData() {
    // Made-up names are a few characters: a record's name keeps this room.
    constexpr std::size_t kNameRoom = 64;
    // Only the count goes back to zero; the records and their string room stay for reuse.
    // Returning early below therefore leaves an empty bulletin.
    m_nBullCount = 0;
    const auto& table = CTreasureHouseBoxItemTable::Instance();
    if (!table || table->m_lstBullItem.empty()) return;
    const std::vector<std::int32_t>& items = table->m_lstBullItem;
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    const std::int32_t nCount = CommonXML::Instance().GetTHouseCfg().m_nBullCnt;
    for (std::int32_t i = 0; i < nCount; ++i) {
        const std::int32_t item = items[static_cast<std::size_t>(chance.Range(0, static_cast<int>(items.size())))];
        const THousePlayer* player = RandPlayer();
        if (player == nullptr) continue;
        // Grows only when the kept records are used up: after a bulletin of 5, one of 7 adds two
        // records and one of 3 adds none.
        if (m_nBullCount == m_lstBullData.size()) m_lstBullData.emplace_back().strPlayerName.reserve(kNameRoom);
        THouseBull& bull = m_lstBullData[m_nBullCount++];
        // assign copies into the room the string already has, where a fresh string could allocate.
        bull.strPlayerName.assign(player->strPlayerName);
        bull.nRandItemID = item;
    }
}

// The pointer leads into m_lstPlayerData and is good only until InitPlayerData rebuilds that list.
const THousePlayer* THouseData::RandPlayer() const {
    if (m_lstPlayerData.empty()) return nullptr;
    const int pick = stage::ChanceSource::GetInstance().Range(0, static_cast<int>(m_lstPlayerData.size()));
    return &m_lstPlayerData[static_cast<std::size_t>(pick)];
}

void THouseData::SetRankingData(std::int32_t nMyRanking, const std::vector<STop_THouse>* lst) {
    m_nMyRanking = nMyRanking;
    // Cleared before the null check, so a reply without a list leaves an empty ranking beside the
    // new own position.
    m_dicRanking.Clear();
    if (lst == nullptr) return;
    for (const STop_THouse& entry : *lst) {
        if (!m_dicRanking.TryAdd(entry.nRanking, entry)) {
            DebugCustom::LogError("THouseData.SetRankingData: position " + stage::IntegerToString(entry.nRanking) +
                                  " given twice; the first entry stays");
        }
    }
}

std::int64_t THouseData::GetBagScore() const {
    const CTreasureHouseData* record = Record();
    const auto& table = CTreasureHouseBoxItemTable::Instance();
    if (record == nullptr || !table) return 0;
    std::int64_t sum = 0;
    for (const CReward& slot : record->vTHouseBag) {
        if (slot.GetItemID() <= 0) continue;
        const std::int32_t score = table->GetItemScore(slot.GetItemID());
        // Items scored zero or less add nothing, so they cannot lower the sum.
        if (score <= 0) continue;
        // Widened before multiplying: a score of 100000 times 30000 items is 3000000000, more than
        // 32 bits signed can hold.
        sum += static_cast<std::int64_t>(score) * slot.GetItemCnt();
    }
    return sum;
}

bool THouseData::HasFreeDig() const {
    const CTreasureHouseData* record = OpenRecord();
    return record != nullptr && !record->bDoneFreeDig;
}

std::int32_t THouseData::GetItemsNum() const {
    const CTreasureHouseData* record = OpenRecord();
    // -1 keeps "no open treasure house" apart from an empty bag, which gives 0.
    if (record == nullptr) return -1;
    std::int32_t n = 0;
    for (const CReward& slot : record->vTHouseBag) {
        if (slot.GetItemID() > 0) ++n;
    }
    return n;
}

bool THouseData::HasBox() const {
    const CTreasureHouseData* record = OpenRecord();
    if (record == nullptr) return false;
    for (std::int32_t count : record->vBoxCount) {
        if (count > 0) return true;
    }
    return false;
}

bool THouseData::GetTHouseDiffData(const CTreasureHouseData* pServerData, THouseDiffData* pDiffData) const {
    return GetTHouseDiffData(Record(), pServerData, pDiffData);
}

// Counts and scores come out as new minus stored, while the free-dig flag and the two times take
// the new value. Equal fields are not written and item changes are appended, so the caller passes
// a fresh THouseDiffData.
bool THouseData::GetTHouseDiffData(const CTreasureHouseData* a, const CTreasureHouseData* b, THouseDiffData* d) {
    if (a == nullptr || b == nullptr || d == nullptr) return false;
    if (a->bDoneFreeDig != b->bDoneFreeDig) d->bDoneFreeDig = b->bDoneFreeDig;
    if (a->nSpeItemCnt != b->nSpeItemCnt) d->nSpeItemCnt = b->nSpeItemCnt - a->nSpeItemCnt;
    if (a->nScore != b->nScore) d->nScore = b->nScore - a->nScore;
    if (a->nBoxScore != b->nBoxScore) d->nBoxScore = b->nBoxScore - a->nBoxScore;
    if (a->lEpicycleOverTime != b->lEpicycleOverTime) d->lEpicycleOverTime = b->lEpicycleOverTime;
    if (a->lMatchOverTime != b->lMatchOverTime) d->lMatchOverTime = b->lMatchOverTime;
    if (d->vBoxCount.empty()) d->vBoxCount.assign(CTreasureHouseData::kBoxKinds, 0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(CTreasureHouseData::kBoxKinds) && i < d->vBoxCount.size();
         ++i) {
        // At reads a missing entry as 0, so a kind only the new record lists counts in full, and
        // one only the stored record lists comes out negative.
        d->vBoxCount[i] = At(b->vBoxCount, i) - At(a->vBoxCount, i);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(CTreasureHouseData::kBagSlots); ++i) {
        const auto [itemA, countA] = Slot(a->vTHouseBag, i);
        const auto [itemB, countB] = Slot(b->vTHouseBag, i);
        const auto index = static_cast<std::int32_t>(i);
        if (itemA == itemB) {
            // Same item, new amount: 5 of item 7 becoming 8 gives one entry of +3.
            if (countA != countB) d->lstDiffItem.push_back({index, itemB, countB - countA});
            continue;
        }
        // A replaced item gives two entries with the same index, the loss first: 5 of item 7
        // becoming 2 of item 9 gives (7, -5), then (9, +2). Item 0 is an empty place and gives no
        // entry, so a newly filled place yields just the gain.
        if (itemA != 0) d->lstDiffItem.push_back({index, itemA, -countA});
        if (itemB != 0) d->lstDiffItem.push_back({index, itemB, countB});
    }
    return true;
}

// The operation is checked first, so one without a column gives 0 whatever the result. Result 33
// on a dig gives 288; result 7 has no row and falls through to the -1 row.
std::int32_t THouseData::FailTipText(std::int32_t nRet, std::int32_t nOpe) {
    const int column = FailColumn(nOpe);
    if (column < 0) return 0;
    for (const FailRow& row : kFailTips) {
        if (row.nRet == nRet || row.nRet == -1) return row.texts[static_cast<std::size_t>(column)];
    }
    return eEnumType_DataError_ReLogin;
}

void THouseData::ShowFailTip(const Msg_S_C_AckTHouseOpe& msg) {
    const std::int32_t text = FailTipText(msg.nRet, msg.nOpe);
    // A 0 from the table, as in the row for result 5, means the failure passes without a tip.
    if (text > 0) LogicCommon::ShowTips(LogicCommon::TableString(text));
}

void THouseData::AckTHouseOpe_ReqData(const Msg_S_C_AckTHouseOpe& msg) {
    CTreasureHouseData* record = Record();
    if (record != nullptr && msg.sTHouseData) record->SetServerData(&*msg.sTHouseData);
}

// The pointer leads into the shared configuration and is not the caller's to free.
const STHouseBoxCfg* THouseData::GetBoxCfg(std::int32_t nBoxID) {
    for (const STHouseBoxCfg& box : CommonXML::Instance().GetTHouseCfg().sBox) {
        if (box.nBoxID == nBoxID) return &box;
    }
    return nullptr;
}

// Each reply ends in exactly one of two calls on an existing dig screen: UpdateBoxModel with the
// new boxes, or DigAnsweredWithoutBoxes for a failure, a reply without data or no gain.
void THouseData::AckTHouseOpe_Dig(const Msg_S_C_AckTHouseOpe& msg) {
    if (msg.nRet != 0) {
        ShowFailTip(msg);
        DigAnsweredWithoutBoxes();
        return;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> boxes;
    if (msg.sTHouseData) {
        // The reply goes into a temporary record because the comparison needs the stored one as it
        // was; this handler does not change the stored record.
        CTreasureHouseData server;
        server.SetServerData(&*msg.sTHouseData);
        THouseDiffData diff;
        if (GetTHouseDiffData(&server, &diff)) {
            for (std::size_t i = 0; i < diff.vBoxCount.size(); ++i) {
                // Box ids start at 1 while the list starts at 0: stored counts 2, 0 against new
                // counts 3, 1 give the pairs (1, 1) and (2, 1). Kinds that fell or stayed equal
                // are left out.
                if (diff.vBoxCount[i] > 0) boxes.emplace_back(static_cast<std::int32_t>(i) + 1, diff.vBoxCount[i]);
            }
        }
    }
    if (boxes.empty()) {
        DigAnsweredWithoutBoxes();
        return;
    }
    if (!IsCloseTHouseSound()) GameSound::PlaySound(kDigSound, nullptr, false, 1.0f);
    if (MainTreasureLogic* dig = Dig()) dig->UpdateBoxModel(boxes);
}

void THouseData::AckTHouseOpe_OpenBox(const Msg_S_C_AckTHouseOpe& msg) {
    // Success needs nothing here; only a failure shows a tip and closes the result of an opening
    // screen that is up.
    if (msg.nRet == 0) return;
    ShowFailTip(msg);
    if (TreasureBoxLogic* box = TreasureBoxLogic::GetInstance(); box != nullptr && box->IsShow()) box->CloseResult();
}

void THouseData::AckTHouseOpe_ExChangeBox(const Msg_S_C_AckTHouseOpe& msg) {
    if (msg.nRet != 0) ShowFailTip(msg);
}

void THouseData::AckTHouseOpe_ExChangeSpeItem(const Msg_S_C_AckTHouseOpe& msg) {
    if (msg.nRet != 0) {
        ShowFailTip(msg);
        return;
    }
    // Success closes the bag's single-item view through its own button handler, which has to
    // accept a null sender.
    if (TreasureBagLogic* bag = TreasureBagLogic::GetInstance()) bag->Button_CloseSingleOnButtonClick(nullptr);
}

// Moving items ends as exchanging them does; the tips still differ, because FailTipText picks the
// column from msg.nOpe.
void THouseData::AckTHouseOpe_MoveItem(const Msg_S_C_AckTHouseOpe& msg) { AckTHouseOpe_ExChangeSpeItem(msg); }

void THouseData::AckTHouseOpe_ResetScore(const Msg_S_C_AckTHouseOpe& /*msg*/) {
    // The reply is not read: both scores go to zero in the stored record, if there is one.
    if (CTreasureHouseData* record = Record()) {
        record->SetScore(0);
        record->SetBoxScore(0);
    }
}

void THouseData::AckTHouseOpe_AutoStart(const Msg_S_C_AckTHouseOpe& msg) {
    CTreasureHouseData* record = Record();
    if (record == nullptr || !msg.sTHouseData) return;
    // Clear comes before the two times are written, so it cannot wipe them; they are all this
    // handler takes from the reply.
    record->Clear();
    record->lMatchOverTime = msg.sTHouseData->lMatchOverTime;
    record->lEpicycleOverTime = msg.sTHouseData->lEpicycleOverTime;
}
