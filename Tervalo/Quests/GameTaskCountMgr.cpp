#include "Tervalo/Quests/GameTaskCountMgr.h"

#include <string>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/UI/BullLogic.h"
#include "Utilites/Logging/DebugCustom.h"

void GameTaskCountMgr::Install() {
    BullLogic::Counts() = {
        .get = [](std::int32_t nType) { return GetInstance().GetTaskCount(nType); },
        .setLocal = [](std::int32_t nType, std::int32_t nCount) { GetInstance().SetTaskCount(nType, nCount, false); },
    };
}

OtherDataInfo* GameTaskCountMgr::Other() {
    std::shared_ptr<CMainRole> role = m_pMaster.lock();
    if (!role) {
        role = GamePlayerMgr::GetInstance().GetMaster();
        m_pMaster = role;
    }
    return role ? role->GetCharInfo().m_otherinfo : nullptr;
}

std::int32_t* GameTaskCountMgr::Counter(std::int32_t nTaskID) {
    if (static_cast<std::uint32_t>(nTaskID) >= static_cast<std::uint32_t>(kCount)) {
        DebugCustom::LogError("nTaskID out range,id = " + std::to_string(nTaskID));
        return nullptr;
    }
    OtherDataInfo* other = Other();
    return other ? &other->m_Data_TaskCnt[static_cast<std::size_t>(nTaskID)] : nullptr;
}

std::int32_t GameTaskCountMgr::GetTaskCount(std::int32_t nTaskID) {
    const std::int32_t* counter = Counter(nTaskID);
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
