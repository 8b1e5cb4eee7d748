/*
 * Sends the battle screen's item and hero-death messages and hands the item reply back to the
 * screen. Both senders give up when they get no message object, and the item sender reports this
 * as false. The reply goes to MainBattleLogic, and ServerFightMgrEx hears of the item if the
 * screen could apply it. Install has to run before replies can reach ProcessMsg.
 */
#include "Tervalo/Battle/MainBattleNet.h"

#include <memory>
#include <utility>

#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroDie.h"
#include "Tervalo/Messages/Msg_C_S_UseFightItem.h"
#include "Tervalo/Messages/Msg_S_C_UseFightItem.h"
#include "Tervalo/Messages/Routes/MainBattleNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<MainBattleNet>& Holder() {
    static std::unique_ptr<MainBattleNet> holder;
    return holder;
}

}  // namespace

MainBattleNet& MainBattleNet::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<MainBattleNet>();
        ResetRegistry::Register(&MainBattleNet::ResetInstance);
    }
    return *holder;
}

void MainBattleNet::ResetInstance() {
    // The routes go first: Install registered them with this object, so they mustn't outlive it.
    MainBattleNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    Holder().reset();
}

void MainBattleNet::Install() { MainBattleNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

bool MainBattleNet::ReqUseFightItem(std::int32_t nIndex) {
    auto msg = worldnet::LockedRequest<Msg_C_S_UseFightItem>();
    if (!msg) return false;
    msg->nIndex = nIndex;
    worldnet::Send(std::move(msg));
    return true;
}

void MainBattleNet::ReqHeroDie(std::int64_t lOnlyID) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqHeroDie>();
    if (!msg) return;
    msg->lOnlyID = lOnlyID;
    worldnet::Send(std::move(msg));
}

bool MainBattleNet::ProcessMsg(Msg_S_C_UseFightItem& msg) {
    worldnet::LockRelease release;
    MainBattleLogic* screen = MainBattleLogic::GetInstance();
    // With no battle screen open, the reply is dropped here.
    if (screen != nullptr && screen->UseFightItem(msg.nItemID)) ServerFightMgrEx::Instance().UseFightItem(msg.nItemID);
    return true;
}
