/*
 * Sends the claim for one fund step and turns the server's reply into a redraw or a tip. The
 * shared request lock spans the exchange: ReqDoneFund takes it and AckReqDoneFund releases it, so
 * a second claim is refused in between.
 */
#include "Tervalo/Shops/FundNet.h"

#include <memory>

#include "Tervalo/Messages/Msg_C_S_ReqDoneFund.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ReqDoneFund.h"
#include "Tervalo/Messages/Routes/FundNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<FundNet>& FundNetHolder() {
    static std::unique_ptr<FundNet> holder;
    return holder;
}

}  // namespace

FundNet& FundNet::Instance() {
    auto& holder = FundNetHolder();
    if (!holder) {
        holder = std::make_unique<FundNet>();
        ResetRegistry::Register(&FundNet::ResetInstance);
    }
    return *holder;
}

void FundNet::ResetInstance() {
    // The routes were registered with this object, so they are removed before it is destroyed.
    FundNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    FundNetHolder().reset();
}

void FundNet::Install() { FundNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

bool FundNet::ReqDoneFund(std::int32_t nAchiID) {
    if (LogicCommonNet::IsLock()) return false;
    auto msg = worldnet::NewRequest<Msg_C_S_ReqDoneFund>();
    if (!msg) return false;
    msg->nAchiID = nAchiID;
    // Locked only once the message exists; a failed creation would otherwise leave the lock held
    // with no reply to release it.
    LogicCommonNet::IsLock(true);
    worldnet::Send(std::move(msg));
    return true;
}

bool FundNet::ProcessMsg(Msg_S_C_Ack_ReqDoneFund& msg) {
    AckReqDoneFund(&msg);
    return true;
}

void FundNet::AckReqDoneFund(const Msg_S_C_Ack_ReqDoneFund* msg) {
    if (msg != nullptr) {
        switch (msg->nResult) {
            case 0: UIUpdate::Instance().NeedUpdateUI(true); break;
            case 1:
            case 2:
            case 3: shoptexts::TipRow(eEnumType_NoMeetCond); break;
            case 8: shoptexts::TipRow(eEnumType_HasGeted); break;
            default: shoptexts::TipRow(eEnumType_DataError_ReLogin); break;
        }
    }
    // Reached for every result, and for a null message too, so a refused claim does not block
    // later requests.
    LogicCommonNet::IsLock(false);
}
