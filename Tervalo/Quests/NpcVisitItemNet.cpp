/*
 * Sends the visitor screens' requests and applies the replies that the message router hands to
 * Instance after Install. Each handler first creates a guard that frees the shared request lock,
 * then deals with a refusal, and only then touches game state. Give and list replies go into the
 * master role's records and ask UIUpdate for a redraw, while reward and quality replies are passed
 * on to their screens. The handlers report the message as handled even when it is refused or
 * dropped.
 */
#include "Tervalo/Quests/NpcVisitItemNet.h"

#include <memory>
#include <string>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqOpeNpcVisit.h"
#include "Tervalo/Messages/Msg_C_S_ReqVisitItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqVisitItemReward.h"
#include "Tervalo/Messages/Msg_S_C_Ack_NpcVisitItemData.h"
#include "Tervalo/Messages/Msg_S_C_Ack_NpcVisitQuality.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VisitItemByIndex.h"
#include "Tervalo/Messages/Msg_S_C_Ack_VisitItemReward.h"
#include "Tervalo/Messages/Routes/NpcVisitItemNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/Quests/NpcVisitItemLogic.h"
#include "Tervalo/Quests/NpcVisitLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Releases the shared request lock when a reply handler ends, on every path.
struct VisitLockRelease {
    ~VisitLockRelease() { LogicCommonNet::IsLock(false); }
};

void VisitTip(int nText) {
    const std::string text = LogicCommon::TableString(nText);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

// The refusal tips of a give (2321) or a reward (2323); 3 differs between them.
void VisitRefusal(std::int32_t nResult, int nTextOf3) {
    // Codes not listed here, unknown ones included, show no tip.
    switch (nResult) {
        case 3: VisitTip(nTextOf3); break;
        case 12: VisitTip(eEnumType_NoVisitByCookLv); break;
        case 13: VisitTip(eEnumType_NoLevel); break;
        case 33: VisitTip(eEnumType_NoOpenFunction); break;
        default: break;
    }
}

}  // namespace

NpcVisitItemNet& NpcVisitItemNet::Instance() {
    // The router is given a reference to this object, which a function-local static keeps valid
    // until the program ends.
    static NpcVisitItemNet instance;
    return instance;
}

void NpcVisitItemNet::Install() { NpcVisitItemNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

void NpcVisitItemNet::Uninstall() { NpcVisitItemNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers()); }

void NpcVisitItemNet::ReqVisitItem(std::int32_t nIndex, std::int64_t lOnlyID) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqVisitItem>();
    // When no request object is given, the call ends without sending and without telling the
    // caller.
    if (!msg) return;
    msg->nIndex = nIndex;
    msg->lOnlyID = lOnlyID;
    worldnet::Send(std::move(msg));
}

void NpcVisitItemNet::ReqVisitItemReward(std::int32_t nActCount) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqVisitItemReward>();
    if (!msg) return;
    msg->nActCount = nActCount;
    worldnet::Send(std::move(msg));
}

void NpcVisitItemNet::ReqOpeNpcVisit(const std::vector<std::int64_t>& lstQualityItem) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqOpeNpcVisit>();
    if (!msg) return;
    // The list goes out as it was passed in; no entry is checked or filtered here.
    msg->lstQualityItem = lstQualityItem;
    worldnet::Send(std::move(msg));
}

bool NpcVisitItemNet::ProcessMsg(Msg_S_C_Ack_VisitItemByIndex& msg) {
    // The guard needs a name: an unnamed temporary would release the lock at the end of this
    // statement instead of at the end of the handler.
    VisitLockRelease release;
    if (msg.m_nResult != 0) {
        VisitRefusal(msg.m_nResult, eEnumType_NoCanActive);
        return true;
    }
    // The index comes from the network and must be 0 to 11 before it reaches the role; 12 is
    // logged and dropped.
    if (msg.m_nIndex < 0 || msg.m_nIndex >= kVisitItems) {
        DebugCustom::LogError("visit item index out of range: " + std::to_string(msg.m_nIndex));
        return true;
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return true;
    // A reply without a record passes null for that slot. The role is updated before the redraw is
    // requested, since the screen draws from the role.
    role->SetVisitItemByIndex(msg.m_nIndex, msg.m_visitData ? &*msg.m_visitData : nullptr);
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

bool NpcVisitItemNet::ProcessMsg(Msg_S_C_Ack_NpcVisitItemData& msg) {
    VisitLockRelease release;
    // Unlike a refused give, a refused list shows no tip.
    if (msg.m_nResult != 0) return true;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || !msg.m_visitItemData) return true;
    const auto& records = *msg.m_visitItemData;
    if (records.size() > static_cast<std::size_t>(kVisitItems))
        DebugCustom::LogWarning("visit item list of " + std::to_string(records.size()) + " records; the first " +
                                std::to_string(kVisitItems) + " are kept");
    // Slots are filled by position. Of 14 records the last two are dropped; with 5 records, slots
    // 5 to 11 are not touched, while an empty entry passes null for its own slot.
    for (std::size_t i = 0; i < records.size() && i < static_cast<std::size_t>(kVisitItems); ++i)
        role->SetVisitItemByIndex(static_cast<std::int32_t>(i), records[i] ? &*records[i] : nullptr);
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

bool NpcVisitItemNet::ProcessMsg(Msg_S_C_Ack_VisitItemReward& msg) {
    VisitLockRelease release;
    if (msg.m_nResult == 0) {
        NpcVisitItemLogic::AckVisitItemReward();
    } else {
        // Code 3 becomes the NoCanReward tip here, where a refused give shows NoCanActive.
        VisitRefusal(msg.m_nResult, eEnumType_NoCanReward);
    }
    return true;
}

bool NpcVisitItemNet::ProcessMsg(Msg_S_C_Ack_NpcVisitQuality& msg) {
    VisitLockRelease release;
    if (msg.m_nResult == 0) {
        NpcVisitLogic::AckNpcVisitQuality(msg.m_lVisitTime);
    } else if (msg.m_nResult == 33) {
        VisitTip(eEnumType_NoOpenFunction);
    }
    return true;
}
