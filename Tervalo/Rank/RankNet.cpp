/*
 * Sends the ranking requests and takes in the ranking replies. ReqTop and ReqRankReward go through
 * one queueing template, while replies arrive by the routes Install enters. List replies are
 * stored in RankData before the redraw is marked, so the redraw finds the new rows. The routes are
 * entered with the single object kept in Holder, which ties their lifetime to it.
 */
#include "Tervalo/Rank/RankNet.h"

#include <memory>
#include <utility>

#include "Tervalo/Messages/Msg_C_S_ReqTop.h"
#include "Tervalo/Messages/Msg_C_S_ReqTopRankReward.h"
#include "Tervalo/Messages/Routes/RankNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Rank/RankData.h"
#include "Tervalo/Rank/RankLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<RankNet>& Holder() {
    static std::unique_ptr<RankNet> holder;
    return holder;
}

template <class M>
void Queue(std::int32_t nTopIndex, std::int32_t nSectIndex) {
    // When no message can be created, the request is dropped silently and the caller gets no sign
    // of it.
    auto msg = NetworkUtility::CreateMsg<M>(M::kMsgType);
    if (!msg) return;
    msg->nTopIndex = nTopIndex;
    msg->nSectIndex = nSectIndex;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

void MarkDirty() { UIUpdate::Instance().NeedUpdateUI(true); }

}  // namespace

RankNet& RankNet::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<RankNet>();
        // Runs once for each object made, so an object created after a reset is registered for the
        // next reset too.
        ResetRegistry::Register(&RankNet::ResetInstance);
    }
    return *holder;
}

void RankNet::ResetInstance() {
    // The routes leave first because they were entered with the object destroyed on the next line.
    // Install must run again before replies are routed to a new one.
    RankNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    Holder().reset();
}

void RankNet::Install() { RankNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

void RankNet::ReqTop(std::int32_t eType, std::int32_t eSect) { Queue<Msg_C_S_ReqTop>(eType, eSect); }

void RankNet::ReqRankReward(std::int32_t eType, std::int32_t eSect) {
    Queue<Msg_C_S_ReqTopRankReward>(eType, eSect);
}

bool RankNet::ProcessMsg(Msg_S_C_AckTop_Sect& msg) {
    RankData::GetInstance().SetSect(msg);
    MarkDirty();
    return true;
}

bool RankNet::ProcessMsg(Msg_S_C_AckTop_Level& msg) {
    RankData& data = RankData::GetInstance();
    data.SetLevel(msg.lstTopLevel);
    data.SetLevelHead(msg.sFirstData, msg.nMyRanking);
    MarkDirty();
    return true;
}

bool RankNet::ProcessMsg(Msg_S_C_AckTop_XiuWei& msg) {
    RankData::GetInstance().SetXiuWei(msg);
    MarkDirty();
    return true;
}

bool RankNet::ProcessMsg(Msg_S_C_AckTop_WuLiang& msg) {
    RankData& data = RankData::GetInstance();
    data.SetFloor(msg.lstTopWuLiang);
    data.SetFloorHead(msg.sFirstData, msg.nMyRanking);
    MarkDirty();
    return true;
}

bool RankNet::ProcessMsg(Msg_S_C_AckTopRankReward& msg) {
    // A non-zero result changes nothing on screen. On zero the ranking screen, if there is one, is
    // refreshed directly instead of through the dirty mark.
    if (msg.nResult != 0) return true;
    if (RankLogic* screen = RankLogic::GetInstance()) screen->Refresh(false);
    return true;
}

bool RankNet::ProcessMsg(Msg_S_C_AckTop_PaTa& msg) {
    RankData& data = RankData::GetInstance();
    data.SetPaTa(msg.lstTopPaTa);
    data.SetPaTaHead(msg.sFirstData, msg.nMyRanking);
    MarkDirty();
    return true;
}
