/*
 * Sends the requests for gathering, reading, making, growing, fishing and tool upgrades, and
 * applies their replies to the main role's records and the open screens. InstallReplies hooks the
 * ProcessMsg overloads to the message router, and each overload then sorts its reply by nResult: 0
 * is acceptance, 33 on some messages carries new experience and level, and other codes are looked
 * up as tip rows. Requests made with LockedRequest report by their return value whether they were
 * sent, and their replies hold a LockRelease. Records are written whether or not a screen exists,
 * since screen pointers may be null.
 */
#include "Tervalo/LifeSkills/LiveSkillNet.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/PlayerData/CFishDataInfo.h"
#include "Tervalo/PlayerData/CGrowMapInfo.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/LifeSkills/CollectLogic.h"
#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/MainRoleLiveSkillOps.h"
#include "Tervalo/Messages/Msg_C_S_ReqAllGrowHarvest.h"
#include "Tervalo/Messages/Msg_C_S_ReqAllMakeLiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqFishResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowHarvest.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowOpe.h"
#include "Tervalo/Messages/Msg_C_S_ReqGrowStart.h"
#include "Tervalo/Messages/Msg_C_S_ReqLiveSkillGet.h"
#include "Tervalo/Messages/Msg_C_S_ReqLiveSkillToolLvUp.h"
#include "Tervalo/Messages/Msg_C_S_ReqMakeLiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateGrowInfo.h"
#include "Tervalo/Messages/Routes/LiveSkillNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CGrowPair.h"
#include "TervaloUtil/Tables/CGrowTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CLiveSkillExPair.h"
#include "TervaloUtil/Tables/CLiveSkillExTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Making kinds count from 1, while the arrays ordered by kind count from 0, so kind k is read at k
// - 1.
constexpr std::int32_t kCookKind = 3;
constexpr std::int32_t kCarvingKind = 1;
constexpr std::int32_t kGrowLandKind = 4;
// These two repeat values of eFishingState in LiveSkillLogic.h, because the state is passed to the
// page as a plain int32; a change there has to be made here too.
constexpr std::int32_t kFishSucc = 4;  // eFishState_Succ
constexpr std::int32_t kFishFail = 5;  // eFishState_Fail

// Codes of reply 1206 by making kind (carving, pills, cooking, growing
// land, brewing); 0 shows nothing.
struct MakeRefusal {
    // Tip rows at index kind - 1; a 0 entry is a deliberate "no tip", unlike a code with no entry
    // at all, which gives the data-error row.
    std::int32_t nResult;
    std::array<std::int32_t, LiveSkillNet::kMakeKinds> rows;
};

// Example: code 3 for cooking (kind 3) reads rows[2] of the first entry, 898, while the same code
// for carving (kind 1) reads 0 and stays silent.
constexpr std::array<MakeRefusal, 6> kMakeRefusals{{
    {3, {0, 899, 898, 0, 900}},
    {4, {289, 289, 289, 289, 289}},
    {8, {0, 948, 949, 0, 950}},
    {13, {826, 825, 824, 827, 828}},
    {21, {1004, 1001, 1002, 0, 1003}},
    {32, {0, 905, 904, 0, 906}},
}};
// The refusal whose texts are formatted with the role's level, so the making replies send it to
// ShowLevelRefusal instead of ShowTip.
constexpr std::int32_t kLevelCode = 13;

// Gain and level-up rows by making kind.
constexpr std::array<std::int32_t, LiveSkillNet::kMakeKinds> kMakeExpRows{475, 474, 476, 479, 478};
// Both arrays are read at kind - 1: growing land, kind 4, has gain row 479 and level-up row 483.
constexpr std::array<std::int32_t, LiveSkillNet::kMakeKinds> kMakeLevelUpRows{480, 481, 482, 483, 484};

// One refusal code and its tip row, for replies whose text does not depend on the making kind.
struct ResultRow {
    std::int32_t nResult;
    std::int32_t nRow;
};

// The first entry with the code wins, and a code not listed gives the data-error row. That
// includes 0 and 33, so callers must sort out the accepted codes first. Example: in kFishRows code
// 7 gives eEnumType_DelItemFail and code 5 gives eEnumType_DataError_ReLogin.
template <std::size_t N>
std::int32_t Lookup(const std::array<ResultRow, N>& table, std::int32_t nResult) {
    const auto it = std::find_if(table.begin(), table.end(), [nResult](const ResultRow& r) { return r.nResult == nResult; });
    return it != table.end() ? it->nRow : eEnumType_DataError_ReLogin;
}

constexpr std::array<ResultRow, 1> kGatherRows{{{7, eEnumType_DelItemFail}}};
constexpr std::array<ResultRow, 2> kFishRows{{{4, eEnumType_NoMaterial}, {7, eEnumType_DelItemFail}}};
constexpr std::array<ResultRow, 2> kGrowStartRows{{{31, eEnumType_AlreadyBoZhong}, {4, eEnumType_NoMaterial}}};
constexpr std::array<ResultRow, 1> kHarvestRows{{{1, eEnumType_NoItem}}};
// Codes 4 and 6 share one text on purpose of the table; both need an entry, or the second would
// fall through to the data-error row.
constexpr std::array<ResultRow, 3> kToolRows{{{4, eEnumType_NoMaterial}, {6, eEnumType_NoMaterial}, {8, eEnumType_MaxLevel}}};
constexpr std::array<ResultRow, 1> kTendRows{{{4, eEnumType_NoMaterial}}};
constexpr std::array<ResultRow, 1> kAllMakeRows{{{4, eEnumType_NoMaterial}}};

// The screens the replies reach; each may not be made yet.
LiveSkillLogic* Page() { return LiveSkillLogic::GetInstance(); }
LiveSkillExLogic* Making() { return LiveSkillExLogic::GetInstance(); }
CollectLogic* Collect() { return CollectLogic::GetInstance(); }

// Has to agree with LiveSkillLogic::kPlots, since plot numbers that pass here are handed on to the
// page.
constexpr std::int32_t kPlotCount = 8;

// A reply naming a value outside its range changes nothing but its tip and
// the lock; the line says which.
bool InRange(std::int32_t nValue, std::int32_t nLow, std::int32_t nHigh, const char* what, std::int32_t nMsgType) {
    // Both ends are inclusive: with 0 to 7, plot 7 passes, and plot 8 logs "plot 8 out of range"
    // and gives false.
    if (nValue >= nLow && nValue <= nHigh) return true;
    DebugCustom::LogWarning(std::string("life-skill reply ") + stage::IntegerToString(nMsgType) + ": " + what + " " +
                            stage::IntegerToString(nValue) + " out of range");
    return false;
}
bool PlotInRange(std::int32_t nPlot, std::int32_t nMsgType) { return InRange(nPlot, 0, kPlotCount - 1, "plot", nMsgType); }
// Guards the lookups at kind - 1 and the slot lookup in the tool reply; kind 0 would otherwise
// mean index -1.
bool MakeKindInRange(std::int32_t nKind, std::int32_t nMsgType) {
    return InRange(nKind, 1, LiveSkillNet::kMakeKinds, "making kind", nMsgType);
}

void Refresh() { UIUpdate::Instance().NeedUpdateUI(true); }

// May be null. The role is taken by reference, so the caller has to hold its shared_ptr for as
// long as it uses the result.
MasterDataInfo* Master(CMainRole& role) { return role.GetCharInfo().m_masterinfo; }

// A tip row formatted with the values; nothing when the text is empty or
// does not take them.
template <class... Args>
void ShowFormatted(std::int32_t nRow, const Args&... args) {
    std::string text;
    // A text that does not take the values is dropped rather than shown half formatted.
    if (!stage::TryFormat(text, LogicCommon::TableString(nRow), args...) || text.empty()) return;
    LogicCommon::ShowTips(text);
}

// Fills the refusal text with the role's present level in that kind, or 0 without a role. The
// callers have already checked the kind, so the cast to eLiveSkillEx_Type gets a value from 1 to
// kMakeKinds.
void ShowLevelRefusal(std::int32_t nLiveType) {
    const std::shared_ptr<CMainRole> role = worldnet::Role();
    const std::int32_t level = role ? role->GetLiveSkillLevel(static_cast<eLiveSkillEx_Type>(nLiveType)) : 0;
    ShowFormatted(LiveSkillNet::MakeLevelRow(nLiveType), level);
}

// Turns an id-to-count map into the message's property list: id 101 with count 3 becomes type 101,
// value 3, maximum 0. The optional is set even for an empty map, so the callers turn empty maps
// away beforehand.
void FillList(std::optional<std::vector<std::optional<S_ItemProperty>>>& out, const LiveSkillNet::ItemCounts& in) {
    std::vector<std::optional<S_ItemProperty>> list;
    list.reserve(static_cast<std::size_t>(in.Count()));
    for (const auto& [id, count] : in) {
        S_ItemProperty p;
        p.nProType = id;
        p.nProValue = count;
        p.nProValueMax = 0;
        list.emplace_back(p);
    }
    out = std::move(list);
}

}  // namespace

// A function-local static: built on the first call and kept until the program ends, so the route
// table may go on using the instance that InstallReplies gives it.
LiveSkillNet& LiveSkillNet::Instance() {
    static LiveSkillNet instance;
    return instance;
}

void LiveSkillNet::InstallReplies() {
    LiveSkillNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance());
}

// ---- requests

bool LiveSkillNet::ReqLiveSkillStart(std::int32_t nType, std::int32_t nBookID, bool bHaveDrop) {
    // The role is checked before the locked request is made, so no early return for want of a role
    // can come between taking the lock and sending.
    const std::shared_ptr<CMainRole> role = worldnet::Role();
    if (!role) return false;
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqLiveSkillGet>();
    if (!msg) return false;
    const stage::Vector3 pos = role->GetPos();
    msg->nLiveType = nType;
    msg->nLiveSkillID = nBookID;
    msg->bStart = true;
    msg->fPosX = pos.x;
    // The message's Y is the world's z, because places are sent as points on the ground plane: a
    // role at (12, 3, 40) sends 12 and 40, and the height is dropped.
    msg->fPosY = pos.z;
    msg->bHaveDrop = bHaveDrop;
    worldnet::Send(std::move(msg));
    return true;
}

// The closing half of ReqLiveSkillStart: the same message with bStart false. It is made with
// NewRequest, so it does not take part in the request lock, and it tells the caller nothing about
// whether it was sent.
void LiveSkillNet::ReqLiveSkillGet(std::int32_t nType, std::int32_t nBookID, bool bHaveDrop) {
    const std::shared_ptr<CMainRole> role = worldnet::Role();
    if (!role) return;
    auto msg = worldnet::NewRequest<Msg_C_S_ReqLiveSkillGet>();
    if (!msg) return;
    const stage::Vector3 pos = role->GetPos();
    msg->nLiveType = nType;
    msg->nLiveSkillID = nBookID;
    msg->bStart = false;
    msg->fPosX = pos.x;
    msg->fPosY = pos.z;
    msg->bHaveDrop = bHaveDrop;
    worldnet::Send(std::move(msg));
    DebugCustom::Log("发送消息Msg_C_S_ReqLiveSkillGet");
}

// False means nothing was sent: no material, or no message to be had. The material is checked
// first, so an empty list does not touch the lock.
bool LiveSkillNet::ReqLiveSkillMakeResult(bool bSucc, std::int32_t eLiveType, std::int32_t nRecipeID,
                                          std::int32_t nCount, const ItemCounts* dicMaterial) {
    if (dicMaterial == nullptr || dicMaterial->Count() == 0) return false;
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqMakeLiveItem>();
    if (!msg) return false;
    msg->nLiveType = eLiveType;
    msg->nRecipeID = nRecipeID;
    msg->nCount = nCount;
    msg->bSucceed = bSucc;
    FillList(msg->vecMaterial, *dicMaterial);
    worldnet::Send(std::move(msg));
    return true;
}

// The batch form of ReqLiveSkillMakeResult: it sends a list of counts in place of a single recipe
// with its material, and has no success flag. False again means nothing was sent.
bool LiveSkillNet::ReqAllLiveSkillMakeResult(std::int32_t eLiveType, const ItemCounts* dicAllMake) {
    if (dicAllMake == nullptr || dicAllMake->Count() == 0) return false;
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqAllMakeLiveItem>();
    if (!msg) return false;
    msg->nLiveType = eLiveType;
    FillList(msg->vecAllMake, *dicAllMake);
    worldnet::Send(std::move(msg));
    return true;
}

void LiveSkillNet::ReqLiveSkillToolLevelUp(std::int32_t nLiveSkillType) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqLiveSkillToolLvUp>();
    if (!msg) return;
    msg->nLiveType = nLiveSkillType;
    worldnet::Send(std::move(msg));
}

// The flag is true for a failed attempt, the reverse of bSucceed in the making request, so take
// care when passing results through.
void LiveSkillNet::ReqFishResult(bool bFail, std::int32_t nLiveSkillID) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqFishResult>();
    if (!msg) return;
    msg->bFail = bFail;
    msg->nFishID = nLiveSkillID;
    worldnet::Send(std::move(msg));
}

// vPos is a world position; its x and z are sent as the plot's place, and the reply hands fPosX
// and fPosY on to the page.
void LiveSkillNet::ReqGrowStart(std::int64_t lOnlyID, std::int32_t nGrowID, std::int32_t nGrowMapID,
                                std::int32_t nStationID, const stage::Vector3& vPos) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqGrowStart>();
    if (!msg) return;
    msg->lItemOnlyID = lOnlyID;
    msg->nGrowID = nGrowID;
    msg->nGrowMapID = nGrowMapID;
    msg->nStationID = nStationID;
    msg->fPosX = vPos.x;
    msg->fPosY = vPos.z;
    worldnet::Send(std::move(msg));
}

// Serves both harvesting and clearing a plot; the reply carries bRemove too, and its handler uses
// that to choose between AckRemoveGrow and AckGrowHarvest.
bool LiveSkillNet::ReqGrowHarvest(std::int32_t nGrowID, std::int32_t nGrowMapID, bool bRemove) {
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqGrowHarvest>();
    if (!msg) return false;
    msg->nGrowID = nGrowID;
    msg->nGrowMapID = nGrowMapID;
    msg->bRemove = bRemove;
    worldnet::Send(std::move(msg));
    return true;
}

void LiveSkillNet::ReqAllGrowHarvest(std::int32_t nCount) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqAllGrowHarvest>();
    if (!msg) return;
    msg->nCount = nCount;
    worldnet::Send(std::move(msg));
}

// Takes no request lock, and the reply releases none; a refusal is instead passed back for its own
// plot through AckGrowOpeRefused.
void LiveSkillNet::ReqGrowOpe(std::int32_t nGrowMapID, std::int32_t nEventID) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqGrowOpe>();
    if (!msg) return;
    msg->nGrowMapID = nGrowMapID;
    msg->nEventID = nEventID;
    worldnet::Send(std::move(msg));
}

void LiveSkillNet::UpdateGrowInfo(const CGrowMapInfo* info) {
    const LiveSkillLogic* page = Page();
    // A plot whose tending is being played is not reported until that has ended. Without a page
    // nothing can be playing, so the report goes out. The null test on info must stay first, as
    // the rest of the condition reads it.
    if (info == nullptr || (page != nullptr && page->IsPlayGrowOpeAnim(info->GetGrowMapID()))) return;
    auto msg = worldnet::NewRequest<Msg_C_S_ReqUpdateGrowInfo>();
    if (!msg) return;
    msg->nGrowMapID = info->GetGrowMapID();
    msg->nHealth = info->GetHealth();
    msg->nEventID = info->GetEventID();
    msg->nState = info->GetState();
    worldnet::Send(std::move(msg));
}

// ---- tables

std::int32_t LiveSkillNet::MakeRefusalRow(std::int32_t nResult, std::int32_t nLiveType) {
    // Success is tested before the kind, so an accepted reply with a bad kind gives 0 and shows
    // nothing. Examples: code 8 with kind 3 gives 949, code 8 with kind 4 gives 0, and code 5 with
    // kind 3 gives the data-error row.
    if (nResult == 0) return 0;
    if (!IsMakeKind(nLiveType)) return eEnumType_DataError_ReLogin;
    const auto it = std::find_if(kMakeRefusals.begin(), kMakeRefusals.end(),
                                 [nResult](const MakeRefusal& r) { return r.nResult == nResult; });
    return it != kMakeRefusals.end() ? it->rows[static_cast<std::size_t>(nLiveType - 1)] : eEnumType_DataError_ReLogin;
}

// Goes through the refusal table so that the level texts are kept in one place: kind 2 gives 825.
std::int32_t LiveSkillNet::MakeLevelRow(std::int32_t nLiveType) { return MakeRefusalRow(kLevelCode, nLiveType); }

std::int32_t LiveSkillNet::MakeExpRow(std::int32_t nLiveType) {
    return IsMakeKind(nLiveType) ? kMakeExpRows[static_cast<std::size_t>(nLiveType - 1)] : 0;
}

std::int32_t LiveSkillNet::MakeLevelUpRow(std::int32_t nLiveType) {
    return IsMakeKind(nLiveType) ? kMakeLevelUpRows[static_cast<std::size_t>(nLiveType - 1)] : 0;
}

std::int32_t LiveSkillNet::GatherRefusalRow(std::int32_t nResult) { return Lookup(kGatherRows, nResult); }
std::int32_t LiveSkillNet::FishRefusalRow(std::int32_t nResult) { return Lookup(kFishRows, nResult); }
std::int32_t LiveSkillNet::GrowStartRefusalRow(std::int32_t nResult) { return Lookup(kGrowStartRows, nResult); }
std::int32_t LiveSkillNet::HarvestRefusalRow(std::int32_t nResult) { return Lookup(kHarvestRows, nResult); }
std::int32_t LiveSkillNet::ToolRefusalRow(std::int32_t nResult) { return Lookup(kToolRows, nResult); }
std::int32_t LiveSkillNet::TendRefusalRow(std::int32_t nResult) { return Lookup(kTendRows, nResult); }
std::int32_t LiveSkillNet::AllMakeRefusalRow(std::int32_t nResult) { return Lookup(kAllMakeRows, nResult); }

// Shows the text as it stands, so a row with places for values belongs in ShowFormatted. Row 0 is
// the tables' "no tip", which lets callers pass a looked-up row without testing it.
void LiveSkillNet::ShowTip(std::int32_t nRow) {
    if (nRow == 0) return;
    const std::string text = LogicCommon::TableString(nRow);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

// ---- replies

bool LiveSkillNet::ProcessMsg(Msg_S_C_AckLiveSkillGet& msg) {
    // Held for the whole function, so that every early return below releases as well. One message
    // serves starts, results, experience and refusals; the code and the interval tell them apart.
    worldnet::LockRelease release;
    if (msg.nIntervalTime <= 0) {
        DebugCustom::Log("发送消息Msg_S_C_AckLiveSkillGet：" + stage::IntegerToString(msg.nResult) + "," +
                         stage::IntegerToString(msg.nLiveType));
    }
    // A bad kind changes no record and no screen, but a refusal still gets its tip. Codes 0 and 33
    // are left out because the lookup would turn them into the data-error text.
    if (!InRange(msg.nLiveType, eLiveSkill_Fish, eLiveSkill_NpcOperate, "kind", Msg_S_C_AckLiveSkillGet::kMsgType)) {
        if (msg.nResult != 0 && msg.nResult != 33) ShowTip(GatherRefusalRow(msg.nResult));
        return true;
    }
    if (msg.nResult == 0) {
        // The interval tells a start from a result: a book with interval 30 goes to
        // AckLiveSkillStart, a book with interval 0 to AckLiveSkillGet. A result of another kind
        // needs nothing here.
        if (msg.nIntervalTime > 0) {
            if (msg.nLiveType == eLiveSkill_Book) {
                LiveSkillLogic* page = Page();
                if (page != nullptr) page->AckLiveSkillStart(msg.nLiveType, msg.nLiveSkillID, msg.nIntervalTime);
            } else if (msg.nLiveType == eLiveSkill_Collect || msg.nLiveType == eLiveSkill_Search ||
                       msg.nLiveType == eLiveSkill_NpcOperate) {
                CollectLogic* screen = Collect();
                if (screen != nullptr) screen->AckCollectStart(msg.nLiveType, msg.nLiveSkillID, msg.nIntervalTime);
            }
        } else if (msg.nLiveType == eLiveSkill_Book) {
            if (LiveSkillLogic* page = Page()) page->AckLiveSkillGet();
        }
        return true;
    }
    // Carries totals, not gains, for experience and level. For collecting, nProgress picks which
    // of the two records they belong to; for a book it is passed on to the role.
    if (msg.nResult == 33) {
        const std::shared_ptr<CMainRole> role = worldnet::Role();
        if (!role) return true;
        if (msg.nLiveType == eLiveSkill_Collect) {
            MasterDataInfo* master = Master(*role);
            CCollectDataInfo* record = nullptr;
            std::int32_t row = 0;
            if (master != nullptr && msg.nProgress == 1) {
                record = &master->m_pCollectData;
                row = eEnumType_CollectLevelUpSucc;
            } else if (master != nullptr && msg.nProgress == 2) {
                record = &master->m_pCollectKuangData;
                row = eEnumType_CollectKuangLevelUpSucc;
            }
            // Reached with null when there is no master data or nProgress is neither 1 nor 2;
            // nothing is stored then.
            if (record == nullptr) return true;
            // Read before SetLevel overwrites it, or the comparison below would find no
            // difference. Going from 4 to 5 shows the tip; staying at 5 just updates the
            // experience.
            const std::int32_t before = record->GetLevel();
            record->SetExp(msg.nCurExp);
            record->SetLevel(msg.nLevel);
            if (before != msg.nLevel) ShowTip(row);
        } else if (msg.nLiveType == eLiveSkill_Book) {
            role->SetBookExp(msg.nProgress, msg.nGetExp, msg.nCurExp, msg.nLevel);
        }
        return true;
    }
    ShowTip(GatherRefusalRow(msg.nResult));
    // Called for a refusal of any kind in range, books included, so the screen is given the kind
    // to decide by.
    if (CollectLogic* screen = Collect()) screen->AckCollectRefused(msg.nLiveType);
    return true;
}

// nLiveExp and nLiveLv are the new totals and replace the old ones; nGetExp is used for the gain
// tip alone. The record is written first, so the hunger check and the tips run with the new level
// in place. Without a record there are no tips either.
void LiveSkillNet::ApplyMakeGain(std::int32_t nLiveType, std::int32_t nGetExp, bool bLvUp, std::int32_t nLiveExp,
                                 std::int32_t nLiveLv) {
    const std::shared_ptr<CMainRole> role = worldnet::Role();
    MasterDataInfo* master = role ? Master(*role) : nullptr;
    CCollectDataInfo* record = master ? master->GetLiveSkillExData(nLiveType) : nullptr;
    if (record == nullptr) return;
    record->SetExp(nLiveExp);
    record->SetLevel(nLiveLv);
    ShowFormatted(MakeExpRow(nLiveType), nGetExp);
    if (!bLvUp) return;
    if (nLiveType == kCookKind) GameHeroMgr::Instance().CheckHungryBuff();
    ShowTip(MakeLevelUpRow(nLiveType));
}

// Learns nothing unless the id has both a making row marked m_bIsCaiPu and an item row, as the
// item decides the kind under which the role stores the recipe.
void LiveSkillNet::LearnRecipe(std::int32_t nRecipeID) {
    if (nRecipeID <= 0) return;
    const std::shared_ptr<CLiveSkillExTable>& makes = CLiveSkillExTable::Instance();
    const auto recipe = makes ? makes->GetLiveSkillExPair(nRecipeID) : nullptr;
    if (!recipe || !recipe->m_bIsCaiPu) return;
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    const auto item = items ? items->GetItemPair(nRecipeID) : nullptr;
    if (!item) return;
    std::int32_t kind = 0;
    // The first test that holds decides, so the order matters for an item that passes more than
    // one; an item that passes none leaves kind 0 and is not learned.
    if (item->IsDanFang()) kind = 17;       // eChildType_DanFang
    else if (item->IsTuZhi()) kind = 16;    // eChildType_TuZhi
    else if (item->IsCaiPu()) kind = 18;    // eChildType_CaiPu
    else if (item->IsJiuPu()) kind = 20;    // eChildType_JiuPu
    if (kind == 0) return;
    if (const std::shared_ptr<CMainRole> role = worldnet::Role()) role->AddLiveSkill(kind, nRecipeID, true, false);
}

// nResult tells whether the server took the request, bSucceed whether the making itself worked. A
// failed making is therefore an accepted reply: it plays the failure effect and gives the start
// button back, but brings no gain and no recipe.
bool LiveSkillNet::ProcessMsg(Msg_S_C_AckMakeLiveItem& msg) {
    worldnet::LockRelease release;
    if (!MakeKindInRange(msg.nLiveType, Msg_S_C_AckMakeLiveItem::kMsgType)) {
        // Can be called for an accepted reply too, since MakeRefusalRow gives 0 for code 0 and
        // ShowTip ignores it.
        ShowTip(MakeRefusalRow(msg.nResult, msg.nLiveType));
        return true;
    }
    if (msg.nResult != 0) {
        if (msg.nResult == kLevelCode) {
            ShowLevelRefusal(msg.nLiveType);
        } else {
            ShowTip(MakeRefusalRow(msg.nResult, msg.nLiveType));
        }
        // Done for refusals alone; after an accepted reply, even a failed making, the making data
        // is kept.
        LiveSkillExData::GetInstance().ClearAllMakeData();
    } else {
        LiveSkillExLogic* making = Making();
        if (msg.bSucceed) {
            ApplyMakeGain(msg.nLiveType, msg.nGetExp, msg.bLvUp, msg.nLiveExp, msg.nLiveLv);
            if (making != nullptr) {
                making->ShowLianDanSuccEff();
                making->ShowGetSuccItem(msg.nDropItemID);
            }
            // Kept outside the screen test, so the role learns the recipe even when the making
            // screen was not made.
            LearnRecipe(msg.nRecipeID);
        } else if (making != nullptr) {
            making->ShowLianDanFailEff();
        }
        if (making != nullptr) making->SetStartBtnVisable(true);
    }
    Refresh();
    return true;
}

bool LiveSkillNet::ProcessMsg(Msg_S_C_AckAllMakeLiveItem& msg) {
    worldnet::LockRelease release;
    if (!MakeKindInRange(msg.nLiveType, Msg_S_C_AckAllMakeLiveItem::kMsgType)) {
        // The level texts are chosen by kind, so with a bad kind code 13 can give no more than the
        // data-error row.
        if (msg.nResult != 0) ShowTip(msg.nResult == kLevelCode ? eEnumType_DataError_ReLogin : AllMakeRefusalRow(msg.nResult));
        return true;
    }
    // Has to come before the general refusal, because kAllMakeRows has no entry for code 13 and
    // would show the data-error text.
    if (msg.nResult == kLevelCode) {
        ShowLevelRefusal(msg.nLiveType);
        return true;
    }
    if (msg.nResult != 0) {
        ShowTip(AllMakeRefusalRow(msg.nResult));
        return true;
    }
    ApplyMakeGain(msg.nLiveType, msg.nGetExp, msg.bLvUp, msg.nLiveExp, msg.nLiveLv);
    if (LiveSkillExLogic* making = Making()) {
        making->ShowLianDanSuccEff();
        making->SetStartBtnVisable(true);
    }
    Refresh();
    return true;
}

// Codes 0 and 33 both store the fishing totals, but 0 alone also ends the attempt on the page. No
// lock is released, as ReqFishResult takes none.
bool LiveSkillNet::ProcessMsg(Msg_S_C_AckFishResult& msg) {
    if (msg.nResult == 0 || msg.nResult == 33) {
        const std::shared_ptr<CMainRole> role = worldnet::Role();
        if (CFishDataInfo* fish = role ? role->GetFishData() : nullptr) {
            // The old level, kept from before the update so that the tip appears on a real change
            // and not with each catch.
            const std::int32_t before = fish->GetLevel();
            fish->SetCount(msg.nFishCount);
            fish->SetExp(msg.nExp);
            fish->SetLevel(msg.nLevel);
            if (before != msg.nLevel) ShowTip(eEnumType_FishLevelUpSucc);
        }
        LiveSkillLogic* page = Page();
        if (msg.nResult == 0 && page != nullptr) {
            // The state must be set before AckFishResult, which relies on finding it at 4 or 5;
            // bFail true gives 5.
            page->SetCurFishState(msg.bFail ? kFishFail : kFishSucc);
            page->AckFishResult();
        }
    } else {
        ShowTip(FishRefusalRow(msg.nResult));
    }
    Refresh();
    return true;
}

bool LiveSkillNet::ProcessMsg(Msg_S_C_AckGrowStart& msg) {
    worldnet::LockRelease release;
    if (msg.nResult == 0) {
        // The plot is checked for an accepted sowing only, since a refusal uses nothing but its
        // code.
        if (!PlotInRange(msg.nGrowMapID, Msg_S_C_AckGrowStart::kMsgType)) return true;
        if (LiveSkillLogic* page = Page()) {
            page->AckGrowStart(msg.nGrowID, msg.nGrowMapID, msg.nStationID, msg.fPosX, msg.fPosY, msg.lStartTime,
                               msg.nEventID);
        }
    } else {
        ShowTip(GrowStartRefusalRow(msg.nResult));
    }
    return true;
}

bool LiveSkillNet::ProcessMsg(Msg_S_C_AckGrowHarvest& msg) {
    worldnet::LockRelease release;
    // Only accepted codes use the plot number; a refusal with a bad plot still reaches its tip at
    // the end.
    if ((msg.nResult == 0 || msg.nResult == 33) && !PlotInRange(msg.nGrowMapID, Msg_S_C_AckGrowHarvest::kMsgType)) {
        return true;
    }
    LiveSkillLogic* page = Page();
    // Clearing is recognised with code 0 alone: a reply with code 33 is treated as a harvest even
    // if bRemove is set.
    if (msg.nResult == 0 && msg.bRemove) {
        if (page != nullptr) page->AckRemoveGrow(msg.nGrowMapID);
    } else if (msg.nResult == 0 || msg.nResult == 33) {
        if (page != nullptr) page->AckGrowHarvest(msg.nGrowMapID, msg.nExp, msg.nLevel, msg.bLevelUp);
    } else {
        ShowTip(HarvestRefusalRow(msg.nResult));
    }
    return true;
}

bool LiveSkillNet::ProcessMsg(Msg_S_C_Ack_LiveSkillToolLevelUp& msg) {
    worldnet::LockRelease release;
    // Comes before the kind check, because the refusal text does not depend on the kind.
    if (msg.nResult != 0) {
        ShowTip(ToolRefusalRow(msg.nResult));
        return true;
    }
    if (!MakeKindInRange(msg.nLiveType, Msg_S_C_Ack_LiveSkillToolLevelUp::kMsgType)) return true;
    // Tool levels are stored by slot, not by making kind, so the kind is translated before
    // SetLiveSkillToolLv.
    const std::int32_t slot = LogicCommon::GetSkillToolType(msg.nLiveType);
    const std::shared_ptr<CMainRole> role = worldnet::Role();
    MasterDataInfo* master = role ? Master(*role) : nullptr;
    if (master == nullptr) return true;
    master->SetLiveSkillToolLv(slot, msg.nZaoTaiLv);
    // The new level is already stored, so these calls just redraw a panel that is on show; a
    // hidden screen is left alone.
    if (msg.nLiveType == kCarvingKind) {
        EquipLogic* equip = EquipLogic::GetInstance();
        if (equip != nullptr && equip->IsShow() && equip->IsDiaoZhuo()) equip->RefreshToolInfo();
    } else if (msg.nLiveType == kGrowLandKind) {
        LiveSkillLogic* page = Page();
        if (page != nullptr && page->IsShow() && page->IsGrow()) page->RefreshTuDiLvUpInfo();
    }
    Refresh();
    return true;
}

// Works on one plot without the request lock. A bad plot number can still show its refusal, but it
// reaches no plot on the page.
bool LiveSkillNet::ProcessMsg(Msg_S_C_Ack_GrowOpe& msg) {
    if (!PlotInRange(msg.nGrowMapID, Msg_S_C_Ack_GrowOpe::kMsgType)) {
        if (msg.nResult != 0) ShowTip(TendRefusalRow(msg.nResult));
        return true;
    }
    if (msg.nResult == 0) {
        LiveSkillLogic* page = Page();
        if (page != nullptr) page->AckGrowOpe(msg.nGrowMapID, msg.nEventID, msg.nState, msg.lTime, msg.nFeiCount);
        return true;
    }
    ShowTip(TendRefusalRow(msg.nResult));
    // A refused tending frees the plot on the page again.
    if (LiveSkillLogic* page = Page()) page->AckGrowOpeRefused(msg.nGrowMapID);
    return true;
}

// Brings one plot record up to the server's time, event and state, then makes the scene follow.
// The plot is found through the role's records rather than a range check, so an unknown number is
// logged and changes nothing.
bool LiveSkillNet::ProcessMsg(Msg_S_C_Ack_AckUpdateGrowInfo& msg) {
    const std::shared_ptr<CMainRole> role = worldnet::Role();
    if (!role) return true;
    MainRoleLiveSkillOps ops(*role);
    CGrowMapInfo* plot = ops.GetGrowMapInfo(msg.nGrowMapID);
    if (plot == nullptr) {
        DebugCustom::LogWarning("plot update of unknown plot " + stage::IntegerToString(msg.nGrowMapID));
        return true;
    }
    // Both old values are taken before the setters run; the model, effect and tip decisions below
    // all compare against them.
    const std::int32_t oldState = plot->GetState();
    const std::int32_t oldEvent = plot->GetEventID();
    plot->SetTime(msg.lTime);
    plot->SetEventID(msg.nEventID);
    plot->SetState(msg.nState);
    const std::shared_ptr<CGrowTable>& grows = CGrowTable::Instance();
    const auto row = grows ? grows->GetGrowPair(plot->GetGrowID()) : nullptr;
    // Without a table row the record keeps its new values, but crop, effect, tips and page are
    // left as they were.
    if (!row) return true;
    const stage::Vector2 pos = plot->GetPos();
    // The crop is re-created before the event's effect is shown, so the
    // effect stands on the crop that stays.
    if (row->GetModelIDByState(oldState) != row->GetModelIDByState(msg.nState)) {
        const std::uint64_t uId = CTervaloCommon::CreateOnlyID(
            tEntity_Class_Grow, false, static_cast<std::uint64_t>(static_cast<std::uint32_t>(msg.nGrowMapID)));
        GameGrowMgr::GetInstance().RemoveGrow(uId);
        LiveSkillLogic::CreateGrow(msg.nGrowMapID, row->m_nID, msg.nState, pos.x, pos.y);
    }
    const std::int32_t newEvent = plot->GetEventID();
    // An effect needs a new event from 1 to 5 while the state is at most 5. In state 3, event 0 to
    // 2 shows it, 2 to 2 does not; in state 6 no event does.
    if (msg.nState <= 5 && newEvent != oldEvent && newEvent >= 1 && newEvent <= 5) {
        ops.ShowEventEff(static_cast<std::uint64_t>(static_cast<std::uint32_t>(msg.nGrowMapID)), newEvent);
    }
    // Tested on the change, so repeated updates in state 6 or 7 do not repeat the tip.
    if (msg.nState != oldState) {
        // The plot's place is the server's: held inside int32 for the tip.
        const std::int32_t x = outside::ToInt32(pos.x, "grow plot x");
        const std::int32_t y = outside::ToInt32(pos.y, "grow plot y");
        if (msg.nState == 6) ShowFormatted(eEnumType_NeedShouHuo, x, y);
        else if (msg.nState == 7) ShowFormatted(eEnumType_NeedClear, x, y);
    }
    LiveSkillLogic* page = Page();
    // Drawn last, when record and crop are both up to date.
    if (page != nullptr && page->IsShow()) page->RefreshGrow();
    return true;
}
