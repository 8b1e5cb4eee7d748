/*
 * Sends an achievement claim and handles its reply. Install enters the one instance in the
 * router's table; ProcessMsg hands a reply to AckDoneAchievement, which asks for a redraw or shows
 * a tip.
 */
#include "Tervalo/Quests/AchievementNet.h"

#include <string>

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/MSG_S_C_AckDoneAchieve.h"
#include "Tervalo/Messages/Msg_C_S_ReqDoneAchieve.h"
#include "Tervalo/Messages/Routes/AchievementNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/UI/UIUpdate.h"

AchievementNet& AchievementNet::Instance() {
    static AchievementNet instance;
    return instance;
}

void AchievementNet::Install() { AchievementNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

void AchievementNet::Uninstall() { AchievementNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers()); }

bool AchievementNet::ReqDoneAchievement(std::int32_t nAchiID) {
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqDoneAchieve>();
    // Without a message the claim is dropped, not queued; false is the caller's only sign of it.
    if (!msg) return false;
    msg->m_nAchiID = nAchiID;
    worldnet::Send(std::move(msg));
    return true;
}

bool AchievementNet::ProcessMsg(MSG_S_C_AckDoneAchieve& msg) {
    AckDoneAchievement(&msg);
    return true;
}

// Codes 1, 2 and 3 share one text. Code 0 is success and is handled before this call; a code
// without a case, such as 5, gets the default text.
int AchievementNet::ResultText(std::int32_t nResult) {
    switch (nResult) {
        case 1:
        case 2:
        case 3: return eEnumType_NoMeetCond;
        case 8: return eEnumType_HasGeted;
        case 16: return eEnumType_PackIsFull;
        default: return eEnumType_DataError_ReLogin;
    }
}

void AchievementNet::AckDoneAchievement(const MSG_S_C_AckDoneAchieve* msg) {
    // Released first, so no later step can leave it held.
    LogicCommonNet::IsLock(false);
    if (msg == nullptr) return;
    if (msg->m_nResult == 0) {
        UIUpdate::Instance().NeedUpdateUI(true);
        return;
    }
    const std::string text = LogicCommon::TableString(ResultText(msg->m_nResult));
    // An empty text shows no tip at all.
    if (!text.empty()) LogicCommon::ShowTips(text);
}
