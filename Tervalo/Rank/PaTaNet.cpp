/*
 * Both tower requests go through one helper that creates the message and takes the lock before the
 * layer is filled in and the message sent. The two reply handlers then either ask for a redraw or
 * look the server's result up in a small table of their own and show the text found. The object
 * sits in a function-local holder, made on demand, and Install hands it to the router as the
 * target of the reply routes.
 */
#include "Tervalo/Rank/PaTaNet.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_Req_PaTaFightWin.h"
#include "Tervalo/Messages/Msg_C_S_Req_SaoDang.h"
#include "Tervalo/Messages/Routes/PaTaNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Core/ResetRegistry.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

struct TowerResultTip {
    std::int32_t nResult;
    std::int32_t nText;
};

// The refusals of a won layer and of a sweep; any other result shows 282.
constexpr std::array<TowerResultTip, 2> kFightWinTips{{
    {3, 339},   // eEnumType_PaTaError
    {13, 297},  // eEnumType_NoLevel
}};
constexpr std::array<TowerResultTip, 3> kSaoDangTips{{
    {3, 338},   // eEnumType_NoSaoDang
    {13, 297},  // eEnumType_NoLevel
    {15, 300},  // eEnumType_NoMoneyOrSilver
}};

template <std::size_t N>
std::int32_t TowerTip(const std::array<TowerResultTip, N>& table, std::int32_t nResult) {
    // Zero is success and gives 0, which ShowTowerTip takes as nothing to show. Otherwise the
    // first row with that result decides: 15 for a sweep gives text 300, while 15 for a won layer
    // has no row and gives the re-login text.
    if (nResult == 0) return 0;
    const auto it =
        std::find_if(table.begin(), table.end(), [nResult](const TowerResultTip& r) { return r.nResult == nResult; });
    return it == table.end() ? eEnumType_DataError_ReLogin : it->nText;
}

void ShowTowerTip(std::int32_t nText) {
    if (nText == 0) return;
    const std::string text = LogicCommon::TableString(nText);
    // An empty table text shows no tip, and before the tips screen exists the text is dropped.
    if (text.empty()) return;
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(text);
}

// The request is sent whatever the lock: a won layer must reach the server.
template <class M>
std::unique_ptr<M> LockedTowerRequest() {
    auto msg = worldnet::NewRequest<M>();
    // Taken once the message exists: without one nothing is sent, so no reply would come to
    // release the lock.
    if (msg) LogicCommonNet::IsLock(true);
    return msg;
}

std::unique_ptr<PaTaNet>& TowerNetHolder() {
    static std::unique_ptr<PaTaNet> holder;
    return holder;
}

}  // namespace

PaTaNet& PaTaNet::Instance() {
    auto& holder = TowerNetHolder();
    if (!holder) {
        holder = std::make_unique<PaTaNet>();
        // Runs at creation, so the first Instance() call after a reset registers the new object's
        // reset again.
        ResetRegistry::Register(&PaTaNet::ResetInstance);
    }
    return *holder;
}

void PaTaNet::ResetInstance() {
    // The routes were registered with this object, so they leave the router before it is
    // destroyed.
    PaTaNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    TowerNetHolder().reset();
}

void PaTaNet::Install() { PaTaNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

std::int32_t PaTaNet::FightWinTip(std::int32_t nResult) { return TowerTip(kFightWinTips, nResult); }

std::int32_t PaTaNet::SaoDangTip(std::int32_t nResult) { return TowerTip(kSaoDangTips, nResult); }

void PaTaNet::ReqPaTaFightWin(std::int32_t nLayer) {
    auto msg = LockedTowerRequest<Msg_C_S_Req_PaTaFightWin>();
    if (!msg) return;
    msg->nLayer = nLayer;
    worldnet::Send(std::move(msg));
}

void PaTaNet::ReqSaoDang(std::int32_t nCurLayer) {
    auto msg = LockedTowerRequest<Msg_C_S_Req_SaoDang>();
    if (!msg) return;
    msg->nCurLayer = nCurLayer;
    worldnet::Send(std::move(msg));
}

bool PaTaNet::ProcessMsg(Msg_S_C_Ack_PaTaFightWin& msg) {
    // Declared before the result is looked at, so that success and refusal both release the lock.
    worldnet::LockRelease release;
    if (msg.nResult == 0) {
        if (PaTaLogic* tower = PaTaLogic::GetInstance()) tower->IsNeedShowPaTa(true);
        UIUpdate::Instance().NeedUpdateUI(true);
        return true;
    }
    ShowTowerTip(FightWinTip(msg.nResult));
    return true;
}

bool PaTaNet::ProcessMsg(Msg_S_C_Ack_SaoDang& msg) {
    worldnet::LockRelease release;
    if (msg.nResult == 0) {
        UIUpdate::Instance().NeedUpdateUI(true);
        return true;
    }
    ShowTowerTip(SaoDangTip(msg.nResult));
    return true;
}
