/*
 * Sends treasure house requests through the message queue and spreads the server's answers over
 * the game. Install gives the router a reference to the single object, and each reply then enters
 * through a ProcessMsg overload that passes it to its Ack method and reports it as handled. An
 * operation reply goes to THouseData and then into the main role's record, a box reply to the box
 * screen, a ranking to THouseData. All three paths end by releasing the shared lock, whatever the
 * reply held.
 */
#include "Tervalo/Town/MainTreasureNet.h"

#include <memory>
#include <utility>
#include <vector>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqTHouseOpe.h"
#include "Tervalo/Messages/Msg_S_C_AckTHouseOpe.h"
#include "Tervalo/Messages/Msg_S_C_Ack_THouseOpenBox.h"
#include "Tervalo/Messages/Msg_S_C_Ack_THouseRanking.h"
#include "Tervalo/Messages/Routes/MainTreasureNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Town/THouseData.h"
#include "Tervalo/Town/TreasureBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Held through a pointer rather than as a plain static object, so that ResetInstance can destroy
// it and the next Instance call builds a fresh one.
std::unique_ptr<MainTreasureNet>& Holder() {
    static std::unique_ptr<MainTreasureNet> holder;
    return holder;
}

using Handler = void (THouseData::*)(const Msg_S_C_AckTHouseOpe&);

// The handler of each operation of reply 1502; none for the ranking (its
// list comes as 1504) and for values outside the table.
constexpr Handler kHandlers[eTHOT_max] = {
    &THouseData::AckTHouseOpe_ReqData,        &THouseData::AckTHouseOpe_Dig,
    &THouseData::AckTHouseOpe_OpenBox,        &THouseData::AckTHouseOpe_ExChangeBox,
    &THouseData::AckTHouseOpe_ExChangeSpeItem, &THouseData::AckTHouseOpe_ExChangeSpeItem,
    &THouseData::AckTHouseOpe_MoveItem,       &THouseData::AckTHouseOpe_MoveItem,
    nullptr,                                  &THouseData::AckTHouseOpe_ResetScore,
    &THouseData::AckTHouseOpe_AutoMatch,      &THouseData::AckTHouseOpe_AutoEpicycle,
    &THouseData::AckTHouseOpe_AutoStart,
};

}  // namespace

MainTreasureNet& MainTreasureNet::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<MainTreasureNet>();
        ResetRegistry::Register(&MainTreasureNet::ResetInstance);
    }
    return *holder;
}

void MainTreasureNet::ResetInstance() {
    // The routes go first: Install gave the router a reference to this object, and no route may
    // outlive it.
    MainTreasureNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    Holder().reset();
}

void MainTreasureNet::Install() { MainTreasureNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

void MainTreasureNet::ReqTHouseOpe(std::int32_t eOpeType, std::int32_t nValue) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqTHouseOpe>(Msg_C_S_ReqTHouseOpe::kMsgType);
    if (!msg) return;
    msg->nOpe = eOpeType;
    msg->nValue = nValue;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

bool MainTreasureNet::ProcessMsg(Msg_S_C_AckTHouseOpe& msg) {
    AckTHouseOpe(msg);
    return true;
}

bool MainTreasureNet::ProcessMsg(Msg_S_C_Ack_THouseOpenBox& msg) {
    AckTHouseOpenBox(msg);
    return true;
}

bool MainTreasureNet::ProcessMsg(Msg_S_C_Ack_THouseRanking& msg) {
    AckTHouseRanking(msg);
    return true;
}

// The handler sees the record as it was; a success then stores the reply's.
void MainTreasureNet::AckTHouseOpe(const Msg_S_C_AckTHouseOpe& msg) {
    THouseData& data = THouseData::Instance();
    // The check guards the table index. Operation 8 finds a null entry and 13 fails the check, so
    // both skip the handler but still go through the steps below.
    if (msg.nOpe >= 0 && msg.nOpe < eTHOT_max) {
        if (const Handler handler = kHandlers[msg.nOpe]) (data.*handler)(msg);
    }
    if (msg.nRet == 0) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        // The record is optional: a success without one, or with no main role present, keeps the
        // held data and still asks for a redraw.
        if (role && msg.sTHouseData) role->GetTreasureHouseData().SetServerData(&*msg.sTHouseData);
        UIUpdate::Instance().NeedUpdateUI(true);
    }
    // Outside the success branch, because a refused operation has to free the lock too.
    LogicCommonNet::IsLock(false);
}

void MainTreasureNet::AckTHouseOpenBox(const Msg_S_C_Ack_THouseOpenBox& msg) {
    // With no box screen the result is dropped, but the redraw and the unlock below still happen.
    if (TreasureBoxLogic* box = TreasureBoxLogic::GetInstance()) {
        box->OpenResult(std::vector<std::int32_t>(msg.vBoxItem.begin(), msg.vBoxItem.end()),
                        std::vector<std::int32_t>(msg.vBoxIndex.begin(), msg.vBoxIndex.end()), msg.bAutoOver);
    }
    UIUpdate::Instance().NeedUpdateUI(true);
    LogicCommonNet::IsLock(false);
}

void MainTreasureNet::AckTHouseRanking(const Msg_S_C_Ack_THouseRanking& msg) {
    THouseData::Instance().SetRankingData(msg.nMyRanking, &msg.lstData);
    UIUpdate::Instance().NeedUpdateUI(true);
    LogicCommonNet::IsLock(false);
}
