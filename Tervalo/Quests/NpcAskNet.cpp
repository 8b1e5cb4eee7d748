/*
 * Sends the sleep, fly-map and NPC-operation requests and acts on the server's answers. Requests
 * are built by SendAskRequest and queued in MsgMgr; answers reach the ProcessMsg overloads through
 * the routes that Install registers. The request lock in LogicCommonNet ties the two halves
 * together: ReqSleep and ReqNpcOperation take it, and the handlers for sleep, fly-map and
 * operation answers release it on success and failure alike. A new early return in one of those
 * three handlers must release it too.
 */
#include "Tervalo/Quests/NpcAskNet.h"

#include <memory>
#include <string>

#include "Stage/nav/PathFollower.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyMap.h"
#include "Tervalo/Messages/Msg_C_S_ReqNpcOperation.h"
#include "Tervalo/Messages/Msg_C_S_ReqSleep.h"
#include "Tervalo/Messages/Msg_S_C_AckFlyMap.h"
#include "Tervalo/Messages/Msg_S_C_AckShowDialog.h"
#include "Tervalo/Messages/Msg_S_C_AckSleep.h"
#include "Tervalo/Messages/Msg_S_C_Ack_NpcOperation.h"
#include "Tervalo/Messages/Routes/NpcAskNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Town/SleepLogic.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

// With bLock the request lock is taken once the request exists.
template <class Msg, class Fill>
bool SendAskRequest(Fill fill, bool bLock = false) {
    // The message is tested before the lock is taken: if none could be created, no answer would
    // come to release the lock. The fill callback runs before queueing, since ownership then moves
    // to MsgMgr.
    std::unique_ptr<Msg> msg = NetworkUtility::CreateMsg<Msg>(Msg::kMsgType);
    if (!msg) return false;
    if (bLock) LogicCommonNet::IsLock(true);
    fill(*msg);
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
    return true;
}

// The money-or-silver tip for results 14 and 15, the data-error tip for
// any other failure; an empty text shows nothing.
void ShowFailure(std::int32_t nResult) {
    const int nText = (nResult == 14 || nResult == 15) ? eEnumType_NoMoneyOrSilver : eEnumType_DataError_ReLogin;
    const std::string text = LogicCommon::TableString(nText);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

}  // namespace

// Built on the first call and kept until the program ends, so the object that Install hands to the
// routes outlives them.
NpcAskNet& NpcAskNet::Instance() {
    static NpcAskNet instance;
    return instance;
}

void NpcAskNet::Install() { NpcAskNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

void NpcAskNet::Uninstall() { NpcAskNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers()); }

// Returns false, with nothing queued, if another request holds the lock or the message cannot be
// created. True means queued, not answered.
bool NpcAskNet::ReqSleep(std::int32_t nID) {
    if (LogicCommonNet::IsLock()) return false;
    return SendAskRequest<Msg_C_S_ReqSleep>([&](Msg_C_S_ReqSleep& msg) { msg.nEventID = nID; }, true);
}

void NpcAskNet::ReqFlyMap(std::int32_t nOprateID) {
    SendAskRequest<Msg_C_S_ReqFlyMap>([&](Msg_C_S_ReqFlyMap& msg) { msg.nOprateID = nOprateID; });
}

// Takes the lock without asking whether it is already held, unlike ReqSleep. The
// Msg_S_C_Ack_NpcOperation handler releases it.
void NpcAskNet::ReqNpcOperation(std::int32_t nOpeID) {
    LogicCommonNet::IsLock(true);
    SendAskRequest<Msg_C_S_ReqNpcOperation>([&](Msg_C_S_ReqNpcOperation& msg) { msg.nOpeID = nOpeID; });
}

bool NpcAskNet::ProcessMsg(Msg_S_C_AckSleep& msg) {
    if (msg.nResult == 0) {
        if (SleepLogic* sleep = SleepLogic::GetInstance()) sleep->Show();
        GameTime::Instance().SetTime(static_cast<float>(msg.nCurGameTime));
    } else {
        ShowFailure(msg.nResult);
    }
    LogicCommonNet::IsLock(false);
    return true;
}

// The answer carries only the operation id: the target x and z come from that operation's row, and
// the scene from the row of the map the role is on now. The jump needs both rows.
bool NpcAskNet::ProcessMsg(Msg_S_C_AckFlyMap& msg) {
    if (msg.nResult == 0) {
        const auto& opes = CNpcOperateTable::Instance();
        const auto row = opes ? opes->GetNpcOperatePair(msg.nOprateID) : nullptr;
        const auto& maps = CWorldMapCfgTable::Instance();
        const std::int32_t nMap = GameState::GetInstance().CurMapID();
        const auto map = maps ? maps->GetWorldMapCfgPair(nMap) : nullptr;
        if (!row) {
            DebugCustom::LogError("AckFlyMap: operation " + std::to_string(msg.nOprateID) + " has no row");
        } else {
            // The move is a jump: the walk on the navigation mesh must not
            // pull the role back to where it stood.
            if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
                if (stage::PathFollower* agent = role->GetNav()) agent->SetEnabled(false);
            }
        }
        if (row && map) {
            // The transition is a replaceable hook, so it is tested before the call; with none
            // set, no jump is made and the lock is still released below.
            if (const auto& changeLand = GameTransitions::Get().changeLandAsFirstEntry) {
                changeLand(static_cast<std::uint32_t>(map->m_nSceneID), row->m_vecMapPos.x, row->m_vecMapPos.z, nMap);
            }
        }
    } else {
        ShowFailure(msg.nResult);
    }
    LogicCommonNet::IsLock(false);
    return true;
}

bool NpcAskNet::ProcessMsg(Msg_S_C_AckShowDialog& msg) {
    // An id below 1 means there is no quest to show, so it is passed over without an error,
    // whereas a positive id with no row is logged.
    if (msg.nTaskID < 1) return true;
    const auto& quests = CQuestTable::Instance();
    const auto row = quests ? quests->GetQuestByQuestID(msg.nTaskID) : nullptr;
    if (!row) {
        DebugCustom::LogError("AckShowDialog: quest " + std::to_string(msg.nTaskID) + " has no row");
        return true;
    }
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance())
        dialog->ShowQuestTalk(msg.nTaskID, row, nullptr, nullptr);
    return true;
}

// Success moves the guide on: a running guide goes to its next step, otherwise a check for a new
// one starts. An entered building id of 1 or more selects the building check; 0 or a missing role
// selects the main one. A failure shows no tip here and only releases the lock.
bool NpcAskNet::ProcessMsg(Msg_S_C_Ack_NpcOperation& msg) {
    if (msg.nResult == 0) {
        GuideData& guide = GuideData::GetInstance();
        if (guide.IsGuiding()) {
            guide.ShowNextStepGuide();
        } else {
            const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
            const bool bInBuild = role && role->GetEnterBuildID() >= 1;
            guide.CheckGuide(bInBuild ? eGuide_GuideType::eGuideType_EnterBuild : eGuide_GuideType::eGuideType_GameMain);
        }
    }
    LogicCommonNet::IsLock(false);
    return true;
}
