/*
 * Sends the quest and task requests and applies the server's replies to the role's data, the NPCs
 * and the screens. Requests go through Queue, which creates, fills and sends a message;
 * ReqDoneTask alone takes the request lock, and ReqCheckQuest is dropped while it is held. Install
 * connects the ProcessMsg overloads to the router. Apart from two that leave the lock alone, they
 * release it first, and they check the result or the data before changing anything. Each of them
 * returns true, even when it refuses the content of its message.
 */
#include "Tervalo/Quests/TaskPoolNet.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>
#include <string>

#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MSG_S_C_AckAddQuest.h"
#include "Tervalo/Messages/MSG_S_C_AckAddTaskMonster.h"
#include "Tervalo/Messages/MSG_S_C_AckCheckQuest.h"
#include "Tervalo/Messages/MSG_S_C_AckCreateTaskMonster.h"
#include "Tervalo/Messages/MSG_S_C_AckDeleteQuest.h"
#include "Tervalo/Messages/MSG_S_C_AckDoneTask.h"
#include "Tervalo/Messages/MSG_S_C_AckFinishQuest.h"
#include "Tervalo/Messages/MSG_S_C_AckMapPointNpcShow.h"
#include "Tervalo/Messages/MSG_S_C_AckSetRequire.h"
#include "Tervalo/Messages/MSG_S_C_AckShowGuideArrow.h"
#include "Tervalo/Messages/MSG_S_C_AckShowTalkOrTips.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddQuest.h"
#include "Tervalo/Messages/Msg_C_S_ReqAreaCollider.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeQuest.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckQuest.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckRequire.h"
#include "Tervalo/Messages/Msg_C_S_ReqDoneTask.h"
#include "Tervalo/Messages/Msg_C_S_ReqGiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqQuestProcess.h"
#include "Tervalo/Messages/Msg_S_C_AckAreaCollider.h"
#include "Tervalo/Messages/Msg_S_C_AckTaskPool.h"
#include "Tervalo/Messages/Msg_S_C_SendChangeState.h"
#include "Tervalo/Messages/Routes/TaskPoolNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/PlayerData/CTaskMonster.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Stage/runtime/Utf8.h"
#include "Tervalo/Records/CompressedBlock.h"
#include "Tervalo/Records/S_MapPointNpcShowInfo.h"
#include "Tervalo/Records/S_QuestInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// These numbers are compared with fields of the server's messages, so they can change only
// together with the server.
constexpr std::int32_t kResultNoMeetCond = 3;
constexpr std::int32_t kResultRewardEnd = 4;
constexpr std::int32_t kReqTypeArea = 1;

void ShowTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

void Dirty() { UIUpdate::Instance().NeedUpdateUI(true); }

// Replies call this before any test, so that an early return on bad data cannot leave the lock
// held and block the next locked request.
void Unlock() { LogicCommonNet::IsLock(false); }

// A compressed record of the server: unpacked to its stated length and read
// as UTF-8 JSON, the same bytes giving the same text on every machine. Text
// that is not valid UTF-8 is refused whole rather than read with
// replacement characters, so that a damaged record changes nothing.
template <class R>
std::optional<R> ReadServerRecord(const SCompressData& data, const char* what, const char* reply) {
    const std::optional<std::vector<std::uint8_t>> bytes =
        CompressedBlock::GetServerUnCompress(std::span<const std::uint8_t>(data.m_nDataInfo), data.nDataLength);
    // Stays empty when the unpacking fails, the bytes are not UTF-8 or the JSON does not parse
    // into R. The UTF-8 case logs its own cause and then the general line below as well.
    std::optional<R> record;
    if (bytes && stage::IsValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) {
        record = CompressedBlock::ParseRecord<R>(*bytes, what);
    } else if (bytes) {
        DebugCustom::LogError(std::string(reply) + ": the " + what + " text is not valid UTF-8");
    }
    if (!record) DebugCustom::LogError(std::string(reply) + " dropped: nothing is changed");
    return record;
}

std::shared_ptr<const CQuestPair> QuestRow(std::int32_t nID) {
    const std::shared_ptr<CQuestTable>& table = CQuestTable::Instance();
    return table ? table->GetQuestPair(nID) : nullptr;
}

}  // namespace

// Created on first use and kept until the program ends, so the reference Install gives to the
// routes stays valid.
TaskPoolNet& TaskPoolNet::Instance() {
    static TaskPoolNet instance;
    return instance;
}

void TaskPoolNet::Install() { TaskPoolNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

void TaskPoolNet::Uninstall() { TaskPoolNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers()); }

// ---- requests

namespace {

// A request filled by `fill` and queued; with bLock only while the request
// lock is free, taking it once the request exists. True when it was queued.
template <class M, class Fill>
bool Queue(Fill fill, bool bLock = false) {
    auto msg = bLock ? worldnet::LockedRequest<M>() : worldnet::NewRequest<M>();
    // A second press of the reward button before the answer finds the lock taken, gets no message
    // and ends here with false.
    if (!msg) return false;
    // Runs inside this call, before Send takes the message over, which is why the callers' lambdas
    // may capture their arguments by reference.
    fill(*msg);
    worldnet::Send(std::move(msg));
    return true;
}

}  // namespace

// False means that nothing was sent, for example because an earlier locked request still waits for
// its answer.
bool TaskPoolNet::ReqDoneTask(std::int32_t nTaskIndex) {
    return Queue<Msg_C_S_ReqDoneTask>([&](Msg_C_S_ReqDoneTask& msg) { msg.m_nTaskIndex = nTaskIndex; }, true);
}

void TaskPoolNet::ReqCheckQuest(std::int32_t nType, std::int32_t nTargetID, std::int32_t nCount,
                                const stage::Vector3& vecPos, bool bCheckRequire, bool bCheckAch) {
    // This request yields to the lock without taking it. While the lock is held the check is
    // dropped, not postponed, and the caller is not told.
    if (LogicCommonNet::IsLock()) return;
    Queue<Msg_C_S_ReqCheckQuest>([&](Msg_C_S_ReqCheckQuest& msg) {
        msg.m_nReqType = nType;
        msg.m_nTargetID = nTargetID;
        msg.m_nCount = nCount;
        msg.m_fPosX = vecPos.x;
        // The message carries a flat position: x and z of the world, without the height y. The
        // point (12, 5, 30) is sent as 12 and 30.
        msg.m_fPosY = vecPos.z;
        msg.m_bCheckRequire = bCheckRequire;
        msg.m_bCheckAchieve = bCheckAch;
    });
}

void TaskPoolNet::ReqCheckRequire(std::int32_t nType, std::int32_t nTargetID, std::int32_t nCount,
                                  const stage::Vector3& vecPos) {
    // Unlike ReqCheckQuest, this one goes out even while the lock is held.
    Queue<Msg_C_S_ReqCheckRequire>([&](Msg_C_S_ReqCheckRequire& msg) {
        msg.m_nReqType = nType;
        msg.m_nTargetID = nTargetID;
        msg.m_nCount = nCount;
        msg.m_fPosX = vecPos.x;
        msg.m_fPosY = vecPos.z;
    });
}

void TaskPoolNet::ReqChangeQuest(std::int32_t nQuestID) {
    Queue<Msg_C_S_ReqChangeQuest>([&](Msg_C_S_ReqChangeQuest& msg) { msg.m_nQuestID = nQuestID; });
}

void TaskPoolNet::ReqGiveItem(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount, bool bExchange) {
    Queue<Msg_C_S_ReqGiveItem>([&](Msg_C_S_ReqGiveItem& msg) {
        msg.m_nNpcID = nNpcID;
        msg.m_nItemID = nItemID;
        msg.m_nCount = nCount;
        msg.m_bExchange = bExchange;
    });
}

void TaskPoolNet::ReqQuestProcess(std::int32_t nID) {
    Queue<Msg_C_S_ReqQuestProcess>([&](Msg_C_S_ReqQuestProcess& msg) { msg.m_nID = nID; });
}

void TaskPoolNet::ReqAddQuest(std::int32_t nID) {
    Queue<Msg_C_S_ReqAddQuest>([&](Msg_C_S_ReqAddQuest& msg) { msg.m_nID = nID; });
}

void TaskPoolNet::ReqAreaCollider(std::int32_t nAreaEventID, std::int32_t nTriggerType) {
    Queue<Msg_C_S_ReqAreaCollider>([&](Msg_C_S_ReqAreaCollider& msg) {
        msg.nAreaEventID = nAreaEventID;
        msg.nTriggerType = nTriggerType;
    });
}

// ---- replies

bool TaskPoolNet::ProcessMsg(MSG_S_C_AckDoneTask& msg) {
    Unlock();
    switch (msg.m_nResult) {
        case 0:
            // Without a main role there is no data to update, and the reply is dropped without a
            // log line.
            if (!GamePlayerMgr::GetInstance().GetMaster()) break;
            if (!msg.m_taskinfo) {
                DebugCustom::LogError("AckDoneTask: no task record for slot " + std::to_string(msg.m_nTaskIndex));
                break;
            }
            // The record is written only to an index for which the manager already gives a task;
            // any other index is ignored.
            if (GameTaskMgr::GetInstance().GetTask(msg.m_nTaskIndex) == nullptr) break;
            GameTaskMgr::GetInstance().SetServerTaskByIndex(*msg.m_taskinfo, msg.m_nTaskIndex);
            // Comes after the slot is written, so that the redraw it asks for reads the new
            // record.
            Dirty();
            break;
        case kResultNoMeetCond: ShowTip(LogicCommon::TableString(eEnumType_NoMeetCond)); break;
        case kResultRewardEnd: ShowTip(LogicCommon::TableString(eEnumType_GetRewardEnd)); break;
        // Codes other than 0, 3 and 4 end here, so a result of 1 or 2 shows the re-login text.
        default: ShowTip(LogicCommon::TableString(eEnumType_DataError_ReLogin)); break;
    }
    return true;
}

bool TaskPoolNet::ProcessMsg(Msg_S_C_AckTaskPool& msg) {
    Unlock();
    // The slot is updated as after a successful AckDoneTask, but this message has no result code
    // to test.
    if (!GamePlayerMgr::GetInstance().GetMaster()) return true;
    if (!msg.sTaskInfo) {
        DebugCustom::LogError("AckTaskPool: no task record for slot " + std::to_string(msg.nTaskIndex));
        return true;
    }
    if (GameTaskMgr::GetInstance().GetTask(msg.nTaskIndex) == nullptr) return true;
    GameTaskMgr::GetInstance().SetServerTaskByIndex(*msg.sTaskInfo, msg.nTaskIndex);
    Dirty();
    return true;
}

bool TaskPoolNet::ProcessMsg(MSG_S_C_AckCheckQuest& msg) {
    Unlock();
    // Only a successful area check that names a quest with a table row goes on to the guide. For
    // the other request types the reply does no more than free the lock.
    if (msg.m_nResult == 0 && msg.m_nReqType == kReqTypeArea && QuestRow(msg.m_nQuestID)) {
        Dirty();
        GuideData::GetInstance().CheckGuide(eGuide_GuideType::eGuideType_GameMain);
    }
    return true;
}

// Stores one quest record in the role's data. True means that it was stored and the screens were
// marked, which lets a caller tie further updates to it.
bool TaskPoolNet::TakeQuest(const S_QuestInfo& info) {
    // Held in a local until the end, because other points into the role's data.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    if (other == nullptr) return false;
    const std::shared_ptr<CQuestTable>& table = CQuestTable::Instance();
    // Tested before AddQuest, so that the role does not get a record of a quest the table cannot
    // describe.
    if (!table || !table->GetQuestByQuestID(info.nQuestID)) {
        DebugCustom::LogError("a quest record of quest " + std::to_string(info.nQuestID) +
                              ", which the quest table lacks; the quests are left as they are");
        return false;
    }
    other->AddQuest(info.nQuestID, info.dicQuestReq, info.lStartTime, true);
    // What the role's record of the quest now holds.
    std::string progress;
    // Read back from the role and not from info, so that the log shows what AddQuest made of the
    // record.
    if (const std::shared_ptr<CQuestInfo>* held = other->m_dicQuest.Find(info.nQuestID); held && *held) {
        for (const auto& [reqId, value] : (*held)->m_dicReq) {
            progress += ", requirement " + std::to_string(reqId) + " at " + std::to_string(value);
        }
    }
    DebugCustom::Log("TaskPoolNet: the record of quest " + std::to_string(info.nQuestID) + " from the server" + progress);
    Dirty();
    return true;
}

bool TaskPoolNet::TakeQuest(const SCompressData& data, const char* reply) {
    const std::optional<S_QuestInfo> info = ReadServerRecord<S_QuestInfo>(data, "S_QuestInfo", reply);
    // The test of info comes first, so a refused record is never dereferenced; ReadServerRecord
    // has logged it by then.
    return info && TakeQuest(*info);
}

bool TaskPoolNet::ProcessMsg(MSG_S_C_AckAddQuest& msg) {
    Unlock();
    // The NPCs are updated only when the quest was really stored; a refused record gives them
    // nothing new.
    if (TakeQuest(msg.sData, "AckAddQuest")) GameNpcMgr::GetInstance().UpdateNpcQuest();
    return true;
}

bool TaskPoolNet::ProcessMsg(MSG_S_C_AckSetRequire& msg) {
    Unlock();
    // The result is not needed, since TakeQuest marks the screens itself when it stores the
    // record.
    TakeQuest(msg.sData, "AckSetRequire");
    return true;
}

bool TaskPoolNet::ProcessMsg(MSG_S_C_AckFinishQuest& msg) {
    Unlock();
    if (msg.m_nResult != 0) return true;
    // Nothing but the result is read from the message; the guide, the NPCs and the screens are
    // brought up to date from what the client already holds.
    GameQuestMgr::GuideReCheck();
    GameNpcMgr::GetInstance().UpdateNpcQuest();
    Dirty();
    return true;
}

bool TaskPoolNet::ProcessMsg(MSG_S_C_AckShowGuideArrow& /*msg*/) {
    // The message serves only as an answer that frees the lock; its content is not read.
    Unlock();
    return true;
}

bool TaskPoolNet::ProcessMsg(MSG_S_C_AckAddTaskMonster& msg) {
    Unlock();
    // One test covers a map id below 1 and a missing monster. The log line names the map in both
    // cases and adds the second cause only when it applies.
    if (msg.m_nMapID <= 0 || !msg.pInfo) {
        DebugCustom::LogError("AckAddTaskMonster: map " + std::to_string(msg.m_nMapID) +
                              (msg.pInfo ? "" : " without a monster") + "; nothing is added");
        return true;
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
    if (master == nullptr) return true;
    // Lives on the stack, so the pointer given to AddTaskMonster is good only until this method
    // returns and must not be stored.
    CTaskMonster monster;
    monster.SetServerData(&*msg.pInfo);
    master->AddTaskMonster(msg.m_nMapID, &monster);
    return true;
}

bool TaskPoolNet::ProcessMsg(MSG_S_C_AckCreateTaskMonster& msg) {
    Unlock();
    if (msg.m_nResult != 0) return true;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Uses the station the role is at when the reply arrives, which need not be the one it was at
    // when the request went out.
    if (role) GameMonsterMgr::GetInstance().CreateTaskMonster(role->GetCurStationID());
    return true;
}

bool TaskPoolNet::ProcessMsg(MSG_S_C_AckMapPointNpcShow& msg) {
    Unlock();
    const std::optional<S_MapPointNpcShowInfo> info =
        ReadServerRecord<S_MapPointNpcShowInfo>(msg.sData, "S_MapPointNpcShowInfo", "AckMapPointNpcShow");
    if (!info) return true;
    stage::OrderedMap<std::int32_t, bool> shown;
    // The record holds numbers: 0 hides the NPC at the point, any other value shows it.
    for (const auto& [point, flag] : info->dicNpcShow) shown.Set(point, flag != 0);
    // An empty record ends here, so neither the role nor the NPC manager is touched.
    if (shown.Empty()) return true;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        MasterDataInfo* master = role->GetCharInfo().m_masterinfo;
        for (const auto& [point, bShow] : shown) {
            // Points below 1 are kept out of the role's data. A role without master data still
            // gets its enter-build entries changed below.
            if (point < 1) continue;
            if (master != nullptr) master->SetTaskNpc(point, bShow);
            if (bShow) role->AddEnterBuildInfo(point);
            else role->DelEnterBuildInfo(point);
        }
    }
    // Runs after the role's data is set, and also when there is no role; it gets the whole map of
    // points.
    GameNpcMgr::GetInstance().UpdateMapPointNpcShow(shown);
    return true;
}

bool TaskPoolNet::ProcessMsg(MSG_S_C_AckShowTalkOrTips& msg) {
    Unlock();
    // Cleared before the id is tested, so that a reply without a quest also resets the flag.
    GameQuestMgr::GetInstance().IsSendMsg(false);
    // An id below 1 means there is nothing to show and is no error, while a positive id without a
    // row is logged.
    if (msg.m_nID < 1) return true;
    const std::shared_ptr<const CQuestPair> row = QuestRow(msg.m_nID);
    if (!row) {
        DebugCustom::LogError("AckShowTalkOrTips: no quest row " + std::to_string(msg.m_nID));
        return true;
    }
    GameNpcMgr& npcs = GameNpcMgr::GetInstance();
    // Without auto talk the talk opens and no tip is shown. With it the tip is shown, and the talk
    // opens as well only for a row with m_bSpecialRequire set.
    if (!msg.m_bAutoTalk) {
        npcs.ShowTalk(row->m_nTalk, row);
        return true;
    }
    if (row->m_bSpecialRequire) npcs.ShowTalk(row->m_nTalk, row);
    ShowTip(row->m_strTipsInfo);
    return true;
}

bool TaskPoolNet::ProcessMsg(MSG_S_C_AckDeleteQuest& msg) {
    Unlock();
    if (msg.m_nID < 1) return true;
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    // A quest without an active record is only logged; the main screen and the NPCs stay as they
    // are.
    if (quests.GetQuestInfoByID(msg.m_nID) == nullptr) {
        DebugCustom::LogError("AckDeleteQuest: quest " + std::to_string(msg.m_nID) + " has no active record");
        return true;
    }
    quests.DeleteQuest(msg.m_nID);
    // Follows the deletion, so that the main screen and then the NPCs are refreshed without the
    // quest. The main screen may not exist, hence the test.
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->RefreshQuest(false);
    GameNpcMgr::GetInstance().UpdateNpcQuest();
    return true;
}

// Accepted and ignored. The lock is left alone, as ReqAreaCollider does not take it.
bool TaskPoolNet::ProcessMsg(Msg_S_C_AckAreaCollider& /*msg*/) { return true; }

bool TaskPoolNet::ProcessMsg(Msg_S_C_SendChangeState& msg) {
    // The lock is not released here, so a reward request that still waits for its answer keeps it.
    if (msg.m_nResult == 0) GameNpcMgr::GetInstance().UpdateNpcQuest();
    return true;
}
