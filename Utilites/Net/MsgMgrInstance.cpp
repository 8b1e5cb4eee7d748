/*
 * Holds requests from the moment they are queued until the frame pass can send them. InsertMsg
 * fills two lists, and SingletonBeforeUpdate takes the front of the channel-0 list, one request a
 * visit. While that list waits without a connection, the pass runs the connect callback instead,
 * throttled by a flag and a time stamp that ConnectServerTime sets. MsgMgr supplies the clock and
 * is woken when the queues change through InsertMsg or a reset. ParseVersion and GetPlatForm stand
 * apart and touch none of this state.
 */
#include "Utilites/Net/MsgMgrInstance.h"

#include <string>
#include <utility>
#include <vector>

#include "Stage/input/AppInfo.h"
#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Stage/runtime/StringSplit.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<MsgMgrInstance>& Holder() {
    static std::unique_ptr<MsgMgrInstance> instance;
    return instance;
}

}  // namespace

MsgMgrInstance& MsgMgrInstance::GetInstance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<MsgMgrInstance>();
        // Registered only when an object is made, so each object made after a reset registers its
        // reset again.
        ResetRegistry::Register(&MsgMgrInstance::ResetInstance);
    }
    return *holder;
}

void MsgMgrInstance::ResetInstance() {
    Holder().reset();
    // The manager planned on the queues and sending state it had.
    MsgMgr::WakeIfMade();
    // These two are static and would outlive the object, so destroying it does not clear them.
    OnConnectServer = nullptr;
    PlatForm = 0;
}

void MsgMgrInstance::InsertMsg(std::shared_ptr<MsgBase> msg, bool bCheck, int iChannel) {
    if (!msg) return;
    MsgMgr::WakeIfMade();
    if (bCheck) {
        // The scan reads the channel-0 list even when the request is meant for channel 1. The
        // request given is the one dropped; the one already waiting keeps its place.
        const int16_t number = msg->m_sMsgHead.m_stMsgType;
        for (const auto& waiting : m_lstMsg) {
            if (waiting && waiting->m_sMsgHead.m_stMsgType == number) return;
        }
    }
    if (iChannel == 1) {
        // Nothing sends this queue, so it keeps only the newest requests.
        if (m_lstCheckMsg.Count() >= kMaxCheckMsg) {
            DebugCustom::LogWarning(std::string("MsgMgr: channel 1 is full; the oldest request (") +
                                    std::to_string(m_lstCheckMsg[0]->m_sMsgHead.m_stMsgType) + ") is dropped");
            m_lstCheckMsg.RemoveAt(0);
        }
        m_lstCheckMsg.Add(std::move(msg));
    } else {
        m_lstMsg.Add(std::move(msg));
    }
}

void MsgMgrInstance::SingletonBeforeUpdate(float /*fTime*/, float /*fDTime*/) {
    if (m_lstMsg.Count() == 0) return;
    if (!NetworkUtility::IsConnected(0)) {
        // Starting a connect takes two visits: one past the interval only raises the flag, and the
        // next lowers it and runs the callback. The flag starts true, so the first connect does
        // not wait. The interval counts from ConnectServerTime, not from here, so the callback's
        // side must call it.
        if (m_bCanReqConnect) {
            m_bCanReqConnect = false;
            if (OnConnectServer) OnConnectServer();
        } else if (MsgMgr::NowMilliseconds() - m_dwReqTime >= kReqConnectIntervalMs) {
            m_bCanReqConnect = true;
        }
        return;
    }
    if (!CanSendMsg) return;
    // The request leaves the queue whatever the send gives: a refused frame is
    // logged by the message layer, and only cached numbers are sent again.
    std::shared_ptr<MsgBase> msg = m_lstMsg[0];
    // Removed before the send, so the local pointer keeps the request alive during the call.
    m_lstMsg.RemoveAt(0);
    NetworkUtility::SendMessage(msg.get(), 0);
}

void MsgMgrInstance::ConnectServerTime() { m_dwReqTime = MsgMgr::NowMilliseconds(); }

void MsgMgrInstance::SetOnConnectServerCallBack(OnConnectServerCallBack callBack) {
    OnConnectServer = std::move(callBack);
}

int MsgMgrInstance::ParseVersion(std::string_view str) {
    const std::vector<std::string_view> parts = stage::SplitView(str, '.');
    bool any = false;
    std::uint32_t sum = 0;
    std::uint32_t weight = 1;
    for (std::size_t i = parts.size(); i-- > 0;) {
        std::int32_t value = 0;
        if (!stage::TryParseInt32(parts[i], value)) continue;
        // Added before weighting, so the 4 is scaled with its part: "1.2.3" sums 3 + 2*10 +
        // (1+4)*100 = 523. A skipped part takes no weight: "1.x.3" gives 3 + 5*10 = 53. The
        // unsigned arithmetic makes overflow wrap instead of being undefined.
        if (i == 0) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 4u);
        sum += static_cast<std::uint32_t>(value) * weight;
        weight *= 10u;
        any = true;
    }
    return any ? static_cast<int>(sum) : -1;
}

int MsgMgrInstance::GetPlatForm() {
    const stage::AppInfo& app = stage::AppInfo::GetInstance();
    switch (app.Platform()) {
        case stage::PlatformKind::IPhonePlayer: return 0;
        case stage::PlatformKind::Android: return 1;
        case stage::PlatformKind::OSXPlayer: return app.IsEditor() ? 2 : -1;
        case stage::PlatformKind::WindowsEditor: return 3;
        default: return -1;
    }
}
