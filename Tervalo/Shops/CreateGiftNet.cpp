/*
 * Sends the two gift requests and turns their replies into tips. Install enters the reply handlers
 * into the router, which reaches the Ack methods through the ProcessMsg overloads. Nothing is
 * remembered between request and reply, so a reply is judged by its result code alone. Both Ack
 * methods end by releasing the request lock.
 */
#include "Tervalo/Shops/CreateGiftNet.h"

#include <memory>

#include "Tervalo/Messages/Msg_C_S_ReqCreateGift.h"
#include "Tervalo/Messages/Msg_C_S_ReqRewardCreateGift.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CreateGiftResult.h"
#include "Tervalo/Messages/Msg_S_C_Ack_RewardCreateGift.h"
#include "Tervalo/Messages/Routes/CreateGiftNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// A static inside the function is made at the first call, so use during start-up does not depend
// on the order in which files are initialised.
std::unique_ptr<CreateGiftNet>& CreateGiftNetHolder() {
    static std::unique_ptr<CreateGiftNet> holder;
    return holder;
}

}  // namespace

CreateGiftNet& CreateGiftNet::Instance() {
    auto& holder = CreateGiftNetHolder();
    if (!holder) {
        holder = std::make_unique<CreateGiftNet>();
        // Registered with each new object, so one made after a reset is covered again.
        ResetRegistry::Register(&CreateGiftNet::ResetInstance);
    }
    return *holder;
}

void CreateGiftNet::ResetInstance() {
    // The routes were registered with a reference to this object, so they must go before it is
    // destroyed.
    CreateGiftNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    CreateGiftNetHolder().reset();
}

void CreateGiftNet::Install() { CreateGiftNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

void CreateGiftNet::ReqCreateGift(std::int32_t nIndex) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqCreateGift>();
    // When no request can be made, the call ends silently and the caller learns nothing of it.
    if (!msg) return;
    msg->nIndex = nIndex;
    worldnet::Send(std::move(msg));
}

void CreateGiftNet::ReqRewardCreateGift(std::int32_t nIndex) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqRewardCreateGift>();
    if (!msg) return;
    msg->nIndex = nIndex;
    worldnet::Send(std::move(msg));
}

bool CreateGiftNet::ProcessMsg(Msg_S_C_Ack_CreateGiftResult& msg) {
    AckCreateGiftResult(&msg);
    return true;
}

bool CreateGiftNet::ProcessMsg(Msg_S_C_Ack_RewardCreateGift& msg) {
    AckRewardCreateGift(&msg);
    return true;
}

void CreateGiftNet::AckCreateGiftResult(const Msg_S_C_Ack_CreateGiftResult* msg) {
    // Only result 2 has a tip; the other codes pass without one.
    if (msg != nullptr && msg->m_nResult == 2) shoptexts::TipRow(eEnumType_NoCanCreateGift);
    LogicCommonNet::IsLock(false);
}

void CreateGiftNet::AckRewardCreateGift(const Msg_S_C_Ack_RewardCreateGift* msg) {
    if (msg != nullptr) {
        // The codes differ from those of the create reply: 2 here means that the gift was not
        // created yet. Codes without a case, such as 3, show nothing.
        switch (msg->m_nResult) {
            case 1: shoptexts::TipRow(eEnumType_AlreadyRewardCreateGift); break;
            case 2: shoptexts::TipRow(eEnumType_NoCreateGift); break;
            case 4: shoptexts::TipRow(eEnumType_Pack_NoEnoughtCount); break;
            default: break;
        }
    }
    LogicCommonNet::IsLock(false);
}
