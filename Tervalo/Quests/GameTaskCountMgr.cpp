/*
 * Keeps a player's numbered task counters by reading and writing them in place inside the main
 * role's other-data block, so the manager itself stores nothing but a weak link to that role.
 * Reads and writes by index go through one lookup that checks the index and then finds the block,
 * while the full reset takes the block directly. Two server replies also arrive here: one clears
 * the day's counts, the other carries a single value that is passed on to a timer, a counter or a
 * quest state.
 */
#include "Tervalo/Quests/GameTaskCountMgr.h"

#include <string>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MSG_S_C_AckSetResetTaskCount.h"
#include "Tervalo/Messages/Msg_S_C_AckQuest.h"
#include "Tervalo/Messages/Routes/GameTaskCountMgrRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/BullLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Logging/DebugCustom.h"

void GameTaskCountMgr::Install() {
    BullLogic::TaskCounts& counts = BullLogic::Counts();
    // The instance is looked up on each call instead of being captured, so the bulletin's hooks
    // still work after the manager has been made again.
    counts.get = [](std::int32_t nType) { return GetInstance().GetTaskCount(nType); };
    counts.setLocal = [](std::int32_t nType, std::int32_t nCount) { GetInstance().SetTaskCount(nType, nCount, false); };
}

OtherDataInfo* GameTaskCountMgr::Other() {
    std::shared_ptr<CMainRole> role = m_pMaster.lock();
    if (!role) {
        role = GamePlayerMgr::GetInstance().GetMaster();
        // A null role leaves the cache empty, so the next call asks again.
        m_pMaster = role;
    }
    // The local shared pointer ends here, so the returned block is not kept alive by it: use it at
    // once and do not store it.
    return role ? role->GetCharInfo().m_otherinfo : nullptr;
}

std::int32_t* GameTaskCountMgr::Counter(std::int32_t nTaskID) {
    // The cast lets one comparison cover both ends: -1 becomes 4294967295 and fails like 1200,
    // while 1199 passes. It comes before the role lookup, so a bad index is logged even without a
    // role.
    if (static_cast<std::uint32_t>(nTaskID) >= static_cast<std::uint32_t>(kCount)) {
        DebugCustom::LogError("nTaskID out range,id = " + std::to_string(nTaskID));
        return nullptr;
    }
    OtherDataInfo* other = Other();
    return other ? &other->m_Data_TaskCnt[static_cast<std::size_t>(nTaskID)] : nullptr;
}

std::int32_t GameTaskCountMgr::GetTaskCount(std::int32_t nTaskID) {
    const std::int32_t* counter = Counter(nTaskID);
    // A 0 may mean an unused counter, a bad index or no main role; callers cannot tell which.
    return counter ? *counter : 0;
}

void GameTaskCountMgr::SetTaskCount(std::int32_t nTaskID, std::int32_t nValue, bool /*bSend*/) {
    if (std::int32_t* counter = Counter(nTaskID)) *counter = nValue;
}

void GameTaskCountMgr::SetTask_Server(std::int32_t nTaskID, std::int32_t nValue) {
    if (std::int32_t* counter = Counter(nTaskID)) *counter = nValue;
}

bool GameTaskCountMgr::ClearCount(std::int32_t nTaskID) {
    std::int32_t* counter = Counter(nTaskID);
    if (counter == nullptr) return false;
    *counter = 0;
    return true;
}

void GameTaskCountMgr::Reset() {
    if (OtherDataInfo* other = Other()) other->m_Data_TaskCnt.fill(0);
}

// ---- the server's replies

namespace {

constexpr std::int32_t eRT_OnlineToday = 39;

// The routing table holds its owner by reference, and the manager is made
// again after a test's reset, so the table holds this forwarder.
struct CountReplies {
    bool AckSetResetTaskCount(MSG_S_C_AckSetResetTaskCount& msg) { return GameTaskCountMgr::AckSetResetTaskCount(msg); }
    bool AckQuest(Msg_S_C_AckQuest& msg) { return GameTaskCountMgr::AckQuest(msg); }
};

}  // namespace

void GameTaskCountMgr::InstallReplies() {
    // Static because the table keeps a reference to it after this call returns.
    static CountReplies replies;
    GameTaskCountMgrRoutes::Register(JasonMsgRouter::Instance().Handlers(), replies);
}

bool GameTaskCountMgr::AckSetResetTaskCount(MSG_S_C_AckSetResetTaskCount& /*msg*/) {
    // Must precede the advert count's copy below, which would otherwise pick up yesterday's value.
    GetInstance().Reset();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role) role->SetTime(eRT_OnlineToday, 0, false);
    if (SystemSettingLogic* settings = SystemSettingLogic::GetInstance()) {
        // The counter of the role's other-data block, as the task counters keep it.
        const OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
        if (settings->AdsInfoData)
            settings->AdsInfoData->CurByteDancePlayedCount = other ? other->m_Data_TaskCnt[eResetTaskID_View_TouTiao] : 0;
    }
    if (role) role->ResetNpcShop();
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

bool GameTaskCountMgr::AckQuest(Msg_S_C_AckQuest& msg) {
    // Quest and counter values are 32-bit: the low half of the server's value.
    const auto nLow = static_cast<std::int32_t>(static_cast<std::uint32_t>(msg.lValue & 0xFFFFFFFFLL));
    // The kind decides what nTaskID indexes: a timer, a counter or a quest. For the last two,
    // 4294967295 arrives as -1, the done mark of a quest.
    switch (msg.stType) {
        case LogicCommonNet::eQT_time:
            if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster())
                role->SetTime_Server(msg.nTaskID, msg.lValue);
            break;
        case LogicCommonNet::eQT_task:
            GetInstance().SetTask_Server(msg.nTaskID, nLow);
            break;
        case LogicCommonNet::eQT_quest:
            GameQuestMgr::GetInstance().SetQuest_Server(msg.nTaskID, nLow);
            break;
        default:
            break;
    }
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}
